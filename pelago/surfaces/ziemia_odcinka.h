// A model's surface along a straight plan segment: the crossings of the segment with the edges
// of the model's triangles, and the model's points lying on it. The sections through the
// existing ground and the design surface and the terrain line along the route take their
// levels from here. The triangles are the surface: an edge counts whether or not the set holds
// it as a line, an edge two triangles share counts once, and edges crossing the segment close
// together each count.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// A crossing of the segment A-B (A at offset s0) with the edge P1 (z1) - P2 (z2). It counts only
// when it lies more than `margines` inside both segments, measured along each, so that a
// crossing at (or next to) an end of either does not count. Its offset is s0 + the plan
// distance from A, its level the edge's, straight between its ends.
struct TPrzeciecieKrawedzi {
  bool Jest = false;
  double X = 0.0, Y = 0.0;
  double Odl = 0.0;
  double Rz = 0.0;
};
// The margin of the sections: a tenth of a millimetre.
inline constexpr double kMarginesPrzekroju = 0.0001;
TPrzeciecieKrawedzi PrzeciecieKrawedzi(const TPunktXY& a, const TPunktXY& b, double s0,
                                       const TPunktXY& p1, double z1, const TPunktXY& p2,
                                       double z2, double margines = kMarginesPrzekroju);

// An edge of a triangle, its ends in a fixed order (the lesser X, then Y, then Z first): an edge
// two triangles share has the same ends from either, and so the same crossing to the last bit.
struct TKrawedz {
  TPunktXYZ P1, P2;
};
TKrawedz Krawedz(double x1, double y1, double z1, double x2, double y2, double z2);

// How a user takes the surface along its segments.
struct TRegulyOdcinka {
  double Margines = kMarginesPrzekroju;  // of a crossing, inside both segments
  // The model's points within the margin of the segment count too (their own levels), inside
  // the segment by the margin, or with `PunktyNaKoncach` also at its ends (the chords of an
  // axis, whose ends no sample of the surface covers).
  bool PunktyNaKoncach = false;
};
// The sections: their ends are sampled by the triangles holding them.
inline constexpr TRegulyOdcinka kRegulyPrzekroju{kMarginesPrzekroju, false};
// The terrain line along an axis of chords: crossings more than 1e-7 m inside, the points at a
// chord's ends counted (twice where two chords meet: the line's own thinning leaves one).
inline constexpr TRegulyOdcinka kRegulyOsi{1e-7, true};

// One point of the surface on a segment: plan position, offset, level.
struct TPunktOdcinka {
  double X = 0.0, Y = 0.0, Odl = 0.0, Rz = 0.0;
};

// The surface of the triangles `trojkaty` of the set along A-B (A at offset s0), appended to `w`
// in no particular order: every crossing of an edge of theirs (an edge two triangles share
// once) and every corner of theirs lying on the segment (within the margin of its line: the
// crossings of its edges there lie at their ends and do not count). Corners are the triangles'
// own (TZbiorNMT::Rogi).
void PowierzchniaNaOdcinku(const TZbiorNMT& z, const std::vector<int32_t>& trojkaty, const TPunktXY& a,
                           const TPunktXY& b, double s0, const TRegulyOdcinka& r, std::vector<TPunktOdcinka>& w);

// A grid over the boxes of the triangles of one set, for many segments: each segment then looks
// only at the triangles in the cells it passes. Valid while the set is unchanged.
class TIndeksTrojkatow {
 public:
  explicit TIndeksTrojkatow(const TZbiorNMT& z);
  // Indices (ascending) of the triangles whose boxes, grown by `kMarginesPudelka`, lie in the
  // cells the segment passes: every triangle whose box so grown meets the segment.
  void PrzyOdcinku(const TPunktXY& a, const TPunktXY& b, std::vector<int32_t>& w) const;

  static constexpr double kMarginesPudelka = 0.02;

 private:
  double x0_ = 0, y0_ = 0, bok_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_, trojkaty_;  // per cell its run in `trojkaty_`, rising indices
  mutable std::vector<uint32_t> znacznik_;
  mutable uint32_t biezacy_ = 0;
};

// The triangles of the set that may meet the segment (their boxes grown by
// TIndeksTrojkatow::kMarginesPudelka), ascending: from the grid when one is given, else by a
// scan of the set.
void TrojkatyPrzyOdcinku(const TZbiorNMT& z, const TIndeksTrojkatow* indeks, const TPunktXY& a, const TPunktXY& b,
                         std::vector<int32_t>& w);

}  // namespace pelago
