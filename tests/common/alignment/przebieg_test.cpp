// The shared route pass and queries: the main points' chainages of a vertex, the part of the
// route holding a chainage and the axis point there, checked against plain geometry, and each
// field of TCechyPrzebiegu through the two programs' own records.
#include "common/alignment/przebieg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "pelago/core/trasa_obl.h"
#include "tarvo2/core/trasa_obl.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

const tras::TCechyPrzebiegu& T2() { return tarvo2::CechyPrzebiegu(); }
const tras::TCechyPrzebiegu& PE() { return pelago::CechyPrzebiegu(); }

double F(double v) { return static_cast<double>(static_cast<float>(v)); }

// PikietazePojedyncze: Tarvo2 keeps the clothoid ends' chainages as Singles, each reckoned from
// the one rounded before (the arc's from the rounded KK1); Pelago keeps Doubles. The order of the
// points and their distances are those of the elements in both.
TEST(Przebieg, MainPointChainages) {
  const double W = 12345.678901234, T = 80.123456789, T1 = 95.987654321, L1 = 40.0000003,
               luk = 55.5555555, L2 = 35.1234567;
  const tras::PikietazeGlowne p = tras::PikietazeZalomu(PE(), true, true, W, T, T1, L1, luk, L2);
  EXPECT_DOUBLE_EQ(p.PK1, W - T1);
  EXPECT_DOUBLE_EQ(p.KK1, W - T1 + L1);
  EXPECT_DOUBLE_EQ(p.PLK, p.KK1);
  EXPECT_DOUBLE_EQ(p.KLK, p.PLK + luk);
  EXPECT_DOUBLE_EQ(p.SLK, (p.PLK + p.KLK) / 2);
  EXPECT_DOUBLE_EQ(p.PK2, p.KLK);
  EXPECT_DOUBLE_EQ(p.KK2, p.KLK + L2);
  const tras::PikietazeGlowne t = tras::PikietazeZalomu(T2(), true, true, W, T, T1, L1, luk, L2);
  EXPECT_EQ(t.PK1, F(W - T1));
  EXPECT_EQ(t.KK1, F(F(W - T1) + L1));
  EXPECT_EQ(t.PLK, t.KK1);
  EXPECT_EQ(t.KLK, t.KK1 + luk);
  EXPECT_EQ(t.PK2, F(t.KLK));
  EXPECT_EQ(t.KK2, F(t.KLK + L2));
  EXPECT_NE(t.PK1, p.PK1);
  EXPECT_NEAR(t.KK2, p.KK2, 2e-3);
  // a plain arc: its tangent before the vertex; no curve: every point at the vertex
  const tras::PikietazeGlowne a = tras::PikietazeZalomu(T2(), true, false, W, T, 0, 0, luk, 0);
  EXPECT_EQ(a.PLK, W - T);
  EXPECT_EQ(a.PK1, F(W - T));
  EXPECT_EQ(a.KK1, a.PK1);
  EXPECT_EQ(a.PK2, F(W - T + luk));
  const tras::PikietazeGlowne b = tras::PikietazeZalomu(PE(), false, false, W, T, 0, 0, 0, 0);
  EXPECT_EQ(b.PLK, W);
  EXPECT_EQ(b.KK2, W);
  EXPECT_EQ(tras::PikBazowy(true, 500.0, 30.0, 480.0, 40.0), 470.0);
  EXPECT_EQ(tras::PikBazowy(false, 500.0, 30.0, 480.0, 40.0), 440.0);
}

// MarginesKonca: a chainage outside the route takes the end (Tarvo2) or a millimetre inside it,
// the ends themselves and a value that is not a number included (Pelago).
TEST(Przebieg, ChainageBroughtIntoTheRoute) {
  struct Przypadek {
    double s, tarvo2, pelago;
  };
  const Przypadek przypadki[] = {
      {-5.0, 10.0, 10.001}, {10.0, 10.0, 10.001}, {50.0, 50.0, 50.0},
      {110.0, 110.0, 109.999}, {150.0, 110.0, 109.999},
  };
  for (const Przypadek& c : przypadki) {
    EXPECT_DOUBLE_EQ(tras::PikWTrasie(T2(), c.s, 10.0, 110.0), c.tarvo2) << c.s;
    EXPECT_DOUBLE_EQ(tras::PikWTrasie(PE(), c.s, 10.0, 110.0), c.pelago) << c.s;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(tras::PikWTrasie(T2(), nan, 10.0, 110.0)));
  EXPECT_DOUBLE_EQ(tras::PikWTrasie(PE(), nan, 10.0, 110.0), 10.001);
}

// A test route of plain records: a straight east from (0, 0), a right-hand arc of radius 100
// about (100, -100) turning 90 degrees, a straight south.
struct Zalom {
  bool luk = false, klot = false, prawy = false;
  double pk1 = 0, kk1 = 0, pk2 = 0, kk2 = 0;
  geo::Punkt p1, k2, s;
  double R = 0, kp = 0, kk = 0;
};
struct Pola {
  static bool Luk(const Zalom& z) { return z.luk; }
  static bool Klotoida(const Zalom& z) { return z.klot; }
  static bool Prawy(const Zalom& z) { return z.prawy; }
  static bool Odwr1(const Zalom&) { return false; }
  static bool Odwr2(const Zalom&) { return false; }
  static double PK1(const Zalom& z) { return z.pk1; }
  static double KK1(const Zalom& z) { return z.kk1; }
  static double PK2(const Zalom& z) { return z.pk2; }
  static double KK2(const Zalom& z) { return z.kk2; }
  static geo::Punkt PunktPK1(const Zalom& z) { return z.p1; }
  static geo::Punkt PunktKK2(const Zalom& z) { return z.k2; }
  static geo::Punkt Srodek(const Zalom& z) { return z.s; }
  static double R(const Zalom& z) { return z.R; }
  static double KatPoczatku(const Zalom& z) { return z.kp; }
  static double KatKonca(const Zalom& z) { return z.kk; }
  static double Kierunek1(const Zalom&) { return 0; }
  static double Kierunek2(const Zalom&) { return 0; }
  static double A1(const Zalom&) { return 0; }
  static double A2(const Zalom&) { return 0; }
  static double L2(const Zalom&) { return 0; }
};

TEST(Przebieg, PartAndPointAtAChainage) {
  const double luk = 100.0 * kPi / 2;
  std::vector<Zalom> zt(3);
  zt[0].k2 = geo::Punkt{0, 0};
  Zalom& a = zt[1];
  a.luk = a.prawy = true;
  a.pk1 = a.kk1 = 100.0;
  a.pk2 = a.kk2 = 100.0 + luk;
  a.p1 = geo::Punkt{100, 0};
  a.k2 = geo::Punkt{200, -100};
  a.s = geo::Punkt{100, -100};
  a.R = 100;
  a.kp = 0;           // straight above the centre (angles from +y towards +x)
  a.kk = kPi / 2;     // straight east of it
  zt[2].pk1 = zt[2].kk2 = 100.0 + luk + 50.0;
  zt[2].p1 = zt[2].k2 = geo::Punkt{200, -150};
  const auto miejsce = [&](double s) {
    return tras::MiejsceNaPikTrasy<Pola>(zt, s, 0, zt.size(), 1, zt.size());
  };
  // the joints belong to the straights, the inside of the arc to the arc
  EXPECT_EQ(miejsce(100.0).czesc, tras::Czesc::Prosta);
  EXPECT_EQ(miejsce(100.0).i, 1u);
  EXPECT_EQ(miejsce(100.0 + luk).i, 2u);
  EXPECT_EQ(miejsce(150.0).czesc, tras::Czesc::Luk);
  EXPECT_EQ(miejsce(-1.0).czesc, tras::Czesc::Brak);
  const geo::Punkt brak{-7, -7};
  for (double s = 0.0; s <= 100.0 + luk + 50.0; s += 3.7) {
    const geo::Punkt p = tras::PunktMiejsca<Pola>(zt, miejsce(s), s, brak);
    geo::Punkt q;
    if (s <= 100.0) {
      q = geo::Punkt{s, 0};
    } else if (s < 100.0 + luk) {
      const double t = (s - 100.0) / 100.0;  // the angle turned
      q = geo::Punkt{100 + 100 * std::sin(t), -100 + 100 * std::cos(t)};
    } else {
      q = geo::Punkt{200, -100 - (s - 100.0 - luk)};
    }
    EXPECT_NEAR(p.x, q.x, 1e-9) << s;
    EXPECT_NEAR(p.y, q.y, 1e-9) << s;
  }
  const geo::Punkt p = tras::PunktMiejsca<Pola>(zt, miejsce(-1.0), -1.0, brak);
  EXPECT_EQ(p.x, -7.0);
}

// The clothoid point: the series laid from its start along its direction, mirrored for a
// right-hand clothoid; without a parameter the start point.
TEST(Przebieg, ClothoidPoint) {
  const double A = 60, l = 30, az = 0.5;
  double x = 0, y = 0;
  tras::SzeregKlotoidy(A, l, 4, x, y);
  const geo::Punkt p = tras::PunktKlotoidy(10, 20, az, A, l, false);
  EXPECT_NEAR(p.x, 10 + x * std::cos(az) - y * std::sin(az), 1e-9);
  EXPECT_NEAR(p.y, 20 + x * std::sin(az) + y * std::cos(az), 1e-9);
  const geo::Punkt q = tras::PunktKlotoidy(10, 20, az, A, l, true);
  EXPECT_NEAR(q.x, 10 + x * std::cos(az) + y * std::sin(az), 1e-9);
  EXPECT_NEAR(q.y, 20 + x * std::sin(az) - y * std::cos(az), 1e-9);
  const geo::Punkt o = tras::PunktKlotoidy(10, 20, az, 0.0, l, false);
  EXPECT_EQ(o.x, 10.0);
  EXPECT_EQ(o.y, 20.0);
}

// MetodaKierunku: Tarvo2 takes the direction on the element holding the chainage; Pelago takes
// the chord between probes SondaKierunku before and after it, which cuts a corner, and keeps 0.05
// inside the route. On a route east 10 m, then north 10 m, the expected angles come from the
// corner's geometry.
TEST(Przebieg, DirectionAtAChainageByTheProgramsMethod) {
  std::vector<Zalom> zt(3);
  zt[0].k2 = geo::Punkt{0, 0};
  zt[1].pk1 = zt[1].kk1 = zt[1].pk2 = zt[1].kk2 = 10.0;
  zt[1].p1 = zt[1].k2 = geo::Punkt{10, 0};
  zt[2].pk1 = zt[2].kk2 = 20.0;
  zt[2].p1 = zt[2].k2 = geo::Punkt{10, 10};
  const auto punkt = [&](double s) {
    s = std::clamp(s, 0.0, 20.0);
    const tras::MiejsceNaPik m = tras::MiejsceNaPikTrasy<Pola>(zt, s, 0, 3, 1, 3);
    return tras::PunktMiejsca<Pola>(zt, m, s, geo::Punkt{});
  };
  const auto element = [&](double s, double& a, double& b) {
    tras::ElementNaPik<Pola>(zt, s, 0, 3, 1, 3, a, b);
  };
  using M = tras::MetodaKierunku;
  struct Przypadek {
    const char* co;
    M metoda;
    double sonda, s, kat;
  };
  const Przypadek przypadki[] = {
      {"along the first leg", M::NaElemencie, 0.03, 5.0, 0.0},
      {"along the first leg", M::Sondy, 0.03, 5.0, 0.0},
      {"at the corner: the chord across it", M::Sondy, 0.03, 10.0, kPi / 4},
      {"just past the corner: its own leg", M::NaElemencie, 0.03, 10.0005, kPi / 2},
      {"just past the corner: the chord", M::Sondy, 0.03, 10.0005, std::atan2(0.0305, 0.0295)},
      {"before the corner: its own leg", M::NaElemencie, 0.03, 9.99, 0.0},
      {"before the corner: probes of 3 cm", M::Sondy, 0.03, 9.99, std::atan2(0.02, 0.04)},
      {"before the corner: probes of 5 cm", M::Sondy, 0.05, 9.99, std::atan2(0.04, 0.06)},
      {"past the end", M::NaElemencie, 0.03, 25.0, kPi / 2},
      {"past the end", M::Sondy, 0.03, 25.0, kPi / 2},
      {"before the start", M::NaElemencie, 0.03, -3.0, 0.0},
      {"before the start", M::Sondy, 0.03, -3.0, 0.0},
  };
  for (const Przypadek& p : przypadki) {
    tras::TCechyPrzebiegu c;
    c.Kierunek = p.metoda;
    c.SondaKierunku = p.sonda;
    EXPECT_NEAR(tras::KierunekOsi(c, p.s, 0.0, 20.0, punkt, element), p.kat, 1e-9) << p.co;
  }
  // within 0.06 of the route's end the chord is laid 0.05 inside it: on a route ending 5 cm past
  // the corner a query 1 cm from the end is answered at the corner
  tras::TCechyPrzebiegu c;
  c.Kierunek = M::Sondy;
  EXPECT_NEAR(tras::KierunekOsi(c, 10.04, 0.0, 10.05, punkt, element), kPi / 4, 1e-9);
  // the two programs' records name their own methods
  EXPECT_EQ(T2().Kierunek, M::NaElemencie);
  EXPECT_EQ(PE().Kierunek, M::Sondy);
  EXPECT_EQ(PE().SondaKierunku, 0.03);
}

}  // namespace
