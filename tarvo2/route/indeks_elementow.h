// Grid index of the computed route's elements for the plan pick: for a point, the straights and
// the vertex curves that may lie within the pick's reach (100 m) of it, so that a pick looks at a
// few elements rather than at every vertex. Built on first use after the route changed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "tarvo2/core/klotka.h"

namespace tarvo2::indeks_planu {

// The pick's reach: no element further than this from the point is picked.
inline constexpr double kZasieg = 100.0;

// A near reach: a pick whose best distance is below it needs no element further away.
inline constexpr double kBlisko = 10.0;

// The elements of a point's grid cell: straights i (between vertices i - 1 and i) and curves i
// (at vertex i) that may be within the reach (kBlisko or kZasieg) of a point of the cell, each run
// in increasing order.
struct KandydaciKomorki {
  const int32_t *proste, *prosteKoniec, *krzywe, *krzyweKoniec;
};

// Pieces of the coarse search along a clothoid.
inline constexpr int kProbkiKlotoidy = 16;

// A clothoid of a vertex curve as the pick searches it, prepared when the index is built: its
// start, start direction, bend, parameter and length, its ends in the plane, the half minor axis
// of the ellipse with foci at its ends and major axis its length (every point of the clothoid
// lies in that ellipse), and its points at s = k L / kProbkiKlotoidy in its own frame with the
// cosine and sine of its direction there. Its end in its own frame with the cosine and sine of
// its direction there, and the square of the distance from an end (`zasieg2`) within which the
// clothoid's curvature times a point's distance from it stays below 3/4 all along it.
struct KlotoidaPiku {
  bool jest = false;
  bool odwr = false;
  double x0 = 0.0, y0 = 0.0, cosAz = 1.0, sinAz = 0.0, A = 0.0, L = 0.0;
  TPunktXY a, b;
  double polosMala = 0.0;
  double xL = 0.0, yL = 0.0, cosL = 1.0, sinL = 0.0, zasieg2 = -1.0;
  // (in single precision: they only start the search, whose steps take the clothoid's own
  // points, and the pick reads fewer bytes of memory)
  float lx[kProbkiKlotoidy + 1] = {}, ly[kProbkiKlotoidy + 1] = {};
  float lc[kProbkiKlotoidy + 1] = {}, ls[kProbkiKlotoidy + 1] = {};
};

// What the pick reads of a vertex first, side by side for all vertices (a few bytes each
// instead of the vertex's whole computed record): the ends of the straight from vertex i - 1 to
// vertex i as the pick takes them, and what bounds the distance to the vertex's curves: the
// arc's centre and radius, each clothoid's chord (its start, the vector to its end and that
// vector's square) and half minor axis (DolnaGranica).
struct ElementyWierzcholka {
  TPunktXY p1, p2;
  uint8_t luk = 0;
  uint8_t klotoida[2] = {0, 0};
  double sx = 0.0, sy = 0.0, R = 0.0;
  struct Granica {
    double ax = 0.0, ay = 0.0, dx = 0.0, dy = 0.0, cc = 0.0, polosMala = 0.0;
    double mx = 0.0, my = 0.0, polowa = 0.0;  // the chord's middle, half the length (and 1e-6)
  } granice[2];
};

// What the pick's arc test reads of vertex i before it takes the point's angle: the box of the
// triangle of vertices i - 1, i, i + 1 widened by the reach, in single precision (a point outside
// it is not looked at), and the radii from the arc's centre (cx, cy) to its ends (sx, sy) and
// (ex, ey), their lengths and the sweep's turning sense `o`, when the sweep is clearly turning
// and under half a turn (`ostra`; see PozaLukiem); and what its projection (RzutNaLuk) takes:
// the radius, the start angle, the sweep in [0, 2 pi) and the turning sense.
struct LukPiku {
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  bool ostra = false, prawy = false;
  double cx = 0.0, cy = 0.0, sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0, ls = 0.0, le = 0.0, o = 0.0;
  double R = 0.0, katPoczatku = 0.0, zakres = 0.0;
};

// The sine of the angular margin by which a point is clearly outside an arc's sweep.
inline constexpr double kMarginesLuku = 1e-3;

// True when (x, y) lies in the arc's box (a point outside it is further than the reach from the
// arc).
inline bool PrzyLuku(const LukPiku& l, double x, double y) {
  return x > l.xmin && x < l.xmax && y > l.ymin && y < l.ymax;
}

// True only when (x, y) lies clearly outside the sweep of the arc (by more than a milliradian on
// either side, the sweep being under half a turn), as two cross products with the radii to its
// ends tell: its projection is then not on the arc and the arc's own test, with its angles, is
// spared. Any doubt answers false.
inline bool PozaLukiem(const LukPiku& l, double x, double y) {
  const double px = x - l.cx, py = y - l.cy;
  const double lp = std::sqrt(px * px + py * py);
  if (!(l.ostra && lp > 1e-6)) return false;
  return l.o * (l.sx * py - l.sy * px) < -kMarginesLuku * l.ls * lp ||
         l.o * (px * l.ey - py * l.ex) < -kMarginesLuku * lp * l.le;
}

// A grid of the elements' boxes widened by a reach: a cell lists every element that may lie
// within the reach of a point of the cell, its straights and then its curves. The cell after the
// last (nx * ny) stands for a point outside the grid; the elements whose box is not finite are in
// every cell.
struct SiatkaPiku {
  double x0 = 0, y0 = 0, bok = 1;
  int64_t nx = 0, ny = 0;
  const uint32_t* poczatki = nullptr;  // cell c: straights from 2 c, curves from 2 c + 1 (into wpisy)
  const int32_t* wpisy = nullptr;      // element numbers
};

// The index as the pick reads it: per vertex i its record at i, its arc's at i, its clothoids'
// at 2 i (clothoid 1) and 2 i + 1 (clothoid 2); the grids of the near reach and the whole reach.
struct IndeksPiku {
  const ElementyWierzcholka* wierzcholki = nullptr;
  size_t ileWierzcholkow = 0;
  const LukPiku* luki = nullptr;
  const KlotoidaPiku* klotoidy = nullptr;
  SiatkaPiku blisko, daleko;
};

// The index of the route as it is now: built again when the computed route has changed since
// (its table moved or resized, a new computation, or its first, middle and last vertices differ).
const IndeksPiku& Aktualny();

// The elements that may be within the grid's reach of (x, y).
inline KandydaciKomorki Kandydaci(const SiatkaPiku& s, double x, double y) {
  if (!s.poczatki) return {};
  size_t c = static_cast<size_t>(s.nx * s.ny);  // outside the grid
  if (s.nx > 0 && std::isfinite(x) && std::isfinite(y)) {
    const double fi = (x - s.x0) / s.bok, fj = (y - s.y0) / s.bok;
    if (fi >= 0.0 && fj >= 0.0 && fi < static_cast<double>(s.nx) && fj < static_cast<double>(s.ny))
      c = static_cast<size_t>(static_cast<int64_t>(fj) * s.nx + static_cast<int64_t>(fi));
  }
  const uint32_t* p = s.poczatki + 2 * c;
  return {s.wpisy + p[0], s.wpisy + p[1], s.wpisy + p[1], s.wpisy + p[2]};
}

// Clothoid 1 (from PK1 towards the arc) or 2 (from KK2 back towards the arc) of vertex i, as
// the last Aktualny built it; an empty record for a vertex without it.
const KlotoidaPiku& Klotoida(int32_t i, int ktora);

// True when (x, y) is `prog` or more from any point of the clothoid (whose ellipse lies within
// the circle about its chord's middle with half its length as radius); a cheap test before
// DolnaGranica.
inline bool Dalej(const ElementyWierzcholka::Granica& k, double x, double y, double prog) {
  const double ex = x - k.mx, ey = y - k.my, r = k.polowa + prog;
  return ex * ex + ey * ey >= r * r;
}

// Lower bound of the distance from (x, y) to any point of the clothoid: the distance to its
// chord less the half minor axis of its ellipse.
inline double DolnaGranica(const ElementyWierzcholka::Granica& k, double x, double y) {
  double u = k.cc > 0.0 ? ((x - k.ax) * k.dx + (y - k.ay) * k.dy) / k.cc : 0.0;
  u = std::min(1.0, std::max(0.0, u));
  const double ex = k.ax + u * k.dx - x, ey = k.ay + u * k.dy - y;
  return std::sqrt(ex * ex + ey * ey) - k.polosMala - 1e-6;
}

// The nearest point of the clothoid to (x, y): Newton's method on the foot condition along the
// clothoid itself, its first step from the nearest prepared point (whose place and direction are
// known), until the next step would move the foot by less than 1e-8 m. Dlugosc is the length to
// the foot; a foot beyond an end keeps its length outside 0..L. No allocation.
TPunktNaKlotoidzie NajblizszyNaKlotoidzie(const KlotoidaPiku& k, double x, double y);

}  // namespace tarvo2::indeks_planu
