// Grid index of the computed route's elements for the plan pick: for a point, the straights and
// the vertex curves that may lie within the pick's reach (100 m) of it, so that a pick looks at a
// few elements rather than at every vertex. Built on first use after the route changed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarvo2/core/klotka.h"

namespace tarvo2::indeks_planu {

// The pick's reach: no element further than this from the point is picked.
inline constexpr double kZasieg = 100.0;

// A near reach: a pick whose best distance is below it needs no element further away.
inline constexpr double kBlisko = 10.0;

// Straights i (between vertices i - 1 and i) and curves i (at vertex i) that may be within the
// reach (kBlisko when `blisko`, else kZasieg) of (x, y), each list in increasing order.
void Kandydaci(double x, double y, bool blisko, std::vector<int32_t>& proste,
               std::vector<int32_t>& luki);

// Chords of the coarse search along a clothoid.
inline constexpr int kProbkiKlotoidy = 10;

// A clothoid of a vertex curve as the pick searches it, prepared when the index is built: its
// start, start direction, bend, parameter and length, its ends in the plane, the half minor axis
// of the ellipse with foci at its ends and major axis its length (every point of the clothoid
// lies in that ellipse), and its points at s = k L / kProbkiKlotoidy in its own frame.
struct KlotoidaPiku {
  bool jest = false;
  bool odwr = false;
  double x0 = 0.0, y0 = 0.0, cosAz = 1.0, sinAz = 0.0, A = 0.0, L = 0.0;
  TPunktXY a, b;
  double polosMala = 0.0;
  double lx[kProbkiKlotoidy + 1] = {}, ly[kProbkiKlotoidy + 1] = {};
};

// Clothoid 1 (from PK1 towards the arc) or 2 (from KK2 back towards the arc) of vertex i, as
// the last Kandydaci built it; an empty record for a vertex without it.
const KlotoidaPiku& Klotoida(int32_t i, int ktora);

// The prepared clothoids as the last Kandydaci built them: clothoid 1 of vertex i at 2 i,
// clothoid 2 at 2 i + 1; `ile` is their count. For a pick's loop over its candidates.
const KlotoidaPiku* Klotoidy(size_t& ile);

// Lower bound of the distance from (x, y) to any point of the clothoid: the distance to its
// chord less the half minor axis of its ellipse.
inline double DolnaGranica(const KlotoidaPiku& k, double x, double y) {
  const double dx = k.b.x - k.a.x, dy = k.b.y - k.a.y;
  const double cc = dx * dx + dy * dy;
  double u = cc > 0.0 ? ((x - k.a.x) * dx + (y - k.a.y) * dy) / cc : 0.0;
  u = std::min(1.0, std::max(0.0, u));
  const double ex = k.a.x + u * dx - x, ey = k.a.y + u * dy - y;
  return std::sqrt(ex * ex + ey * ey) - k.polosMala - 1e-6;
}

// The nearest point of the clothoid to (x, y): the nearest chord of the samples, then Newton's
// method on the foot condition along the clothoid itself. Dlugosc is the length to the foot; a
// foot beyond an end keeps its length outside 0..L. No allocation.
TPunktNaKlotoidzie NajblizszyNaKlotoidzie(const KlotoidaPiku& k, double x, double y);

}  // namespace tarvo2::indeks_planu
