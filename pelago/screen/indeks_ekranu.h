// Grids over the point, line and triangle lists of the terrain models for the picks of the
// mouse work: each query gives the same answer as a scan of the whole list in screen pixels
// (nearest point by the Manhattan pixel distance with the earlier index on ties, nearest line
// by the pixel distance from its segment, the last triangle that contains a point), but looks
// only at the cells around the cursor. The grids are built lazily and rebuilt when the list
// they index has changed (its storage, length, a sample of its records or the model's change
// counter).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/platform/widok.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"

namespace pelago {

// What identifies the state of a list: a rebuild is due when any of it differs.
struct TPodpisListy {
  const void* Dane = nullptr;
  int64_t Ilosc = -1;
  uint64_t Probka = 0;
  uint64_t Licznik = 0;
  bool operator==(const TPodpisListy&) const = default;
};

// The index of a point list for the picks on the screen (the nearest point in pixels; the
// geometry's geo::TIndeksPunktow finds points by their coordinates): cells of equal size over the
// points' bounding box.
class TIndeksPunktowEkranu {
 public:
  // n points; punkt(i, x, y) gives point i, each once, in order.
  template <class F>
  void Buduj(int32_t n, const F& punkt) {
    const size_t un = static_cast<size_t>(std::max(n, 0));
    x_.resize(un);
    y_.resize(un);
    for (size_t i = 0; i < un; ++i) punkt(static_cast<int32_t>(i), x_[i], y_[i]);
    Uloz();
  }
  int32_t Ilosc() const { return static_cast<int32_t>(x_.size()); }
  // The point nearest to the pixel (x, y) by |x - sx| + |y - sy| of its screen point, the
  // earlier one on equal distances; -1 for an empty list. `m` gets that distance.
  int32_t Najblizszy(const plat::Przeksztalcenie& t, int32_t x, int32_t y, int64_t& m) const;

 private:
  // The grid over the points kept by Buduj.
  void Uloz();

  std::vector<double> x_, y_;
  double x0_ = 0, y0_ = 0, g_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_, punkty_;
  std::vector<int32_t> komorki_;  // each point's cell while the grid is made
};

// The index of a segment list (lines of a model): a segment sits in the cell of its midpoint;
// a segment much longer than a cell is kept aside and tested every time.
class TIndeksOdcinkow {
 public:
  // n segments; odc(i, xa, ya, xb, yb) gives segment i, each once, in order.
  template <class F>
  void Buduj(int32_t n, const F& odc) {
    const size_t un = static_cast<size_t>(std::max(n, 0));
    xa_.resize(un);
    ya_.resize(un);
    xb_.resize(un);
    yb_.resize(un);
    for (size_t i = 0; i < un; ++i) odc(static_cast<int32_t>(i), xa_[i], ya_[i], xb_[i], yb_[i]);
    Uloz();
  }
  // The segment with the strictly smallest pixel distance (Funkcje.OdlegloscOdOdcinka between
  // the pixel and its screen ends, the earlier on equal distances) among those nearer than
  // `limit` pixels; -1 when none. `d` gets the distance.
  int32_t Najblizszy(const plat::Przeksztalcenie& t, int32_t x, int32_t y, double limit,
                     double& d) const;

 private:
  // The grid over the segments kept by Buduj.
  void Uloz();

  std::vector<double> xa_, ya_, xb_, yb_;
  double x0_ = 0, y0_ = 0, g_ = 1, h_ = 0;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_, odcinki_, dlugie_;
  std::vector<int32_t> komorki_;  // each segment's cell (-1: kept aside) while the grid is made
};

// The indexes of one model set, rebuilt lazily.
class TIndeksZbioru {
 public:
  explicit TIndeksZbioru(const TZbiorNMT& z) : z_(z) {}
  const TIndeksPunktowEkranu& Punkty();
  const TIndeksOdcinkow& Linie();
  // The last triangle that contains the world point (edges included); -1 none.
  int32_t Trojkat(double x, double y);
  void Uniewaznij();

 private:
  const TZbiorNMT& z_;
  TPodpisListy pp_, pl_, pt_;
  TIndeksPunktowEkranu punkty_;
  TIndeksOdcinkow linie_;
  struct Trojkaty;
  std::shared_ptr<Trojkaty> trojkaty_;
};

// The indexes of the four sets and of the design points.
TIndeksZbioru& IndeksTEREN();
TIndeksZbioru& IndeksWspP();
TIndeksZbioru& IndeksNMT();
const TIndeksPunktowEkranu& IndeksPktWsp();
const TIndeksPunktowEkranu& IndeksPktDom();
// Drops every index (the next query rebuilds).
void UniewaznijIndeksyEkranu();

// The signature of a list of records with X and Y first (points of every kind).
template <class T>
TPodpisListy PodpisPunktow(const std::vector<T>& v, int32_t n);
// The signatures of a model's line and triangle lists.
TPodpisListy PodpisLinii(const TZbiorNMT& z);
TPodpisListy PodpisTrojkatow(const TZbiorNMT& z);

}  // namespace pelago
