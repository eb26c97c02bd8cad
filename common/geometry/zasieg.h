// The plan extent of many items, found in pieces on the worker threads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/runtime/watki.h"

namespace geo {

// An extent: least and greatest X and Y. A minimum keeps the first of equal values and passes a
// NaN over unless it starts from one.
struct Zasieg {
  double x0, y0, x1, y1;
  void Dodaj(double x, double y) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  void Polacz(const Zasieg& e) {
    x0 = std::min(x0, e.x0);
    x1 = std::max(x1, e.x1);
    y0 = std::min(y0, e.y0);
    y1 = std::max(y1, e.y1);
  }
};

// The extent of n items in `kawalki` pieces on the threads: each piece starts from `start` and
// widens it by its items (dodaj(i, e)) in order, and the pieces' extents are joined in piece
// order by the same minimum and maximum, so this is the extent of one pass.
template <class F>
Zasieg ZasiegWKawalkach(const Zasieg& start, int64_t n, int32_t kawalki, F&& dodaj) {
  kawalki = std::max(kawalki, 1);
  std::vector<Zasieg> czesci(static_cast<std::size_t>(kawalki), start);
  rt::WKawalkach(n, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    Zasieg e = start;
    for (int64_t i = od; i < do_; ++i) dodaj(i, e);
    czesci[static_cast<std::size_t>(k)] = e;
  });
  Zasieg w = start;
  for (const Zasieg& e : czesci) w.Polacz(e);
  return w;
}

}  // namespace geo
