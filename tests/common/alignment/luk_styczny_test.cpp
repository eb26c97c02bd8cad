// The shared fillet: tangent to both straights in every case, the band move, and each field of
// TCechyLukuStycznego giving the two programs' descriptions (also through the programs' own
// fillets).
#include "common/alignment/luk_styczny.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "pelago/core/funkcje_luki.h"
#include "pelago/core/klotka.h"
#include "tarvo2/core/funkcje_luki.h"
#include "tarvo2/core/klotka.h"

namespace {

using tras::OpisPion2;
using tras::PostacKatow;

constexpr double kPi = 3.14159265358979323846;
constexpr double k2PI = 6.283185308;  // the rounded full turn of both programs

const tras::TCechyLukuStycznego kTarvo2{.Luk = tarvo2::CechyLukuTrasy(),
                                        .Pion2 = OpisPion2::KazdyOdKonca,
                                        .Postac = PostacKatow::TabelaPrzypadkow,
                                        .ZwrotZProstych = true};
const tras::TCechyLukuStycznego kPelago{.Luk = pelago::CechyLukuTrasy(),
                                        .Pion2 = OpisPion2::PrawyOdKonca,
                                        .Postac = PostacKatow::PelnyObrot,
                                        .ZwrotZProstych = false};

double OdProstej(const geo::Punkt& p, double ax, double ay, double bx, double by) {
  return std::fabs((bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax)) / std::hypot(bx - ax, by - ay);
}
double Odl(const geo::Punkt& a, const geo::Punkt& b) { return std::hypot(a.x - b.x, a.y - b.y); }
geo::Punkt NaLuku(const tras::LukStyczny& l, double R, double t) {
  return l.Prawy ? geo::Punkt{l.Srodek.x + R * std::sin(t), l.Srodek.y + R * std::cos(t)}
                 : geo::Punkt{l.Srodek.x - R * std::sin(t), l.Srodek.y + R * std::cos(t)};
}

// A sweep of corners (general and both vertical layouts, near and far from the origin): the
// circle touches both straights at PLK and KLK, the angles give the tangent points in the
// record's convention, the middle point is nearest to the corner, and the two descriptions
// of every arc differ only by whole turns, which the table form takes in the cases listed.
TEST(LukStyczny, EveryCaseTangentAndBothDescriptions) {
  const double R = 7;
  std::set<std::string> etykiety, zObrotem;
  for (double k1 = 0.05; k1 < 2 * kPi; k1 += 0.13) {
    for (double zw : {-2.6, -1.4, -0.5, 0.4, 1.2, 2.6}) {
      for (double baza : {300.0, 5600100.0}) {
        for (int pion = 0; pion < 3; ++pion) {
          const double x2 = baza, y2 = -200;
          double x1 = x2 - 50 * std::cos(k1), y1 = y2 - 50 * std::sin(k1);
          double x3 = x2 + 50 * std::cos(k1 + zw), y3 = y2 + 50 * std::sin(k1 + zw);
          if (pion == 1) x1 = x2;
          if (pion == 2) x3 = x2;
          const double gamma = std::fabs(
              std::remainder(std::atan2(y3 - y2, x3 - x2) - std::atan2(y2 - y1, x2 - x1), 2 * kPi));
          tras::LukStyczny t, p, pelny;
          ASSERT_TRUE(tras::UlozLukStyczny(kTarvo2, x1, y1, x2, y2, x3, y3, R, t));
          tras::TCechyLukuStycznego c = kTarvo2;
          c.Postac = PostacKatow::PelnyObrot;
          ASSERT_TRUE(tras::UlozLukStyczny(c, x1, y1, x2, y2, x3, y3, R, pelny));
          ASSERT_TRUE(tras::UlozLukStyczny(kPelago, x1, y1, x2, y2, x3, y3, R, p));
          const std::string e = t.Etykieta;
          etykiety.insert(e);
          EXPECT_EQ(p.Etykieta, e);
          for (const tras::LukStyczny* l : {&t, &p}) {
            EXPECT_NEAR(OdProstej(l->Srodek, x1, y1, x2, y2), R, 1e-6) << e;
            EXPECT_NEAR(OdProstej(l->Srodek, x2, y2, x3, y3), R, 1e-6) << e;
            EXPECT_NEAR(OdProstej(l->PLK, x1, y1, x2, y2), 0, 1e-6) << e;
            EXPECT_NEAR(OdProstej(l->KLK, x2, y2, x3, y3), 0, 1e-6) << e;
            EXPECT_NEAR(l->Gamma, gamma, 1e-8) << e;
            EXPECT_NEAR(l->DlugoscLuku, R * gamma, 1e-6) << e;
            EXPECT_NEAR(Odl(l->SLK, geo::Punkt{x2, y2}), l->B, 1e-6) << e;
            EXPECT_NEAR(l->B, R / std::cos(gamma / 2) - R, 1e-6) << e;
            const geo::Punkt a = NaLuku(*l, R, l->KatPoczatku), b = NaLuku(*l, R, l->KatKonca);
            const bool odKonca = pion == 2 && (l == &t || p.Przypadek.Prawy);
            EXPECT_LT(Odl(a, odKonca ? l->KLK : l->PLK), 1e-6) << e;
            EXPECT_LT(Odl(b, odKonca ? l->PLK : l->KLK), 1e-6) << e;
          }
          EXPECT_LT(Odl(t.Srodek, p.Srodek), 1e-9) << e;
          EXPECT_NEAR(p.KatKonca - p.KatPoczatku, t.KatKonca - t.KatPoczatku, 1e-9) << e;
          const double obroty = (pelny.KatPoczatku - t.KatPoczatku) / k2PI;
          EXPECT_NEAR(obroty, std::round(obroty), 1e-12) << e;
          EXPECT_NEAR(pelny.KatKonca - pelny.KatPoczatku, t.KatKonca - t.KatPoczatku, 1e-12) << e;
          EXPECT_GE(pelny.KatPoczatku, 0.0) << e;
          EXPECT_LT(pelny.KatPoczatku, k2PI) << e;
          if (std::lround(obroty) != 0) zObrotem.insert(e);
        }
      }
    }
  }
  EXPECT_EQ(etykiety.size(), 24u);
  EXPECT_EQ(zObrotem, (std::set<std::string>{"5", "8", "11", "12", "1 1Pion", "3 2Pion"}));
}

// PostacKatow: the first straight along the second axis, going up then turning right (case 1):
// the layout's start 3pi/2 and end 2pi (Pelago) against the table's -pi/2 and 0 (Tarvo2).
TEST(LukStyczny, AngleFormOfEachProgram) {
  tras::LukStyczny pelny, tabela;
  tras::TCechyLukuStycznego c = kTarvo2;
  c.Postac = PostacKatow::PelnyObrot;
  ASSERT_TRUE(tras::UlozLukStyczny(c, 0, -1, 0, 0, 1, 0, 1, pelny));
  c.Postac = PostacKatow::TabelaPrzypadkow;
  ASSERT_TRUE(tras::UlozLukStyczny(c, 0, -1, 0, 0, 1, 0, 1, tabela));
  EXPECT_EQ(tabela.Etykieta, "1 1Pion");
  EXPECT_NEAR(pelny.KatPoczatku, 3 * kPi / 2, 1e-8);
  EXPECT_NEAR(pelny.KatKonca, 2 * kPi, 1e-8);
  EXPECT_NEAR(tabela.KatPoczatku, -kPi / 2, 1e-8);
  EXPECT_NEAR(tabela.KatKonca, 0, 1e-8);

  // The programs' own fillets on the same corner.
  tarvo2::TLukZalomu t;
  tarvo2::FunkcjeLUKI.LukMiedzyProstymi(t, 0, -1, 0, 0, 1, 0, 1);
  EXPECT_NEAR(t.KatPoczatku, -kPi / 2, 1e-8);
  EXPECT_NEAR(t.KatKonca, 0, 1e-8);
  pelago::TLukStyczny p;
  pelago::FunkcjeLUKI.LukStyczny(p, 0, -1, 0, 0, 1, 0, 1);
  EXPECT_NEAR(p.KatPoczatkowy, 3 * kPi / 2, 1e-8);
  EXPECT_NEAR(p.KatKoncowy, 2 * kPi, 1e-8);
}

// OpisPion2: the second straight along the second axis. An anticlockwise turn (case 1) is
// described as laid by Pelago (left-hand, from PLK at pi) and from its end in the right-hand
// convention by Tarvo2 (from KLK at pi/2); a clockwise one (case 2) alike by both.
TEST(LukStyczny, SecondAxisDescriptionOfEachProgram) {
  tras::LukStyczny laid, fromEnd;
  tras::TCechyLukuStycznego c = kPelago;
  c.Pion2 = OpisPion2::PrawyOdKonca;
  ASSERT_TRUE(tras::UlozLukStyczny(c, -1, 0, 0, 0, 0, 1, 1, laid));
  c.Pion2 = OpisPion2::KazdyOdKonca;
  ASSERT_TRUE(tras::UlozLukStyczny(c, -1, 0, 0, 0, 0, 1, 1, fromEnd));
  EXPECT_EQ(laid.Etykieta, "1 2Pion");
  EXPECT_FALSE(laid.Prawy);
  EXPECT_NEAR(laid.KatPoczatku, kPi, 1e-8);
  EXPECT_NEAR(laid.KatKonca, 3 * kPi / 2, 1e-8);
  EXPECT_TRUE(fromEnd.Prawy);
  EXPECT_NEAR(fromEnd.KatPoczatku, kPi / 2, 1e-8);
  EXPECT_NEAR(fromEnd.KatKonca, kPi, 1e-8);
  for (const tras::LukStyczny* l : {&laid, &fromEnd}) {
    EXPECT_NEAR(l->SLK.x, -1 + std::sqrt(0.5), 1e-8);
    EXPECT_NEAR(l->SLK.y, 1 - std::sqrt(0.5), 1e-8);
  }

  tras::LukStyczny a, b;
  c.Pion2 = OpisPion2::PrawyOdKonca;
  ASSERT_TRUE(tras::UlozLukStyczny(c, 1, 0, 0, 0, 0, 1, 1, a));
  c.Pion2 = OpisPion2::KazdyOdKonca;
  ASSERT_TRUE(tras::UlozLukStyczny(c, 1, 0, 0, 0, 0, 1, 1, b));
  EXPECT_EQ(a.Etykieta, "2 2Pion");
  EXPECT_FALSE(a.Prawy);
  EXPECT_FALSE(b.Prawy);
  EXPECT_DOUBLE_EQ(a.KatPoczatku, b.KatPoczatku);
  EXPECT_DOUBLE_EQ(a.KatKonca, b.KatKonca);

  // The programs' own flags on case 1.
  tarvo2::TLukZalomu t;
  tarvo2::FunkcjeLUKI.LukMiedzyProstymi(t, -1, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(t.ZakretWPrawo, 1);
  pelago::TLukStyczny p;
  pelago::FunkcjeLUKI.LukStyczny(p, -1, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(p.ZwrotPrawy, 0);
}

// ZwrotZProstych: the deflection between the straights' directions (exact to the last bits), or
// the difference of the arc's angles in the rounded full turn (off by its rounding).
TEST(LukStyczny, DeflectionOfEachProgram) {
  tras::LukStyczny zProstych, zKatow;
  tras::TCechyLukuStycznego c = kTarvo2;
  c.ZwrotZProstych = true;
  ASSERT_TRUE(tras::UlozLukStyczny(c, -1, 0, 0, 0, 1, 1, 1, zProstych));
  c.ZwrotZProstych = false;
  ASSERT_TRUE(tras::UlozLukStyczny(c, -1, 0, 0, 0, 1, 1, 1, zKatow));
  EXPECT_DOUBLE_EQ(zProstych.Gamma, kPi / 4);
  EXPECT_DOUBLE_EQ(zKatow.Gamma, zKatow.KatKonca - zKatow.KatPoczatku);
  EXPECT_NEAR(zKatow.Gamma, kPi / 4, 1e-9);
  EXPECT_GT(std::fabs(zKatow.Gamma - kPi / 4), 1e-12);  // the end angle had 2pi added
}

// The band move: whole 10000s, down while all three exceed 9999, then up while all are below.
TEST(LukStyczny, BandMove) {
  struct Przypadek {
    double a, b, c, przesuniecie;
  };
  const Przypadek przypadki[] = {
      {10000, 12000, 19000, 0},   {5000, 12000, 19000, 0},  {9000, 9500, 9998, 10000},
      {-25000, -24000, -26000, 40000}, {5600100, 5600140, 5600090, -5590000},
      {20000.5, 29999, 25000, -20000}, {NAN, 5, 5, 0},
  };
  for (const Przypadek& p : przypadki) {
    const double s = tras::PrzesuniecieDoPasma(p.a, p.b, p.c);
    EXPECT_EQ(s, p.przesuniecie) << p.a << " " << p.b << " " << p.c;
    EXPECT_EQ(std::fmod(s, 10000.0), 0.0);
  }
  // The same corner far out and near: the same fillet, moved.
  tras::LukStyczny daleko, blisko;
  const double X = 5600100, Y = 7400100;
  ASSERT_TRUE(tras::UlozLukStyczny(kTarvo2, X - 40, Y - 5, X, Y, X + 30, Y + 50, 25, daleko));
  ASSERT_TRUE(tras::UlozLukStyczny(kTarvo2, 10060, 10095, 10100, 10100, 10130, 10150, 25, blisko));
  EXPECT_NEAR(daleko.Srodek.x - X, blisko.Srodek.x - 10100, 1e-6);
  EXPECT_NEAR(daleko.Srodek.y - Y, blisko.Srodek.y - 10100, 1e-6);
  EXPECT_DOUBLE_EQ(daleko.KatPoczatku, blisko.KatPoczatku);
}

TEST(LukStyczny, CollinearLegsNoCase) {
  tras::LukStyczny l;
  l.Etykieta = "x";
  EXPECT_FALSE(tras::UlozLukStyczny(kPelago, 0, 0, 10, 10, 20, 20, 5, l));
  EXPECT_EQ(l.Etykieta, "x");
}

}  // namespace
