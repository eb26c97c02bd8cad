#include "common/geometry/komorki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace geo {
namespace {

// Grid lists built by bands of rows on worker threads equal the lists of one pass: every cell
// names the items whose box covers it, ascending, whatever the number of bands; also where the
// items come row by row (the bands then pass over the runs of items that do not reach them),
// with a few far ones among them; and with the columns of each row narrowed by the caller.
TEST(Komorki, CellListsOnThreadsEqualThoseOfOnePass) {
  std::mt19937 g(11);
  struct Siatka {
    int32_t nx, ny, n;
  };
  for (const Siatka s : {Siatka{1, 1, 5}, Siatka{7, 3, 300}, Siatka{13, 40, 2000}, Siatka{50, 9, 999},
                         Siatka{30, 64, 20000}}) {
    std::uniform_int_distribution<int32_t> kol(0, s.nx - 1), wier(0, s.ny - 1), szer(0, 3);
    std::vector<TKomorki> pud(static_cast<size_t>(s.n));
    for (TKomorki& b : pud) {
      b.c1 = kol(g);
      b.c2 = std::min(s.nx - 1, b.c1 + szer(g));
      b.r1 = wier(g);
      b.r2 = std::min(s.ny - 1, b.r1 + szer(g));
    }
    if (s.n > 10000) {
      std::stable_sort(pud.begin(), pud.end(), [](const TKomorki& a, const TKomorki& b) { return a.r1 < b.r1; });
      for (size_t i = 0; i < pud.size(); i += 4999) pud[i] = {0, s.nx - 1, 0, s.ny - 1};
    }
    // (the columns of some rows narrowed by the item and the row: a row left without cells, a
    // row cut to its first column)
    auto zwez = [](int64_t i, int32_t r, int32_t& c1, int32_t& c2) {
      if ((i + r) % 3 == 0) c1 = c1 + 1;
      if ((i + r) % 3 == 1) c2 = c1;
    };
    for (const bool zwezone : {false, true}) {
      std::vector<std::vector<int32_t>> oczek(static_cast<size_t>(s.nx) * static_cast<size_t>(s.ny));
      for (int32_t i = 0; i < s.n; ++i) {
        const TKomorki& b = pud[static_cast<size_t>(i)];
        for (int32_t r = b.r1; r <= b.r2; ++r) {
          int32_t c1 = b.c1, c2 = b.c2;
          if (zwezone) zwez(i, r, c1, c2);
          for (int32_t c = c1; c <= c2; ++c) oczek[static_cast<size_t>(r * s.nx + c)].push_back(i);
        }
      }
      for (int64_t minimum : {0, 1, 3, 50}) {
        if (zwezone && (minimum == 0 || minimum == 3)) continue;  // (kept short)
        rt::UstawMinimumKawalka(minimum);
        std::vector<int32_t> poczatki;
        std::vector<int32_t> indeksy;
        auto pudelko = [&pud](int64_t i) { return pud[static_cast<size_t>(i)]; };
        if (zwezone) {
          RozlozWKomorki(s.n, s.nx, s.ny, pudelko, zwez, poczatki, indeksy);
        } else {
          RozlozWKomorki(s.n, s.nx, s.ny, pudelko, poczatki, indeksy);
        }
        ASSERT_EQ(poczatki.size(), oczek.size() + 1);
        for (size_t k = 0; k < oczek.size(); ++k) {
          const std::vector<int32_t> komorka(indeksy.begin() + poczatki[k], indeksy.begin() + poczatki[k + 1]);
          ASSERT_EQ(komorka, oczek[k]) << "cell " << k << ", pieces of " << minimum << ", narrowed " << zwezone;
        }
      }
    }
  }
  rt::UstawMinimumKawalka(0);
}

}  // namespace
}  // namespace geo
