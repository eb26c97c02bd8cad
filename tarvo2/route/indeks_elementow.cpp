#include "tarvo2/route/indeks_elementow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "tarvo2/core/trasa_stan.h"

namespace tarvo2::indeks_planu {

namespace {

struct Ramka {
  double x1 = std::numeric_limits<double>::infinity(), y1 = x1;
  double x2 = -std::numeric_limits<double>::infinity(), y2 = x2;
  void Dodaj(const TPunktXY& p) {
    x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  }
  bool Skonczona() const {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
  }
};

// An element: kind (0 straight, 1 curve), number, its box widened by the reach.
struct Element {
  int rodzaj;
  int32_t nr;
  Ramka r;
};

struct Siatka {
  // What the index was built from.
  const TZalomTrasy* dane = nullptr;
  size_t n = 0;
  double odcisk = 0.0;
  bool zbudowana = false;
  // The grid.
  double x0 = 0, y0 = 0, bok = 1;
  int64_t nx = 0, ny = 0;
  std::vector<uint32_t> poczatki;  // per cell, index into wpisy (nx * ny + 1 entries)
  std::vector<int32_t> wpisy;      // element numbers, straights as i, curves as -1 - i
  std::vector<int32_t> poza;       // elements whose box is not finite: always candidates
};

Siatka& Indeks() {
  static Siatka s;
  return s;
}

// A cheap fingerprint of the route: the first, middle and last vertex of the computed table.
double Odcisk() {
  const auto& z = ZalomyTrasy;
  double o = static_cast<double>(z.size());
  for (size_t i : {size_t{0}, z.size() / 2, z.size() - 1}) {
    if (i >= z.size()) continue;
    const TZalomTrasy& t = z[i];
    o = o * 31.0 + t.x + 3.0 * t.y + 7.0 * t.PikKK2 + 11.0 * t.PunktPK1.x + 13.0 * t.PunktKK2.y +
        17.0 * t.R;
  }
  return o;
}

void Zbuduj(Siatka& s) {
  const auto& zt = ZalomyTrasy;
  const size_t n = zt.size();
  std::vector<Element> el;
  el.reserve(2 * n);
  for (size_t i = 1; i < n; ++i) {
    const TZalomTrasy& a = zt[i - 1];
    const TZalomTrasy& b = zt[i];
    Ramka r;
    r.Dodaj(a.JestKlotoida ? a.PunktKK2 : (a.JestLuk ? a.PunktKLK : TPunktXY{a.x, a.y}));
    r.Dodaj(b.JestKlotoida ? b.PunktPK1 : (b.JestLuk ? b.PunktPLK : TPunktXY{b.x, b.y}));
    el.push_back({0, static_cast<int32_t>(i), r});
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& z = zt[i];
    if (!z.JestLuk && !z.JestKlotoida) continue;
    // A curve turning less than half a turn lies in the triangle of its ends and the vertex.
    Ramka r;
    for (const TPunktXY& p : {z.PunktPK1, z.PunktKK1, z.PunktPLK, z.PunktSLK, z.PunktKLK,
                              z.PunktPK2, z.PunktKK2, TPunktXY{z.x, z.y}})
      r.Dodaj(p);
    el.push_back({1, static_cast<int32_t>(i), r});
  }
  s.poza.clear();
  Ramka calosc;
  for (Element& e : el) {
    e.r.x1 -= kZasieg, e.r.y1 -= kZasieg, e.r.x2 += kZasieg, e.r.y2 += kZasieg;
    if (e.r.Skonczona()) {
      calosc.Dodaj({e.r.x1, e.r.y1});
      calosc.Dodaj({e.r.x2, e.r.y2});
    }
  }
  s.nx = s.ny = 0;
  s.poczatki.assign(1, 0);
  s.wpisy.clear();
  auto kod = [](const Element& e) { return e.rodzaj == 0 ? e.nr : -1 - e.nr; };
  if (!calosc.Skonczona()) {
    for (const Element& e : el) s.poza.push_back(kod(e));
    return;
  }
  // Cells of about the size that gives a few cells per element, at least 50 m.
  const double w = calosc.x2 - calosc.x1, h = calosc.y2 - calosc.y1;
  s.bok = std::max(50.0, std::sqrt(w * h / static_cast<double>(4 * el.size() + 1)));
  while ((w / s.bok + 1.0) * (h / s.bok + 1.0) > 4.0e6) s.bok *= 2.0;
  s.x0 = calosc.x1;
  s.y0 = calosc.y1;
  s.nx = static_cast<int64_t>(w / s.bok) + 1;
  s.ny = static_cast<int64_t>(h / s.bok) + 1;
  auto komorki = [&](const Ramka& r, int64_t& i1, int64_t& i2, int64_t& j1, int64_t& j2) {
    i1 = std::clamp<int64_t>(static_cast<int64_t>((r.x1 - s.x0) / s.bok), 0, s.nx - 1);
    i2 = std::clamp<int64_t>(static_cast<int64_t>((r.x2 - s.x0) / s.bok), 0, s.nx - 1);
    j1 = std::clamp<int64_t>(static_cast<int64_t>((r.y1 - s.y0) / s.bok), 0, s.ny - 1);
    j2 = std::clamp<int64_t>(static_cast<int64_t>((r.y2 - s.y0) / s.bok), 0, s.ny - 1);
  };
  // Two passes: count per cell, then fill; elements go in their order (straights, then curves,
  // each by number), so every cell's list is ordered.
  std::vector<uint32_t> ile(static_cast<size_t>(s.nx * s.ny) + 1, 0);
  for (const Element& e : el) {
    if (!e.r.Skonczona()) continue;
    int64_t i1, i2, j1, j2;
    komorki(e.r, i1, i2, j1, j2);
    for (int64_t j = j1; j <= j2; ++j)
      for (int64_t i = i1; i <= i2; ++i) ++ile[static_cast<size_t>(j * s.nx + i) + 1];
  }
  for (size_t k = 1; k < ile.size(); ++k) ile[k] += ile[k - 1];
  s.poczatki = ile;
  s.wpisy.assign(ile.back(), 0);
  for (const Element& e : el) {
    if (!e.r.Skonczona()) {
      s.poza.push_back(kod(e));
      continue;
    }
    int64_t i1, i2, j1, j2;
    komorki(e.r, i1, i2, j1, j2);
    for (int64_t j = j1; j <= j2; ++j)
      for (int64_t i = i1; i <= i2; ++i) s.wpisy[ile[static_cast<size_t>(j * s.nx + i)]++] = kod(e);
  }
}

}  // namespace

void Kandydaci(double x, double y, std::vector<int32_t>& proste, std::vector<int32_t>& luki) {
  proste.clear();
  luki.clear();
  Siatka& s = Indeks();
  const double odcisk = Odcisk();
  if (!s.zbudowana || s.dane != ZalomyTrasy.data() || s.n != ZalomyTrasy.size() ||
      !(s.odcisk == odcisk)) {
    Zbuduj(s);
    s.dane = ZalomyTrasy.data();
    s.n = ZalomyTrasy.size();
    s.odcisk = odcisk;
    s.zbudowana = true;
  }
  auto dodaj = [&](int32_t k) {
    if (k >= 0) proste.push_back(k);
    else luki.push_back(-1 - k);
  };
  if (s.nx > 0 && std::isfinite(x) && std::isfinite(y)) {
    const double fi = (x - s.x0) / s.bok, fj = (y - s.y0) / s.bok;
    if (fi >= 0.0 && fj >= 0.0 && fi < static_cast<double>(s.nx) && fj < static_cast<double>(s.ny)) {
      const size_t c = static_cast<size_t>(static_cast<int64_t>(fj) * s.nx + static_cast<int64_t>(fi));
      for (uint32_t k = s.poczatki[c]; k < s.poczatki[c + 1]; ++k) dodaj(s.wpisy[k]);
    }
  }
  if (!s.poza.empty()) {
    for (int32_t k : s.poza) dodaj(k);
    std::sort(proste.begin(), proste.end());
    std::sort(luki.begin(), luki.end());
  }
}

}  // namespace tarvo2::indeks_planu
