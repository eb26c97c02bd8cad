// Fillet arcs between two straight legs: the named corners and a sweep of every case checked
// against the geometry of a tangent circle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tarvo2/core/funkcje_luki.h"
#include "tarvo2/core/klotka.h"

namespace tarvo2 {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Odl(TPunktXY a, TPunktXY b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Twice the triangle area, taken from the cross product, divided by the base length gives the
// perpendicular distance. It is measured to the whole line through a and b, not just the segment,
// and a and b must differ or the division is by zero.
double OdProstej(TPunktXY p, TPunktXY a, TPunktXY b) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
         std::hypot(b.x - a.x, b.y - a.y);
}
// The angles of an arc only make sense together with ZakretWPrawo, which selects the function that
// turns them into points.
TPunktXY PunktLuku(const TLukZalomu& l, double t) {
  return l.ZakretWPrawo ? OblKlotka.PunktNaLuku(l.Srodek.x, l.Srodek.y, l.R, t)
                        : OblKlotka.PunktNaLukuOdwr(l.Srodek.x, l.Srodek.y, l.R, t);
}

// A 45 degree corner with R = 1: T = tan(22.5 deg) = 0.4142, so the arc starts that far before the
// corner, at x = 1 - sqrt(2), with the centre straight above that point.
TEST(LukMiedzyProstymi, PrzypadekPierwszyWLewo) {
  TLukZalomu l;
  FunkcjeLUKI.LukMiedzyProstymi(l, -1, 0, 0, 0, 1, 1, 1);
  EXPECT_EQ(l.Etykieta, "1");
  EXPECT_EQ(l.Kwadrant, 'N');
  EXPECT_EQ(l.ZakretWPrawo, 0);
  EXPECT_NEAR(l.Srodek.x, 1 - std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(l.Srodek.y, 1, 1e-9);
  EXPECT_NEAR(l.PunktPLK.x, 1 - std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(l.PunktPLK.y, 0, 1e-9);
  EXPECT_NEAR(l.KatPoczatku, kPi, 1e-8);
  EXPECT_NEAR(l.KatKonca, 5 * kPi / 4, 1e-8);
  EXPECT_NEAR(l.DlugoscLuku, kPi / 4, 1e-8);
  EXPECT_NEAR(l.KatZwrotu, kPi / 4, 1e-12);
  EXPECT_NEAR(l.T, std::sqrt(2.0) - 1, 1e-9);
  EXPECT_FLOAT_EQ(l.R, 1.0f);
}

// The second leg doubles back, so the deflection is 135 degrees and T = tan(67.5 deg) = 2.4142,
// longer than the legs given. The tangent points may therefore lie beyond the ends of the legs.
TEST(LukMiedzyProstymi, PozniejszyPrzypadekNadpisuje) {
  TLukZalomu l;
  FunkcjeLUKI.LukMiedzyProstymi(l, 1, 0, 0, 0, 1, 1, 1);
  EXPECT_EQ(l.Etykieta, "13");  // case 9 matched first, case 13 overwrote it
  EXPECT_EQ(l.Kwadrant, 'E');
  EXPECT_EQ(l.ZakretWPrawo, 1);
  EXPECT_NEAR(l.Srodek.x, 1 + std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(l.Srodek.y, 1, 1e-9);
  EXPECT_NEAR(l.KatPoczatku, kPi, 1e-8);
  EXPECT_NEAR(l.KatKonca, 7 * kPi / 4, 1e-8);
  EXPECT_NEAR(l.T, 1 + std::sqrt(2.0), 1e-9);
}

TEST(LukMiedzyProstymi, RodzinyPionowe) {
  TLukZalomu l;
  FunkcjeLUKI.LukMiedzyProstymi(l, -1, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(l.Etykieta, "1 2Pion");
  EXPECT_EQ(l.Kwadrant, 'N');
  EXPECT_NEAR(l.Srodek.x, -1, 1e-9);
  EXPECT_NEAR(l.Srodek.y, 1, 1e-9);
  EXPECT_NEAR(l.PunktPLK.x, -1, 1e-9);
  EXPECT_NEAR(l.PunktPLK.y, 0, 1e-9);
  EXPECT_NEAR(l.PunktKLK.x, 0, 1e-9);
  EXPECT_NEAR(l.PunktKLK.y, 1, 1e-9);
  // Measured from +y towards +x, pi/2 points from the centre (-1, 1) to PunktKLK and pi to
  // PunktPLK, so the smaller angle belongs to the end of the arc here.
  EXPECT_NEAR(l.KatPoczatku, kPi / 2, 1e-8);
  EXPECT_NEAR(l.KatKonca, kPi, 1e-8);
  EXPECT_EQ(l.ZakretWPrawo, 1);

  FunkcjeLUKI.LukMiedzyProstymi(l, 0, -1, 0, 0, 1, 0, 1);
  EXPECT_EQ(l.Etykieta, "1 1Pion");
  EXPECT_EQ(l.Kwadrant, 'S');
  EXPECT_NEAR(l.Srodek.x, 1, 1e-9);
  EXPECT_NEAR(l.Srodek.y, -1, 1e-9);
  EXPECT_NEAR(l.PunktPLK.x, 0, 1e-9);
  EXPECT_NEAR(l.PunktPLK.y, -1, 1e-9);
  EXPECT_NEAR(l.PunktKLK.x, 1, 1e-9);
  EXPECT_NEAR(l.PunktKLK.y, 0, 1e-9);
  // The start angle goes below zero rather than wrapping to 3pi/2, which keeps it smaller than the
  // end angle 0.
  EXPECT_NEAR(l.KatPoczatku, -kPi / 2, 1e-8);
  EXPECT_NEAR(l.KatKonca, 0, 1e-8);
  EXPECT_EQ(l.ZakretWPrawo, 1);
}

TEST(LukMiedzyProstymi, DuzeWspolrzedneJakBliskie) {
  const double X = 5600100, Y = 7400100;
  TLukZalomu bl, da;
  FunkcjeLUKI.LukMiedzyProstymi(bl, 10100 - 40, 10100 - 5, 10100, 10100, 10100 + 30, 10100 + 50,
                                25);
  FunkcjeLUKI.LukMiedzyProstymi(da, X - 40, Y - 5, X, Y, X + 30, Y + 50, 25);
  EXPECT_EQ(bl.Etykieta, da.Etykieta);
  EXPECT_NEAR(da.Srodek.x - X, bl.Srodek.x - 10100, 1e-6);
  EXPECT_NEAR(da.Srodek.y - Y, bl.Srodek.y - 10100, 1e-6);
  EXPECT_NEAR(da.PunktSLK.x - X, bl.PunktSLK.x - 10100, 1e-6);
  EXPECT_NEAR(da.PunktKLK.y - Y, bl.PunktKLK.y - 10100, 1e-6);
  // Both corners have the same whole-number differences between points, which doubles hold
  // exactly, so the angles and length must agree far more closely than the shifted positions.
  EXPECT_DOUBLE_EQ(da.KatPoczatku, bl.KatPoczatku);
  EXPECT_DOUBLE_EQ(da.DlugoscLuku, bl.DlugoscLuku);
}

TEST(LukMiedzyProstymi, NaJednejProstejTylkoPromien) {
  TLukZalomu l;
  // A marker value: it must survive the call, showing that a corner without deflection leaves this
  // field as it was.
  l.KatKonca = 123;
  FunkcjeLUKI.LukMiedzyProstymi(l, 0, 0, 10, 10, 20, 20, 5);
  EXPECT_FLOAT_EQ(l.R, 5.0f);
  EXPECT_TRUE(l.Etykieta.empty());
  EXPECT_EQ(l.KatKonca, 123);
}

// Every corner of a sweep: a tangent circle in the inner side, the arc between the tangent
// points through the point nearest to the corner, the length R times the deflection.
TEST(LukMiedzyProstymi, PrzegladWszystkichPrzypadkow) {
  std::set<std::string> etykiety;
  const double R = 7;
  for (double k1 = 0.05; k1 < 2 * kPi; k1 += 0.29) {
    // Signed deflections, positive to the left. None is 0 or reaches pi, and the largest gives T =
    // 7 * tan(1.15) = 15.6, well within the legs of 50.
    for (double zw : {-2.3, -1.4, -0.5, 0.4, 1.2, 2.2}) {
      const double k2 = k1 + zw;
      const TPunktXY p2{300, -200};
      const TPunktXY p1{p2.x - 50 * std::cos(k1), p2.y - 50 * std::sin(k1)};
      const TPunktXY p3{p2.x + 50 * std::cos(k2), p2.y + 50 * std::sin(k2)};
      TLukZalomu l;
      FunkcjeLUKI.LukMiedzyProstymi(l, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, R);
      const std::string e = l.Etykieta;
      // An empty label means no arc was computed, so the sweep stops here instead of checking
      // unset fields.
      ASSERT_FALSE(e.empty()) << k1 << " " << zw;
      etykiety.insert(e);
      EXPECT_NEAR(OdProstej(l.Srodek, p1, p2), R, 1e-6) << e;
      EXPECT_NEAR(OdProstej(l.Srodek, p2, p3), R, 1e-6) << e;
      EXPECT_NEAR(Odl(l.PunktPLK, l.Srodek), R, 1e-6) << e;
      EXPECT_NEAR(Odl(l.PunktKLK, l.Srodek), R, 1e-6) << e;
      EXPECT_NEAR(OdProstej(l.PunktPLK, p1, p2), 0, 1e-6) << e;
      EXPECT_NEAR(OdProstej(l.PunktKLK, p2, p3), 0, 1e-6) << e;
      EXPECT_NEAR(l.KatZwrotu, std::fabs(zw), 1e-6) << e;
      EXPECT_NEAR(l.T, R * std::tan(std::fabs(zw) / 2), 1e-6) << e;
      EXPECT_GT(l.KatKonca, l.KatPoczatku) << e;
      EXPECT_NEAR(l.DlugoscLuku, R * std::fabs(zw), 1e-6) << e;
      // The arc's ends are the tangent points and its middle is nearest to the corner.
      const TPunktXY a = PunktLuku(l, l.KatPoczatku), b = PunktLuku(l, l.KatKonca);
      // Since the angles must increase, the start angle may fall on either tangent point, so both
      // orders are accepted.
      const bool wprost = Odl(a, l.PunktPLK) < 1e-6 && Odl(b, l.PunktKLK) < 1e-6;
      const bool odwrot = Odl(a, l.PunktKLK) < 1e-6 && Odl(b, l.PunktPLK) < 1e-6;
      EXPECT_TRUE(wprost || odwrot) << e;
      EXPECT_NEAR(Odl(l.PunktSLK, p2), l.B, 1e-6) << e;
    }
  }
  // Guards the sweep itself: its corners must reach at least 12 differently labelled cases.
  EXPECT_GE(etykiety.size(), 12u);
}

}  // namespace
}  // namespace tarvo2
