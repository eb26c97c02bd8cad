#include "pelago/surfaces/ziemia_odcinka.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// The part [t0, t1] of the segment A + t (B - A), t in [0, 1], inside the box; false when none.
bool OdcinekWPudelku(const TPunktXY& a, const TPunktXY& b, double xmin, double ymin, double xmax, double ymax,
                     double& t0, double& t1) {
  t0 = 0.0;
  t1 = 1.0;
  const double d[2] = {b.X - a.X, b.Y - a.Y};
  const double p[2] = {a.X, a.Y};
  const double lo[2] = {xmin, ymin}, hi[2] = {xmax, ymax};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0.0) {
      if (p[k] < lo[k] || p[k] > hi[k]) return false;
      continue;
    }
    double u0 = (lo[k] - p[k]) / d[k], u1 = (hi[k] - p[k]) / d[k];
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
    if (t0 > t1) return false;
  }
  return true;
}

struct TKrawedzPrzeciecia {
  TKrawedz K;
  TPunktOdcinka P;
};

bool Mniejszy(const TPunktXYZ& p, const TPunktXYZ& q) { return std::tie(p.X, p.Y, p.Z) < std::tie(q.X, q.Y, q.Z); }

auto Klucz(const TKrawedz& k) { return std::tie(k.P1.X, k.P1.Y, k.P1.Z, k.P2.X, k.P2.Y, k.P2.Z); }

}  // namespace

TPrzeciecieKrawedzi PrzeciecieKrawedzi(const TPunktXY& a, const TPunktXY& b, double s0,
                                       const TPunktXY& p1, double z1, const TPunktXY& p2,
                                       double z2, double margines) {
  TPrzeciecieKrawedzi w;
  // Relative to A, so that survey coordinates keep their digits; A + t (B - A) = P1 + s (P2 - P1).
  const double ux = b.X - a.X, uy = b.Y - a.Y;
  const double vx = p2.X - p1.X, vy = p2.Y - p1.Y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  const double d = ux * vy - uy * vx;
  // parallel (to a part in a million million of their lengths)
  if (!(std::fabs(d) > 1e-12 * lu * lv)) return w;
  const double wx = p1.X - a.X, wy = p1.Y - a.Y;
  const double t = (wx * vy - wy * vx) / d;
  if (!(t * lu > margines && (1.0 - t) * lu > margines)) return w;
  const double x = t * ux, y = t * uy;
  // the position along the edge of that point of the segment, so that the level belongs to the
  // offset however nearly the two lie along each other
  const double s = ((x - wx) * vx + (y - wy) * vy) / (lv * lv);
  if (!(s * lv > margines && (1.0 - s) * lv > margines)) return w;
  w.Jest = true;
  w.X = a.X + x;
  w.Y = a.Y + y;
  w.Odl = s0 + t * lu;
  w.Rz = z1 + (z2 - z1) * s;
  return w;
}

TKrawedz Krawedz(double x1, double y1, double z1, double x2, double y2, double z2) {
  const TPunktXYZ p{x1, y1, z1}, q{x2, y2, z2};
  return Mniejszy(q, p) ? TKrawedz{q, p} : TKrawedz{p, q};
}

void PowierzchniaNaOdcinku(const TZbiorNMT& z, const std::vector<int32_t>& trojkaty, const TPunktXY& a,
                           const TPunktXY& b, double s0, const TRegulyOdcinka& r, std::vector<TPunktOdcinka>& w) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, lu = std::hypot(ux, uy);
  if (!(lu > 0.0)) return;
  const double m = r.Margines;
  std::vector<TKrawedzPrzeciecia> kr;
  std::vector<TPunktXYZ> rogi;
  for (const int32_t t : trojkaty) {
    const TRogiNMT g = z.Rogi(t);
    const TPunktXYZ p[3] = {{g.X1, g.Y1, g.Z1}, {g.X2, g.Y2, g.Z2}, {g.X3, g.Y3, g.Z3}};
    // signed distances of the corners from the segment's line
    double h[3];
    for (int k = 0; k < 3; ++k) h[k] = (ux * (p[k].Y - a.Y) - uy * (p[k].X - a.X)) / lu;
    if ((h[0] > m && h[1] > m && h[2] > m) || (h[0] < -m && h[1] < -m && h[2] < -m)) continue;
    for (int k = 0; k < 3; ++k) {
      const TPunktXYZ& q = p[k];
      if (std::fabs(h[k]) < m) {
        const double o = ((q.X - a.X) * ux + (q.Y - a.Y) * uy) / lu;
        const bool na = r.PunktyNaKoncach ? (o >= -m && o <= lu + m) : (o > m && o < lu - m);
        if (na) rogi.push_back(q);
      }
      const TPunktXYZ& q2 = p[(k + 1) % 3];
      const TKrawedz e = Krawedz(q.X, q.Y, q.Z, q2.X, q2.Y, q2.Z);
      const TPrzeciecieKrawedzi c = PrzeciecieKrawedzi(a, b, s0, {e.P1.X, e.P1.Y}, e.P1.Z, {e.P2.X, e.P2.Y}, e.P2.Z, m);
      if (c.Jest) kr.push_back({e, {c.X, c.Y, c.Odl, c.Rz}});
    }
  }
  // an edge two triangles share once: its two crossings are the same to the last bit
  std::sort(kr.begin(), kr.end(), [](const TKrawedzPrzeciecia& p, const TKrawedzPrzeciecia& q) {
    return std::tuple_cat(std::tie(p.P.Odl), Klucz(p.K)) < std::tuple_cat(std::tie(q.P.Odl), Klucz(q.K));
  });
  for (size_t i = 0; i < kr.size(); ++i)
    if (i == 0 || Klucz(kr[i].K) != Klucz(kr[i - 1].K)) w.push_back(kr[i].P);
  std::sort(rogi.begin(), rogi.end(), Mniejszy);
  for (size_t i = 0; i < rogi.size(); ++i) {
    if (i > 0 && !Mniejszy(rogi[i - 1], rogi[i])) continue;
    const TPunktXYZ& q = rogi[i];
    const double t = ((q.X - a.X) * ux + (q.Y - a.Y) * uy) / (lu * lu);
    w.push_back({a.X + t * ux, a.Y + t * uy, s0 + t * lu, q.Z});
  }
}

// ---- the grid --------------------------------------------------------------------------------

TIndeksTrojkatow::TIndeksTrojkatow(const TZbiorNMT& z) {
  const int32_t n = z.IloscTrojkatow;
  if (n == 0) {
    poczatki_.assign(2, 0);
    return;
  }
  std::vector<std::array<double, 4>> ramki(U(n));
  double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
  x0_ = y0_ = std::numeric_limits<double>::infinity();
  for (int32_t t = 0; t < n; ++t) {
    const TRogiNMT g = z.Rogi(t);
    auto& r = ramki[U(t)];
    r = {std::min({g.X1, g.X2, g.X3}) - kMarginesPudelka, std::min({g.Y1, g.Y2, g.Y3}) - kMarginesPudelka,
         std::max({g.X1, g.X2, g.X3}) + kMarginesPudelka, std::max({g.Y1, g.Y2, g.Y3}) + kMarginesPudelka};
    x0_ = std::min(x0_, r[0]);
    y0_ = std::min(y0_, r[1]);
    x1 = std::max(x1, r[2]);
    y1 = std::max(y1, r[3]);
  }
  // cells of about two triangles' side, at most 4096 a side
  const double pole = std::max((x1 - x0_) * (y1 - y0_), 1e-6);
  bok_ = std::max(std::sqrt(pole / n) * 2.0, 0.01);
  nx_ = static_cast<int32_t>(std::min((x1 - x0_) / bok_ + 1, 4096.0));
  ny_ = static_cast<int32_t>(std::min((y1 - y0_) / bok_ + 1, 4096.0));
  bok_ = std::max((x1 - x0_) / nx_, (y1 - y0_) / ny_) + 1e-9;
  const size_t komorek = U(nx_) * U(ny_);
  auto kolumna = [&](double x) { return std::clamp(static_cast<int32_t>(std::floor((x - x0_) / bok_)), 0, nx_ - 1); };
  auto wiersz = [&](double y) { return std::clamp(static_cast<int32_t>(std::floor((y - y0_) / bok_)), 0, ny_ - 1); };
  auto kazda = [&](const std::array<double, 4>& r, auto&& f) {
    const int32_t i0 = kolumna(r[0]), i1 = kolumna(r[2]), j0 = wiersz(r[1]), j1 = wiersz(r[3]);
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t i = i0; i <= i1; ++i) f(U(j) * U(nx_) + U(i));
  };
  // each cell's count summed into the end of its run; the fill moves the ends back to the starts
  poczatki_.assign(komorek + 1, 0);
  for (const auto& r : ramki) kazda(r, [&](size_t k) { ++poczatki_[k]; });
  for (size_t k = 1; k < komorek; ++k) poczatki_[k] += poczatki_[k - 1];
  poczatki_[komorek] = poczatki_[komorek - 1];
  trojkaty_.resize(U(poczatki_[komorek]));
  for (int32_t t = n; t-- > 0;) kazda(ramki[U(t)], [&](size_t k) { trojkaty_[U(--poczatki_[k])] = t; });
  znacznik_.assign(U(n), 0);
}

void TIndeksTrojkatow::PrzyOdcinku(const TPunktXY& a, const TPunktXY& b, std::vector<int32_t>& w) const {
  w.clear();
  if (trojkaty_.empty()) return;
  if (++biezacy_ == 0) {
    std::fill(znacznik_.begin(), znacznik_.end(), 0);
    biezacy_ = 1;
  }
  // Row by row, the columns of the part of the segment within the row's band (a hair wider, for
  // a segment along a cell's side); the outer rows and columns reach to infinity, as the boxes
  // beyond the grid were put into them.
  constexpr double wlos = 1e-6;
  constexpr double inf = std::numeric_limits<double>::infinity();
  auto kolumna = [&](double x) { return std::clamp(static_cast<int32_t>(std::floor((x - x0_) / bok_)), 0, nx_ - 1); };
  auto wiersz = [&](double y) { return std::clamp(static_cast<int32_t>(std::floor((y - y0_) / bok_)), 0, ny_ - 1); };
  const int32_t j0 = wiersz(std::min(a.Y, b.Y) - wlos), j1 = wiersz(std::max(a.Y, b.Y) + wlos);
  for (int32_t j = j0; j <= j1; ++j) {
    const double yd = j == 0 ? -inf : y0_ + j * bok_ - wlos;
    const double yg = j == ny_ - 1 ? inf : y0_ + (j + 1) * bok_ + wlos;
    double t0 = 0, t1 = 0;
    if (!OdcinekWPudelku(a, b, -inf, yd, inf, yg, t0, t1)) continue;
    const double xa = a.X + (b.X - a.X) * t0, xb = a.X + (b.X - a.X) * t1;
    const int32_t i0 = kolumna(std::min(xa, xb) - wlos), i1 = kolumna(std::max(xa, xb) + wlos);
    for (int32_t i = i0; i <= i1; ++i) {
      const size_t k = U(j) * U(nx_) + U(i);
      for (int32_t q = poczatki_[k]; q < poczatki_[k + 1]; ++q) {
        const int32_t t = trojkaty_[U(q)];
        if (znacznik_[U(t)] == biezacy_) continue;
        znacznik_[U(t)] = biezacy_;
        w.push_back(t);
      }
    }
  }
  std::sort(w.begin(), w.end());
}

void TrojkatyPrzyOdcinku(const TZbiorNMT& z, const TIndeksTrojkatow* indeks, const TPunktXY& a, const TPunktXY& b,
                         std::vector<int32_t>& w) {
  if (indeks) {
    indeks->PrzyOdcinku(a, b, w);
    return;
  }
  w.clear();
  constexpr double m = TIndeksTrojkatow::kMarginesPudelka;
  const double xmin = std::min(a.X, b.X) - m, xmax = std::max(a.X, b.X) + m;
  const double ymin = std::min(a.Y, b.Y) - m, ymax = std::max(a.Y, b.Y) + m;
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TRogiNMT g = z.Rogi(t);
    const double x0 = std::min({g.X1, g.X2, g.X3}) - m, x1 = std::max({g.X1, g.X2, g.X3}) + m;
    const double y0 = std::min({g.Y1, g.Y2, g.Y3}) - m, y1 = std::max({g.Y1, g.Y2, g.Y3}) + m;
    if (x1 < xmin || x0 > xmax || y1 < ymin || y0 > ymax) continue;
    double t0 = 0, t1 = 0;
    if (OdcinekWPudelku(a, b, x0, y0, x1, y1, t0, t1)) w.push_back(t);
  }
}

}  // namespace pelago
