// The zoom of the profile and cross-section views (sheet cm across 1000 screen pixels): the
// zoom commands and the views keep it within these bounds, and the project file holds no other,
// so that a zoom written with the file's decimals reads back as it was.
#pragma once

#include <algorithm>
#include <cmath>

namespace tarvo2 {

inline constexpr double kMinSkalaWidoku = 1e-4;
inline constexpr double kMaksSkalaWidoku = 1e8;

// The zoom brought into the bounds; a zoom that is no number keeps the one in force.
inline double OgraniczSkaleWidoku(double nowa, double biezaca) {
  if (std::isnan(nowa)) return biezaca;
  return std::clamp(nowa, kMinSkalaWidoku, kMaksSkalaWidoku);
}

}  // namespace tarvo2
