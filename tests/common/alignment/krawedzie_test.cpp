// The shared edges: the edge arc at a vertex, the kerb return at a route end and the edge line
// with its rounded offset changes, checked against plain geometry, and each field of
// TCechyKrawedzi through the two programs' own records.
#include "common/alignment/krawedzie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pelago/core/funkcje_luki.h"
#include "pelago/core/ram_obl.h"
#include "tarvo2/core/funkcje_luki.h"
#include "tarvo2/core/trasa_szer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Odl(const geo::Punkt& a, const geo::Punkt& b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Distance of p from the line through a and b.
double OdProstej(const geo::Punkt& p, const geo::Punkt& a, const geo::Punkt& b) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / Odl(a, b);
}

const tras::TCechyKrawedzi& T2() { return tarvo2::CechyKrawedzi(); }
const tras::TCechyKrawedzi& PE() { return pelago::CechyKrawedzi(); }

// A right-hand arc of radius R about (0, 0) from angle 0.3 to 1.1 (angles from +y towards +x).
tras::ZalomOsi Zalom(double R) {
  tras::ZalomOsi z;
  z.JestLuk = true;
  z.Prawy = true;
  z.R = R;
  z.T = R * std::tan(0.4);
  z.B = R * (1 / std::cos(0.4) - 1);
  z.KatPoczatku = 0.3;
  z.KatKonca = 1.1;
  z.W = geo::Punkt{R * std::sin(0.7) / std::cos(0.4), R * std::cos(0.7) / std::cos(0.4)};
  return z;
}

// The edge arc is the axis arc moved sideways: its points lie on the circle of R - e about the
// same centre (a right turn, e to the right shrinks it), T, B and the length scale with it, and
// the middle point halves the angle.
TEST(Krawedzie, EdgeArcIsTheAxisArcMovedSideways) {
  for (const tras::TCechyKrawedzi* c : {&T2(), &PE()}) {
    const tras::ZalomOsi z = Zalom(100.0);
    const tras::KrawedzPrzyZalomie k = tras::KrawedzZalomu(*c, z, 3.5, 4.0, geo::Punkt{});
    ASSERT_TRUE(k.JestLuk);
    EXPECT_DOUBLE_EQ(k.R, 96.0);
    EXPECT_NEAR(Odl(k.PLK, z.Srodek), 96.0, 1e-9);
    EXPECT_NEAR(k.PLK.x, 96.0 * std::sin(0.3), 1e-9);
    EXPECT_NEAR(k.KLK.y, 96.0 * std::cos(1.1), 1e-9);
    EXPECT_NEAR(k.SLK.x, 96.0 * std::sin(0.7), 1e-9);
    EXPECT_NEAR(k.T, z.T * 0.96, 1e-9);
    EXPECT_NEAR(k.DlugoscLuku, 96.0 * 0.8, 1e-9);
    EXPECT_FALSE(k.JestKlotoida);
  }
}

// PromienPojedynczy: Pelago keeps the edge radius as a Single (an odd radius shows the rounding)
// and, where the inner offset eats the whole radius, takes the corner of the moved legs; Tarvo2
// keeps the Double and lays the arc, of a radius of 0 or less, all the same.
TEST(Krawedzie, RadiusSingleAndNoArcWithoutRadius) {
  const tras::ZalomOsi z = Zalom(100.1);
  const tras::KrawedzPrzyZalomie t = tras::KrawedzZalomu(T2(), z, 3.5, 3.37, geo::Punkt{});
  const tras::KrawedzPrzyZalomie p = tras::KrawedzZalomu(PE(), z, 3.5, 3.37, geo::Punkt{});
  EXPECT_DOUBLE_EQ(t.R, 100.1 - 3.37);
  EXPECT_DOUBLE_EQ(p.R, static_cast<double>(static_cast<float>(100.1 - 3.37)));
  EXPECT_NE(t.R, p.R);
  const geo::Punkt naroznik{7, 8};
  const tras::KrawedzPrzyZalomie t0 = tras::KrawedzZalomu(T2(), z, 3.5, 100.1, naroznik);
  const tras::KrawedzPrzyZalomie p0 = tras::KrawedzZalomu(PE(), z, 3.5, 100.1, naroznik);
  EXPECT_TRUE(t0.JestLuk);
  EXPECT_EQ(t0.R, 0.0);
  EXPECT_FALSE(p0.JestLuk);
  EXPECT_EQ(p0.Wejscie.x, 7.0);
  EXPECT_EQ(p0.Wyjscie.y, 8.0);
}

// With clothoids the edge enters and leaves on the straights moved sideways, level with the
// clothoid ends, and the shifts are how far the edge arc's ends lie from the clothoid's far ends
// moved the same way.
TEST(Krawedzie, ClothoidEndsMovedAlongTheStraights) {
  tras::ZalomOsi z = Zalom(100.0);
  z.JestKlotoida = true;
  z.W = geo::Punkt{0, 0};
  z.PK1 = geo::Punkt{-50, 0};   // entry straight along +x
  z.KK1 = geo::Punkt{-10, 2};
  z.KK2 = geo::Punkt{0, -50};   // exit straight along -y
  z.PK2 = geo::Punkt{-2, -10};
  const tras::KrawedzPrzyZalomie k = tras::KrawedzZalomu(T2(), z, 3.0, 3.0, geo::Punkt{});
  ASSERT_TRUE(k.JestKlotoida);
  EXPECT_NEAR(k.Wejscie.x, -50.0, 1e-9);
  EXPECT_NEAR(k.Wejscie.y, -3.0, 1e-9);  // 3 m to the right of a straight heading +x
  EXPECT_NEAR(k.Wyjscie.x, -3.0, 1e-9);  // 3 m to the right of the exit heading -y
  EXPECT_NEAR(k.Wyjscie.y, -50.0, 1e-9);
  EXPECT_NEAR(k.DX1, (k.PLK.x + 10) - 0.0, 1e-9);
  EXPECT_NEAR(k.DY1, (k.PLK.y - 2) - (-3.0), 1e-9);
  EXPECT_NEAR(k.DX2, (k.KLK.x + 2) - (-3.0), 1e-9);
}

// KierunekZeroBezDlugosci: a segment of no length moved by 1 goes down (direction 0, Tarvo2) or
// to the left (the shared azimuth's 3pi/2, Pelago); a real one goes the same way in both.
TEST(Krawedzie, ZeroLengthLegDirection) {
  geo::Punkt a, b;
  tras::OdcinekRownolegly(T2(), geo::Punkt{5, 5}, geo::Punkt{5, 5}, 1.0, a, b);
  EXPECT_NEAR(a.x, 5.0, 1e-9);
  EXPECT_NEAR(a.y, 4.0, 1e-9);
  tras::OdcinekRownolegly(PE(), geo::Punkt{5, 5}, geo::Punkt{5, 5}, 1.0, a, b);
  EXPECT_NEAR(a.x, 4.0, 1e-9);
  EXPECT_NEAR(a.y, 5.0, 1e-9);
  for (const tras::TCechyKrawedzi* c : {&T2(), &PE()}) {
    tras::OdcinekRownolegly(*c, geo::Punkt{0, 0}, geo::Punkt{10, 0}, 2.0, a, b);
    EXPECT_NEAR(a.y, -2.0, 1e-12);  // positive: to the right
    EXPECT_NEAR(b.x, 10.0, 1e-12);
  }
}

// ProwadnicaOdOsi: the guide of a kerb return is the leg moved once by the offset and the radius
// plus a metre (Tarvo2) or the kerb line moved again (Pelago). Both roundings touch the kerb line
// and the guide's square end, at a radius from either, and agree but for rounding (which shows
// in the last bits on some of a sweep of legs); without a radius the kerb meets the edge at the
// kerb line's start.
TEST(Krawedzie, KerbReturnGuideLine) {
  const geo::Punkt s{1000.3, 2000.7}, c{1100.3, 2050.7};
  const double dl = Odl(s, c);
  const geo::Punkt u{(c.x - s.x) / dl, (c.y - s.y) / dl};  // along the leg
  const geo::Punkt n{u.y, -u.x};                          // to its right
  for (const double w : {-3.5, 3.0}) {
    const double strona = w < 0 ? -1.0 : 1.0;
    const double r = 6.0;
    const tras::PowrotKraweznika t =
        tras::PowrotKraweznikaNaKoncu(T2(), tarvo2::CechyLukuStycznego(), s, c, w, strona, r);
    const tras::PowrotKraweznika p =
        tras::PowrotKraweznikaNaKoncu(PE(), pelago::CechyLukuStycznego(), s, c, w, strona, r);
    ASSERT_TRUE(t.Ulozony && p.Ulozony);
    const geo::Punkt k1{s.x + w * n.x, s.y + w * n.y}, k2{c.x + w * n.x, c.y + w * n.y};
    for (const tras::PowrotKraweznika* q : {&t, &p}) {
      // the centre lies a radius off the kerb line, a radius along the leg from the square end
      EXPECT_NEAR(OdProstej(q->Luk.Srodek, k1, k2), r, 1e-6);
      const double wzdluz = (q->Luk.Srodek.x - s.x) * u.x + (q->Luk.Srodek.y - s.y) * u.y;
      EXPECT_NEAR(wzdluz, r, 1e-6);
      EXPECT_NEAR(OdProstej(q->Koniec, k1, k2), 0.0, 1e-6);
      EXPECT_NEAR(Odl(q->Koniec, q->Luk.Srodek), r, 1e-6);
    }
    EXPECT_NEAR(Odl(t.Koniec, p.Koniec), 0.0, 1e-9);
    const tras::PowrotKraweznika bez =
        tras::PowrotKraweznikaNaKoncu(T2(), tarvo2::CechyLukuStycznego(), s, c, w, strona, 0.0);
    EXPECT_FALSE(bez.JestLuk);
    EXPECT_NEAR(Odl(bez.Koniec, k1), 0.0, 1e-9);
  }
  // the two guides by rounding: apart in the last bits somewhere on a sweep of legs
  bool rozne = false;
  for (int k = 0; k < 200 && !rozne; ++k) {
    const double a = 0.037 * k, w = 2.5 + 0.013 * k;
    const geo::Punkt s2{512345.678 + k, 5712345.321 - k};
    const geo::Punkt c2{s2.x + 80 * std::cos(a), s2.y + 80 * std::sin(a)};
    const tras::PowrotKraweznika t =
        tras::PowrotKraweznikaNaKoncu(T2(), tarvo2::CechyLukuStycznego(), s2, c2, w, 1.0, 7.3);
    const tras::PowrotKraweznika p =
        tras::PowrotKraweznikaNaKoncu(PE(), pelago::CechyLukuStycznego(), s2, c2, w, 1.0, 7.3);
    EXPECT_NEAR(Odl(t.Koniec, p.Koniec), 0.0, 1e-6);
    rozne = t.Koniec.x != p.Koniec.x || t.Koniec.y != p.Koniec.y;
  }
  EXPECT_TRUE(rozne);
}

// The edge line along a straight: a change of offset turns through a corner. A square corner
// of radius 5 is rounded with tangent length 5 on both legs, a radius below a metre or a
// corner on a straight line stays sharp, and the line is continuous from S to E.
TEST(Krawedzie, EdgeLineCornersRoundedOrSharp) {
  const geo::Punkt S{0, 0}, E{100, 20};
  struct Przypadek {
    double R;
    geo::Punkt naroznik;
    int luki;
  };
  const Przypadek przypadki[] = {
      {5.0, geo::Punkt{0, 20}, 1},   // square corner
      {0.5, geo::Punkt{0, 20}, 0},   // below a metre
      {5.0, geo::Punkt{50, 10}, 0},  // on the line S-E
  };
  for (const auto* f : {&tarvo2::CechyLukuStycznego(), &pelago::CechyLukuStycznego()}) {
    for (const Przypadek& c : przypadki) {
      std::vector<tras::OdcinekKrawedzi> o;
      std::vector<tras::LukKrawedzi> l;
      tras::LiniaKrawedzi(*f, S, E, {{c.naroznik, E, c.R}}, o, l);
      ASSERT_EQ(static_cast<int>(l.size()), c.luki);
      ASSERT_EQ(o.size(), 2u);
      EXPECT_NEAR(Odl(o.front().A, S), 0.0, 1e-12);
      EXPECT_NEAR(Odl(o.back().B, E), 0.0, 1e-12);
      if (c.luki == 0) {
        EXPECT_NEAR(Odl(o[0].B, c.naroznik), 0.0, 1e-12);
        EXPECT_NEAR(Odl(o[1].A, c.naroznik), 0.0, 1e-12);
        continue;
      }
      EXPECT_NEAR(o[0].B.x, 0.0, 1e-6);
      EXPECT_NEAR(o[0].B.y, 15.0, 1e-6);
      EXPECT_NEAR(o[1].A.x, 5.0, 1e-6);
      EXPECT_NEAR(o[1].A.y, 20.0, 1e-6);
      EXPECT_NEAR(l[0].Srodek.x, 5.0, 1e-6);
      EXPECT_NEAR(l[0].Srodek.y, 15.0, 1e-6);
      EXPECT_DOUBLE_EQ(l[0].R, 5.0);
      // a quarter turn, counter-clockwise from the start, both angles from 0
      EXPECT_NEAR(std::fabs(l[0].KatKonca - l[0].KatPoczatku), kPi / 2, 1e-6);
      EXPECT_GE(l[0].KatPoczatku, 0.0);
    }
  }
  // no changes: one segment
  std::vector<tras::OdcinekKrawedzi> o;
  std::vector<tras::LukKrawedzi> l;
  tras::LiniaKrawedzi(tarvo2::CechyLukuStycznego(), S, E, {}, o, l);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_TRUE(l.empty());
}

}  // namespace
