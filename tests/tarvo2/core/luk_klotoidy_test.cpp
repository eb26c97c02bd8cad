// Arc with two clothoids at a route vertex and the clothoid-parameter limits W1..W8.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarvo2/core/klotka.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {
namespace {

// Checks the arc with two clothoids fitted at a route vertex in two ways: against fixed numbers
// for chosen vertices, and against geometry recomputed from the result, such as distances to the
// centre and to the straights. The limits on the clothoid parameter A are tested on their own and
// combined into a range; when its lower bound exceeds the upper one, the vertex keeps a plain arc.
// The design parameters and the switches of the criteria are globals, so the fixture has to set
// them before a vertex is computed.
constexpr double kPi = 3.14159265358979323846;

class LukZKlotoidamiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because it would overwrite the parameters set below it.
    ZmienneProg.NowyProjekt();
    // Form defaults of the design parameters, every criterion switched on.
    Vp = 50;
    ParamK = 0.5f;
    DeltaP = 0.009f;
    ParamB = 3;
    ParamI = 0.05f;
    Hmin = 0.5f;
    Hmax = 2.5f;
    auto& u = DaneUstawieniaTrasy;
    // Only these five criteria are switched here; the limits from dynamics, ramp and geometry hold
    // even with the five at 0, as the limits test shows.
    u.W3 = u.W4 = u.W5 = u.W6 = u.W8 = 1;
  }
  static double Mod2Pi(double a) {
    // fmod keeps the sign of its argument, so a negative remainder is lifted by one turn into 0 to
    // 2 pi.
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
  }
  // Distance of point p from the line through a, b.
  static double OdProstej(TPunktXY p, TPunktXY a, TPunktXY b) {
    // Twice the triangle's area over its base; a and b must differ, or this divides by zero.
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
           std::hypot(b.x - a.x, b.y - a.y);
  }
  static double Odl(TPunktXY a, TPunktXY b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(LukZKlotoidamiTest, ZalomZKlotoidamiWLewo) {
  TZalomTrasy z;
  // Each straight is given by two points, so the vertex (1000, 0) appears twice. The second
  // straight turns left by 45 degrees.
  OblKlotka.LukZKlotoidami(z, 0, 0, 1000, 0, 1000, 0, 2000, 1000, 300, 150, 150);
  EXPECT_EQ(z.Etykieta, "1");
  EXPECT_EQ(z.Kwadrant, 'N');
  EXPECT_EQ(z.ZakretWPrawo, 0);
  EXPECT_EQ(z.JestLuk, 1);
  ASSERT_EQ(z.JestKlotoida, 1);
  // Both bounds come from the shift limits, A = (24 H R^3)^(1/4): H = 0.5 gives 134.16 and H = 2.5
  // gives 200.62. The requested 150 lies between them and is kept.
  EXPECT_NEAR(z.Amin, 134.16, 0.01);
  EXPECT_NEAR(z.Amax, 200.62, 0.01);
  for (const auto& k : {z.Klotoida1, z.Klotoida2}) {
    // 150^2 / 300 = 75, and 75 / (2 * 300) = 0.125 for the angle.
    EXPECT_DOUBLE_EQ(k.L, 75);
    EXPECT_DOUBLE_EQ(k.tau, 0.125);
    EXPECT_NEAR(k.H, 0.7808, 5e-4);
  }
  EXPECT_NEAR(z.Srodek.x, 875.413, 1e-3);
  // The centre lies at R + H = 300 + 0.781 from the first straight, which is the x axis here.
  EXPECT_NEAR(z.Srodek.y, 300.781, 1e-3);
  EXPECT_NEAR(z.PunktPK1.x, 837.932, 1e-3);
  EXPECT_NEAR(z.PunktPK1.y, 0, 1e-9);
  EXPECT_NEAR(z.PunktKK1.x, 912.815, 1e-3);
  EXPECT_NEAR(z.PunktKK1.y, 3.122, 1e-3);
  EXPECT_NEAR(z.PunktPK2.x, 1059.442, 1e-3);
  EXPECT_NEAR(z.PunktPK2.y, 63.856, 1e-3);
  EXPECT_NEAR(z.PunktKK2.x, 1114.599, 1e-3);
  EXPECT_NEAR(z.PunktKK2.y, 114.599, 1e-3);
  // With clothoids the ends of the arc move to the joints. PK1 and KK2 lie on the straights, KK1
  // and PK2 on the circle, so the second clothoid is numbered in the direction of the route.
  EXPECT_EQ(z.PunktPLK.x, z.PunktKK1.x);
  EXPECT_EQ(z.PunktKLK.y, z.PunktPK2.y);
  // (R + H) tan(22.5 deg) + Xs = 124.588 + 37.481, which rounds to 162.068; taken from the vertex
  // at 1000 this gives the start point at 837.932.
  EXPECT_NEAR(z.StycznaPK1, 162.068, 1e-3);
  EXPECT_NEAR(z.StycznaKK2, 162.068, 1e-3);
  // The start is pi + tau1 and the end pi + pi/4 - tau2. The start is compared modulo a full turn,
  // since the stored angle may carry whole turns; the sweep is a plain difference, where such
  // turns cancel.
  EXPECT_NEAR(Mod2Pi(z.KatPoczatku), 3.26659, 1e-5);
  EXPECT_NEAR(z.KatKonca - z.KatPoczatku, 3.80199 - 3.26659, 1e-5);
  EXPECT_NEAR(z.DlugoscLuku, 160.619, 1e-3);
  EXPECT_NEAR(z.DlugoscLuku, 300 * (kPi / 4 - 0.25), 1e-4);  // R (gamma - tau1 - tau2)
  // Distance from the vertex to the shifted arc: 300.781 / cos(22.5 deg) - 300 = 25.563.
  EXPECT_NEAR(z.Klotoida1.Z, 25.563, 1e-3);
  // 300 * tan(22.5 deg) = 124.264, without the shift.
  EXPECT_NEAR(z.T, 124.264, 1e-3);  // plain-arc values stay
  EXPECT_NEAR(z.B, 24.718, 1e-3);
  EXPECT_NEAR(z.KatZwrotu, kPi / 4, 1e-6);
  EXPECT_FLOAT_EQ(z.KierunekPK1, 0.0f);
  // The second straight heads at pi/4; the stored direction is pi more, looking back from the far
  // end towards the arc.
  EXPECT_NEAR(z.KierunekKK2, 3.926991, 1e-6);
  // Seen from its far end the second clothoid bends the other way, so in a left turn only that one
  // is mirrored. A right turn swaps the two flags.
  EXPECT_EQ(z.Klotoida1Odwr, 0);
  EXPECT_EQ(z.Klotoida2Odwr, 1);
  EXPECT_EQ(z.x, 1000);
  EXPECT_EQ(z.y, 0);
  // Independent: both clothoid ends lie on the shifted circle, the middle point too.
  EXPECT_NEAR(Odl(z.PunktKK1, z.Srodek), 300, 1e-3);
  EXPECT_NEAR(Odl(z.PunktPK2, z.Srodek), 300, 1e-3);
  EXPECT_NEAR(Odl(z.PunktSLK, z.Srodek), 300, 1e-6);
  EXPECT_NEAR(OdProstej(z.PunktKK2, {1000, 0}, {2000, 1000}), 0, 1e-4);  // az2 is a Single
}

TEST_F(LukZKlotoidamiTest, ZalomLustrzanyWPrawo) {
  TZalomTrasy z;
  // The same vertex reflected in the x axis: lengths and x stay, y changes sign, and the turn is
  // to the right.
  OblKlotka.LukZKlotoidami(z, 0, 0, 1000, 0, 1000, 0, 2000, -1000, 300, 150, 150);
  EXPECT_EQ(z.Etykieta, "3");
  EXPECT_EQ(z.Kwadrant, 'S');
  EXPECT_EQ(z.ZakretWPrawo, 1);
  ASSERT_EQ(z.JestKlotoida, 1);
  EXPECT_NEAR(z.Srodek.x, 875.413, 1e-3);
  EXPECT_NEAR(z.Srodek.y, -300.781, 1e-3);
  EXPECT_NEAR(z.PunktKK1.y, -3.122, 1e-3);
  EXPECT_NEAR(z.PunktKK2.x, 1114.599, 1e-3);
  EXPECT_NEAR(z.PunktKK2.y, -114.599, 1e-3);
  EXPECT_NEAR(z.DlugoscLuku, 160.619, 1e-3);
  EXPECT_NEAR(z.StycznaPK1, 162.068, 1e-3);
  EXPECT_NEAR(Mod2Pi(z.KatPoczatku), 0.125, 1e-5);
  EXPECT_NEAR(z.KatKonca - z.KatPoczatku, 0.66040 - 0.125, 1e-5);
  // The second straight heads at 7 pi/4, and adding pi gives 11 pi/4 = 8.639380. Code comparing
  // this with another direction has to reduce it first.
  EXPECT_NEAR(z.KierunekKK2, 8.639380, 1e-5);  // not reduced below 2 pi
  EXPECT_EQ(z.Klotoida1Odwr, 1);
  EXPECT_EQ(z.Klotoida2Odwr, 0);
}

TEST_F(LukZKlotoidamiTest, MalyPromienBezKlotoid) {
  TZalomTrasy z;
  OblKlotka.LukZKlotoidami(z, 0, 0, 100, 0, 100, 0, 200, 100, 50, 30, 30);
  EXPECT_EQ(z.Etykieta, "1");
  EXPECT_EQ(z.Kwadrant, 'N');
  EXPECT_EQ(z.ZakretWPrawo, 0);
  EXPECT_EQ(z.JestKlotoida, 0);
  // The lower bound is the one from dynamics, which does not depend on R, while the upper one
  // shrinks with R to 36.18. The range is empty, so the parameters of 30 are dropped and a plain
  // arc remains.
  EXPECT_NEAR(z.Amin, 72.93, 0.01);
  EXPECT_NEAR(z.Amax, 36.18, 0.01);
  // T = 50 * tan(22.5 deg) = 20.711, measured back from the vertex at x = 100.
  EXPECT_NEAR(z.PunktPLK.x, 79.289, 1e-3);
  EXPECT_NEAR(z.PunktPLK.y, 0, 1e-9);
  EXPECT_NEAR(z.PunktKLK.x, 114.645, 1e-3);
  EXPECT_NEAR(z.PunktKLK.y, 14.645, 1e-3);
  EXPECT_NEAR(z.PunktSLK.x, 98.423, 1e-3);
  EXPECT_NEAR(z.PunktSLK.y, 3.806, 1e-3);
  EXPECT_NEAR(z.Srodek.x, 79.289, 1e-3);
  EXPECT_NEAR(z.Srodek.y, 50, 1e-9);
  EXPECT_NEAR(z.T, 20.711, 1e-3);
  EXPECT_NEAR(z.B, 4.120, 1e-3);
  EXPECT_NEAR(z.DlugoscLuku, 39.270, 1e-3);
  EXPECT_NEAR(z.KatZwrotu, 0.785398, 1e-6);
  EXPECT_NEAR(Mod2Pi(z.KatPoczatku), 3.141592654, 1e-8);
  EXPECT_NEAR(z.KatKonca - z.KatPoczatku, 0.785398, 1e-6);
  EXPECT_EQ(z.Klotoida1.A, 0);
  EXPECT_EQ(z.Klotoida2.L, 0);
}

TEST_F(LukZKlotoidamiTest, A2PrzycietyDoAmax) {
  TZalomTrasy z;
  OblKlotka.LukZKlotoidami(z, 0, 0, 1000, 0, 1000, 0, 2000, 1000, 300, 150, 250);
  ASSERT_EQ(z.JestKlotoida, 1);
  // The requested 250 is above Amax and is cut to 200.622, so L = 200.622^2 / 300 = 134.164. The
  // first parameter lies in the range and is not touched.
  EXPECT_NEAR(z.Klotoida2.A, 200.622, 1e-3);
  EXPECT_NEAR(z.Klotoida2.L, 134.164, 1e-3);
  EXPECT_DOUBLE_EQ(z.Klotoida1.A, 150);
  // Unequal clothoids have unequal shifts, so the centre leaves the bisector and the two tangent
  // lengths differ.
  EXPECT_GT(std::fabs(z.StycznaPK1 - z.StycznaKK2), 1.0f);
  EXPECT_NEAR(z.DlugoscLuku, 300 * (kPi / 4 - 0.125 - z.Klotoida2.tau), 1e-4);
  EXPECT_NEAR(OdProstej(z.PunktKK2, {1000, 0}, {2000, 1000}), 0, 1e-4);  // az2 is a Single
  EXPECT_NEAR(Odl(z.PunktPK2, z.Srodek), 300, 2e-3);
}

TEST_F(LukZKlotoidamiTest, BezParametruTylkoLuk) {
  TZalomTrasy z;
  // Markers put in before the call: the clothoid tables must be cleared, while the bounds must
  // keep these impossible values.
  z.Amin = -5;
  z.Amax = -6;
  z.Klotoida1.A = 9;
  z.Klotoida2.L = 9;
  // One zero parameter is enough to drop both clothoids, though the other, 150, lies in the range.
  OblKlotka.LukZKlotoidami(z, 0, 0, 1000, 0, 1000, 0, 2000, 1000, 300, 0, 150);
  EXPECT_EQ(z.JestKlotoida, 0);
  EXPECT_EQ(z.Klotoida1.A, 0);
  EXPECT_EQ(z.Klotoida2.L, 0);
  EXPECT_EQ(z.Amin, -5);  // not written
  EXPECT_EQ(z.Amax, -6);
  EXPECT_NEAR(z.T, 124.264, 1e-3);
}

struct PrzypadekPion {
  float x1, y1, xv, yv, x4, y4;
  const char* etykieta;
  char litera;
  int prawy;
};

TEST_F(LukZKlotoidamiTest, ProstePionowe) {
  // In the 2Pion rows the second straight is vertical (x4 equals xv), in the 1Pion rows the first
  // (x1 equals xv). The four rows of a group cover the combinations of heading and turn side.
  const std::vector<PrzypadekPion> tab = {
      {0, 0, 100, 0, 100, 100, "1 2Pion", 'N', 0},
      {200, 0, 100, 0, 100, 100, "2 2Pion", 'E', 1},
      {200, 0, 100, 0, 100, -100, "3 2Pion", 'S', 0},
      {0, 0, 100, 0, 100, -100, "4 2Pion", 'W', 1},
      {0, 0, 0, 100, 100, 200, "1 1Pion", 'S', 1},
      {0, 0, 0, 100, -100, 200, "2 1Pion", 'W', 0},
      {0, 0, 0, -100, -100, -200, "3 1Pion", 'N', 1},
      {0, 0, 0, -100, 100, -200, "4 1Pion", 'E', 0},
  };
  for (const auto& p : tab) {
    TZalomTrasy z;
    // Both parameters are 0, so only the plain arc is computed.
    OblKlotka.LukZKlotoidami(z, p.x1, p.y1, p.xv, p.yv, p.xv, p.yv, p.x4, p.y4, 40, 0, 0);
    EXPECT_EQ(z.Etykieta, p.etykieta);
    EXPECT_EQ(z.Kwadrant, p.litera) << p.etykieta;
    EXPECT_EQ(z.ZakretWPrawo, p.prawy) << p.etykieta;
    // Independent: the centre lies at R from both straights; the tangent points on them.
    const TPunktXY v{p.xv, p.yv};
    EXPECT_NEAR(OdProstej(z.Srodek, {p.x1, p.y1}, v), 40, 1e-6) << p.etykieta;
    EXPECT_NEAR(OdProstej(z.Srodek, v, {p.x4, p.y4}), 40, 1e-6) << p.etykieta;
    EXPECT_NEAR(OdProstej(z.PunktPLK, {p.x1, p.y1}, v), 0, 1e-6) << p.etykieta;
    EXPECT_NEAR(OdProstej(z.PunktKLK, v, {p.x4, p.y4}), 0, 1e-6) << p.etykieta;
    const bool pion1 = std::string(p.etykieta).find("1Pion") != std::string::npos;
    // The rows with a vertical first straight turn by 45 degrees, the others by 90, so the label
    // decides which angle is expected.
    EXPECT_NEAR(z.KatZwrotu, pion1 ? kPi / 4 : kPi / 2, 1e-6)
        << p.etykieta;
  }
}

// Every general case: plain arc and clothoids satisfy the geometry, whatever the quadrant.
TEST_F(LukZKlotoidamiTest, WszystkiePrzypadkiOgolne) {
  // For R = 200 the shift limit of 2.5 allows at most (24 * 2.5 * 200^3)^(1/4) = 148.02, so the
  // requested 160 is cut. The checks below therefore read A and tau from the record.
  const double R = 200, A = 160;
  int przypadki = 0;
  std::vector<std::string> etykiety;
  for (double kier1 = 0.3; kier1 < 2 * kPi; kier1 += 0.7) {
    for (double zwrot : {-1.2, -0.6, 0.5, 1.1}) {
      const double kier2 = kier1 + zwrot;
      const TPunktXY v{5000, 3000};
      // p1 lies 800 m before the vertex and p4 800 m behind it, both along the direction of
      // travel.
      const TPunktXY p1{v.x - 800 * std::cos(kier1), v.y - 800 * std::sin(kier1)};
      const TPunktXY p4{v.x + 800 * std::cos(kier2), v.y + 800 * std::sin(kier2)};
      // Nearly vertical straights are separate cases with their own test above.
      if (std::fabs(p1.x - v.x) < 1 || std::fabs(p4.x - v.x) < 1) continue;
      TZalomTrasy z;
      OblKlotka.LukZKlotoidamiOgolny(z, p1.x, p1.y, v.x, v.y, p4.x, p4.y, R, A, A);
      ASSERT_FALSE(z.Etykieta.empty()) << kier1 << " " << zwrot;
      ++przypadki;
      etykiety.push_back(z.Etykieta);
      // Angles grow from x towards y, so a negative turn is a right turn.
      EXPECT_EQ(z.ZakretWPrawo, zwrot < 0 ? 1 : 0) << z.Etykieta;
      EXPECT_NEAR(z.KatZwrotu, std::fabs(zwrot), 1e-6) << z.Etykieta;
      EXPECT_NEAR(z.T, R * std::tan(std::fabs(zwrot) / 2), 1e-6) << z.Etykieta;
      ASSERT_EQ(z.JestKlotoida, 1) << z.Etykieta;
      const double tau1 = z.Klotoida1.tau, tau2 = z.Klotoida2.tau;
      EXPECT_NEAR(tau1, z.Klotoida1.A * z.Klotoida1.A / (2 * R * R), 1e-12);
      EXPECT_LE(z.Klotoida1.A, z.Amax + 1e-3);
      EXPECT_GE(z.Klotoida1.A, z.Amin - 1e-3);
      EXPECT_NEAR(z.DlugoscLuku, R * (std::fabs(zwrot) - tau1 - tau2), 1e-3) << z.Etykieta;
      EXPECT_NEAR(OdProstej(z.PunktPK1, p1, v), 0, 1e-4) << z.Etykieta;
      EXPECT_NEAR(OdProstej(z.PunktKK2, v, p4), 0, 1e-4) << z.Etykieta;
      EXPECT_NEAR(Odl(z.PunktKK1, z.Srodek), R, 1e-3) << z.Etykieta;
      EXPECT_NEAR(Odl(z.PunktPK2, z.Srodek), R, 1e-3) << z.Etykieta;
      // Equal parameters make the figure symmetric about the bisector, unlike the cut case above.
      EXPECT_NEAR(z.StycznaPK1, z.StycznaKK2, 1e-3) << z.Etykieta;
      // The start point lies before the vertex along the first straight.
      EXPECT_GT((v.x - z.PunktPK1.x) * std::cos(kier1) + (v.y - z.PunktPK1.y) * std::sin(kier1),
                0)
          << z.Etykieta;
    }
  }
  // Nine headings times four turns are 36 combinations; the count keeps the test from passing with
  // most of them skipped.
  EXPECT_GE(przypadki, 30);
}

// Straights of one direction - the second running on along the first, or parallel to it - meet
// at no turn: no case applies and no arc is fitted. The record keeps its start values only: the
// arc flag set (as for every vertex given a radius), no clothoids, no case label or letter, no
// arc points, length or deflection.
TEST_F(LukZKlotoidamiTest, ProsteJednegoKierunkuZostawiajaTylkoWartosciStartowe) {
  struct Przypadek {
    const char* opis;
    bool ogolny;  // the vertex given directly, else two lines by two points each
    float x1, y1, x2, y2, x3, y3, x4, y4;
  };
  // The first row uses three points only; its last two zeros are never passed on.
  const Przypadek przypadki[] = {
      {"the second straight runs on along the first", true, 0, 0, 100, 0, 200, 0, 0, 0},
      {"parallel straights 10 m apart", false, 0, 0, 100, 0, 0, 10, 100, 10},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TZalomTrasy z;
    if (p.ogolny)
      OblKlotka.LukZKlotoidamiOgolny(z, p.x1, p.y1, p.x2, p.y2, p.x3, p.y3, 300, 150, 150);
    else
      OblKlotka.LukZKlotoidami(z, p.x1, p.y1, p.x2, p.y2, p.x3, p.y3, p.x4, p.y4, 300, 150, 150);
    EXPECT_EQ(z.JestLuk, 1);
    EXPECT_EQ(z.JestKlotoida, 0);
    EXPECT_TRUE(z.Etykieta.empty());
    EXPECT_EQ(z.Kwadrant, ' ');
    EXPECT_EQ(z.DlugoscLuku, 0.0);
    EXPECT_EQ(z.KatZwrotu, 0.0);
    EXPECT_EQ(z.T, 0.0);
    EXPECT_EQ(z.B, 0.0);
    // A distance of 0 from a default point means that the arc ends still hold their start values.
    EXPECT_EQ(Odl(z.PunktPLK, TPunktXY{}), 0.0);
    EXPECT_EQ(Odl(z.PunktKLK, TPunktXY{}), 0.0);
    EXPECT_EQ(z.Klotoida1.A, 0.0);
    EXPECT_EQ(z.Klotoida2.A, 0.0);
  }
}

// ---- limits W1..W8 ----------------------------------------------------------------------

TEST_F(LukZKlotoidamiTest, KryteriaW1DoW8) {
  EXPECT_NEAR(OblKlotka.AminDynamiki(50, 0.5f), std::sqrt(125000 / 23.5), 1e-4);
  EXPECT_NEAR(OblKlotka.AminDynamiki(50, 0.5f), 72.93, 0.005);
  // R * B * i / DeltaP = 300 * 3 * 0.05 / 0.009 = 5000, whose root is 70.71.
  EXPECT_NEAR(OblKlotka.AminRampy(300, 0.009f, 3, 0.05f), 70.71, 0.005);
  EXPECT_NEAR(OblKlotka.AminEstetyki(300), 99.0, 1e-4);
  EXPECT_NEAR(OblKlotka.AminOdsuniecia(300, 0.5f), 134.16, 0.005);
  EXPECT_NEAR(OblKlotka.AmaxOdsuniecia(300, 2.5f), 200.62, 0.005);
  const float g = static_cast<float>(kPi / 4), L = 300 * g;
  EXPECT_NEAR(L, 235.62, 0.005);
  // R * sqrt(g) = 300 * 0.88623. At this A the two clothoid angles, A^2 / (2 R^2) each, use up the
  // whole turn and leave no arc.
  EXPECT_NEAR(OblKlotka.AmaxGeometrii(300, g), 265.87, 0.005);
  EXPECT_NEAR(OblKlotka.AmaxProporcji(300, L), 217.08, 0.005);
  EXPECT_NEAR(OblKlotka.AminProporcji(300, L), std::sqrt(300 * L / 5.0), 1e-3);

  // The range takes the largest lower limit and the smallest upper one: 134.16 out of 72.93,
  // 70.71, 99, 134.16 and 118.90, and 200.62 out of 200.62, 265.87 and 217.08.
  TZakresA z = OblKlotka.ZakresA(50, 300, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, L);
  EXPECT_NEAR(z.Amin, 134.16, 0.005);
  EXPECT_NEAR(z.Amax, 200.62, 0.005);

  z = OblKlotka.ZakresA(50, 50, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, 50 * g);
  EXPECT_NEAR(z.Amax, 36.18, 0.005);
  // Crossed bounds are the sign that no clothoid fits; the small-radius test above ends in a plain
  // arc for this reason.
  EXPECT_GT(z.Amin, z.Amax);

  auto& u = DaneUstawieniaTrasy;
  // The calls above need the switches on and those below run with them off, so the order of the
  // blocks matters.
  u.W3 = u.W4 = u.W5 = u.W6 = u.W8 = 0;
  z = OblKlotka.ZakresA(50, 300, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, L);
  EXPECT_FLOAT_EQ(z.Amin, std::max(OblKlotka.AminDynamiki(50, 0.5f),
                                   OblKlotka.AminRampy(300, 0.009f, 3, 0.05f)));
  EXPECT_FLOAT_EQ(z.Amax, OblKlotka.AmaxGeometrii(300, g));
  z = OblKlotka.ZakresA(50, 1e6f, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, 30, 1e6f);
  EXPECT_FLOAT_EQ(z.Amax, 100000.0f);  // the start value of the upper bound

  // Zero divisors give finite bounds with no clothoid possible.
  z = OblKlotka.ZakresA(50, 300, 0, 0, 3, 0.05f, 0.5f, 2.5f, g, L);
  // ParamK and DeltaP are 0 here, and both are divisors in the lower limits. The bounds must stay
  // finite yet crossed, so that a vertex with such settings falls back to a plain arc.
  EXPECT_TRUE(std::isfinite(z.Amin) && std::isfinite(z.Amax));
  EXPECT_GT(z.Amin, z.Amax);
  z = OblKlotka.ZakresA(50, 0, 0.5f, 0.009f, 3, 0.05f, 0.5f, 2.5f, g, 0);
  EXPECT_TRUE(std::isfinite(z.Amin) && std::isfinite(z.Amax));
  EXPECT_GT(z.Amin, z.Amax);
}

}  // namespace
}  // namespace tarvo2
