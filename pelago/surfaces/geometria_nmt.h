// The plane-geometry routines the TIN code relies on, with the TIN tolerances (0.009 for
// segment crossings, 1e-7 inside ranges, 0.0001 for direction angles): the utility object's
// (Funkcje), in the short forms the TIN loops call; the small ones inline.
#pragma once

#include <algorithm>
#include <cmath>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/przeciecie_odcinkow.h"

namespace pelago::nmtgeo {

inline double Odleglosc(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

inline double PoleTrojkata(double x1, double y1, double x2, double y2, double x3, double y3) {
  return std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

// The plan area under which the model loader deletes a triangle of the active surface; generation
// never makes such a triangle, so that a generated model opens as it was saved.
inline constexpr double kPoleMalegoTrojkata = 0.001;
// Whether the triangle of these corners (in the triangle record's order) is that small.
inline bool MalyTrojkat(double x1, double y1, double x2, double y2, double x3, double y3) {
  return PoleTrojkata(x1, y1, x2, y2, x3, y3) < kPoleMalegoTrojkata;
}

// Direction from (x1, y1) to (x2, y2), counter-clockwise from +X, in 0 .. 2pi; 0 for points
// closer than 0.0001 in both coordinates.
double AzymutPunktow(double x1, double y1, double x2, double y2);

// Crossing of two segments for the TIN edits: slopes closer than 0.00009 do not meet (for
// lines within 0.009 of parallel to the second axis, their changes of the first coordinate
// along the second; such a line is taken through both its points), and the crossing must lie
// more than 0.009 inside both segments; segments sharing an end point never cross.
bool PrzeciecieOdcinkowNMT(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);

// Two segments cross strictly inside both (more than 1e-7 inside the first-coordinate ranges,
// or the second-coordinate range of a segment within 0.009 of parallel to the second axis,
// taken along its own line); segments sharing an end point never cross.
inline bool OdcinkiPrzecinajaSie(double x1, double y1, double x2, double y2, double x3,
                                 double y3, double x4, double y4) {
  return OdcinkiPrzecinajaSieWewnatrz(x1, y1, x2, y2, x3, y3, x4, y4);
}

// Distance of P from the line of the segment; 10000 when P lies outside the segment's bounding
// box (not widened).
double OdlegloscOdOdcinkaScisle(double x1, double y1, double x2, double y2, double px,
                                double py);

// P inside or on the edge of the triangle.
inline bool PunktWTrojkacieXY(double px, double py, double x1, double y1, double x2, double y2,
                              double x3, double y3) {
  return StronaPunktu(px, py, x1, y1, x2, y2) * StronaPunktu(x3, y3, x1, y1, x2, y2) >= 0 &&
         StronaPunktu(px, py, x2, y2, x3, y3) * StronaPunktu(x1, y1, x2, y2, x3, y3) >= 0 &&
         StronaPunktu(px, py, x3, y3, x1, y1) * StronaPunktu(x2, y2, x3, y3, x1, y1) >= 0;
}

// P in a triangle that has an area in plan, for the level at P. A vertical face (its corners on
// one line in plan) has no level to give, and PunktWTrojkacieXY finds every point in it (each
// side test is a product with zero): it holds no point here.
inline bool PunktWTrojkacieZPolemXY(double px, double py, double x1, double y1, double x2, double y2,
                                    double x3, double y3) {
  const double s3 = StronaPunktu(x3, y3, x1, y1, x2, y2);
  const double s1 = StronaPunktu(x1, y1, x2, y2, x3, y3);
  const double s2 = StronaPunktu(x2, y2, x3, y3, x1, y1);
  if (s1 == 0.0 || s2 == 0.0 || s3 == 0.0) return false;
  return StronaPunktu(px, py, x1, y1, x2, y2) * s3 >= 0 && StronaPunktu(px, py, x2, y2, x3, y3) * s1 >= 0 &&
         StronaPunktu(px, py, x3, y3, x1, y1) * s2 >= 0;
}

// P strictly inside: the three part areas (Single) each above 0.001 and adding up to the whole.
bool PunktWewnatrzTrojkata(double px, double py, double x1, double y1, double x2, double y2,
                           double x3, double y3);

// The bounding box of a segment overlaps the box given by its maximum and minimum corners
// (inclusive).
inline bool ProstokatyNakladajaSie(double x1, double y1, double x2, double y2, double xmax,
                                   double ymax, double xmin, double ymin) {
  return std::min(x1, x2) <= xmax && std::max(x1, x2) >= xmin && std::min(y1, y2) <= ymax &&
         std::max(y1, y2) >= ymin;
}

// Level at (x, y) of a plane: -(A x + B y + D) / C; -1000000 for a vertical plane.
inline double RzednaNaPlaszczyznie(const TPlaszczyzna& p, double x, double y) {
  if (p.C == 0.0) return -1000000.0;
  return -(p.A * x + p.B * y + p.D) / p.C;
}

// Level at (x, y) of the plane through three points (the plane above).
double RzednaPlaszczyzny(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                         double x, double y);

}  // namespace pelago::nmtgeo
