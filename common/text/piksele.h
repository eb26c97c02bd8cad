// The conversion of a drawing coordinate to a whole pixel, inline for the drawing loops (a plan
// converts millions of stroke and triangle corners per repaint); numbers.h's ClampTruncToInt is
// this function.
#pragma once

#include <cstdint>
#include <limits>

namespace txt {

// Trunc toward zero, clamped to the int32 range; NaN gives 0.
inline int32_t PikselTrunc(double v) {
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (v != v) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace txt
