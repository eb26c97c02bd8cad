// Clothoid series, element table, placement, nearest point and plane helpers, checked against
// Fresnel integrals computed here by Simpson's rule.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarvo2/core/klotka.h"
#include "tarvo2/core/wiadomosci.h"

namespace tarvo2 {
namespace {

// Local clothoid point at length s: x = int cos(u^2 / 2A^2), y = int sin(u^2 / 2A^2).
void Fresnel(double A, double s, double& x, double& y) {
  // Simpson's rule needs an even number of intervals; an odd n would break the 1, 4, 2, ..., 4, 1
  // pattern of weights below.
  const int n = 4000;
  const double h = s / n;
  double sx = 0, sy = 0;
  for (int i = 0; i <= n; ++i) {
    const double u = i * h;
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    // The tangent angle at length u; its cosine and sine are the slopes of x and y along the
    // curve.
    const double f = u * u / (2 * A * A);
    sx += w * std::cos(f);
    sy += w * std::sin(f);
  }
  x = sx * h / 3;
  y = sy * h / 3;
}

TEST(Klotoida, PunktyZgodneZCalkamiFresnela) {
  for (double A : {30.0, 150.0, 400.0}) {
    // q is a running sum, so the limit lies slightly above 1.5 to keep the last step from being
    // lost to rounding.
    for (double q = 0.05; q <= 1.5001; q += 0.05) {  // s / A
      const double s = q * A;
      double fx = 0, fy = 0;
      Fresnel(A, s, fx, fy);
      const TPunktXY p = OblKlotka.PunktKlotoidy(0, 0, 0, 0, A, s);
      // t = s^2 / A^2 is twice the tangent angle at s.
      const double t = q * q;
      // The series are cut after four terms in x and three in y: the first omitted terms bound
      // their error; up to s = A it is below 1e-6 of the value.
      const double bx = s * std::pow(t, 8) / 175472640.0;
      // The divisors follow from the series in the angle t / 2: 2^8 * 17 * 8! = 175472640 for x
      // and 2^7 * 15 * 7! = 9676800 for y.
      const double by = s * std::pow(t, 7) / 9676800.0;
      // At small q the omitted term is practically zero, so the 1e-9 * s part carries the
      // tolerance there and leaves room for rounding and for the integration.
      EXPECT_NEAR(p.x, fx, 1.2 * bx + 1e-9 * s) << "A=" << A << " s/A=" << q;
      EXPECT_NEAR(p.y, fy, 1.2 * by + 1e-9 * s) << "A=" << A << " s/A=" << q;
      // At s = A the omitted y term is about 1.03e-7 * s against y of about 0.164 * s, a relative
      // error near 6.3e-7, so 1e-6 still holds; beyond that ratio it soon would not. The small
      // addition keeps q = 1 in despite the summing.
      if (q <= 1.0 + 1e-9) {
        EXPECT_NEAR(p.x, fx, 1e-6 * std::fabs(fx));
        EXPECT_NEAR(p.y, fy, 1e-6 * std::fabs(fy));
      }
      // With the start at the origin and azimuth 0, mirroring only changes the sign of y.
      const TPunktXY m = OblKlotka.PunktKlotoidyOdwr(0, 0, 0, 0, A, s);
      EXPECT_DOUBLE_EQ(m.x, p.x);
      EXPECT_DOUBLE_EQ(m.y, -p.y);
    }
  }
}

TEST(Klotoida, PolozenieWPlanieObrotemIPrzesunieciem) {
  // s / A is 0.75, where the cut series is off by roughly 1e-7 m, well inside the 1e-6 used below.
  const double A = 80, s = 60;
  double fx = 0, fy = 0;
  Fresnel(A, s, fx, fy);
  // Zero and one azimuth from each quadrant, so a wrong sign in the rotation cannot cancel out
  // everywhere. The mirrored curve has its local y negated before the rotation.
  for (double az : {0.0, 0.7, 2.0, 3.5, 5.9}) {
    const TPunktXY p = OblKlotka.PunktKlotoidy(100, -50, az, 0, A, s);
    EXPECT_NEAR(p.x, 100 + fx * std::cos(az) - fy * std::sin(az), 1e-6) << az;
    EXPECT_NEAR(p.y, -50 + fx * std::sin(az) + fy * std::cos(az), 1e-6) << az;
    const TPunktXY m = OblKlotka.PunktKlotoidyOdwr(100, -50, az, 0, A, s);
    EXPECT_NEAR(m.x, 100 + fx * std::cos(az) + fy * std::sin(az), 1e-6) << az;
    EXPECT_NEAR(m.y, -50 + fx * std::sin(az) - fy * std::cos(az), 1e-6) << az;
  }
  // A negative local abscissa is placed reflected through the origin (plain arctangent).
  const TPunktXY r = OblKlotka.PunktLokalnyNaGlobalny(0, 0, -3, 4, 0);
  // atan(4 / -3) is -0.927, the direction of (3, -4), so the radius of 5 is laid off to that side.
  EXPECT_NEAR(r.x, 3, 1e-12);
  EXPECT_NEAR(r.y, -4, 1e-12);
  const TPunktXY z = OblKlotka.PunktKlotoidy(5, 6, 1, 0, 0, 10);  // no parameter: no NaN
  EXPECT_EQ(z.x, 5);
  EXPECT_EQ(z.y, 6);
}

TEST(Klotoida, TabelaElementow) {
  const TElementyKlotoidy e = OblKlotka.ElementyKlotoidy(100, 50);
  EXPECT_DOUBLE_EQ(e.R, 100);
  EXPECT_DOUBLE_EQ(e.A, 50);
  // L = A^2 / R = 2500 / 100 = 25, and tau = L / (2R) = 25 / 200 = 0.125.
  EXPECT_DOUBLE_EQ(e.L, 25);
  EXPECT_DOUBLE_EQ(e.tau, 0.125);
  // The shift is close to L^2 / (24R) = 625 / 2400 = 0.2604.
  EXPECT_NEAR(e.H, 0.260, 5e-4);
  double fx = 0, fy = 0;
  Fresnel(50, 25, fx, fy);
  EXPECT_NEAR(e.xk, fx, 1e-6 * fx);
  EXPECT_NEAR(e.yk, fy, 1e-6 * fy);
  EXPECT_NEAR(e.H, e.yk + 100 * std::cos(0.125) - 100, 1e-12);
  EXPECT_NEAR(e.Xs, e.xk - 100 * std::sin(0.125), 1e-12);
  EXPECT_NEAR(e.Ys, 100 + e.H, 1e-12);
  EXPECT_NEAR(e.T, e.xk + e.yk * std::tan(0.125), 1e-12);
  EXPECT_NEAR(e.Td, e.xk - e.yk / std::tan(0.125), 1e-12);
  EXPECT_NEAR(e.Tk, e.yk / std::sin(0.125), 1e-12);
  EXPECT_NEAR(e.N, e.yk / std::cos(0.125), 1e-12);
  EXPECT_NEAR(e.U, e.yk / std::tan(0.125), 1e-12);
  EXPECT_NEAR(e.V, e.yk * std::tan(0.125), 1e-12);
  // The plain table leaves Z at 0; it gets a value at a route vertex, where the turn angle is
  // known.
  EXPECT_EQ(e.Z, 0);
  // Independent: the shifted centre is at R from the end point, along the end normal.
  const double xc = e.xk - 100 * std::sin(e.tau), yc = e.yk + 100 * std::cos(e.tau);
  EXPECT_NEAR(xc, e.Xs, 1e-12);
  EXPECT_NEAR(yc, e.Ys, 1e-12);
  // R = 0 or A = 0: a table without infinities.
  for (auto t : {OblKlotka.ElementyKlotoidy(0, 50), OblKlotka.ElementyKlotoidy(100, 0)}) {
    // These fields have divisors that vanish: L is divided by R, while A = 0 makes tau 0 and with
    // it the tan and sin under Td, Tk and U.
    EXPECT_TRUE(std::isfinite(t.L) && std::isfinite(t.Td) && std::isfinite(t.Tk) &&
                std::isfinite(t.U));
  }
}

TEST(Klotoida, NajblizszyPunkt) {
  const double A = 60, R = 90;
  const double L = A * A / R;  // 40
  double fx = 0, fy = 0;
  Fresnel(A, 25, fx, fy);
  // A point 2 m off the clothoid along its normal at s = 25.
  const double tau = 25.0 * 25.0 / (2 * A * A);
  // (-sin tau, cos tau) is the unit normal to the left of the curve, so the offset is 2 m and s =
  // 25 is the true foot.
  const double px = fx - 2 * std::sin(tau), py = fy + 2 * std::cos(tau);
  const TPunktNaKlotoidzie w = OblKlotka.NajblizszyPunktKlotoidy(50, px, py, 0, 0, 0, R, A);
  EXPECT_EQ(w.Rodzaj, 'K');
  EXPECT_DOUBLE_EQ(w.L, L);
  // The length is allowed more error than the distance: sliding 0.05 m along the curve changes a 2
  // m offset by only about 0.0006 m.
  EXPECT_NEAR(w.Dlugosc, 25, 0.05);
  EXPECT_DOUBLE_EQ(w.Dlugosc, w.Dlugosc2);
  EXPECT_NEAR(w.Odleglosc, 2, 0.01);
  EXPECT_NEAR(w.x, fx, 0.05);
  // Negating y of the point mirrors the whole problem, so the same length must come back, with
  // kind 'L' instead of 'K'.
  const TPunktNaKlotoidzie m = OblKlotka.NajblizszyPunktKlotoidyOdwr(50, px, -py, 0, 0, 0, R, A);
  EXPECT_EQ(m.Rodzaj, 'L');
  EXPECT_NEAR(m.Dlugosc, 25, 0.05);
  EXPECT_NEAR(m.y, -fy, 0.05);
  // R = 0 would make L = A^2 / R infinite; the result must stay finite.
  const TPunktNaKlotoidzie z = OblKlotka.NajblizszyPunktKlotoidy(0, 1, 1, 0, 0, 0, 0, A);
  EXPECT_TRUE(std::isfinite(z.x) && std::isfinite(z.Odleglosc));
}

TEST(KlotkaPomocnicze, KatKierunkuIProste) {
  // A difference of 0.005 in x counts as vertical: the result is the nine-decimal constant, not
  // atan(600) = 1.56913.
  EXPECT_DOUBLE_EQ(OblKlotka.KatKierunku(0, 0, 0.005, 3), 1.570796327);
  EXPECT_DOUBLE_EQ(OblKlotka.KatKierunku(0, 0, -0.005, -3), 4.712388981);
  EXPECT_NEAR(OblKlotka.KatKierunku(0, 0, -1, -1), 3.141592654 + std::atan(1.0), 1e-15);
  EXPECT_NEAR(OblKlotka.KatKierunku(0, 0, 1, -1), 6.283185308 - std::atan(1.0), 1e-15);
  EXPECT_DOUBLE_EQ(OblKlotka.KatKierunku(1, 1, 1, 1), 0.0);
  // The 0.009 step in x also counts as vertical and is coded as slope 1e9 with intercept 0, so b
  // says nothing about where such a line lies.
  const TProstaKB p = OblKlotka.ProstaKB(5, 0, 5.009, 10);
  EXPECT_EQ(p.k, 1e9);
  EXPECT_EQ(p.b, 0);
  const TProstaKB q = OblKlotka.ProstaKB(0, 1, 2, 5);
  EXPECT_DOUBLE_EQ(q.k, 2);
  EXPECT_DOUBLE_EQ(q.b, 1);
  TPunktXY f = OblKlotka.RzutNaProstaKB(1, 0, 0, 2);
  EXPECT_NEAR(f.x, 1, 1e-12);
  EXPECT_NEAR(f.y, 1, 1e-12);
  // The perpendicular to a level line has no finite slope, so the foot takes x from the point and
  // y from b.
  f = OblKlotka.RzutNaProstaKB(0, 3, 7, -1);
  EXPECT_EQ(f.x, 7);
  EXPECT_EQ(f.y, 3);
  EXPECT_DOUBLE_EQ(OblKlotka.Odleglosc(0, 0, 3, 4), 5);
}

TEST(KlotkaPomocnicze, SrodkiLukowIPunktyLuku) {
  TSrodkiLukow c = OblKlotka.SrodkiLukow(0, 0, 10, 0, 10, 0, 10, 10, 2);
  // The order of the four candidates is part of the check, since they are compared index by index.
  const double ox[4] = {8, 12, 8, 12}, oy[4] = {2, -2, -2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.x[i], ox[i], 1e-12) << i;
    EXPECT_NEAR(c.y[i], oy[i], 1e-12) << i;
  }
  // General lines: every candidate lies at R from both lines.
  c = OblKlotka.SrodkiLukow(0, 0, 10, 3, 10, 3, 20, -5, 4);
  for (int i = 0; i < 4; ++i) {
    const double d1 = std::fabs(3 * c.x[i] - 10 * c.y[i]) / std::hypot(3, 10);
    const double d2 = std::fabs(-8 * (c.x[i] - 10) - 10 * (c.y[i] - 3)) / std::hypot(8, 10);
    EXPECT_NEAR(d1, 4, 1e-9) << i;
    EXPECT_NEAR(d2, 4, 1e-9) << i;
  }
  // The angle is measured from the y axis, so x grows with sin t; the reversed arc mirrors x about
  // the centre and keeps y.
  for (double t : {0.3, 1.7, 4.0}) {
    const TPunktXY a = OblKlotka.PunktNaLuku(10, 20, 5, t);
    const TPunktXY b = OblKlotka.PunktNaLukuOdwr(10, 20, 5, t);
    EXPECT_NEAR(a.y, b.y, 1e-8);
    EXPECT_NEAR(a.x - 10, -(b.x - 10), 1e-8);
    EXPECT_NEAR(a.x, 10 + 5 * std::sin(t), 1e-15);
  }
}

TEST(KlotkaPomocnicze, PrzeciecieProstychKBRownolegle) {
  std::string pokazane;
  // The handler is global and captures a local string by reference, so the previous one must be
  // put back before this test returns. The checks in between use EXPECT, not ASSERT, so that a
  // failure cannot skip the last line.
  const auto poprz = UstawObslugeWiadomosci([&](const std::string& s) { pokazane = s; });
  TPunktXY w{7, 8};
  EXPECT_TRUE(OblKlotka.PrzeciecieProstychKB(1, 0, -1, 4, w));
  EXPECT_NEAR(w.x, 2, 1e-12);
  EXPECT_NEAR(w.y, 2, 1e-12);
  // Marker values again, to show that parallel lines leave the output point untouched.
  w = TPunktXY{7, 8};
  EXPECT_FALSE(OblKlotka.PrzeciecieProstychKB(1, 0, 1, 4, w));
  EXPECT_EQ(w.x, 7);
  EXPECT_EQ(w.y, 8);
  EXPECT_EQ(pokazane, "Proste równoległe");
  UstawObslugeWiadomosci(poprz);
}

}  // namespace
}  // namespace tarvo2
