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

// Two segments share an end point: by exact coordinates (segments whose ends are the same
// points, or points at the same place).
inline bool WspolnyKoniec(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4) {
  return (x1 == x3 && y1 == y3) | (x1 == x4 && y1 == y4) | (x2 == x3 && y2 == y3) | (x2 == x4 && y2 == y4);
}

// The change of the first coordinate along a segment within 0.009 of parallel to the second
// axis per unit of the second (0 for one without length along the second axis).
inline double OdwrotneNachylenie(double dx, double dy) { return dy != 0.0 ? dx / dy : 0.0; }

// The crossing of the lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), a line within `e`
// of parallel to the second axis taken through both its points (its first coordinate changing
// along the second), not at its first point's first coordinate: moved there, a nearly
// north-south segment would seem to cross the segments leaving its other end. False for
// parallel lines (equal slopes, or equal changes for two nearly north-south lines).
inline bool PrzeciecieProstychWzdluz(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4, double e, double& x,
                                     double& y) {
  const double dx1 = x2 - x1, dx2 = x4 - x3;
  const bool pion1 = std::fabs(dx1) < e, pion2 = std::fabs(dx2) < e;
  if (pion1 && pion2) {
    const double m1 = OdwrotneNachylenie(dx1, y2 - y1), m2 = OdwrotneNachylenie(dx2, y4 - y3);
    if (m1 == m2) return false;
    y = y1 + (x3 - x1 + m2 * (y1 - y3)) / (m1 - m2);
    x = x1 + m1 * (y - y1);
  } else if (pion1) {
    const double m1 = OdwrotneNachylenie(dx1, y2 - y1), k2 = (y4 - y3) / dx2, m = 1.0 - k2 * m1;
    if (m == 0.0) return false;
    x = x1 + m1 * ((y3 - y1 + k2 * (x1 - x3)) / m);
    y = y3 + k2 * (x - x3);
  } else if (pion2) {
    const double m2 = OdwrotneNachylenie(dx2, y4 - y3), k1 = (y2 - y1) / dx1, m = 1.0 - k1 * m2;
    if (m == 0.0) return false;
    x = x3 + m2 * ((y1 - y3 + k1 * (x3 - x1)) / m);
    y = y1 + k1 * (x - x1);
  } else {
    const double k1 = (y2 - y1) / dx1, k2 = (y4 - y3) / dx2;
    if (k1 == k2) return false;
    x = (y3 - k2 * x3 - y1 + k1 * x1) / (k1 - k2);
    y = y1 + k1 * (x - x1);
  }
  return true;
}

// A segment tested for crossings with many others, with what the test computes of it alone
// (whether it counts as parallel to the second axis, its slope and intercept, or for one that
// does its change of the first coordinate along the second) worked out once.
// Przecina(x1, y1, x2, y2): the segments cross strictly inside both. Segments that share an end
// point never cross. The crossing of their lines (by slopes) must lie more than 1e-7 inside the
// first-coordinate range of each segment, or inside the second-coordinate range of a segment
// within 0.009 of parallel to the second axis; such a segment is taken along its own line
// (not moved onto its first end's first coordinate), so that lines leaving its ends do not
// seem to cross it, whatever its direction; with one such segment the boxes of the two must
// also meet.
struct OdcinekPrzeciec {
  static constexpr double e = 0.009;
  double x3 = 0, y3 = 0, x4 = 0, y4 = 0, dx2 = 0, k2 = 0, c2 = 0;
  bool pion2 = false;
  OdcinekPrzeciec() = default;
  OdcinekPrzeciec(double xa, double ya, double xb, double yb)
      : x3(xa), y3(ya), x4(xb), y4(yb), dx2(xb - xa), pion2(std::fabs(xb - xa) < e) {
    if (pion2) return;  // its crossings are found along its own line (PrzeciecieProstychWzdluz)
    k2 = (y4 - y3) / dx2;
    c2 = y3 - k2 * x3;
  }
  bool Przecina(double x1, double y1, double x2, double y2) const {
    if (WspolnyKoniec(x1, y1, x2, y2, x3, y3, x4, y4)) return false;
    const double dx1 = x2 - x1;
    const bool pion1 = std::fabs(dx1) < e;
    double x = 0.0, y = 0.0;
    if (pion1 || pion2) {
      // (the boxes meet: what the crossing of the lines below, exact but for rounding, implies)
      if (std::max(std::min(x1, x2), std::min(x3, x4)) > std::min(std::max(x1, x2), std::max(x3, x4)) ||
          std::max(std::min(y1, y2), std::min(y3, y4)) > std::min(std::max(y1, y2), std::max(y3, y4)))
        return false;
      if (!PrzeciecieProstychWzdluz(x1, y1, x2, y2, x3, y3, x4, y4, e, x, y)) return false;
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
// false only where it surely does not. With a segment within 0.009 of parallel to the second
// axis the test asks the boxes to meet; with neither, the crossing must lie more than 1e-7
// inside the first-coordinate range of each, so ranges that meet in one value at most
// (segments leaving a shared end to opposite sides) hold no such crossing.
inline bool MogaSiePrzecinac(double x1, double x2, double x3, double x4) {
  constexpr double e = OdcinekPrzeciec::e;
  const double od = std::max(std::min(x1, x2), std::min(x3, x4));
  const double do_ = std::min(std::max(x1, x2), std::max(x3, x4));
  if (std::fabs(x2 - x1) < e || std::fabs(x4 - x3) < e) return od <= do_;
  return od < do_;
}

// Two segments cross strictly inside both (the test of OdcinekPrzeciec).
inline bool OdcinkiPrzecinajaSieWewnatrz(double x1, double y1, double x2, double y2, double x3,
                                         double y3, double x4, double y4) {
  return OdcinekPrzeciec(x3, y3, x4, y4).Przecina(x1, y1, x2, y2);
}

}  // namespace pelago
