// Cross-fall wedges, widths, ramp labels, section levels on the plan.
#include "pelago/road/trasa_warstwy_spadki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fonts/stroke_text.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

class Spadki_ : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    PrzywrocDomyslnePortyTr();
    SrodekWidokuX = 100.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 500.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
    Ekran() = {&bitmapa_, &podglad_, 1000, 600, &litery_, &litery_, {}, {}};
    DXFEkranu() = {};
    DXFEkranu().ZapisDXF = [this] { return dxf_; };
    DXFEkranu().DXFLiniaGlob = [](double, double, double, double) {};
    DXFEkranu().DXFTekstGlob = [this](const std::string& t, double, double, double, double,
                                      double) { teksty.push_back(t); };
    // a straight route east, 300 m
    TZalomDane a, b;
    b.X = 300.0;
    ZalomyDane = {a, b};
    DaneUstawieniaTrasy.IloscZalomow = 2;
    OblTrasa.ObliczTrase();
    Spadki.clear();
  }
  void TearDown() override {
    Ekran() = {};
    DXFEkranu() = {};
    OknoGlowne().PiszNaRysunku = nullptr;
    ZmienneProg.NowyModel();
  }
  static TSpadkiWiersz Wiersz(float pik, float l, float p) {
    TSpadkiWiersz w;
    w.Pik = pik;
    w.SpL = l;
    w.SpP = p;
    return w;
  }
  size_t Wielokaty() const { return bitmapa_.CallsOf(plat::CallKind::Polygon).size(); }
  bool dxf_ = false;
  std::vector<std::string> teksty;
  plat::RecordingCanvas bitmapa_{1000, 600};
  plat::RecordingCanvas podglad_{1000, 600};
  fonts::TabelaLiter litery_{};
};

TEST_F(Spadki_, NearlyEqualFallsGiveOneWedgeAndTheTotalWidth) {
  Spadki = {Wiersz(100, 2.0f, 2.05f)};
  RysujSpadkiRampy();
  EXPECT_EQ(Wielokaty(), 1u);
  dxf_ = true;
  RysujSpadkiRampy();
  ASSERT_EQ(teksty.size(), 2u);
  EXPECT_EQ(teksty[0], "2,0%");
  EXPECT_EQ(teksty[1], "6,0");  // 3 + 3
}

TEST_F(Spadki_, OppositeFallsGiveTwoHalfWedgesAndTwoWidths) {
  Spadki = {Wiersz(100, 2.0f, -2.0f)};
  RysujSpadkiRampy();
  ASSERT_EQ(Wielokaty(), 2u);
  // the left half wedge spans from the left edge (3 m north) to the axis, 1 m thick at the left
  const auto p = bitmapa_.CallsOf(plat::CallKind::Polygon)[0].points;
  ASSERT_EQ(p.size(), 4u);
  const double m = 1000.0 / SkalaWidoku;  // pixels a metre
  EXPECT_NEAR(p[0].y - p[1].y, -3.0 * m, 1.0);
  EXPECT_NEAR(p[3].x - p[0].x, 1.0 * m, 1.0);
  EXPECT_EQ(p[2].x, p[1].x);
  dxf_ = true;
  RysujSpadkiRampy();
  EXPECT_EQ(teksty, (std::vector<std::string>{"2,0%", "2,0%", "3,0", "3,0"}));
}

TEST_F(Spadki_, ZeroFallStillDrawsAThinWedge) {
  Spadki = {Wiersz(100, 0.0f, 0.0f)};
  RysujSpadkiRampy();
  ASSERT_EQ(Wielokaty(), 1u);
  const auto p = bitmapa_.CallsOf(plat::CallKind::Polygon)[0].points;
  const double m = 1000.0 / SkalaWidoku;
  EXPECT_NEAR(p[2].x - p[1].x, 0.2 * m, 1.0);
  EXPECT_NEAR(p[3].x - p[0].x, 0.2 * m, 1.0);
  dxf_ = true;
  RysujSpadkiRampy();
  EXPECT_EQ(teksty[0], "0,0%");
}

TEST_F(Spadki_, RowInsideAnActiveRampAndARampThatDoesNotFit) {
  // a curved route with a ramp record on its middle vertex
  TZalomDane a, b, c;
  b.X = 300.0;
  b.R = 200.0f;
  c.X = 300.0;
  c.Y = 300.0;
  ZalomyDane = {a, b, c};
  DaneUstawieniaTrasy.IloscZalomow = 3;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  Rampy.assign(3, TRampa{});
  TRampa& r = Rampy[1];
  r.JestRampa = 1;
  r.L1 = 40.0f;
  r.Ok1 = 0;
  r.RS1 = 50.0f;
  r.RR1 = 70.0f;
  r.RK1 = 90.0f;
  r.RS2 = 300.0f;
  r.RK2 = 340.0f;
  Spadki = {Wiersz(100, 2.0f, -2.0f), Wiersz(20, 2.0f, -2.0f)};
  dxf_ = true;
  RysujSpadkiOpis();
  // the warning at K1, then the references of the row outside the ramp only
  ASSERT_GE(teksty.size(), 2u);
  EXPECT_EQ(teksty[0], "RAMPA ZA ");
  EXPECT_EQ(teksty[1], "DŁUGA!");
  int wiersze = 0;
  for (const std::string& t : teksty) wiersze += t.rfind("Pik =", 0) == 0;
  EXPECT_EQ(wiersze, 1);
  teksty.clear();
  dxf_ = false;
  bitmapa_.ClearCalls();
  RysujSpadkiRampy();
  EXPECT_EQ(Wielokaty(), 2u + 2u);  // two arc-end wedges and the row outside the ramp
}

TEST_F(Spadki_, SectionLevelsNotComputedSayItOnTheDrawing) {
  std::vector<std::string> napisy;
  OknoGlowne().PiszNaRysunku = [&](const std::string& t) { napisy.push_back(t); };
  wlpro.ObliczonePPTeren = 0;
  RysujRzeTerPP();
  ASSERT_EQ(napisy.size(), 1u);
  EXPECT_EQ(napisy[0], "Rzędne TERENU przekroje nieobliczone.");
  EXPECT_TRUE(bitmapa_.CallsOf(plat::CallKind::Ellipse).empty());
  wlpro.ObliczonePPProj = 1;
  PrzekrojPoprzeczny p;
  p.Pik = 50.0f;
  p.Proj.Ilosc = 2;
  p.Proj.P[0].Odl = -3.0f;
  p.Proj.P[1].Odl = 3.0f;
  Przekroje.Dodaj(p);
  // whatever font the layer before left (a roundabout's small red labels, a turned text), the
  // level labels are written in the plan's own black font
  bitmapa_.font.height = 3;
  bitmapa_.font.color = plat::RGB(255, 0, 0);
  bitmapa_.font.orientation = 900;
  RysujRzeProjPP();
  EXPECT_EQ(bitmapa_.CallsOf(plat::CallKind::Ellipse).size(), 2u);
  const auto teksty = bitmapa_.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(teksty.size(), 2u);
  for (const auto& t : teksty) EXPECT_EQ(t.font, plat::Font{}) << t.text;
}

}  // namespace
}  // namespace pelago
