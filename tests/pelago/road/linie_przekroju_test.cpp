// Section lines through the existing ground and the design surface, checked against levels
// sampled from the fixture triangles by barycentric weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "pelago/road/linie_przekroju.h"
#include "pomoc.h"

namespace pelago {
namespace {

using testy::CzystyModel;
using testy::DodajTrojkat;

// The level of the plane through three corners at (x, y), by barycentric weights.
double Baryc(const TRogiNMT& t, double x, double y) {
  const double d = (t.Y2 - t.Y3) * (t.X1 - t.X3) + (t.X3 - t.X2) * (t.Y1 - t.Y3);
  const double a = ((t.Y2 - t.Y3) * (x - t.X3) + (t.X3 - t.X2) * (y - t.Y3)) / d;
  const double b = ((t.Y3 - t.Y1) * (x - t.X3) + (t.X1 - t.X3) * (y - t.Y3)) / d;
  return a * t.Z1 + b * t.Z2 + (1 - a - b) * t.Z3;
}

class LinieTest : public ::testing::Test {
 protected:
  void SetUp() override { CzystyModel(); }
};

// Two TEREN triangles over the square 0..10 with a sloping plane, their edges as lines.
void KwadratTEREN() {
  const TPunktXYZ a{0, 0, 100}, b{10, 0, 102}, c{10, 10, 103}, d{0, 10, 101};
  DodajTrojkat(TEREN, a, b, c, {1, 'H', -1});
  DodajTrojkat(TEREN, a, c, d, {2, 'N', -1});
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}, {a, c}}) testy::DodajLinie(TEREN, p, q);
}

TEST_F(LinieTest, TerenMatchesBarycentricSamplingAndTypes) {
  KwadratTEREN();
  ListaPktPrzekroju l;
  PrzekrojTEREN(l, -5.0, {2, 1}, {2, 10});  // crosses the diagonal at (2, 2)
  ASSERT_EQ(l.Jest, 1);
  ASSERT_EQ(l.Ilosc, 3);
  const double off[3] = {-5.0, -4.0, 4.0};
  const double xy[3][2] = {{2, 1}, {2, 2}, {2, 10}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(l.P[i].Odl, off[i], 1e-4) << i;
    const TRogiNMT t = TEREN.Rogi(i == 0 ? 0 : 1);
    EXPECT_NEAR(l.P[i].Rze, Baryc(t, xy[i][0], xy[i][1]), 1e-4) << i;
  }
  EXPECT_EQ(l.P[0].Typ.Litera, 'H');
  EXPECT_EQ(l.P[1].Typ.Litera, 'N');
  EXPECT_EQ(l.P[2].Typ.Litera, ' ');  // 0.01 beyond B lies outside the model
}

TEST_F(LinieTest, TerenEdgeCases) {
  KwadratTEREN();
  ListaPktPrzekroju l;
  PrzekrojTEREN(l, 0.0, {20, 20}, {30, 30});  // wholly outside
  EXPECT_EQ(l.Jest, 0);
  EXPECT_EQ(l.Ilosc, 0);
  PrzekrojTEREN(l, 0.0, {-5, 5}, {5, 5});  // starts outside: first point is the crossing
  ASSERT_EQ(l.Jest, 1);
  EXPECT_NEAR(l.P[0].Odl, 5.0, 1e-4);
  EXPECT_NEAR(l.P[0].Rze, 100.5, 1e-4);
  PrzekrojTEREN(l, 0.0, {5, 5}, {5, 8});  // starts on the diagonal: one point at 0, no crossing
  ASSERT_EQ(l.Ilosc, 2);
  EXPECT_NEAR(l.P[0].Odl, 0.0, 1e-6);
  EXPECT_NEAR(l.P[1].Odl, 3.0, 1e-4);
  // along the diagonal through both corners: no edge crossed, but the two corners lie on it and
  // give the ground there (the surface along the diagonal is the straight line between them)
  PrzekrojTEREN(l, 0.0, {-1, -1}, {11, 11});
  ASSERT_EQ(l.Ilosc, 2);
  EXPECT_NEAR(l.P[0].Odl, std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(l.P[0].Rze, 100.0, 1e-5);
  EXPECT_NEAR(l.P[1].Odl, 11 * std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(l.P[1].Rze, 103.0, 1e-5);
  PrzekrojTEREN(l, 0.0, {5, 5}, {5.0005, 5});  // shorter than 0.001
  EXPECT_EQ(l.Jest, 0);
}

TEST_F(LinieTest, ProjSharedEdgeGivesOnePointAndMatchesSampling) {
  DodajTrojkat(WspP, {0, 0, 100}, {10, 0, 102}, {10, 10, 103}, {1, 'H', -1});
  DodajTrojkat(WspP, {0, 0, 100}, {10, 10, 103}, {0, 10, 101}, {2, 'N', -1});
  ListaPktPrzekroju l;
  PrzekrojPROJ(l, {2, 1}, {2, 9});
  ASSERT_EQ(l.Jest, 1);
  ASSERT_EQ(l.Ilosc, 3);
  EXPECT_NEAR(l.P[1].Odl, 1.0, 1e-4);
  EXPECT_NEAR(l.P[1].Rze, Baryc(WspP.Rogi(0), 2, 2), 1e-4);
  EXPECT_NEAR(l.P[2].Rze, Baryc(WspP.Rogi(1), 2, 9), 1e-4);
  EXPECT_EQ(l.P[0].Typ.Litera, 'H');
  EXPECT_EQ(l.P[1].Typ.Litera, 'N');
}

TEST_F(LinieTest, ProjVerticalWallKeepsBothLevels) {
  // Left triangle ends at x = 5 at level 100, the right one starts there at 101.
  DodajTrojkat(WspP, {0, -5, 100}, {5, -5, 100}, {5, 5, 100}, {1, 'H', -1});
  DodajTrojkat(WspP, {5, -5, 101}, {10, 5, 101}, {5, 5, 101}, {1, 'H', -1});
  ListaPktPrzekroju l;
  PrzekrojPROJ(l, {2, 0}, {8, 0});
  ASSERT_EQ(l.Ilosc, 4);
  EXPECT_NEAR(l.P[1].Odl, 3.0, 1e-4);
  EXPECT_NEAR(l.P[2].Odl, 3.0, 1e-4);
  EXPECT_NEAR(l.P[1].Rze, 100.0, 1e-4);  // the exit from the left triangle first
  EXPECT_NEAR(l.P[2].Rze, 101.0, 1e-4);
}

TEST_F(LinieTest, ProjSimplifiesCloseCollinearPoints) {
  for (double krok : {0.3, 0.6}) {
    CzystyModel();
    // Four triangles on the plane z = 100 + 0.1 x, each crossed at its edge at x = i krok; its
    // apex lies on the section at the next one's edge (one point there).
    auto z = [](double x) { return 100 + 0.1 * x; };
    for (int i = 0; i < 4; ++i) {
      const double x0 = i * krok, x1 = (i + 1) * krok;
      DodajTrojkat(WspP, {x0, -1, z(x0)}, {x0, 1, z(x0)}, {x1, 0, z(x1)}, {1, 'H', -1});
    }
    ListaPktPrzekroju l;
    PrzekrojPROJ(l, {-1, 0.0}, {5, 0.0});
    for (int i = 0; i < l.Ilosc; ++i) EXPECT_NEAR(l.P[i].Rze, z(l.P[i].Odl - 1.0), 1e-4);
    // the last apex, where the surface ends on the section, is a point of it too
    EXPECT_EQ(l.Ilosc, krok < 0.5 ? 2 : 5) << krok;
    EXPECT_NEAR(l.P[l.Ilosc - 1].Odl, 4 * krok + 1.0, 1e-4) << krok;
  }
}

TEST(PrzeciecieKrawedziTest, EndsDoNotCountAndLevelsAreWeighted) {
  const auto c = PrzeciecieKrawedzi({0, 0}, {10, 0}, 2.0, {4, -2}, 10.0, {4, 6}, 18.0);
  ASSERT_TRUE(c.Jest);
  EXPECT_NEAR(c.Odl, 6.0, 1e-9);
  EXPECT_NEAR(c.Rz, 12.0, 1e-9);
  EXPECT_FALSE(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {10, -2}, 0, {10, 2}, 0).Jest);
  EXPECT_FALSE(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {4, 0}, 0, {4, 2}, 0).Jest);
  // the edge's own level at the crossing, however flat or short the edge
  EXPECT_NEAR(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {4, -2}, 5.0, {4, 2}, 5.0001).Rz, 5.00005, 1e-12);
  // a wall's edge 0.8 mm long in plan rising a metre, crossed a quarter along it
  EXPECT_NEAR(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {4, -0.0002}, 100.0, {4, 0.0006}, 101.0).Rz, 100.25, 1e-9);
}

// Sections and edges at survey coordinates, exactly and nearly north-south: the crossing lies on
// both segments' own lines (checked against the crossing solved by cross products), a crossing
// at a shared or touching end does not count, one a millimetre inside an end does.
TEST(PrzeciecieKrawedziTest, NearlyNorthSouthSegmentsCrossOnTheirOwnLines) {
  const double E = 7500123.25, N = 5800456.75;
  struct P {
    const char* opis;
    double ax, ay, bx, by, p1x, p1y, p2x, p2y;
    bool jest;
  };
  const P tab[] = {
      {"section east-west, edge north-south", E - 5, N + 5, E + 5, N + 5, E, N, E, N + 10, true},
      {"edge 0.8 mm off north-south", E - 5, N + 5, E + 5, N + 5, E, N, E + 0.0008, N + 10, true},
      {"edge 0.8 mm off, reversed", E - 5, N + 5, E + 5, N + 5, E + 0.0008, N + 10, E, N, true},
      {"steep section, edge 0.8 mm off", E - 0.02, N + 0.5, E + 0.03, N + 4.5, E, N, E + 0.0008,
       N + 4, true},
      {"section north-south, edge 0.5 mm off", E + 0.0002, N, E + 0.0002, N + 10, E, N + 2,
       E + 0.0005, N + 8, true},
      {"both 0.8 mm off, crossing", E, N, E + 0.0008, N + 10, E + 0.0008, N, E, N + 10, true},
      {"section ends 0.2 mm short of the edge's line", E - 5, N + 5, E + 0.0002, N + 5, E, N,
       E + 0.0008, N + 10, false},
      {"section ends 1 mm past the edge's line", E - 5, N + 5, E + 0.0014, N + 5, E, N,
       E + 0.0008, N + 10, true},
      {"edge leaves the section's far end", E, N, E + 0.0008, N + 10, E + 0.0008, N + 10, E - 5,
       N + 8, false},
      {"section leaves the edge's far end", E + 0.0008, N + 10, E - 5, N + 8, E, N, E + 0.0008,
       N + 10, false},
      {"edge a millimetre inside the section's end", E, N, E + 0.0008, N + 10, E - 5,
       N + 9.999, E + 5, N + 9.999, true},
      {"parallel north-south", E, N, E, N + 10, E + 1, N, E + 1, N + 10, false},
      // more than 0.1 mm inside along each segment, whatever their directions: an edge or a
      // section a hair off an axis counts its crossings near its ends too
      {"edge 1.1 mm off north-south, crossed 0.4 m from its end", E - 5, N + 0.4, E + 5, N + 0.4, E, N,
       E + 0.0011, N + 10, true},
      {"section 1.5 mm off east-west over 600 m, crossed 20 m from its start", E, N, E + 600, N + 0.0015,
       E + 20, N - 3, E + 20.002, N + 3, true},
      {"edge crossed 0.05 mm from its end", E - 5, N + 0.00005, E + 5, N + 0.00005, E + 0.3, N, E - 0.3,
       N + 10, false},
  };
  for (const P& c : tab) {
    const TPrzeciecieKrawedzi w = PrzeciecieKrawedzi({c.ax, c.ay}, {c.bx, c.by}, 3.0,
                                                     {c.p1x, c.p1y}, 100.0, {c.p2x, c.p2y}, 160.0);
    ASSERT_EQ(w.Jest, c.jest) << c.opis;
    if (!c.jest) continue;
    // a + s (b - a) = p1 + t (p2 - p1), by cross products relative to a
    const double ux = c.bx - c.ax, uy = c.by - c.ay, vx = c.p2x - c.p1x, vy = c.p2y - c.p1y;
    const double wx = c.p1x - c.ax, wy = c.p1y - c.ay;
    const double d = ux * vy - uy * vx;
    const double s = (wx * vy - wy * vx) / d, t = (wx * uy - wy * ux) / d;
    EXPECT_NEAR(w.X - c.ax, s * ux, 1e-6) << c.opis;
    EXPECT_NEAR(w.Y - c.ay, s * uy, 1e-6) << c.opis;
    EXPECT_NEAR(w.Odl, 3.0 + s * std::hypot(ux, uy), 1e-6) << c.opis;
    EXPECT_NEAR(w.Rz, 100.0 + 60.0 * t, 1e-5) << c.opis;
  }
}

// A section running steeply across a string of points within 0.8 mm of north-south, with levels
// alternating by 60 m from point to point: every level of the section equals the one solved
// independently on the edge it crosses (or sampled at its ends), and no crossing is missed.
TEST_F(LinieTest, SectionAcrossSteepTrianglesWithNearlyNorthSouthEdges) {
  const double E = 7500321.5, N = 5800654.25;
  std::vector<TPunktXYZ> pp, q, r;
  for (int j = 0; j <= 5; ++j) {
    pp.push_back({E + 0.0008 * j, N + j, j % 2 ? 160.0 : 100.0});
    q.push_back({E - 2, N + j, 130.0});
    r.push_back({E + 2, N + j, 125.0});
  }
  std::vector<std::pair<TPunktXYZ, TPunktXYZ>> linie;
  for (size_t j = 0; j + 1 < pp.size(); ++j) {
    DodajTrojkat(TEREN, q[j], pp[j], pp[j + 1], {1, 'H', -1});
    DodajTrojkat(TEREN, q[j], pp[j + 1], q[j + 1], {1, 'H', -1});
    DodajTrojkat(TEREN, pp[j], r[j], r[j + 1], {1, 'H', -1});
    DodajTrojkat(TEREN, pp[j], r[j + 1], pp[j + 1], {1, 'H', -1});
    linie.insert(linie.end(), {{q[j], pp[j + 1]}, {pp[j], pp[j + 1]}, {pp[j], r[j + 1]},
                               {q[j], pp[j]}, {pp[j], r[j]}, {q[j], q[j + 1]}, {r[j], r[j + 1]}});
  }
  for (const auto& [p, k] : linie) testy::DodajLinie(TEREN, p, k);

  const TPunktXY a{E - 0.02, N + 0.5}, b{E + 0.03, N + 4.5};
  const double ux = b.X - a.X, uy = b.Y - a.Y, dl = std::hypot(ux, uy);
  std::vector<std::pair<double, double>> oczekiwane;  // (offset, level)
  for (const auto& [p, k] : linie) {
    const double vx = k.X - p.X, vy = k.Y - p.Y, wx = p.X - a.X, wy = p.Y - a.Y;
    const double d = ux * vy - uy * vx;
    if (d == 0.0) continue;
    const double s = (wx * vy - wy * vx) / d, t = (wx * uy - wy * ux) / d;
    if (s > 1e-6 && s < 1 - 1e-6 && t > 1e-6 && t < 1 - 1e-6)
      oczekiwane.push_back({s * dl, p.Z + t * (k.Z - p.Z)});
  }
  // the ends lie in the triangles (Q0, P0, P1) and (P4, R5, P5), sampled by weights
  const TRogiNMT t0{q[0].X, q[0].Y, q[0].Z, pp[0].X, pp[0].Y, pp[0].Z, pp[1].X, pp[1].Y, pp[1].Z};
  const TRogiNMT t1{pp[4].X, pp[4].Y, pp[4].Z, r[5].X, r[5].Y, r[5].Z, pp[5].X, pp[5].Y, pp[5].Z};
  oczekiwane.push_back({0.0, Baryc(t0, a.X, a.Y)});
  oczekiwane.push_back({dl, Baryc(t1, b.X, b.Y)});
  std::sort(oczekiwane.begin(), oczekiwane.end());
  ASSERT_GE(oczekiwane.size(), 6u);

  ListaPktPrzekroju l;
  PrzekrojTEREN(l, 0.0, a, b);
  ASSERT_EQ(l.Jest, 1);
  ASSERT_EQ(static_cast<size_t>(l.Ilosc), oczekiwane.size());
  for (size_t i = 0; i < oczekiwane.size(); ++i) {
    EXPECT_NEAR(l.P[i].Odl, oczekiwane[i].first, 1e-5) << i;
    EXPECT_NEAR(l.P[i].Rze, oczekiwane[i].second, 1e-3) << i;
  }
}

// A section along a surveyed line at survey coordinates: a string of points on the section's own
// line, joined by lines, with strips of triangles on either side whose sides are lines. No line
// crosses the section inside (the string's own lie along it, the others end on it): each point of
// the string gives its own level, the ends theirs from the triangles (on the string's lines).
TEST_F(LinieTest, SectionAlongASurveyedLineGivesItsPoints) {
  const double E = 7503456.125, N = 5807654.375, kx = std::cos(0.7), ky = std::sin(0.7);
  const double u[] = {-13.0, -9.3, -7.1, -4.4, -2.2, 1.7, 3.9, 6.6, 8.8, 12.5};
  auto rz = [](double v) { return 101.0 + 0.8 * std::sin(v / 2.1) + 0.01 * v * v; };
  auto punkt = [&](double v, double w, double z) {
    return TEREN.DodajPunkt(TPunktNMT{E + v * kx - w * ky, N + v * ky + w * kx, z, 0, -1, {}});
  };
  std::vector<int32_t> ciag, lewy, prawy;
  for (const double v : u) {
    ciag.push_back(punkt(v, 0.0, rz(v)));
    lewy.push_back(punkt(v, 3.0, 99.0 + 0.1 * v));
    prawy.push_back(punkt(v, -3.0, 103.0 - 0.1 * v));
  }
  std::set<std::pair<int32_t, int32_t>> linie;
  auto trojkat = [&](int32_t a, int32_t b, int32_t c) {
    TTrojkatNMT t;
    t.Punkt1 = a, t.Punkt2 = b, t.Punkt3 = c;
    TEREN.DodajTrojkat(t);
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
      if (!linie.insert(std::minmax(p, q)).second) continue;
      TLiniaNMT l;
      l.PunktA = p, l.PunktB = q;
      TEREN.DodajLinie(l);
    }
  };
  for (size_t k = 0; k + 1 < ciag.size(); ++k) {
    trojkat(ciag[k], ciag[k + 1], lewy[k + 1]);
    trojkat(ciag[k], lewy[k + 1], lewy[k]);
    trojkat(ciag[k], prawy[k], prawy[k + 1]);
    trojkat(ciag[k], prawy[k + 1], ciag[k + 1]);
  }
  // the string's level at v, straight between its points
  auto naCiagu = [&](double v) {
    size_t k = 0;
    while (u[k + 1] < v) ++k;
    return rz(u[k]) + (rz(u[k + 1]) - rz(u[k])) * (v - u[k]) / (u[k + 1] - u[k]);
  };
  std::vector<std::pair<double, double>> w = {{-10.0, naCiagu(-10.0)}, {10.0, naCiagu(10.0)}};
  for (const double v : u)
    if (std::fabs(v) < 10.0) w.push_back({v, rz(v)});
  std::sort(w.begin(), w.end());
  ListaPktPrzekroju l;
  PrzekrojTEREN(l, -10.0, {E - 10.0 * kx, N - 10.0 * ky}, {E + 10.0 * kx, N + 10.0 * ky});
  ASSERT_EQ(l.Ilosc, 10);
  for (size_t k = 0; k < w.size(); ++k) {
    EXPECT_NEAR(l.P[k].Odl, w[k].first, 2e-5) << k;
    EXPECT_NEAR(l.P[k].Rze, w[k].second, 1e-4) << k;
  }
}

// A design surface of six triangles fanned round a point at survey coordinates: a section
// exactly through that point gives its own level there (no edge is crossed inside: the spokes
// end at it), with the type of the triangle beyond it; a section 9 mm beside it (as the
// computation cuts a section before its station) crosses the three spokes on its side instead.
// Every point lies on the triangles (barycentric weights) and the surface between two
// neighbours is their chord.
TEST_F(LinieTest, ProjThroughAModelPointGivesItsLevel) {
  const double E = 7500432.75, N = 5800876.5;
  const TPunktXYZ c{E, N, 105.0};
  std::vector<TPunktXYZ> obwod;
  for (int k = 0; k < 6; ++k)
    obwod.push_back({E + 6 * std::cos(k * M_PI / 3), N + 6 * std::sin(k * M_PI / 3), 100.0 + 1.5 * k});
  std::vector<TRogiNMT> rogi;
  for (int k = 0; k < 6; ++k) {
    const TPunktXYZ& p = obwod[static_cast<size_t>(k)];
    const TPunktXYZ& q = obwod[static_cast<size_t>((k + 1) % 6)];
    DodajTrojkat(WspP, c, p, q, {0.1f * static_cast<float>(k), "HNGHNG"[k], -1});
    rogi.push_back({c.X, c.Y, c.Z, p.X, p.Y, p.Z, q.X, q.Y, q.Z});
  }
  // the triangle holding (x, y) by barycentric weights
  auto trojkat = [&rogi](double x, double y) {
    for (size_t k = 0; k < rogi.size(); ++k) {
      const TRogiNMT& t = rogi[k];
      const double d = (t.Y2 - t.Y3) * (t.X1 - t.X3) + (t.X3 - t.X2) * (t.Y1 - t.Y3);
      const double l1 = ((t.Y2 - t.Y3) * (x - t.X3) + (t.X3 - t.X2) * (y - t.Y3)) / d;
      const double l2 = ((t.Y3 - t.Y1) * (x - t.X3) + (t.X1 - t.X3) * (y - t.Y3)) / d;
      if (l1 >= -1e-9 && l2 >= -1e-9 && 1 - l1 - l2 >= -1e-9) return static_cast<int>(k);
    }
    return -1;
  };
  const double ux = std::cos(0.3), uy = std::sin(0.3);  // the section's direction
  for (const double obok : {0.0, 0.009}) {
    SCOPED_TRACE(obok);
    const TPunktXY a{E - 5 * ux - obok * uy, N - 5 * uy + obok * ux}, b{E + 5 * ux - obok * uy, N + 5 * uy + obok * ux};
    ListaPktPrzekroju l;
    PrzekrojPROJ(l, a, b);
    ASSERT_EQ(l.Ilosc, obok == 0.0 ? 3 : 5);  // beside it: the three spokes on its side
    auto xy = [&](double o) { return std::pair{a.X + o * ux, a.Y + o * uy}; };
    for (int i = 0; i < l.Ilosc; ++i) {
      const auto [x, y] = xy(l.P[i].Odl);
      const int t = trojkat(x, y);
      ASSERT_GE(t, 0) << i;
      EXPECT_NEAR(l.P[i].Rze, Baryc(rogi[static_cast<size_t>(t)], x, y), 1e-4) << i;
      if (i + 1 == l.Ilosc) continue;
      const auto [bx, by] = xy(l.P[i].Odl + 0.01);
      EXPECT_EQ(l.P[i].Typ.Litera, "HNGHNG"[trojkat(bx, by)]) << i;
      const double o = (l.P[i].Odl + l.P[i + 1].Odl) / 2;
      const auto [mx, my] = xy(o);
      EXPECT_NEAR(Baryc(rogi[static_cast<size_t>(trojkat(mx, my))], mx, my), (l.P[i].Rze + l.P[i + 1].Rze) / 2, 1e-4)
          << i;
    }
    if (obok == 0.0) {
      EXPECT_NEAR(l.P[1].Odl, 5.0, 1e-5);
      EXPECT_NEAR(l.P[1].Rze, 105.0, 1e-5);
    }
  }
}

}  // namespace
}  // namespace pelago

#include <random>

namespace pelago {
namespace {

TEST_F(LinieTest, TheGridIndexGivesTheSameLinesAsTheScan) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(0, 100), z(90, 110), d(-3, 3);
  for (int i = 0; i < 400; ++i) {
    const TPunktXYZ a{u(g), u(g), z(g)};
    const TPunktXYZ b{a.X + d(g) * 3, a.Y + d(g) * 3, z(g)}, c{a.X + d(g) * 3, a.Y + d(g) * 3, z(g)};
    const TTypNawierzchni t{static_cast<float>(i % 3) * 0.1f, "HNG"[i % 3], -1};
    DodajTrojkat(TEREN, a, b, c, t);
    if (i % 2 == 0) {
      testy::DodajLinie(TEREN, a, b);  // ends of its own
    } else {
      TLiniaNMT l;  // between the triangle's points
      l.PunktA = TEREN.IloscPunktow - 3;
      l.PunktB = TEREN.IloscPunktow - 2;
      TEREN.DodajLinie(l);
    }
    DodajTrojkat(WspP, a, b, c, t);
  }
  int niepuste = 0;
  for (int k = 0; k < 50; ++k) {
    const TPunktXY a{u(g), u(g)}, b{a.X + d(g) * 5, a.Y + d(g) * 5};
    ListaPktPrzekroju t1, t2, p1, p2;
    PrzekrojTEREN(t1, -3, a, b);
    PrzekrojPROJ(p1, a, b);
    {
      UzyjIndeksowPrzekrojow indeksy;
      PrzekrojTEREN(t2, -3, a, b);
      PrzekrojPROJ(p2, a, b);
    }
    EXPECT_EQ(t1, t2) << k;
    EXPECT_EQ(p1, p2) << k;
    niepuste += t1.Ilosc > 2 && p1.Ilosc > 2;
  }
  EXPECT_GT(niepuste, 10);
}

}  // namespace
}  // namespace pelago

#include "teren_gesty.h"

namespace pelago {
namespace {

// A section across dense surveyed ground (E 7.5e6, N 5.8e6) running every way. 200 m of it
// crosses some 600 edges, more than the section's list holds: the list gets the whole ground
// thinned (the ends and the fitting tolerance found by halving), each kept point a crossing of the
// model, and the ground lies within the tolerance at every crossing. 40 m of it crosses fewer
// than the list holds: every crossing is kept, in order along the section.
TEST_F(LinieTest, DenseGroundIsThinnedWithinItsToleranceOrKeptWhole) {
  struct Przypadek {
    double kat;     // bearing of the section, degrees counter-clockwise from east
    double dl;      // its length
    bool wstecz;    // cut from its far end back
  };
  const Przypadek przypadki[] = {{37.0, 200.0, false}, {127.0, 200.0, true}, {250.0, 200.0, false},
                                 {305.0, 40.0, false}, {164.0, 40.0, true}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(testing::Message() << "kat " << c.kat << " dl " << c.dl << " wstecz " << c.wstecz);
    CzystyModel();
    const double r = c.kat * std::acos(-1.0) / 180.0;
    const testy::XY a0{7512345.67, 5834567.89};
    const testy::XY b0{a0.X + c.dl * std::cos(r), a0.Y + c.dl * std::sin(r)};
    testy::TerenGesty t;
    t.DodajPas(a0, b0, 4.0, 17u + static_cast<uint32_t>(c.kat));
    const testy::XY a = c.wstecz ? b0 : a0, b = c.wstecz ? a0 : b0;
    const double s0 = -c.dl / 2;
    const std::vector<testy::Przeciecie> kr = t.Przeciecia(a, b);
    double za = 0, zb = 0;
    ASSERT_TRUE(t.Poziom(a.X, a.Y, za));
    ASSERT_TRUE(t.Poziom(b.X, b.Y, zb));
    ListaPktPrzekroju l;
    std::vector<PktPrzekroju> pelny;
    const TPrzerzedzenie w = PrzekrojTEREN(l, s0, {a.X, a.Y}, {b.X, b.Y}, &pelny);
    ASSERT_EQ(l.Jest, 1);
    // the whole ground: both ends and every crossing, in order along the section
    ASSERT_EQ(pelny.size(), kr.size() + 2);
    EXPECT_NEAR(pelny.front().Rze, za, 1e-4);
    EXPECT_NEAR(pelny.back().Rze, zb, 1e-4);
    for (size_t k = 0; k < kr.size(); ++k) {
      EXPECT_NEAR(pelny[k + 1].Odl, s0 + kr[k].Odl, 1e-4) << k;
      EXPECT_NEAR(pelny[k + 1].Rze, kr[k].Rz, 1e-4) << k;
    }
    const bool gesty = c.dl > 100;
    if (gesty) {
      ASSERT_GT(kr.size(), 400u);
      EXPECT_LE(l.Ilosc, MaxPunktowLiniiPrzekroju);
      EXPECT_GE(l.Ilosc, MaxPunktowLiniiPrzekroju * 3 / 4);  // the fitting tolerance keeps it near full
      EXPECT_GT(w.Hdop, 0.0);
      EXPECT_LT(w.Hdop, 0.2);  // centimetres for the hillocks and the ditch, not decimetres
      EXPECT_EQ(w.Zostaja.size(), static_cast<size_t>(l.Ilosc));
    } else {
      ASSERT_LT(kr.size() + 2, static_cast<size_t>(MaxPunktowLiniiPrzekroju));
      EXPECT_EQ(w.Hdop, 0.0);
      ASSERT_EQ(l.Ilosc, static_cast<int32_t>(kr.size() + 2));
    }
    EXPECT_NEAR(l.P[0].Odl, s0, 1e-4);
    EXPECT_NEAR(l.P[static_cast<size_t>(l.Ilosc - 1)].Odl, s0 + c.dl, 1e-3);
    // each kept point lies on the model at its offset (to the Singles' digits), the offsets
    // ascending
    for (int32_t k = 0; k < l.Ilosc; ++k) {
      const PktPrzekroju& p = l.P[static_cast<size_t>(k)];
      if (k > 0) { EXPECT_GE(p.Odl, l.P[static_cast<size_t>(k - 1)].Odl) << k; }
      const double d = (p.Odl - s0) / c.dl;
      double z = 0;
      ASSERT_TRUE(t.Poziom(a.X + (b.X - a.X) * d, a.Y + (b.Y - a.Y) * d, z)) << k;
      EXPECT_NEAR(p.Rze, z, 2e-4) << k;
      EXPECT_EQ(p.Typ.Litera, 'G') << k;
    }
    // and the ground lies within the tolerance at every crossing
    double odch = 0.0;
    for (const testy::Przeciecie& q : kr)
      odch = std::max(odch, std::fabs(testy::PoziomLinii(l.P, l.Ilosc, s0 + q.Odl) - q.Rz));
    EXPECT_LT(odch, gesty ? w.Hdop : 1e-3);
  }
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// A section along a dense design surface (E 7.5e6, N 5.8e6) running every way, between two rows
// of its points so that no two edges cross it within a few millimetres: 300 m of it crosses some
// 800 edges, more than the section's list holds even after the points on straight stretches
// are left out. The list gets the whole line thinned by the fitting tolerance found by halving, its ends
// the model's levels at A and B, and the surface, interpolated in its triangles by barycentric
// weights, lies within the stated tolerance of the thinned line at every crossing. 40 m of it
// keeps every crossing that is no mere point on a straight stretch.
TEST_F(LinieTest, DenseDesignSurfaceIsThinnedWithinItsTolerance) {
  struct Przypadek {
    double kat;   // bearing of the section, degrees counter-clockwise from east
    double dl;    // its length
    bool wstecz;  // cut from its far end back
  };
  const Przypadek przypadki[] = {{12.0, 300.0, false}, {103.0, 300.0, true}, {221.0, 300.0, false},
                                 {290.0, 300.0, true}, {75.0, 40.0, false}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(testing::Message() << "kat " << c.kat << " dl " << c.dl << " wstecz " << c.wstecz);
    CzystyModel();
    const double r = c.kat * std::acos(-1.0) / 180.0;
    const double ux = std::cos(r), uy = std::sin(r);
    const testy::XY a0{7498765.43, 5823456.78};
    const testy::XY b0{a0.X + c.dl * ux, a0.Y + c.dl * uy};
    testy::TerenGesty t(WspP);
    t.DodajPas(a0, b0, 4.0, 5u + static_cast<uint32_t>(c.kat));
    // the strip's rows lie 0.7 m apart across it, at -2.0 + 0.7 j (jittered by 0.15 m): 0.45 m to
    // the left of its axis lies between the rows at 0.1 and 0.8
    const testy::XY a1{a0.X - 0.45 * uy, a0.Y + 0.45 * ux}, b1{b0.X - 0.45 * uy, b0.Y + 0.45 * ux};
    const testy::XY a = c.wstecz ? b1 : a1, b = c.wstecz ? a1 : b1;
    const std::vector<testy::Przeciecie> kr = t.Przeciecia(a, b);
    double za = 0, zb = 0;
    ASSERT_TRUE(t.Poziom(a.X, a.Y, za));
    ASSERT_TRUE(t.Poziom(b.X, b.Y, zb));
    auto poziom = [&](double odl) {  // the surface at an offset along the section
      double z = 0.0;
      EXPECT_TRUE(t.Poziom(a.X + (b.X - a.X) * odl / c.dl, a.Y + (b.Y - a.Y) * odl / c.dl, z)) << odl;
      return z;
    };

    ListaPktPrzekroju l;
    std::vector<PktPrzekroju> pelny;
    const TPrzerzedzenie w = PrzekrojPROJ(l, {a.X, a.Y}, {b.X, b.Y}, &pelny);
    ASSERT_EQ(l.Jest, 1);
    // the whole line: both ends and each crossing once (an edge two triangles share crossed
    // once), in order along the section, each on the surface (to the Singles' digits)
    ASSERT_EQ(pelny.size(), kr.size() + 2);
    EXPECT_NEAR(pelny.front().Rze, za, 1e-4);
    EXPECT_NEAR(pelny.back().Rze, zb, 1e-4);
    for (size_t k = 0; k < kr.size(); ++k) {
      EXPECT_NEAR(pelny[k + 1].Odl, kr[k].Odl, 1e-4) << k;
      EXPECT_NEAR(pelny[k + 1].Rze, poziom(kr[k].Odl), 2e-4) << k;
    }
    const bool gesty = c.dl > 100;
    if (gesty) {
      ASSERT_GT(kr.size(), 700u);
      EXPECT_LE(l.Ilosc, MaxPunktowLiniiPrzekroju);
      EXPECT_GE(l.Ilosc, MaxPunktowLiniiPrzekroju * 3 / 4);  // the fitting tolerance keeps it near full
      EXPECT_GT(w.Hdop, 0.0);
      EXPECT_LT(w.Hdop, 0.2);
      EXPECT_EQ(w.Zostaja.size(), static_cast<size_t>(l.Ilosc));
    } else {
      // short: only the points on straight stretches are left out, the rest kept as they are
      ASSERT_LT(kr.size() + 2, static_cast<size_t>(MaxPunktowLiniiPrzekroju));
      EXPECT_EQ(w.Hdop, 0.0);
      EXPECT_GT(l.Ilosc, 10);
      ASSERT_EQ(w.Zostaja.size(), static_cast<size_t>(l.Ilosc));
      for (size_t k = 0; k < w.Zostaja.size(); ++k) {
        EXPECT_EQ(l.P[k].Odl, pelny[static_cast<size_t>(w.Zostaja[k])].Odl) << k;
        EXPECT_EQ(l.P[k].Rze, pelny[static_cast<size_t>(w.Zostaja[k])].Rze) << k;
      }
    }
    // the ends kept, at the model's levels there
    EXPECT_EQ(l.P[0].Odl, 0.0f);
    EXPECT_NEAR(l.P[0].Rze, za, 1e-4);
    EXPECT_NEAR(l.P[static_cast<size_t>(l.Ilosc - 1)].Odl, c.dl, 1e-3);
    EXPECT_NEAR(l.P[static_cast<size_t>(l.Ilosc - 1)].Rze, zb, 1e-4);
    // each kept point lies on the surface, the offsets ascending, each segment of the design's
    // surface type
    for (int32_t k = 0; k < l.Ilosc; ++k) {
      const PktPrzekroju& p = l.P[static_cast<size_t>(k)];
      if (k > 0) { EXPECT_GT(p.Odl, l.P[static_cast<size_t>(k - 1)].Odl) << k; }
      EXPECT_NEAR(p.Rze, poziom(p.Odl), 2e-4) << k;
      if (k + 1 < l.Ilosc) { EXPECT_EQ(p.Typ.Litera, 'G') << k; }
    }
    // and the surface lies within the tolerance of the thinned line at every crossing (and the
    // Singles' digits)
    if (!gesty) continue;
    const double tol = w.Hdop;
    for (const testy::Przeciecie& q : kr) {
      const double z = poziom(q.Odl);
      ASSERT_NEAR(q.Rz, z, 1e-6) << q.Odl;
      EXPECT_LT(std::fabs(testy::PoziomLinii(l.P, l.Ilosc, q.Odl) - z), tol + 1e-4) << q.Odl;
    }
  }
}

}  // namespace
}  // namespace pelago

namespace pelago {
namespace {

// A near-vertical wall of a quarry bench in survey coordinates: rows of points along it, the toe
// at 250 m, three rows on its face 1.2, 2.7 and 4.1 cm out and the top at 260 m 5 cm out, floor
// rows 3 and 6 m before the toe and beyond the top; 0.9 m apart along each row, each row shifted
// and jittered on its own, the strip between two rows triangulated by walking both rows. Every
// side of a triangle is a line of the set, as generation keeps them: the lines between the rows
// cross a section within centimetres of each other.
struct Sciana {
  static constexpr double E = 7512345.678, N = 5834567.891, Kier = 0.3;
  const double ux = std::cos(Kier), uy = std::sin(Kier);

  TPunktXY Punkt(double u, double v) const { return {E + u * ux - v * uy, N + u * uy + v * ux}; }

  Sciana() {
    const double v[] = {-6, -3, 0, 0.012, 0.027, 0.041, 0.05, 3.05, 6.05};
    const double z[] = {249.9, 249.95, 250.0, 252.5, 256.0, 259.2, 260.0, 260.03, 260.05};
    uint32_t ziarno = 7;
    auto szum = [&ziarno] {  // in [-1, 1]
      ziarno = ziarno * 1664525u + 1013904223u;
      return static_cast<double>(ziarno >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    };
    std::vector<std::vector<int32_t>> wiersze;
    for (size_t r = 0; r < std::size(v); ++r) {
      std::vector<int32_t> w;
      const double przes = 0.37 * static_cast<double>(r % 3);
      for (int i = 0; i <= 60; ++i) {
        const TPunktXY p = Punkt(i * 0.9 + przes + 0.2 * szum(), v[r]);
        w.push_back(TEREN.DodajPunkt(TPunktNMT{p.X, p.Y, z[r] + 0.01 * szum(), 0, -1, {}}));
      }
      for (size_t i = 0; i + 1 < w.size(); ++i) {
        TLiniaNMT l;
        l.PunktA = w[i];
        l.PunktB = w[i + 1];
        TEREN.DodajLinie(l);
      }
      wiersze.push_back(std::move(w));
    }
    auto u = [&](int32_t p) {
      const TPunktNMT& q = TEREN.Punkty[static_cast<size_t>(p)];
      return (q.X - E) * ux + (q.Y - N) * uy;
    };
    std::set<std::pair<int32_t, int32_t>> miedzy;
    for (size_t r = 0; r + 1 < wiersze.size(); ++r) {
      const std::vector<int32_t>& d = wiersze[r];
      const std::vector<int32_t>& g = wiersze[r + 1];
      size_t i = 0, j = 0;
      while (i + 1 < d.size() || j + 1 < g.size()) {
        TTrojkatNMT t;
        t.Punkt1 = d[i];
        t.Punkt2 = g[j];
        if (j + 1 >= g.size() || (i + 1 < d.size() && u(d[i + 1]) < u(g[j + 1])))
          t.Punkt3 = d[++i];
        else
          t.Punkt3 = g[++j];
        TEREN.DodajTrojkat(t);
        // the sides between the rows, once (the rows' own are lines already)
        for (const auto& [p, q] : {std::pair{t.Punkt1, t.Punkt2}, std::pair{t.Punkt2, t.Punkt3}, std::pair{t.Punkt3, t.Punkt1}}) {
          if (p / 61 == q / 61) continue;  // the points of row r are 61 r .. 61 r + 60
          if (!miedzy.insert(std::minmax(p, q)).second) continue;
          TLiniaNMT l;
          l.PunktA = p;
          l.PunktB = q;
          TEREN.DodajLinie(l);
        }
      }
    }
  }
};

// Sections across the wall at 90 to 6 degrees, one through a point on its face: the whole ground
// is, between its ends, the crossings of the set's lines and the points on the section, as the
// test reads them from the lines; and it is the model's surface along the section, read
// independently at every edge it crosses and every point it passes (where it enters and leaves
// each triangle, by barycentric weights): each such break is a point of the ground, the ground
// passes through each, and each point of the ground lies on the model.
TEST_F(LinieTest, SectionAcrossAWallHoldsEveryCrossingOfItsLines) {
  const Sciana s;
  const TPunktNMT& naScianie = TEREN.Punkty[static_cast<size_t>(4 * 61 + 30)];  // a face point
  struct Przypadek {
    double kat;  // to the wall, degrees
    double u;    // where it crosses the toe, along the wall
    bool przezPunkt;
  };
  const Przypadek przypadki[] = {{90, 20.3, false}, {50, 25.1, false}, {20, 30.7, false},
                                 {6, 27.2, false},  {-35, 18.4, false}, {73, 0, true}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(testing::Message() << "kat " << c.kat << " u " << c.u);
    const double k = Sciana::Kier + c.kat * std::acos(-1.0) / 180.0;
    const TPunktXY o = c.przezPunkt ? TPunktXY{naScianie.X, naScianie.Y} : s.Punkt(c.u, 0.0);
    const double d = c.kat > 0 && c.kat < 10 ? 25.0 : 8.0;  // half its length
    const TPunktXY a{o.X - d * std::cos(k), o.Y - d * std::sin(k)}, b{o.X + d * std::cos(k), o.Y + d * std::sin(k)};
    const double s0 = -d;
    ListaPktPrzekroju l;
    std::vector<PktPrzekroju> pelny;
    PrzekrojTEREN(l, s0, a, b, &pelny);
    ASSERT_EQ(l.Jest, 1);
    ASSERT_LE(pelny.size(), static_cast<size_t>(MaxPunktowLiniiPrzekroju));
    ASSERT_EQ(l.Ilosc, static_cast<int32_t>(pelny.size()));
    const std::vector<testy::Przeciecie> kr = testy::LinieWzdluz(TEREN, {a.X, a.Y}, {b.X, b.Y});
    const size_t odA = pelny.front().Odl == static_cast<float>(s0) ? 1 : 0;
    const size_t doB = pelny.back().Odl == static_cast<float>(s0 + 2 * d) ? 1 : 0;
    ASSERT_EQ(pelny.size(), kr.size() + odA + doB);
    for (size_t j = 0; j < kr.size(); ++j) {
      EXPECT_NEAR(pelny[j + odA].Odl, s0 + kr[j].Odl, 2e-5) << j;
      EXPECT_NEAR(pelny[j + odA].Rze, kr[j].Rz, 1e-4) << j;
    }
    const std::vector<testy::Przeciecie> pow = testy::PowierzchniaWzdluz(TEREN, {a.X, a.Y}, {b.X, b.Y});
    size_t naSciane = 0;
    for (const testy::Przeciecie& q : pow) {
      if (q.Odl < 1e-6 || q.Odl > 2 * d - 1e-6) continue;  // the ends: sampled
      naSciane += q.Rz > 250.2 && q.Rz < 259.8;
      // the ground passes through the break (its Singles' offsets: a hundredth of a
      // millimetre, on the wall a millimetre of level)...
      EXPECT_LT(testy::PozaLinia(pelny, static_cast<int32_t>(pelny.size()), s0 + q.Odl, q.Rz, 1e-5), 1e-3)
          << q.Odl << " " << q.Rz;
      // ...as a point of its own (or of the model point it lies at)
      bool jest = false;
      for (const PktPrzekroju& p : pelny) jest |= std::fabs(p.Odl - (s0 + q.Odl)) < 2e-4 && std::fabs(p.Rze - q.Rz) < 0.05;
      EXPECT_TRUE(jest) << q.Odl << " " << q.Rz;
    }
    EXPECT_GE(naSciane, 4u);  // the face's edges are crossed, a centimetre or so apart
    for (const PktPrzekroju& p : pelny) {
      const double t = (p.Odl - s0) / (2 * d);
      const double x = a.X + (b.X - a.X) * t, y = a.Y + (b.Y - a.Y) * t;
      double najblizszy = 1e9;
      for (int32_t i = 0; i < TEREN.IloscTrojkatow; ++i) {
        const TRogiNMT r = TEREN.Rogi(i);
        const double xs = (r.X1 + r.X2 + r.X3) / 3, ys = (r.Y1 + r.Y2 + r.Y3) / 3;
        if (std::hypot(xs - x, ys - y) > 5.0) continue;
        // in the triangle (or on its edge, to the Singles' hundredth of a millimetre)
        const double d2 = (r.Y2 - r.Y3) * (r.X1 - r.X3) + (r.X3 - r.X2) * (r.Y1 - r.Y3);
        const double w1 = ((r.Y2 - r.Y3) * (x - r.X3) + (r.X3 - r.X2) * (y - r.Y3)) / d2;
        const double w2 = ((r.Y3 - r.Y1) * (x - r.X3) + (r.X1 - r.X3) * (y - r.Y3)) / d2;
        if (std::min({w1, w2, 1 - w1 - w2}) < -1e-3) continue;
        najblizszy = std::min(najblizszy, std::fabs(Baryc(r, x, y) - p.Rze));
      }
      EXPECT_LT(najblizszy, 5e-3) << p.Odl;
    }
  }
}

}  // namespace
}  // namespace pelago
