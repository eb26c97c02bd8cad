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
// an item over many cells is kept aside and tested every time.
class TIndeksRysunku {
 public:
  using Pudelko = std::function<void(int32_t, double&, double&, double&, double&)>;
  // n items; pudelko(i, xmin, ymin, xmax, ymax).
  void Buduj(int32_t n, const Pudelko& pudelko);
  int32_t Ilosc() const { return n_; }
  // The items whose boxes meet the box (x0, y0)-(x1, y1), in ascending order, into `wynik`.
  // False, with `wynik` left empty, when the box holds the boxes of every item (draw them all).
  bool WWidoku(double x0, double y0, double x1, double y1, std::vector<int32_t>& wynik) const;

 private:
  int32_t n_ = 0;
  std::vector<float> pud_;  // xmin, ymin, xmax, ymax of each item (rounded outward)
  double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, g_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_, elementy_, duze_;
};

}  // namespace geo
