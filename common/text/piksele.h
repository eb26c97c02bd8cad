// The conversion of a drawing coordinate to a whole pixel, inline for the drawing loops (a plan
// converts millions of stroke and triangle corners per repaint); numbers.h's ClampTruncToInt is
// this function.
#pragma once

#include <cstdint>

namespace txt {

// Trunc toward zero, clamped to the int32 range; NaN gives 0. Written as selects, with no
// branch, so that a loop of conversions can be made vector-wide.
inline int32_t PikselTrunc(double v) {
  v = v != v ? 0.0 : v;
  v = v < -2147483648.0 ? -2147483648.0 : v;
  v = v > 2147483647.0 ? 2147483647.0 : v;
  return static_cast<int32_t>(v);
}

}  // namespace txt
