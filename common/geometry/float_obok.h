// A double as the single-precision value at or below (above) it: a box kept in floats that still
// holds every point of the box of doubles it was made from.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace geo {

// The float next below (above) a float rounded the wrong way, as nextafter towards -inf (+inf)
// gives it, by a step of its bits: the rounded value is never a NaN, and beyond the floats'
// range it is infinite only on the side away from the step.
inline float KrokWDol(float f) {
  if (f == 0.0f) return -std::numeric_limits<float>::denorm_min();
  const uint32_t b = std::bit_cast<uint32_t>(f);
  return std::bit_cast<float>(f > 0.0f ? b - 1 : b + 1);
}
inline float KrokWGore(float f) {
  if (f == 0.0f) return std::numeric_limits<float>::denorm_min();
  const uint32_t b = std::bit_cast<uint32_t>(f);
  return std::bit_cast<float>(f > 0.0f ? b + 1 : b - 1);
}

// The float at or below (above) v.
inline float WDol(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) > v ? KrokWDol(f) : f;
}
inline float WGore(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) < v ? KrokWGore(f) : f;
}

}  // namespace geo
