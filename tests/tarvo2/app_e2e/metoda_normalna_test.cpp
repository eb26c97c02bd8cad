// The normal method in the whole program, on the fixture project "metoda_normalna.tvr": sections
// whose templates place a carriageway, kerbs, footways, shoulders, slopes and a ditch from the
// pavement and kerb catalogue. Opened through the file command, computed through the quantity
// window, drawn, switched to macro-levelling through the designed-section editor and its macro
// form, and read out with Shift over the cross-section view.
//
// Sections 3 to 5 of the fixture are simple on purpose: both templates are one row "3", "0%",
// "N1" (a 3 m strip of pavement N1: 4 cm NAS, 8 cm NAW, 20 cm POD, 32 cm in all) over level
// terrain; section 3 lies 1.0 m above its terrain, sections 4 and 5 lie over an existing pavement
// ("0,10N" from -5 to 5) 0.05 m and 0.20 m below the new top.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../route/dxf_czytnik.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/recording_canvas.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_szablony.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/ui/makro_forma.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;
using plat::CallKind;

constexpr double kNAS = 0.04, kNAW = 0.08, kPOD = 0.20, kH = kNAS + kNAW + kPOD;
constexpr double kSzer = 6.0;  // two 3 m strips

// Shoelace area of a closed polygon (absolute).
double Pole(const std::vector<std::pair<double, double>>& w)
{
    double a = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const auto& [x1, y1] = w[i];
        const auto& [x2, y2] = w[(i + 1) % w.size()];
        a += x1 * y2 - x2 * y1;
    }
    return std::abs(a) / 2;
}

class MetodaNormalna : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1200, 800);
        // a copy: the program may write its backup beside the project
        plik_ = (folder_ / "metoda_normalna.tvr").string();
        fs::copy_file(fs::path(DROGI_FIXTURES) / "project" / "metoda_normalna.tvr", plik_);
        port_->AnswerFile(plik_);
        Master->Akcja("TB_Otworz")->trigger();
        ASSERT_EQ(Master->windowTitle().toStdString(), plik_);
        ASSERT_EQ(TabelaPP.size(), 5u);
        ASSERT_TRUE(wlPP.Normalna);
        Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
        QApplication::processEvents();
    }

    // The computation's window: its log; the earthwork table from its button.
    void Oblicz(std::string& log, std::vector<std::string>& tabela)
    {
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfPObliczenia*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            log = f->TekstKomunikatow();
            // the log is read from the start of its lines
            EXPECT_EQ(f->M_Komunikaty->horizontalScrollBar()->value(), 0);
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
    }

    // Macro-levelling switched on in the designed-section editor's normal page, the starter
    // templates set and drawn in the macro form opened by its "Poł. Makro." button.
    void WlaczMakro(bool start = true)
    {
        bool zrobiono = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfPProj*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->PC_WyborMetody->setCurrentIndex(2);
            ASSERT_EQ(f->PC_WyborMetody->tabText(2).toStdString(), "METODA NORMALNA");
            ASSERT_TRUE(f->CB_wlPPMakroniwelacja->isVisible());
            f->CB_wlPPMakroniwelacja->click();
            ASSERT_TRUE(f->B_MakroNiwelacja->isVisible());
            QTimer::singleShot(0, [&] {
                auto* m = qobject_cast<TfPMakro*>(QApplication::activeModalWidget());
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->CB_MakroLewa->currentText().toStdString(), "MakLewa");
                if (start)
                    m->Button1->click();  // "ustaw START"
                m->B_ObliczMakro->click();
                zrobiono = true;
                m->B_Wyjscie->click();
                if (m->isVisible())
                    m->reject();
            });
            f->B_MakroNiwelacja->click();
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_PProj")->trigger();
        ASSERT_TRUE(zrobiono);
        ASSERT_TRUE(wlPP.Makroniwelacja);
    }

    std::string plik_;
};

TEST_F(MetodaNormalna, SectionsComputeWithPavementsMillingAndLevellingCourses)
{
    std::string log;
    std::vector<std::string> tabela;
    Oblicz(log, tabela);
    EXPECT_NE(log.find("Metoda NORMALNA"), std::string::npos) << log;
    EXPECT_NE(log.find("Przekroje poprzeczne zdefiniowane prawidłowo."), std::string::npos) << log;
    size_t wiersze = 0;
    for (const auto& s : TabelaPP) {
        const std::string pik = Funkcje.PikietazNaTekst(s.Pikietaz);
        wiersze += std::count_if(tabela.begin(), tabela.end(), [&](const std::string& l) {
            return l.find(pik) != std::string::npos;
        }) > 0;
    }
    EXPECT_EQ(wiersze, TabelaPP.size());

    // section 3: a 6 m wide formation 0.32 below the top, 1.0 above level terrain: all fill
    const DanePrzekroju& s3 = TabelaPP[2];
    const double z0 = s3.RzednaNiwelety, zt = s3.Teren.Pkt[1].Rze;
    ASSERT_NEAR(z0 - zt, 1.0, 1e-4);
    EXPECT_NEAR(s3.PowNasyp, kSzer * (z0 - kH - zt), 2e-3);
    EXPECT_NEAR(s3.PowWykop, 0.0, 1e-4);
    EXPECT_NEAR(PoleMaterialuPP(2, "NAS"), kSzer * kNAS, 1e-3);
    EXPECT_NEAR(PoleMaterialuPP(2, "NAW"), kSzer * kNAW, 1e-3);
    EXPECT_NEAR(PoleMaterialuPP(2, "POD"), kSzer * kPOD, 1e-3);
    EXPECT_NEAR(SzerokoscMaterialuPP(2, "NAS"), kSzer, 1e-3);
    EXPECT_NEAR(s3.PowFrez, 0.0, 1e-5);

    // sections 4 and 5 over the existing pavement: only the two top courses are laid; the old
    // surface 0.05 below the new top is milled down to the new courses' bottom (0.12), the one
    // 0.20 below is brought up to it by a levelling course; neither cut nor fill
    struct Przypadek {
        size_t nr;
        double glebokosc;
    };
    for (const Przypadek& p : {Przypadek{3, 0.05}, Przypadek{4, 0.20}}) {
        SCOPED_TRACE(p.nr);
        const DanePrzekroju& s = TabelaPP[p.nr];
        // the file keeps levels to the centimetre
        const double d = s.RzednaNiwelety - s.Teren.Pkt[2].Rze;
        ASSERT_NEAR(d, p.glebokosc, 0.006);
        const double bitumiczne = kNAS + kNAW;
        EXPECT_NEAR(s.PowFrez, kSzer * std::max(0.0, bitumiczne - d), 2e-3);
        EXPECT_NEAR(s.PowWyrownawcza, kSzer * std::max(0.0, d - bitumiczne), 2e-3);
        EXPECT_NEAR(PoleMaterialuPP(static_cast<int32_t>(p.nr), "NAS"), kSzer * kNAS, 1e-3);
        EXPECT_NEAR(PoleMaterialuPP(static_cast<int32_t>(p.nr), "NAW"), kSzer * kNAW, 1e-3);
        EXPECT_NEAR(PoleMaterialuPP(static_cast<int32_t>(p.nr), "POD"), 0.0, 1e-4);
        EXPECT_NEAR(s.PowWykop, 0.0, 1e-4);
        EXPECT_NEAR(s.PowNasyp, 0.0, 1e-4);
    }

    // section 1: catalogue kerbs and footways on both sides besides the carriageway
    EXPECT_NEAR(PoleMaterialuPP(0, "NAS"), 7.0 * kNAS, 1e-3);
    EXPECT_NEAR(PoleMaterialuPP(0, "KB8S"), 2 * 2.0 * 0.08, 1e-3);
    EXPECT_GT(TabelaPP[0].PowNasyp, 1.0);
}

TEST_F(MetodaNormalna, TheDrawingCarriesPavementCodesTheLegendAndTheMacroLine)
{
    std::string log;
    std::vector<std::string> tabela;
    Oblicz(log, tabela);
    Master->Akcja("BB_Next")->trigger();
    Master->Akcja("BB_Next")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(NrBiezacegoPP, 2);

    // The section drawn onto a recording screen and into a DXF file.
    plat::RecordingCanvas ekran(1200, 800);
    auto rysuj = [&](const std::string& dxf) {
        const TWyjsciaPP wyjscia = WyjsciaPP();
        WyjsciaPP().Ekran = &ekran;
        ekran.ClearCalls();
        EXPECT_TRUE(DXFNaglowek(dxf));
        WidokPP.WyjscieDxfPP = 1;
        RysPrzekroje.WierszLegendy = 0;
        RysPrzekroje.UstawUkladPrzekroju(2);
        RysPrzekroje.RysujPrzekroj(2);
        WidokPP.WyjscieDxfPP = 0;
        EXPECT_TRUE(DXFKoniec());
        WyjsciaPP() = wyjscia;
        return test::CzytajDXF(dxf);
    };
    const test::PlikDXF d = rysuj((folder_ / "pp3.dxf").string());
    ASSERT_TRUE(d.ok) << d.blad;
    std::vector<std::string> teksty;
    for (const auto& e : d.encje)
        if (e.typ == "TEXT")
            teksty.push_back(e.tekst);
    // a code and its thickness over each strip
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "N1"), 2) << ::testing::PrintToString(teksty);
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "h=32cm"), 2);
    // the material legend on the screen, from the section's own sums
    std::vector<std::string> legenda;
    for (const auto& c : ekran.CallsOf(CallKind::TextOut))
        legenda.push_back(c.text);
    for (const char* t : {"NAS 0,24m2", "NAW 0,48m2", "POD 1,20m2"})
        EXPECT_NE(std::find(legenda.begin(), legenda.end(), t), legenda.end())
            << t << " in " << ::testing::PrintToString(legenda);

    // Macro-levelling with the starter templates hangs the formation 0.75 below the axis.
    WlaczMakro();
    Oblicz(log, tabela);
    const DanePrzekroju& s = TabelaPP[2];
    const double z0 = s.RzednaNiwelety, zt = s.Teren.Pkt[1].Rze;
    const double m0 = z0 - 0.75, m1 = m0 - 0.02 * 3.5;  // at the axis and at 3.5 m
    const double xl = -3.5 - 1.5 * (m1 - zt), xp = 4.5 + 1.5 * (m1 - zt);
    // left 1:1.5 down to the terrain, 2 % up to the axis and down, a 0.4 m deep 1 m ditch, 1:1.5
    const std::vector<std::pair<double, double>> linia = {
        {xl, zt}, {-3.5, m1}, {0, m0}, {3.5, m1}, {3.5, m1 - 0.4}, {4.5, m1 - 0.4}, {4.5, m1},
        {xp, zt}};
    ASSERT_EQ(IloscLiniaMakro, 8);
    std::vector<std::pair<double, double>> nad = {{xl, zt}, {-3.5, m1}, {0, m0}, {3.5, m1},
                                                  {3.5, zt}};
    const double nasypMakro = Pole(nad) + Pole({{4.5, zt}, {4.5, m1}, {xp, zt}});
    const double wykopMakro = Pole({{3.5, zt}, {4.5, zt}, {4.5, m1 - 0.4}, {3.5, m1 - 0.4}});
    EXPECT_NEAR(s.PowNasypMakro, nasypMakro, 2e-3);
    EXPECT_NEAR(s.PowWykopMakro, wykopMakro, 2e-3);
    // the fill under the formation now reaches the macro line, not the terrain
    const double spod = z0 - kH;
    const double nasyp = Pole({{-3, spod}, {3, spod}, {3, m0 - 0.06}, {0, m0}, {-3, m0 - 0.06}});
    EXPECT_NEAR(s.PowNasyp, nasyp, 2e-3);
    EXPECT_NEAR(s.PowWykop, 0.0, 1e-4);

    ekran.ClearCalls();
    rysuj((folder_ / "pp3m.dxf").string());
    // The macro line in its colour at its points, drawn after every fill so that none hides it.
    const auto& wywolania = ekran.Calls();
    std::vector<size_t> linieMakro;
    size_t ostatniWielokat = 0;
    const std::vector<plat::TColor> wypelnienia = {plat::RGB(180, 200, 180), plat::RGB(200, 180, 180),
                                                   kPP.wWyk, kPP.wNap};
    size_t wielokaty = 0;
    for (size_t i = 0; i < wywolania.size(); ++i) {
        if (wywolania[i].kind == CallKind::Polygon &&
            std::count(wypelnienia.begin(), wypelnienia.end(), wywolania[i].brush.color) > 0) {
            ostatniWielokat = i;
            ++wielokaty;
        }
        if (wywolania[i].kind == CallKind::LineTo && wywolania[i].pen.color == plat::RGB(128, 128, 0))
            linieMakro.push_back(i);
    }
    ASSERT_EQ(linieMakro.size(), linia.size() - 1);
    EXPECT_GE(wielokaty, 2u);  // the fill under the formation and the macro cut and fill
    EXPECT_GT(linieMakro.front(), ostatniWielokat);
    auto px = [](double o) { return PPRysowanie.EkranX(RysPrzekroje.OdcNaX(o)); };
    auto py = [](double r) { return PPRysowanie.EkranY(RysPrzekroje.RzednaNaY(r)); };
    for (size_t k = 0; k + 1 < linia.size(); ++k) {
        const auto& p = wywolania[linieMakro[k]].points;
        ASSERT_EQ(p.size(), 2u);
        EXPECT_NEAR(p[0].x, px(linia[k].first), 1) << k;
        EXPECT_NEAR(p[0].y, py(linia[k].second), 1) << k;
        EXPECT_NEAR(p[1].x, px(linia[k + 1].first), 1) << k;
        EXPECT_NEAR(p[1].y, py(linia[k + 1].second), 1) << k;
    }
}

// The normal method chosen in the designed-section editor of a project whose drawing switches
// are a new project's (elements, layers and legend off): the section is computed and drawn with
// its design line, its layers and its material legend at once, without a typed "rman" or "rwwa".
TEST_F(MetodaNormalna, ChoosingTheMethodDrawsTheSectionWithItsLayersAndLegend)
{
    const WlasnosciPrzekroje nowy;
    ASSERT_EQ(nowy.rMakroNaw, 0);
    ASSERT_EQ(nowy.rWarstwyWart, 0);
    wlPP.Normalna = 0;
    wlPP.Polowkowa = 1;
    wlPP.rMakroNaw = nowy.rMakroNaw;
    wlPP.rWarstwyNaw = nowy.rWarstwyNaw;
    wlPP.rWarstwyWart = nowy.rWarstwyWart;
    for (DanePrzekroju& p : TabelaPP)
        p.Obliczony = 0;
    Master->Akcja("BB_Next")->trigger();
    Master->Akcja("BB_Next")->trigger();
    ASSERT_EQ(NrBiezacegoPP, 2);

    // what the view draws of the section, recorded
    plat::RecordingCanvas ekran(1200, 800);
    auto rysuj = [&] {
        const TWyjsciaPP wyjscia = WyjsciaPP();
        WyjsciaPP().Ekran = &ekran;
        ekran.ClearCalls();
        RysPrzekroje.WierszLegendy = 0;
        RysPrzekroje.UstawUkladPrzekroju(2);
        RysPrzekroje.RysujPrzekroj(2);
        WyjsciaPP() = wyjscia;
    };
    bool wybrana = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfPProj*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->PC_WyborMetody->currentIndex(), 0);
        f->PC_WyborMetody->setCurrentIndex(2);
        wybrana = true;
        f->B_Zamknij->click();
        if (f->isVisible())
            f->reject();
    });
    Master->Akcja("TB_PProj")->trigger();
    ASSERT_TRUE(wybrana);
    ASSERT_TRUE(wlPP.Normalna);
    // computed by the redraw that the choice made
    EXPECT_EQ(TabelaPP[2].Obliczony, 1);
    rysuj();
    // the design line computed: the top of the two 3 m strips at the section's grade level
    const DanePrzekroju& s = TabelaPP[2];
    ASSERT_GE(s.Proj.Ilosc, 2);
    EXPECT_NEAR(s.Proj.Pkt[1].Odc, -3.0, 1e-3);
    EXPECT_NEAR(s.Proj.Pkt[s.Proj.Ilosc].Odc, 3.0, 1e-3);
    for (int32_t k = 1; k <= s.Proj.Ilosc; ++k)
        EXPECT_NEAR(s.Proj.Pkt[k].Rze, s.RzednaNiwelety, 1e-3) << k;
    // the material legend with the section's areas
    std::vector<std::string> legenda;
    for (const auto& c : ekran.CallsOf(CallKind::TextOut))
        legenda.push_back(c.text);
    for (const char* t : {"NAS 0,24m2", "NAW 0,48m2", "POD 1,20m2"})
        EXPECT_NE(std::find(legenda.begin(), legenda.end(), t), legenda.end())
            << t << " in " << ::testing::PrintToString(legenda);
    // the layers: each of the three courses of both strips filled, the top ones along the design
    // line from -3 to 3 at the grade level; the drawing leaves them out when the switch of the
    // elements is off again
    auto px = [](double o) { return PPRysowanie.EkranX(RysPrzekroje.OdcNaX(o)); };
    auto py = [](double r) { return PPRysowanie.EkranY(RysPrzekroje.RzednaNaY(r)); };
    auto naLinii = [&](double odc) {
        for (const auto& c : ekran.CallsOf(CallKind::Polygon))
            for (const auto& q : c.points)
                if (std::abs(q.x - px(odc)) <= 1 && std::abs(q.y - py(s.RzednaNiwelety)) <= 1)
                    return true;
        return false;
    };
    EXPECT_TRUE(naLinii(-3.0));
    EXPECT_TRUE(naLinii(0.0));
    EXPECT_TRUE(naLinii(3.0));
    const size_t zWarstwami = ekran.CallsOf(CallKind::Polygon).size();
    wlPP.rMakroNaw = 0;
    rysuj();
    EXPECT_GE(zWarstwami, ekran.CallsOf(CallKind::Polygon).size() + 6);
    EXPECT_FALSE(naLinii(0.0));
}

// The section lines cross the lines of the underlay map's shown layers: two map lines along the
// first straight of the route, 7 m to its left and 4 m to its right, give each section the
// offsets -7 and +4; hiding the right line's layer leaves only the left one. With the option
// switched on the drawing marks both crossings with their label and offset.
TEST_F(MetodaNormalna, SectionLinesCrossTheShownLinesOfTheUnderlayMap)
{
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    ASSERT_GE(ZalomyDane.size(), 2u);
    // the first straight in local plan coordinates (x easting, y northing)
    const double x0 = ZalomyDane[0].WspY - DaneUstawieniaTrasy.PrzesuniecieX;
    const double y0 = ZalomyDane[0].WspX - DaneUstawieniaTrasy.PrzesuniecieY;
    const double dx = ZalomyDane[1].WspY - ZalomyDane[0].WspY, dy = ZalomyDane[1].WspX - ZalomyDane[0].WspX;
    const double dl = std::hypot(dx, dy), ux = dx / dl, uy = dy / dl;
    const double nx = -uy, ny = ux;  // to the left of the route
    auto rownolegla = [&](double odl, int32_t warstwa) {
        const double ax = x0 + odl * nx - 10 * ux, ay = y0 + odl * ny - 10 * uy;
        return LiniaPodkladu{ax, ay, ax + 200 * ux, ay + 200 * uy, warstwa};
    };
    WarstwyPodkladu = {{"GAZ", plat::RGB(128, 128, 128), true}, {"WOD", plat::RGB(128, 128, 128), true}};
    LiniePodkladu = {rownolegla(7.0, 0), rownolegla(-4.0, 1)};
    wlPP.PrzecieciaMapaL = wlPP.PrzecieciaMapaP = 20.0f;

    std::string log;
    std::vector<std::string> tabela;
    Oblicz(log, tabela);
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_LT(TabelaPP[i].Pikietaz - DaneUstawieniaTrasy.PikPoczatkowy, 190.0);
        const auto& m = TabelaPP[i].PrzecieciaMapy;
        EXPECT_TRUE(m[1].Poprawna);
        EXPECT_NEAR(m[1].Pik, -7.0, 1e-3);
        EXPECT_TRUE(m[4].Poprawna);
        EXPECT_NEAR(m[4].Pik, 4.0, 1e-3);
        EXPECT_FALSE(m[2].Poprawna || m[3].Poprawna || m[5].Poprawna || m[6].Poprawna);
    }

    // drawn with the label and the offset at each crossing
    Master->Akcja("BB_Next")->trigger();
    QApplication::processEvents();
    WidokPP.rPrMapa = 1;
    WidokPP.rPrOdcieta = 1;
    WidokPP.PrOpis = "gaz";
    plat::RecordingCanvas ekran(1200, 800);
    const TWyjsciaPP wyjscia = WyjsciaPP();
    WyjsciaPP().Ekran = &ekran;
    const std::string dxf = (folder_ / "mapa.dxf").string();
    ASSERT_TRUE(DXFNaglowek(dxf));
    WidokPP.WyjscieDxfPP = 1;
    RysPrzekroje.UstawUkladPrzekroju(NrBiezacegoPP);
    RysPrzekroje.RysujPrzekroj(NrBiezacegoPP);
    WidokPP.WyjscieDxfPP = 0;
    EXPECT_TRUE(DXFKoniec());
    WyjsciaPP() = wyjscia;
    const test::PlikDXF d = test::CzytajDXF(dxf);
    ASSERT_TRUE(d.ok) << d.blad;
    std::vector<std::string> teksty;
    for (const auto& e : d.encje)
        if (e.typ == "TEXT")
            teksty.push_back(e.tekst);
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "gaz"), 2) << ::testing::PrintToString(teksty);
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "-7,00") + std::count(teksty.begin(), teksty.end(), "-7.00"), 1);
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "4,00") + std::count(teksty.begin(), teksty.end(), "4.00"), 1);

    // a hidden layer's lines do not count
    WarstwyPodkladu[1].Widoczna = false;
    Oblicz(log, tabela);
    for (const DanePrzekroju& s : TabelaPP) {
        EXPECT_TRUE(s.PrzecieciaMapy[1].Poprawna);
        EXPECT_FALSE(s.PrzecieciaMapy[4].Poprawna);
    }
}

// The macro templates live only for the run of the program: in a new run the project names
// templates that are not there, and the computation says so for every section.
TEST_F(MetodaNormalna, MacroTemplatesMissingInANewRunAreLogged)
{
    PolowkiMakro.clear();
    IloscPolowekMakro = 0;
    WlaczMakro(false);
    std::string log;
    std::vector<std::string> tabela;
    Oblicz(log, tabela);
    // one line a section and a template
    auto ile = [&log](const std::string& t) {
        size_t n = 0;
        for (size_t p = log.find(t); p != std::string::npos; p = log.find(t, p + 1))
            ++n;
        return n;
    };
    for (const DanePrzekroju& s : TabelaPP)
        for (const char* nazwa : {"MakLewa", "MakPrawa"})
            EXPECT_EQ(ile("Pik. " + Funkcje.PikietazNaTekst(s.Pikietaz) + " : brak połówki makro \"" +
                          nazwa + "\""),
                      1u)
                << s.Pikietaz << " " << nazwa << "\n"
                << log;
    // without its templates the macro line is the bare axis point: the section keeps its design
    EXPECT_NEAR(TabelaPP[2].PowNasyp, kSzer * (TabelaPP[2].RzednaNiwelety - kH - TabelaPP[2].Teren.Pkt[1].Rze), 2e-3);
}

// Shift over the view of section 1 reads its normal-method elements: the carriageway strip
// with its outer pavement edge, and the kerb with its cut lines where its neighbours meet it.
TEST_F(MetodaNormalna, ShiftOverTheSectionReadsItsElementsAndOutlines)
{
    ASSERT_EQ(NrBiezacegoPP, 0);
    Master->Przerysuj(kStronaPrzekroje);
    QApplication::processEvents();
    const DanePrzekroju& s = TabelaPP[0];
    const double z0 = s.RzednaNiwelety, zk = z0 - 0.02 * 3.5;  // the strip's outer end
    plat::Overlay& nakladka = Master->P_RysP->OverlayCanvas();
    auto shift = [&](double odc) {
        const QPoint p(RysPrzekroje.OdcNaEkranX(odc), RysPrzekroje.RzednaNaEkranY(z0));
        QMouseEvent e(QEvent::MouseMove, QPointF(p), Master->P_RysP->mapToGlobal(QPointF(p)),
                      Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
        QApplication::sendEvent(Master->P_RysP, &e);
    };
    auto teksty = [&] {
        std::vector<std::string> t;
        for (const auto& c : nakladka.CallsOf(CallKind::TextOut))
            t.push_back(c.text);
        return t;
    };
    auto jest = [&](const std::string& t) {
        const auto v = teksty();
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    auto px = [](double o) { return RysPrzekroje.OdcNaEkranX(o); };
    auto py = [](double r) { return RysPrzekroje.RzednaNaEkranY(r); };
    auto linia = [&](plat::TColor kolor, double o1, double r1, double o2, double r2) {
        for (const auto& c : nakladka.CallsOf(CallKind::LineTo))
            if (c.pen.color == kolor && c.points.size() == 2 &&
                std::abs(c.points[0].x - px(o1)) <= 1 && std::abs(c.points[0].y - py(r1)) <= 1 &&
                std::abs(c.points[1].x - px(o2)) <= 1 && std::abs(c.points[1].y - py(r2)) <= 1)
                return true;
        return false;
    };
    const plat::TColor niebieski = plat::RGB(0, 0, 255), czerwony = plat::RGB(255, 0, 0);

    shift(1.7);  // on the right carriageway strip, pavement N1 (catalogue entry 0)
    EXPECT_TRUE(jest("Na: N  nr:0  h:0,32")) << ::testing::PrintToString(teksty());
    EXPECT_TRUE(jest("odc= 0,00"));
    EXPECT_TRUE(jest("odc= 3,50"));
    EXPECT_TRUE(jest("sp[%]= -2,00"));
    const auto o = static_cast<float>(RysPrzekroje.EkranNaOdc(px(1.7)));
    EXPECT_TRUE(jest("Odc = " + Funkcje.LiczbaNaTekst(o)));
    EXPECT_TRUE(jest("rzeP = " + Funkcje.LiczbaNaTekst(z0 - 0.02 * o)));
    // "N1P": the outer end is marked; its stepped edge rises 2 m and goes down the layers, the
    // base course set out by 5 cm under the first 12 cm, along the surface's 2 % fall
    EXPECT_TRUE(jest("sP"));
    EXPECT_FALSE(jest("sL"));
    EXPECT_TRUE(linia(niebieski, 3.5, zk, 3.5, zk + 2.0));
    EXPECT_TRUE(linia(niebieski, 3.5, zk - kNAS - kNAW, 3.55, zk - 0.001 - kNAS - kNAW));
    // the pavement's bottom line below it, in blue, from the axis to where the kerb cuts it
    bool spod = false;
    for (const auto& c : nakladka.CallsOf(CallKind::LineTo))
        spod = spod || (c.pen.color == niebieski && c.points[0] == plat::Point{px(0), py(z0 - kH)} &&
                        c.points[1].x <= px(3.5) && c.points[1].x > px(3.3) &&
                        std::abs(c.points[1].y - py(zk - kH)) <= 1);
    EXPECT_TRUE(spod);

    nakladka.Clear();
    shift(3.57);  // on the right kerb (catalogue kerb 0, facing the side)
    EXPECT_TRUE(jest("Na: K  nr:0  h:1,00")) << ::testing::PrintToString(teksty());
    // its cut lines by the catalogue: at the carriageway's end (blue) and at the footway's
    // start (red), both placed by the kerb's insertion point
    const std::vector<Punkt2D> l = ObrysL, p = ObrysP;
    ObrysKrawWstawP(0, 3.5f, static_cast<float>(zk), 1.0f);
    ASSERT_GE(ObrysP.size(), 2u);
    EXPECT_TRUE(linia(niebieski, ObrysP[0].x, ObrysP[0].y, ObrysP[1].x, ObrysP[1].y));
    const TrojkatOpis* chodnik = nullptr;
    for (const TrojkatOpis& t : TrojkatyOpis)
        if (t.Typ.Litera == 'C' && t.X1 > 0)
            chodnik = &t;
    ASSERT_NE(chodnik, nullptr);
    ObrysKrawWstawL(0, static_cast<float>(chodnik->X1), static_cast<float>(chodnik->Y1), 1.0f);
    ASSERT_GE(ObrysL.size(), 2u);
    EXPECT_TRUE(linia(czerwony, ObrysL[0].x, ObrysL[0].y, ObrysL[1].x, ObrysL[1].y));
    ObrysL = l;
    ObrysP = p;
}

}  // namespace
}  // namespace tarvo2::app
