#include "common/geometry/siatka_prostokatow.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace geo {

namespace {
// Boxes are enlarged by this much (relative to the coordinates' size) so that a rounding of an
// exact test near an edge never falls outside the cells of its item.
double Zapas(double a, double b) { return 1e-9 * (1.0 + std::max(std::fabs(a), std::fabs(b))); }
}  // namespace

int32_t SiatkaProstokatow::Kolumna(double x) const {
  const double k = std::floor((x - x0_) / bok_);
  if (!(k > 0)) return 0;
  if (k >= kolumny_ - 1) return kolumny_ - 1;
  return static_cast<int32_t>(k);
}

int32_t SiatkaProstokatow::Wiersz(double y) const {
  const double w = std::floor((y - y0_) / bok_);
  if (!(w > 0)) return 0;
  if (w >= wiersze_ - 1) return wiersze_ - 1;
  return static_cast<int32_t>(w);
}

void SiatkaProstokatow::Zbuduj(const std::vector<Prostokat>& p, double srednio) {
  ilosc_ = p.size();
  poczatki_.clear();
  elementy_.reset();
  kolumny_ = wiersze_ = 0;
  if (p.empty()) return;
  double ax = p[0].x1, ay = p[0].y1, bx = p[0].x2, by = p[0].y2;
  double suma = 0.0;
  for (const auto& r : p) {
    ax = std::min(ax, r.x1), ay = std::min(ay, r.y1);
    bx = std::max(bx, r.x2), by = std::max(by, r.y2);
    suma += std::max(r.x2 - r.x1, r.y2 - r.y1);
  }
  const double szer = std::max(bx - ax, 1e-9), wys = std::max(by - ay, 1e-9);
  // the cell side: enough cells for about srednio items each, never much finer than the items
  const double n = static_cast<double>(p.size());
  double bok = std::sqrt(szer * wys * std::max(srednio, 0.5) / n);
  bok = std::max(bok, 0.5 * suma / n);
  bok = std::max(bok, std::max(szer, wys) / 4096.0);
  bok_ = std::max(bok, 1e-9);
  x0_ = ax;
  y0_ = ay;
  kolumny_ = static_cast<int32_t>(std::min(4096.0, std::floor(szer / bok_) + 1));
  wiersze_ = static_cast<int32_t>(std::min(4096.0, std::floor(wys / bok_) + 1));
  const size_t komorki = static_cast<size_t>(kolumny_) * static_cast<size_t>(wiersze_);
  // Each cell's count two places on: the running sum then holds each cell's start one place on,
  // which serves as its cursor while the items go in and ends at the next cell's start.
  std::vector<uint32_t> licz(komorki + 2, 0);
  // each item's columns and rows, worked out once for the count and the fill
  struct Zakres {
    int32_t k1, k2, w1, w2;
  };
  const std::unique_ptr<Zakres[]> z = std::make_unique_for_overwrite<Zakres[]>(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    const Prostokat& r = p[i];
    const double zx = Zapas(r.x1, r.x2), zy = Zapas(r.y1, r.y2);
    const Zakres c{Kolumna(r.x1 - zx), Kolumna(r.x2 + zx), Wiersz(r.y1 - zy), Wiersz(r.y2 + zy)};
    z[i] = c;
    for (int32_t w = c.w1; w <= c.w2; ++w)
      for (int32_t k = c.k1; k <= c.k2; ++k) ++licz[static_cast<size_t>(w) * kolumny_ + k + 2];
  }
  for (size_t i = 1; i < licz.size(); ++i) licz[i] += licz[i - 1];
  elementy_ = std::make_unique_for_overwrite<int32_t[]>(licz.back());
  for (size_t i = 0; i < p.size(); ++i) {
    const Zakres c = z[i];
    for (int32_t w = c.w1; w <= c.w2; ++w)
      for (int32_t k = c.k1; k <= c.k2; ++k)
        elementy_[licz[static_cast<size_t>(w) * kolumny_ + k + 1]++] = static_cast<int32_t>(i);
  }
  licz.pop_back();
  poczatki_ = std::move(licz);
}

void SiatkaProstokatow::DodajKomorke(int32_t k, int32_t w, std::vector<int32_t>& wynik) const {
  const size_t c = static_cast<size_t>(w) * kolumny_ + k;
  wynik.insert(wynik.end(), elementy_.get() + poczatki_[c], elementy_.get() + poczatki_[c + 1]);
}

void SiatkaProstokatow::Uporzadkuj(std::vector<int32_t>& wynik) const {
  std::sort(wynik.begin(), wynik.end());
  wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
}

void SiatkaProstokatow::KandydaciPunktu(double x, double y, std::vector<int32_t>& wynik) const {
  wynik.clear();
  if (ilosc_ == 0 || !std::isfinite(x) || !std::isfinite(y)) return;
  DodajKomorke(Kolumna(x), Wiersz(y), wynik);  // one cell: its items are ascending already
}

std::span<const int32_t> SiatkaProstokatow::KomorkaPunktu(double x, double y) const {
  if (ilosc_ == 0 || !std::isfinite(x) || !std::isfinite(y)) return {};
  const size_t c = static_cast<size_t>(Wiersz(y)) * kolumny_ + Kolumna(x);
  return std::span<const int32_t>(elementy_.get() + poczatki_[c], poczatki_[c + 1] - poczatki_[c]);
}

void SiatkaProstokatow::KandydaciProstokata(const Prostokat& r, std::vector<int32_t>& wynik) const {
  wynik.clear();
  if (ilosc_ == 0) return;
  const double zx = Zapas(r.x1, r.x2), zy = Zapas(r.y1, r.y2);
  const int32_t k1 = Kolumna(r.x1 - zx), k2 = Kolumna(r.x2 + zx);
  const int32_t w1 = Wiersz(r.y1 - zy), w2 = Wiersz(r.y2 + zy);
  for (int32_t w = w1; w <= w2; ++w)
    for (int32_t k = k1; k <= k2; ++k) DodajKomorke(k, w, wynik);
  Uporzadkuj(wynik);
}

}  // namespace geo
