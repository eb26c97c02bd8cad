#include "common/geometry/trasa_geometria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geo {
namespace {

TEST(TrasaGeometria, LocalPointTurnedAndMirrored) {
  // u > 0: the local point turned by a.
  const double a = 0.7;
  Punkt p = PunktLokalnyNaGlobalny(5, 6, 3, 2, a);
  EXPECT_NEAR(p.x, 5 + 3 * std::cos(a) - 2 * std::sin(a), 1e-12);
  EXPECT_NEAR(p.y, 6 + 3 * std::sin(a) + 2 * std::cos(a), 1e-12);
  // u < 0: (-u, -v) turned, the far side the layout relies on.
  p = PunktLokalnyNaGlobalny(0, 0, -3, 2, a);
  EXPECT_NEAR(p.x, 3 * std::cos(a) + 2 * std::sin(a), 1e-12);
  EXPECT_NEAR(p.y, 3 * std::sin(a) - 2 * std::cos(a), 1e-12);
  // u = 0: |v| along a.
  p = PunktLokalnyNaGlobalny(0, 0, 0, -4, a);
  EXPECT_NEAR(p.x, 4 * std::cos(a), 1e-12);
}

TEST(TrasaGeometria, SlopeFormFootAndIntersection) {
  ProstaKQ l = ProstaKQPrzezPunkty(1, 3, 3, 7);
  EXPECT_DOUBLE_EQ(l.k, 2.0);
  EXPECT_DOUBLE_EQ(l.q, 1.0);
  l = ProstaKQPrzezPunkty(5, 0, 5.01, 3);
  EXPECT_DOUBLE_EQ(l.k, 1e9);
  EXPECT_DOUBLE_EQ(l.q, 0.0);
  // The foot is where the perpendicular meets the line: on it, and square to it.
  const Punkt f = RzutNaProstaKQ(2, 1, 4, 0);
  EXPECT_NEAR(f.y, 2 * f.x + 1, 1e-12);
  EXPECT_NEAR((4 - f.x) * 1 + (0 - f.y) * 2, 0.0, 1e-12);
  const Punkt f0 = RzutNaProstaKQ(0, 3, 7, 9);
  EXPECT_DOUBLE_EQ(f0.x, 7.0);
  EXPECT_DOUBLE_EQ(f0.y, 3.0);
  Punkt w{1, 1};
  EXPECT_TRUE(PrzeciecieProstychKQ(2, 1, -1, 4, w));
  EXPECT_NEAR(w.x, 1.0, 1e-12);
  EXPECT_NEAR(w.y, 3.0, 1e-12);
  Punkt z{8, 9};
  EXPECT_FALSE(PrzeciecieProstychKQ(2, 1, 2, 4, z));
  EXPECT_DOUBLE_EQ(z.x, 8.0);
}

}  // namespace
}  // namespace geo
