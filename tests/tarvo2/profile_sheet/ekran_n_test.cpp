#include <cmath>

#include "arkusz_test_wspolne.h"

using namespace tarvo2;

namespace {
// Independent screen transform of the fixture: 100 px per cm, y = 0 at row 500.
int32_t Kx(double x) { return static_cast<int32_t>(std::trunc(x * 100.0)); }
int32_t Ky(double y) { return static_cast<int32_t>(std::trunc(500.0 - y * 100.0)); }
std::array<int32_t, 4> Px(double x1, double y1, double x2, double y2) {
  return {Kx(x1), Ky(y1), Kx(x2), Ky(y2)};
}
}  // namespace

TEST_F(ArkuszTest, TransformsCutTowardZero) {
  wlNiw.PikPoczatkowy = 100.0;
  WspPoziomy() = 0.2f;
  WspPionowy() = 2.0f;
  WidokN.PoczatekRysunkuX = 5.0;
  WidokN.PoziomPP = 250;
  kGNiw.kGNiw_yo = 6.5f;
  EXPECT_NEAR(PikNaX(150.0), (150.0 - 100.0) * 0.2 + 5.0, 1e-6);
  EXPECT_NEAR(RzednaNaY(252.5), 2.5 * 2.0 + 6.5, 1e-6);
  EXPECT_EQ(EkranX(0.129), 12);
  EXPECT_EQ(EkranX(-0.129), -12);
  EXPECT_EQ(EkranY(0.009), 499);
  EXPECT_EQ(EkranY(5.001), 0);   // 500 - 500.1 = -0.1 -> 0
  EXPECT_NEAR(EkranNaPik(EkranX(PikNaX(150.0))), 150.0, 0.05);
  WidokN.DrukarkaPikseliNaCmX = 100.0;
  WidokN.DrukarkaPikseliNaCmY = 50.0;
  WidokN.ArkuszWysokosc = 29.7;
  EXPECT_EQ(DrukarkaX(1.239f), 123);
  EXPECT_EQ(DrukarkaY(0.5f), static_cast<int32_t>(std::trunc((29.7 - 0.5f) * 50.0)));
  WidokN.DrukarkaDpiX = 600;
  EXPECT_EQ(GruboscPioraDrukarka(0.5f), static_cast<int32_t>(600 * 0.5f * 0.1 / 2.54));
  kGNiw.Przelacznik2 = 0;                  // widths on screen
  EXPECT_EQ(GruboscPioraEkran(0.5f), 5);  // 1000 / 10 * 0.05
  kGNiw.Przelacznik2 = 1;                  // without widths on screen
  EXPECT_EQ(GruboscPioraEkran(0.5f), 1);
  WidokN.TrybArkuszaN = true;              // sheet mode shows the paper widths
  EXPECT_EQ(GruboscPioraEkran(0.5f), 5);
  // Huge values are clamped, never undefined.
  WidokN.SkalaWidokuN = 1e-300;
  EXPECT_EQ(EkranX(1.0), INT32_MAX);
}

class ZmiennyPPTest : public ArkuszTest {
 protected:
  void SetUp() override {
    ArkuszTest::SetUp();
    kGNiw.PPZmienny = 1;
    ListaZmiennyPP = {{2.0, 0, 0, 1.0f}, {4.0, 0, 0, 2.0f}};
  }
};

TEST_F(ZmiennyPPTest, SegmentCrossingTwoEntriesIsCutIntoThreePiecesInEitherDirection) {
  const std::vector<std::array<int32_t, 4>> oczekiwane = {
      Px(1, 0, 2, 1), Px(2, 1 - 1, 4, 3 - 1), Px(4, 3 - 2, 5, 4 - 2)};
  LiniaZmiennyPP(0, 1, 0, 5, 4, 0.1f);
  EXPECT_EQ(Odcinki(ekran), oczekiwane);
  ekran.ClearCalls();
  LiniaZmiennyPP(0, 5, 4, 1, 0, 0.1f);
  EXPECT_EQ(Odcinki(ekran), oczekiwane);
}

TEST_F(ZmiennyPPTest, RangesAndBoundaries) {
  EXPECT_EQ(IndeksZmiennyPP(1.9f), -1);
  EXPECT_EQ(IndeksZmiennyPP(2.0f), 0);  // a point at an entry's X belongs to it
  EXPECT_EQ(IndeksZmiennyPP(9.0f), 1);
  LiniaZmiennyPP(0, 2.5, 3, 3.5, 3, 0.1f);  // inside one range: lowered once
  LiniaZmiennyPP(0, 0.5, 3, 1.5, 3, 0.1f);  // before the first entry: not lowered
  EXPECT_EQ(Odcinki(ekran), (std::vector<std::array<int32_t, 4>>{Px(2.5, 2, 3.5, 2),
                                                                   Px(0.5, 3, 1.5, 3)}));
}

TEST_F(ZmiennyPPTest, NearlyVerticalSegmentTakesTheMeanAtTheCut) {
  WidokN.SkalaWidokuN = 0.01;  // 100000 px per cm to see the cut
  LiniaZmiennyPP(0, 1.9996, 0, 2.0004, 10, 0.1f);
  const auto s = Odcinki(ekran);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0][3], EkranY(5.0));        // first piece ends at the mean level, not lowered
  EXPECT_EQ(s[1][1], EkranY(5.0 - 1.0));  // second starts there, lowered by its entry
}

TEST_F(ZmiennyPPTest, SwitchedOffDrawsLikeThePlainForms) {
  kGNiw.PPZmienny = 0;
  LiniaZmiennyPP(0, 1, 0, 5, 4, 0.1f);
  Linia1ZmiennyPP(0, 3, 1, 3, 0, 0.1f);
  ZnacznikZmiennyPP(0, 3, 1, 0.2, 0.1f);
  EXPECT_EQ(Odcinki(ekran)[0], Px(1, 0, 5, 4));
  EXPECT_EQ(Odcinki(ekran)[1], Px(3, 1, 3, 0));
  EXPECT_EQ(Odcinki(ekran)[2], Px(3, 1, 2.9, 1.2));
  kGNiw.PPZmienny = 1;
  ekran.ClearCalls();
  Linia1ZmiennyPP(0, 3, 1, 3, 0, 0.1f);  // only the first end is lowered
  EXPECT_EQ(Odcinki(ekran)[0], Px(3, 0, 3, 0));
}

TEST_F(ArkuszTest, CircleChordsAndArcWrap) {
  OkragN(0, 12, 1, 1, 0.5, 0.0f, 6.283185f, 0.1f);
  EXPECT_EQ(Odcinki(ekran).size(), 12u);
  ekran.ClearCalls();
  OkragN(0, 0, 1, 1, 0.5, 0.0f, 6.283185f, 0.1f);
  EXPECT_TRUE(Odcinki(ekran).empty());
  // From 5 through 2 pi to 1 + 2 pi: the last chord ends at angle 1.
  OkragN(0, 4, 1, 1, 1.0, 5.0f, 1.0f, 0.1f);
  const auto s = Odcinki(ekran);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0][0], Kx(1 + std::sin(5.0)));
  EXPECT_NEAR(s[3][2], Kx(1 + std::sin(1.0)), 1);
  EXPECT_NEAR(s[3][3], Ky(1 + std::cos(1.0)), 1);
}

TEST_F(ArkuszTest, CircleWithDxfOnGoesToDxfOnly) {
  const std::string plik = PlikTymczasowy("okrag.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  StanWidokuN.WyjscieDXF = 1;
  OkragN(0, 12, 1, 2, 0.5, 0.0f, 6.283185f, 0.1f);
  StanWidokuN.WyjscieDXF = 0;
  ASSERT_TRUE(DXFKoniec());
  EXPECT_TRUE(ekran.Calls().empty());
  const auto e = CzytajDxf(plik);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].typ, "CIRCLE");
  EXPECT_NEAR(e[0].Liczba(10), 1.0, 1e-9);
  EXPECT_NEAR(e[0].Liczba(20), 2.0, 1e-9);
  EXPECT_NEAR(e[0].Liczba(40), 0.5, 1e-9);
}

TEST_F(ArkuszTest, BlockArcChordsOfTenDegrees) {
  LukBlokuN(0, 0, 0, 1, 1, 1, 0.0f, 0.1f, 0.1f);
  EXPECT_EQ(Odcinki(ekran).size(), 1u);
  ekran.ClearCalls();
  LukBlokuN(0, 0, 0, 1, 1, 1, 0.0f, 3.14159265f, 0.1f);
  // Angles are stepped in single precision, so a last chord of (nearly) zero length may follow
  // the eighteenth; every chord spans at most 10 degrees and the last ends at pi.
  const auto s = Odcinki(ekran);
  EXPECT_GE(s.size(), 18u);
  EXPECT_LE(s.size(), 19u);
  const double cieciwa10 = 2 * 100.0 * std::sin(5.0 * M_PI / 180.0);
  for (const auto& o : s) EXPECT_LE(std::hypot(o[2] - o[0], o[3] - o[1]), cieciwa10 + 2);
  EXPECT_EQ(s.front()[0], Kx(1.0));
  EXPECT_EQ(s.back()[2], Kx(-1.0));
  EXPECT_NEAR(s.back()[3], Ky(0.0), 1);
}

TEST_F(ArkuszTest, ScreenTextStrokesAndCulling) {
  // Horizontal: 1.2 px per glyph unit at w = h = 1 and zoom 10; base line at the anchor.
  TekstN("AA", 0, 1, 1, 1, 1, 0, 0.1f);
  EXPECT_EQ(Odcinki(ekran), (std::vector<std::array<int32_t, 4>>{{100, 400, 112, 340},
                                                                   {124, 400, 136, 340}}));
  ekran.ClearCalls();
  TekstN("A", 0, 1, 1, 1, 1, 90, 0.1f);  // reading upwards
  EXPECT_EQ(Odcinki(ekran), (std::vector<std::array<int32_t, 4>>{{100, 400, 40, 388}}));
  ekran.ClearCalls();
  TekstN("A", 0, 1, 1, 1, 1, 90.0001, 0.1f);  // other routine, same picture within a pixel
  auto s = Odcinki(ekran);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0][2], 40, 1);
  EXPECT_NEAR(s[0][3], 388, 1);
  // Culled by the anchor column: -10 is out, -9 in; paint-box width 500: 501 out, 500 in.
  WidokN.SzerokoscPodgladu = 500;
  const std::pair<double, bool> przypadki[] = {{-0.10, false}, {-0.09, true}, {5.01, false},
                                               {5.00, true}};
  for (auto [x, widac] : przypadki) {
    ekran.ClearCalls();
    TekstN("A", 0, x, 1, 1, 1, 0, 0.1f);
    EXPECT_EQ(!Odcinki(ekran).empty(), widac) << x;
  }
  EXPECT_FLOAT_EQ(SzerokoscTekstuN("AB", 0.5f), (20 + 5) * 0.5f * 0.012f);
}

TEST_F(ArkuszTest, DxfTextPlacementAndFloors) {
  const std::string plik = PlikTymczasowy("tekst.dxf");
  ASSERT_TRUE(DXFNaglowek(plik));
  StanWidokuN.WyjscieDXF = 1;
  TekstN("Ab", 0, 3, 4, 0.05, 0.05, 0, 0.1f);
  TekstN("X", 0, 3, 4, 1.0, 0.5, 90, 0.1f);
  StanWidokuN.WyjscieDXF = 0;
  ASSERT_TRUE(DXFKoniec());
  const auto e = CzytajDxf(plik);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Tekst(1), "Ab");
  EXPECT_NEAR(e[0].Liczba(40), 0.07, 1e-9);
  EXPECT_NEAR(e[0].Liczba(20), 4 + 0.2 * 0.1, 1e-9);
  EXPECT_NEAR(e[1].Liczba(10), 3 - 0.2 * 1.0, 1e-9);
  EXPECT_NEAR(e[1].Liczba(20), 4.0, 1e-9);
  EXPECT_NEAR(e[1].Liczba(41), 0.8 * 0.5 / 1.0, 1e-9);
  EXPECT_NEAR(e[1].Liczba(50), 90.0, 1e-9);
}

TEST_F(ArkuszTest, InfoBoxKeepsRowsOfEmptyLines) {
  ekran.font.height = -10;
  RamkaInfo(100, 100, "s1", "", "s3", "");
  const auto r = ekran.CallsOf(plat::CallKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].points[0], (plat::Point{95, 87}));
  EXPECT_EQ(r[0].points[1].y, 100 + 10 + 5);
  const auto t = ekran.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].points[0], (plat::Point{100, 110}));
}
