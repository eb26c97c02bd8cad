// The shared superelevation ramp of a curve: its lengths, chainages and rates against the plain
// formulas, and the number type and TCechyRampy giving each program's rounding and its rate
// over a damaged length.
#include "common/alignment/rampa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/geometry/jezdnia.h"

namespace {

const tras::TCechyRampy kTarvo2{.PrzyrostPrzezUlamek = true, .TempoNieskonczoneZero = true};
const tras::TCechyRampy kPelago{.PrzyrostPrzezUlamek = false, .TempoNieskonczoneZero = false};

// Falls in percent: before the curve (eL, eP), on it (s), after it (xL, xP).
struct Spadki {
  float eL, eP, s, xL, xP;
};

// A table of falls of both signs, a reversed crown, and a curve under 2 % (no ramp).
const Spadki kSpadki[] = {{-2, -2, 6, -2, -2}, {2, 2, 6, 2, 2},    {-2, 2, -5, 2, -2},
                          {3, -3, 4.5f, -1, 1}, {-2.5f, -2.5f, -7, 2, 2}, {-2, -2, 1.5f, -2, -2}};

TEST(RampaLuku, LengthsAndChainagesByTheFormulas) {
  const float plk = 1200.5f, klk = 1340.25f, wL = 3.5f, wP = 3.0f, V = 70;
  for (const Spadki& f : kSpadki) {
    for (const tras::RampaLuku& r :
         {tras::UlozRampeLuku<double>(kTarvo2, plk, klk, wL, wP, f.eL, f.eP, f.s, f.xL, f.xP, V),
          tras::UlozRampeLuku<float>(kPelago, plk, klk, wL, wP, f.eL, f.eP, f.s, f.xL, f.xP, V)}) {
      if (std::fabs(f.s) <= 1.99f) {
        EXPECT_FALSE(r.JestRampa);
        EXPECT_EQ(r.Najazd.L, 0.0f);
        continue;
      }
      ASSERT_TRUE(r.JestRampa) << f.s;
      const double iDop = geo::PochylenieDopuszczalne(V);
      EXPECT_FLOAT_EQ(r.iDop, static_cast<float>(iDop));
      EXPECT_FLOAT_EQ(r.iMinL, 0.001f * wL);
      // The longest ramp of an edge is where it rises 0.001 w per metre: 10 |s - e| metres.
      struct Koniec {
        const tras::KoniecRampy& k;
        double e, f;
      };
      for (const Koniec& k : {Koniec{r.Najazd, f.eL, f.eP}, Koniec{r.Zjazd, f.xL, f.xP}}) {
        EXPECT_NEAR(k.k.hL, std::fabs(f.s - k.e) * wL, 1e-4);
        EXPECT_NEAR(k.k.hP, std::fabs(f.s - k.f) * wP, 1e-4);
        EXPECT_NEAR(k.k.LmaxL, 10 * std::fabs(f.s - k.e), 1e-4);
        EXPECT_NEAR(k.k.LmaxP, 10 * std::fabs(f.s - k.f), 1e-4);
        EXPECT_NEAR(k.k.LminL, 0.01 * std::fabs(f.s - k.e) * wL / iDop, 1e-3);
        EXPECT_NEAR(k.k.L, 10 * std::max(std::fabs(f.s - k.e), std::fabs(f.s - k.f)), 1e-4);
      }
      EXPECT_FLOAT_EQ(r.Najazd.RK, plk);
      EXPECT_NEAR(r.Najazd.RS, plk - r.Najazd.L, 1e-3);
      EXPECT_FLOAT_EQ(r.Zjazd.RS, klk);
      EXPECT_NEAR(r.Zjazd.RK, klk + r.Zjazd.L, 1e-3);
      // The outer fall turns by the shorter edge ramp before the arc when both falls have the
      // curve's sign, otherwise 10 m per percent of both falls after the ramp's start.
      const bool prosteN = f.eL * f.eP >= 0 && f.eL * f.s > 0;
      EXPECT_NEAR(r.Najazd.RR,
                  prosteN ? plk - std::min(r.Najazd.LmaxL, r.Najazd.LmaxP)
                          : r.Najazd.RS + 10 * (std::fabs(f.eL) + std::fabs(f.eP)),
                  1e-3);
      const bool prosteZ = f.xL * f.xP >= 0 && f.xL * f.s > 0;
      EXPECT_NEAR(r.Zjazd.RR,
                  prosteZ ? klk + std::min(r.Zjazd.LmaxL, r.Zjazd.LmaxP)
                          : r.Zjazd.RK - 10 * (std::fabs(f.xL) + std::fabs(f.xP)),
                  1e-3);
    }
  }
}

// Each program's rounding: over a sweep of falls and widths the two rules for the rise
// (PrzyrostPrzezUlamek) and the two number types agree to the Single's last units, and each
// does give other bits somewhere, so neither can stand in for the other.
TEST(RampaLuku, RoundingOfEachProgram) {
  int rozneUlamek = 0, rozneTyp = 0;
  for (float e = -4.0f; e <= 4.0f; e += 0.37f) {
    for (float w = 2.75f; w <= 4.0f; w += 0.25f) {
      const float pik = 5123.37f + 13 * e;
      const tras::RampaLuku a =
          tras::UlozRampeLuku<double>(kTarvo2, pik, pik + 90, w, w, e, -e, 6.3f, e, e, 80);
      const tras::RampaLuku b =
          tras::UlozRampeLuku<double>(kPelago, pik, pik + 90, w, w, e, -e, 6.3f, e, e, 80);
      const tras::RampaLuku c =
          tras::UlozRampeLuku<float>(kPelago, pik, pik + 90, w, w, e, -e, 6.3f, e, e, 80);
      EXPECT_NEAR(a.Najazd.hL, b.Najazd.hL, 1e-5);
      EXPECT_NEAR(b.Najazd.LminP, c.Najazd.LminP, 1e-4);
      EXPECT_NEAR(b.Najazd.RR, c.Najazd.RR, 1e-3);
      EXPECT_NEAR(b.Zjazd.RR, c.Zjazd.RR, 1e-3);
      if (a.Najazd.hL != b.Najazd.hL || a.Najazd.hP != b.Najazd.hP) ++rozneUlamek;
      if (b.Najazd.LminL != c.Najazd.LminL || b.Najazd.RR != c.Najazd.RR ||
          b.Zjazd.RR != c.Zjazd.RR || b.Najazd.LmaxL != c.Najazd.LmaxL)
        ++rozneTyp;
    }
  }
  EXPECT_GT(rozneUlamek, 0);
  EXPECT_GT(rozneTyp, 0);
}

// The rates of a ramp end: the outer part turns the outer fall (2 |e| over its length), the
// inner takes it on to the arc's fall; with a reversed crown the fall on the curve's outer side
// is the one turned.
TEST(TempaKoncaRampy, RatesByTheFormulas) {
  struct Przypadek {
    double eL, eP, s, e;  // e: the fall turned
  };
  const Przypadek przypadki[] = {{-2, -2, 6, -2}, {2, 2, 6, 2}, {-2, -2, -6, -2},
                                 {-2, 3, -5, 3},  {-2, 3, 5, -2}, {0, 2, 4, 0}};
  for (const Przypadek& p : przypadki) {
    float iZ = -1, iW = -1;
    ASSERT_TRUE(tras::TempaKoncaRampy<double>(kTarvo2, p.eL, p.eP, p.s, 40.0, 25.0, iZ, iW));
    EXPECT_FLOAT_EQ(iZ, static_cast<float>(2 * std::fabs(p.e) / 40));
    EXPECT_FLOAT_EQ(iW, static_cast<float>((std::fabs(p.s) - std::fabs(p.e)) / 25));
    float fZ = -1, fW = -1;
    ASSERT_TRUE(tras::TempaKoncaRampy<float>(kPelago, p.eL, p.eP, p.s, 40.0f, 25.0f, fZ, fW));
    EXPECT_NEAR(fZ, iZ, 1e-6);
    EXPECT_NEAR(fW, iW, 1e-6);
  }
  // A length of 0 gives a rate of 0; falls that fit no case leave the rates as they were.
  float iZ = -1, iW = -1;
  ASSERT_TRUE(tras::TempaKoncaRampy<double>(kTarvo2, -2, -2, 6, 0.0, 25.0, iZ, iW));
  EXPECT_EQ(iZ, 0.0f);
  iZ = iW = -1;
  EXPECT_FALSE(tras::TempaKoncaRampy<float>(kPelago, 2, 0, -4, 40, 25, iZ, iW));
  EXPECT_EQ(iZ, -1.0f);
  EXPECT_EQ(iW, -1.0f);
}

// TempoNieskonczoneZero: over a length that is not a number Tarvo2's rate is 0 and Pelago's is
// the quotient, not a number; over an infinite one both are 0.
TEST(TempaKoncaRampy, RateOverADamagedLengthOfEachProgram) {
  float t = -1, p = -1, w = -1;
  ASSERT_TRUE(tras::TempaKoncaRampy<double>(kTarvo2, -2, -2, 6, NAN, 25.0, t, w));
  ASSERT_TRUE(tras::TempaKoncaRampy<float>(kPelago, -2, -2, 6, NAN, 25.0f, p, w));
  EXPECT_EQ(t, 0.0f);
  EXPECT_TRUE(std::isnan(p));
  ASSERT_TRUE(tras::TempaKoncaRampy<double>(kTarvo2, -2, -2, 6, INFINITY, 25.0, t, w));
  ASSERT_TRUE(tras::TempaKoncaRampy<float>(kPelago, -2, -2, 6, INFINITY, 25.0f, p, w));
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
}

}  // namespace
