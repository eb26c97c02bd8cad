// Slope edge lines and hatch.
#include <gtest/gtest.h>

#include <cmath>

#include "tarvo2/core/skarpy.h"
#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

class SkarpyTest : public TrasaTest {
 protected:
  void SetUp() override {
    TrasaTest::SetUp();
    Oblicz({Zalom(0, 0), Zalom(100, 0)});
    LiniaGornaSkarpy.clear();
    LiniaDolnaSkarpy.clear();
    KreskiSkarpy.clear();
  }
  // A top line along y = 0 from x = 0 to x = 10 and a bottom line 2 m to the right (y = -2).
  static void ProsteLinie() {
    for (double x : {0.0, 10.0}) {
      TElementTrasyPom e;
      e.x = x;
      LiniaGornaSkarpy.push_back(e);
      e.y = -2.0;
      LiniaDolnaSkarpy.push_back(e);
    }
    OblSkarpy.ElementyLinii();
    OblSkarpy.PrzeliczDlugosciLinii();
  }
};

TEST_F(SkarpyTest, VerticesAtTheRouteEnds) {
  OblSkarpy.LiniaKrawedzi(100.0, 3.0, 2.0);
  OblSkarpy.LiniaKrawedzi(0.0, 3.0, 2.0);
  ASSERT_EQ(LiniaGornaSkarpy.size(), 2u);
  EXPECT_NEAR(LiniaGornaSkarpy[0].x, 99.9, 1e-4);
  EXPECT_NEAR(LiniaGornaSkarpy[0].y, -3.0, 1e-9);  // right of the route heading +x
  EXPECT_NEAR(LiniaDolnaSkarpy[0].y, -5.0, 1e-9);
  EXPECT_NEAR(LiniaGornaSkarpy[1].x, 0.0, 1e-9);
}

TEST_F(SkarpyTest, StraightNeedsOnlyItsEndVertices) {
  PunktySkarpy = {{10, 3, 2}, {80, 3, 2}};
  OblSkarpy.BudujLinieKrawedzi();
  ASSERT_EQ(LiniaGornaSkarpy.size(), 2u);
  EXPECT_NEAR(LiniaGornaSkarpy[1].x, 80.0, 1e-4);
}

TEST_F(SkarpyTest, HatchAlternatesAndDropsShortStrokes) {
  ProsteLinie();
  OblSkarpy.KreskujSkarpe(false, 2.0, 1.0);
  ASSERT_EQ(KreskiSkarpy.size(), 6u);  // stations 0, 2, 4, 6, 8, 10
  EXPECT_NEAR(KreskiSkarpy[0].x1, 0.02, 1e-9);  // the ends clamped 0.02 inside
  EXPECT_NEAR(KreskiSkarpy[0].y2, -2.0, 1e-9);  // long
  EXPECT_NEAR(KreskiSkarpy[1].y2, -1.0, 1e-9);  // half
  EXPECT_NEAR(KreskiSkarpy[2].y2, -2.0, 1e-9);
  EXPECT_NEAR(KreskiSkarpy[5].x1, 9.98, 1e-9);
}

TEST_F(SkarpyTest, HatchSpacingOfZeroStillEnds) {
  ProsteLinie();
  OblSkarpy.KreskujSkarpe(false, 0.0, 1.0);
  EXPECT_EQ(KreskiSkarpy.size(), 101u);  // spacing raised to 0.1 m
  KreskiSkarpy.clear();
  OblSkarpy.KreskujSkarpe(true, 0.0, 0.0);  // factor 0: steps of 0.5 m
  EXPECT_EQ(KreskiSkarpy.size(), 21u);
}

TEST_F(SkarpyTest, EndTreatmentAndOutline) {
  ProsteLinie();
  LiniaDolnaSkarpy[0].x = 9.2;  // bottom first piece 0.8 m long
  TKonceSkarpy k;
  k.WydluzGoraPocz = true;
  OblSkarpy.DomknijKonceLinii(k, 3.0, 0.0);
  EXPECT_NEAR(LiniaGornaSkarpy[0].x, -3.0, 1e-9);
  ASSERT_EQ(LiniaDolnaSkarpy.size(), 2u);  // moved, not added
  EXPECT_NEAR(LiniaDolnaSkarpy[0].x, -3.0, 1e-9);
  OblSkarpy.DodajOdcinkiSkarpy(LiniaGornaSkarpy);
  EXPECT_EQ(KreskiSkarpy.size(), 1u);
}

}  // namespace
}  // namespace trasa_test
