// A uniform grid over the bounding boxes of many items (triangles, segments) for point and
// segment queries. It answers which items may touch a place: the candidates of a query are the
// items whose (slightly enlarged) box shares a cell with it, in ascending item order, each once.
// The caller runs its own exact test on them, so an answer over the candidates equals the one a
// scan of all items would give, in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace geo {

struct Prostokat {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;  // x1 <= x2, y1 <= y2
};

class SiatkaProstokatow {
 public:
  // Builds the grid; about srednio items a cell on average.
  void Zbuduj(const std::vector<Prostokat>& prostokaty, double srednio = 2.0);
  bool Pusta() const { return ilosc_ == 0; }
  size_t Ilosc() const { return ilosc_; }

  // Items whose box may hold (x, y), ascending.
  void KandydaciPunktu(double x, double y, std::vector<int32_t>& wynik) const;
  // The same without a copy: the items of the cell holding (x, y), ascending (empty outside).
  std::span<const int32_t> KomorkaPunktu(double x, double y) const;
  // Items whose box may meet the rectangle, ascending, each once.
  void KandydaciProstokata(const Prostokat& p, std::vector<int32_t>& wynik) const;

 private:
  int32_t Kolumna(double x) const;
  int32_t Wiersz(double y) const;
  void DodajKomorke(int32_t k, int32_t w, std::vector<int32_t>& wynik) const;
  void Uporzadkuj(std::vector<int32_t>& wynik) const;

  size_t ilosc_ = 0;
  double x0_ = 0.0, y0_ = 0.0, bok_ = 1.0;
  int32_t kolumny_ = 0, wiersze_ = 0;
  std::vector<uint32_t> poczatki_;  // per cell: first entry in elementy_ (cells + 1 entries)
  std::unique_ptr<int32_t[]> elementy_;  // made without values: the build writes every entry
};

}  // namespace geo
