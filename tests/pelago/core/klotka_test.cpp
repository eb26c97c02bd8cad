/*
 * Checks the geometry of a circular arc laid into a route vertex, with or without a clothoid on
 * either side. Admissible parameters A come from a set of criteria, LukZKlotoidami and its
 * variants bring the requested A into that range, and the resulting points are compared with
 * worked examples and with an independent integration of the curve. The design speed, the
 * criteria's coefficients and their switches are globals, so the fixture sets them before each
 * test and resets the model afterwards. Most vertices lie at (0, 0), which makes the distance of a
 * point from the vertex a plain hypot.
 */
#include "pelago/core/klotka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// Point of the clothoid s^2/(2 A^2) at length s from p0 in direction a, turning left (zn = 1)
// or right (zn = -1): Simpson's rule on cos and sin of the tangent angle.
TPunktXY Fresnel(TPunktXY p0, double a, double A, double s, double zn) {
  // Simpson's rule needs an even number of intervals: the weights run 1, 4, 2, ..., 4, 1 and the
  // sum is multiplied by h / 3.
  const int n = 20000;
  const double h = s / n;
  double sx = 0.0, sy = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double u = i * h;
    // Curvature grows evenly with length, so the tangent turns with its square: at the end, where
    // s = A^2 / R, the turn is s / (2R).
    const double th = a + zn * u * u / (2.0 * A * A);
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    sx += w * std::cos(th);
    sy += w * std::sin(th);
  }
  return TPunktXY{p0.X + sx * h / 3.0, p0.Y + sy * h / 3.0};
}

class KlotkaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    // The arc methods take just points, a radius and parameters, and get the rest of the design
    // data from these globals. The values equal the arguments given to ZakresA in the criteria
    // test, so for the same vertex both give a range of 98.98 to 148.02.
    VProj = 60.0f;
    ParamK = 0.5f;
    ParamP = 0.009f;
    ParamB = 3.0f;
    ParamI = 0.05f;
    OdsunHmin = 0.5f;
    OdsunHmax = 2.5f;
    // These switches turn the optional criteria on. W1, W2 and W7 have none and stay in force.
    DaneUstawieniaTrasy.WarunekW3 = DaneUstawieniaTrasy.WarunekW4 = 1;
    DaneUstawieniaTrasy.WarunekW5 = DaneUstawieniaTrasy.WarunekW6 = 1;
    DaneUstawieniaTrasy.WarunekW8 = 1;
  }
  void TearDown() override { ZmienneProg.NowyModel(); }
};

TEST_F(KlotkaTest, ElementTableForR300A150) {
  TParametryKlotoidy k;
  // A value set beforehand shows whether the table writes this field; it must not.
  k.Z = 7.0;
  OblKlotka.TablicaKlotoidy(300.0, 150.0, k);
  // L = A^2 / R = 22500 / 300 = 75, and Tau = L / (2R) = 75 / 600 = 0.125.
  EXPECT_DOUBLE_EQ(k.L, 75.0);
  EXPECT_DOUBLE_EQ(k.Tau, 0.125);
  const double tol = 1e-4;
  // The expected values are rounded to four decimals, hence the tolerance. They also fit one
  // another: Ys = R + H, U = X - Td, N = Y / cos(Tau) and V = Y * tan(Tau).
  EXPECT_NEAR(k.X, 74.8829, tol);
  EXPECT_NEAR(k.Y, 3.1215, tol);
  EXPECT_NEAR(k.H, 0.7808, tol);
  EXPECT_NEAR(k.Xs, 37.4805, tol);
  EXPECT_NEAR(k.Ys, 300.7808, tol);
  EXPECT_NEAR(k.T, 75.2751, tol);
  EXPECT_NEAR(k.Td, 50.0410, tol);
  EXPECT_NEAR(k.Tk, 25.0372, tol);
  EXPECT_NEAR(k.N, 3.1461, tol);
  EXPECT_NEAR(k.U, 24.8419, tol);
  EXPECT_NEAR(k.V, 0.3922, tol);
  EXPECT_DOUBLE_EQ(k.Z, 7.0);  // the last fields are left as they were
}

TEST_F(KlotkaTest, LocalPointUsesThePrincipalArctangent) {
  // A quarter turn to the left takes the local (3, 4) to (-4, 3), which is then added to the
  // origin (10, 20).
  const TPunktXY a = OblKlotka.PunktLokalnyNaGlobalny(10.0, 20.0, 3.0, 4.0, kPI2);
  EXPECT_NEAR(a.X, 10.0 - 4.0, 1e-8);
  EXPECT_NEAR(a.Y, 20.0 + 3.0, 1e-8);
  // A negative first local coordinate lands on the far side: (-u, -v) turned.
  const TPunktXY b = OblKlotka.PunktLokalnyNaGlobalny(0.0, 0.0, -3.0, 4.0, 0.0);
  EXPECT_NEAR(b.X, 3.0, 1e-9);
  EXPECT_NEAR(b.Y, -4.0, 1e-9);
  // With a first coordinate of 0 there is no quotient to take the arctangent of. The point is then
  // set at the distance 5 along the direction 1.0 itself, whatever the sign of the second
  // coordinate.
  const TPunktXY c = OblKlotka.PunktLokalnyNaGlobalny(0.0, 0.0, 0.0, -5.0, 1.0);
  EXPECT_NEAR(c.X, 5.0 * std::cos(1.0), 1e-12);
  EXPECT_NEAR(c.Y, 5.0 * std::sin(1.0), 1e-12);
}

TEST_F(KlotkaTest, CriteriaAndRangeWithSwitches) {
  // Deflection and arc length of the vertex in PlainArcWorkedExample: 168.83 is about 200 *
  // 0.8442.
  const float g = 0.8442f, luk = 168.83f;
  TZakresA z = OblKlotka.ZakresA(60, 200, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, luk);
  // Amin is the largest of the lower bounds and Amax the smallest of the upper ones. Both come
  // from the offset limits here: (24 * 0.5 * 200^3)^(1/4) = 98.98, and the same with 2.5 gives
  // 148.02. The bounds checked singly below are all less strict.
  EXPECT_NEAR(z.Amin, 98.98, 0.01);
  EXPECT_NEAR(z.Amax, 148.02, 0.01);
  EXPECT_NEAR(OblKlotka.AminDynamiki(60, 0.5f), std::sqrt(216000.0 / 23.5), 1e-3);
  EXPECT_NEAR(OblKlotka.AminRampy(200, 0.009f, 3, 0.05f), std::sqrt(200.0 * 3 * 0.05 / 0.009),
              1e-3);
  EXPECT_NEAR(OblKlotka.AminEstetyki(200), 66.0, 1e-4);
  EXPECT_NEAR(OblKlotka.AminProporcji(200, luk), std::sqrt(200.0 * 168.83 / 5.0), 1e-3);
  EXPECT_NEAR(OblKlotka.AmaxGeometrii(200, g), 200.0 * std::sqrt(0.8442), 1e-3);
  EXPECT_NEAR(OblKlotka.AmaxProporcji(200, luk), std::sqrt(200.0 * 168.83 / 1.5), 1e-3);

  // Without W4 the lower offset bound falls away and the next largest takes over: 95.87 from
  // AminDynamiki.
  DaneUstawieniaTrasy.WarunekW4 = 0;
  z = OblKlotka.ZakresA(60, 200, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, luk);
  EXPECT_NEAR(z.Amin, 95.87, 0.01);
  // All optional criteria off: W1, W2 and W7 remain.
  DaneUstawieniaTrasy.WarunekW3 = DaneUstawieniaTrasy.WarunekW5 = 0;
  DaneUstawieniaTrasy.WarunekW6 = DaneUstawieniaTrasy.WarunekW8 = 0;
  z = OblKlotka.ZakresA(60, 200, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, luk);
  EXPECT_NEAR(z.Amin, 95.87, 0.01);
  // With the optional criteria off the upper bound is the geometric one, about 183.8, so the two
  // clothoids together may use up the whole deflection.
  EXPECT_NEAR(z.Amax, 200.0 * std::sqrt(0.8442), 0.01);
  // A row with k and p of 0 gives W1 and W2 no value: they are not applied.
  z = OblKlotka.ZakresA(60, 200, 0.0f, 0.0f, 3, 0.05f, 0.5f, 2.5f, g, luk);
  // With no lower bound left the range starts at 0.
  EXPECT_FLOAT_EQ(z.Amin, 0.0f);
  EXPECT_TRUE(std::isfinite(z.Amax));
}

TEST_F(KlotkaTest, LargeDeflectionGivesAnEmptyRangeAndThePlainArc) {
  const TZakresA z = OblKlotka.ZakresA(60, 400, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, 2.5f, 1000);
  // The lower bound from proportion is sqrt(400 * 1000 / 5) = 282.8, while the upper offset bound
  // is (24 * 2.5 * 400^3)^(1/4) = 248.9, so no parameter fits.
  EXPECT_GT(z.Amin, z.Amax);
  // A vertex of radius 400 turning by about 2.5 rad.
  TZalomTrasy zal;
  const double a = 2.5;
  OblKlotka.LukZKlotoidamiOgolny(zal, -1000, 0, 0, 0, 1000 * std::cos(a), 1000 * std::sin(a),
                                 400, 150, 150);
  // An empty range drops the clothoids although 150 was asked for on both sides, and the arc is
  // still laid. The crossed limits stay in the vertex, where a caller can see the reason.
  EXPECT_EQ(zal.JestKlotoida, 0);
  EXPECT_EQ(zal.JestLuk, 1);
  EXPECT_GT(zal.Amin, zal.Amax);
}

TEST_F(KlotkaTest, PlainArcWorkedExample) {
  TZalomTrasy z;
  OblKlotka.LukZKlotoidamiOgolny(z, -100, 50, 0, 0, 100, 40, 200, 0, 0);
  EXPECT_EQ(z.Etykieta, "1");
  EXPECT_EQ(z.Cwiartka, 'N');
  EXPECT_EQ(z.ZwrotPrawy, 0);
  EXPECT_NEAR(z.XS, 9.111, 1e-3);
  EXPECT_NEAR(z.YS, 219.051, 1e-3);
  // The arc's angles differ by the deflection Gamma, and L = R * Gamma.
  EXPECT_NEAR(z.KatKoncowy - z.KatPoczatkowy, 3.5221 - 2.6779, 1e-4);
  EXPECT_NEAR(z.L, 168.83, 0.01);
  EXPECT_NEAR(z.Gamma, 0.8442, 1e-4);
  // T = R * tan(Gamma / 2) is the distance from the vertex to the arc's ends, and B = R * (1 /
  // cos(Gamma / 2) - 1) the distance to its middle.
  EXPECT_NEAR(z.T, 89.81, 0.01);
  EXPECT_NEAR(z.B, 19.24, 0.01);
  EXPECT_EQ(z.JestKlotoida, 0);
  // The middle point lies on the arc on the vertex's side of the centre.
  EXPECT_NEAR(std::hypot(z.PunktSLK.X - z.XS, z.PunktSLK.Y - z.YS), 200.0, 1e-6);
  EXPECT_NEAR(std::hypot(z.PunktSLK.X, z.PunktSLK.Y), z.B, 1e-6);
}

// Neighbours of a vertex at (0, 0): the route comes from (x1, y1) and leaves towards (x4, y4).
struct Uklad {
  const char* nazwa;
  double x1, y1, x4, y4;
};

// The clothoid ends checked against Fresnel integrals computed here: KK1 from PK1 along
// AzymutK1, KK2 backwards to PK2, both on the circle of radius R about the centre, the tangent
// there square to the radius.
class KlotkaFresnel : public KlotkaTest, public ::testing::WithParamInterface<Uklad> {};

TEST_P(KlotkaFresnel, ClothoidEndsMatchTheIntegrals) {
  const Uklad u = GetParam();
  TZalomTrasy z;
  const double R = 200, A = 100;
  // A straight with the same X at both ends has no finite slope, so each of the two vertical cases
  // has its own method.
  if (std::fabs(u.x1) < 0.001) {
    OblKlotka.LukZKlotoidami1Pion(z, u.x1, u.y1, 0, 0, u.x4, u.y4, R, A, A);
  } else if (std::fabs(u.x4) < 0.001) {
    OblKlotka.LukZKlotoidami2Pion(z, u.x1, u.y1, 0, 0, u.x4, u.y4, R, A, A);
  } else {
    OblKlotka.LukZKlotoidamiOgolny(z, u.x1, u.y1, 0, 0, u.x4, u.y4, R, A, A);
  }
  // Without clothoids the lengths and parameters used below would mean nothing, so the test stops
  // here.
  ASSERT_EQ(z.JestKlotoida, 1) << u.nazwa;
  // The parameter may have been brought into the admissible range.
  const double A1 = z.Klotoida1.A, L1 = A1 * A1 / R, A2 = z.Klotoida2.A, L2 = A2 * A2 / R;
  // A right turn bends the tangent angle downwards, a left turn upwards.
  const double zn1 = z.ZwrotPrawy ? -1.0 : 1.0;
  const TPunktXY kk1 = Fresnel(z.PunktPK1, z.AzymutK1, A1, L1, zn1);
  // Makes the tolerance relative to the size of the coordinates; the 1 keeps it from shrinking to
  // nothing near the origin.
  const double skala = std::hypot(kk1.X, kk1.Y) + 1.0;
  EXPECT_NEAR(z.PunktKK1.X, kk1.X, 1e-6 * skala) << u.nazwa;
  EXPECT_NEAR(z.PunktKK1.Y, kk1.Y, 1e-6 * skala) << u.nazwa;
  EXPECT_NEAR(std::hypot(kk1.X - z.XS, kk1.Y - z.YS), R, 1e-4 * R) << u.nazwa;
  // Tangent at KK1 square to the radius.
  const double th1 = z.AzymutK1 + zn1 * L1 * L1 / (2 * A1 * A1);
  // The scalar product of the unit tangent and the radius, divided by R, is the cosine of the
  // angle between them: 0 when they are square.
  const double cos1 = (std::cos(th1) * (kk1.X - z.XS) + std::sin(th1) * (kk1.Y - z.YS)) / R;
  EXPECT_NEAR(cos1, 0.0, 1e-4) << u.nazwa;

  // The second clothoid is followed against the route, from its far end on the straight back to
  // the arc, so its bend has the opposite sign to the first.
  const double zn2 = z.ZwrotPrawy ? 1.0 : -1.0;
  const TPunktXY pk2 = Fresnel(z.PunktKK2, z.AzymutK2, A2, L2, zn2);
  EXPECT_NEAR(z.PunktPK2.X, pk2.X, 1e-6 * skala) << u.nazwa;
  EXPECT_NEAR(z.PunktPK2.Y, pk2.Y, 1e-6 * skala) << u.nazwa;
  EXPECT_NEAR(std::hypot(pk2.X - z.XS, pk2.Y - z.YS), R, 1e-4 * R) << u.nazwa;
  const double th2 = z.AzymutK2 + zn2 * L2 * L2 / (2 * A2 * A2);
  const double cos2 = (std::cos(th2) * (pk2.X - z.XS) + std::sin(th2) * (pk2.Y - z.YS)) / R;
  EXPECT_NEAR(cos2, 0.0, 1e-4) << u.nazwa;
  // The arc runs from KK1 to PK2.
  EXPECT_NEAR(z.L, R * (z.KatKoncowy - z.KatPoczatkowy), 1e-9);
  EXPECT_GT(z.L, 0.0);
}

// Each of the three variants appears with a left and a right turn.
INSTANTIATE_TEST_SUITE_P(Uklady, KlotkaFresnel,
                         ::testing::Values(Uklad{"ogolny", -100, 50, 100, 40},
                                           Uklad{"ogolny w prawo", -100, -50, 100, -40},
                                           Uklad{"pierwsza pionowa", 0, -300, 300, 150},
                                           Uklad{"pierwsza pionowa w lewo", 0, -300, -300, 150},
                                           Uklad{"druga pionowa", -300, -150, 0, 300},
                                           Uklad{"druga pionowa w prawo", -300, 150, 0, 300}));

TEST_F(KlotkaTest, ClothoidWorkedExample) {
  TZalomTrasy z;
  OblKlotka.LukZKlotoidamiOgolny(z, -100, 50, 0, 0, 100, 40, 200, 100, 100);
  EXPECT_NEAR(z.Amin, 98.98, 0.01);
  EXPECT_NEAR(z.Amax, 148.02, 0.01);
  // 100 lies between Amin and Amax, so it is kept as requested, and L = 100^2 / 200 = 50.
  EXPECT_DOUBLE_EQ(z.Klotoida1.A, 100.0);
  EXPECT_DOUBLE_EQ(z.Klotoida1.L, 50.0);
  EXPECT_DOUBLE_EQ(z.Klotoida2.L, 50.0);
  const double t = 2e-3;
  EXPECT_NEAR(z.XS, 9.135, t);
  EXPECT_NEAR(z.YS, 219.621, t);
  EXPECT_NEAR(z.PunktPK1.X, -102.889, t);
  EXPECT_NEAR(z.PunktPK1.Y, 51.445, t);
  EXPECT_NEAR(z.PunktKK1.X, -57.307, t);
  EXPECT_NEAR(z.PunktKK1.Y, 30.980, t);
  EXPECT_NEAR(z.PunktPK2.X, 59.682, t);
  EXPECT_NEAR(z.PunktPK2.Y, 26.114, t);
  EXPECT_NEAR(z.PunktKK2.X, 106.806, t);
  EXPECT_NEAR(z.PunktKK2.Y, 42.723, t);
  // The distance from the vertex to PK1: hypot(102.889, 51.445) = 115.034.
  EXPECT_NEAR(z.T1, 115.034, t);
  EXPECT_NEAR(z.T2, 115.034, t);
  // Each clothoid turns the route by 50 / 400 = 0.125 rad, so the two take 0.25 * 200 = 50 off the
  // plain arc's 168.83.
  EXPECT_NEAR(z.L, 118.83, 0.01);
  // The distance from the vertex to the arc with clothoids in place: the centre is hypot(9.135,
  // 219.621) = 219.811 away, less the radius of 200.
  EXPECT_NEAR(z.Klotoida1.Z, 19.811, t);
  // Both azimuths point from the outer end towards the vertex, which is why the turn flags ZwrotK1
  // and ZwrotK2 differ on one and the same bend.
  EXPECT_NEAR(z.AzymutK1, 5.8195, 1e-4);
  EXPECT_NEAR(z.AzymutK2, 3.5221, 1e-4);
  EXPECT_EQ(z.ZwrotK1, 0);
  EXPECT_EQ(z.ZwrotK2, 1);
  // The plain arc's tangent and external distance are kept.
  EXPECT_NEAR(z.T, 89.81, 0.01);
  EXPECT_NEAR(z.B, 19.24, 0.01);
  // Arc start and end are the clothoid ends on the arc.
  EXPECT_EQ(z.PunktPLK, z.PunktKK1);
  EXPECT_EQ(z.PunktKLK, z.PunktPK2);
}

TEST_F(KlotkaTest, ParametersAreClampedToTheRange) {
  struct Wiersz {
    double A1;
    bool klotoida;
    double oczekiwane;  // < 0: Amin, > 1000: Amax
  };
  // For this vertex the range is 98.98 to 148.02, so 60 is raised and 200 lowered. A parameter as
  // small as 0.01 counts as none, and the vertex then gets no clothoids even though the other one
  // is 100.
  const Wiersz w[] = {{60, true, -1}, {200, true, 2000}, {0.01, false, 0}};
  for (const Wiersz& r : w) {
    TZalomTrasy z;
    OblKlotka.LukZKlotoidamiOgolny(z, -100, 50, 0, 0, 100, 40, 200, r.A1, 100);
    EXPECT_EQ(z.JestKlotoida, r.klotoida ? 1 : 0) << r.A1;
    if (r.oczekiwane < 0) {
      EXPECT_NEAR(z.Klotoida1.A, z.Amin, 1e-5);
    }
    if (r.oczekiwane > 1000) {
      EXPECT_NEAR(z.Klotoida1.A, z.Amax, 1e-4);
    }
  }
}

TEST_F(KlotkaTest, CaseTablesOfTheThreeVariants) {
  using W = TOblKlotka::Wariant;
  struct Wiersz {
    W w;
    double x1, y1, x4, y4;
    int nr;
    char c;
    int zp;
  };
  // Vertex at (0, 0).
  const Wiersz tab[] = {
      {W::Pion1, 0, -10, 10, 5, 1, 'S', 1},   {W::Pion1, 0, -10, -10, 5, 2, 'W', 0},
      {W::Pion1, 0, 10, -10, 5, 3, 'N', 1},   {W::Pion1, 0, 10, 10, 5, 4, 'E', 0},
      {W::Pion2, -10, 5, 0, 10, 1, 'N', 0},   {W::Pion2, 10, 5, 0, 10, 2, 'E', 1},
      {W::Pion2, 10, 5, 0, -10, 3, 'S', 0},   {W::Pion2, -10, 5, 0, -10, 4, 'W', 1},
      {W::Ogolny, -10, 5, 10, 2, 1, 'N', 0},  {W::Ogolny, -10, 5, -10, -20, 2, 'W', 1},
      {W::Ogolny, -10, 5, 10, -10, 3, 'S', 1}, {W::Ogolny, -10, 5, -10, 20, 4, 'E', 0},
      {W::Ogolny, -10, -5, 10, 2, 5, 'S', 1}, {W::Ogolny, -10, -5, 10, 20, 6, 'N', 0},
      {W::Ogolny, -10, -5, -10, -2, 7, 'E', 0}, {W::Ogolny, -10, -5, -10, -20, 8, 'W', 1},
      {W::Ogolny, 10, -5, 10, 2, 9, 'E', 1},  {W::Ogolny, 10, -5, -10, 20, 10, 'N', 1},
      {W::Ogolny, 10, -5, -10, 2, 11, 'S', 0}, {W::Ogolny, 10, -5, 10, -20, 12, 'W', 0},
      {W::Ogolny, 10, 5, 10, 20, 13, 'E', 1},  {W::Ogolny, 10, 5, -10, -2, 14, 'N', 1},
      {W::Ogolny, 10, 5, -10, -20, 15, 'S', 0}, {W::Ogolny, 10, 5, 10, 2, 16, 'W', 0},
      // k1 = 0 with x1 > xW: cases 9..12 and 13..16 both hold, the later label stays.
      {W::Ogolny, 10, 0, -10, -5, 15, 'S', 0}, {W::Ogolny, 10, 0, -10, 5, 14, 'N', 1},
  };
  for (const Wiersz& r : tab) {
    const auto p = OblKlotka.WybierzPrzypadek(r.w, r.x1, r.y1, 0, 0, r.x4, r.y4);
    EXPECT_EQ(p.Numer, r.nr) << r.x1 << "," << r.y1 << " " << r.x4 << "," << r.y4;
    EXPECT_EQ(p.Cwiartka, r.c) << r.nr;
    EXPECT_EQ(p.ZwrotPrawy, r.zp) << r.nr;
    // The turn flag agrees with the turn of the two straights.
    const double zw = (0 - r.x1) * (r.y4 - 0) - (0 - r.y1) * (r.x4 - 0);
    // The cross product of the incoming and outgoing directions is negative for a right turn. In
    // the first row it is 0 * 5 - 10 * 10 = -100, so the flag is 1.
    EXPECT_EQ(p.ZwrotPrawy, zw < 0 ? 1 : 0) << r.nr;
    // The laid arc's middle point lies on the vertex's side of the centre.
    TZalomTrasy z;
    if (r.w == W::Pion1) {
      OblKlotka.LukZKlotoidami1Pion(z, r.x1, r.y1, 0, 0, r.x4, r.y4, 3, 0, 0);
    } else if (r.w == W::Pion2) {
      OblKlotka.LukZKlotoidami2Pion(z, r.x1, r.y1, 0, 0, r.x4, r.y4, 3, 0, 0);
    } else {
      OblKlotka.LukZKlotoidamiOgolny(z, r.x1, r.y1, 0, 0, r.x4, r.y4, 3, 0, 0);
    }
    // The label is the case number, followed by the variant's name for the two vertical ones.
    const std::string etyk = std::to_string(r.nr) +
                             (r.w == W::Pion1 ? " 1Pion" : r.w == W::Pion2 ? " 2Pion" : "");
    EXPECT_EQ(z.Etykieta, etyk);
    EXPECT_NEAR(std::hypot(z.PunktSLK.X, z.PunktSLK.Y), z.B, 1e-6) << r.nr;
  }
}

TEST_F(KlotkaTest, FrontOperationOnParallelLinesLaysNothing) {
  TZalomTrasy z;
  // A label set beforehand shows that the vertex is left untouched when the lines do not meet.
  z.Etykieta = "x";
  OblKlotka.LukZKlotoidami(z, 0, 0, 10, 0, 0, 5, 10, 5, 50, 0, 0);
  EXPECT_EQ(z.JestLuk, 0);
  EXPECT_EQ(z.Etykieta, "x");
  // Intersecting lines: the vertex is where they meet.
  OblKlotka.LukZKlotoidami(z, -100, 50, -50, 25, 50, 20, 100, 40, 200, 0, 0);
  // The lines have slopes -0.5 and 0.4 and both pass through the origin, though none of the four
  // given points lies there.
  EXPECT_EQ(z.JestLuk, 1);
  EXPECT_NEAR(z.X, 0.0, 1e-4);
  EXPECT_NEAR(z.Y, 0.0, 1e-4);
}

TEST_F(KlotkaTest, NearestPointSearch) {
  // Takes a point that is known to lie on the curve, 25 along a clothoid whose length is 100^2 /
  // 200 = 50, so the search has to return that length and a distance of about 0.
  const TPunktXY p = OblKlotka.PunktKlotoidy(0, 0, 0, 200, 100, 25);
  const TNajblizszyPunktKlotoidy w = OblKlotka.NajblizszyPunktKlotoidy(50, p.X, p.Y, 0, 0, 0,
                                                                       200, 100);
  EXPECT_NEAR(w.Odleglosc, 0.0, 1e-3);
  EXPECT_NEAR(w.Dlugosc, 25.0, 1e-3);
  EXPECT_EQ(w.Znak, 'K');
  EXPECT_DOUBLE_EQ(w.L, 50.0);
  // 30 m away: the sentinels stay and the distance is the best chord measure.
  const TNajblizszyPunktKlotoidy d = OblKlotka.NajblizszyPunktKlotoidyOdwr(50, 25, 30, 0, 0, 0,
                                                                           200, 100);
  // The mark tells a hit from a miss: K when a nearest point was found, L when not. The lengths
  // mean nothing after an L.
  EXPECT_EQ(d.Znak, 'L');
  EXPECT_DOUBLE_EQ(d.Dlugosc, 111.1111);
  EXPECT_DOUBLE_EQ(d.Dlugosc2, -111.111);
  // At x = 25 the curve has risen to about 0.26, so the point lies nearly 30 away; the check asks
  // for no more than a clearly large distance.
  EXPECT_GE(d.Odleglosc, 20.0);
}

TEST_F(KlotkaTest, PlaneHelpers) {
  // A difference in X of 0.005 counts as vertical and gives the quarter turn itself, where the
  // arctangent of 1000 would be 1.5698.
  EXPECT_DOUBLE_EQ(OblKlotka.Azymut(0, 0, 0.005, 5), 1.570796327);
  EXPECT_DOUBLE_EQ(OblKlotka.Azymut(0, 0, 0, -10), 4.712388981);
  // A negative arctangent is brought up by a full turn.
  EXPECT_NEAR(OblKlotka.Azymut(0, 0, 10, -10), std::atan(-1.0) + 6.283185308, 1e-12);
  // A nearly vertical line is given the slope 1e9 and an intercept of 0 instead of its true slope
  // of 600.
  const TProstaKQ p = OblKlotka.ProstaPrzezPunkty(5, 0, 5.005, 3);
  EXPECT_DOUBLE_EQ(p.k, 1000000000.0);
  EXPECT_DOUBLE_EQ(p.q, 0.0);
  // The arguments are slope, intercept and point: the foot of (0, 2) on y = x is (1, 1).
  const TPunktXY f = OblKlotka.RzutPunktuNaProsta(1, 0, 0, 2);
  EXPECT_NEAR(f.X, 1.0, 1e-12);
  EXPECT_NEAR(f.Y, 1.0, 1e-12);
  EXPECT_EQ(OblKlotka.RzutPunktuNaProsta(0, 3, 7, 9), (TPunktXY{7, 3}));
  TPunktXY w{1, 2};
  // Equal slopes have no crossing: the call returns false and leaves the caller's point as it was.
  EXPECT_FALSE(OblKlotka.PrzeciecieProstych(2, 0, 2, 5, w));
  EXPECT_EQ(w, (TPunktXY{1, 2}));
  // Candidate centres: 0 on the + parallels of both lines, 1 on the - ones.
  const TSrodkiLuku s = OblKlotka.SrodkiLukuStycznego(-10, 0, 0, 0, 0, 0, 10, 10, 2);
  // The lines are y = 0 and y = x. A centre at distance 2 from both has Y = 2 and lies 2 * sqrt(2)
  // above y = x, measured along Y.
  EXPECT_NEAR(s.Y[0], 2.0, 1e-9);
  EXPECT_NEAR(s.Y[0] - s.X[0], 2.0 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(s.Y[1], -2.0, 1e-9);
}

}  // namespace
}  // namespace pelago
