// Whole-program flows driven through the main window's commands and the forms' controls, with
// every form made at start and every subsystem wired as the program does it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QComboBox>
#include <regex>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/ui/parametry_proj.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/app/dialogi.h"
#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/sections/ui/przekroje_teren.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class Program : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        fs::create_directories(folder_ / "Przyklady");
        Uruchom(1000, 700);
    }
    static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst)
    {
        g->SetCol(kol);
        g->SetRow(wiersz);
        g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
    }
    // Types the three vertices into the route table opened by the plan's button, applies them
    // and closes the form.
    void WpiszTrase()
    {
        Master->PC_Glowny->setCurrentIndex(kStronaPlan);
        bool wypelniono = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            Wpisz(f->SG_Wsp, 2, 1, "5000");
            Wpisz(f->SG_Wsp, 3, 1, "3000");
            Wpisz(f->SG_Wsp, 2, 2, "5000");
            Wpisz(f->SG_Wsp, 3, 2, "3300");
            Wpisz(f->SG_Wsp, 4, 2, "150");
            Wpisz(f->SG_Wsp, 5, 2, "80");
            Wpisz(f->SG_Wsp, 6, 2, "80");
            Wpisz(f->SG_Wsp, 2, 3, "5300");
            Wpisz(f->SG_Wsp, 3, 3, "3300");
            f->B_Przerys->click();
            wypelniono = true;
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_TrasaWsp")->trigger();
        ASSERT_TRUE(wypelniono);
    }
    // Route length of a 90 degree turn of two 300 m tangents with a symmetric clothoid-arc-
    // clothoid curve (R, A), from the clothoid series.
    static double DlugoscTrasy(double R, double A)
    {
        const double L = A * A / R;
        const double tau = L / (2 * R);
        const double xs = L - std::pow(L, 5) / (40 * std::pow(A, 4)) + std::pow(L, 9) / (3456 * std::pow(A, 8));
        const double ys = std::pow(L, 3) / (6 * A * A) - std::pow(L, 7) / (336 * std::pow(A, 6));
        const double dR = ys - R * (1 - std::cos(tau));
        const double xm = xs - R * std::sin(tau);
        const double alfa = std::numbers::pi / 2;
        const double T = (R + dR) * std::tan(alfa / 2) + xm;
        return 2 * (300 - T) + 2 * L + R * (alfa - 2 * tau);
    }

    // The data page's tables: a grade line of four vertices with one vertical curve at the
    // second, and a terrain line; typed into the grids of the page.
    tarvo2::StronaDanych* StronaDanych() const
    {
        return Master->findChild<tarvo2::StronaDanych*>("StronaDanych");
    }
    void WpiszNiwelete()
    {
        Master->PC_Glowny->setCurrentIndex(kStronaDane);
        tarvo2::StronaDanych* s = StronaDanych();
        ASSERT_NE(s, nullptr);
        const char* niw[4][3] = {{"0", "100", ""}, {"200", "104", "5000"}, {"400", "98", ""},
                                 {"600", "100", ""}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                Wpisz(s->SG_Niw, 2 + c, r + 1, niw[r][c]);
        const char* ter[3][2] = {{"0", "99"}, {"300", "101"}, {"600", "99.5"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                Wpisz(s->SG_Ter, 1 + c, r + 1, ter[r][c]);
        // leaving the page takes the edited tables
        Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
        QApplication::processEvents();
    }
    // Pixels of the profile bitmap that are neither the view's background nor a sheet's white.
    int PikseleNiwelety() const
    {
        int n = 0;
        const plat::Bitmap b = Master->BitmapaN().ToBitmap();
        // the bitmap is screen-sized; the page's box is its top-left part
        for (int32_t y = 0; y < std::min(b.Height(), Master->Podglad->height()); ++y)
            for (int32_t x = 0; x < std::min(b.Width(), Master->Podglad->width()); ++x) {
                const plat::TColor c = b.Pixel(x, y);
                if (c != kGNiw.kTlo && c != plat::clWhite)
                    ++n;
            }
        return n;
    }
    // Level of a crest curve of radius R tangent to the grades g1 and g2 meeting at (xv, yv),
    // at chainage x inside the curve.
    static double RzednaLuku(double xv, double yv, double g1, double g2, double R, double x)
    {
        const double t1 = std::atan(g1), t2 = std::atan(g2);
        const double T = R * std::tan(std::abs(t1 - t2) / 2);
        const double px = xv - T * std::cos(t1), py = yv - T * std::sin(t1);
        const double xc = px + R * std::sin(t1), yc = py - R * std::cos(t1);
        return yc + std::sqrt(R * R - (x - xc) * (x - xc));
    }
    static double Rzedna(double pik)
    {
        tarvo2::WynikRzednej w;
        tarvo2::RzednaNiweletyGlownej(w, pik);
        EXPECT_TRUE(w.Poprawna) << pik;
        return w.Rzedna;
    }

    // Sections every 20 m from 0 to 200 through the section list opened by its button.
    void DodajPrzekroje(const char* pikK = "200")
    {
        Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
        QApplication::processEvents();
        bool dodano = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<tarvo2::TfPrzekrojeLista*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->E_PikP->setText("0");
            f->E_PikK->setText(pikK);
            f->E_dPik->setText("20");
            f->B_DodajPrzekrojKrokl->click();
            dodano = true;
            f->B_Powrot->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_PrzekrojeLista")->trigger();
        ASSERT_TRUE(dodano);
    }
    // The terrain of the current section typed into the terrain editor's grid (columns are
    // points; rows offset, level, layer) and taken by its redraw button. Every point needs its
    // layer text: an empty layer cell fails the layer check ("Nieprawidłowa definicja WARSTWY na
    // pozycji nr " + the last such column) unless "Dsl. war." is ticked, which fills it with the
    // default layer "0,30H"; a number without a letter ("0,30") is the no-layer value.
    void WpiszTerenPrzekroju()
    {
        bool wpisano = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<tarvo2::TfPTeren*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            const char* pkt[3][2] = {{"-15", "99.5"}, {"0", "100.2"}, {"15", "99.8"}};
            for (int c = 0; c < 3; ++c) {
                Wpisz(f->SG_Ter, c, 1, pkt[c][0]);
                Wpisz(f->SG_Ter, c, 2, pkt[c][1]);
                Wpisz(f->SG_Ter, c, 3, "0,30H");
            }
            wpisano = f->PrzerysClick();
            f->PrzekrojeIstnPowrot->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_PTeren")->trigger();
        ASSERT_TRUE(wpisano) << (port_->Messages().empty() ? "" : port_->Messages().back());
    }
    // Pixels of the cross-section page's box that differ from its most frequent colour.
    int PikselePrzekroju() const
    {
        const plat::Bitmap b = Master->BitmapaPP().ToBitmap();
        std::map<plat::TColor, int> ile;
        const int32_t w = std::min(b.Width(), Master->P_RysP->width());
        const int32_t h = std::min(b.Height(), Master->P_RysP->height());
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                ++ile[b.Pixel(x, y)];
        int naj = 0;
        for (const auto& [c, n] : ile)
            naj = std::max(naj, n);
        return w * h - naj;
    }

    // The same terrain typed into every section, stepping through them with "Następny"; the
    // layer "0" is the no-layer value, so no humus strip lies under the earthworks.
    void WpiszTerenWszystkich()
    {
        bool wpisano = true;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<tarvo2::TfPTeren*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            for (size_t k = 0; k < TabelaPP.size(); ++k) {
                for (int c = 0; c < 3; ++c) {
                    Wpisz(f->SG_Ter, c, 1, kTeren[c][0]);
                    Wpisz(f->SG_Ter, c, 2, kTeren[c][1]);
                    Wpisz(f->SG_Ter, c, 3, "0");
                }
                wpisano = f->PrzerysClick() && wpisano;
                f->BB_Next->click();
            }
            f->PrzekrojeIstnPowrot->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_PTeren")->trigger();
        ASSERT_TRUE(wpisano) << (port_->Messages().empty() ? "" : port_->Messages().back());
    }
    // Terrain points (offset, level) of every section.
    static constexpr const char* kTeren[3][2] = {{"-15", "99.5"}, {"0", "100.2"}, {"15", "99.8"}};

    // A half defined in the template editor opened from the designed-section editor: a 3.5 m
    // lane falling 2 %, then a 1:1.5 slope to the terrain; saved in a new half-section file
    // named through the file dialog, then applied left and right to every section.
    void ZdefiniujIZastosujPolowke(const std::string& plik)
    {
        bool zastosowano = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<tarvo2::TfPProj*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            bool zapisano = false;
            QTimer::singleShot(0, [&] {
                auto* p = qobject_cast<tarvo2::TfPPolowki*>(QApplication::activeModalWidget());
                ASSERT_NE(p, nullptr);
                port_->AnswerFile(plik);
                p->B_NowyPlikPolowek->click();
                EXPECT_EQ(p->windowTitle().toStdString(), plik);
                const char* kol[2][3] = {{"3.5", "-2%", "0"}, {"T", "1:1.5", "0"}};
                for (int c = 0; c < 2; ++c)
                    for (int r = 0; r < 3; ++r)
                        Wpisz(p->pol, c, r, kol[c][r]);
                p->E_NazwaPolowki->setText(QStringLiteral("jezdnia"));
                p->BPrzerys->click();
                EXPECT_EQ(p->KomunikatSchematu(), "");
                p->BZapiszPolowke->click();
                zapisano = p->Zapisano->text() == QStringLiteral("(Połówka zapisana)");
                EXPECT_EQ(p->L_Polowki->count(), 1);
                p->BPowrot->click();
                if (p->isVisible())
                    p->reject();
            });
            f->B_DefPolowek->click();
            EXPECT_TRUE(zapisano);
            ASSERT_EQ(f->L_PolLewa->count(), 1);
            ASSERT_EQ(f->L_PolPrawa->count(), 1);
            // back to the first section ("Poprzedni" stops there), then each in turn
            for (size_t k = 0; k < TabelaPP.size(); ++k)
                f->BB_Prev->click();
            ASSERT_EQ(NrBiezacegoPP, 0);
            for (size_t k = 0; k < TabelaPP.size(); ++k) {
                emit f->L_PolLewa->itemClicked(f->L_PolLewa->item(0));
                emit f->L_PolPrawa->itemClicked(f->L_PolPrawa->item(0));
                f->BB_Next->click();
            }
            zastosowano = true;
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_PProj")->trigger();
        ASSERT_TRUE(zastosowano);
    }

};

TEST_F(Program, RouteTypedInTheTableIsComputedDrawnAndExported)
{
    WpiszTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(ZalomyTrasy.size(), 3u);
    EXPECT_NEAR(ZalomyTrasy[0].PikZalomu, 0.0, 1e-9);
    // A = 80 lies within the default limits 79.77 to 119.29 for R = 150, so the typed clothoids
    // are kept; the end chainage (a Single) agrees with the series to a millimetre
    EXPECT_DOUBLE_EQ(ZalomyTrasy[1].Klotoida1.A, 80);
    EXPECT_DOUBLE_EQ(ZalomyTrasy[1].Klotoida2.A, 80);
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, DlugoscTrasy(150, 80), 1e-3);

    // zoom all on the plan draws the route into the page's bitmap
    Master->ZoomWszystko();
    int trasa = 0;
    const plat::Bitmap b = Master->BitmapaT().ToBitmap();
    for (plat::TColor c : b.Pixels())
        if (c == kTrasa.kKlotki || c == kTrasa.kLuki)
            ++trasa;
    EXPECT_GT(trasa, 20);

    // the plan's DXF export from the File menu
    Master->Akcja("M_EkspT")->trigger();
    const QTextBlock b0 = Master->RE_PoleceniaT->document()->firstBlock();
    ASSERT_EQ(b0.text().toStdString(), "Eksport TRASA");
    const std::string path = b0.next().text().toStdString();
    std::ifstream f(path);
    ASSERT_TRUE(f.good()) << path;
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("\nLINE"), std::string::npos);
    EXPECT_NE(s.str().find("\nARC"), std::string::npos);
    EXPECT_TRUE(Master->isVisible());
}

// The first route of a new project, typed into the route table in survey coordinates and taken
// with "Wprowadź" alone: the plan is framed on it at once, with the scale and centre "Wszystko"
// gives; a second store into a plan that holds a route keeps the user's view.
TEST_F(Program, FirstRouteTakenWithWprowadzIsFramedAsWszystko)
{
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    const Widok pusty = Master->PobierzWidok(kStronaPlan);
    auto tabela = [&](const std::function<void(TfTrasa*)>& wpisz) {
        bool otwarta = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            otwarta = true;
            wpisz(f);
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_TrasaWsp")->trigger();
        ASSERT_TRUE(otwarta);
    };
    // a route of kilometres running north-west then south-west, far from the empty plan's view
    tabela([](TfTrasa* f) {
        Wpisz(f->SG_Wsp, 2, 1, "7500000");
        Wpisz(f->SG_Wsp, 3, 1, "5800000");
        Wpisz(f->SG_Wsp, 2, 2, "7498800");
        Wpisz(f->SG_Wsp, 3, 2, "5801500");
        Wpisz(f->SG_Wsp, 4, 2, "600");
        Wpisz(f->SG_Wsp, 2, 3, "7497100");
        Wpisz(f->SG_Wsp, 3, 3, "5800900");
    });
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    const Widok poWprowadz = Master->PobierzWidok(kStronaPlan);
    Master->ZoomWszystko();
    const Widok wszystko = Master->PobierzWidok(kStronaPlan);
    // the view moved off the empty plan's, onto the route
    EXPECT_TRUE(poWprowadz.cx != pusty.cx || poWprowadz.cy != pusty.cy);
    EXPECT_NE(poWprowadz.s, pusty.s);
    EXPECT_DOUBLE_EQ(poWprowadz.s, wszystko.s);
    EXPECT_DOUBLE_EQ(poWprowadz.cx, wszystko.cx);
    EXPECT_DOUBLE_EQ(poWprowadz.cy, wszystko.cy);

    // the user's own view stays when the route already on the plan is changed
    Master->ZoomKrok(kStronaPlan, 0.7);
    const Widok wlasny = Master->PobierzWidok(kStronaPlan);
    tabela([](TfTrasa* f) { Wpisz(f->SG_Wsp, 4, 2, "650"); });
    const Widok poZmianie = Master->PobierzWidok(kStronaPlan);
    EXPECT_DOUBLE_EQ(poZmianie.s, wlasny.s);
    EXPECT_DOUBLE_EQ(poZmianie.cx, wlasny.cx);
    EXPECT_DOUBLE_EQ(poZmianie.cy, wlasny.cy);
}

// A project without a file writes its plan DXF under the default name into the examples folder
// ("katalog projektu" and no project folder) or into the DXF folder of the settings; the plan's
// pane names the file written with its whole path under the command's line.
TEST_F(Program, DxfOfAProjectWithoutAFileNamesTheFileWritten)
{
    WpiszTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    Master->setWindowTitle(QStringLiteral(".."));
    const WlasciwosciDXF zapisane = wldxf;
    fs::create_directories(folder_ / "Przyklady");
    fs::create_directories(folder_ / "rysunki");
    struct Przypadek {
        uint8_t dirAuto;
        std::string folder;  // where the file goes
    };
    const Przypadek przypadki[] = {
        {1, Folder() + "Przyklady/"},
        {0, Folder() + "rysunki/"},
    };
    for (const auto& c : przypadki) {
        wldxf.NazwyDomyslne = 1;
        wldxf.dirAuto = c.dirAuto;
        wldxf.DirDxf = Folder() + "rysunki/";
        const std::string plik = c.folder + "Test.dxf";
        Master->Akcja("M_EkspT")->trigger();
        EXPECT_TRUE(fs::exists(plik)) << plik;
        EXPECT_EQ(LiniaPola(Master->RE_PoleceniaT, 0), "Eksport TRASA");
        EXPECT_EQ(LiniaPola(Master->RE_PoleceniaT, 1), plik);
    }
    wldxf = zapisane;
}

TEST_F(Program, ProjectSavedThroughTheFileCommandOpensAgainWithItsRoute)
{
    WpiszTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    const double koniec = DaneUstawieniaTrasy.PikKoncowy;
    const std::string plik = (folder_ / "projekt.tvr").string();
    port_->AnswerFile(plik);
    Master->Akcja("M_ZapiszAS")->trigger();
    ASSERT_TRUE(fs::exists(plik));
    EXPECT_EQ(Master->windowTitle().toStdString(), plik);

    // a new project forgets the route (the saved project needs no question)
    Master->Akcja("TB_Nowy")->trigger();
    EXPECT_EQ(Master->windowTitle().toStdString(), "..");
    EXPECT_TRUE(ZalomyDane.size() < 3u);

    port_->AnswerFile(plik);
    Master->Akcja("TB_Otworz")->trigger();
    EXPECT_EQ(Master->windowTitle().toStdString(), plik);
    ASSERT_EQ(ZalomyDane.size(), 3u);
    EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 3300);
    EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150);
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, koniec, 1e-3);
}

// The side panel's half lists come from the half file the project names, as soon as the
// project is opened.
TEST_F(Program, OpenedProjectFillsTheSidePanelHalfListsFromItsHalfFile)
{
    const std::string pol = (folder_ / "drogi.pol").string();
    ASSERT_TRUE(tarvo2::polowki::NowyPlikPolowek(pol).Ok);
    for (const char* n : {"JEZDNIA", "CHODNIK"})
        ASSERT_TRUE(tarvo2::polowki::DodajPolowkeDoPliku(pol, {n, {{"3,5", "-2%", "0"}}}).Ok);
    wlPP.NazwaPlikuPolowek = pol;
    const std::string plik = (folder_ / "projekt.tvr").string();
    port_->AnswerFile(plik);
    Master->Akcja("M_ZapiszAS")->trigger();
    ASSERT_TRUE(fs::exists(plik));
    Master->Akcja("TB_Nowy")->trigger();
    Master->L_LewPOL->clear();
    Master->L_PraPol->clear();

    port_->AnswerFile(plik);
    Master->Akcja("TB_Otworz")->trigger();
    ASSERT_EQ(Master->windowTitle().toStdString(), plik);
    EXPECT_EQ(wlPP.NazwaPlikuPolowek, pol);
    for (QListWidget* l : {Master->L_LewPOL, Master->L_PraPol}) {
        std::vector<std::string> nazwy;
        for (int i = 0; i < l->count(); ++i)
            nazwy.push_back(l->item(i)->text().toStdString());
        std::sort(nazwy.begin(), nazwy.end());
        EXPECT_EQ(nazwy, (std::vector<std::string>{"CHODNIK", "JEZDNIA"}));
    }
}

TEST_F(Program, ProfileTypedOnTheDataPageIsComputedDrawnAndUndone)
{
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    QApplication::processEvents();
    Master->Przerysuj(kStronaNiweleta);  // the empty profile ("BRAK danych ...")
    const int pusty = PikseleNiwelety();
    WpiszNiwelete();
    ASSERT_EQ(WierszeNiwelety.size(), 4u);
    ASSERT_EQ(WierszeTerenu.size(), 3u);
    ASSERT_TRUE(wlNiw.Poprawna);
    EXPECT_EQ(StronaDanych()->GB_Niw->title().toStdString(), "Niweleta");  // taken

    // levels on the curve against the circle tangent to both grades; a straight grade beyond
    const double g1 = 4.0 / 200, g2 = -6.0 / 200;
    for (double pik : {150.0, 200.0, 260.0})
        EXPECT_NEAR(Rzedna(pik), RzednaLuku(200, 104, g1, g2, 5000, pik), 1e-3) << pik;
    EXPECT_NEAR(Rzedna(500), 99.0, 1e-6);
    tarvo2::WynikRzednej t;
    tarvo2::RzednaTerenuNiwelety(t, 150);
    EXPECT_NEAR(t.Rzedna, 100.0, 1e-4);

    // the profile page drew the lines
    EXPECT_GT(PikseleNiwelety(), pusty + 200);

    // an edit of the third vertex, then the window's undo command brings the typed line back
    const std::vector<WierszNiwelety> wpisana = WierszeNiwelety;
    ASSERT_TRUE(tarvo2::ZmienPunktGNiw(2, "", 400, 95, 0));
    Master->Przerysuj(kStronaNiweleta);
    EXPECT_NE(WierszeNiwelety[2].Rze, wpisana[2].Rze);
    QAction* cofnij = Master->Akcja("TB_Cofnij");
    ASSERT_TRUE(cofnij->isEnabled());
    cofnij->trigger();
    ASSERT_EQ(WierszeNiwelety.size(), wpisana.size());
    for (size_t k = 0; k < wpisana.size(); ++k) {
        EXPECT_DOUBLE_EQ(tarvo2::TekstNaLiczbeNiw(WierszeNiwelety[k].Pik),
                         tarvo2::TekstNaLiczbeNiw(wpisana[k].Pik)) << k;
        EXPECT_DOUBLE_EQ(tarvo2::TekstNaLiczbeNiw(WierszeNiwelety[k].Rze),
                         tarvo2::TekstNaLiczbeNiw(wpisana[k].Rze)) << k;
    }
    EXPECT_NEAR(Rzedna(500), 99.0, 1e-6);  // recomputed from the restored line
}


TEST_F(Program, SectionsAddedTypedAndDrawn)
{
    WpiszTrase();
    WpiszNiwelete();
    DodajPrzekroje();
    ASSERT_EQ(TabelaPP.size(), 11u);
    for (size_t k = 0; k < TabelaPP.size(); ++k)
        EXPECT_NEAR(TabelaPP[k].Pikietaz, 20.0 * k, 1e-4);
    EXPECT_EQ(Master->CB_nrPP->count(), 11);
    ASSERT_EQ(NrBiezacegoPP, 0);
    Master->Przerysuj(kStronaPrzekroje);
    const int pusty = PikselePrzekroju();

    WpiszTerenPrzekroju();
    const ListaPktPrzekroju& t = TabelaPP[0].Teren;
    ASSERT_GE(t.Ilosc, 3);
    EXPECT_NEAR(t.MinOdc, -15, 1e-4);
    EXPECT_NEAR(t.MaxOdc, 15, 1e-4);
    EXPECT_NEAR(t.MaxRze, 100.2, 1e-4);
    Master->Przerysuj(kStronaPrzekroje);
    EXPECT_GT(PikselePrzekroju(), pusty + 50);
}


// Cut area between the terrain polyline of the sections and a design of a 3.5 m lane each side
// falling 2 % from the axis level z0 and 1:1.5 cut slopes up to the terrain (terrain above the
// design over the whole width): the shoelace area of the closed outline.
double PoleWykopu(double z0)
{
    auto teren = [](double x) {
        return x <= 0 ? 100.2 + (100.2 - 99.5) / 15 * x : 100.2 - (100.2 - 99.8) / 15 * x;
    };
    // slope foot at +/-3.5, rising 1/1.5 outward until it meets the terrain
    const double zl = z0 - 0.07;
    const double kL = (100.2 - 99.5) / 15, kP = (100.2 - 99.8) / 15;
    const double xP = (100.2 - zl + 3.5 / 1.5) / (1 / 1.5 + kP);
    const double xL = -(100.2 - zl + 3.5 / 1.5) / (1 / 1.5 + kL);
    const std::vector<std::pair<double, double>> obrys = {
        {xL, teren(xL)}, {0, 100.2}, {xP, teren(xP)}, {3.5, zl}, {0, z0}, {-3.5, zl}};
    double a = 0;
    for (size_t i = 0; i < obrys.size(); ++i) {
        const auto& [x1, y1] = obrys[i];
        const auto& [x2, y2] = obrys[(i + 1) % obrys.size()];
        a += x1 * y2 - x2 * y1;
    }
    return std::abs(a) / 2;
}

TEST_F(Program, SectionsDesignedWithAHalfTemplateGiveEarthworks)
{
    WpiszTrase();
    WpiszNiwelete();
    DodajPrzekroje();
    ASSERT_EQ(TabelaPP.size(), 11u);
    WpiszTerenWszystkich();
    for (const auto& s : TabelaPP)
        ASSERT_EQ(s.Teren.Ilosc, 3) << s.Pikietaz;

    const std::string plik = (folder_ / "szablony.pol").string();
    ZdefiniujIZastosujPolowke(plik);
    ASSERT_TRUE(fs::exists(plik));
    for (const auto& s : TabelaPP) {
        EXPECT_EQ(s.NazwaPolowkiL, "jezdnia") << s.Pikietaz;
        EXPECT_EQ(s.NazwaPolowkiP, "jezdnia") << s.Pikietaz;
    }

    // the computation's window: its log, then the earthwork table in the report window
    std::string log;
    std::vector<std::string> tabela;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<tarvo2::TfPObliczenia*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        log = f->TekstKomunikatow();
        ASSERT_TRUE(f->B_RobotyZiemne->isEnabled());
        QTimer::singleShot(0, [&] {
            auto* o = qobject_cast<TOpis*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            tabela = o->Linie();
            o->reject();
        });
        f->B_RobotyZiemne->click();
        f->B_Zamknij->click();
        if (f->isVisible())
            f->reject();
    });
    Master->Akcja("M_ObliczenieRobotZiemnych")->trigger();
    EXPECT_NE(log.find("Przekroje poprzeczne zdefiniowane prawidłowo."), std::string::npos) << log;

    // the first section lies at the grade line's start level 100: all cut
    EXPECT_NEAR(TabelaPP[0].PowWykop, PoleWykopu(100), 1e-2);
    EXPECT_NEAR(TabelaPP[0].PowNasyp, 0, 1e-3);
    // the grade line rises about 3 m to the section at 200: fill there
    EXPECT_GT(TabelaPP[10].PowNasyp, 10);

    // a row per section beginning with its chainage, and the totals
    size_t wiersze = 0;
    std::string razem;
    for (const auto& s : TabelaPP) {
        const std::string pik = tarvo2::Funkcje.PikietazNaTekst(s.Pikietaz);
        for (const auto& l : tabela)
            if (txt::Trim(l).rfind(pik, 0) == 0) {
                ++wiersze;
                break;
            }
    }
    for (const auto& l : tabela)
        if (txt::Trim(l).rfind("RAZEM", 0) == 0)
            razem = l;
    std::ostringstream cala;
    for (const auto& l : tabela)
        cala << l << "\n";
    EXPECT_NE(cala.str().find("TABELA ROBÓT ZIEMNYCH"), std::string::npos) << cala.str();
    ASSERT_FALSE(razem.empty()) << cala.str();
    std::istringstream r(razem.substr(razem.find("RAZEM") + 5));
    double nasyp = 0, wykop = 0;
    std::string t1, t2;
    r >> t1 >> t2;
    ASSERT_TRUE(txt::TryStrToFloat(t1, nasyp)) << razem;
    ASSERT_TRUE(txt::TryStrToFloat(t2, wykop)) << razem;
    EXPECT_GT(nasyp, 100) << razem;
    EXPECT_GT(wykop, 10) << razem;
    EXPECT_EQ(wiersze, TabelaPP.size()) << cala.str();
}


TEST_F(Program, CrossSectionSheetsAreSteppedPrintedAndExported)
{
    WpiszTrase();
    WpiszNiwelete();
    DodajPrzekroje("20");
    ASSERT_EQ(TabelaPP.size(), 2u);
    WpiszTerenWszystkich();
    ZdefiniujIZastosujPolowke((folder_ / "szablony.pol").string());

    // sheet mode: the checks pass, the sheet settings place one section on each sheet
    bool ulozono = false;
    QTimer::singleShot(0, [&] {
        auto* u = qobject_cast<tarvo2::TfUstawPP*>(QApplication::activeModalWidget());
        ASSERT_NE(u, nullptr);
        u->RB_JedenPrzek->setChecked(true);
        ulozono = true;
        u->Powrot->click();
        if (u->isVisible())
            u->accept();
    });
    Master->Akcja("M_DrukujPrzekroje")->trigger();
    ASSERT_TRUE(ulozono);
    ASSERT_TRUE(Master->TrybArkuszaPP);
    ASSERT_EQ(Master->CB_ArkuszeP->count(), 2);
    EXPECT_EQ(Master->CB_ArkuszeP->itemText(1).toStdString(), "Arkusz 2");
    EXPECT_EQ(tarvo2::WidokPP.NrArkuszaPP, 0);

    // "Następny" and "Poprzedni" stop at the last and the first sheet
    for (auto [akcja, nr] : {std::pair{"ArkuszPNext", 1}, {"ArkuszPNext", 1}, {"ArkuszPPrev", 0},
                             {"ArkuszPPrev", 0}}) {
        Master->Akcja(akcja)->trigger();
        EXPECT_EQ(tarvo2::WidokPP.NrArkuszaPP, nr) << akcja;
        EXPECT_EQ(Master->CB_ArkuszeP->currentIndex(), nr) << akcja;
    }

    // all sheets into one PDF job: a page per sheet; the shown sheet stays
    Master->Akcja("ArkuszPNext")->trigger();
    const std::string pdf = (folder_ / "przekroje.pdf").string();
    Master->UstawDrukarke = [&](QPrinter& p) {
        plat::ConfigurePdfPrinter(p, pdf, 210, 297, 150);
        return true;
    };
    Master->Akcja("DrukWszystkoP")->trigger();
    EXPECT_EQ(tarvo2::WidokPP.NrArkuszaPP, 1);
    std::ifstream f(pdf, std::ios::binary);
    ASSERT_TRUE(f.good()) << pdf;
    std::stringstream tresc;
    tresc << f.rdbuf();
    const std::string t = tresc.str();
    const std::regex strona("/Type\\s*/Page[^s]");
    EXPECT_EQ(std::distance(std::sregex_iterator(t.begin(), t.end(), strona), std::sregex_iterator()), 2);

    // one sheet: one page
    fs::remove(pdf);
    Master->Akcja("DrukArkuszP")->trigger();
    std::ifstream f1(pdf, std::ios::binary);
    std::stringstream tresc1;
    tresc1 << f1.rdbuf();
    const std::string t1 = tresc1.str();
    EXPECT_EQ(std::distance(std::sregex_iterator(t1.begin(), t1.end(), strona), std::sregex_iterator()), 1);

    // the DXF export of all sheets with the profile: the sections' terrain on its layer
    Master->Akcja("EksportdxfPP")->trigger();
    const QTextBlock b0 = Master->RE_PoleceniaPP->document()->firstBlock();
    ASSERT_EQ(b0.text().toStdString(), "Eksport PRZEKROJE (Niweleta)");
    const std::string dxf = b0.next().text().toStdString();
    std::ifstream d(dxf);
    ASSERT_TRUE(d.good()) << dxf;
    std::stringstream dt;
    dt << d.rdbuf();
    const std::string warstwa =
        NazwyWarstwyDXF_PP.Prefiks + NazwyWarstwyDXF_PP.Nazwy[tarvo2::wpTEREN];
    // group code 8 (layer) then the name, lines ending in CR LF
    const std::string kod = "\r\n8\r\n" + warstwa + "\r\n";
    const std::string dtekst = dt.str();
    size_t ile = 0;
    for (size_t p = dtekst.find(kod); p != std::string::npos; p = dtekst.find(kod, p + 1))
        ++ile;
    EXPECT_GE(ile, 4u) << warstwa;  // two terrain segments in each of the two sections
    EXPECT_EQ(tarvo2::WidokPP.NrArkuszaPP, 1);

    // a second export onto the existing file asks first; "Nie" keeps it
    port_->AnswerNo();
    Master->Akcja("EksportdxfPP")->trigger();
    EXPECT_EQ(Master->RE_PoleceniaPP->document()->firstBlock().text().toStdString(),
              "Rezygnacja, nie nadpisano pliku " + dxf);
    ASSERT_FALSE(port_->Asked().empty());
    EXPECT_EQ(port_->Asked().back().text, "Plik " + dxf + " istnieje. Zamienić?");

    // "Koniec": the sheet mode ends and every section is back at its single-section origin
    Master->Akcja("KoniecDrukP")->trigger();
    EXPECT_FALSE(Master->TrybArkuszaPP);
    for (const DanePrzekroju& p : TabelaPP) {
        EXPECT_NEAR(p.ArkuszX, 1.0 + wlPPWidok.LTab + wlPPWidok.dxTabL, 1e-5);
        EXPECT_NEAR(p.ArkuszY, 1.0 + tarvo2::WysokoscTabeliPP(), 1e-5);
    }
}


TEST_F(Program, RepairParametersFromTheToolButtonAndTheMenu)
{
    WpiszTrase();
    WpiszNiwelete();
    DodajPrzekroje("20");  // the cross-section commands work once there are sections
    for (const char* akcja : {"TB_ParametryPrzekroje", "M_PrzekrojeModernizacje"}) {
        Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
        QApplication::processEvents();
        ASSERT_TRUE(Master->Akcja(akcja)->isEnabled()) << akcja;
        bool pokazano = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<tarvo2::TfParametryProj*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            pokazano = true;
            f->E_GrScie->setText("0,05");
            f->B_Powrot->click();
        });
        tRemPP[0].GrScieralna = 0.04f;
        Master->Akcja(akcja)->trigger();
        EXPECT_TRUE(pokazano) << akcja;
        EXPECT_FLOAT_EQ(tRemPP[0].GrScieralna, 0.05f) << akcja;
    }
}


TEST_F(Program, ProjectWithProfileAndSectionsOpensAgainWithThem)
{
    WpiszTrase();
    WpiszNiwelete();
    DodajPrzekroje();
    WpiszTerenPrzekroju();
    const double naLuku = Rzedna(150);
    const ListaPktPrzekroju teren = TabelaPP[0].Teren;
    const std::string plik = (folder_ / "pelny.tvr").string();
    port_->AnswerFile(plik);
    Master->Akcja("M_ZapiszAS")->trigger();
    ASSERT_TRUE(fs::exists(plik));

    Master->Akcja("TB_Nowy")->trigger();
    EXPECT_TRUE(TabelaPP.empty());
    EXPECT_TRUE(WierszeNiwelety.empty());

    port_->AnswerFile(plik);
    Master->Akcja("TB_Otworz")->trigger();
    ASSERT_EQ(Master->windowTitle().toStdString(), plik);
    ASSERT_EQ(WierszeNiwelety.size(), 4u);
    ASSERT_EQ(WierszeTerenu.size(), 3u);
    EXPECT_NEAR(Rzedna(150), naLuku, 1e-4);
    ASSERT_EQ(TabelaPP.size(), 11u);
    EXPECT_NEAR(TabelaPP[10].Pikietaz, 200, 1e-4);
    const ListaPktPrzekroju& t = TabelaPP[0].Teren;
    ASSERT_EQ(t.Ilosc, teren.Ilosc);
    for (int32_t k = 0; k <= t.Ilosc; ++k) {
        EXPECT_FLOAT_EQ(t.Pkt[k].Odc, teren.Pkt[k].Odc) << k;
        EXPECT_FLOAT_EQ(t.Pkt[k].Rze, teren.Pkt[k].Rze) << k;
    }
    // the cross-section page lists them again
    Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    EXPECT_EQ(Master->CB_nrPP->count(), 11);
}

}  // namespace
}  // namespace tarvo2::app
