// The shared clothoid: the series against the clothoid's defining integrals, the element table
// against its worked example, and each field of TCechyZakresuA giving the two programs' limits,
// also through the limits each program's clothoid object takes from TGraniceA.
#include "common/alignment/klotoida.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pelago/core/klotka.h"
#include "pelago/core/zmienne_prog.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/zmienne_prog.h"

namespace {

// x(s) = integral of cos(u^2 / (2 A^2)), y(s) = integral of sin(u^2 / (2 A^2)) over 0..s, by
// Simpson's rule on 20000 panels: the clothoid as defined, independent of any series.
void Calka(double A, double s, double& x, double& y) {
  const int n = 20000;
  const double h = s / n;
  x = y = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double u = i * h;
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double f = u * u / (2.0 * A * A);
    x += w * std::cos(f);
    y += w * std::sin(f);
  }
  x *= h / 3.0;
  y *= h / 3.0;
}

TEST(Klotoida, SeriesFollowTheCurveOnSharpBends) {
  // (A, s): an ordinary clothoid, and the long ones of hairpins, turning by up to 2.5 rad, where
  // a series cut after three or four terms leaves the curve by decimetres.
  const struct {
    double A, s;
  } przypadki[] = {{150, 75}, {25, 41.67}, {20, 40}, {15, 33.5}};
  for (const auto& p : przypadki) {
    double xc = 0, yc = 0, xs = 0, ys = 0, xw = 0, yw = 0, x3 = 0, y3 = 0;
    Calka(p.A, p.s, xc, yc);
    tras::SzeregKlotoidy(p.A, p.s, 4, xs, ys);
    tras::SzeregKlotoidy(p.A, p.s, 3, x3, y3);
    tras::PunktWlasnyKlotoidy(p.A, p.s, xw, yw);
    EXPECT_NEAR(xs, xc, 1e-8) << p.A << " " << p.s;
    EXPECT_NEAR(ys, yc, 1e-8) << p.A << " " << p.s;
    EXPECT_NEAR(x3, xc, 1e-8);
    EXPECT_NEAR(y3, yc, 1e-8);
    EXPECT_NEAR(xw, xc, 1e-8);
    EXPECT_NEAR(yw, yc, 1e-8);
  }
  // The truncated form is really off there: the mend matters.
  const double A = 15, s = 33.5;
  double xc = 0, yc = 0;
  Calka(A, s, xc, yc);
  const double t = s * s / (A * A);
  const double x4 = s * (1 - t * t / 40 + std::pow(t, 4) / 3456 - std::pow(t, 6) / 599040);
  const double y4 = s * (t / 6 - std::pow(t, 3) / 336 + std::pow(t, 5) / 42240);
  EXPECT_GT(std::hypot(x4 - xc, y4 - yc), 0.05);
}

TEST(Klotoida, TableOfTheWorkedExample) {
  const tras::ElementyKlotoidy k = tras::TablicaKlotoidy(300, 150);
  EXPECT_DOUBLE_EQ(k.L, 75.0);
  EXPECT_DOUBLE_EQ(k.tau, 0.125);
  const struct {
    double v, wzor;
  } pola[] = {{k.X, 74.8829},  {k.Y, 3.1215},  {k.H, 0.7808},  {k.Xs, 37.4805}, {k.Ys, 300.7808},
              {k.T, 75.2751},  {k.Td, 50.0410}, {k.Tk, 25.0372}, {k.N, 3.1461},  {k.U, 24.8419},
              {k.V, 0.3922}};
  // To the example's four decimals (its Tk, 25.0372, came from a two-term y: the full series
  // gives 25.03726).
  for (const auto& p : pola) EXPECT_NEAR(p.v, p.wzor, 1e-4);
  // The end point is the series' point at L; the centre lies R from it across the end tangent.
  double x = 0, y = 0;
  tras::SzeregKlotoidy(150, 75, 4, x, y);
  EXPECT_DOUBLE_EQ(k.X, x);
  EXPECT_DOUBLE_EQ(k.Y, y);
  EXPECT_NEAR(std::hypot(k.Xs - k.X, k.Ys - k.Y), 300.0, 1e-9);
  // No radius or no parameter: only R and A.
  const tras::ElementyKlotoidy z = tras::TablicaKlotoidy(0, 150);
  EXPECT_EQ(z.A, 150.0);
  EXPECT_EQ(z.L, 0.0);
  EXPECT_EQ(z.T, 0.0);
}

// A point at offset d to the left of the clothoid (A, start at the origin along +x) at length s.
void ObokKlotoidy(double A, double s, double d, double& px, double& py) {
  double x = 0, y = 0;
  tras::SzeregKlotoidy(A, s, 4, x, y);
  const double t = s * s / (2 * A * A);
  px = x - d * std::sin(t);
  py = y + d * std::cos(t);
}

const tras::TCechySzukania kSzukanieT{.Wartownicy = false, .NaKrzywej = true};
const tras::TCechySzukania kSzukanieP{.Wartownicy = true, .NaKrzywej = false};

// Wartownicy: a point 30 m off the clothoid (A = 100, R = 200, L = 50). Pelago keeps its
// sentinel lengths and gives the best chord measure; Tarvo2 gives the foot.
TEST(Klotoida, NearestPointSentinels) {
  double px = 0, py = 0;
  ObokKlotoidy(100, 25, 30, px, py);
  const tras::PunktNaKlotoidzie p =
      tras::NajblizszyPunktKlotoidy(kSzukanieP, false, 50, px, py, 0, 0, 0, 200, 100);
  EXPECT_EQ(p.Dlugosc, 222.1111);
  EXPECT_EQ(p.Dlugosc2, -111.111);
  EXPECT_EQ(p.L, 0.0);
  EXPECT_GE(p.Odleglosc, 20.0);
  EXPECT_NEAR(p.Odleglosc, 60.0, 0.1);  // the two ends of the nearest chord, 30 m each
  const tras::PunktNaKlotoidzie o =
      tras::NajblizszyPunktKlotoidy(kSzukanieP, true, 50, px, -py, 0, 0, 0, 200, 100);
  EXPECT_EQ(o.Dlugosc, 111.1111);
  const tras::PunktNaKlotoidzie t =
      tras::NajblizszyPunktKlotoidy(kSzukanieT, false, 50, px, py, 0, 0, 0, 200, 100);
  EXPECT_NEAR(t.Dlugosc, 25.0, 1e-9);
  EXPECT_NEAR(t.Odleglosc, 30.0, 1e-9);
  EXPECT_EQ(t.L, 50.0);
  // A point on the clothoid at a sample: distance 0 and length 25 for both.
  ObokKlotoidy(100, 25, 0, px, py);
  for (const auto& c : {kSzukanieT, kSzukanieP}) {
    const tras::PunktNaKlotoidzie w =
        tras::NajblizszyPunktKlotoidy(c, false, 50, px, py, 0, 0, 0, 200, 100);
    EXPECT_NEAR(w.Odleglosc, 0.0, 1e-9);
    EXPECT_NEAR(w.Dlugosc, 25.0, 1e-9);
    EXPECT_EQ(w.Dlugosc2, w.Dlugosc);
  }
}

// NaKrzywej: a point 3 m off, between two samples. Tarvo2 moves the foot onto the curve (the
// length where the normal passes through the point); Pelago keeps the foot on the chord,
// a millimetre or so along.
TEST(Klotoida, NearestPointOnTheCurveOrTheChord) {
  double px = 0, py = 0;
  ObokKlotoidy(100, 25.3, 3, px, py);
  const tras::PunktNaKlotoidzie t =
      tras::NajblizszyPunktKlotoidy(kSzukanieT, false, 50, px, py, 0, 0, 0, 200, 100);
  const tras::PunktNaKlotoidzie p =
      tras::NajblizszyPunktKlotoidy(kSzukanieP, false, 50, px, py, 0, 0, 0, 200, 100);
  EXPECT_NEAR(t.Dlugosc, 25.3, 1e-9);
  EXPECT_NEAR(t.Odleglosc, 3.0, 1e-9);
  EXPECT_NEAR(p.Dlugosc, 25.3, 1e-2);
  EXPECT_GT(std::fabs(p.Dlugosc - 25.3), 1e-5);
  // The mirrored clothoid: the same with the ordinates negated.
  const tras::PunktNaKlotoidzie m =
      tras::NajblizszyPunktKlotoidy(kSzukanieT, true, 50, px, -py, 0, 0, 0, 200, 100);
  EXPECT_NEAR(m.Dlugosc, 25.3, 1e-9);
  EXPECT_NEAR(m.y, -t.y, 1e-9);
}

const tras::TCechyZakresuA kTarvo2{.BrakWartosciBlokuje = true};
const tras::TCechyZakresuA kPelago{.BrakWartosciBlokuje = false};

TEST(ZakresA, WorkedExamples) {
  const tras::TPrzelacznikiA wszystkie{true, true, true, true, true};
  for (const auto& c : {kTarvo2, kPelago}) {
    EXPECT_NEAR(tras::AminDynamiki(c, 50, 0.5f), 72.93, 0.01);
    const float luk = static_cast<float>(300 * M_PI / 4);
    const auto z = tras::ZakresA(c, wszystkie, 50, 300, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f,
                                 static_cast<float>(M_PI / 4), luk);
    EXPECT_NEAR(z.Amin, 134.16, 0.01);  // W4
    EXPECT_NEAR(z.Amax, 200.62, 0.01);  // W6
    const auto r = tras::ZakresA(c, tras::TPrzelacznikiA{false, false, false, false, true}, 50,
                                 50, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f,
                                 static_cast<float>(M_PI / 4), static_cast<float>(50 * M_PI / 4));
    EXPECT_NEAR(r.Amin, 72.93, 0.01);
    EXPECT_NEAR(r.Amax, 36.18, 0.01);  // left as it is: Amin > Amax
  }
}

// BrakWartosciBlokuje: a design-parameter row with k or p 0. Tarvo2's lower bound becomes 100000
// (no clothoid fits); Pelago leaves the criterion out and the others decide.
TEST(ZakresA, CriterionWithoutValue) {
  const tras::TPrzelacznikiA brak{};
  const float R = 300, gamma = 0.8f, luk = 240;
  EXPECT_EQ(tras::AminDynamiki(kTarvo2, 50, 0), 100000.0f);
  EXPECT_EQ(tras::AminRampy(kTarvo2, R, 0, 3, 0.05f), 100000.0f);
  EXPECT_TRUE(std::isinf(tras::AminDynamiki(kPelago, 50, 0)));
  const auto t = tras::ZakresA(kTarvo2, brak, 50, R, 0, 0.009f, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_EQ(t.Amin, 100000.0f);
  const auto p = tras::ZakresA(kPelago, brak, 50, R, 0, 0.009f, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_NEAR(p.Amin, std::sqrt(300.0 * 3 * 0.05 / 0.009), 1e-3);  // W2 alone
  const auto q = tras::ZakresA(kPelago, brak, 50, R, 0.5f, 0, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_NEAR(q.Amin, std::sqrt(125000 / 23.5), 1e-3);  // W1 alone
  // A negative deflection has no root: 0 for Tarvo2, left out for Pelago.
  EXPECT_EQ(tras::AmaxGeometrii(kTarvo2, R, -0.5f), 0.0f);
  EXPECT_TRUE(std::isnan(tras::AmaxGeometrii(kPelago, R, -0.5f)));
  EXPECT_EQ(tras::ZakresA(kTarvo2, brak, 50, R, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, -0.5f, luk)
                .Amax,
            0.0f);
  EXPECT_EQ(tras::ZakresA(kPelago, brak, 50, R, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, -0.5f, luk)
                .Amax,
            100000.0f);
}

// TGraniceA under a traits record of the test's own: each member is the shared function under the
// record's rules, and ZakresA reads the switches at each call.
struct TCechyProby {
  static constexpr tras::TCechyZakresuA Zakres{.BrakWartosciBlokuje = false};
  static inline tras::TPrzelacznikiA przelaczniki{};
  static tras::TPrzelacznikiA Przelaczniki() { return przelaczniki; }
};

TEST(ZakresA, MembersOfTheBaseFollowTheTraitsRecord) {
  const tras::TGraniceA<TCechyProby> g;
  const float R = 300, luk = 240, gamma = 0.8f;
  EXPECT_NEAR(g.AminDynamiki(50, 0.5f), std::sqrt(125000 / 23.5), 1e-3);
  EXPECT_NEAR(g.AminRampy(R, 0.009f, 3, 0.05f), std::sqrt(300.0 * 3 * 0.05 / 0.009), 1e-3);
  EXPECT_NEAR(g.AminEstetyki(R), 99.0, 1e-4);
  EXPECT_NEAR(g.AminOdsuniecia(R, 0.5f), std::pow(24.0 * 300 * 300 * 300 * 0.5, 0.25), 1e-3);
  EXPECT_NEAR(g.AminProporcji(R, luk), std::sqrt(300.0 * 240 / 5), 1e-3);
  EXPECT_NEAR(g.AmaxOdsuniecia(R, 2.5f), std::pow(24.0 * 300 * 300 * 300 * 2.5, 0.25), 1e-3);
  EXPECT_NEAR(g.AmaxGeometrii(R, gamma), 300.0 * std::sqrt(0.8), 1e-3);
  EXPECT_NEAR(g.AmaxProporcji(R, luk), std::sqrt(300.0 * 240 / 1.5), 1e-3);
  // The record's rule: no value leaves the criterion out.
  EXPECT_TRUE(std::isinf(g.AminDynamiki(50, 0)));
  // The switches as they are at the call: none, then W3 (0.33 R above W1 and W2).
  TCechyProby::przelaczniki = {};
  auto z = g.ZakresA(50, R, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_NEAR(z.Amin, std::sqrt(125000 / 23.5), 1e-3);
  EXPECT_NEAR(z.Amax, 300.0 * std::sqrt(0.8), 1e-3);
  TCechyProby::przelaczniki.W3 = true;
  z = g.ZakresA(50, R, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_NEAR(z.Amin, 99.0, 1e-4);
  TCechyProby::przelaczniki = {};
}

// Each program's traits record: Tarvo2 blocks a criterion with no value, Pelago leaves it out,
// seen through the limits of each program's clothoid object.
TEST(ZakresA, EachProgramsRuleForACriterionWithoutValue) {
  static_assert(tarvo2::TCechyKlotki::Zakres.BrakWartosciBlokuje);
  static_assert(!pelago::TCechyKlotki::Zakres.BrakWartosciBlokuje);
  tarvo2::ZmienneProg.NowyProjekt();
  pelago::ZmienneProg.NowyModel();
  const float R = 300, luk = 240, gamma = 0.8f;
  EXPECT_EQ(tarvo2::OblKlotka.AminDynamiki(50, 0), 100000.0f);
  EXPECT_TRUE(std::isinf(pelago::OblKlotka.AminDynamiki(50, 0)));
  EXPECT_EQ(tarvo2::OblKlotka.AmaxGeometrii(R, -0.5f), 0.0f);
  EXPECT_TRUE(std::isnan(pelago::OblKlotka.AmaxGeometrii(R, -0.5f)));
  // A row with k 0: no clothoid fits in Tarvo2; in Pelago the other criteria decide.
  const auto t = tarvo2::OblKlotka.ZakresA(50, R, 0, 0.009f, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_EQ(t.Amin, 100000.0f);
  const auto p = pelago::OblKlotka.ZakresA(50, R, 0, 0.009f, 3, 0.05f, 0.5f, 2.5f, gamma, luk);
  EXPECT_LT(p.Amin, p.Amax);
  EXPECT_GE(p.Amin, pelago::OblKlotka.AminRampy(R, 0.009f, 3, 0.05f));
}

}  // namespace
