// The turned stroke labels of Tarvo2's plan drawn through their layouts in whole pixels (each
// distinct stroke once) give the picture of drawing every stroke of every label (PlanBezSkrotow):
// single labels at many angles, sizes and places (across the image's left and top edges too),
// and the whole plan of a route with its default labels at zoom all and zoomed in, compared
// pixel for pixel, with the pen left where the last stroke ended.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>

#include "common/fonts/stroke_font.h"
#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {
namespace {

class PlanTrasyObraz : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string blad;
    ASSERT_TRUE(fonts::WczytajCzcionke(std::string(DROGI_DANE) + "/Romans100.Lzs", czcionka_, blad)) << blad;
    ZmienneProg.NowyProjekt();
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    CzcionkaT = &czcionka_;
  }
  void TearDown() override {
    PlanBezSkrotow() = false;
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PlotnoT = nullptr;
    CzcionkaT = nullptr;
    ZmienneProg.NowyProjekt();
  }
  fonts::TabelaLiter czcionka_{};
};

TEST_F(PlanTrasyObraz, TurnedLabelsDrawTheirStrokesPixels) {
  constexpr int32_t kW = 90, kH = 70;
  UstawWidokPoczatkowyT(kW, kH);
  SzerokoscEkranuT = kW;
  WysokoscEkranuT = kH;
  const float katy[] = {0.0f, 90.0f, 135.7f, 270.0f, 333.3f};
  const std::pair<float, float> rozmiary[] = {{2.5f, 3.0f}, {31.25f, 31.25f}, {80.0f, 125.0f}};
  const char* teksty[] = {"KŁ 12+345.67", "A=45", "ąę"};
  // pixel places of the origin: inside, at the left and top edges and their corner, near the
  // bottom
  const std::pair<double, double> miejsca[] = {{40.3, 30.7}, {0.2, 35.5}, {45.0, 0.4}, {1.6, 1.2}, {20.0, 69.9}};
  int32_t porownane = 0, zPikselami = 0;
  for (const float kat : katy)
    for (const auto& [w, h] : rozmiary)
      for (const char* t : teksty)
        for (const auto& [kx, wy] : miejsca) {
          SCOPED_TRACE(std::string(t) + " at " + std::to_string(kat) + " size " + std::to_string(w) + "x" +
                       std::to_string(h) + " at " + std::to_string(kx) + "," + std::to_string(wy));
          const double x = SrodekEkranuXT + (kx - PolowaSzerokosciEkranu) * SkalaEkranuT / 1000.0;
          const double y = SrodekEkranuYT - (wy - PolowaWysokosciEkranu) * SkalaEkranuT / 1000.0;
          plat::QtImageCanvas stary(kW, kH), nowy(kW, kH);
          for (plat::QtImageCanvas* p : {&stary, &nowy}) {
            PlanBezSkrotow() = p == &stary;
            PlotnoT = p;
            p->MoveTo(3, 3);
            EkranT.RysujTekstT(t, x, y, w, h, kat);
            EkranT.RysujTekstT(t, x, y, w, h, kat);  // the second time from the kept layout
          }
          PlotnoT = nullptr;
          PlanBezSkrotow() = false;
          EXPECT_EQ(stary.PenPos().x, nowy.PenPos().x);
          EXPECT_EQ(stary.PenPos().y, nowy.PenPos().y);
          ASSERT_TRUE(stary.Image() == nowy.Image());
          ++porownane;
          zPikselami += stary.Image() != plat::QtImageCanvas(kW, kH).Image();
        }
  EXPECT_EQ(porownane, 5 * 3 * 3 * 5);
  EXPECT_GT(zPikselami, porownane / 2);
}

// A zigzag of 40 vertices 100 m apart with arcs and clothoids at every inner vertex, the plan's
// default layers and labels.
TEST_F(PlanTrasyObraz, RoutePlanWithItsLabelsIsTheSameAsDrawingEveryStroke) {
  constexpr int32_t kW = 400, kH = 300;
  TabPdk.assign(1, TParametryProjWiersz{});
  TabPdk[0].Vp = 30.0f;
  ZalomyDane.clear();
  for (int i = 0; i < 40; ++i) {
    TZalomDane z;
    z.WspY = 5600000.0 + i * 100.0;
    z.WspX = 7430000.0 + (i % 2) * 60.0;
    if (i > 0 && i < 39) {
      z.R = 60.0f;
      z.A1 = z.A2 = 45.0f;
    }
    z.KopiujNajazd = 1;
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = 40;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ZainstalujWarstwyOpisowPlanu();
  struct Widok {
    const char* opis;
    double zoom, dx, dy;
  };
  const Widok widoki[] = {{"zoom all", 1.0, 0, 0},
                          {"a tenth", 0.1, 25.0, 400.0},
                          {"a thirtieth by a vertex", 1.0 / 30, 30.0, -1500.0}};
  for (const Widok& v : widoki) {
    SCOPED_TRACE(v.opis);
    ZoomWszystkoT(kW, kH);
    SkalaEkranuT *= v.zoom;
    SrodekEkranuXT += v.dx;
    SrodekEkranuYT += v.dy;
    QImage obrazy[2];
    for (int bez = 0; bez < 2; ++bez) {
      PlanBezSkrotow() = bez == 1;
      plat::QtImageCanvas obraz(kW, kH);
      PrzerysujPlan(obraz, kW, kH);
      PlotnoT = nullptr;
      obrazy[bez] = obraz.Image().copy();
    }
    PlanBezSkrotow() = false;
    int32_t rozne = 0, narysowane = 0;
    const QRgb tlo = obrazy[0].pixel(0, 0);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        rozne += obrazy[0].pixel(x, y) != obrazy[1].pixel(x, y);
        narysowane += obrazy[0].pixel(x, y) != tlo;
      }
    EXPECT_EQ(rozne, 0);
    EXPECT_GT(narysowane, 500);  // the route and its labels show
  }
}

}  // namespace
}  // namespace tarvo2
