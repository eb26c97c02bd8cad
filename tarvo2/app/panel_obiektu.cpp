/*
 * Builds and runs the side panel that inserts or edits one element of the profile drawing. The
 * text of L_Nr is the mode shared by the methods: a negative number means insertion, any other is
 * the element being edited. Choosing a kind leads through UstawPanelObiektu, which fills the rows,
 * the template or block list and the sketch; PokazObiekt does the same and then overwrites the
 * rows with those of an existing element. I_WstawClick reads the table back, passes it to
 * ZastosujPanel and writes the corrected rows into the table. The kind list is empty until
 * P_EditResize has run, and the Przerysuj, Komunikat and WybierzKolor callbacks may stay unset, so
 * each is tested before it is called.
 */
#include "tarvo2/app/panel_obiektu.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QListWidget>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/panel_n.h"
#include "tarvo2/profile/undo_redo.h"
#include "tarvo2/project/szablony.h"
#include "common/platform/dialogs.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Rounds to the profile's display precision. L_pik and L_Rze hold this rounded text, and it is the
// text that the copy buttons put into the rows.
std::string D(double v) { return LiczbaNaTekstNiw(v, wlNiw.Dokladnosc); }
}  // namespace

// Creates the widgets and connections and leaves the panel hidden, with no kinds in CB_Typ. The
// child widgets have this panel as parent, so Qt deletes them with it.
PanelObiektuN::PanelObiektuN(QWidget* parent) : QWidget(parent)
{
    setObjectName("P_Edit");
    setFixedWidth(241);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    CB_Typ = new QComboBox(this);
    CB_Typ->setObjectName("CB_Typ");
    v->addWidget(CB_Typ);
    L_Operacja = new QLabel(QStringLiteral("Dodaj"), this);
    L_Operacja->setObjectName("L_Operacja");
    L_Nr = new QLabel(QStringLiteral("-1"), this);
    L_Nr->setObjectName("L_Nr");
    auto* op = new QHBoxLayout;
    op->addWidget(L_Operacja);
    op->addStretch(1);
    op->addWidget(L_Nr);
    v->addLayout(op);
    SG_Dane = new QTableWidget(0, 2, this);
    SG_Dane->setObjectName("SG_Dane");
    SG_Dane->horizontalHeader()->hide();
    SG_Dane->verticalHeader()->hide();
    SG_Dane->setColumnWidth(0, 65);
    SG_Dane->setColumnWidth(1, 135);
    v->addWidget(SG_Dane, 1);
    LB_Szab = new QListWidget(this);
    LB_Szab->setObjectName(QStringLiteral("LB_Szab"));
    LB_Szab->setFixedHeight(75);
    LB_Szab->hide();
    connect(LB_Szab, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { LB_SzabClick(LB_Szab->row(i)); });
    connect(LB_Szab, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { LB_SzabDblClick(LB_Szab->row(i)); });
    L_NazwaBloku = new QLabel(QStringLiteral(".."), this);
    L_NazwaBloku->setObjectName("L_NazwaBloku");
    L_NazwaBloku->hide();
    v->addWidget(L_NazwaBloku);
    I_WskazPlik = new QPushButton(QString::fromUtf8("Wskaż plik"), this);
    I_WskazPlik->setObjectName("I_WskazPlik");
    I_WskazPlik->hide();
    connect(I_WskazPlik, &QPushButton::clicked, this, [this] { I_WskazPlikClick(); });
    v->addWidget(I_WskazPlik);
    v->addWidget(LB_Szab);
    auto* punkt = new QGridLayout;
    L_pik = new QLabel(QStringLiteral("..."), this);
    L_pik->setObjectName("L_pik");
    L_Rze = new QLabel(QStringLiteral("..."), this);
    L_Rze->setObjectName("L_Rze");
    // The object name is set here, so each arrow can be found by the same name as its member.
    auto strzalka = [this](const char* nazwa, Qt::ArrowType a) {
        auto* b = new QToolButton(this);
        b->setObjectName(nazwa);
        b->setArrowType(a);
        return b;
    };
    I_Prev = strzalka("I_Prev", Qt::LeftArrow);
    I_Next = strzalka("I_Next", Qt::RightArrow);
    I_Dol = strzalka("I_Dol", Qt::DownArrow);
    I_Gora = strzalka("I_Gora", Qt::UpArrow);
    I_Pisz1 = new QPushButton(QStringLiteral("<-"), this);
    I_Pisz1->setObjectName("I_Pisz1");
    I_Pisz2 = new QPushButton(QStringLiteral("<-"), this);
    I_Pisz2->setObjectName("I_Pisz2");
    punkt->addWidget(new QLabel(QStringLiteral("Pik."), this), 0, 0);
    punkt->addWidget(L_pik, 0, 1);
    punkt->addWidget(I_Prev, 0, 2);
    punkt->addWidget(I_Next, 0, 3);
    punkt->addWidget(new QLabel(QStringLiteral("Rze."), this), 1, 0);
    punkt->addWidget(L_Rze, 1, 1);
    punkt->addWidget(I_Dol, 1, 2);
    punkt->addWidget(I_Gora, 1, 3);
    punkt->addWidget(I_Pisz1, 2, 0, 1, 2);
    punkt->addWidget(I_Pisz2, 2, 2, 1, 2);
    v->addLayout(punkt);
    I_podtyp = new QLabel(this);
    I_podtyp->setObjectName("I_podtyp");
    I_podtyp->setFixedSize(200, 80);
    // A QLabel has no clicked signal, so mouse presses on the sketch reach the panel through
    // eventFilter.
    I_podtyp->installEventFilter(this);
    I_podtyp->hide();
    v->addWidget(I_podtyp);
    PM_Rzedne = new QMenu(this);
    PM_Rzedne->setObjectName("PM_Rzedne");
    connect(PM_Rzedne->addAction(QString::fromUtf8("Rzędna niwelety")), &QAction::triggered, this,
            [this] { M_WstawRzednaNiweletyClick(); });
    connect(PM_Rzedne->addAction(QStringLiteral("Rzedna terenu")), &QAction::triggered, this,
            [this] { M_WstawRzednaTerenClick(); });
    PM_Rzedne->addSeparator();
    connect(PM_Rzedne->addAction(QString::fromUtf8("Wstaw (zmień)")), &QAction::triggered, this,
            [this] { I_WstawClick(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position in the panel's own coordinates, while popup needs screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PM_Rzedne->popup(mapToGlobal(p)); });
    Shape = new QPushButton(this);
    Shape->setObjectName("Shape");
    Shape->setFixedHeight(16);
    v->addWidget(Shape);
    I_Wstaw = new QPushButton(QStringLiteral("Wstaw"), this);
    I_Wstaw->setObjectName("I_Wstaw");
    I_Zamk = new QPushButton(QStringLiteral("Zamknij X"), this);
    I_Zamk->setObjectName("I_Zamk");
    v->addWidget(I_Wstaw);
    v->addWidget(I_Zamk);

    // Another kind has other rows, so the element number is dropped before the new layout:
    // otherwise the new rows would be applied to the old element, and the layout would show
    // "Zmień" and lock the list.
    connect(CB_Typ, &QComboBox::currentTextChanged, this, [this] {
        if (ukladanie_)
            return;
        L_Nr->setText(QStringLiteral("-1"));
        UstawPanelObiektu();
    });
    connect(I_Wstaw, &QPushButton::clicked, this, [this] { I_WstawClick(); });
    connect(I_Zamk, &QPushButton::clicked, this, [this] { I_ZamkClick(); });
    connect(I_Pisz1, &QPushButton::clicked, this, [this] { I_Pisz1Click(); });
    connect(I_Pisz2, &QPushButton::clicked, this, [this] { I_Pisz2Click(); });
    // Each entry is a button with its station and level direction: I_Prev gives (-1, 0), I_Gora
    // gives (0, 1). The clicked signal carries no modifier keys, so they are read at the moment of
    // the click.
    for (auto [b, dp, dr] : {std::tuple{I_Prev, -1, 0}, {I_Next, 1, 0}, {I_Dol, 0, -1},
                             {I_Gora, 0, 1}})
        connect(b, &QToolButton::clicked, this,
                [this, dp = dp, dr = dr] { Strzalka(dp, dr, QGuiApplication::keyboardModifiers()); });
    connect(Shape, &QPushButton::clicked, this, [this] {
        // The callback works on a copy, so a refused choice leaves Kolor as it was even if the
        // callback has written to its argument.
        plat::TColor k = Kolor;
        if (WybierzKolor && WybierzKolor(k)) {
            Kolor = k;
            PokazKolor();
        }
    });
    PokazKolor();
    hide();
}

// Only shows Kolor on the sample button; the value that I_WstawClick passes on is the field
// itself, so this must be called after each change of it.
void PanelObiektuN::PokazKolor()
{
    Shape->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3)")
                             .arg(plat::GetRValue(Kolor))
                             .arg(plat::GetGValue(Kolor))
                             .arg(plat::GetBValue(Kolor)));
}

// Rebuilds the kind list and keeps the selection by its text, not its index. The longer list needs
// wlTer.Liczba or wlNiw.Liczba above 1. If "Most" was selected and both have dropped to 1,
// findText returns -1 and the first entry, "Niweleta punkt", is taken.
void PanelObiektuN::P_EditResize()
{
    const QString biezacy = CB_Typ->currentText();
    {
        // Clearing and refilling the box would fire currentTextChanged, which resets L_Nr and lays
        // the panel out for passing states. The signals stay blocked inside this scope and the
        // layout is done once after it.
        QSignalBlocker b(CB_Typ);
        CB_Typ->clear();
        CB_Typ->addItems({QStringLiteral("Niweleta punkt"), QStringLiteral("Teren punkt")});
        if (wlTer.Liczba > 1 || wlNiw.Liczba > 1)
            CB_Typ->addItems({QStringLiteral("-"), QStringLiteral("Kratka"), QStringLiteral("Zjazd"),
                              QString::fromUtf8("Skrzyżowanie"), QStringLiteral("Budynek"),
                              QStringLiteral("Most"), QStringLiteral("Przepust"),
                              QStringLiteral("Inny"), QStringLiteral("-"), QStringLiteral("Linia"),
                              QStringLiteral("Opis"), QStringLiteral("Blok")});
        const int i = CB_Typ->findText(biezacy);
        CB_Typ->setCurrentIndex(i >= 0 ? i : 0);
    }
    UstawPanelObiektu();
    Wskazany = false;
}

// Selects a kind without laying the panel out for it: the signal is blocked, so the caller must
// call UstawPanelObiektu afterwards. A kind not in the list makes P_EditResize rebuild it first,
// as the list may date from when only the two point kinds were offered. If the kind is still not
// there, the selection does not change.
void PanelObiektuN::UstawTyp(const std::string& typ)
{
    if (CB_Typ->findText(Q(typ)) < 0)
        P_EditResize();
    QSignalBlocker b(CB_Typ);
    const int i = CB_Typ->findText(Q(typ));
    if (i >= 0)
        CB_Typ->setCurrentIndex(i);
}

// Replaces the table's contents. The table owns the items and deletes the ones that setItem
// replaces, so no item pointer may be kept across this call. Both cells of every row get an item,
// which I_Pisz1Click and I_Pisz2Click rely on when they use the items without a null test.
void PanelObiektuN::Wiersze(const std::vector<std::pair<std::string, std::string>>& w)
{
    SG_Dane->setRowCount(static_cast<int>(w.size()));
    for (int r = 0; r < static_cast<int>(w.size()); ++r) {
        auto* p = new QTableWidgetItem(Q(w[static_cast<size_t>(r)].first));
        // The other methods find a row by the text of its label, so the user must not be able to
        // edit it.
        p->setFlags(p->flags() & ~Qt::ItemIsEditable);
        SG_Dane->setItem(r, 0, p);
        SG_Dane->setItem(r, 1, new QTableWidgetItem(Q(w[static_cast<size_t>(r)].second)));
    }
}

// Reads the table back in row order; a cell without an item gives an empty string, so the number
// of pairs equals the number of rows.
std::vector<std::pair<std::string, std::string>> PanelObiektuN::Wiersze() const
{
    std::vector<std::pair<std::string, std::string>> w;
    for (int r = 0; r < SG_Dane->rowCount(); ++r) {
        const QTableWidgetItem* p = SG_Dane->item(r, 0);
        const QTableWidgetItem* t = SG_Dane->item(r, 1);
        w.push_back({p ? p->text().toStdString() : std::string(),
                     t ? t->text().toStdString() : std::string()});
    }
    return w;
}

// Lays the panel out for the kind in CB_Typ and the mode in L_Nr, so both must be set before the
// call. The rows are replaced with those of WierszePanelu and typed values are lost; an element's
// own values have to be written after it.
void PanelObiektuN::UstawPanelObiektu()
{
    const std::string typ = CB_Typ->currentText().toStdString();
    const char l = LiteraRodzaju(typ);
    CB_Typ->setEnabled(true);
    I_Pisz2->setVisible(l == 'B' || l == 'M' || l == 'A');
    Shape->setVisible(l == 'A' || l == 'O');
    Wiersze(WierszePanelu(typ));
    // the kind's description templates, most used first
    LB_Szab->clear();
    // LB_SzabClick uses the row clicked in LB_Szab as an index into SzablonyFiltr, so the two are
    // filled together and in the same order. For a block the filter stays empty, and the list gets
    // names from ListaBlokow.
    projekt::SzablonyFiltr.clear();
    if (l != ' ' && l != 'X')  // a block lists block names instead
        projekt::FiltrujSzablony(std::string(1, l));
    for (const auto& t : projekt::SzablonyFiltr)
        LB_Szab->addItem(Q(t.Tekst));
    const bool nowy = L_Nr->text().toInt() < 0;
    L_NazwaBloku->setVisible(l == 'X');
    I_WskazPlik->setVisible(l == 'X' && nowy);
    LB_Szab->setFixedHeight(l == 'X' ? 150 : 75);
    // For an existing block neither templates nor names are loaded, so the list is empty and the
    // next step hides it.
    if (l == 'X' && nowy)
        ListaBlokow();
    LB_Szab->setVisible(LB_Szab->count() > 0);

    I_podtyp->setVisible(l == 'Z' || l == 'S' || l == 'I');
    PokazSzkic();
    if (L_Nr->text().toInt() < 0) {
        I_Wstaw->setText(QStringLiteral("Wstaw"));
        L_Operacja->setText(QStringLiteral("Dodaj"));
    } else {
        I_Wstaw->setText(QString::fromUtf8("Zmień"));
        L_Operacja->setText(QStringLiteral("Edycja"));
        // The kind of an existing element is fixed. The box is enabled again at the top of this
        // method or by TrybWstawiania.
        CB_Typ->setEnabled(false);
    }
}

// For a block the row is a block name and goes into L_NazwaBloku. For other kinds it is an index
// into SzablonyFiltr: the template text replaces the value of "Opis" and is reported to
// UzytoSzablonu.
void PanelObiektuN::LB_SzabClick(int wiersz)
{
    if (LiteraRodzaju(CB_Typ->currentText().toStdString()) == 'X') {
        if (wiersz >= 0 && wiersz < LB_Szab->count())
            L_NazwaBloku->setText(LB_Szab->item(wiersz)->text());
        return;
    }
    if (wiersz < 0 || wiersz >= static_cast<int>(projekt::SzablonyFiltr.size()))
        return;
    const std::string tekst = projekt::SzablonyFiltr[static_cast<size_t>(wiersz)].Tekst;
    for (int r = 0; r < SG_Dane->rowCount(); ++r) {
        const QTableWidgetItem* p = SG_Dane->item(r, 0);
        if (p && p->text() == QStringLiteral("Opis"))
            SG_Dane->setItem(r, 1, new QTableWidgetItem(Q(tekst)));
    }
    projekt::UzytoSzablonu(tekst);
}

// Changes only the number, the captions and the lock on the kind. The rows keep their text, so
// after a failed change the typed values can still be inserted as a new element.
void PanelObiektuN::TrybWstawiania()
{
    L_Nr->setText(QStringLiteral("-1"));
    I_Wstaw->setText(QStringLiteral("Wstaw"));
    L_Operacja->setText(QStringLiteral("Dodaj"));
    CB_Typ->setEnabled(true);
}

// Opens the panel on an existing element. The order matters: the kind and number come first
// because the layout depends on them, and the element's rows come after the layout because it
// fills in the kind's own rows.
void PanelObiektuN::PokazObiekt(int32_t nr, char litera)
{
    ukladanie_ = true;
    UstawTyp(RodzajLitery(litera));
    ukladanie_ = false;
    L_Nr->setText(QString::number(nr));
    show();
    UstawPanelObiektu();
    const ElementPanelu e = ElementDoPanelu(litera, nr);
    Wiersze(e.Wiersze);
    if (litera == 'X')
        L_NazwaBloku->setText(Q(e.NazwaBloku));
    // Other kinds leave Kolor alone, so the colour used last is still there for the next element
    // that has one.
    if (litera == 'A' || litera == 'O') {
        Kolor = e.Kolor;
        PokazKolor();
    }
    // The layout drew the sketch from the kind's initial rows; a driveway's side is read from
    // "L/P", so it is drawn again now that the element's value is in the table.
    PokazSzkic();
    WskazPunkt(e.Pik, e.Rze);
}

// Returns the value of the first row with this label, or an empty string when the kind has no such
// row.
QString PanelObiektuN::Wartosc(const QString& podpis) const
{
    for (int r = 0; r < SG_Dane->rowCount(); ++r)
        if (SG_Dane->item(r, 0) && SG_Dane->item(r, 0)->text() == podpis && SG_Dane->item(r, 1))
            return SG_Dane->item(r, 1)->text();
    return {};
}

// Writes to every row with this label and does nothing when there is none, so callers need not
// know which rows the kind has.
void PanelObiektuN::UstawWartosc(const QString& podpis, const QString& v)
{
    for (int r = 0; r < SG_Dane->rowCount(); ++r)
        if (SG_Dane->item(r, 0) && SG_Dane->item(r, 0)->text() == podpis && SG_Dane->item(r, 1))
            SG_Dane->item(r, 1)->setText(v);
}

// The sketch of the kind: a driveway on its side (by "L/P"), a junction (two halves) or the
// other objects (eight cells), with the variant numbers where a click picks them.
void PanelObiektuN::PokazSzkic()
{
    const char l = LiteraRodzaju(CB_Typ->currentText().toStdString());
    if (l != 'Z' && l != 'S' && l != 'I')
        return;
    QPixmap p(200, 80);
    p.fill(QColor(200, 200, 200));
    QPainter g(&p);
    g.setPen(Qt::black);
    if (l == 'S') {
        g.drawLine(100, 0, 100, 80);
        g.drawText(QRect(0, 0, 100, 80), Qt::AlignCenter, QStringLiteral("1"));
        g.drawText(QRect(100, 0, 100, 80), Qt::AlignCenter, QStringLiteral("2"));
    } else {
        g.drawLine(0, 40, 200, 40);
        for (int k = 1; k < 4; ++k)
            g.drawLine(50 * k, 0, 50 * k, 80);
        const int cele = l == 'Z' ? 7 : 8;
        // Cells are 50 x 40 pixels, four to a row. Variant 6 gives column (6 - 1) % 4 = 1 and the
        // lower row, so its cell starts at (50, 40).
        for (int v = 1; v <= cele; ++v)
            g.drawText(QRect(((v - 1) % 4) * 50, v > 4 ? 40 : 0, 50, 40), Qt::AlignCenter,
                       QString::number(v));
        // A driveway has seven variants, and the eighth cell shows its side. A value without "L",
        // an empty one included, is drawn as "P".
        if (l == 'Z') {
            const bool lewy = Wartosc(QStringLiteral("L/P")).contains(QLatin1Char('L'));
            g.drawText(QRect(150, 40, 50, 40), Qt::AlignCenter,
                       lewy ? QStringLiteral("L") : QStringLiteral("P"));
        }
    }
    // With a one-pixel pen Qt draws an outline one pixel wider and higher than the given size, so
    // 199 x 79 just fits the 200 x 80 pixmap.
    g.drawRect(0, 0, 199, 79);
    I_podtyp->setPixmap(p);
}

// The label is fixed at the pixmap's size, so the mouse position is also the position in the
// sketch. A result of zero or less from PodtypZeSzkicu leaves "Typ" unchanged.
void PanelObiektuN::I_podtypMouseDown(int x, int y)
{
    const int32_t v = PodtypZeSzkicu(CB_Typ->currentText().toStdString(), x, y);
    if (v > 0)
        UstawWartosc(QStringLiteral("Typ"), QString::number(v));
}

// Qt sends an ordinary press before the double-click, so I_podtypMouseDown has already handled the
// first click when the side changes. The sketch is redrawn because it shows the side.
void PanelObiektuN::I_podtypDblClick()
{
    if (LiteraRodzaju(CB_Typ->currentText().toStdString()) != 'Z')
        return;
    const bool lewy = Wartosc(QStringLiteral("L/P")).contains(QLatin1Char('L'));
    UstawWartosc(QStringLiteral("L/P"), lewy ? QStringLiteral("P") : QStringLiteral("L"));
    PokazSzkic();
}

// Returning true ends the handling of the event, so the label does not see the presses used here;
// all other events go on to the base class.
bool PanelObiektuN::eventFilter(QObject* o, QEvent* e)
{
    if (o == I_podtyp) {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            I_podtypMouseDown(static_cast<int>(m->position().x()), static_cast<int>(m->position().y()));
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            I_podtypDblClick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// The station is parsed from the text of L_pik, so the level is found for the rounded station that
// the user sees. When the text is no number, such as the initial "...", or the line gives no valid
// level there, the point stops counting as picked and only the level is blanked: the station stays
// for a try with the other line.
void PanelObiektuN::RzednaZLinii(bool niweleta)
{
    double pik = 0.0;
    WynikRzednej w;
    const bool liczba = txt::TryStrToFloat(Funkcje.PoprawSeparator(L_pik->text().toStdString()), pik);
    if (liczba) {
        if (niweleta)
            RzednaNiweletyGlownej(w, pik);
        else
            RzednaTerenuNiwelety(w, pik);
    }
    if (liczba && w.Poprawna) {
        WskazPunkt(pik, w.Rzedna);
    } else {
        Wskazany = false;
        L_Rze->setText(QStringLiteral("..."));
    }
}

// The table goes into editing at the "Opis" value, so the template can be completed at once. A
// block name needs no such step: the single click has already taken it.
void PanelObiektuN::LB_SzabDblClick(int wiersz)
{
    if (LiteraRodzaju(CB_Typ->currentText().toStdString()) == 'X')
        return;
    if (wiersz < 0 || wiersz >= LB_Szab->count())
        return;
    // the click that starts a double-click has put the template in and counted it: only the
    // cell opens for editing
    for (int r = 0; r < SG_Dane->rowCount(); ++r)
        if (SG_Dane->item(r, 0) && SG_Dane->item(r, 0)->text() == QStringLiteral("Opis")) {
            SG_Dane->setCurrentCell(r, 1);
            SG_Dane->editItem(SG_Dane->item(r, 1));
        }
}

void PanelObiektuN::M_WstawRzednaNiweletyClick() { RzednaZLinii(true); }
void PanelObiektuN::M_WstawRzednaTerenClick() { RzednaZLinii(false); }

// Every change of the picked point to a new position goes through here, so that fields, labels and
// drawing agree. The fields keep the full values while the labels show rounded ones.
void PanelObiektuN::WskazPunkt(double pik, double rze)
{
    PikWskazany = pik;
    RzeWskazana = rze;
    Wskazany = true;
    L_pik->setText(Q(D(pik)));
    L_Rze->setText(Q(D(rze)));
    if (Przerysuj)
        Przerysuj();
}

// Moves from the stored fields, not from the label texts, so repeated steps do not add up
// rounding. With a step of 0.5, I_Prev at station 100 gives 99.5 and leaves the level alone.
void PanelObiektuN::Strzalka(int kierunekPik, int kierunekRze, Qt::KeyboardModifiers mods)
{
    const double k = KrokStrzalki(mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
    WskazPunkt(PikWskazany + kierunekPik * k, RzeWskazana + kierunekRze * k);
}

// Copies the label texts into the rows whose labels match exactly, the dot included; a kind
// without one of these rows is simply not changed there.
void PanelObiektuN::I_Pisz1Click()
{
    for (int r = 0; r < SG_Dane->rowCount(); ++r) {
        const QString p = SG_Dane->item(r, 0)->text();
        if (p == QStringLiteral("Pik."))
            SG_Dane->item(r, 1)->setText(L_pik->text());
        if (p == QStringLiteral("Rze."))
            SG_Dane->item(r, 1)->setText(L_Rze->text());
    }
}

// The same for the element's second point. UstawPanelObiektu shows its button for the kinds B, M
// and A only.
void PanelObiektuN::I_Pisz2Click()
{
    for (int r = 0; r < SG_Dane->rowCount(); ++r) {
        const QString p = SG_Dane->item(r, 0)->text();
        if (p == QStringLiteral("Pik2."))
            SG_Dane->item(r, 1)->setText(L_pik->text());
        if (p == QStringLiteral("Rze2."))
            SG_Dane->item(r, 1)->setText(L_Rze->text());
    }
}

// Applies the panel. An insertion leaves the panel open with its rows prepared for the next
// element, while a change returns to insert mode and hides the panel. A failed insertion ends
// early with the rows and the number kept, so the user can correct the input and try again.
void PanelObiektuN::I_WstawClick()
{
    const std::string typ = CB_Typ->currentText().toStdString();
    std::vector<WierszPanelu> w = Wiersze();
    const int32_t nr = L_Nr->text().toInt();
    // The label's initial ".." stands for no block chosen and is passed on as an empty name.
    const std::string nazwa = L_NazwaBloku->text() == QStringLiteral("..")
                                  ? std::string()
                                  : L_NazwaBloku->text().toStdString();
    // The description is cut before the rows are applied, so the element and the table get the
    // same text. The notice about it is shown even when applying then fails.
    const std::string uwaga = ObetnijOpisPanelu(LiteraRodzaju(typ), w);
    const std::string blad = ZastosujPanel(typ, w, nr, Kolor, nazwa);
    Wiersze(w);  // the corrected separators and the description as it is kept
    if (!uwaga.empty() && Komunikat)
        Komunikat(uwaga);
    if (!blad.empty()) {
        if (Komunikat)
            Komunikat(blad);
        if (nr >= 0)
            TrybWstawiania();  // the element is gone: nothing is selected any more
        return;
    }
    if (nr < 0) {
        WyczyscPoDodaniu(w);
        Wiersze(w);
    } else {
        TrybWstawiania();
        hide();
    }
    Wskazany = false;
    if (Przerysuj)
        Przerysuj();
}

// Nothing is applied, and the rows and L_Nr keep their contents while the panel is hidden.
void PanelObiektuN::I_ZamkClick()
{
    hide();
    if (Przerysuj)
        Przerysuj();
}

}  // namespace tarvo2::app

namespace tarvo2::app {

// The list is emptied first, so with no library set or an unreadable one it stays empty. The
// reason for a failed read is not shown here; I_WskazPlikClick reports it when a file is chosen.
void PanelObiektuN::ListaBlokow()
{
    LB_Szab->clear();
    std::vector<std::string> linie;
    std::string blad;
    if (az.PlikBlokN.empty() || !bloki::CzytajPlikBlokow(az.PlikBlokN, linie, blad))
        return;
    for (const auto& n : bloki::NazwyBlokowGrupy(bloki::BlokiPliku(linie), bloki::kWszystkieGrupy))
        LB_Szab->addItem(Q(n));
}

void PanelObiektuN::I_WskazPlikClick()
{
    plat::FileRequest r;
    r.title = "Bloki TARVO";
    r.defaultExt = "blk";
    r.filter = "Pliki bloków|*.blk|Pliki tekstowe|*.txt|Wszystkie pliki|*.*";
    r.initialDir = FolderDialogu(tarvo2::az.PlikBlokN);
    std::string plik;
    if (!plat::Questions().AskOpenFile(r, plik))
        return;
    // a file that is no library is refused with the reason: the list and the library stay
    std::vector<std::string> linie;
    std::string blad;
    // The file is read here as a test before PlikBlokN changes; ListaBlokow then reads it again
    // through the new path.
    if (!bloki::CzytajPlikBlokow(plik, linie, blad)) {
        plat::Questions().ShowMessage(blad);
        return;
    }
    az.PlikBlokN = plik;
    ListaBlokow();
    // ListaBlokow does not touch visibility, and the list may have been hidden because the
    // previous library gave no names.
    LB_Szab->setVisible(LB_Szab->count() > 0);
}

}  // namespace tarvo2::app
