#include "pelago/surfaces/geometria_nmt.h"

#include <numbers>

namespace pelago::nmtgeo {

namespace {

constexpr double kPi = std::numbers::pi;

double Azymut(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < 0.0001) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
  double t = std::atan(dy / dx);
  if (dx < 0) t += kPi;
  if (dx > 0 && dy < 0) t += 2 * kPi;
  return t;
}

// Along the dominant axis of the segment, more than 0.009 inside.
bool WewnatrzOdcinkaNMT(double px, double py, double x1, double y1, double x2, double y2) {
  constexpr double m = 0.009;
  if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
    return px > std::min(x1, x2) + m && px < std::max(x1, x2) - m;
  }
  return py > std::min(y1, y2) + m && py < std::max(y1, y2) - m;
}

bool WewnatrzOdcinka(double px, double py, double x1, double y1, double x2, double y2, double e,
                     double m) {
  if (std::fabs(x2 - x1) < e) return py > std::min(y1, y2) + m && py < std::max(y1, y2) - m;
  return px > std::min(x1, x2) + m && px < std::max(x1, x2) - m;
}

}  // namespace

double AzymutPunktow(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001) return 0.0;
  if (std::fabs(dy) < 0.0001 && dx < 0) return kPi;
  return Azymut(x1, y1, x2, y2);
}

bool PrzeciecieOdcinkowNMT(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4) {
  constexpr double e = 0.009;
  const double dx1 = x2 - x1, dx2 = x4 - x3;
  const bool pion1 = std::fabs(dx1) < e, pion2 = std::fabs(dx2) < e;
  if (pion1 && pion2) return false;
  double x = 0.0, y = 0.0;
  if (pion1) {
    x = x1;
    y = y3 + (y4 - y3) / dx2 * (x1 - x3);
  } else if (pion2) {
    x = x3;
    y = y1 + (y2 - y1) / dx1 * (x3 - x1);
  } else {
    const double k1 = (y2 - y1) / dx1, k2 = (y4 - y3) / dx2;
    if (std::fabs(k1 - k2) < 0.01 * e) return false;
    const double q1 = y1 - k1 * x1, q2 = y3 - k2 * x3;
    x = (q2 - q1) / (k1 - k2);
    y = k1 * x + q1;
  }
  return WewnatrzOdcinkaNMT(x, y, x1, y1, x2, y2) && WewnatrzOdcinkaNMT(x, y, x3, y3, x4, y4);
}

bool OdcinkiPrzecinajaSie(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4) {
  constexpr double e = 0.009;
  const double dx1 = x2 - x1, dx2 = x4 - x3;
  const bool pion1 = std::fabs(dx1) < e, pion2 = std::fabs(dx2) < e;
  if (pion1 && pion2) return false;
  double x = 0.0, y = 0.0;
  if (pion1) {
    x = x1;
    y = y3 + (y4 - y3) / dx2 * (x - x3);
  } else if (pion2) {
    x = x3;
    y = y1 + (y2 - y1) / dx1 * (x - x1);
  } else {
    const double k1 = (y2 - y1) / dx1, k2 = (y4 - y3) / dx2;
    if (k1 == k2) return false;
    x = (y3 - k2 * x3 - y1 + k1 * x1) / (k1 - k2);
    y = y1 + k1 * (x - x1);
  }
  return WewnatrzOdcinka(x, y, x1, y1, x2, y2, e, 1e-7) &&
         WewnatrzOdcinka(x, y, x3, y3, x4, y4, e, 1e-7);
}

double OdlegloscOdOdcinkaScisle(double x1, double y1, double x2, double y2, double px,
                                double py) {
  if (px < std::min(x1, x2) || px > std::max(x1, x2) || py < std::min(y1, y2) ||
      py > std::max(y1, y2)) {
    return 10000.0;
  }
  if (std::fabs(x2 - x1) < 0.001) return std::fabs((x1 + x2) / 2 - px);
  if (std::fabs(y2 - y1) < 0.001) return std::fabs((y1 + y2) / 2 - py);
  const double k = (y1 - y2) / (x1 - x2);
  const double b = y1 - k * x1;
  return std::fabs(py - k * px - b) / std::sqrt(1 + k * k);
}

bool PunktWewnatrzTrojkata(double px, double py, double x1, double y1, double x2, double y2,
                           double x3, double y3) {
  const float c = static_cast<float>(PoleTrojkata(x1, y1, x2, y2, x3, y3));
  const float a1 = static_cast<float>(PoleTrojkata(px, py, x2, y2, x3, y3));
  const float a2 = static_cast<float>(PoleTrojkata(x1, y1, px, py, x3, y3));
  const float a3 = static_cast<float>(PoleTrojkata(x1, y1, x2, y2, px, py));
  if (!(a1 > 0.001f && a2 > 0.001f && a3 > 0.001f)) return false;
  // The parts add up to the whole within the rounding of the Single areas (a point outside
  // overshoots by twice the part that lies outside).
  const float suma = a1 + a2 + a3;
  return std::fabs(suma - c) <= 4.0f * 1.2e-7f * std::max(suma, c);
}

double RzednaPlaszczyzny(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                         double x, double y) {
  const double ux = p2.X - p1.X, uy = p2.Y - p1.Y, uz = p2.Z - p1.Z;
  const double vx = p3.X - p1.X, vy = p3.Y - p1.Y, vz = p3.Z - p1.Z;
  const double a = uy * vz - uz * vy;
  const double b = uz * vx - ux * vz;
  const double c = ux * vy - uy * vx;
  const double d = -(a * p1.X + b * p1.Y + c * p1.Z);
  if (c == 0.0) return -1000000.0;
  return -(a * x + b * y + d) / c;
}

}  // namespace pelago::nmtgeo
