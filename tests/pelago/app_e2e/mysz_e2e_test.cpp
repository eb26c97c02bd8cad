// Pelago started as the program starts, its drawing area driven with mouse events: a grid
// from four clicks, copied with a window, a base click and a typed relative destination; a
// TEREN point through the edit panel's grid and its insert button.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <random>
#include <tuple>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/platform/qt/string_grid.h"
#include "pelago/app/formularze.h"
#include "pelago/app/generatory_polaczenia.h"
#include "pelago/app/pasy_polaczenia.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/rondow_polaczenia.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/surfaces/rondo_w.h"
#include "pelago/surfaces/ui/gen_ron_w.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/files/model_plik.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/ui/baza_form.h"
#include "pelago/surfaces/ui/generatory_form.h"
#include "pelago/surfaces/ui/kszta_form.h"
#include "pelago/surfaces/ui/pas_form.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

class Mysz : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("pelago_mysz_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        std::error_code ec;
        fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
        guard_.emplace(port_);
    }
    void TearDown() override
    {
        ResetujPortyEkranu();
        guard_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Wpisz(TForm1& f, const char* tekst)
    {
        f.E_Polecenie->setText(QString::fromUtf8(tekst));
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.E_Polecenie, &k);
    }
    static void Mysz_(QWidget* w, QEvent::Type t, double x, double y, Qt::MouseButtons przyciski)
    {
        const QPointF p(EkranX(x), EkranY(y));
        QMouseEvent e(t, p, w->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, przyciski,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void Klik(TForm1& f, double x, double y)
    {
        Mysz_(f.RysT, QEvent::MouseMove, x, y, Qt::NoButton);
        Mysz_(f.RysT, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        Mysz_(f.RysT, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    std::optional<plat::QuestionPortGuard> guard_;
};

TEST_F(Mysz, GridFromFourClicksCopiedByWindowBaseClickAndTypedVector)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->resize(1200, 900);
    form1->show();
    QApplication::processEvents();
    // a view of 4 px a metre about the origin
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 250;
    form1->Przerysuj();

    // the grid word arms the corner count at 0
    Wpisz(*form1, "WGS");
    EXPECT_EQ(form1->Tryby.LicznikWGS, 0);
    Klik(*form1, 0, 0);
    Klik(*form1, 40, 0);
    Klik(*form1, 40, 30);
    Klik(*form1, 0, 30);
    ASSERT_EQ(GenSiatki.Ilosc, 1);
    EXPECT_EQ(form1->Tryby.LicznikWGS, -1);
    EXPECT_NEAR(GenSiatki[0].Narozniki[2].X, 40, 0.25);
    EXPECT_NEAR(GenSiatki[0].Narozniki[2].Y, 30, 0.25);

    // with pan mode set a left click drags the view even while a sequence is armed; the
    // sequence goes on after the drag
    form1->Tryby.LicznikWGS = 0;
    form1->Przesu1Click();
    const double cx = SrodekWidokuX;
    Mysz_(form1->RysT, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    Mysz_(form1->RysT, QEvent::MouseMove, 20, 10, Qt::LeftButton);
    Mysz_(form1->RysT, QEvent::MouseButtonRelease, 20, 10, Qt::NoButton);
    EXPECT_LT(SrodekWidokuX, cx - 5);  // dragged to the right: the view centre moves left
    EXPECT_EQ(form1->Tryby.LicznikWGS, 0);
    Klik(*form1, 0, 0);
    EXPECT_EQ(form1->Tryby.LicznikWGS, 1);
    EXPECT_EQ(GenSiatki.Ilosc, 1);

    // COPY: a window dragged to the right around the grid, a base click, "@10,0"
    Wpisz(*form1, "CO");
    EXPECT_TRUE(form1->StanEdycji.CzekaNaOkno);
    Mysz_(form1->RysT, QEvent::MouseMove, -5, 35, Qt::NoButton);
    Mysz_(form1->RysT, QEvent::MouseButtonPress, -5, 35, Qt::LeftButton);
    EXPECT_TRUE(form1->StanEdycji.OknoPrzeciagniete);
    Mysz_(form1->RysT, QEvent::MouseMove, 45, -5, Qt::LeftButton);
    Mysz_(form1->RysT, QEvent::MouseButtonRelease, 45, -5, Qt::NoButton);
    EXPECT_TRUE(form1->StanEdycji.CzekaNaBaze);
    EXPECT_EQ(GenSiatki[0].Zaznaczony, 1);
    Klik(*form1, 100, 100);
    EXPECT_TRUE(form1->StanEdycji.CzekaNaCel);
    Wpisz(*form1, "@10,0");
    ASSERT_EQ(GenSiatki.Ilosc, 2);
    EXPECT_NEAR(GenSiatki[1].Narozniki[0].X - GenSiatki[0].Narozniki[0].X, 10.0, 1e-9);
    EXPECT_EQ(GenSiatki[1].Narozniki[0].Y, GenSiatki[0].Narozniki[0].Y);
    // the run drops the derived results, which cancels the operation and its selection
    EXPECT_EQ(GenSiatki[0].Zaznaczony, 0);
    const std::string gora =
        form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).filter("Kopiowanie").value(0).toStdString();
    EXPECT_EQ(gora, "Kopiowanie (copy) 1 obiektów.");
    EXPECT_FALSE(form1->StanEdycji.CzekaNaCel);

    // the panel: a TEREN point typed into SG_Dane and stored by I_Wstaw
    Wpisz(*form1, "DPT");
    EXPECT_TRUE(form1->P_Edit->isVisible());
    auto* sg = form1->P_Edit->findChild<plat::StringGrid*>("SG_Dane");
    ASSERT_NE(sg, nullptr);
    ASSERT_EQ(sg->RowCount(), 4);
    EXPECT_EQ(sg->Cells(0, 0), "X(N)");
    sg->EditorTextChanged(1, 0, "120");
    sg->EditorTextChanged(1, 1, "80,5");
    sg->EditorTextChanged(1, 2, "3");
    sg->EditorTextChanged(1, 3, "pkt");
    const int32_t przed = TEREN.IloscPunktow;
    form1->P_Edit->findChild<QPushButton*>("I_Wstaw")->click();
    ASSERT_EQ(TEREN.IloscPunktow, przed + 1);
    EXPECT_EQ(TEREN.Punkty[przed].Y, 120 - DaneUstawieniaTrasy.PrzesY2);
    EXPECT_EQ(TEREN.Punkty[przed].X, 80.5 - DaneUstawieniaTrasy.PrzesX2);
    EXPECT_EQ(sg->Cells(1, 0), "");  // emptied for the next point, the panel open
    EXPECT_TRUE(form1->P_Edit->isVisible());
    // the add-point button opens it for the active surface
    form1->AnulujOperacje();
    form1->UstawDostepnosc();
    ASSERT_TRUE(form1->Akcja("TB_DodajPunkt")->isEnabled());
    form1->Akcja("TB_DodajPunkt")->trigger();
    EXPECT_TRUE(form1->P_Edit->isVisible());
    EXPECT_EQ(PanelEdycji().Typ, model::AktywnyTeren() == 2 ? "Punkt proj." : "Punkt teren");
    // Esc cancels: the panel hides
    form1->AnulujOperacje();
    EXPECT_FALSE(form1->P_Edit->isVisible());

    ZmienneProg.NowyModel();
    delete form1;
}

TEST_F(Mysz, GeneratorWordsBuildObjectsThatADoubleClickEditsAndGlTurnsIntoDesignTriangles)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->resize(1200, 900);
    form1->show();
    QApplication::processEvents();
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 250;
    form1->Przerysuj();

    // a grid of four clicks and a triangle of three
    Wpisz(*form1, "WGS");
    for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {40, 30}, {0, 30}})
        Klik(*form1, x, y);
    ASSERT_EQ(GenSiatki.Ilosc, 1);
    EXPECT_EQ(GenSiatki[0].IloscN, 5);
    Wpisz(*form1, "WGT");
    for (auto [x, y] : {std::pair{60, 0}, {80, 0}, {60, 20}})
        Klik(*form1, x, y);
    ASSERT_EQ(GenTrojkaty.Ilosc, 1);

    // a double click inside the grid opens its form; accepted with 2 by 2 intervals
    TfGSia* g = Generatory().GSia;
    QTimer::singleShot(0, [g] {
        g->CB_ileX->setEditText("2");
        g->CB_ileY->setEditText("2");
        g->B_Wprowadz->click();
    });
    Klik(*form1, 20, 15);
    form1->PodgladDblClick();
    EXPECT_EQ(GenSiatki[0].IloscN, 2);
    EXPECT_EQ(GenSiatki[0].IloscM, 2);
    EXPECT_EQ(form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).filter("Wprawdzono").size(), 1);

    // GL: 8 triangles of the grid and the single triangle, in the design surface
    Wpisz(*form1, "GL");
    EXPECT_EQ(form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).filter("Dodano 9 trójkątów.").size(), 1);
    EXPECT_EQ(wlpro.AktywnyTeren, 2);
    EXPECT_EQ(WspP.IloscTrojkatow, 9);

    // DFC and a click: the shape-function form for a new central function at the click
    TfKszta* k = Generatory().Kszta;
    k->Pokaz = [k] {
        k->FormShow();
        k->SG_Lin->SetCells(1, 0, "10");
        k->B_dodaj->click();
        return k->result();
    };
    Wpisz(*form1, "DFC");
    Klik(*form1, 100, 100);
    ASSERT_EQ(FunkcjeCentralne.Ilosc, 1);
    EXPECT_NEAR(FunkcjeCentralne[0].X, 100, 0.25);
    EXPECT_EQ(FunkcjeCentralne[0].r, 10.0f);

    ZmienneProg.NowyModel();
    EXPECT_EQ(GenTrojkaty.Ilosc, 0);
    delete form1;
}

TEST_F(Mysz, BandWordsBuildBandsAndADoubleClickOpensTheirForms)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->resize(1200, 900);
    form1->show();
    QApplication::processEvents();
    ZmienneProg.NowyModel();
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 250;
    form1->Przerysuj();

    Wpisz(*form1, "WGL");
    Klik(*form1, 0, 0);
    Klik(*form1, 40, 0);
    ASSERT_EQ(GenLinie.Ilosc, 1);
    EXPECT_NEAR(GenLinie[0].Punkty[2].X, 40, 0.25);
    EXPECT_NEAR(GenLinie[0].Punkty[3].Y, 3.5, 0.25);  // the left corner at the start: north
    // a double click on the axis opens "Pas"; "Zamień" and "Wprowadź" reverse the band
    TfGLin* f = Pasowe().fGLin;
    ASSERT_NE(f, nullptr);
    f->PokazModalnie = [f] {
        f->B_Zmien->click();
        return 1;
    };
    form1->EdycjaDwuklik(EkranX(20), EkranY(0));
    EXPECT_NEAR(GenLinie[0].Punkty[1].X, 40, 0.25);
    EXPECT_NEAR(GenLinie[0].Punkty[2].X, 0, 0.25);

    // the arc word: centre, radius, start angle, end angle
    Wpisz(*form1, "WGA");
    Klik(*form1, 100, 0);
    Klik(*form1, 120, 0);
    Klik(*form1, 140, 0);
    Klik(*form1, 100, 30);
    ASSERT_EQ(GenLuki.Ilosc, 1);
    EXPECT_EQ(GenLuki[0].Lewy, 1);
    EXPECT_NEAR(GenLuki[0].WartoscLuku, 20, 0.3);
    EXPECT_EQ(GenLuki[0].Ilosci[0], 6);
    TfGLuk* l = Pasowe().fGLuk;
    ASSERT_NE(l, nullptr);
    l->PokazModalnie = [] { return 7; };
    form1->EdycjaDwuklik(EkranX(100 + 20 * std::sqrt(0.5)), EkranY(20 * std::sqrt(0.5)));
    EXPECT_NE(form1->RE_Polecenia->toPlainText().indexOf("Anulowano."), -1);

    // a reloaded model: the bands' corners recomputed, the arc's left flag cleared, the
    // typed-level surface of the arc unchanged
    auto siatka = [] {
        NMT.Oproznij();
        GLuk.GenerujTrojkaty(GenLuki[0], 2, 2);
        // every vertex as (x, y) in millimetres and its level, sorted
        std::vector<std::tuple<long, long, double>> z;
        for (int32_t i = 0; i < NMT.IloscTrojkatow; ++i) {
            const TRogiNMT t = NMT.Rogi(i);
            for (auto [x, y, h] : {std::tuple{t.X1, t.Y1, t.Z1}, std::tuple{t.X2, t.Y2, t.Z2},
                                   std::tuple{t.X3, t.Y3, t.Z3}})
                z.emplace_back(std::lround(x * 1000), std::lround(y * 1000), h);
        }
        // the same net: the same vertices (the quads' diagonals follow the direction)
        std::sort(z.begin(), z.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        z.erase(std::unique(z.begin(), z.end(),
                            [](const auto& a, const auto& b) {
                                return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b);
                            }),
                z.end());
        return z;
    };
    GenLuki[0].Spadki = {0.02f, 0.01f, -0.03f, 0.05f};
    GenLuki[0].Punkty[2].Z = 3;
    GenLuki[0] = GLuk.ObliczNarozniki(GenLuki[0]);
    const auto przed = siatka();
    const TGenLinia linia = GenLinie[0];
    const TGenLuk luk = GenLuki[0];
    const std::string plik = (folder_ / "pasy.mtp").string();
    std::string k;
    ASSERT_TRUE(pliki::ZapiszProjektNMT(plik, k)) << k;
    ZmienneProg.NowyModel();
    ASSERT_TRUE(pliki::WczytajProjektNMT(plik, k)) << k;
    ASSERT_EQ(GenLinie.Ilosc, 1);
    ASSERT_EQ(GenLuki.Ilosc, 1);
    for (size_t i = 1; i <= 6; ++i) {
        EXPECT_NEAR(GenLinie[0].Punkty[i].X, linia.Punkty[i].X, 0.01) << i;
        EXPECT_NEAR(GenLinie[0].Punkty[i].Y, linia.Punkty[i].Y, 0.01) << i;
        EXPECT_NEAR(GenLuki[0].Punkty[i].Z, luk.Punkty[i].Z, 0.01) << i;
    }
    EXPECT_EQ(GenLuki[0].Lewy, 0);
    const auto po = siatka();
    ASSERT_EQ(po.size(), przed.size());
    for (size_t i = 0; i < po.size(); ++i) {
        EXPECT_EQ(std::get<0>(po[i]), std::get<0>(przed[i])) << i;
        EXPECT_EQ(std::get<1>(po[i]), std::get<1>(przed[i])) << i;
        EXPECT_NEAR(std::get<2>(po[i]), std::get<2>(przed[i]), 0.01) << i;
    }

    ZmienneProg.NowyModel();
    delete form1;
}

TEST_F(Mysz, TheBaseDialogsPickTakesTwoClicksAndShowsThemInItsGrid)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze f = UtworzFormularze(form1);
    form1->resize(1200, 900);
    form1->show();
    QApplication::processEvents();
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 250;
    form1->Przerysuj();
    TfBazaDomiarowa* baza = f.fBazaDomiarowa;
    ASSERT_NE(baza, nullptr);
    ASSERT_TRUE(baza->B_WskazBaza->isEnabled());
    baza->B_WskazBaza->click();
    EXPECT_EQ(wlpro.rBaza, 1);
    EXPECT_TRUE(baza->RB_DomiarBaza->isChecked());
    // the dialog comes back after the second click; it is closed as soon as it shows
    bool pokazany = false;
    QTimer::singleShot(0, baza, [baza, &pokazany] {
        pokazany = baza->isVisible();
        baza->reject();
    });
    Klik(*form1, 10, 20);
    Klik(*form1, 50, -20);
    EXPECT_TRUE(pokazany);
    // the northing in the "X (N)" column, the easting in "Y (E)"
    EXPECT_NEAR(txt::StrToFloatDef(baza->SG_Baza->Cells(1, 1), 0), 20, 0.25);
    EXPECT_NEAR(txt::StrToFloatDef(baza->SG_Baza->Cells(2, 1), 0), 10, 0.25);
    EXPECT_NEAR(txt::StrToFloatDef(baza->SG_Baza->Cells(1, 2), 0), -20, 0.25);
    EXPECT_NEAR(txt::StrToFloatDef(baza->SG_Baza->Cells(2, 2), 0), 50, 0.25);
    EXPECT_EQ(form1->Tryby.SlowoElementu, "");
    delete form1;
}

TEST_F(Mysz, TheMouseHooksAndTheTypedPointInputAreInstalled)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    EXPECT_TRUE(form1->OperacjaKlik && form1->OperacjaShiftKlik && form1->OperacjaRuch && form1->OperacjaShiftRuch &&
                form1->OperacjaPuszczenie && form1->EdycjaDwuklik && form1->WykonajEdycje);
    EXPECT_TRUE(Polecenia().WprowadzWspolrzedne);
    EXPECT_TRUE(OknoMyszy().PoZaznaczeniuOknem && OknoMyszy().PokazPunktBiezacy && OknoMyszy().PanelWidoczny);
    EXPECT_TRUE(PanelEdycji().Odswiez);
    // a pair typed while nothing waits for a point is no command
    form1->AnulujOperacje();
    EXPECT_FALSE(Polecenia().WprowadzWspolrzedne("1,2"));
    delete form1;
}

TEST_F(Mysz, PolygonRoundaboutFromFourClicksThenEditedPickedAndDeleted)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->resize(1200, 900);
    form1->show();
    QApplication::processEvents();
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 250;  // 4 px a metre
    form1->Przerysuj();
    TfGenRonW* g = FormaRondaW();
    ASSERT_NE(g, nullptr);
    int pokazy = 0;
    g->Pokaz = [&] { return ++pokazy; };
    KolejkaWartosci wartosci;
    PortWartosci* dawny = UstawPortWartosci(&wartosci);
    wartosci.Przyjmij({"4"});
    Wpisz(*form1, "DROW");
    ASSERT_EQ(wartosci.Pytania.size(), 1u);
    EXPECT_EQ(wartosci.Pytania[0], "Podaj ilość załomów min. 4 max.8.");
    Klik(*form1, 0, 0);
    Klik(*form1, 40, 0);
    Klik(*form1, 40, 40);
    EXPECT_EQ(pokazy, 0);
    Klik(*form1, 0, 40);
    ASSERT_EQ(pokazy, 1);
    EXPECT_NEAR(RondoWEdytowane.Zalomy[2].PlanX, 40.0, 0.3);
    // the four arms at quarters of the ring
    const float L = RondoWEdytowane.PikMax;
    ASSERT_GT(L, 100.0f);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g->SG->Cells(1, k + 1), Funkcje.LiczbaNaTekst(L * k / 4.0f)) << k;
    g->Wprowadz->click();
    ASSERT_EQ(ListaRondW.Ilosc, 1);
    // drawn on the plan and written by the plan export
    EXPECT_FALSE(KrawedzieRondW.empty());
    const std::string plik = (folder_ / "plan.dxf").string();
    std::string m;
    ASSERT_TRUE(EksportPlanuDXF(plik, [form1] { form1->Przerysuj(); }, m)) << m;
    std::ifstream dxf(plik);
    std::stringstream tekst;
    tekst << dxf.rdbuf();
    EXPECT_NE(tekst.str().find("NMT_PROJ_Rondo_Kraw"), std::string::npos);
    // EROW with one roundabout edits it; a double click on its side opens it too
    Wpisz(*form1, "EROW");
    EXPECT_EQ(pokazy, 2);
    Mysz_(form1->RysT, QEvent::MouseMove, 40, 20, Qt::NoButton);
    Mysz_(form1->RysT, QEvent::MouseButtonPress, 40, 20, Qt::LeftButton);
    Mysz_(form1->RysT, QEvent::MouseButtonRelease, 40, 20, Qt::NoButton);
    Mysz_(form1->RysT, QEvent::MouseButtonDblClick, 40, 20, Qt::LeftButton);
    EXPECT_EQ(pokazy, 3);
    // a second one, then UROW picks by the centroid
    wartosci.Przyjmij({"4"});
    Wpisz(*form1, "DROW");
    for (auto [x, y] : {std::pair{100, 0}, std::pair{140, 0}, std::pair{140, 40}, std::pair{100, 40}})
        Klik(*form1, x, y);
    g->Wprowadz->click();
    ASSERT_EQ(ListaRondW.Ilosc, 2);
    Wpisz(*form1, "UROW");
    port_.AnswerYes();
    Klik(*form1, 121, 20);
    ASSERT_EQ(ListaRondW.Ilosc, 1);
    EXPECT_NEAR(ListaRondW[0].Zalomy[1].PlanX, 40.0, 0.3);
    UstawPortWartosci(dawny);
    ZmienneProg.NowyModel();
    delete form1;
}

// The edit menu takes the actions of its tool buttons, enabled with them; "Edytuj siatkę" arms a
// pick whose click on a design object opens that object's editor, as a double click does.
TEST_F(Mysz, EditMenuItemsActAsTheirToolButtonsAndGridEditPicksTheObject)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->resize(1200, 900);
    form1->show();
    QApplication::processEvents();
    SrodekWidokuX = 0;
    SrodekWidokuY = 0;
    SkalaWidoku = 250;
    form1->Przerysuj();
    form1->UstawDostepnosc();
    // without points and objects the items are off
    for (const char* n : {"m_EdytujRzed", "M_UsunPunkt", "M_DodajLinieUzyt", "m_EdytujSiatke"})
        EXPECT_FALSE(form1->Akcja(n)->isEnabled()) << n;

    for (const auto& p : {TPunktNMT{0, 0, 100, 0, -1, "a"}, TPunktNMT{30, 0, 101, 0, -1, "b"},
                          TPunktNMT{0, 30, 102, 0, -1, "c"}, TPunktNMT{30, 30, 103, 0, -1, "d"}})
        TEREN.DodajPunkt(p);
    Wpisz(*form1, "genT");
    ASSERT_GT(TEREN.IloscTrojkatow, 0);
    struct Pozycja {
        const char* menu;
        bool TTrybyOperacji::*tryb;
    };
    for (const Pozycja& p : {Pozycja{"m_EdytujRzed", &TTrybyOperacji::EdytujPunktT},
                             Pozycja{"M_UsunPunkt", &TTrybyOperacji::UsunPunktT},
                             Pozycja{"M_DodajLinieUzyt", &TTrybyOperacji::DodajLinieUzyt},
                             Pozycja{"M_UsunTroj", &TTrybyOperacji::UsunTrojkat},
                             Pozycja{"M_PokazWlascTroj", &TTrybyOperacji::WskazTrojkat},
                             Pozycja{"M_PokazRzedTroj", &TTrybyOperacji::OdczytRzednej}}) {
        QAction* a = form1->Akcja(p.menu);
        ASSERT_TRUE(a->isEnabled()) << p.menu;
        a->trigger();
        EXPECT_TRUE(form1->Tryby.*p.tryb) << p.menu;
        form1->AnulujOperacje();
    }
    // "Usuń punkt" and a click on a corner: after the question the point goes with its lines and
    // triangles, and every index left points into the model
    const int32_t trojkaty = TEREN.IloscTrojkatow;
    form1->Akcja("M_UsunPunkt")->trigger();
    port_.AnswerYes();
    Klik(*form1, 0, 0);
    EXPECT_EQ(TEREN.IloscPunktow, 3);
    EXPECT_LT(TEREN.IloscTrojkatow, trojkaty);
    EXPECT_TRUE(TEREN.Spojny());
    for (const TPunktNMT& q : TEREN.Punkty)
        EXPECT_FALSE(q.X == 0 && q.Y == 0);
    for (const TTrojkatNMT& t : TEREN.Trojkaty)
        for (int32_t i : {t.Punkt1, t.Punkt2, t.Punkt3}) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, TEREN.IloscPunktow);
        }
    for (const TLiniaNMT& l : TEREN.Linie)
        for (int32_t i : {l.PunktA, l.PunktB}) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, TEREN.IloscPunktow);
        }
    form1->AnulujOperacje();
    // "Edytuj punkt" and a click on a point: the edit panel opens with it
    form1->Akcja("m_EdytujRzed")->trigger();
    Klik(*form1, 30, 30);
    EXPECT_TRUE(form1->P_Edit->isVisible());
    EXPECT_EQ(PanelEdycji().Typ, "Punkt teren");
    form1->AnulujOperacje();
    // "Dodaj linię użytkownika" and two clicks on points: a user break line between them
    form1->Akcja("M_DodajLinieUzyt")->trigger();
    Klik(*form1, 30, 0);
    Klik(*form1, 0, 30);
    int uzytkownika = 0;
    for (const TLiniaNMT& l : TEREN.Linie)
        if (l.Uzytkownika) {
            ++uzytkownika;
            ASSERT_GE(l.PunktA, 0);
            ASSERT_LT(l.PunktA, TEREN.IloscPunktow);
            ASSERT_GE(l.PunktB, 0);
            ASSERT_LT(l.PunktB, TEREN.IloscPunktow);
            const TPunktNMT& a = TEREN.Punkty[static_cast<size_t>(l.PunktA)];
            const TPunktNMT& b = TEREN.Punkty[static_cast<size_t>(l.PunktB)];
            EXPECT_DOUBLE_EQ(a.X + b.X, 30.0);
            EXPECT_DOUBLE_EQ(a.Y + b.Y, 30.0);
        }
    EXPECT_EQ(uzytkownika, 1) << form1->RE_Polecenia->toPlainText().toStdString();
    form1->AnulujOperacje();
    // with PROJ active "Edytuj punkt" and "Usuń punkt" pick the design points
    PktWsp.Dodaj(TPunktPROJ{});
    Wpisz(*form1, "pp");
    form1->Akcja("m_EdytujRzed")->trigger();
    EXPECT_TRUE(form1->Tryby.EdytujPunktW);
    form1->Akcja("M_UsunPunkt")->trigger();
    EXPECT_TRUE(form1->Tryby.UsunPunktW);
    form1->AnulujOperacje();

    // a grid, then its edit through the menu: a click beside it keeps the pick, one on its edge
    // opens its editor
    std::vector<std::pair<char, int32_t>> edytowane;
    PortyEkranu().EdytujObiekt = [&](char r, int32_t i, std::string& k) {
        edytowane.emplace_back(r, i);
        k = "Edycja siatki.";
    };
    Wpisz(*form1, "WGS");
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{40.0, 0.0}, std::pair{40.0, 30.0}, std::pair{0.0, 30.0}})
        Klik(*form1, x, y);
    ASSERT_EQ(GenSiatki.Ilosc, 1);
    form1->UstawDostepnosc();
    QAction* siatka = form1->Akcja("m_EdytujSiatke");
    ASSERT_TRUE(siatka->isEnabled());
    siatka->trigger();
    EXPECT_TRUE(form1->Tryby.EdytujObiekt);
    Klik(*form1, 120, 120);
    EXPECT_TRUE(edytowane.empty());
    EXPECT_TRUE(form1->Tryby.EdytujObiekt);
    Klik(*form1, 20, 0);
    EXPECT_EQ(edytowane, (std::vector<std::pair<char, int32_t>>{{'S', 0}}));
    EXPECT_FALSE(form1->Tryby.EdytujObiekt);
    // Esc ends the pick
    siatka->trigger();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form1->E_Polecenie, &esc);
    EXPECT_FALSE(form1->Tryby.EdytujObiekt);
    ZmienneProg.NowyModel();
    delete form1;
}

}  // namespace
}  // namespace pelago::app
