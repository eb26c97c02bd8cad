#include "common/geometry/indeks_rysunku.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

#include "common/runtime/pamiec.h"
#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"

namespace geo {


namespace {

size_t U(int64_t i) { return static_cast<size_t>(i); }

// Guards the grid made at the first question that needs it (questions may come from several
// threads at once).
std::mutex& MutexSiatki() {
  static std::mutex m;
  return m;
}

// The most cells an item may take before it is kept aside.
constexpr int64_t kNajwiecejKomorek = 16;

// Sizes a list of n entries: fresh room of many megabytes is asked for backed by large pages,
// since on a system that gives them only on request the first write of each 4 kB page costs
// more than filling it (the index of a model of a million points is some 150 MB).
template <class T>
void Rozmiar(std::vector<T>& v, size_t n) {
  if (v.capacity() < n) {
    std::vector<T> nowy;
    rt::Zarezerwuj(nowy, n);
    v.swap(nowy);
  }
  v.resize(n);
}

// A value of a scratch list sized without filling it (each is written before it is read).
template <class T>
struct BezWartosci {
  T v;
  BezWartosci() {}  // NOLINT: left unset on purpose
  operator T() const { return v; }
  BezWartosci& operator=(T w) {
    v = w;
    return *this;
  }
  BezWartosci& operator++() {
    ++v;
    return *this;
  }
  T operator++(int) { return v++; }
};

}  // namespace

void TIndeksRysunku::Rozpocznij(int32_t n) {
  tlo_.Przerwij();
  n_ = std::max(n, 0);
  // every box is written by the build: the list is sized without filling it
  Rozmiar(pud_, U(n_));
  ulozony_ = false;
  poczatki_.clear();
  elementy_.clear();
  duze_.clear();
}

void TIndeksRysunku::WszystkiePudelka(const std::function<void(int32_t, int32_t, TZakres&)>& f) {
  const double inf = std::numeric_limits<double>::infinity();
  const int32_t kawalki = std::min(rt::IloscKawalkow(n_, 65536), rt::WolneWatki());
  std::vector<TZakres> z(U(kawalki), TZakres{inf, inf, -inf, -inf, 0});
  rt::WKawalkach(n_, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    f(static_cast<int32_t>(od), static_cast<int32_t>(do_), z[U(k)]);
  });
  TZakres w{inf, inf, -inf, -inf, 0};
  for (const TZakres& c : z) {
    w.x0 = std::min(w.x0, c.x0);
    w.y0 = std::min(w.y0, c.y0);
    w.x1 = std::max(w.x1, c.x1);
    w.y1 = std::max(w.y1, c.y1);
    w.dobre += c.dobre;
  }
  if (w.dobre == 0) {
    w.x0 = w.y0 = 0;
    w.x1 = w.y1 = 1;
  }
  x0_ = w.x0;
  y0_ = w.y0;
  x1_ = w.x1;
  y1_ = w.y1;
  dobre_ = w.dobre;
  // The grid's cells (its lists are made later): about four items a cell. (An extent of
  // coordinates near the doubles' limits: its width held at the greatest double, its area
  // found without overflow.)
  const double najwiecej = std::numeric_limits<double>::max();
  const double sz = std::clamp(x1_ - x0_, 1e-9, najwiecej), wy = std::clamp(y1_ - y0_, 1e-9, najwiecej);
  g_ = std::sqrt(sz * wy * 4.0 / std::max(dobre_, 1));
  if (!std::isfinite(g_)) g_ = std::sqrt(sz) * std::sqrt(wy) * 2.0 / std::sqrt(std::max(dobre_, 1));
  g_ = std::max({g_, std::max(sz, wy) / 4096.0, 1e-6});
  odwrotnoscG_ = 1.0 / g_;
  nx_ = static_cast<int32_t>(sz / g_) + 1;
  ny_ = static_cast<int32_t>(wy / g_) + 1;
}

void TIndeksRysunku::Uloz(bool wTle) const {
  const size_t komorki = U(int64_t{nx_} * ny_);
  // A counting sort of the items into their cells in pieces of the list: each piece finds its
  // items' first cells and spans (columns and rows beyond the first, four bits each; kDuze for
  // an item kept aside) and counts its items of each cell; a cell's items are then those of the
  // first piece, of the second, ... (the list's order within each cell), and each piece writes
  // its items at its own places. Made in the background, on that one thread, which gives up
  // when the index is built again or dropped.
  constexpr uint32_t kDuze = 0xffffffffu;
  const int32_t kawalki = wTle ? 1 : std::min(rt::IloscKawalkow(n_, 65536), rt::WolneWatki());
  auto przerwane = [&] { return wTle && tlo_.przerwij.load(std::memory_order_relaxed); };
  constexpr int64_t kKrok = 65536;  // the items between two looks at the cancel flag
  std::vector<BezWartosci<uint32_t>> komorka;
  std::vector<BezWartosci<uint8_t>> rozpietosc;
  Rozmiar(komorka, U(n_));
  Rozmiar(rozpietosc, U(n_));
  std::vector<std::vector<int32_t>> liczniki(U(kawalki));
  std::vector<std::vector<int32_t>> duzeKawalkow(U(kawalki));
  rt::WKawalkach(n_, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    std::vector<int32_t>& licz = liczniki[U(k)];
    licz.assign(komorki, 0);
    for (int64_t i = od; i < do_; ++i) {
      if ((i - od) % kKrok == 0 && przerwane()) return;
      const TPudelko& p = pud_[U(i)];
      const int32_t c1 = Komorka(p.x0, x0_, nx_), c2 = Komorka(p.x1, x0_, nx_);
      const int32_t r1 = Komorka(p.y0, y0_, ny_), r2 = Komorka(p.y1, y0_, ny_);
      if (int64_t{c2 - c1 + 1} * (r2 - r1 + 1) > kNajwiecejKomorek) {
        komorka[U(i)] = kDuze;
        duzeKawalkow[U(k)].push_back(static_cast<int32_t>(i));
        continue;
      }
      const size_t k0 = U(int64_t{r1} * nx_ + c1);
      komorka[U(i)] = static_cast<uint32_t>(k0);
      rozpietosc[U(i)] = static_cast<uint8_t>((c2 - c1) | ((r2 - r1) << 4));
      if (c1 == c2 && r1 == r2) {
        ++licz[k0];
        continue;
      }
      for (int32_t r = 0; r <= r2 - r1; ++r)
        for (int32_t c = 0; c <= c2 - c1; ++c) ++licz[k0 + U(int64_t{r} * nx_ + c)];
    }
  });
  if (przerwane()) return;
  // each piece's count becomes the place of its first item of the cell
  poczatki_.clear();
  Rozmiar(poczatki_, komorki + 1);
  int32_t suma = 0;
  for (size_t k = 0; k < komorki; ++k) {
    poczatki_[k] = suma;
    for (std::vector<int32_t>& licz : liczniki) {
      const int32_t ile = licz[k];
      licz[k] = suma;
      suma += ile;
    }
  }
  poczatki_[komorki] = suma;
  Rozmiar(elementy_, U(suma));
  rt::WKawalkach(n_, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    std::vector<int32_t>& kursor = liczniki[U(k)];
    for (int64_t i = od; i < do_; ++i) {
      if ((i - od) % kKrok == 0 && przerwane()) return;
      const uint32_t k0 = komorka[U(i)];
      if (k0 == kDuze) continue;
      const uint8_t s = rozpietosc[U(i)];
      if (s == 0) {
        elementy_[U(kursor[k0]++)] = static_cast<int32_t>(i);
        continue;
      }
      const int32_t dc = s & 15, dr = s >> 4;
      for (int32_t r = 0; r <= dr; ++r)
        for (int32_t c = 0; c <= dc; ++c) elementy_[U(kursor[U(k0) + U(int64_t{r} * nx_ + c)]++)] = static_cast<int32_t>(i);
    }
  });
  if (przerwane()) return;
  duze_.clear();
  for (const std::vector<int32_t>& d : duzeKawalkow) duze_.insert(duze_.end(), d.begin(), d.end());
  ulozony_ = true;
}

void TIndeksRysunku::UlozWTle() {
  const std::lock_guard<std::mutex> lock(MutexSiatki());
  // (a thread started before, running or done, is asked first: ulozony_ is its to write)
  if (tlo_.watek.joinable() || ulozony_ || n_ == 0) return;
  tlo_.watek = std::thread([this] { Uloz(true); });
}

void TIndeksRysunku::TTlo::Przerwij() {
  if (!watek.joinable()) return;
  przerwij = true;
  watek.join();
  przerwij = false;
}

TIndeksRysunku::~TIndeksRysunku() { tlo_.Przerwij(); }

int32_t TIndeksRysunku::Komorka(double v, double o, int32_t m) const {
  // (times the cell's inverse, not divided by the cell: the same for the items and for the
  // questions, whose cells only have to grow with the coordinate; a coordinate of no value, as
  // inf - inf, in the first cell)
  const double t = (v - o) * odwrotnoscG_;
  if (!(t >= 0.0)) return 0;
  return t >= static_cast<double>(m - 1) ? m - 1 : static_cast<int32_t>(t);
}

bool TIndeksRysunku::WWidoku(double x0, double y0, double x1, double y1, std::vector<int32_t>& wynik) const {
  wynik.clear();
  // the box of every item with a finite box lies in the view: all of them (an item of no
  // finite box is drawn whenever any is)
  if (x0 <= x0_ && y0 <= y0_ && x1 >= x1_ && y1 >= y1_) return false;
  // (a float below a coordinate is below the float at or above it, and the other way round:
  // the boxes are tested in floats, as they are kept, with the answers of the doubles)
  const float fx0 = WGore(x0), fy0 = WGore(y0), fx1 = WDol(x1), fy1 = WDol(y1);
  auto trafia = [&](int32_t i) {
    const TPudelko& p = pud_[U(i)];
    return !(p.x1 < fx0 || p.x0 > fx1 || p.y1 < fy0 || p.y0 > fy1);
  };
  // the grid's lists, made at the first question that needs them (a view of a quarter of the
  // grid or more does not); one made in the background is waited for (that thread takes no lock)
  auto siatka = [&] {
    const std::lock_guard<std::mutex> lock(MutexSiatki());
    if (tlo_.watek.joinable()) tlo_.watek.join();
    if (!ulozony_) Uloz(false);
  };
  if (n_ > 0 && !(x1 < x0_ || x0 > x1_ || y1 < y0_ || y0 > y1_)) {
    const int32_t c1 = Komorka(x0, x0_, nx_), c2 = Komorka(x1, x0_, nx_);
    const int32_t r1 = Komorka(y0, y0_, ny_), r2 = Komorka(y1, y0_, ny_);
    if (int64_t{c2 - c1 + 1} * (r2 - r1 + 1) * 4 > int64_t{nx_} * ny_) {
      // a quarter of the grid or more: one pass over the boxes, in order, costs less than
      // gathering the cells' lists and sorting them (each item written, the place moved on
      // only for those in view: no branch on the item)
      wynik.resize(U(n_));
      int32_t* w = wynik.data();
      size_t k = 0;
      for (int32_t i = 0; i < n_; ++i) {
        w[k] = i;
        k += trafia(i) ? 1 : 0;
      }
      wynik.resize(k);
      return true;
    }
    siatka();
    // An item in several cells is met several times: each one found is marked in a bit set of
    // the list, which is then read in ascending order (and left clear for the next question),
    // instead of sorting the cells' lists together.
    thread_local std::vector<uint64_t> znaczniki;
    if (znaczniki.size() < U(n_ / 64 + 1)) znaczniki.resize(U(n_ / 64 + 1), 0);
    size_t od = znaczniki.size(), do_ = 0;
    auto zaznacz = [&](int32_t i) {
      const size_t s = U(i) >> 6;
      znaczniki[s] |= uint64_t{1} << (i & 63);
      od = std::min(od, s);
      do_ = std::max(do_, s + 1);
    };
    // An item of a cell between the view's first and last cells, in both directions, meets the
    // view without its box being read: the cells grow with the coordinate, so its box reaches
    // past the view's first cell and stops before its last one.
    for (int32_t r = r1; r <= r2; ++r)
      for (int32_t c = c1; c <= c2; ++c) {
        const size_t kom = U(int64_t{r} * nx_ + c);
        const bool wnetrze = r > r1 && r < r2 && c > c1 && c < c2;
        for (int32_t j = poczatki_[kom]; j < poczatki_[kom + 1]; ++j) {
          const int32_t i = elementy_[U(j)];
          if (wnetrze || trafia(i)) zaznacz(i);
        }
      }
    for (int32_t i : duze_)
      if (trafia(i)) zaznacz(i);
    for (size_t s = od; s < do_; ++s) {
      uint64_t b = znaczniki[s];
      if (b == 0) continue;
      znaczniki[s] = 0;
      while (b != 0) {
        wynik.push_back(static_cast<int32_t>(s * 64 + static_cast<size_t>(std::countr_zero(b))));
        b &= b - 1;
      }
    }
    return true;
  }
  // the view misses the grid: only the items of no finite box can reach it
  siatka();
  for (int32_t i : duze_)
    if (trafia(i)) wynik.push_back(i);
  return true;
}

}  // namespace geo
