// Queries at a chainage against geometry computed independently (circle, Fresnel integrals).
#include <gtest/gtest.h>

#include <cmath>

#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

// Clothoid of parameter A starting at the origin heading +x, bending left: the point at length
// l by Simpson's rule on the Fresnel integrands.
TPunktXY Fresnel(double A, double l) {
  const int n = 2000;
  const double h = l / n;
  double sx = 0.0, sy = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double t = i * h;
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double f = t * t / (2.0 * A * A);
    sx += w * std::cos(f);
    sy += w * std::sin(f);
  }
  return {sx * h / 3.0, sy * h / 3.0};
}

class ZapytaniaTest : public TrasaTest {
 protected:
  void SetUp() override {
    TrasaTest::SetUp();
    // (0,0) - (1000,0) - (2000,1000), R = 300, A1 = A2 = 150: a left turn of 45 degrees
    Oblicz({Zalom(0, 0), Zalom(1000, 0, 300, 150, 150), Zalom(2000, 1000)});
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    z = ZalomyTrasy[1];
  }
  TZalomTrasy z;
};

TEST_F(ZapytaniaTest, PointsOnEveryElementMatchIndependentGeometry) {
  const double A = 150.0, R = 300.0;
  // straight before the curve
  TPunktXY p = OblTrasa.PunktTrasyNaPik(500.0);
  EXPECT_NEAR(p.x, 500.0, 1e-4);  // the chainages are Singles
  EXPECT_NEAR(p.y, 0.0, 1e-6);
  // along clothoid 1 (starts at PK1 on the x axis heading +x)
  for (double l : {10.0, 37.5, 74.0}) {
    p = OblTrasa.PunktTrasyNaPik(z.PikPK1 + l);
    const TPunktXY f = Fresnel(A, l);
    EXPECT_NEAR(p.x, z.PunktPK1.x + f.x, 2e-3) << l;
    EXPECT_NEAR(p.y, f.y, 2e-3) << l;
  }
  // on the arc every point is R from the shifted centre M (875.413, 300.781)
  for (double t : {0.0, 0.3, 0.5, 1.0}) {
    p = OblTrasa.PunktTrasyNaPik(z.PikKK1 + t * (z.PikPK2 - z.PikKK1));
    EXPECT_NEAR(std::hypot(p.x - 875.413, p.y - 300.781), R, 2e-3) << t;
  }
  // along clothoid 2, measured back from KK2 along the outgoing straight (direction 225 deg)
  for (double l : {5.0, 60.0}) {
    p = OblTrasa.PunktTrasyNaPik(z.PikKK2 - l);
    const TPunktXY f = Fresnel(A, l);
    // backwards from KK2 the clothoid bends right of its direction 5pi/4
    const double a = 5.0 * M_PI / 4.0;
    const double ex = z.PunktKK2.x + f.x * std::cos(a) + f.y * std::sin(a);
    const double ey = z.PunktKK2.y + f.x * std::sin(a) - f.y * std::cos(a);
    EXPECT_NEAR(p.x, ex, 2e-3) << l;
    EXPECT_NEAR(p.y, ey, 2e-3) << l;
  }
  // the main points
  struct {
    double pik;
    double x, y;
  } glowne[] = {{z.PikPK1, 837.932, 0.0},
                {z.PikKK1, 912.815, 3.122},
                {z.PikPK2, 1059.442, 63.856},
                {z.PikKK2, 1114.599, 114.599}};
  for (const auto& g : glowne) {
    p = OblTrasa.PunktTrasyNaPik(g.pik);
    EXPECT_NEAR(p.x, g.x, 2e-3) << g.pik;
    EXPECT_NEAR(p.y, g.y, 2e-3) << g.pik;
  }
}

TEST_F(ZapytaniaTest, DirectionsOnStraightsAndCurves) {
  EXPECT_DOUBLE_EQ(OblTrasa.KierunekTrasyNaPik(400.0), 0.0);
  EXPECT_NEAR(OblTrasa.KierunekTrasyNaPik(DaneUstawieniaTrasy.PikKoncowy - 10), M_PI / 4.0, 1e-9);
  // on clothoid 1 the tangent turns by l^2 / (2 A^2)
  const double l = 50.0;
  EXPECT_NEAR(OblTrasa.KierunekTrasyNaPik(z.PikPK1 + l), l * l / (2 * 150.0 * 150.0), 1e-4);
  // on the arc: perpendicular to the radius from M
  const double s = (z.PikKK1 + z.PikPK2) / 2.0;
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
  const double radial = std::atan2(p.y - 300.781, p.x - 875.413);
  EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(s), radial + M_PI / 2.0, 1e-4);
}

// The direction comes from the element's own tangent: a straight near north or south keeps its
// small deviation (it is not snapped to north or south).
TEST_F(ZapytaniaTest, NearlyVerticalStraightKeepsItsOwnDirection) {
  Oblicz({Zalom(0, 0), Zalom(0, 100)});
  EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(50.0), M_PI / 2.0, 1e-9);
  Oblicz({Zalom(0, 100), Zalom(0, 0)});
  EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(50.0), 3.0 * M_PI / 2.0, 1e-9);
  Oblicz({Zalom(0, 0), Zalom(0.7, 100)});  // 0.007 rad east of north
  EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(50.0), std::atan2(100.0, 0.7), 1e-7);
  Oblicz({Zalom(0, 100), Zalom(-0.7, 0)});
  EXPECT_NEAR(OblTrasa.AzymutTrasyNaPik(50.0), std::atan2(-100.0, -0.7) + 2.0 * M_PI, 1e-7);
}

TEST_F(ZapytaniaTest, ClampingBeforeTheStartAndAfterTheEnd) {
  TPunktXY p = OblTrasa.PunktTrasyNaPik(-100.0);
  EXPECT_NEAR(p.x, 0.0, 1e-9);
  EXPECT_NEAR(p.y, 0.0, 1e-9);
  p = OblTrasa.PunktTrasyNaPik(DaneUstawieniaTrasy.PikKoncowy + 100.0);
  EXPECT_NEAR(p.x, 2000.0, 1e-3);
  EXPECT_NEAR(p.y, 1000.0, 1e-3);
  EXPECT_EQ(OblTrasa.OpisTrasyNaPik(-1.0), "Brak definicji trasy");
}

TEST_F(ZapytaniaTest, PointOffTheArcProjectsBackToItsChainage) {
  const double s = z.PikKK1 + 40.0;
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
  const double ux = (p.x - z.Srodek.x) / 300.0, uy = (p.y - z.Srodek.y) / 300.0;
  TRzutNaLuk r;
  OblTrasa.PikPunktuNaLuku(z, r, p.x + 5 * ux, p.y + 5 * uy);
  EXPECT_EQ(r.NaLuku, 1);
  EXPECT_NEAR(r.Dlugosc, 40.0, 1e-3);
  EXPECT_NEAR(r.Odleglosc, 5.0, 1e-6);
  EXPECT_NEAR(r.x, p.x, 1e-6);
  // on the circle at the start angle of a right-turn arc
  Oblicz({Zalom(0, 0), Zalom(100, 0, 50), Zalom(200, -100)});
  const TZalomTrasy v = ZalomyTrasy[1];
  ASSERT_EQ(v.ZakretWPrawo, 1);
  OblTrasa.PikPunktuNaLuku(v, r, v.PunktPLK.x, v.PunktPLK.y);
  EXPECT_EQ(r.NaLuku, 1);
  EXPECT_NEAR(r.Dlugosc, 0.0, 1e-6);
  EXPECT_NEAR(r.Odleglosc, 0.0, 1e-6);
  // too far from the circle
  OblTrasa.PikPunktuNaLuku(z, r, z.Srodek.x + 500.0, z.Srodek.y);
  EXPECT_EQ(r.NaLuku, 0);
  EXPECT_EQ(r.x, -1.0);
}

TEST_F(ZapytaniaTest, ElementDescriptions) {
  EXPECT_EQ(OblTrasa.OpisTrasyNaPik(z.PikPK1 + 12.35),
            "Klotoida 1, pik =12.35 (16.47%)  z 75.00 zakręt w lewo.");
  EXPECT_EQ(OblTrasa.OpisTrasyNaPik(z.PikPK2 + 12.35),
            "Klotoida 2, pik =62.65 (83.53%) z 75.00 zakręt w lewo.");
  EXPECT_EQ(OblTrasa.OpisTrasyNaPik(500.0), "Prosta , pik =500.00 (59.67%)  z 837.93");
  EXPECT_EQ(OblTrasa.OpisTrasyNaPik(z.PikKK1).rfind("Łuk (klotoidy), pik =0.00 (0.00%)  z 160.6", 0),
            0u);
}

TEST_F(TrasaTest, TouchingCurvesAnswerTheCommonPoint) {
  Oblicz({Zalom(-200, 0), Zalom(100, 0, 170.7), Zalom(200, 100, 170.7), Zalom(500, 100)});
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // make the straight between the curves exactly zero long
  ZalomyTrasy[2].PikPK1 = ZalomyTrasy[1].PikKK2;
  ZalomyTrasy[2].PunktPK1 = ZalomyTrasy[1].PunktKK2;
  const double s = ZalomyTrasy[1].PikKK2;
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_NEAR(p.x, ZalomyTrasy[1].PunktKK2.x, 1e-9);
  EXPECT_NEAR(p.y, ZalomyTrasy[1].PunktKK2.y, 1e-9);
  EXPECT_EQ(OblTrasa.OpisTrasyNaPik(s), "Prosta , pik =0.00 (0.00%)  z 0.00");
}

TEST_F(TrasaTest, BinarySearchAgreesWithTheStraightsOfALongRoute) {
  std::vector<TZalomDane> z;
  for (int i = 0; i < 60; ++i) z.push_back(Zalom(i * 100.0, (i % 2) * 30.0, (i > 0 && i < 59) ? 40 : 0));
  Oblicz(z);
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // every straight's midpoint lies on the segment between its end points
  for (size_t i = 1; i < ZalomyTrasy.size(); ++i) {
    const auto& a = ZalomyTrasy[i - 1];
    const auto& b = ZalomyTrasy[i];
    const TPunktXY p = OblTrasa.PunktTrasyNaPik((a.PikKK2 + b.PikPK1) / 2.0);
    EXPECT_NEAR(p.x, (a.PunktKK2.x + b.PunktPK1.x) / 2.0, 1e-3) << i;
    EXPECT_NEAR(p.y, (a.PunktKK2.y + b.PunktPK1.y) / 2.0, 1e-3) << i;
  }
}

}  // namespace
}  // namespace trasa_test
