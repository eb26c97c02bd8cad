/*
 * Checks the colour scale, the profile functions and the surface heights given by central and
 * linear shape functions. The heights come from two global lists, FunkcjeCentralne and
 * FunkcjeLiniowe: a test fills them with the fixture's builders and then asks Funkcje for the
 * height at a point. The lists outlive a test, so the fixture empties them before and after it,
 * and the loops that add one function per row empty them again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {
namespace {

class Ksztalt : public ::testing::Test {
 protected:
  void SetUp() override {
    FunkcjeCentralne.Oproznij();
    FunkcjeLiniowe.Oproznij();
  }
  void TearDown() override { SetUp(); }
  // The centre is (10, 20), the height 2 and the radius 8, so points with x = 10 and y = 20, 24
  // and 28 lie at zero, half and full radius, and (20, 20) lies outside.
  static TFunkcjaKsztaltuCentralna Centralna(int32_t typ, char rodzaj) {
    TFunkcjaKsztaltuCentralna f;
    f.Typ = typ;
    f.X = 10;
    f.Y = 20;
    f.h = 2.0f;
    f.r = 8.0f;
    f.Rodzaj = rodzaj;
    return f;
  }
  // spP is the slope on the positive side and spL on the negative one. With spL at -999999 spP
  // runs straight through: 0.02 gives 0.1 at x = 5 and -0.1 at x = -5. Past the reach of 10 the
  // height is 0.
  static TFunkcjaKsztaltuLiniowa Liniowa(double spP, double spL) {
    TFunkcjaKsztaltuLiniowa f;
    f.Zasieg = 10;
    f.spP = spP;
    f.spL = spL;
    return f;
  }
};

TEST_F(Ksztalt, ColourScaleAtItsEightValues) {
  struct P {
    double t;
    int r, g, b;
  };
  const P tab[] = {{0, 0, 0, 255},      {0.1, 0, 51, 204},   {0.2, 0, 102, 102},
                   {0.25, 0, 127, 51},  {0.4, 127, 204, 0},  {0.5, 220, 255, 0},
                   {0.75, 255, 127, 0}, {1, 255, 0, 0}};
  for (const P& p : tab) {
    // The same t over another range.
    const int32_t k = Funkcje.KolorSkali(100 + 50 * p.t, 100, 150);
    // Red sits in the low byte, green in the next and blue in the third, so pure red is 255 and
    // pure blue 255 << 16.
    EXPECT_EQ(k & 0xFF, p.r) << p.t;
    EXPECT_EQ((k >> 8) & 0xFF, p.g) << p.t;
    EXPECT_EQ((k >> 16) & 0xFF, p.b) << p.t;
  }
  EXPECT_EQ(Funkcje.KolorSkali(-5, 0, 1), 255 << 16);  // below: blue
  EXPECT_EQ(Funkcje.KolorSkali(7, 0, 1), 255);         // above: red
  EXPECT_EQ(Funkcje.KolorSkali(7, 3, 3.0005), 255 << 16);  // a range narrower than 0.001
}

TEST_F(Ksztalt, SixProfiles) {
  const float pi = 3.141592654f;
  struct P {
    int nr;
    float przed, srodek, za;
  };
  // a = 2, b = 6, x = 3 inside (u = 0.25).
  const P tab[] = {{0, 1, std::cos(0.25f * pi / 2), 0}, {1, 0, std::sin(0.25f * pi / 2), 1},
                   {2, 0, std::sin(0.25f * pi), 0},     {3, 1, 0.75f, 0},
                   {4, 0, 0.25f, 1},                    {5, 0, 0.5f, 0},
                   {6, 0, 0, 0}};
  for (const P& p : tab) {
    // The three calls stand before a, inside, and past b. Number 6 matches no profile and gives 0
    // everywhere.
    EXPECT_FLOAT_EQ(Funkcje.FunkcjaProfilu(p.nr, 1, 2, 6), p.przed) << p.nr;
    EXPECT_FLOAT_EQ(Funkcje.FunkcjaProfilu(p.nr, 3, 2, 6), p.srodek) << p.nr;
    EXPECT_FLOAT_EQ(Funkcje.FunkcjaProfilu(p.nr, 7, 2, 6), p.za) << p.nr;
  }
  // The peak is halfway between 2 and 6; at 5 half of the falling side is left, hence 0.5.
  EXPECT_FLOAT_EQ(Funkcje.ProfilTrojkatny(5, 2, 6), 0.5f);  // falling side
  EXPECT_FLOAT_EQ(Funkcje.ProfilTrojkatny(4, 2, 6), 1.0f);
  EXPECT_EQ(Funkcje.WartoscFunkcjiKsztaltu(0, 0.5, 0, 1), 0.0f);
}

TEST_F(Ksztalt, CentralTypesAtZeroHalfAndFullRadius) {
  struct P {
    int typ;
    double w0, wPol, wR, wZa;
  };
  // h = 2, r = 8.
  const P tab[] = {{1, 2, 1, 0, 0},
                   {2, 2, 2 * std::cos(3.141592654 / 4), 0, 0},
                   {3, 0, 2, 0, 0},
                   {0, 0, 0, 0, 0}};
  for (const P& p : tab) {
    // Heights add up, so a function left from the previous row would raise this one.
    FunkcjeCentralne.Oproznij();
    FunkcjeCentralne.Dodaj(Centralna(p.typ, 'P'));
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 10, 20), p.w0, 1e-6) << p.typ;
    // At half radius type 1 has fallen linearly to 2 * (1 - 4/8) = 1, type 2 follows a cosine, and
    // type 3 is at its peak.
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 10, 24), p.wPol, 1e-5) << p.typ;
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 10, 28), p.wR, 1e-6) << p.typ;
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 20, 20), p.wZa, 1e-6) << p.typ;
    EXPECT_EQ(Funkcje.RzednaFunkcjiKsztaltu('T', 10, 20), 0) << p.typ;  // the other kind
  }
  // Central functions add up.
  FunkcjeCentralne.Oproznij();
  FunkcjeCentralne.Dodaj(Centralna(1, 'P'));
  FunkcjeCentralne.Dodaj(Centralna(1, 'P'));
  EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', 10, 20), 4, 1e-6);
}

TEST_F(Ksztalt, LinearFunctionsAndTheLaterOneWins) {
  struct P {
    double spL, x, y, w;
  };
  const P tab[] = {{-999999, 5, 3, 0.1},  {-999999, -5, 3, -0.1}, {-999999, 12, 0, 0},
                   {0.01, -5, 3, 0.05},   {0.01, 5, 3, 0.1}};
  for (const P& p : tab) {
    FunkcjeLiniowe.Oproznij();
    FunkcjeLiniowe.Dodaj(Liniowa(0.02, p.spL));
    EXPECT_NEAR(Funkcje.RzednaFunkcjiLiniowych(p.x, p.y), p.w, 1e-12) << p.x << " " << p.spL;
    // Added for both kinds.
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('T', p.x, p.y), p.w, 1e-12);
    EXPECT_NEAR(Funkcje.RzednaFunkcjiKsztaltu('P', p.x, p.y), p.w, 1e-12);
  }
  FunkcjeLiniowe.Oproznij();
  FunkcjeLiniowe.Dodaj(Liniowa(0.02, -999999));
  TFunkcjaKsztaltuLiniowa druga = Liniowa(0.05, -999999);
  druga.alfa = 3.141592654 / 2;  // rising along the second axis
  druga.dy = 1;
  FunkcjeLiniowe.Dodaj(druga);
  // The first function gives 0.02 * 5 = 0.1 here and the second 0.05 * 2 = 0.1, so a sum of both
  // would read 0.2.
  EXPECT_NEAR(Funkcje.RzednaFunkcjiLiniowych(5, 3), 0.05 * (3 - 1), 1e-9);
  // Out of the second's reach only the first counts.
  FunkcjeLiniowe[1].X = 100;
  EXPECT_NEAR(Funkcje.RzednaFunkcjiLiniowych(5, 3), 0.1, 1e-12);
}

}  // namespace
}  // namespace pelago
