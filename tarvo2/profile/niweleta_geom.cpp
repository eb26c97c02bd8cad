/*
 * Computes grades, distances, directions and circle ordinates in the plane of station and level.
 * The functions keep no state; the two circle functions solve the same quadratic and differ only
 * in the root they return.
 */
#include "tarvo2/profile/niweleta_geom.h"

#include <cmath>
#include <numbers>

namespace tarvo2::niw {

float SpadekProcent(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  if (std::fabs(dx) < 1e-7f) return 0.0f;
  return (y2 - y1) / dx * 100.0f;
}

double Interpolacja(double x1, double y1, double x2, double y2, double x) {
  if (std::fabs(x2 - x1) < 0.001) return (y1 + y2) / 2.0;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double Odleglosc(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double KatProstej(double x1, double y1, double x2, double y2) {
  const double pi = std::numbers::pi;
  const double d1 = x2 - x1;
  const double d2 = y2 - y1;
  if (std::fabs(d2) < 0.01) {
    if (d1 > 0) return pi / 2.0;
    if (d1 < 0) return 3.0 * pi / 2.0;
    if (d2 == 0.0) return 0.0;  // the same point: no direction
  }
  // atan covers only half of the directions, so the signs decide what is added: d1 = -1, d2 = 1
  // gives -pi/4 + 2pi = 7pi/4.
  double a = std::atan(d1 / d2);
  if (d2 < 0) a += pi;
  else if (d1 < 0) a += 2.0 * pi;
  return a;
}

namespace {
double Pierwiastki(double xc, double yc, double R, double x, bool gorny) {
  const double p = -2.0 * yc;
  // For centre (0, 0), R = 5 and x = 3, q is -16 and delta 64, so the ordinates are 4 and -4.
  const double q = yc * yc + (x - xc) * (x - xc) - R * R;
  float delta = static_cast<float>(p * p - 4.0 * q);
  // Rounding can push the discriminant just below zero at the very ends of an arc.
  if (!(delta > 0.0f)) delta = 0.0f;
  const double s = std::sqrt(static_cast<double>(delta));
  return gorny ? (-p + s) / 2.0 : (-p - s) / 2.0;
}
}  // namespace

double RzednaOkreguGorna(double xc, double yc, double R, double x) {
  return Pierwiastki(xc, yc, R, x, true);
}
double RzednaOkreguDolna(double xc, double yc, double R, double x) {
  return Pierwiastki(xc, yc, R, x, false);
}

}  // namespace tarvo2::niw
