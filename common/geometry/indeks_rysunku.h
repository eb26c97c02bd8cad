// What a plan repaint draws of a long list: the items whose boxes reach into the view, found
// through a grid over the list built once for each state of the list (not at every repaint),
// and given in the list's own order, so that the picture is the one of drawing the whole list.
// Both programs' plans use it (Pelago's layers, Tarvo2's terrain model).
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "common/geometry/float_obok.h"

namespace geo {

// A grid of equal cells over the boxes of a list; an item sits in every cell its box meets,
// an item over many cells is kept aside and tested every time. The boxes and their extent are
// found when the index is built, the grid at the first question that needs it: a view of the
// whole list (the first repaint of a model opened, zoomed to all of it) needs none. The grid may
// also be made in the background (UlozWTle), while the designer looks at that first picture.
class TIndeksRysunku {
 public:
  TIndeksRysunku() = default;
  // (a background grid is given up first: its thread works on this object)
  TIndeksRysunku(TIndeksRysunku&&) = default;
  TIndeksRysunku& operator=(TIndeksRysunku&&) = default;
  ~TIndeksRysunku();
  // n items; pudelko(i, xmin, ymin, xmax, ymax), called from several threads at once, each
  // item once (it only reads the list).
  template <class F>
  void Buduj(int32_t n, const F& pudelko) {
    Rozpocznij(n);
    WszystkiePudelka([&](int32_t od, int32_t do_, TZakres& z) {
      for (int32_t i = od; i < do_; ++i) {
        double a, b, c, d;
        pudelko(i, a, b, c, d);
        Zapisz(i, a, b, c, d, z);
      }
    });
  }
  int32_t Ilosc() const { return n_; }
  // The box of item i in y (rounded outward, as the questions test it).
  void ZakresY(int32_t i, float& y0, float& y1) const {
    y0 = pud_[static_cast<size_t>(i)].y0;
    y1 = pud_[static_cast<size_t>(i)].y1;
  }
  // The items whose boxes meet the box (x0, y0)-(x1, y1), in ascending order, into `wynik`.
  // False, with `wynik` left empty, when the box holds the boxes of every item (draw them all).
  bool WWidoku(double x0, double y0, double x1, double y1, std::vector<int32_t>& wynik) const;
  // Starts making the grid on a thread of its own where it is not made yet (nothing for an
  // empty list); a question that needs it waits for that thread, a new build gives it up.
  void UlozWTle();

 private:
  // An item's box (rounded outward); made without values, since each build writes every box.
  struct TPudelko {
    float x0, y0, x1, y1;
    TPudelko() {}  // NOLINT: left unset on purpose
  };
  // the extent of the finite boxes of a range of items, and their count
  struct TZakres {
    double x0, y0, x1, y1;
    int32_t dobre = 0;
  };
  void Rozpocznij(int32_t n);
  // Calls f(od, do_, zakres) for ranges of items covering them all, on worker threads, and
  // joins their extents.
  void WszystkiePudelka(const std::function<void(int32_t, int32_t, TZakres&)>& f);
  // Item i's box kept (rounded outward to floats), its extent joined to z; inline, since the
  // build calls it for every item.
  void Zapisz(int32_t i, double a, double b, double c, double d, TZakres& z) {
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d))) {
      // an item of no finite box is drawn whenever part of the list is
      a = b = -std::numeric_limits<double>::max();
      c = d = std::numeric_limits<double>::max();
    } else {
      z.x0 = std::min(z.x0, a);
      z.y0 = std::min(z.y0, b);
      z.x1 = std::max(z.x1, c);
      z.y1 = std::max(z.y1, d);
      ++z.dobre;
    }
    TPudelko& p = pud_[static_cast<size_t>(i)];
    p.x0 = WDol(a);
    p.y0 = WDol(b);
    p.x1 = WGore(c);
    p.y1 = WGore(d);
  }
  // The grid over the boxes kept by Zapisz (once after each build): on the worker threads, or
  // in the background on the calling thread alone, giving up when told to.
  void Uloz(bool wTle) const;
  // The column (row) of the grid of a coordinate, clamped to the grid.
  int32_t Komorka(double v, double o, int32_t m) const;

  // The thread making the grid in the background. Declared first: a move waits for the threads
  // of both objects (given up) before the lists move, as the index's end does before they go.
  struct TTlo {
    std::thread watek;
    std::atomic<bool> przerwij{false};
    TTlo() = default;
    TTlo(TTlo&& o) noexcept { o.Przerwij(); }
    TTlo& operator=(TTlo&& o) noexcept {
      Przerwij();
      o.Przerwij();
      return *this;
    }
    ~TTlo() { Przerwij(); }
    // the thread told to give up and joined
    void Przerwij();
  };
  mutable TTlo tlo_;
  int32_t n_ = 0;
  int32_t dobre_ = 0;
  std::vector<TPudelko> pud_;
  double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
  // the grid: its cells set by the build, its lists made by the first question that needs them
  double g_ = 1, odwrotnoscG_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  mutable bool ulozony_ = false;
  mutable std::vector<int32_t> poczatki_, elementy_, duze_;
};

}  // namespace geo
