// A model's surface along a straight plan segment. The existing ground along a section or the
// route is read from the set's lines (their crossings with the segment and their ends lying on
// it, geo::PowierzchniaNaOdcinku); the design surface from the edges of its triangles (the
// crossing of one edge with the segment). The triangles near a segment are found through a grid
// of theirs (the samples at a section's ends, the surface types, the design's edges).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/geometry/powierzchnia_odcinka.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// The crossing of A-B (A at offset s0) with the edge P1 (z1) - P2 (z2), as geo::PrzetnijKrawedz
// finds it.
using TPrzeciecieKrawedzi = geo::PrzeciecieKrawedzi;
// The margin of the sections: a tenth of a millimetre.
inline constexpr double kMarginesPrzekroju = 0.0001;
inline TPrzeciecieKrawedzi PrzeciecieKrawedzi(const TPunktXY& a, const TPunktXY& b, double s0, const TPunktXY& p1,
                                              double z1, const TPunktXY& p2, double z2,
                                              double margines = kMarginesPrzekroju) {
  return geo::PrzetnijKrawedz({a.X, a.Y}, {b.X, b.Y}, s0, {p1.X, p1.Y, z1}, {p2.X, p2.Y, z2}, margines);
}

// An edge of a triangle, its ends in a fixed order (geo::KrawedzUporzadkowana).
using TKrawedz = geo::Krawedz;
inline TKrawedz Krawedz(double x1, double y1, double z1, double x2, double y2, double z2) {
  return geo::KrawedzUporzadkowana({x1, y1, z1}, {x2, y2, z2});
}

// How a user takes the surface along its segments (geo::RegulyOdcinka).
using TRegulyOdcinka = geo::RegulyOdcinka;
// The sections: their ends are sampled by the triangles holding them.
inline constexpr TRegulyOdcinka kRegulyPrzekroju{kMarginesPrzekroju, false};
// The terrain line along an axis of chords (geo::kRegulyOsi).
inline constexpr TRegulyOdcinka kRegulyOsi = geo::kRegulyOsi;

// One point of the surface on a segment: plan position, offset, level.
using TPunktOdcinka = geo::PunktOdcinka;

// A grid of the set's lines for many segments (geo::SiatkaLinii): each segment then looks only
// at the lines near it. Valid while the set is unchanged.
class TIndeksLinii {
 public:
  explicit TIndeksLinii(const TZbiorNMT& z);
  const geo::SiatkaLinii& Siatka() const { return siatka_; }

 private:
  geo::SiatkaLinii siatka_;
};

// The surface of the set's lines along A-B (A at offset s0), appended to `w` in no particular
// order (geo::PowierzchniaNaOdcinku: the crossing of every line, and every end of a line lying on
// the segment, at its own level): the lines near it from the grid when one is given, else all.
void PowierzchniaNaOdcinku(const TZbiorNMT& z, const TIndeksLinii* indeks, const TPunktXY& a, const TPunktXY& b,
                           double s0, const TRegulyOdcinka& r, std::vector<TPunktOdcinka>& w);

// A grid over the boxes of the triangles of one set, for many segments: each segment then looks
// only at the triangles in the cells it passes. Valid while the set is unchanged.
class TIndeksTrojkatow {
 public:
  explicit TIndeksTrojkatow(const TZbiorNMT& z);
  // Indices (ascending) of the triangles whose boxes, grown by `kMarginesPudelka`, lie in the
  // cells the segment passes: every triangle whose box so grown meets the segment.
  void PrzyOdcinku(const TPunktXY& a, const TPunktXY& b, std::vector<int32_t>& w) const;

  static constexpr double kMarginesPudelka = geo::kMarginesPudelka;

 private:
  double x0_ = 0, y0_ = 0, bok_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_, trojkaty_;  // per cell its run in `trojkaty_`, rising indices
  mutable std::vector<uint32_t> znacznik_;
  mutable uint32_t biezacy_ = 0;
};

// The triangles of the set that may meet the segment (their boxes grown by
// TIndeksTrojkatow::kMarginesPudelka), ascending: from the grid when one is given, else by a
// scan of the set (leaving out those whose points all lie more than that margin off the
// segment one way).
void TrojkatyPrzyOdcinku(const TZbiorNMT& z, const TIndeksTrojkatow* indeks, const TPunktXY& a, const TPunktXY& b,
                         std::vector<int32_t>& w);

}  // namespace pelago
