// What a plan repaint draws of a long list: the items whose boxes reach into the view, found
// through a grid over the list built once for each state of the list (not at every repaint),
// and given in the list's own order, so that the picture is the one of drawing the whole list.
// Both programs' plans use it (Pelago's layers, Tarvo2's terrain model).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace geo {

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
  // The box of item i in y (rounded outward, as the questions test it).
  void ZakresY(int32_t i, float& y0, float& y1) const {
    y0 = pud_[static_cast<size_t>(i) * 4 + 1];
    y1 = pud_[static_cast<size_t>(i) * 4 + 3];
  }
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

}  // namespace geo
