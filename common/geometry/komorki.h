// Items put into the cells of a uniform grid by their boxes, on worker threads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/runtime/watki.h"

namespace geo {

// The cells of a uniform grid an item lies in: columns c1..c2, rows r1..r2 (within the grid).
struct TKomorki {
  int32_t c1 = 0, c2 = -1, r1 = 0, r2 = -1;
};

// Puts items 0..n-1 into the cells of their boxes (pudelko(i) gives item i's TKomorki) on a
// grid of nx x ny cells: cell k (row-major) lists its items from indeksy[poczatki[k]] to
// indeksy[poczatki[k + 1]], in ascending order. The boxes are worked out in pieces, then bands
// of rows go to worker threads (each band reads the boxes and writes only its own cells), so
// the lists are those of one pass whatever the scheduling. A band reads only the runs of items
// whose rows reach it (items that lie near each other in order, as a calculation's usually
// do, then cost each band little beyond its own).
//
// With `kolumny`, kolumny(i, r, c1, c2) may narrow the columns c1..c2 of row r of item i (to
// the cells a segment passes instead of its whole box); it is asked the same for the counts and
// for the lists.
template <class F, class K>
void RozlozWKomorki(int64_t n, int32_t nx, int32_t ny, F&& pudelko, K&& kolumny, std::vector<int32_t>& poczatki,
                    std::vector<int32_t>& indeksy) {
  const size_t nk = static_cast<size_t>(nx) * static_cast<size_t>(ny);
  std::vector<TKomorki> pud(static_cast<size_t>(n));
  // (the rows of each run of items)
  const std::vector<rt::ZakresPrzebiegu> wiersze = rt::ZakresyPrzebiegow(n, [&](int64_t i) {
    const TKomorki b = pudelko(i);
    pud[static_cast<size_t>(i)] = b;
    return rt::ZakresPrzebiegu{b.r1, b.r2};
  });
  // Counts per cell, kept two places further on: the running sum then holds at k + 1 the start
  // of cell k, which serves as the cell's cursor as its list is written and is left at the start
  // of cell k + 1, so the starts come out one place back, with no copy made for the cursors (a
  // list as long as the cells, each of its pages a fault on a fine grid).
  poczatki.assign(nk + 2, 0);
  const int32_t pasy = static_cast<int32_t>(std::min<int64_t>(rt::IloscKawalkow(n, 8192), ny));
  // f(item, row, first column, last column) for the rows of band k.
  auto wPasie = [&](int32_t k, auto&& f) {
    const int32_t ra = static_cast<int32_t>(int64_t{ny} * k / pasy);
    const int32_t rb = static_cast<int32_t>(int64_t{ny} * (k + 1) / pasy);
    rt::PrzebiegiWZakresie(n, wiersze, ra, rb, [&](int64_t od, int64_t do_) {
      for (int64_t i = od; i < do_; ++i) {
        const TKomorki& b = pud[static_cast<size_t>(i)];
        const int32_t r1 = b.r1 > ra ? b.r1 : ra, r2 = b.r2 < rb - 1 ? b.r2 : rb - 1;
        for (int32_t r = r1; r <= r2; ++r) {
          int32_t c1 = b.c1, c2 = b.c2;
          kolumny(i, r, c1, c2);
          f(i, r, c1, c2);
        }
      }
    });
  };
  rt::WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
    wPasie(k, [&](int64_t, int32_t r, int32_t c1, int32_t c2) {
      int32_t* w = poczatki.data() + static_cast<size_t>(r) * static_cast<size_t>(nx) + 2;
      for (int32_t c = c1; c <= c2; ++c) ++w[c];
    });
  });
  for (size_t k = 1; k <= nk + 1; ++k) poczatki[k] += poczatki[k - 1];
  indeksy.clear();
  indeksy.resize(static_cast<size_t>(poczatki[nk + 1]));
  rt::WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
    wPasie(k, [&](int64_t i, int32_t r, int32_t c1, int32_t c2) {
      int32_t* w = poczatki.data() + static_cast<size_t>(r) * static_cast<size_t>(nx) + 1;
      for (int32_t c = c1; c <= c2; ++c) indeksy[static_cast<size_t>(w[c]++)] = static_cast<int32_t>(i);
    });
  });
  poczatki.pop_back();
}

template <class F>
void RozlozWKomorki(int64_t n, int32_t nx, int32_t ny, F&& pudelko, std::vector<int32_t>& poczatki,
                    std::vector<int32_t>& indeksy) {
  RozlozWKomorki(n, nx, ny, pudelko, [](int64_t, int32_t, int32_t&, int32_t&) {}, poczatki, indeksy);
}

}  // namespace geo
