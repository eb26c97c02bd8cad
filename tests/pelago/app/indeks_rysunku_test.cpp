// The plan's index of a list gives, for a view, the items whose boxes meet it, each once, in
// ascending order: the same as going over every box of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "common/runtime/watki.h"
#include "pelago/screen/indeks_rysunku.h"

namespace pelago {
namespace {

struct Pudelko {
  double x0, y0, x1, y1;
};

TEST(IndeksRysunku, ItemsInAViewAreThoseOfAScanOfEveryBox) {
  // small boxes over 0..1000 (an item in several cells), a few long ones (kept aside), points
  // (boxes of no size), boxes of whole metres (whose edges the views' edges meet exactly) and a
  // count that is not a multiple of 64
  std::mt19937 g(3);
  std::uniform_real_distribution<double> u(0.0, 1000.0), d(0.0, 12.0);
  std::vector<Pudelko> p;
  for (int i = 0; i < 5001; ++i) {
    const double x = u(g), y = u(g);
    if (i % 500 == 7) {
      p.push_back({x, 0.0, x + 3.0, 1000.0});
    } else if (i % 7 == 1) {
      p.push_back({std::floor(x), std::floor(y), std::floor(x) + 1.0, std::floor(y) + 2.0});
    } else if (i % 3 == 0) {
      p.push_back({x, y, x, y});
    } else {
      p.push_back({x, y, x + d(g), y + d(g)});
    }
  }
  // the boxes and cells found on one thread, in pieces of a hundred items on several threads,
  // and the grid made in the background before the first question: the same answers
  struct Sposob {
    int64_t kawalek;
    bool wTle;
  };
  for (const Sposob sposob : {Sposob{0, false}, Sposob{100, false}, Sposob{100, true}}) {
    SCOPED_TRACE(sposob.kawalek);
    SCOPED_TRACE(sposob.wTle);
    rt::UstawMinimumKawalka(sposob.kawalek);
    TIndeksRysunku ind;
    ind.Buduj(static_cast<int32_t>(p.size()), [&](int32_t i, double& a, double& b, double& c, double& e) {
      const Pudelko& q = p[static_cast<size_t>(i)];
      a = q.x0;
      b = q.y0;
      c = q.x1;
      e = q.y1;
    });
    // the whole list asked for first (before any other question made the grid): all of it
    std::vector<int32_t> wszystkie{7};
    EXPECT_FALSE(ind.WWidoku(-10, -10, 1020, 1020, wszystkie));
    EXPECT_TRUE(wszystkie.empty());
    if (sposob.wTle) ind.UlozWTle();
    struct Widok {
      const char* opis;
      Pudelko w;
    };
    const Widok widoki[] = {
        {"a small view", {400, 400, 430, 420}},
        {"a tenth of each side", {100, 600, 200, 700}},
        {"a third", {0, 0, 333, 333}},
        {"over an edge", {-50, 900, 60, 1100}},
        {"outside", {2000, 2000, 2100, 2100}},
        {"a thin strip", {0, 500, 1000, 500.5}},
        {"most of it", {1, 1, 999, 999}},
    };
    for (const Widok& w : widoki) {
      std::vector<int32_t> wynik, oczekiwane;
      for (int32_t i = 0; i < static_cast<int32_t>(p.size()); ++i) {
        const Pudelko& q = p[static_cast<size_t>(i)];
        if (!(q.x1 < w.w.x0 || q.x0 > w.w.x1 || q.y1 < w.w.y0 || q.y0 > w.w.y1)) oczekiwane.push_back(i);
      }
      ASSERT_TRUE(ind.WWidoku(w.w.x0, w.w.y0, w.w.x1, w.w.y1, wynik)) << w.opis;
      EXPECT_EQ(wynik, oczekiwane) << w.opis;
      // asked again: the same (nothing left behind by the first question)
      ASSERT_TRUE(ind.WWidoku(w.w.x0, w.w.y0, w.w.x1, w.w.y1, wynik)) << w.opis;
      EXPECT_EQ(wynik, oczekiwane) << w.opis;
    }
    // a view holding every box: all of them, given as "all" (false) with nothing listed
    std::vector<int32_t> wynik{1, 2};
    EXPECT_FALSE(ind.WWidoku(-10, -10, 1020, 1020, wynik));
    EXPECT_TRUE(wynik.empty());
  }
  rt::UstawMinimumKawalka(0);
}

// Bands of a view asked on several threads at once, the first questions of a fresh index (one
// of them makes the grid while the others wait for it): each the items of a scan of every box.
TEST(IndeksRysunku, BandsAskedOnThreadsAtOnceGiveTheItemsOfAScan) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(0.0, 1000.0), d(0.0, 20.0);
  std::vector<Pudelko> p;
  for (int i = 0; i < 20000; ++i) {
    const double x = u(g), y = u(g);
    p.push_back({x, y, x + d(g), y + d(g)});
  }
  auto skan = [&](const Pudelko& w) {
    std::vector<int32_t> o;
    for (int32_t i = 0; i < static_cast<int32_t>(p.size()); ++i) {
      const Pudelko& q = p[static_cast<size_t>(i)];
      if (!(q.x1 < w.x0 || q.x0 > w.x1 || q.y1 < w.y0 || q.y0 > w.y1)) o.push_back(i);
    }
    return o;
  };
  for (const double wysokosc : {125.0, 10.0}) {
    SCOPED_TRACE(wysokosc);
    TIndeksRysunku ind;
    ind.Buduj(static_cast<int32_t>(p.size()), [&](int32_t i, double& a, double& b, double& c, double& e) {
      const Pudelko& q = p[static_cast<size_t>(i)];
      a = q.x0;
      b = q.y0;
      c = q.x1;
      e = q.y1;
    });
    std::vector<Pudelko> pasy;
    for (int k = 0; k < 8; ++k) pasy.push_back({-5, k * wysokosc, 1025, (k + 1) * wysokosc + 2});
    std::vector<std::vector<int32_t>> wyniki(pasy.size());
    std::vector<std::thread> watki;
    for (size_t k = 0; k < pasy.size(); ++k)
      watki.emplace_back([&, k] { EXPECT_TRUE(ind.WWidoku(pasy[k].x0, pasy[k].y0, pasy[k].x1, pasy[k].y1, wyniki[k])); });
    for (auto& w : watki) w.join();
    for (size_t k = 0; k < pasy.size(); ++k) EXPECT_EQ(wyniki[k], skan(pasy[k])) << k;
  }
}

// Coordinates a float cannot hold are kept rounded outward: a view that just touches an item's
// box (at a value between two floats, about zero, beyond the floats' range) still finds it.
TEST(IndeksRysunku, AViewTouchingABoxBetweenFloatsFindsIt) {
  const double wartosci[] = {0.1, -0.1, 5600000.123, -5600000.123, 6010000.987, 1e-50, -1e-50,
                             0.0, 3.4028235677973366e38, -3.4028235677973366e38, 1e39, -1e39};
  const int32_t n = static_cast<int32_t>(std::size(wartosci));
  TIndeksRysunku ind;
  // the table's points, then two far away, so that no view of one point holds every box
  ind.Buduj(n + 2, [&](int32_t i, double& a, double& b, double& c, double& d) {
    const double v = i < n ? wartosci[i] : (i == n ? -1e300 : 1e300);
    a = c = v;
    b = d = -v;
  });
  for (int32_t i = 0; i < n; ++i) {
    const double v = wartosci[i];
    SCOPED_TRACE(v);
    std::vector<int32_t> wynik;
    ASSERT_TRUE(ind.WWidoku(v, -v, v, -v, wynik));
    EXPECT_NE(std::find(wynik.begin(), wynik.end(), i), wynik.end());
    // (beyond the floats' range every box reaches to the infinite float on its side)
    if (std::fabs(v) < 3e38) {
      EXPECT_EQ(std::find(wynik.begin(), wynik.end(), n), wynik.end());
      EXPECT_EQ(std::find(wynik.begin(), wynik.end(), n + 1), wynik.end());
    }
  }
}

// One index built again over other lists (the same length, shorter, longer) answers each time
// as a scan of that list's boxes: nothing of an earlier list is left in it, nor of a grid that
// was being made in the background for it (the build gives that up, as a move of the index does).
TEST(IndeksRysunku, BuiltAgainItAnswersForTheNewList) {
  TIndeksRysunku ind;
  const Pudelko w{300, 300, 420, 380};
  int ziarno = 11;
  for (const int32_t n : {3000, 3000, 200, 7000, 300000, 250000}) {
    SCOPED_TRACE(n);
    std::mt19937 g(static_cast<uint32_t>(ziarno++));
    std::uniform_real_distribution<double> u(0.0, 1000.0), d(0.0, 15.0);
    std::vector<Pudelko> p;
    for (int32_t i = 0; i < n; ++i) {
      const double x = u(g), y = u(g);
      p.push_back({x, y, x + d(g), y + d(g)});
    }
    // built, its grid started in the background, built again at once (that grid given up) and
    // started again
    for (int raz = 0; raz < 2; ++raz) {
      ind.Buduj(n, [&](int32_t i, double& a, double& b, double& c, double& e) {
        const Pudelko& q = p[static_cast<size_t>(i)];
        a = q.x0;
        b = q.y0;
        c = q.x1;
        e = q.y1;
      });
      ind.UlozWTle();
    }
    std::vector<int32_t> wynik, oczekiwane;
    for (int32_t i = 0; i < n; ++i) {
      const Pudelko& q = p[static_cast<size_t>(i)];
      if (!(q.x1 < w.x0 || q.x0 > w.x1 || q.y1 < w.y0 || q.y0 > w.y1)) oczekiwane.push_back(i);
    }
    // the large lists: the index moved away and back while the grid may still be made (a move
    // takes the boxes; the grid is made again at the question)
    if (n > 100000) {
      TIndeksRysunku inny(std::move(ind));
      ind = std::move(inny);
    }
    ASSERT_TRUE(ind.WWidoku(w.x0, w.y0, w.x1, w.y1, wynik));
    EXPECT_EQ(wynik, oczekiwane);
    EXPECT_EQ(ind.Ilosc(), n);
  }
}

}  // namespace
}  // namespace pelago
