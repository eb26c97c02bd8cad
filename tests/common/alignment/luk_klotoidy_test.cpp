// The shared arc with clothoids at a vertex: its geometry checked against the straights and the
// circle, and each field of TCechyLuku giving the two programs' layouts.
#include "common/alignment/luk_klotoidy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tras::WariantLuku;

const tras::TCechyZakresuA kZakresT{.BrakWartosciBlokuje = true};
const tras::TCechyLuku kTarvo2{.Zakres = kZakresT,
                               .KierunkiPojedyncze = true,
                               .PunktyLukuTylkoOgolny = false,
                               .KatKoncaZaPoczatkiem = false,
                               .StycznaPion1DoKonca = false,
                               .KatLewyMinusZero = false};
const tras::TCechyLuku kPelago{
    .Zakres = tras::TCechyZakresuA{.BrakWartosciBlokuje = false},
    .KierunkiPojedyncze = false,
    .PunktyLukuTylkoOgolny = true,
    .KatKoncaZaPoczatkiem = true,
    .StycznaPion1DoKonca = true,
    .KatLewyMinusZero = true};

// Lenient design values: only W1, W2 and W7 apply, all far from the parameters used.
tras::TParametryA Parametry() {
  return tras::TParametryA{20, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, {}};
}

// Distance of p from the line through a and b.
double OdProstej(const geo::Punkt& p, double ax, double ay, double bx, double by) {
  return std::fabs((bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax)) / std::hypot(bx - ax, by - ay);
}
double Odl(const geo::Punkt& a, const geo::Punkt& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(LukZKlotoidami, LiesOnTheStraightsAndTheCircle) {
  // (P1, W, P4, R, A1, A2, variant): both turns, both vertical variants, a hairpin.
  const struct {
    double x1, y1, xW, yW, x4, y4, R, A1, A2;
    WariantLuku w;
  } przypadki[] = {
      {0, 0, 400, 50, 700, 500, 300, 150, 150, WariantLuku::Ogolny},
      {400, 50, 700, 500, 1100, 450, 200, 110, 130, WariantLuku::Ogolny},
      {100, 0, 100, 400, 600, 450, 100, 60, 60, WariantLuku::Pion1},
      {100, 400, 600, 450, 600, 1000, 120, 70, 70, WariantLuku::Pion2},
      {0, 0, 200, 0, 10, 80, 15, 20, 20, WariantLuku::Ogolny},
  };
  for (const auto& p : przypadki) {
    for (const auto* c : {&kTarvo2, &kPelago}) {
      tras::LukZKlotoidami l;
      ASSERT_TRUE(tras::UlozLukZKlotoidami(*c, Parametry(), p.w, p.x1, p.y1, p.xW, p.yW, p.x4,
                                           p.y4, p.R, p.A1, p.A2, l));
      ASSERT_TRUE(l.JestKlotoida) << l.Etykieta;
      const geo::Punkt W{p.xW, p.yW};
      // Laid along Single directions the clothoids leave the straights by micrometres.
      const double tol = c->KierunkiPojedyncze ? 1e-4 : 1e-6;
      EXPECT_LT(OdProstej(l.PK1, p.x1, p.y1, p.xW, p.yW), tol);
      EXPECT_LT(OdProstej(l.KK2, p.xW, p.yW, p.x4, p.y4), tol);
      EXPECT_NEAR(Odl(l.Srodek, l.KK1), p.R, 1e-6);
      EXPECT_NEAR(Odl(l.Srodek, l.PK2), p.R, 1e-6);
      EXPECT_NEAR(l.Z, Odl(l.Srodek, W) - p.R, 1e-9);
      EXPECT_NEAR(l.Styczna1, Odl(l.PK1, W), 1e-9);
      // The arc and the two clothoids turn by the deflection together.
      EXPECT_NEAR(l.K1.tau + l.K2.tau + (l.KatKonca - l.KatPoczatku), l.Gamma, 1e-6);
      EXPECT_NEAR(l.DlugoscLuku, p.R * (l.KatKonca - l.KatPoczatku), 1e-9);
    }
  }
}

// KierunkiPojedyncze: Tarvo2 keeps the clothoid start directions as Singles and lays the
// clothoids with them; Pelago keeps the Double angle.
TEST(CechyLuku, SingleOrDoubleDirections) {
  const double kat = std::atan2(50.0, 400.0);
  tras::LukZKlotoidami t, p;
  ASSERT_TRUE(tras::UlozLukZKlotoidami(kTarvo2, Parametry(), WariantLuku::Ogolny, 0, 0, 400, 50,
                                       700, 500, 300, 150, 150, t));
  ASSERT_TRUE(tras::UlozLukZKlotoidami(kPelago, Parametry(), WariantLuku::Ogolny, 0, 0, 400, 50,
                                       700, 500, 300, 150, 150, p));
  EXPECT_EQ(t.Kierunek1, static_cast<double>(static_cast<float>(kat)));
  EXPECT_NEAR(p.Kierunek1, kat, 1e-15);
  EXPECT_NE(t.Kierunek1, p.Kierunek1);
  // The Single direction moves the clothoid's end by micrometres, not more.
  EXPECT_GT(Odl(t.KK1, p.KK1), 1e-9);
  EXPECT_LT(Odl(t.KK1, p.KK1), 1e-4);
}

// PunktyLukuTylkoOgolny: where a straight runs along the second axis Pelago keeps the plain
// arc's start, middle and end; Tarvo2 lays them on the shifted arc as in the general layout.
TEST(CechyLuku, ArcPointsOfTheVerticalVariants) {
  for (const WariantLuku w : {WariantLuku::Pion1, WariantLuku::Ogolny}) {
    const double x1 = w == WariantLuku::Pion1 ? 100 : 0;
    tras::LukZKlotoidami t, p;
    ASSERT_TRUE(tras::UlozLukZKlotoidami(kTarvo2, Parametry(), w, x1, 0, 100, 400, 600, 450,
                                         100, 60, 60, t));
    ASSERT_TRUE(tras::UlozLukZKlotoidami(kPelago, Parametry(), w, x1, 0, 100, 400, 600, 450,
                                         100, 60, 60, p));
    EXPECT_NEAR(Odl(t.PLK, t.KK1), 0.0, 1e-12);
    EXPECT_NEAR(Odl(t.KLK, t.PK2), 0.0, 1e-12);
    if (w == WariantLuku::Pion1) {
      // The plain arc's start: on the incoming straight x = 100, R from the plain centre.
      EXPECT_NEAR(p.PLK.x, 100.0, 1e-9);
      EXPECT_GT(Odl(p.PLK, p.KK1), 1.0);
    } else {
      EXPECT_NEAR(Odl(p.PLK, p.KK1), 0.0, 1e-12);
    }
  }
}

// KatKoncaZaPoczatkiem: an end angle below the start. Tarvo2 takes the difference in (-pi, pi]
// (a short arc backwards stays negative); Pelago adds a full turn.
TEST(CechyLuku, EndAngleBelowTheStart) {
  EXPECT_DOUBLE_EQ(tras::KatKoncaLuku(kTarvo2, 1.0, 0.9), 0.9);
  EXPECT_DOUBLE_EQ(tras::KatKoncaLuku(kPelago, 1.0, 0.9), 0.9 + 6.283185308);
  // Across the zero direction both reach the same end.
  EXPECT_NEAR(tras::KatKoncaLuku(kTarvo2, 6.2, 0.1), 0.1 + 6.283185308, 1e-12);
  EXPECT_DOUBLE_EQ(tras::KatKoncaLuku(kPelago, 6.2, 0.1), 0.1 + 6.283185308);
  EXPECT_DOUBLE_EQ(tras::KatKoncaLuku(kTarvo2, 0.5, 1.5), 1.5);
  EXPECT_DOUBLE_EQ(tras::KatKoncaLuku(kPelago, 0.5, 1.5), 1.5);
}

// StycznaPion1DoKonca: the plain arc's T where the incoming straight runs along the second
// axis: Tarvo2 measures it to the arc's start, Pelago to its end (equal but for rounding).
TEST(CechyLuku, TangentOfTheFirstVerticalVariant) {
  for (const auto* c : {&kTarvo2, &kPelago}) {
    tras::LukZKlotoidami l;
    ASSERT_TRUE(tras::UlozLukZKlotoidami(*c, Parametry(), WariantLuku::Pion1, 100, 0, 100, 400,
                                         600, 450, 100, 0, 0, l));
    const geo::Punkt& koniec = c->StycznaPion1DoKonca ? l.KLK : l.PLK;
    EXPECT_EQ(l.T, std::hypot(koniec.x - 100.0, koniec.y - 400.0));
    EXPECT_NEAR(l.T, 100.0 * std::tan(l.Gamma / 2), 1e-9);
  }
}

// KatLewyMinusZero: a point straight below the centre on a left-hand arc. Tarvo2 reads pi
// exactly; Pelago reads -pi and adds the rounded 2pi.
TEST(CechyLuku, LeftHandAngleBelowTheCentre) {
  const geo::Punkt s{0, 0}, p{0, -10};
  EXPECT_EQ(tras::KatNaLuku(kTarvo2, s, p, false), M_PI);
  EXPECT_EQ(tras::KatNaLuku(kPelago, s, p, false), -M_PI + 6.283185308);
  // Right-hand arcs and points off the vertical read alike.
  EXPECT_EQ(tras::KatNaLuku(kTarvo2, s, p, true), tras::KatNaLuku(kPelago, s, p, true));
  const geo::Punkt q{-3, -4};
  EXPECT_EQ(tras::KatNaLuku(kTarvo2, s, q, false), tras::KatNaLuku(kPelago, s, q, false));
  EXPECT_NEAR(tras::KatNaLuku(kTarvo2, s, q, false), M_PI - std::atan2(3.0, 4.0), 1e-12);
}

}  // namespace
