// Points numbered as they are added, kept in the square cells of a hashed grid, each cell a chain
// of its points' numbers; the cells' heads in one flat table of open addressing (a look-up mostly
// one probe into one array, no node per cell). The repeat checks of both programs' underlay imports ask it for the
// points near a point, so that the check of each new line costs the same however many are stored.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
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
    if (2 * n > komorki_.size()) Przebuduj(2 * n);
  }
  // Point number Ilosc() at (x, y).
  void Dodaj(double x, double y) {
    // at most half the table taken, so that a look-up ends at a free place within a few probes
    if (2 * (zajete_ + 1) > komorki_.size()) Przebuduj(2 * (zajete_ + 1));
    const int32_t i = Ilosc();
    const uint64_t k = Klucz(Komorka(x), Komorka(y));
    Wpis& w = komorki_[Miejsce(k)];
    if (w.glowa < 0) {
      w.klucz = k;
      ++zajete_;
    }
    nastepny_.push_back(w.glowa);
    w.glowa = i;
  }
  // Calls f(i) for the points of the cells that the square of half-side r around (x, y) meets
  // (all the points within r in x and in y among them, and others) until f returns true; true
  // then. The square is widened by far more than the rounding of x + r at survey coordinates.
  template <typename F>
  bool Sasiedzi(double x, double y, double r, F&& f) const {
    const double z = r + 1e-6;
    if (komorki_.empty()) return false;
    const int64_t x0 = Komorka(x - z), x1 = Komorka(x + z), y0 = Komorka(y - z), y1 = Komorka(y + z);
    for (int64_t cx = x0; cx <= x1; ++cx)
      for (int64_t cy = y0; cy <= y1; ++cy) {
        for (int32_t i = komorki_[Miejsce(Klucz(cx, cy))].glowa; i >= 0; i = nastepny_[static_cast<size_t>(i)])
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
  // A cell's key and the last point added to it (-1: the place is free).
  struct Wpis {
    uint64_t klucz = 0;
    int32_t glowa = -1;
  };
  // The place of a key: its own, or the free one where it would go (the table is never full).
  size_t Miejsce(uint64_t k) const {
    const size_t maska = komorki_.size() - 1;
    size_t m = static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> przesuniecie_);
    while (komorki_[m].glowa >= 0 && komorki_[m].klucz != k) m = (m + 1) & maska;
    return m;
  }
  // The table grown to at least n places (a power of two), the cells put in again.
  void Przebuduj(size_t n) {
    size_t rozmiar = 16;
    int bity = 4;
    while (rozmiar < n) rozmiar *= 2, ++bity;
    std::vector<Wpis> stare(rozmiar);
    stare.swap(komorki_);
    przesuniecie_ = 64 - bity;
    for (const Wpis& w : stare)
      if (w.glowa >= 0) komorki_[Miejsce(w.klucz)] = w;
  }
  double bok_;
  std::vector<Wpis> komorki_;
  size_t zajete_ = 0;
  int przesuniecie_ = 60;
  std::vector<int32_t> nastepny_;
};

}  // namespace geo
