// The crossing test of two segments that the TIN code asks millions of times, inline so that
// its loops keep it in registers; the utility object's `OdcinkiPrzecinajaSie` is this test.
#pragma once

#include <algorithm>
#include <cmath>

namespace pelago {

// The point lies more than `m` inside the segment: measured along the first coordinate, or
// along the second for a segment parallel to the second axis (abs(dx) < e).
inline bool WewnatrzOdcinkaOsi(double px, double py, double x1, double y1, double x2, double y2,
                               double e, double m) {
  if (std::fabs(x2 - x1) < e) return py > std::min(y1, y2) + m && py < std::max(y1, y2) - m;
  return px > std::min(x1, x2) + m && px < std::max(x1, x2) - m;
}

// A segment tested for crossings with many others, with what the test computes of it alone
// (whether it counts as parallel to the second axis, its slope and intercept) worked out once.
// Przecina(x1, y1, x2, y2): the segments cross strictly inside both: the crossing of their
// lines (by slopes; a segment within 0.009 of parallel to the second axis is taken as parallel
// to it) more than 1e-7 inside the first-coordinate range of each, or the second-coordinate
// range of a segment parallel to the second axis.
struct OdcinekPrzeciec {
  static constexpr double e = 0.009;
  double x3 = 0, y3 = 0, x4 = 0, y4 = 0, dx2 = 0, k2 = 0, c2 = 0;
  bool pion2 = false;
  OdcinekPrzeciec() = default;
  OdcinekPrzeciec(double xa, double ya, double xb, double yb)
      : x3(xa), y3(ya), x4(xb), y4(yb), dx2(xb - xa), pion2(std::fabs(xb - xa) < e) {
    if (pion2) return;
    k2 = (y4 - y3) / dx2;
    c2 = y3 - k2 * x3;
  }
  bool Przecina(double x1, double y1, double x2, double y2) const {
    const double dx1 = x2 - x1;
    const bool pion1 = std::fabs(dx1) < e;
    if (pion1 && pion2) return false;
    double x = 0.0, y = 0.0;
    if (pion1) {
      x = x1;
      y = y3 + k2 * (x - x3);
    } else if (pion2) {
      x = x3;
      y = y1 + (y2 - y1) / dx1 * (x - x1);
    } else {
      const double k1 = (y2 - y1) / dx1;
      if (k1 == k2) return false;
      x = (c2 - y1 + k1 * x1) / (k1 - k2);
      y = y1 + k1 * (x - x1);
    }
    return WewnatrzOdcinkaOsi(x, y, x1, y1, x2, y2, e, 1e-7) &&
           WewnatrzOdcinkaOsi(x, y, x3, y3, x4, y4, e, 1e-7);
  }
};

// Whether OdcinekPrzeciec(x3, y3, x4, y4).Przecina(x1, y1, x2, y2) may hold, without a division:
// false only where it surely does not. Its crossing lies at the first coordinate of the first
// point of a segment parallel to the second axis (of both: no crossing), and must lie more than
// 1e-7 inside the first-coordinate range of each segment not parallel to it; so when one is,
// that comparison is the test's own, and when neither is, ranges that meet in one value at most
// (segments sharing an end, leaving it to opposite sides) hold no such crossing.
inline bool MogaSiePrzecinac(double x1, double x2, double x3, double x4) {
  constexpr double e = OdcinekPrzeciec::e;
  const bool pion1 = std::fabs(x2 - x1) < e, pion2 = std::fabs(x4 - x3) < e;
  if (pion1 && pion2) return false;
  if (pion1) return x1 > std::min(x3, x4) + 1e-7 && x1 < std::max(x3, x4) - 1e-7;
  if (pion2) return x3 > std::min(x1, x2) + 1e-7 && x3 < std::max(x1, x2) - 1e-7;
  return std::max(std::min(x1, x2), std::min(x3, x4)) < std::min(std::max(x1, x2), std::max(x3, x4));
}

// Two segments cross strictly inside both (the test of OdcinekPrzeciec).
inline bool OdcinkiPrzecinajaSieWewnatrz(double x1, double y1, double x2, double y2, double x3,
                                         double y3, double x4, double y4) {
  return OdcinekPrzeciec(x3, y3, x4, y4).Przecina(x1, y1, x2, y2);
}

}  // namespace pelago
