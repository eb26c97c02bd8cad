#include "common/geometry/indeks_rysunku.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace geo {

namespace {

size_t U(int64_t i) { return static_cast<size_t>(i); }

// The most cells an item may take before it is kept aside.
constexpr int64_t kNajwiecejKomorek = 16;

float wDol(double v) {
  float f = static_cast<float>(v);
  return static_cast<double>(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float wGore(double v) {
  float f = static_cast<float>(v);
  return static_cast<double>(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

}  // namespace

void TIndeksRysunku::Buduj(int32_t n, const Pudelko& pudelko) {
  n_ = std::max(n, 0);
  pud_.assign(U(n_) * 4, 0.0f);
  poczatki_.clear();
  elementy_.clear();
  duze_.clear();
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  int32_t dobre = 0;
  for (int32_t i = 0; i < n_; ++i) {
    double a, b, c, d;
    pudelko(i, a, b, c, d);
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d))) {
      // an item of no finite box is drawn whenever part of the list is
      a = b = -std::numeric_limits<double>::max();
      c = d = std::numeric_limits<double>::max();
    } else {
      x0 = std::min(x0, a);
      y0 = std::min(y0, b);
      x1 = std::max(x1, c);
      y1 = std::max(y1, d);
      ++dobre;
    }
    float* p = &pud_[U(i) * 4];
    p[0] = wDol(a);
    p[1] = wDol(b);
    p[2] = wGore(c);
    p[3] = wGore(d);
  }
  if (dobre == 0) {
    x0 = y0 = 0;
    x1 = y1 = 1;
  }
  x0_ = x0;
  y0_ = y0;
  x1_ = x1;
  y1_ = y1;
  const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
  g_ = std::sqrt(w * h * 4.0 / std::max(dobre, 1));
  g_ = std::max({g_, std::max(w, h) / 4096.0, 1e-6});
  nx_ = static_cast<int32_t>(w / g_) + 1;
  ny_ = static_cast<int32_t>(h / g_) + 1;
  auto komorki = [&](int32_t i, int32_t& c1, int32_t& c2, int32_t& r1, int32_t& r2) {
    const float* p = &pud_[U(i) * 4];
    auto k = [&](double v, double o, int32_t m) {
      const double t = std::floor((v - o) / g_);
      return static_cast<int32_t>(std::clamp(t, 0.0, static_cast<double>(m - 1)));
    };
    c1 = k(p[0], x0_, nx_);
    c2 = k(p[2], x0_, nx_);
    r1 = k(p[1], y0_, ny_);
    r2 = k(p[3], y0_, ny_);
    return int64_t{c2 - c1 + 1} * (r2 - r1 + 1) <= kNajwiecejKomorek;
  };
  poczatki_.assign(U(int64_t{nx_} * ny_) + 1, 0);
  for (int32_t i = 0; i < n_; ++i) {
    int32_t c1, c2, r1, r2;
    if (!komorki(i, c1, c2, r1, r2)) continue;
    for (int32_t r = r1; r <= r2; ++r)
      for (int32_t c = c1; c <= c2; ++c) ++poczatki_[U(int64_t{r} * nx_ + c) + 1];
  }
  for (size_t k = 1; k < poczatki_.size(); ++k) poczatki_[k] += poczatki_[k - 1];
  elementy_.resize(U(poczatki_.back()));
  std::vector<int32_t> kursor(poczatki_.begin(), poczatki_.end() - 1);
  for (int32_t i = 0; i < n_; ++i) {
    int32_t c1, c2, r1, r2;
    if (!komorki(i, c1, c2, r1, r2)) {
      duze_.push_back(i);
      continue;
    }
    for (int32_t r = r1; r <= r2; ++r)
      for (int32_t c = c1; c <= c2; ++c) elementy_[U(kursor[U(int64_t{r} * nx_ + c)]++)] = i;
  }
}

bool TIndeksRysunku::WWidoku(double x0, double y0, double x1, double y1, std::vector<int32_t>& wynik) const {
  wynik.clear();
  // the box of every item with a finite box lies in the view: all of them (an item of no
  // finite box is drawn whenever any is)
  if (x0 <= x0_ && y0 <= y0_ && x1 >= x1_ && y1 >= y1_) return false;
  auto trafia = [&](int32_t i) {
    const float* p = &pud_[U(i) * 4];
    return !(p[2] < x0 || p[0] > x1 || p[3] < y0 || p[1] > y1);
  };
  if (n_ > 0 && !(x1 < x0_ || x0 > x1_ || y1 < y0_ || y0 > y1_)) {
    auto k = [&](double v, double o, int32_t m) {
      const double t = std::floor((v - o) / g_);
      return static_cast<int32_t>(std::clamp(t, 0.0, static_cast<double>(m - 1)));
    };
    const int32_t c1 = k(x0, x0_, nx_), c2 = k(x1, x0_, nx_), r1 = k(y0, y0_, ny_), r2 = k(y1, y0_, ny_);
    if (int64_t{c2 - c1 + 1} * (r2 - r1 + 1) * 4 > int64_t{nx_} * ny_) {
      // a quarter of the grid or more: one pass over the boxes, in order, costs less than
      // gathering the cells' lists and sorting them
      for (int32_t i = 0; i < n_; ++i)
        if (trafia(i)) wynik.push_back(i);
      return true;
    }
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
    for (int32_t r = r1; r <= r2; ++r)
      for (int32_t c = c1; c <= c2; ++c) {
        const size_t kom = U(int64_t{r} * nx_ + c);
        for (int32_t j = poczatki_[kom]; j < poczatki_[kom + 1]; ++j) {
          const int32_t i = elementy_[U(j)];
          if (trafia(i)) zaznacz(i);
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
  for (int32_t i : duze_)
    if (trafia(i)) wynik.push_back(i);
  return true;
}

}  // namespace geo
