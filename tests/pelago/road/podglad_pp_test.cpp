// The cross-section preview: label spreading, the views' extents and scales, stepping, and the
// drawing of each view.
#include <gtest/gtest.h>

#include "common/platform/recording_canvas.h"
#include "pelago/road/podglad_pp.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"
#include "pomoc.h"

namespace pelago {
namespace {

// These tests drive the section preview through the shared Podglad state. One call computes a view
// for a picture of a given pixel width and stores its scale, centre and labels there; RysujPodglad
// then draws that stored view on a recording canvas. The computation therefore has to come before
// the drawing, and a later view replaces the earlier one. The first test needs no model, since
// label spreading is a plain function of positions, values and a minimum gap.
TEST(RozsunOpisyTest, SpreadsMergesAndSeparates) {
  auto w = RozsunOpisy({{0.1, 1, 0}, {0.0, 2, 0}}, 0.35);
  ASSERT_EQ(w.size(), 2u);
  // The labels come back in order of position. The expected gap is 0.357, slightly over the 0.35
  // asked for: 0.1 apart, they lack 0.257, so each moves 0.1285 away from their middle at 0.05.
  EXPECT_NEAR(w[0].PozycjaOpisu, -0.1285, 1e-9);
  EXPECT_NEAR(w[1].PozycjaOpisu, 0.2285, 1e-9);
  // Close positions alone do not merge labels: here the values are also only 0.004 apart, while
  // the three labels below share one position but keep their different values and stay three.
  EXPECT_EQ(RozsunOpisy({{1.0, 5, 0}, {1.005, 5.004, 0}}, 0.35).size(), 1u);
  w = RozsunOpisy({{1.0, 1, 0}, {1.0, 2, 0}, {1.0, 3, 0}}, 0.35);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_LT(w[0].PozycjaOpisu, w[1].PozycjaOpisu);
  EXPECT_LT(w[1].PozycjaOpisu, w[2].PozycjaOpisu);
  for (size_t k = 0; k + 1 < w.size(); ++k)
    EXPECT_GE(w[k + 1].PozycjaOpisu - w[k].PozycjaOpisu, 0.35 - 1e-9);
}

// The model shared by the view tests: a straight 200 m route, a level profile at 100, flat ground
// at 101, and half-section H on both sides. H is 3 m wide and falls 2 %, so its outer edge lies at
// 100 - 3 * 0.02 = 99.94.
class PodgladTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    PrzywrocDomyslnePortyTr();
    testy::TrasaProsta();
    testy::NiweletaPozioma("N", 100.0);
    testy::TerenPlaski(101.0);
    DefinicjaPolowki d;
    d.Nazwa = "H";
    d.IloscWierszy = 1;
    d.Wiersze[0] = {TekstNaOdl("3"), TekstNaOdl("3"), TekstNaSpadek("-0,02"),
                    TekstNaSpadek("-0,02"), TekstNaKod("0,2H")};
    Polowki.Dodaj(d);
    PrzypisaniaL = PrzypisaniaP = {TPrzypisaniePolowki{0, "H"}};
    // Stepping forward keeps the scale and centre found here, so a view left by another test would
    // leak into the next one.
    Podglad = TStanPodgladu{};
  }
  void TearDown() override {
    testy::CzystyModel();
    PrzywrocDomyslnePortyTr();
  }
};

// Stations run 100, 110, 100, 95. The scale and centre are changed by hand before the forward
// step, so that keeping them can be told apart from computing them again.
TEST_F(PodgladTest, SteppingKeepsTheViewForwardAndResetsItBack) {
  PikPodgladu(100, true, 650);
  EXPECT_DOUBLE_EQ(Podglad.Skala, 30);
  Podglad.Skala = 12;
  Podglad.CentX = 4;
  EXPECT_DOUBLE_EQ(KrokPodgladu(true, "10,00", true, 650), 110);
  EXPECT_DOUBLE_EQ(Podglad.Skala, 12);
  EXPECT_DOUBLE_EQ(Podglad.CentX, 4);
  EXPECT_FLOAT_EQ(Podglad.DanePik.Pik, 110.0f);
  // The axis and the edge 3 m out.
  EXPECT_EQ(PunktyPolowkiP.Ilosc, 2);
  EXPECT_DOUBLE_EQ(KrokPodgladu(false, "10,00", true, 650), 100);
  EXPECT_DOUBLE_EQ(Podglad.Skala, 30);
  EXPECT_DOUBLE_EQ(Podglad.CentX, 0);
  EXPECT_NEAR(Podglad.CentY, 100.0, 1e-6);
  // The direction comes from the flag and the step counts by its size: going back by "-5" leads to
  // 95, not 105.
  EXPECT_DOUBLE_EQ(KrokPodgladu(false, "-5", true, 650), 95);
  // the layer bottoms of both halves: the two at the axis are one label
  ASSERT_EQ(Podglad.OpisySpod.size(), 3u);
  // The edge at 99.94 less the 0.2 layer gives 99.74; at the axis it is 100 - 0.2 = 99.8.
  EXPECT_NEAR(Podglad.OpisySpod[0].Wartosc, 100 - 0.06 - 0.2, 1e-5);
  EXPECT_NEAR(Podglad.OpisySpod[1].Wartosc, 100 - 0.2, 1e-5);
  plat::RecordingCanvas c(650, 400);
  RysujPodglad(c, 650, 400);
  EXPECT_FALSE(c.CallsOf(plat::CallKind::LineTo).empty());
  // 1.5 falls within the 3 m half, 5.0 beyond its edge.
  EXPECT_TRUE(PokazOdcinek(c, 650, 400, 1.5));
  EXPECT_FALSE(PokazOdcinek(c, 650, 400, 5.0));
}

TEST_F(PodgladTest, LineViewScalesAndEmptyLine) {
  PrzekrojLinii({50, 10}, {50, -10}, 650);
  EXPECT_EQ(Podglad.Widok, WidokPodgladu::Linia);
  // Of the 650 pixels, 50 are left as margin, hence the division by 600.
  EXPECT_NEAR(Podglad.Skala, 22.0 * 1000 / 600 * 1.4, 1e-6);
  EXPECT_FLOAT_EQ(Podglad.RzednaOdn, 97.0f);
  // This line lies outside the ground and the route, so the view falls back on the line's own 10
  // m: the centre is at 5 and the margin factor is 1.3 instead of 1.4.
  PrzekrojLinii({1000, 1000}, {1010, 1000}, 650);
  EXPECT_NEAR(Podglad.Skala, 10000.0 / 600 * 1.3, 1e-9);
  EXPECT_DOUBLE_EQ(Podglad.CentX, 5);
  // a picture narrower than 60 pixels still gets a finite scale
  PrzekrojLinii({1000, 1000}, {1010, 1000}, 20);
  // 20 - 50 would be negative; the divisor is held at 10, which gives a scale of 1300.
  EXPECT_NEAR(Podglad.Skala, 10000.0 / 10 * 1.3, 1e-9);
  plat::RecordingCanvas c(650, 400);
  RysujPodglad(c, 650, 400);
  EXPECT_FALSE(c.CallsOf(plat::CallKind::LineTo).empty());  // the table frame
}

TEST_F(PodgladTest, ProfileViewShowsTheFirst120Metres) {
  // a 500 m route over the flat ground
  TZalomDane a, b;
  b.X = 200;
  ZalomyDane = {a, b};
  ZalomyDane[1].X = 500;
  DaneUstawieniaTrasy.IloscZalomow = 2;
  OblTrasa.ObliczTrase();
  // The fixture's flat ground has to go first, or the route would cross it as well as the new
  // sloping one.
  TEREN.Oproznij();
  testy::DodajTrojkat(TEREN, {-10, -10, 100}, {510, -10, 100}, {510, 10, 105}, {});
  testy::DodajTrojkat(TEREN, {-10, -10, 100}, {510, 10, 105}, {-10, 10, 105}, {});
  // The diagonal shared by both triangles, which the route along y = 0 crosses at x = 250.
  testy::DodajLinie(TEREN, {-10, -10, 100}, {510, 10, 105});
  double t = 0;
  // The clock is passed in and advances by 2 at each reading, so the elapsed time in the status
  // text does not depend on the machine.
  PrzeliczNiwelete(650, [&t] { return t += 2; });
  ASSERT_EQ(Podglad.Widok, WidokPodgladu::Niweleta);
  ASSERT_GT(TerenNiwelety.Ilosc, 0);
  EXPECT_NEAR(Podglad.Skala, 120.0 * 1000 / 600 * 1.3, 1e-6);
  EXPECT_NEAR(Podglad.CentX, Podglad.X0 + 60, 1e-6);
  EXPECT_NE(Podglad.Status2.find("(00:02:00)"), std::string::npos) << Podglad.Status2;
  plat::RecordingCanvas c(650, 400);
  RysujPodglad(c, 650, 400);
  EXPECT_FALSE(c.CallsOf(plat::CallKind::TextOut).empty());
}

TEST_F(PodgladTest, ParallelViewCutsTheDrawnLineAndItsNeighbours) {
  wlpro.PoprzeczkiPrzed = 1;
  wlpro.IloscPoprzeczekPrzed = 2;
  wlpro.PoprzeczkiPo = 1;
  wlpro.IloscPoprzeczekPo = 1;
  wlpro.RozstawPoprzeczek = 5;
  PrzekrojeRownolegle({50, 10}, {50, -10}, 650);
  // Slots 0 and 1 hold the two lines before, slot 2 the drawn line and slot 3 the one after, so
  // slot 4 stays unused.
  EXPECT_TRUE(Podglad.JestRownolegla[3]);
  EXPECT_FALSE(Podglad.JestRownolegla[4]);
  // The offsets step by 4 per line, not by the spacing of 5 set above: two lines before give 8,
  // one after gives -4.
  EXPECT_DOUBLE_EQ(Podglad.OdlegloscRownoleglej[0], 8.0);
  EXPECT_DOUBLE_EQ(Podglad.OdlegloscRownoleglej[2], 0.0);
  EXPECT_DOUBLE_EQ(Podglad.OdlegloscRownoleglej[3], -4.0);
  EXPECT_FLOAT_EQ(Podglad.KrokOpisow, 1.0f);
  EXPECT_NEAR(Podglad.Skala, 20.0 * 1000 / 600 * 1.4, 1e-6);
  plat::RecordingCanvas c(650, 400);
  RysujPodglad(c, 650, 400);
  EXPECT_FALSE(c.CallsOf(plat::CallKind::Polygon).empty());
}

}  // namespace
}  // namespace pelago
