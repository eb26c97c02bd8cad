// What the plan repaint draws of a long list: the items whose boxes reach into the view, found
// through a grid over the list built once for each state of the list (not at every repaint),
// and given in the list's own order, so that the picture is the one of drawing the whole list.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pelago/screen/indeks_ekranu.h"

namespace pelago {

// A grid of equal cells over the boxes of a list; an item sits in every cell its box meets,
// an item over many cells is kept aside and tested every time. The boxes and their extent are
// found when the index is built, the grid at the first question that needs it: a view of the
// whole list (the first repaint of a model opened, zoomed to all of it) needs none.
class TIndeksRysunku {
 public:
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
  // The items whose boxes meet the box (x0, y0)-(x1, y1), in ascending order, into `wynik`.
  // False, with `wynik` left empty, when the box holds the boxes of every item (draw them all).
  bool WWidoku(double x0, double y0, double x1, double y1, std::vector<int32_t>& wynik) const;

 private:
  // the extent of the finite boxes of a range of items, and their count
  struct TZakres {
    double x0, y0, x1, y1;
    int32_t dobre = 0;
  };
  void Rozpocznij(int32_t n);
  // Calls f(od, do_, zakres) for ranges of items covering them all, on worker threads, and
  // joins their extents.
  void WszystkiePudelka(const std::function<void(int32_t, int32_t, TZakres&)>& f);
  void Zapisz(int32_t i, double a, double b, double c, double d, TZakres& z);
  // The grid over the boxes kept by Zapisz (once after each build).
  void Uloz() const;
  // The column (row) of the grid of a coordinate, clamped to the grid.
  int32_t Komorka(double v, double o, int32_t m) const;

  int32_t n_ = 0;
  int32_t dobre_ = 0;
  std::vector<float> pud_;  // xmin, ymin, xmax, ymax of each item (rounded outward)
  double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
  // the grid, made by the first question after a build
  mutable bool ulozony_ = false;
  mutable double g_ = 1;
  mutable int32_t nx_ = 1, ny_ = 1;
  mutable std::vector<int32_t> poczatki_, elementy_, duze_;
};

// One index over a list, rebuilt when the list's signature changes.
struct TIndeksListy {
  TPodpisListy Podpis;
  TIndeksRysunku Indeks;
};

// The indexes of the plan's lists (triangles, lines and points of TEREN and PROJ, contours).
struct TIndeksyPlanu {
  TIndeksListy TrojkatyTEREN, LinieTEREN, PunktyTEREN;
  TIndeksListy TrojkatyPROJ, LiniePROJ;
  TIndeksListy Warstwice;
};
TIndeksyPlanu& IndeksyPlanu();

const TIndeksRysunku& IndeksTrojkatow(const TZbiorNMT& z, TIndeksListy& l);
const TIndeksRysunku& IndeksLinii(const TZbiorNMT& z, TIndeksListy& l);
const TIndeksRysunku& IndeksPunktow(const TZbiorNMT& z, TIndeksListy& l);
const TIndeksRysunku& IndeksWarstwic();

// The switch of the plan's culling: off, the repaint draws every item of every list as it did
// before the indexes (kept for comparing the pictures).
bool& PlanTylkoWidok();

// The world box of the view widened by `margines` pixels on each side.
struct TOknoSwiata {
  double x0, y0, x1, y1;
};
TOknoSwiata OknoWidoku(double margines);

// The items of `ind` that meet the view widened by `margines` pixels, in ascending order; false
// when they are all of them (or the culling is off): then every item 0..n-1 is drawn.
bool WidoczneElementy(const TIndeksRysunku& ind, double margines, std::vector<int32_t>& wynik);

// Calls f(i) for i = 0..n-1, or, while the view shows part of the list, for the items of `ind`
// that meet the view widened by `margines` pixels, in ascending order.
template <class F>
void DlaWidocznych(const TIndeksRysunku& ind, int32_t n, double margines, F&& f) {
  std::vector<int32_t> w;
  if (WidoczneElementy(ind, margines, w)) {
    for (int32_t i : w)
      if (i < n) f(i);
  } else {
    for (int32_t i = 0; i < n; ++i) f(i);
  }
}

}  // namespace pelago
