/*
 * Checks the plane-geometry helpers for line intersection, three-point arcs, angles, distances and
 * projections. Intersections and arcs are compared with closed formulas worked out in the tests
 * themselves, the rest with hand-computed values. Degenerate input is covered too, where the
 * helpers answer with marker values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/plaska.h"

namespace geo {
namespace {

TEST(Plaska, LineIntersectionsMatchCramer) {
  struct P {
    double x1, y1, x2, y2, x3, y3, x4, y4;
  };
  const P tab[] = {{0, 0, 10, 10, 0, 10, 10, 0},
                   {1, 2, 7, 3, 2, -5, 4, 9},
                   {5603412.7, 6012501.3, 5603512.7, 6012551.3, 5603450, 6012400, 5603460,
                    6012700}};
  for (const P& c : tab) {
    // Each line is written as a*x + b*y = c. The first row gives det = -200 and the crossing (5,
    // 5).
    const double a1 = c.y2 - c.y1, b1 = c.x1 - c.x2, c1 = a1 * c.x1 + b1 * c.y1;
    const double a2 = c.y4 - c.y3, b2 = c.x3 - c.x4, c2 = a2 * c.x3 + b2 * c.y3;
    const double det = a1 * b2 - a2 * b1;
    const double x = (c1 * b2 - c2 * b1) / det, y = (a1 * c2 - a2 * c1) / det;
    const Przeciecie w = PrzeciecieProstychPrzesun(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
    EXPECT_EQ(w.znaleziono, 1);
    EXPECT_NEAR(w.x, x, 1e-6);
    EXPECT_NEAR(w.y, y, 1e-6);
  }
  // Two vertical lines never meet, so the flag is 0 and x holds 1e9; callers must test the flag
  // before using the point.
  const Przeciecie pion = PrzeciecieProstych(0, 0, 0, 10, 1, 0, 1, 10);
  EXPECT_EQ(pion.znaleziono, 0);
  EXPECT_EQ(pion.x, 1e9);
}

// Coordinates so large that a shift of 10000 is lost in their precision (a damaged drawing's
// 4e52, either sign) still give an answer, and at once: the shift no longer steps forever.
TEST(Plaska, HugeCoordinatesEndTheShift) {
  for (double d : {4.4e52, -4.4e52, 1e300, 1e17}) {
    const Przeciecie w = PrzeciecieProstychPrzesun(0, 0, 100, 0, d, 10, 10, 100);
    // Either flag passes, as the point here is that the call returns.
    EXPECT_LE(w.znaleziono, 1) << d;
  }
}

TEST(Plaska, ArcThroughThreePointsIsTheCircumcircle) {
  const Luk l = LukPrzez3Punkty(1, 2, 6, 1, 4, 7);
  const double ax = 1, ay = 2, bx = 6, by = 1, cx = 4, cy = 7;
  // d is four times the signed area, here 56, giving a centre near (3.929, 3.643); it would be 0
  // for collinear points.
  const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  const double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) +
                     (cx * cx + cy * cy) * (ay - by)) / d;
  const double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) +
                     (cx * cx + cy * cy) * (bx - ax)) / d;
  EXPECT_NEAR(l.xs, ux, 1e-9);
  EXPECT_NEAR(l.ys, uy, 1e-9);
  EXPECT_NEAR(l.r, std::hypot(ax - ux, ay - uy), 1e-9);
  // Collinear points have no circle, which the radius -1 reports.
  EXPECT_EQ(LukPrzez3Punkty(0, 0, 1, 1, 2, 2).r, -1);
}

TEST(Plaska, AnglesAndDistances) {
  EXPECT_NEAR(Azymut(0, 0, -1, 0), PI_L, 1e-12);
  // The direction (1, -1) comes back as 7/4 pi, not -pi/4.
  EXPECT_NEAR(Azymut(0, 0, 1, -1), 7 * PI_L / 4, 1e-9);
  EXPECT_NEAR(AzymutPunktow(0, 0, 0, 0), 0, 0);
  EXPECT_NEAR(KatProstej(0, 0, 0, 1), 0, 1e-12);
  EXPECT_NEAR(KatProstejEkran(0, 0, 1, 0), PI_3POL, 1e-12);
  // The point lies 11 past the segment's end, yet the answer is 10000, not 11.
  EXPECT_EQ(OdlegloscOdOdcinka(0, 0, 10, 0, 21, 0), 10000);
  // The foot of the perpendicular is (5, 5), inside the segment.
  EXPECT_NEAR(OdlegloscOdOdcinka(0, 0, 10, 10, 10, 0), std::sqrt(50.0), 1e-9);
  EXPECT_EQ(PoleTrojkata(0, 0, 4, 0, 0, 3), 6);
  const Punkt r = RzutPunktuNaProsta2P(0, 0, 10, 10, 10, 0);
  EXPECT_NEAR(r.x, 5, 1e-12);
  EXPECT_NEAR(r.y, 5, 1e-12);
}

}  // namespace
}  // namespace geo
