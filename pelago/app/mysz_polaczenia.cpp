// The mouse work of the drawing area and the edit panel in the main window: the handlers'
// hooks, the typed point input of the interpreter, and the panel's controls.
#include "pelago/app/mysz_polaczenia.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/qt/string_grid.h"
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/polecenia_grupy.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/indeks_ekranu.h"

namespace pelago::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The object name is what the later findChild calls look for, so a renamed button must be renamed
// there too. The parent widget owns the button.
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst) {
    auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
    b->setObjectName(nazwa);
    return b;
}

// A painted arrow: light grey ground in a black frame, the arrow in a darker grey.
QPixmap Strzalka(char kierunek, int w, int h)
{
    QPixmap px(w, h);
    // A new pixmap has undefined content, so the ground is filled before anything is drawn.
    px.fill(QColor(200, 200, 200));
    QPainter q(&px);
    q.setPen(Qt::black);
    // An outline reaches one pixel beyond the given width and height: for 24 by 24 the size 23
    // puts the frame on pixels 0 to 23.
    q.drawRect(0, 0, w - 1, h - 1);
    q.setBrush(QColor(160, 160, 160));
    QPolygon wielokat;
    for (const plat::Point& t : StrzalkaPrzycisku(kierunek, w, h))
        wielokat << QPoint(t.x, t.y);
    q.drawPolygon(wielokat);
    return px;
}

// Builds the panel's controls inside P_Edit and ties them to the shared PanelEdycji state: Odswiez
// carries the state to the controls, and the cell edits carry typed text back.
void UtworzPanel(TForm1& f)
{
    QWidget* p = f.P_Edit;
    // The grid's presence shows that the panel is built; a second pass would add another set of
    // controls and connect their handlers again.
    if (p->findChild<plat::StringGrid*>("SG_Dane"))
        return;
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(2, 2, 2, 2);
    auto* typ = new QComboBox(p);
    typ->setObjectName("CB_Typ");
    QFont bold = typ->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    typ->setFont(bold);
    for (const std::string& t : TypyPanelu())
        typ->addItem(Q(t));
    v->addWidget(typ);
    // Kept hidden: it holds the number from the panel state as text without showing it.
    auto* nr = new QLabel("-1", p);
    nr->setObjectName("L_Nr");
    nr->hide();
    auto* op = new QLabel(p);
    op->setObjectName("L_Operacja");
    v->addWidget(op);
    auto* sg = new plat::StringGrid(p);
    sg->setObjectName("SG_Dane");
    sg->SetColCount(2);
    sg->SetRowCount(0);
    sg->SetFixedCols(0);
    sg->SetFixedRows(0);
    sg->SetDefaultRowHeight(20);
    sg->SetEditing(true);
    v->addWidget(sg, 1);
    auto* wstaw = Przycisk(p, "I_Wstaw", "Wstaw");
    auto* zamk = Przycisk(p, "I_Zamk", "Zamknij X");
    v->addWidget(wstaw);
    v->addWidget(zamk);
    auto* g = new QGridLayout;
    const char* etykiety[3] = {"X(N)=", "Y(E)=", "Z    ="};
    const char* nazwy[3] = {"L_X", "L_Y", "L_Z"};
    const char* pisz[3] = {"I_Pisz1", "I_Pisz2", "I_pisz3"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(etykiety[i], p), i, 0);
        auto* l = new QLabel("..", p);
        l->setObjectName(nazwy[i]);
        g->addWidget(l, i, 1);
        g->addWidget(Przycisk(p, pisz[i], "<-"), i, 2);
    }
    const char* strzalki[6] = {"I_Prev", "I_Next", "I_Dol", "I_Gora", "I_ZDol", "I_ZGora"};
    const char kierunki[6] = {'L', 'P', 'D', 'G', 'D', 'G'};
    for (int i = 0; i < 6; ++i) {
        auto* b = Przycisk(p, strzalki[i], i >= 4 ? "Z" : "");
        b->setIcon(QIcon(Strzalka(kierunki[i], 24, 24)));
        // Two arrows a row below the three coordinate rows: I_ZDol, with i = 4, goes to row 5,
        // column 0.
        g->addWidget(b, 3 + i / 2, i % 2);
    }
    v->addLayout(g);

    // Copies the whole panel state into the controls. It is stored in PanelEdycji, so code that
    // changes the state can refresh the panel without knowing its widgets.
    auto odswiez = [&f, p, typ, nr, op, sg, wstaw] {
        const TPanelEdycji& e = PanelEdycji();
        // Setting the type from the state must not look like a choice by the user, so the list's
        // signals are held back until the refresh ends.
        const QSignalBlocker blok(typ);
        // A type that is not in the list gives -1 and leaves the current selection alone.
        const int i = typ->findText(Q(e.Typ));
        if (i >= 0)
            typ->setCurrentIndex(i);
        typ->setEnabled(e.TypWlaczony);
        nr->setText(Q(e.Nr));
        op->setText(Q(e.Operacja));
        wstaw->setText(Q(e.NapisWstaw.empty() ? "Wstaw" : e.NapisWstaw));
        plat::StringTable t = e.Dane;
        sg->FromTable(t);
        sg->SetColWidths(0, 65);
        sg->SetColWidths(1, 135);
        p->findChild<QPushButton*>("I_Pisz2")->setVisible(e.Pisz2);
        p->findChild<QPushButton*>("I_pisz3")->setVisible(e.Pisz3);
        p->setVisible(e.Widoczny);
        // This hook is installed at the end of UtworzPanel, so a refresh that comes earlier finds
        // it empty and skips it.
        if (OknoMyszy().PokazPunktBiezacy)
            OknoMyszy().PokazPunktBiezacy();
        (void)f;
    };
    PanelEdycji().Odswiez = odswiez;
    // Each edited cell goes straight into the state, so the typed values are there before "Wstaw"
    // is pressed and a refresh does not bring back the old text.
    sg->onSetEditText = [](int32_t c, int32_t r, const std::string& t) { PanelEdycji().Dane.SetCells(c, r, t); };
    // The activated signal comes from the user's choice, not from setCurrentIndex, so refreshing
    // the panel does not open it again.
    QObject::connect(typ, &QComboBox::activated, p, [&f, typ](int) {
        f.Chron([typ] {
            std::string k;
            EkranEdit.OtworzPanelEdycji(typ->currentText().toStdString(), -1, k, "");
        });
    });
    QObject::connect(wstaw, &QPushButton::clicked, p, [&f] {
        f.Chron([&f] {
            // The outcome is collected in w, and its message is shown before the plan is redrawn.
            TWynikWpisu w;
            EkranEdit.ZapiszPanelEdycji(w);
            f.Komunikat(w.Komunikat);
            f.Przerysuj();
        });
    });
    QObject::connect(zamk, &QPushButton::clicked, p, [&f] {
        // Hiding the widget alone would not last: the next refresh sets the visibility from this
        // flag.
        PanelEdycji().Widoczny = false;
        f.P_Edit->hide();
        f.Przerysuj();
    });
    // The buttons are numbered from 1: "I_Pisz1" beside X(N) passes 1, "I_pisz3" beside Z passes
    // 3. The index is captured by value, since the loop variable is gone when the click comes.
    for (int i = 0; i < 3; ++i)
        QObject::connect(p->findChild<QPushButton*>(pisz[i]), &QPushButton::clicked, p, [i] { PiszDoPanelu(i + 1); });
    for (int i = 0; i < 6; ++i)
        QObject::connect(p->findChild<QPushButton*>(strzalki[i]), &QPushButton::clicked, p, [i] {
            // The clicked signal carries no modifiers, so the Shift and Ctrl state is read at the
            // moment of the click.
            const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
            // Each pair of arrows shares one axis, even indices stepping by -1 and odd ones by +1:
            // I_Gora, with i = 3, gives axis 1 and step +1.
            KrokPunktuBiezacego(i / 2, i % 2 == 0 ? -1 : 1, m & Qt::ShiftModifier, m & Qt::ControlModifier);
        });
    // The labels are found by name at each call and used without a null check, so their names must
    // match those set above.
    OknoMyszy().PokazPunktBiezacy = [p] {
        std::string x, y, z;
        OdczytPunktuBiezacego(x, y, z);
        p->findChild<QLabel*>("L_X")->setText(Q(x));
        p->findChild<QLabel*>("L_Y")->setText(Q(y));
        p->findChild<QLabel*>("L_Z")->setText(Q(z));
    };
}

}  // namespace

// Fills the window's and the shared objects' hooks first, then builds the panel and connects the
// actions. The hooks capture the window by reference, so it must outlive their use.
void PolaczMysz(TForm1& f)
{
    // Button and modifiers are dropped here: the window has separate hooks for clicks with and
    // without Shift.
    f.OperacjaKlik = [](plat::MouseButton, plat::ShiftState, int32_t x, int32_t y) { KlikniecieRysT(x, y); };
    f.OperacjaShiftKlik = [](plat::MouseButton, plat::ShiftState, int32_t x, int32_t y) { KlikniecieShiftRysT(x, y); };
    f.OperacjaRuch = [&f](plat::ShiftState, int32_t x, int32_t y) {
        // While either window flag is set, plain moves are not passed on; the Shift move and the
        // release have no such test.
        if (!f.TrybOkna && !f.OknoRozpoczete)
            RuchMyszyRysT(x, y);
    };
    f.OperacjaShiftRuch = [](plat::ShiftState, int32_t x, int32_t y) { RuchMyszyShiftRysT(x, y); };
    f.OperacjaPuszczenie = [](int32_t x, int32_t y) { KoniecOknaZaznaczenia(x, y); };
    f.EdycjaDwuklik = [](int32_t x, int32_t y) { DwuklikRysT(x, y); };
    f.WykonajEdycje = [] { EkranEdit.WykonajPolecenie(); };
    // The result goes back to the interpreter, which handed over the typed text.
    Polecenia().WprowadzWspolrzedne = [](const std::string& t) { return EkranEdit.WprowadzWspolrzedne(t); };
    OknoMyszy().PoZaznaczeniuOknem = [&f] { f.PoZaznaczeniuOknem(); };
    OknoMyszy().PanelWidoczny = [] { return PanelEdycji().Widoczny; };
    OknoMyszy().WysokoscObszaru = [&f] { return f.RysT->height(); };
    UtworzPanel(f);
    // the panel words ("DPT", "DPW", "DSL", ...) and the add-point button and menu item
    PortyPolecen().OtworzPanelEdycji = [](const std::string& rodzaj) {
        std::string k;
        EkranEdit.OtworzPanelEdycji(rodzaj, -1, k, "");
    };
    for (const char* nazwa : {"TB_DodajPunkt", "M_DodajPunkt"}) {
        QAction* a = f.Akcja(nazwa);
        // A missing action is skipped. The property marks an action that already has its handler;
        // connecting twice would run the command twice for one click.
        if (!a || a->property("zbudowana").toBool())
            continue;
        a->setProperty("zbudowana", true);
        QObject::connect(a, &QAction::triggered, &f, [&f] {
            f.Chron([&f] {
                std::string k;
                // 2 is the design surface; with another value the point is added to the ground.
                if (model::AktywnyTeren() == 2)
                    EkranEdit.OtworzPanelEdycji("Punkt proj.", -1, k, "Dodaj punkt PROJ współrzędne.");
                else
                    EkranEdit.OtworzPanelEdycji("Punkt teren", -1, k, "Dodaj punkt TEREN.");
                f.Komunikat(k);
            });
        });
    }
    // "Edytuj siatkę": the next click on the plan edits the object under it, as a double click
    if (QAction* a = f.Akcja("m_EdytujSiatke"); a && !a->property("zbudowana").toBool()) {
        a->setProperty("zbudowana", true);
        QObject::connect(a, &QAction::triggered, &f, [&f] {
            f.Chron([&f] {
                f.AnulujOperacje();
                // Set after the cancel, so that cancelling the previous operation cannot clear the
                // new mode.
                f.Tryby.EdytujObiekt = true;
                f.Komunikat("Edycja siatki, wskaż obiekt na rysunku.");
                f.Przerysuj();
            });
        });
    }
    // the triangle number chosen by "?SZTT" and "?SZTP" for the triangle words
    PortyEkranu().WybranoTrojkat = [](bool proj, int32_t i) {
        (proj ? SchowekTrojkatow().PROJ : SchowekTrojkatow().TEREN) = i;
    };
}

}  // namespace pelago::app
