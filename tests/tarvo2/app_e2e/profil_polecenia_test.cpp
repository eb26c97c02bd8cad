// The profile page driven as a user does: words typed into its command line and mouse clicks
// on its drawing, with every form made at start and every subsystem wired as the program does.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/app/panel_obiektu.h"
#include "common/platform/qt/qt_canvas.h"
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include <QAction>
#include "tarvo2/profile/undo_redo.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/project/szablony.h"
#include <QListWidget>
#include "tarvo2/profile/ui/przesun_wierzcholek_forma.h"
#include "tarvo2/profile/ui/cofka_forma.h"
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class StronaProfilu : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700, Pytania::Okna);
        PokazNiweleteTestowa();
    }
    void Wpisz(const QString& tekst) { WpiszPolecenie(Master->E_Polecenie, tekst); }
    std::string Linia(int n) const { return LiniaPola(Master->RE_Polecenia, n); }
};

TEST_F(StronaProfilu, TypedWordsChangeTheModelAndAnswerUnderTheCommand)
{
    ASSERT_TRUE(wlNiw.Poprawna);
    Wpisz("dn(100,103),0,nowy");
    EXPECT_EQ(Linia(0), "dn(100,103),0,nowy");
    EXPECT_EQ(Linia(1), "Dodaj niweleta główna pik.= 100,00;  rze.=103,00;  R.=0,00  nowy");
    ASSERT_EQ(WierszeNiwelety.size(), 4u);
    EXPECT_EQ(WierszeNiwelety[1].Opis, "nowy");

    Wpisz("dw");
    EXPECT_EQ(Linia(0), "dw");
    EXPECT_EQ(Linia(1), "Dodaj wierzchołek niwelety.");
    EXPECT_TRUE(JestTrybN(trybDodajWierzcholekN));

    Wpisz("u");
    EXPECT_EQ(Linia(1), "Cofnij/Undo.");
    EXPECT_EQ(WierszeNiwelety.size(), 3u);
    EXPECT_EQ(AktywnyTrybN(), -1);

    // a blank repeats line 0 of the history; after a height shift that is its note
    Wpisz("zndh(1)");
    EXPECT_EQ(Linia(0), "Zmieniono dane niwelety (reset PRZYWRÓĆ/COFNIJ).");
    // the result goes in as line 1, under the note that went on top meanwhile
    EXPECT_EQ(Linia(1), "Zmieniono rzędne niwelety o dh=1,00.");
    EXPECT_EQ(Linia(2), "zndh(1)");
    EXPECT_EQ(WierszeNiwelety[1].Rze, "105,00");
    Wpisz(" ");
    EXPECT_EQ(Linia(0), "Zmieniono dane niwelety (reset PRZYWRÓĆ/COFNIJ).");
    EXPECT_EQ(Linia(1), "Nieznane polecenie");
    EXPECT_EQ(WierszeNiwelety[1].Rze, "105,00");
}

void Mysz(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons held)
{
    QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(StronaProfilu, AClickBetweenTwoVerticesInsertsOneAndTheUndoButtonTakesItBack)
{
    Wpisz("dw");
    ASSERT_TRUE(JestTrybN(trybDodajWierzcholekN));
    // a point above the tangent half-way between the first two vertices, on screen
    const QPoint p(EkranN.PikNaEkranX(100), EkranN.RzednaNaEkranY(100, 102.5));
    ASSERT_GT(p.x(), 0);
    ASSERT_LT(p.x(), Master->Podglad->width());
    ASSERT_GT(p.y(), 0);
    ASSERT_LT(p.y(), Master->Podglad->height());
    Mysz(Master->Podglad, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(Master->Podglad->OverlayCanvas().Empty());  // the insertion preview
    Mysz(Master->Podglad, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mysz(Master->Podglad, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(WierszeNiwelety.size(), 4u);
    const double pik = TekstNaLiczbeNiw(WierszeNiwelety[1].Pik);
    EXPECT_NEAR(pik, 100.0, 2.0);
    EXPECT_NEAR(TekstNaLiczbeNiw(WierszeNiwelety[1].Rze), 102.5, 0.2);
    EXPECT_TRUE(wlNiw.Poprawna);
    QAction* cofnij = Master->Akcja("TB_Cofnij");
    ASSERT_NE(cofnij, nullptr);
    ASSERT_TRUE(cofnij->isEnabled());
    cofnij->trigger();
    EXPECT_EQ(WierszeNiwelety.size(), 3u);
}

TEST_F(StronaProfilu, AGratingAddedThroughThePanelIsDrawn)
{
    Wpisz("dk");
    EXPECT_EQ(Linia(1), "Dodaj kratkę.");
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->CB_Typ->currentText(), QStringLiteral("Kratka"));
    EXPECT_EQ(panel->L_Nr->text(), QStringLiteral("-1"));
    QApplication::processEvents();
    // a click into the drawing picks the point the panel copies into its rows
    const QPoint p(EkranN.PikNaEkranX(150), EkranN.RzednaNaEkranY(150, 102));
    Mysz(Master->Podglad, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mysz(Master->Podglad, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(panel->Wskazany);
    panel->I_Pisz1->click();
    panel->I_Wstaw->click();
    ASSERT_EQ(ObiektyN.size(), 1u);
    EXPECT_EQ(ObiektyN[0].Rodzaj, 'K');
    EXPECT_NEAR(ObiektyN[0].Pik, 150.0, 1.0);
    EXPECT_NEAR(ObiektyN[0].Rze, 102.0, 0.1);
    // the grate's colour on the sheet just left of its point
    const QImage& obraz = Master->BitmapaN().Image();
    const int x = EkranN.PikNaEkranX(ObiektyN[0].Pik), y = EkranN.RzednaNaEkranY(ObiektyN[0].Pik, ObiektyN[0].Rze);
    const QRgb kratka = qRgb(plat::GetRValue(kKra()), plat::GetGValue(kKra()), plat::GetBValue(kKra()));
    int zielone = 0;
    for (int dx = -12; dx <= 12; ++dx)
        for (int dy = -2; dy <= 30; ++dy)
            if (obraz.valid(x + dx, y + dy) && (obraz.pixel(x + dx, y + dy) & 0xFFFFFF) == (kratka & 0xFFFFFF))
                ++zielone;
    EXPECT_GT(zielone, 5);
}

TEST_F(StronaProfilu, ZwOpensTheVertexMoveDialogAndEnterMovesTheVertex)
{
    Wpisz("zw");
    EXPECT_EQ(Linia(1), "Zmien wierzchołek niwelety.");
    QApplication::processEvents();
    std::string odczyt;
    bool podglad = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TPrzesunWierzcholek*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        podglad = WidokN.trybPrzesuwaniaN;
        QKeyEvent pgUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
        QApplication::sendEvent(d, &pgUp);
        QKeyEvent gora(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(d, &gora);
        odczyt = d->L_PikRze->text().toStdString();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d, &enter);
    });
    const QPoint p(EkranN.PikNaEkranX(200), EkranN.RzednaNaEkranY(200, 104));
    Mysz(Master->Podglad, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mysz(Master->Podglad, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(podglad);
    EXPECT_EQ(odczyt, "Pik = 200,00  Rze = 104,10  R = 0,00");
    EXPECT_EQ(WierszeNiwelety[1].Rze, "104,10");
    EXPECT_FALSE(WidokN.trybPrzesuwaniaN);
    // the tool buttons of both modes are usable
    EXPECT_TRUE(Master->Akcja("TB_ZmienWierzcholekN")->isEnabled());
    EXPECT_TRUE(Master->Akcja("M_ZmienPromienN")->isEnabled());
}

TEST_F(StronaProfilu, TheVertexMoveDialogStandsBesideItsVertexAndShowsWhereItIs)
{
    // the vertex in the middle of the main window, where a dialog opens by default
    const QPoint srodek =
        Master->Podglad->mapFromGlobal(Master->mapToGlobal(Master->rect().center()));
    WidokN.SrodekWidokuXN =
        PikNaX(200) - (srodek.x() - WidokN.PolSzerokosciEkranu) * WidokN.SkalaWidokuN / 1000.0;
    WidokN.SrodekWidokuYN =
        RzednaNaY(104) - (WidokN.PolWysokosciEkranu - srodek.y()) * WidokN.SkalaWidokuN / 1000.0;
    Master->Przerysuj(kStronaNiweleta);
    Wpisz("zw");
    QApplication::processEvents();
    const QPoint p(EkranN.PikNaEkranX(200), EkranN.RzednaNaEkranY(200, 104));
    ASSERT_LE((p - srodek).manhattanLength(), 4);
    const QPoint wierzcholek = Master->Podglad->mapToGlobal(p);
    QRect okno;
    QRect ekran;
    std::string obraz, wiersz;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TPrzesunWierzcholek*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        okno = d->frameGeometry();
        ekran = d->screen()->availableGeometry();
        obraz = d->Image1->accessibleDescription().toStdString();
        wiersz = d->L_PikRze->text().toStdString();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
    });
    Mysz(Master->Podglad, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mysz(Master->Podglad, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    ASSERT_FALSE(okno.isNull());
    EXPECT_FALSE(okno.contains(wierzcholek));
    EXPECT_TRUE(ekran.contains(okno));
    EXPECT_EQ(obraz, "Pik=200,00\nRze=104,00");
    EXPECT_EQ(wiersz, "Pik = 200,00  Rze = 104,00  R = 0,00");
}

TEST_F(StronaProfilu, TheUndoListButtonShowsTheJournal)
{
    Wpisz("dn(100,103),0,nowy");
    Wpisz("dn(300,103),0");
    ASSERT_EQ(cofkaPoz, 1);
    bool otwarta = false;
    std::string tytul, poz, ilosc, pierwszy;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TNUndoRedoForma*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        otwarta = true;
        tytul = f->windowTitle().toStdString();
        poz = f->L_CofkaPoz->text().toStdString();
        ilosc = f->L_CofkaIlosc->text().toStdString();
        pierwszy = f->Memo->document()->findBlockByNumber(1).text().toStdString();
        f->Button1->click();
    });
    QAction* a = Master->Akcja("TB_ListaCofka");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->toolTip().toStdString(), "Lista poleceń dla UNDO/REDO");
    a->trigger();
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(tytul, "Cofka niweleta");
    EXPECT_EQ(poz, "1");
    EXPECT_EQ(ilosc, "2");
    EXPECT_EQ(pierwszy, "  Poz. =1   GNiwDodaj");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StronaProfilu, WithTheVariableReferenceLevelPanelOneFollowsThePointer)
{
    kGNiw.PPZmienny = 1;
    ListaZmiennyPP = {{0.0, 250.0f, static_cast<float>(WidokN.PoziomPP + 2), 0.0f}};
    PrzeliczZmiennyPP();
    Master->Przerysuj(kStronaNiweleta);
    for (const auto& [pik, oczekiwane] :
         {std::pair{300.0, "   pozX=0 dy= 2,00"}, std::pair{150.0, "   pozX=-1 dy= 0,00"}}) {
        const QPoint p(EkranN.PikNaEkranX(pik), EkranN.RzednaNaEkranY(pik, 102));
        Mysz(Master->Podglad, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        const std::string t = Master->PanelStatusu1->text().toStdString();
        EXPECT_EQ(t.substr(0, 6), "Pik = ") << t;
        EXPECT_NEAR(std::stod(t.substr(6, t.find(' ', 6) - 6).replace(t.find(',', 6) - 6, 1, ".")),
                    pik, 1.0)
            << t;
        EXPECT_EQ(t.substr(t.find("   pozX=")), oczekiwane) << t;
    }
    kGNiw.PPZmienny = 0;
    ListaZmiennyPP.clear();
}

// "Zmienny PP" chosen in the display options of a new project (AUTO level, typed level -1):
// the level the drawing starts from stays the AUTO one, so the whole grade line stays in the
// view and is drawn as before; an entry of the table lowers what lies beyond its station.
TEST_F(StronaProfilu, TheVariableReferenceLevelChosenInTheOptionsKeepsTheProfileInView)
{
    ASSERT_TRUE(PPAuto());
    ASSERT_FALSE(PPZmienny());
    ASSERT_FLOAT_EQ(kGNiw.PPRecznie, -1.0f);
    const int32_t poziom = WidokN.PoziomPP;
    EXPECT_EQ(poziom,
              static_cast<int32_t>(AutomatycznyPoziomPP(wlNiw.RzednaMin, hYPP(), WspPionowy())));
    auto kreski = [] {
        int n = 0;
        const plat::Bitmap b = Master->BitmapaN().ToBitmap();
        for (int32_t y = 0; y < std::min(b.Height(), Master->Podglad->height()); ++y)
            for (int32_t x = 0; x < std::min(b.Width(), Master->Podglad->width()); ++x)
                n += b.Pixel(x, y) == kGNiw.kNiw;
        return n;
    };
    // every vertex of the grade line on screen (where it is drawn, lowered or not), inside the
    // profile's box
    auto wWidoku = [] {
        for (const auto& e : ElementyNiwelety) {
            const int32_t x = EkranN.PikNaEkranX(e.Pik), y = EkranN.RzednaNaEkranY(e.Pik, e.Rzedna);
            EXPECT_TRUE(x >= 0 && x < Master->Podglad->width()) << e.Pik << " x=" << x;
            EXPECT_TRUE(y >= 0 && y < Master->Podglad->height()) << e.Pik << " y=" << y;
        }
    };
    Master->Akcja("TB_Wszystko")->trigger();  // the whole sheet in the view
    wWidoku();
    const int przed = kreski();
    ASSERT_GT(przed, 100);

    auto opcje = [](const std::function<void(TOpcjeN*)>& zrob) {
        bool otwarta = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TOpcjeN*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            otwarta = true;
            zrob(f);
            f->Powrot->click();
        });
        Master->Akcja("TB_OpcjeWysN")->trigger();
        EXPECT_TRUE(otwarta);
    };
    opcje([](TOpcjeN* f) { f->RB_PPZmienny->click(); });
    EXPECT_TRUE(PPZmienny());
    EXPECT_TRUE(PPAuto());
    EXPECT_EQ(WidokN.PoziomPP, poziom);
    wWidoku();
    EXPECT_EQ(kreski(), przed);  // no entry yet: drawn exactly as before

    // from 250 on the level 2 m above: that part is drawn 2 m lower, still in view
    opcje([poziom](TOpcjeN* f) {
        f->SG_PP->setItem(0, 1, new QTableWidgetItem("250"));
        f->SG_PP->setItem(0, 2, new QTableWidgetItem(QString::number(poziom + 2)));
    });
    ASSERT_EQ(ListaZmiennyPP.size(), 1u);
    EXPECT_EQ(WidokN.PoziomPP, poziom);
    wWidoku();
    EXPECT_GT(kreski(), przed / 2);
    kGNiw.PPZmienny = 0;
    ListaZmiennyPP.clear();
}

TEST_F(StronaProfilu, PanelSketchPopupAndArrows)
{
    Wpisz("dsk");
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    panel->UstawTyp(std::string("Skrzyżowanie"));
    panel->UstawPanelObiektu();
    ASSERT_FALSE(panel->I_podtyp->isHidden());
    auto typ = [panel] {
        for (int r = 0; r < panel->SG_Dane->rowCount(); ++r)
            if (panel->SG_Dane->item(r, 0)->text() == QStringLiteral("Typ"))
                return panel->SG_Dane->item(r, 1)->text().toStdString();
        return std::string();
    };
    // the junction sketch's lower right quarter gives 2
    Mysz(panel->I_podtyp, QEvent::MouseButtonPress, QPoint(170, 60), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(typ(), "2");
    Mysz(panel->I_podtyp, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(typ(), "1");
    // a driveway's sketch: a double-click changes its side
    panel->UstawTyp("Zjazd");
    panel->UstawPanelObiektu();
    auto strona = [panel] {
        for (int r = 0; r < panel->SG_Dane->rowCount(); ++r)
            if (panel->SG_Dane->item(r, 0)->text() == QStringLiteral("L/P"))
                return panel->SG_Dane->item(r, 1)->text().toStdString();
        return std::string();
    };
    EXPECT_EQ(strona(), "L");
    Mysz(panel->I_podtyp, QEvent::MouseButtonDblClick, QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(strona(), "P");
    Mysz(panel->I_podtyp, QEvent::MouseButtonPress, QPoint(170, 60), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(typ(), "1");  // the lower right cell of a driveway changes nothing
    // the popup takes the grade line's level at the picked station
    panel->WskazPunkt(100, 0);
    panel->PM_Rzedne->actions()[0]->trigger();
    EXPECT_EQ(panel->L_Rze->text().toStdString(), "102,00");
    EXPECT_TRUE(panel->Wskazany);
    EXPECT_DOUBLE_EQ(panel->RzeWskazana, 102.0);
    panel->PM_Rzedne->actions()[1]->trigger();
    EXPECT_EQ(panel->L_Rze->text().toStdString(), "99,50");  // terrain 99 at 0, 101 at 400
    panel->L_pik->setText(QStringLiteral("abc"));
    panel->PM_Rzedne->actions()[0]->trigger();
    EXPECT_EQ(panel->L_Rze->text().toStdString(), "...");
    EXPECT_FALSE(panel->Wskazany);
    // Shift + Ctrl on the up arrow: exactly 1 m
    panel->WskazPunkt(100, 102);
    panel->Strzalka(0, 1, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(panel->RzeWskazana, 103.0);
}

TEST_F(StronaProfilu, VertexAtAGradeAndTheObjectList)
{
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(PytanieWprowadz->isVisible());
        EXPECT_EQ(PytanieWprowadz->Pytanie->text().toStdString(), "Wprowadź spadek w %");
        EXPECT_EQ(PytanieWprowadz->E_opis->text().toStdString(), "0,50");
        PytanieWprowadz->E_opis->setText(QStringLiteral("2.5"));
        PytanieWprowadz->B_Wprowadz->click();
    });
    Master->Akcja("TB_WstawPunktNiw_Spadek")->trigger();
    EXPECT_FLOAT_EQ(wlNiw.SpadekWstawiania, 2.5f);
    EXPECT_TRUE(JestTrybN(trybDodajWierzcholekSpadekN));

    EdycjaObiektN.DodajObiektPik('K', "kratka", 300, 102);
    EdycjaObiektN.DodajObiektPik('P', "przepust", 100, 101);
    EdycjaObiektN.DodajObiektPik('S', "skrzyzowanie", 200, 104);
    std::vector<std::string> linie;
    QTimer::singleShot(0, [&] {
        fWprowadz->E_dana1->setText(QStringLiteral(" s p"));
        fWprowadz->E_dana2->setText(QStringLiteral("10"));
        fWprowadz->B_Wprowadz->click();
        QTimer::singleShot(0, [&] {
            linie = Opis->Linie();
            Opis->done(mrOk);
        });
    });
    Master->Akcja("M_ListaObiektow")->trigger();
    auto jest = [&](const std::string& t) {
        for (const auto& l : linie)
            if (l.find(t) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(jest("przepust"));
    EXPECT_TRUE(jest("skrzyzowanie"));
    EXPECT_FALSE(jest("kratka"));
    EXPECT_TRUE(jest(EdycjaObiektN.WierszTabeli(11, ObiektyN[1]).substr(0, 3)));
}

TEST_F(StronaProfilu, APanelTemplateGoesIntoTheDescriptionAndIsCounted)
{
    projekt::Szablony = projekt::CzytajLinieSzablonow({"1;K;kratka ściekowa", "4;K;wpust", "2;M;most", "0; ;dowolny"});
    Wpisz("dk");
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->LB_Szab->isHidden());
    ASSERT_EQ(panel->LB_Szab->count(), 3);
    EXPECT_EQ(panel->LB_Szab->item(0)->text().toStdString(), "wpust");
    // a double-click as the list sends it: the click, then the double-click
    emit panel->LB_Szab->itemClicked(panel->LB_Szab->item(0));
    emit panel->LB_Szab->itemDoubleClicked(panel->LB_Szab->item(0));
    std::string opis;
    for (int r = 0; r < panel->SG_Dane->rowCount(); ++r)
        if (panel->SG_Dane->item(r, 0)->text() == QStringLiteral("Opis"))
            opis = panel->SG_Dane->item(r, 1)->text().toStdString();
    EXPECT_EQ(opis, "wpust");
    EXPECT_EQ(projekt::Szablony[1].Wsk, 5);
    // a kind without templates of its own lists only those of any kind
    panel->UstawTyp("Linia");
    panel->UstawPanelObiektu();
    ASSERT_EQ(panel->LB_Szab->count(), 1);
    EXPECT_EQ(panel->LB_Szab->item(0)->text().toStdString(), "dowolny");
    projekt::Szablony.clear();
}

TEST_F(StronaProfilu, SharedSectionWordsAndTheBitmapReset)
{
    // TNN asks for the pavement letters through the section line's dialog
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(PytanieWprowadz->isVisible());
        PytanieWprowadz->E_opis->setText(QStringLiteral("b k"));
        PytanieWprowadz->B_Wprowadz->click();
    });
    Wpisz("tnn");
    EXPECT_EQ(Linia(1), "Wprowadzono typy nawierzchni dla nasypy z dowozem: BK");
    EXPECT_EQ(wlPP.NasDowLitery, "BK");
    // NASD switches the imported fill, twice back
    const uint8_t nasDow = wlPP.NasDow;
    Wpisz("nasd");
    EXPECT_EQ(Linia(1), "Włącz/wyłącz nasypy z dowozem (naw:BK).");
    EXPECT_NE(wlPP.NasDow, nasDow);
    Wpisz("NASD");
    EXPECT_EQ(wlPP.NasDow, nasDow);
    // the three view bitmaps take the profile paint box's size
    Wpisz("resetscreen");
    EXPECT_EQ(Linia(1), "Reset rozmiar ekran, bitmapa i podgląd.");
    for (auto* b : {&Master->BitmapaN(), &Master->BitmapaPP(), &Master->BitmapaT()}) {
        EXPECT_EQ(b->Image().width(), Master->Podglad->width());
        EXPECT_EQ(b->Image().height(), Master->Podglad->height());
    }
    // the examples: the open dialog starts in the examples folder; cancelled, nothing changes
    plat::ScriptedQuestionPort port;
    plat::QuestionPortGuard guard(port);
    ProjektZmieniony = 0;
    const size_t wierzcholki = WierszeNiwelety.size();
    port.AnswerCancel();
    Wpisz("przyklady");
    ASSERT_EQ(port.Asked().size(), 1u);
    EXPECT_EQ(port.Asked()[0].kind, plat::ScriptedQuestionPort::Kind::OpenFile);
    EXPECT_EQ(port.Asked()[0].request.initialDir, folder_.string() + "/Przyklady/");
    EXPECT_EQ(Linia(1).find("niedostępne"), std::string::npos);
    EXPECT_EQ(WierszeNiwelety.size(), wierzcholki);

    // LPP lists the sections in the report window
    TabelaPP.assign(1, DanePrzekroju{});
    TabelaPP[0].Pikietaz = 120.0;
    IloscPP = 1;
    std::string raport;
    QTimer::singleShot(0, [&raport] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* e = w->findChild<QPlainTextEdit*>())
                raport = e->toPlainText().toStdString();
            w->close();
        }
    });
    Wpisz("lpp");
    EXPECT_NE(raport.find("120"), std::string::npos) << raport;
    EXPECT_EQ(Linia(1).find("niedostępne"), std::string::npos);
    TabelaPP.clear();
    IloscPP = 0;

    // picking a vertex or a radius shows the vertex tables
    Wpisz("zw");
    EXPECT_TRUE(DodatkiRysunkuN().TrybTabliczek());
    Wpisz("pr");
    EXPECT_FALSE(DodatkiRysunkuN().TrybTabliczek());
}

// The earthwork project: four sections with fill and, at the end, cut. Zooming to the whole
// profile takes in both charts standing above it, and computing the earthwork from the menu
// puts the bars into the charts of the profile shown.
TEST_F(StronaProfilu, EarthworkChartsShowInTheWholeViewWithTheirBars)
{
    ASSERT_TRUE(Master->OdczytajProjekt);
    Master->OdczytajProjekt(std::string(DROGI_FIXTURES) + "/project/roboty_ziemne.tvr");
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    QApplication::processEvents();
    ASSERT_EQ(TabelaPP.size(), 4u);
    ASSERT_TRUE(wlNiw.Poprawna);
    wlMas.rMas = 1;
    wlMas.rFrW = 1;
    Wpisz("zndh(-0.5)");  // an edit of the grade line: the areas are no longer current
    EXPECT_FALSE(wlPP.PrzekrojeObliczone);
    Master->ZoomWszystko();
    const int w = Master->Podglad->width(), h = Master->Podglad->height();
    // both frames from their station row to their titles lie on the paint box
    for (double y : {wlMas.Mas_yo - 1.0, wlMas.Mas_yo + 21.0, wlMas.FrW_yo - 1.0,
                     wlMas.FrW_yo + 21.0}) {
        EXPECT_GE(EkranY(y), 0) << y;
        EXPECT_LT(EkranY(y), h) << y;
    }
    for (double x : {double(wlMas.Mas_xo) - DxTabela() - kGNiw.LTab, PikNaX(wlNiw.PikKoncowy) + DxTabela()}) {
        EXPECT_GE(EkranX(x), 0) << x;
        EXPECT_LT(EkranX(x), w) << x;
    }
    auto piksele = [&](plat::TColor kolor) {
        const QImage& obraz = Master->BitmapaN().Image();
        const QRgb k = qRgb(plat::GetRValue(kolor), plat::GetGValue(kolor), plat::GetBValue(kolor));
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if ((obraz.pixel(x, y) & 0xFFFFFF) == (k & 0xFFFFFF))
                    ++n;
        return n;
    };
    const int nasypPrzed = piksele(kPP.wNap), wykopPrzed = piksele(kPP.wWyk);

    PortyPP().PokazOknoObliczen = [] {};
    Master->Akcja("M_ObliczenieRobotZiemnych")->trigger();
    ASSERT_TRUE(wlPP.PrzekrojeObliczone);
    double nasyp = 0, wykop = 0;
    for (const auto& p : TabelaPP) {
        nasyp += p.PowNasyp;
        wykop += p.PowWykop;
    }
    EXPECT_GT(nasyp, 1.0);
    EXPECT_GT(wykop, 0.1);
    // the fill and cut bars, without another redraw
    EXPECT_GT(piksele(kPP.wNap), nasypPrzed + 100);
    EXPECT_GT(piksele(kPP.wWyk), wykopPrzed + 20);
}

// The object panel narrows the drawing when it opens and gives the room back when it closes:
// each time the profile is drawn again at the drawing's new width, nothing of the sheet from
// before stays on the screen.
TEST_F(StronaProfilu, OpeningAndClosingThePanelRedrawsAtTheNewWidth)
{
    auto* panel = Master->findChild<PanelObiektuN*>("P_Edit");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isVisible());
    Master->Akcja("TB_DodajObiekt")->trigger();
    for (int i = 0; i < 3; ++i)  // the layout, then the redraw it asks for
        QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    const int zPanelem = Master->Podglad->width();
    EXPECT_DOUBLE_EQ(tarvo2::WidokN.PolSzerokosciEkranu, zPanelem / 2.0);
    panel->I_Zamk->click();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_FALSE(panel->isVisible());
    ASSERT_GT(Master->Podglad->width(), zPanelem);
    EXPECT_DOUBLE_EQ(tarvo2::WidokN.PolSzerokosciEkranu, Master->Podglad->width() / 2.0);
    // what is shown is what a fresh drawing gives
    const QImage widok = Master->BitmapaN().Image().copy();
    Master->Przerysuj(kStronaNiweleta);
    EXPECT_TRUE(widok == Master->BitmapaN().Image());
}

// Sheet mode on a user sheet of 60 x 80 cm: zooming to the whole sheet fits that sheet, not a
// fixed page. The sheet reaches down to 0.5 cm under the band table's kilometre marks, which
// hang below the zero with the new project's "Pionowo" of 6.5 cm.
TEST_F(StronaProfilu, TheWholeSheetIsTheSheetTheDrawingUses)
{
    UstawPas(pArkuszUser, true);
    kGNiw.ArkuszX_User = 60.0f;
    kGNiw.ArkuszY_User = 80.0f;
    const auto ustawienia = PokazUstawieniaDrukuN;
    PokazUstawieniaDrukuN = nullptr;  // the settings as they stand
    Master->Akcja("M_EkspN")->trigger();
    PokazUstawieniaDrukuN = ustawienia;
    ASSERT_TRUE(Master->TrybArkuszaN);
    EXPECT_DOUBLE_EQ(Master->WidokN.cx, 30.0);
    EXPECT_NEAR(tarvo2::WidokN.ArkuszDol, tarvo2::DolTabeliN() - 0.5, 1e-9);
    EXPECT_LT(tarvo2::WidokN.ArkuszDol, 0.0);
    EXPECT_NEAR(Master->WidokN.cy, 40.0 + tarvo2::WidokN.ArkuszDol, 1e-9);
    const double w = Master->Podglad->width() - 5, h = Master->Podglad->height() - 5;
    EXPECT_NEAR(Master->WidokN.s, std::max(60 * 1000 / w, 80 * 1000 / h), 1e-3);
    Master->Akcja("B_DrukKoniecN")->trigger();
    UstawPas(pArkuszUser, false);
}

}  // namespace
}  // namespace tarvo2::app
