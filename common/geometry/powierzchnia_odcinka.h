// A triangulated surface along a straight plan segment: the crossings of the segment with the
// edges of the triangles, and the triangles' corners lying on it. Pelago's sections and terrain
// line and Tarvo2's terrain taken from a model for a section or the profile read a surface so.
// The triangles are the surface: an edge counts whether or not the model holds it as a line, an
// edge two triangles share counts once, and edges crossing the segment close together each count.
//
// The caller names the triangles near the segment (a grid of their boxes, SiatkaProstokatow,
// built with kMarginesPudelka) and reads their corners from its own model (an adaptor:
// rogi(t) gives triangle t's three corners).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/geometry/plaska.h"

namespace geo {

struct PunktXYZ {
  double X = 0.0, Y = 0.0, Z = 0.0;
  bool operator==(const PunktXYZ&) const = default;
};
using RogiTrojkata = std::array<PunktXYZ, 3>;

// A crossing of the segment A-B (A at offset s0) with the edge P1-P2. It counts only when it lies
// more than `margines` inside both segments, measured along each, so that a crossing at (or next
// to) an end of either does not count. Its offset is s0 + the plan distance from A, its level the
// edge's, straight between its ends (by the position along the edge of that point of the segment,
// so that the level belongs to the offset however nearly the two lie along each other).
struct PrzeciecieKrawedzi {
  bool Jest = false;
  double X = 0.0, Y = 0.0;
  double Odl = 0.0;
  double Rz = 0.0;
};
PrzeciecieKrawedzi PrzetnijKrawedz(const Punkt& a, const Punkt& b, double s0, const PunktXYZ& p1,
                                   const PunktXYZ& p2, double margines);

// An edge of a triangle, its ends in a fixed order (the lesser X, then Y, then Z first): an edge
// two triangles share has the same ends from either, and so the same crossing to the last bit.
struct Krawedz {
  PunktXYZ P1, P2;
};
Krawedz KrawedzUporzadkowana(const PunktXYZ& p, const PunktXYZ& q);

// How a user takes the surface along its segments: a crossing counts more than `Margines` inside
// both segments; the triangles' corners within the margin of the segment's line count too (their
// own levels), inside the segment by the margin, or with `PunktyNaKoncach` also at its ends (the
// chords of an axis, whose ends no sample of the surface covers).
struct RegulyOdcinka {
  double Margines = 0.0;
  bool PunktyNaKoncach = false;
};
// The chords of a route's axis in both programs: crossings more than 1e-7 m inside, the corners
// at a chord's ends counted (twice where two chords meet: the line's own thinning leaves one).
inline constexpr RegulyOdcinka kRegulyOsi{1e-7, true};

// How much the boxes of the triangles in a grid for these segments are grown: far more than any
// margin above, so that a triangle a segment passes within the margin is among its candidates.
inline constexpr double kMarginesPudelka = 0.02;

// One point of the surface on a segment: plan position, offset, level.
struct PunktOdcinka {
  double X = 0.0, Y = 0.0, Odl = 0.0, Rz = 0.0;
};

// The surface along one segment, triangle by triangle.
class PowierzchniaOdcinka {
 public:
  PowierzchniaOdcinka(const Punkt& a, const Punkt& b, double s0, const RegulyOdcinka& r);
  // A segment of no length holds nothing.
  bool Pusty() const { return !(lu_ > 0.0); }
  void Dodaj(const RogiTrojkata& t);
  // Appends to `w`, in no particular order, every crossing of an edge of the triangles given
  // (an edge two triangles share once) and every corner of theirs lying on the segment (the
  // crossings of its edges there lie at their ends and do not count).
  void Wynik(std::vector<PunktOdcinka>& w);
  // A corner lying on the segment by the rules: true and `w` its point (its own level at its foot
  // on the segment); a corner off it: false.
  bool Rog(const PunktXYZ& q, PunktOdcinka& w) const;

 private:
  // A corner at the distance h from the segment's line: whether it lies on the segment.
  bool NaOdcinku(const PunktXYZ& q, double h) const;
  PunktOdcinka Stopa(const PunktXYZ& q) const;
  struct KrawedzPrzeciecia {
    Krawedz K;
    PunktOdcinka P;
  };
  Punkt a_, b_;
  double s0_, ux_, uy_, lu_;
  RegulyOdcinka r_;
  std::vector<KrawedzPrzeciecia> kr_;
  std::vector<PunktXYZ> rogi_;
};

// The surface of the triangles `trojkaty` along A-B (A at offset s0), appended to `w` as
// PowierzchniaOdcinka::Wynik gives it; rogi(t) gives triangle t's corners.
template <class Rogi>
void PowierzchniaNaOdcinku(Rogi&& rogi, std::span<const int32_t> trojkaty, const Punkt& a, const Punkt& b,
                           double s0, const RegulyOdcinka& r, std::vector<PunktOdcinka>& w) {
  PowierzchniaOdcinka p(a, b, s0, r);
  if (p.Pusty()) return;
  for (const int32_t t : trojkaty) p.Dodaj(rogi(t));
  p.Wynik(w);
}

}  // namespace geo
