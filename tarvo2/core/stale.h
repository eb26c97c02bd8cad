// Rounded angle constants of the geometry routines. The routes, arcs and clothoids are computed
// with these decimal literals (not the full-precision values), and their results depend on it.
#pragma once

namespace tarvo2 {

inline constexpr double PI_POL = 1.570796327;   // pi / 2
inline constexpr double PI_L = 3.141592654;     // pi
inline constexpr double PI_3POL = 4.712388981;  // 3 pi / 2
inline constexpr double PI_2 = 6.283185308;     // 2 pi
inline constexpr double GRADY_NA_RAD = 63.661977228;  // grads per radian (reports)

}  // namespace tarvo2
