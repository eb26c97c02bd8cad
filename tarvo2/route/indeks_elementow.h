// Grid index of the computed route's elements for the plan pick: for a point, the straights and
// the vertex curves that may lie within the pick's reach (100 m) of it, so that a pick looks at a
// few elements rather than at every vertex. Built on first use after the route changed.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvo2::indeks_planu {

// The pick's reach: no element further than this from the point is picked.
inline constexpr double kZasieg = 100.0;

// Straights i (between vertices i - 1 and i) and curves i (at vertex i) that may be within the
// reach of (x, y), each list in increasing order.
void Kandydaci(double x, double y, std::vector<int32_t>& proste, std::vector<int32_t>& luki);

}  // namespace tarvo2::indeks_planu
