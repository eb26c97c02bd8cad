// A terrain model's surface along a straight plan segment, read from the model's lines: the
// crossing of the segment with every line (its level straight along the line), and every end of
// a line lying on the segment (its own level). Pelago's ground along a section or the route and
// Tarvo2's terrain taken from a model for a section or the profile read a model so; a model of
// lines without triangles gives its ground too.
//
// The caller names the lines near the segment (SiatkaLinii, a grid of them) and reads their ends
// from its own model (an adaptor: konce(i) gives line i's two ends as a Krawedz).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/geometry/plaska.h"
#include "common/geometry/zasieg.h"

namespace geo {

struct PunktXYZ {
  double X = 0.0, Y = 0.0, Z = 0.0;
  bool operator==(const PunktXYZ&) const = default;
};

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

// A line of a model or an edge of a triangle: its two ends.
struct Krawedz {
  PunktXYZ P1, P2;
};
// Its ends in a fixed order (the lesser X, then Y, then Z first): the same line or edge has the
// same ends however it is given, and so the same crossing to the last bit.
Krawedz KrawedzUporzadkowana(const PunktXYZ& p, const PunktXYZ& q);

// How a program takes the surface along its segments: a crossing counts more than `Margines`
// inside both segments; the lines' ends within the margin of the segment's line count too (their
// own levels), inside the segment by the margin, or with `PunktyNaKoncach` also at its ends (the
// chords of an axis, whose ends no sample of the surface covers).
struct RegulyOdcinka {
  double Margines = 0.0;
  bool PunktyNaKoncach = false;
};
// The chords of a route's axis in both programs: crossings more than 1e-7 m inside, the points
// at a chord's ends counted (twice where two chords meet: the line's own thinning leaves one).
inline constexpr RegulyOdcinka kRegulyOsi{1e-7, true};

// How far a grid for these segments reaches beyond a line's or a triangle's box: far more than
// any margin above, so that one a segment passes within the margin is among its candidates.
inline constexpr double kMarginesPudelka = 0.02;

// One point of the surface on a segment: plan position, offset, level.
struct PunktOdcinka {
  double X = 0.0, Y = 0.0, Odl = 0.0, Rz = 0.0;
};

// The surface along one segment, line by line.
class PowierzchniaOdcinka {
 public:
  PowierzchniaOdcinka(const Punkt& a, const Punkt& b, double s0, const RegulyOdcinka& r);
  // A segment of no length holds nothing.
  bool Pusty() const { return !(lu_ > 0.0); }
  // One line of the model, from p to q.
  void Dodaj(const PunktXYZ& p, const PunktXYZ& q);
  // Appends to `w`, in no particular order, the crossing of every line given (a line given twice
  // once; a line along the segment, both ends within the margin of its line, crosses it nowhere)
  // and every end of theirs lying on the segment, once (the crossings of the lines there lie at
  // their ends and do not count).
  void Wynik(std::vector<PunktOdcinka>& w);
  // A point lying on the segment by the rules: true and `w` its point (its own level at its foot
  // on the segment); a point off it: false.
  bool Rog(const PunktXYZ& q, PunktOdcinka& w) const;

 private:
  // A point at the distance h from the segment's line: whether it lies on the segment.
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
  std::vector<PunktXYZ> punkty_;
};

// A grid of the lines of a model, for the questions of segments. A line sits in one cell, that of
// its midpoint, on the level of cells whose side is at least half its extent in x and in y (the
// lowest level's cells hold about two lines each, each level's side twice the one below, the top
// one a cell over the whole area); a line of no finite ends, or reaching beyond twice the area, is
// kept aside and is a candidate of every question. A segment's candidates are, on each level, the
// lines of the cells within the reach of that level's lines (half their extent, and
// kMarginesPudelka) of it, and the lines kept aside: every line whose box, grown by
// kMarginesPudelka, meets the segment, each once, in no particular order. A model of millions of
// lines is gridded in one pass over its lines.
class SiatkaLinii {
 public:
  // n lines, konce(i) giving line i's ends (a Krawedz), each asked once; `obszar` holds their
  // midpoints (the extent of the model's points and of the lines' own ends holds them): a line
  // whose midpoint lies beyond it is still named where it should be, only among more candidates.
  template <class Konce>
  void Zbuduj(int64_t n, Konce&& konce, const Zasieg& obszar);
  void KandydaciOdcinka(const Punkt& a, const Punkt& b, std::vector<int32_t>& w) const;

 private:
  struct Pietro {
    double bok = 1.0, odwrotnosc = 1.0;  // the side of its cells, and 1 / the side
    int32_t nx = 1, ny = 1;
    int64_t poczatek = 0;                 // its first cell in poczatki_
    int64_t linie = 0;
    double zasiegX = 0.0, zasiegY = 0.0;  // how far its lines reach from their midpoints
  };
  // The levels over the area for n lines.
  void Ustaw(const Zasieg& obszar, int64_t n);
  // The line's level and its cell among all the levels' cells; -1 for a line kept aside.
  int64_t Komorka(const Krawedz& k, int& pietro) const;
  // The cell of v along an axis from v0, of n cells of the side 1 / odwrotnosc.
  static int32_t Indeks(double v, double v0, double odwrotnosc, int32_t n);
  void NaPietrze(const Pietro& q, const Punkt& p, const Punkt& r, std::vector<int32_t>& w) const;
  double x0_ = 0.0, y0_ = 0.0;
  std::vector<Pietro> pietra_;
  std::vector<int32_t> poczatki_, linie_, dlugie_;
};

inline int32_t SiatkaLinii::Indeks(double v, double v0, double odwrotnosc, int32_t n) {
  const double k = (v - v0) * odwrotnosc;
  if (!(k > 0)) return 0;
  return k >= n - 1 ? n - 1 : static_cast<int32_t>(k);  // (the whole part of a positive k)
}

inline int64_t SiatkaLinii::Komorka(const Krawedz& k, int& pietro) const {
  const double mx = (k.P1.X + k.P2.X) / 2, my = (k.P1.Y + k.P2.Y) / 2;
  if (!std::isfinite(mx) || !std::isfinite(my)) return -1;
  const double d = std::max(std::fabs(k.P2.X - k.P1.X), std::fabs(k.P2.Y - k.P1.Y));
  for (size_t p = 0; p < pietra_.size(); ++p) {
    const Pietro& q = pietra_[p];
    if (d > 2 * q.bok) continue;
    pietro = static_cast<int>(p);
    return q.poczatek + int64_t{Indeks(my, y0_, q.odwrotnosc, q.ny)} * q.nx + Indeks(mx, x0_, q.odwrotnosc, q.nx);
  }
  return -1;
}

template <class Konce>
void SiatkaLinii::Zbuduj(int64_t n, Konce&& konce, const Zasieg& obszar) {
  poczatki_.clear();
  linie_.clear();
  dlugie_.clear();
  pietra_.clear();
  if (n <= 0) return;
  Ustaw(obszar, n);
  // Each line's cell, counted two places on: the running sum then holds each cell's start one
  // place on, which serves as its cursor while the lines go in and ends at the next cell's start.
  const std::unique_ptr<int32_t[]> gdzie = std::make_unique_for_overwrite<int32_t[]>(static_cast<size_t>(n));
  // most lines go to the lowest level: its reach is kept apart while they go in
  const Pietro p0 = pietra_[0];
  double zx0 = 0.0, zy0 = 0.0;
  int64_t ile0 = 0;
  for (int64_t i = 0; i < n; ++i) {
    const Krawedz k = konce(i);
    const double mx = (k.P1.X + k.P2.X) / 2, my = (k.P1.Y + k.P2.Y) / 2;
    const double dx = std::fabs(k.P2.X - k.P1.X), dy = std::fabs(k.P2.Y - k.P1.Y);
    int64_t c = -1;
    if (std::isfinite(mx) && std::isfinite(my) && dx <= 2 * p0.bok && dy <= 2 * p0.bok) {
      c = p0.poczatek + int64_t{Indeks(my, y0_, p0.odwrotnosc, p0.ny)} * p0.nx + Indeks(mx, x0_, p0.odwrotnosc, p0.nx);
      ++ile0;
      zx0 = std::max(zx0, dx);
      zy0 = std::max(zy0, dy);
    } else {
      int p = 0;
      c = Komorka(k, p);  // a level above, or aside
      if (c >= 0) {
        Pietro& q = pietra_[static_cast<size_t>(p)];
        ++q.linie;
        q.zasiegX = std::max(q.zasiegX, dx / 2);
        q.zasiegY = std::max(q.zasiegY, dy / 2);
      }
    }
    gdzie[static_cast<size_t>(i)] = static_cast<int32_t>(c);
    if (c < 0)
      dlugie_.push_back(static_cast<int32_t>(i));
    else
      ++poczatki_[static_cast<size_t>(c) + 2];
  }
  pietra_[0].linie += ile0;
  pietra_[0].zasiegX = std::max(pietra_[0].zasiegX, zx0 / 2);
  pietra_[0].zasiegY = std::max(pietra_[0].zasiegY, zy0 / 2);
  for (size_t c = 1; c < poczatki_.size(); ++c) poczatki_[c] += poczatki_[c - 1];
  linie_.resize(static_cast<size_t>(poczatki_.back()));
  for (int64_t i = 0; i < n; ++i) {
    const int32_t c = gdzie[static_cast<size_t>(i)];
    if (c >= 0) linie_[static_cast<size_t>(poczatki_[static_cast<size_t>(c) + 1]++)] = static_cast<int32_t>(i);
  }
  poczatki_.pop_back();
  // the margin, and a hair for the rounding of the midpoints
  for (Pietro& q : pietra_) q.zasiegX += kMarginesPudelka + 1e-6, q.zasiegY += kMarginesPudelka + 1e-6;
}

// The surface of the lines `linie` along A-B (A at offset s0), appended to `w` as
// PowierzchniaOdcinka::Wynik gives it; konce(i) gives line i's ends.
template <class Konce>
void PowierzchniaNaOdcinku(Konce&& konce, std::span<const int32_t> linie, const Punkt& a, const Punkt& b,
                           double s0, const RegulyOdcinka& r, std::vector<PunktOdcinka>& w) {
  PowierzchniaOdcinka p(a, b, s0, r);
  if (p.Pusty()) return;
  for (const int32_t i : linie) {
    const Krawedz k = konce(i);
    p.Dodaj(k.P1, k.P2);
  }
  p.Wynik(w);
}

// The same over the lines the grid names near A-B.
template <class Konce>
void PowierzchniaNaOdcinku(Konce&& konce, const SiatkaLinii& siatka, const Punkt& a, const Punkt& b,
                           double s0, const RegulyOdcinka& r, std::vector<PunktOdcinka>& w) {
  std::vector<int32_t> linie;
  siatka.KandydaciOdcinka(a, b, linie);
  PowierzchniaNaOdcinku(konce, linie, a, b, s0, r, w);
}

// The same over all n lines (a single segment, with no grid to build).
template <class Konce>
void PowierzchniaNaOdcinku(Konce&& konce, int64_t n, const Punkt& a, const Punkt& b, double s0,
                           const RegulyOdcinka& r, std::vector<PunktOdcinka>& w) {
  PowierzchniaOdcinka p(a, b, s0, r);
  if (p.Pusty()) return;
  for (int64_t i = 0; i < n; ++i) {
    const Krawedz k = konce(i);
    p.Dodaj(k.P1, k.P2);
  }
  p.Wynik(w);
}

}  // namespace geo
