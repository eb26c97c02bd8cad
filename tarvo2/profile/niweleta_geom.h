// Plane helpers of the profile computation (station-level plane).
#pragma once

#include <cstdint>

#include "common/geometry/luk_pionowy.h"

namespace tarvo2::niw {

// Grade in percent from (x1, y1) to (x2, y2), computed from values rounded to single precision;
// 0 when the stations differ by less than 1e-7.
float SpadekProcent(float x1, float y1, float x2, float y2);
inline float SpadekProcentD(double x1, double y1, double x2, double y2) {
  return SpadekProcent(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2));
}

// Value at x on the line through (x1, y1) and (x2, y2); the mean of y1 and y2 when
// |x2 - x1| < 0.001.
double Interpolacja(double x1, double y1, double x2, double y2, double x);

double Odleglosc(double x1, double y1, double x2, double y2);

// The line helpers of the vertical curve are shared with Pelago.
using geo::ProstaPrzez2Punkty;
using geo::RzutPunktuNaProsta;
using geo::SrodekLukuStycznego;

// Direction of (x2, y2) seen from (x1, y1), from rising level towards rising station, [0, 2pi).
double KatProstej(double x1, double y1, double x2, double y2);

// Upper and lower ordinate of the circle (xc, yc, R) at x, as the two roots of
// y^2 + p y + q = 0 with the discriminant held in single precision.
double RzednaOkreguGorna(double xc, double yc, double R, double x);
double RzednaOkreguDolna(double xc, double yc, double R, double x);

}  // namespace tarvo2::niw
