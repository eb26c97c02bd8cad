// The terrain model on Tarvo2's plan drawn through the plan index, the surface letters found once
// and the stroke labels' layouts gives the picture of the plain drawing (every candidate of a
// grid, each fill from the triangle's text, every stroke of every label; PlanBezSkrotow): images
// compared pixel for pixel at zoom all and zoomed in, for labels of both kinds and both plan
// transforms near the image's edges.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/fonts/stroke_canvas.h"
#include "common/fonts/stroke_font.h"
#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_nmt.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {
namespace {

constexpr int32_t kW = 400, kH = 300;

class PlanNMTObraz : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string blad;
    ASSERT_TRUE(fonts::WczytajCzcionke(std::string(DROGI_DANE) + "/Romans100.Lzs", czcionka_, blad)) << blad;
    ZmienneProg.NowyProjekt();
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    PodlaczWarstwyNMT();
    CzcionkaT = &czcionka_;
    Model();
    kTrasa.rNMT = true;
    PolaczeniaPlanu.ZakresNMT = [](double& x1, double& y1, double& x2, double& y2) {
      x1 = -3.0, y1 = -5.0, x2 = 130.0, y2 = 200.0;
      return true;
    };
  }
  void TearDown() override {
    PlanBezSkrotow() = false;
    PolaczeniaPlanu = {};
    WarstwyPlanu = {};
    CzcionkaT = nullptr;
    ZmienneProg.NowyProjekt();
  }
  // Survey strings 5 m apart with a point every 1.3 m, slightly bent, the strips between them
  // triangulated, the edges as break lines (some with ends of their own), levels with two
  // decimals of many values and triangles of every surface letter and none.
  static void Model() {
    constexpr int kCiagi = 30, kPunkty = 80;
    PunktyNMT.clear(), LinieNMT.clear(), TrojkatyNMT.clear();
    for (int c = 0; c < kCiagi; ++c)
      for (int k = 0; k < kPunkty; ++k)
        PunktyNMT.push_back({k * 1.3 + 0.7 * std::sin(c * 0.9), c * 5.0 + 0.2 * std::cos(k * 0.3),
                             95.0 + 0.037 * k - 0.11 * c + std::sin(k * c * 0.01), false});
    auto nr = [](int c, int k) { return c * kPunkty + k; };
    auto linia = [](int a, int b) {
      TLiniaModelu l;
      l.Pkt1 = a, l.Pkt2 = b;
      LinieNMT.push_back(l);
    };
    const char* naw[] = {"", "H", "N", "G", "K", "O", "E", "C", "B", "xNB", "zz"};
    auto trojkat = [&](int a, int b, int d) {
      TTrojkatModelu t;
      t.Pkt1 = a, t.Pkt2 = b, t.Pkt3 = d;
      t.Naw = naw[(TrojkatyNMT.size() / 37) % 11];
      TrojkatyNMT.push_back(t);
    };
    for (int c = 0; c < kCiagi; ++c)
      for (int k = 0; k + 1 < kPunkty; ++k) linia(nr(c, k), nr(c, k + 1));
    for (int c = 0; c + 1 < kCiagi; ++c)
      for (int k = 0; k + 1 < kPunkty; ++k) {
        linia(nr(c, k), nr(c + 1, k + 1));
        trojkat(nr(c, k), nr(c, k + 1), nr(c + 1, k + 1));
        trojkat(nr(c, k), nr(c + 1, k + 1), nr(c + 1, k));
      }
    // a few lines with ends of their own (a file's values other than their points')
    for (size_t i = 0; i < LinieNMT.size(); i += 97) {
      const TKonceLinii k = KonceLinii(LinieNMT[i]);
      UstawKonceLinii(LinieNMT[i], {k.X1 - 0.8, k.Y1 + 1.7, k.Z1, k.X2 + 2.1, k.Y2 - 0.4, k.Z2});
    }
    WlasnosciNMT.JestNMT = true;
    ZmienionoNMT();
  }
  static QImage Rysuj(bool bezSkrotow) {
    PlanBezSkrotow() = bezSkrotow;
    plat::QtImageCanvas obraz(kW, kH);
    PrzerysujPlan(obraz, kW, kH);
    PlotnoT = nullptr;  // the image ends here
    PlanBezSkrotow() = false;
    return obraz.Image().copy();
  }
  fonts::TabelaLiter czcionka_{};
};

TEST_F(PlanNMTObraz, TheSamePixelsAsDrawingEveryItemAndStroke) {
  struct Przypadek {
    const char* opis;
    double zoom;       // the scale of zoom all times this
    double dx, dy;     // the centre moved by this, in metres
    int32_t hpkt;      // label height
    uint8_t stale;     // labels in the screen font
    bool stempel;      // the stroke labels are under a pixel wide per glyph: drawn as a stamp
  };
  const Przypadek przypadki[] = {
      {"zoom all", 1.0, 0, 0, 50, 0, false},
      {"zoom all, large labels", 1.0, 0, 0, 900, 0, false},
      {"a tenth, by the lower left corner", 0.1, -60.0, -95.0, 50, 0, false},
      {"a fiftieth, labels of several pixels", 0.02, 10.0, 20.0, 50, 0, false},
      {"a fiftieth, labels across the top and left edges", 0.02, -62.0, 47.5, 120, 0, false},
      {"a third, screen-font labels", 0.3, 5.0, 5.0, 50, 1, false},
      // labels a third of a pixel high, as those of a large survey at zoom all; zoomed in twice,
      // to half a pixel and more, the view's edges crossing the model
      {"zoom all, labels under a pixel", 1.0, 0, 0, 10, 0, true},
      {"zoomed in, labels half a pixel high", 0.7, 20.0, -30.0, 10, 0, true},
      {"zoomed in more, labels most of a pixel high", 0.5, -35.0, 60.0, 10, 0, true},
  };
  int32_t narysowane = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    WlasnosciNMT.hpkt = p.hpkt;
    WlasnosciNMT.TrueType = p.stale;
    ZoomWszystkoT(kW, kH);
    SkalaEkranuT *= p.zoom;
    SrodekEkranuXT += p.dx;
    SrodekEkranuYT += p.dy;
    const QImage stary = Rysuj(true), nowy = Rysuj(false);
    if (p.stempel) {
      EXPECT_GT(RzedneNMTZeStempla(), 100);
    }
    ASSERT_EQ(stary.size(), nowy.size());
    int32_t rozne = 0, tlo = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        rozne += stary.pixel(x, y) != nowy.pixel(x, y);
        tlo += stary.pixel(x, y) == qRgb(0xDC, 0xDC, 0xDC);
      }
    EXPECT_EQ(rozne, 0);
    narysowane += tlo < kW * kH * 9 / 10;  // the model shows in the view
    EXPECT_LT(tlo, kW * kH * 9 / 10);
  }
  EXPECT_EQ(narysowane, 9);
}

// The layouts follow the text, the size and the font: a label drawn after another at the same
// place, or at another size, is its own.
TEST_F(PlanNMTObraz, StrokeLabelLayoutsAreKeptPerTextAndSize) {
  for (double s : {0.04, 0.3, 1.0, 0.04}) {
    for (const char* t : {"123.45", "123.46", "-7.00", "ąę 1"}) {
      SCOPED_TRACE(std::string(t) + " at " + std::to_string(s));
      plat::QtImageCanvas a(60, 40), b(60, 40);
      a.MoveTo(1, 1), b.MoveTo(1, 1);
      fonts::RysujTekstPoziomyPiksele(a, czcionka_, t, 3, 30, s, s * 1.3);
      static fonts::UkladyTekstuPoziomego uklady;
      uklady.Rysuj(b, czcionka_, t, 3, 30, s, s * 1.3);
      EXPECT_EQ(a.PenPos().x, b.PenPos().x);
      EXPECT_EQ(a.PenPos().y, b.PenPos().y);
      EXPECT_TRUE(a.Image() == b.Image());
    }
  }
}

}  // namespace
}  // namespace tarvo2
