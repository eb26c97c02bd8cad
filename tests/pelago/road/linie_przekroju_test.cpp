// Section lines through the existing ground and the design surface, checked against levels
// sampled from the fixture triangles by barycentric weights.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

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
  PrzekrojTEREN(l, 0.0, {-1, -1}, {11, 11});  // along the diagonal through both corners
  EXPECT_EQ(l.Ilosc, 0);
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
    // Four triangles on the plane z = 100 + 0.1 x, each crossed only at its edge at x = i krok
    // (the apex lies on the section and does not count).
    auto z = [](double x) { return 100 + 0.1 * x; };
    for (int i = 0; i < 4; ++i) {
      const double x0 = i * krok, x1 = (i + 1) * krok;
      DodajTrojkat(WspP, {x0, -1, z(x0)}, {x0, 1, z(x0)}, {x1, 0, z(x1)}, {1, 'H', -1});
    }
    ListaPktPrzekroju l;
    PrzekrojPROJ(l, {-1, 0.0}, {5, 0.0});
    for (int i = 0; i < l.Ilosc; ++i) EXPECT_NEAR(l.P[i].Rze, z(l.P[i].Odl - 1.0), 1e-4);
    EXPECT_EQ(l.Ilosc, krok < 0.5 ? 2 : 4) << krok;
  }
}

TEST(PrzeciecieKrawedziTest, EndsDoNotCountAndLevelsAreWeighted) {
  const auto c = PrzeciecieKrawedzi({0, 0}, {10, 0}, 2.0, {4, -2}, 10.0, {4, 6}, 18.0);
  ASSERT_TRUE(c.Jest);
  EXPECT_NEAR(c.Odl, 6.0, 1e-9);
  EXPECT_NEAR(c.Rz, 12.0, 1e-9);
  EXPECT_FALSE(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {10, -2}, 0, {10, 2}, 0).Jest);
  EXPECT_FALSE(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {4, 0}, 0, {4, 2}, 0).Jest);
  // a level difference below the limit keeps the first level
  EXPECT_DOUBLE_EQ(PrzeciecieKrawedzi({0, 0}, {10, 0}, 0.0, {4, -2}, 5.0, {4, 2}, 5.0001).Rz, 5.0);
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
    testy::DodajLinie(TEREN, a, b);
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
