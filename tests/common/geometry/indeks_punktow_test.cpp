// The hashed grid of points that the map imports' repeat checks ask for a point's neighbours.
#include "common/geometry/indeks_punktow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace geo {
namespace {

// Survey points, many sharing cells and many lying on cell edges, added while the table grows:
// every question finds each point within its reach, in the order of its cells and, in a cell,
// the last added first, and stops at the first one its test accepts.
TEST(TIndeksPunktow, FindsEveryPointWithinReachAsTheTableGrows) {
  std::mt19937 g(11);
  std::uniform_real_distribution<double> e(7.5e6, 7.5e6 + 40.0), n(5.8e6, 5.8e6 + 40.0);
  std::vector<double> xs, ys;
  TIndeksPunktow ind(0.1);
  for (int i = 0; i < 6000; ++i) {
    double x = e(g), y = n(g);
    if (i % 7 == 0) x = 7.5e6 + std::round((x - 7.5e6) * 10.0) / 10.0;  // on a cell's edge
    if (i % 11 == 0 && i > 0) x = xs[static_cast<size_t>(i) / 2], y = ys[static_cast<size_t>(i) / 2];  // a repeat
    xs.push_back(x);
    ys.push_back(y);
    ind.Dodaj(x, y);
    ASSERT_EQ(ind.Ilosc(), i + 1);
    if (i % 13 != 0) continue;
    const double r = 0.01;
    std::vector<int32_t> znalezione, blisko;
    ind.Sasiedzi(x + 0.004, y - 0.004, r, [&](int32_t k) {
      znalezione.push_back(k);
      return false;
    });
    for (int32_t k = 0; k <= i; ++k)
      if (std::fabs(xs[static_cast<size_t>(k)] - (x + 0.004)) <= r && std::fabs(ys[static_cast<size_t>(k)] - (y - 0.004)) <= r)
        blisko.push_back(k);
    for (const int32_t k : blisko) EXPECT_NE(std::find(znalezione.begin(), znalezione.end(), k), znalezione.end()) << i;
    // no point twice
    std::vector<int32_t> s = znalezione;
    std::sort(s.begin(), s.end());
    EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end());
    // the question stops at the point its test accepts
    std::vector<int32_t> pytane;
    EXPECT_TRUE(ind.Sasiedzi(x, y, r, [&](int32_t k) {
      pytane.push_back(k);
      return k == i;
    }));
    EXPECT_EQ(pytane.back(), i);
    EXPECT_EQ(std::count(pytane.begin(), pytane.end(), i), 1);
  }
  EXPECT_FALSE(ind.Sasiedzi(7.4e6, 5.7e6, 0.01, [](int32_t) { return true; }));
}

TEST(TIndeksPunktow, EmptyAndReserved) {
  TIndeksPunktow a(0.1), b(0.1);
  b.Rezerwuj(1000);
  for (TIndeksPunktow* t : {&a, &b}) {
    EXPECT_FALSE(t->Sasiedzi(7.5e6, 5.8e6, 0.01, [](int32_t) { return true; }));
    // two points of one cell: the later first
    t->Dodaj(7.5e6 + 0.02, 5.8e6 + 0.05);
    t->Dodaj(7.5e6 + 0.07, 5.8e6 + 0.05);
    std::vector<int32_t> k;
    t->Sasiedzi(7.5e6 + 0.03, 5.8e6 + 0.05, 0.01, [&](int32_t i) {
      k.push_back(i);
      return false;
    });
    EXPECT_EQ(k, (std::vector<int32_t>{1, 0}));
  }
}

}  // namespace
}  // namespace geo
