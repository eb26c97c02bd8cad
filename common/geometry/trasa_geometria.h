// The small plane routines of the arc-and-clothoid layout that Tarvo2 and Pelago share: placing
// a point given in a local frame, the slope form of a line (with its 1e9 marker for a line along
// the second axis), the foot of a perpendicular onto it and the intersection of two such lines.
// The clothoid series themselves are in common/alignment/klotoida.h.
#pragma once

#include "common/geometry/plaska.h"

namespace geo {

// y = k x + q; k = 1e9 and q = 0 mark a line along the second axis.
struct ProstaKQ {
  double k = 0.0;
  double q = 0.0;
};

// The local point (u along a, v to its left) placed at (x0, y0): phi = arctan(v/u), the
// principal value (0 for u exactly 0), so a negative u lands on the far side: (-u, -v) turned.
Punkt PunktLokalnyNaGlobalny(double x0, double y0, double u, double v, double a);
// Through two points; first coordinates within 0.01 give the 1e9 marker.
ProstaKQ ProstaKQPrzezPunkty(double x1, double y1, double x2, double y2);
// Foot of the perpendicular from (px, py); k exactly 0 gives (px, q).
Punkt RzutNaProstaKQ(double k, double q, double px, double py);
// Equal slopes: false and wynik unchanged (the caller shows "Proste równoległe").
bool PrzeciecieProstychKQ(double k1, double q1, double k2, double q2, Punkt& wynik);

}  // namespace geo
