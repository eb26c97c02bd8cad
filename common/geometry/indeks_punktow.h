// Points numbered as they are added, kept in the square cells of a hashed grid, each cell a chain
// of its points' numbers. The repeat checks of both programs' underlay imports ask it for the
// points near a point, so that the check of each new line costs the same however many are stored.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace geo {

class TIndeksPunktow {
 public:
  // Cells of side `bok`; a question looks into the cells its square meets (one mostly, when the
  // side is several times the question's reach).
  explicit TIndeksPunktow(double bok) : bok_(bok) {}

  int32_t Ilosc() const { return static_cast<int32_t>(nastepny_.size()); }
  void Rezerwuj(size_t n) {
    nastepny_.reserve(n);
    glowy_.reserve(n);
  }
  // Point number Ilosc() at (x, y).
  void Dodaj(double x, double y) {
    const int32_t i = Ilosc();
    auto [it, nowa] = glowy_.try_emplace(Klucz(Komorka(x), Komorka(y)), i);
    nastepny_.push_back(nowa ? -1 : it->second);
    it->second = i;
  }
  // Calls f(i) for the points of the cells that the square of half-side r around (x, y) meets
  // (all the points within r in x and in y among them, and others) until f returns true; true
  // then. The square is widened by far more than the rounding of x + r at survey coordinates.
  template <typename F>
  bool Sasiedzi(double x, double y, double r, F&& f) const {
    const double z = r + 1e-6;
    const int64_t x0 = Komorka(x - z), x1 = Komorka(x + z), y0 = Komorka(y - z), y1 = Komorka(y + z);
    for (int64_t cx = x0; cx <= x1; ++cx)
      for (int64_t cy = y0; cy <= y1; ++cy) {
        const auto it = glowy_.find(Klucz(cx, cy));
        if (it == glowy_.end()) continue;
        for (int32_t i = it->second; i >= 0; i = nastepny_[static_cast<size_t>(i)])
          if (f(i)) return true;
      }
    return false;
  }

 private:
  // The cell of a coordinate, its range checked before the conversion (a coordinate near the
  // bounds shares the outermost cell).
  int64_t Komorka(double v) const {
    const double k = std::floor(v / bok_);
    if (k > 4.0e18) return static_cast<int64_t>(4.0e18);
    if (!(k >= -4.0e18)) return static_cast<int64_t>(-4.0e18);
    return static_cast<int64_t>(k);
  }
  static uint64_t Klucz(int64_t ix, int64_t iy) {
    return static_cast<uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(iy) + 0x632BE59BD9B4E019ull);
  }
  double bok_;
  std::unordered_map<uint64_t, int32_t> glowy_;
  std::vector<int32_t> nastepny_;
};

}  // namespace geo
