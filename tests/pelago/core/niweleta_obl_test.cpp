/*
 * Tests the vertical profile calculations: building elements from vertices, level queries by
 * station, and splitting a profile into stations. Most tests make a profile with Profil and pass
 * it to UstawBiezaca, which stores, selects and computes it. Results are then read from the global
 * NiweletaXYROBiezaca or through the query functions. Curve results are checked against
 * OkragStyczny, a separate geometric construction. Because the profile lists, the current profile
 * and the station list are globals, the fixture starts a new model around each test.
 */
#include "pelago/core/niweleta_obl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// A vertex in short form: station, level and curve radius, where radius 0 means a plain bend or an
// end point.
struct V {
  double s, h, r;
};

// Only builds the object. IloscPunktow is a separate field and has to be set to match the vertex
// vector.
NiweletaXYRO Profil(const std::string& nazwa, const std::vector<V>& w) {
  NiweletaXYRO p;
  p.Nazwa = nazwa;
  for (const V& v : w) p.Punkty.push_back(TWierzcholekXYRO{v.s, v.h, v.r, ""});
  p.IloscPunktow = static_cast<int32_t>(w.size());
  return p;
}

// The circle tangent to both grade lines at vertex (s, h), found from the deflection angle: the
// tangent points lie R tan(theta/2) from the vertex along each line, the centre R off the
// incoming line towards the inside of the bend.
struct Okrag {
  // Station and level of the curve start (P), the curve end (K) and the centre (C).
  double sP, hP, sK, hK, sC, hC;
};
// Grades are in percent. For 2 and -1 with R = 2000 at station 100, the tangent length is about
// 30, so the curve runs from about 70 to 130 with its centre near 110.
Okrag OkragStyczny(double s, double h, double g1, double g2, double R) {
  const double a1 = std::atan(g1 / 100.0), a2 = std::atan(g2 / 100.0);
  const double T = R * std::tan(std::fabs(a1 - a2) / 2.0);
  Okrag o;
  o.sP = s - T * std::cos(a1);
  o.hP = h - T * std::sin(a1);
  o.sK = s + T * std::cos(a2);
  o.hK = h + T * std::sin(a2);
  const double znak = g1 > g2 ? -1.0 : 1.0;  // crest: centre below
  o.sC = o.sP - znak * R * std::sin(a1);
  o.hC = o.hP + znak * R * std::cos(a1);
  return o;
}

class NiweletaTest : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyModel(); }
  void TearDown() override { ZmienneProg.NowyModel(); }
  // The order matters: selection by name needs the profile in the list, and the elements are
  // computed on the current profile. The last line copies the result back, so that queries by
  // number or name find the elements in the list as well.
  static void UstawBiezaca(const NiweletaXYRO& p) {
    NiweletyXYRO.Dodaj(p);
    WybierzNiweleteXYRO(p.Nazwa);
    ObliczElementyXYRO();
    NiweletyXYRO[NrNiweletyXYRO] = NiweletaXYROBiezaca;
  }
};

TEST_F(NiweletaTest, VerticalCurveIsTheCircleTangentToBothGrades) {
  struct Przypadek {
    double g1, g2;
    bool wypukly;
  };
  for (const Przypadek& c : {Przypadek{2.0, -1.0, true}, Przypadek{-1.0, 2.0, false}}) {
    SCOPED_TRACE(c.g1);
    const double R = 2000.0;
    // The end levels follow from the grades over 100 units: for 2 and -1 they are 98 and 99 around
    // the vertex level of 100.
    UstawBiezaca(Profil("A", {{0, 100 - c.g1, 0}, {100, 100, R}, {200, 100 + c.g2, 0}}));
    const NiweletaXYRO& p = NiweletaXYROBiezaca;
    ASSERT_TRUE(p.Poprawna);
    const ElementNiwelety& e = p.Elementy[1];
    const Okrag o = OkragStyczny(100, 100, c.g1, c.g2, R);
    EXPECT_TRUE(e.JestLuk);
    EXPECT_EQ(e.Wypukly, c.wypukly);
    EXPECT_EQ(e.Wklesly, !c.wypukly);
    EXPECT_TRUE(e.Ekstremum);
    EXPECT_NEAR(e.PikPLK, o.sP, 1e-6);
    EXPECT_NEAR(e.RzednaPLK, o.hP, 1e-6);
    EXPECT_NEAR(e.PikKLK, o.sK, 1e-6);
    EXPECT_NEAR(e.RzednaKLK, o.hK, 1e-6);
    EXPECT_NEAR(e.PikSrodka, o.sC, 1e-6);
    EXPECT_NEAR(e.RzednaSrodka, o.hC, 1e-6);
    // The grades have opposite signs, so the level point lies inside the curve, at the station of
    // the centre.
    EXPECT_GT(e.PikSrodka, e.PikPLK);
    EXPECT_LT(e.PikSrodka, e.PikKLK);
    EXPECT_FLOAT_EQ(e.Spadek, static_cast<float>(c.g1));
    EXPECT_NEAR(e.T, (std::hypot(100 - o.sP, 100 - o.hP) + std::hypot(o.sK - 100, o.hK - 100)) / 2,
                1e-6);
    EXPECT_NEAR(e.B, std::hypot(100 - o.sC, 100 - o.hC) - R, 1e-6);
    // The extreme point: centre level plus the radius on a crest, minus in a sag.
    WynikRzednej w;
    RzednaNiweletyBiezacej(w, o.sC);
    EXPECT_EQ(w.Poprawny, 1);
    EXPECT_NEAR(w.Rzedna, c.wypukly ? o.hC + R : o.hC - R, 1e-6);
    // Every level on the curve lies on the circle; on the tangents on the grade lines.
    for (double x = o.sP + 1; x < o.sK; x += 7.3) {
      RzednaNiweletyBiezacej(w, x);
      EXPECT_NEAR(std::hypot(x - o.sC, w.Rzedna - o.hC), R, 1e-6);
    }
    RzednaNiweletyBiezacej(w, 20);
    // For a first grade of 2 this is 98 + 0.4 = 98.4, on the straight part well before the curve
    // start near 70.
    EXPECT_NEAR(w.Rzedna, 100 - c.g1 + 0.2 * c.g1, 1e-9);
    RzednaNiweletyBiezacej(w, 190);
    EXPECT_NEAR(w.Rzedna, 100 + 0.9 * c.g2, 1e-9);
    // The last element carries the grade of the last tangent.
    EXPECT_FLOAT_EQ(p.Elementy[2].Spadek, static_cast<float>(c.g2));
  }
}

TEST_F(NiweletaTest, RadiusBetweenEqualGradesMakesTheProfileInvalid) {
  // Both grades are 1 %, so the lines do not bend at station 100 and no circle of radius 500 can
  // touch both there.
  UstawBiezaca(Profil("A", {{0, 10, 0}, {100, 11, 500}, {200, 12, 0}}));
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  EXPECT_EQ(p.Poprawna, 0);
  EXPECT_EQ(p.OpisBledu,
            "Nie można wpisać promienia między tworzące o jednakowym spadku! poz (2)");
  EXPECT_FALSE(p.Elementy[1].JestLuk);
  EXPECT_EQ(p.Elementy[1].R, 0.0f);
  WynikRzednej w;
  // A query on an invalid profile also resets the level to 0, not just the flag.
  RzednaNiweletyBiezacej(w, 50);
  EXPECT_EQ(w.Poprawny, 0);
  EXPECT_EQ(w.Rzedna, 0.0);
}

TEST_F(NiweletaTest, OverlappingCurvesBeyondAMillimetreAreRefused) {
  // Vertex 2 at 100 (2 % to -1 %), vertex 3 at 160 (-1 % to 3 %): the radius of vertex 3 is
  // chosen so that its curve starts a given distance before the curve of vertex 2 ends.
  const double R2 = 2000.0;
  const Okrag o2 = OkragStyczny(100, 100, 2.0, -1.0, R2);
  const double a2 = std::atan(-0.01), a3 = std::atan(0.03);
  // The two overlaps lie on either side of the tolerance: 0.0005 is accepted, 0.01 is refused.
  for (const auto& [zachodzi, poprawna] : {std::pair{0.0005, 1}, std::pair{0.01, 0}}) {
    SCOPED_TRACE(zachodzi);
    const double cel = o2.sK - zachodzi;
    // Solves the tangent point formula of OkragStyczny for the radius. The curve of vertex 2 ends
    // near 130, leaving about 30 before vertex 3, which gives a radius of about 1500.
    const double R3 = (160 - cel) / (std::cos(a2) * std::tan(std::fabs(a2 - a3) / 2.0));
    // The second pass adds a profile of the same name, so the list is emptied to begin again with
    // one entry.
    NiweletyXYRO.Oproznij();
    UstawBiezaca(
        Profil("A", {{0, 98, 0}, {100, 100, R2}, {160, 99.4, R3}, {260, 102.4, 0}}));
    EXPECT_NEAR(NiweletaXYROBiezaca.Elementy[2].PikPLK, cel, 1e-6);
    EXPECT_EQ(NiweletaXYROBiezaca.Poprawna, poprawna);
    EXPECT_EQ(NiweletaXYROBiezaca.OpisBledu,
              poprawna ? ""
                       : "PROMIENIE (lub promień i wierzchołek) na pozycji 2 oraz 3 zachodzą "
                         "na siebie.");
  }
}

TEST_F(NiweletaTest, QueriesJustBeforeTheStart) {
  UstawBiezaca(Profil("A", {{10, 5, 0}, {110, 7, 0}}));
  WynikRzednej w;
  // The query by number accepts a station 0.005 before the start but refuses 0.02, though it still
  // returns the start level. The query on the current profile accepts 0.02 too.
  RzednaNiweletyNr(0, w, 10 - 0.005);
  EXPECT_EQ(w.Poprawny, 1);
  EXPECT_EQ(w.Rzedna, 5.0);
  RzednaNiweletyNr(0, w, 10 - 0.02);
  EXPECT_EQ(w.Poprawny, 0);
  EXPECT_EQ(w.Rzedna, 5.0);
  RzednaNiweletyBiezacej(w, 10 - 0.02);
  EXPECT_EQ(w.Poprawny, 1);
  // Beyond the end at 110 the current profile answers with its end level and counts as valid.
  RzednaNiweletyBiezacej(w, 500);
  EXPECT_EQ(w.Poprawny, 1);
  EXPECT_EQ(w.Rzedna, 7.0);
  RzednaNiweletyNazwa("A", w, 60);
  EXPECT_NEAR(w.Rzedna, 6.0, 1e-12);
  RzednaNiweletyNazwa("B", w, 60);
  EXPECT_EQ(w.Poprawny, 0);
  EXPECT_EQ(w.Rzedna, 0.0);
  // Selecting an unknown name does not keep the previous profile: the index becomes -1 and the
  // current profile is emptied.
  WybierzNiweleteXYRO("B");
  EXPECT_EQ(NrNiweletyXYRO, -1);
  EXPECT_EQ(NiweletaXYROBiezaca.IloscPunktow, 0);
  EXPECT_EQ(NiweletaXYROBiezaca.Poprawna, 0);
}

TEST_F(NiweletaTest, LastEqualNameWinsAndOneVertexStartsElementOne) {
  NiweletyXYRO.Dodaj(Profil("A", {{0, 1, 0}, {10, 2, 0}}));
  // This is the second profile called "A", at index 1; selection by name must reach it and not the
  // one at index 0.
  UstawBiezaca(Profil("A", {{40, 3, 0}}));
  EXPECT_EQ(NrNiweletyXYRO, 1);
  EXPECT_EQ(NiweletaXYROBiezaca.PikPoczatkowy, 40.0);
  EXPECT_EQ(NiweletaXYROBiezaca.PikKoncowy, 40.0);
  EXPECT_EQ(IndeksElementuNiwelety(40.0), 1);
  EXPECT_EQ(IndeksElementuNiwelety(40.5), -1);
}

TEST_F(NiweletaTest, XYProfileGaps) {
  NiweletaXY p;
  p.Nazwa = "X";
  // The third point marks a gap: the stretches on both sides of it, 10 to 20 and 20 to 30, give no
  // valid level.
  p.Punkty = {{0, 10, 0, ""}, {10, 12, 0, ""}, {20, -10000, 0, ""}, {30, 14, 0, ""}};
  p.IloscPunktow = 4;
  p.PikPoczatkowy = 0;
  p.PikKoncowy = 30;
  NiweletyXY.Dodaj(p);
  struct Przypadek {
    double x;
    uint8_t ok;
    double h;
  };
  // At 5 the level is halfway between 10 and 12. At 15 and 25 the result is invalid but carries
  // the level of the usable neighbour, 12 or 14. At 29.9995 the query is inside the gap stretch,
  // yet close enough to the last point to be valid.
  for (const Przypadek& c : {Przypadek{5, 1, 11}, Przypadek{15, 0, 12}, Przypadek{25, 0, 14},
                             Przypadek{30.00005, 1, 14}, Przypadek{29.9995, 1, 14},
                             Przypadek{-0.001, 0, 10}}) {
    SCOPED_TRACE(c.x);
    WynikRzednej w;
    RzednaNiweletyXYNr(0, w, c.x);
    EXPECT_EQ(w.Poprawny, c.ok);
    EXPECT_NEAR(w.Rzedna, c.h, 1e-5);
  }
  WynikRzednej w;
  RzednaNiweletyXYNr(1, w, 5);
  EXPECT_EQ(w.Poprawny, 0);
  EXPECT_EQ(w.Rzedna, 0.0);
}

std::vector<float> Piki() { return {PikiPodzialu.begin(), PikiPodzialu.end()}; }

TEST_F(NiweletaTest, StraightPartsInEqualSteps) {
  // 100 / 30 is rounded up to 4 steps of 25. The end is included and the start is not.
  GenerujPikietyOdcinka(0, 100, 30);
  EXPECT_EQ(Piki(), (std::vector<float>{25, 50, 75, 100}));
  PikiPodzialu.Oproznij();
  GenerujPikietyOdcinka(0, 0.01f, 30);
  EXPECT_TRUE(Piki().empty());
}

TEST_F(NiweletaTest, SubdivisionFromACurveStartSplitsAtTheExtreme) {
  UstawBiezaca(Profil("A", {{0, 98, 0}, {100, 100, 2000}, {200, 99, 0}}));
  const ElementNiwelety& e = NiweletaXYROBiezaca.Elementy[1];
  const float od = static_cast<float>(e.PikPLK);
  GenerujPikietyNiwelety(od, 1000, 1000);
  const std::vector<float> p = Piki();
  ASSERT_GE(p.size(), 4u);
  // Here the first station is the start itself, unlike the result of GenerujPikietyOdcinka.
  EXPECT_EQ(p.front(), od);
  // The curve is cut at the crest and each half in steps of at most 6 m; the tangent after it in
  // one step (the tangent step is 50 m).
  bool szczyt = false;
  for (size_t k = 1; k < p.size(); ++k) {
    EXPECT_GT(p[k], p[k - 1]);
    // The stations are floats, so the curve end and the 6 m limit both get a small margin for
    // rounding.
    if (p[k] <= e.PikKLK + 0.01) {
      EXPECT_LE(p[k] - p[k - 1], 6.0f + 1e-3f);
    }
    if (std::fabs(p[k] - e.PikSrodka) < 1e-3) szczyt = true;
  }
  EXPECT_TRUE(szczyt);
  EXPECT_NEAR(p.back(), 200.0f, 1e-3);
  // The 70 m tangent after the curve end in two equal steps.
  ASSERT_GE(p.size(), 3u);
  // The last three stations are about 130, 165 and 200; the requested range up to 1000 is cut at
  // the profile end.
  EXPECT_NEAR(p[p.size() - 3], e.PikKLK, 1e-3);
  EXPECT_NEAR(p[p.size() - 2], (e.PikKLK + 200.0) / 2, 1e-3);
}

}  // namespace
}  // namespace pelago
