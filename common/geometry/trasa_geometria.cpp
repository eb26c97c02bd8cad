/*
 * Places local points in the plane and handles lines as slope and intercept, keeping no state
 * between calls.
 */
#include "common/geometry/trasa_geometria.h"

#include <cmath>

namespace geo {

Punkt PunktLokalnyNaGlobalny(double x0, double y0, double u, double v, double a) {
  const double r = std::sqrt(u * u + v * v);
  const double fi = (u == 0.0) ? 0.0 : std::atan(v / u);
  return Punkt{x0 + r * std::cos(a + fi), y0 + r * std::sin(a + fi)};
}

ProstaKQ ProstaKQPrzezPunkty(double x1, double y1, double x2, double y2) {
  // The negated test also sends a NaN difference to the marker.
  if (!(std::fabs(x1 - x2) > 0.01)) return ProstaKQ{1000000000.0, 0.0};
  const double k = (y1 - y2) / (x1 - x2);
  return ProstaKQ{k, y1 - k * x1};
}

Punkt RzutNaProstaKQ(double k, double q, double px, double py) {
  if (k == 0.0) return Punkt{px, q};
  const double m = -1.0 / k;
  // Meets the perpendicular through the point: k = 1, q = 0 and (2, 0) give m = -1, x = 1.
  const double x = ((py - m * px) - q) / (k - m);
  return Punkt{x, k * x + q};
}

bool PrzeciecieProstychKQ(double k1, double q1, double k2, double q2, Punkt& wynik) {
  // Keeps the divisor below from being zero; two marker lines count as parallel too.
  if (k1 == k2) return false;
  const double x = (q2 - q1) / (k1 - k2);
  wynik = Punkt{x, k1 * x + q1};
  return true;
}

}  // namespace geo
