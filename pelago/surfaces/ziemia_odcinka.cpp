#include "pelago/surfaces/ziemia_odcinka.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

}  // namespace

namespace {

geo::Krawedz KonceLinii(const TZbiorNMT& z, int64_t i) {
  const TKonceNMT k = z.Konce(static_cast<int32_t>(i));
  return {{k.XA, k.YA, k.ZA}, {k.XB, k.YB, k.ZB}};
}

// Where each point of a set lies against a segment, for one segment looked at without a grid: a
// bit each for more than kMarginesPudelka to the left of its line, to the right, before A and
// beyond B. A line or triangle whose points share a bit lies wholly that far off the segment and
// need not be read; one of ends or corners of its own (or naming a point outside the set) has no
// bits and is read.
class StronyPunktow {
 public:
  StronyPunktow(const TZbiorNMT& z, const TPunktXY& a, const TPunktXY& b) : kody_(U(z.IloscPunktow), 0) {
    const double ux = b.X - a.X, uy = b.Y - a.Y, l = std::hypot(ux, uy);
    if (!(l > 0.0)) return;
    constexpr double m = geo::kMarginesPudelka;
    for (int32_t i = 0; i < z.IloscPunktow; ++i) {
      const TPunktNMT& p = z.Punkty[U(i)];
      const double rx = p.X - a.X, ry = p.Y - a.Y;
      const double h = (ux * ry - uy * rx) / l, o = (ux * rx + uy * ry) / l;
      kody_[U(i)] = static_cast<uint8_t>((h > m ? 1 : 0) | (h < -m ? 2 : 0) | (o < -m ? 4 : 0) | (o > l + m ? 8 : 0));
    }
  }
  uint8_t Kod(int32_t i) const { return static_cast<uint32_t>(i) < kody_.size() ? kody_[U(i)] : 0; }

 private:
  std::vector<uint8_t> kody_;
};

}  // namespace

TIndeksLinii::TIndeksLinii(const TZbiorNMT& z) {
  // the lines' ends are the set's points or their own
  constexpr double inf = std::numeric_limits<double>::infinity();
  geo::Zasieg o{inf, inf, -inf, -inf};
  for (int32_t i = 0; i < z.IloscPunktow; ++i) o.Dodaj(z.Punkty[U(i)].X, z.Punkty[U(i)].Y);
  for (const TKonceNMT& k : z.KonceWlasne) o.Dodaj(k.XA, k.YA), o.Dodaj(k.XB, k.YB);
  siatka_.Zbuduj(z.IloscLinii, [&z](int64_t i) { return KonceLinii(z, i); }, o);
}

void PowierzchniaNaOdcinku(const TZbiorNMT& z, const TIndeksLinii* indeks, const TPunktXY& a, const TPunktXY& b,
                           double s0, const TRegulyOdcinka& r, std::vector<TPunktOdcinka>& w) {
  if (indeks) {
    auto konce = [&z](int64_t i) { return KonceLinii(z, i); };
    geo::PowierzchniaNaOdcinku(konce, indeks->Siatka(), {a.X, a.Y}, {b.X, b.Y}, s0, r, w);
    return;
  }
  // every line but those wholly off the segment by their points' places
  geo::PowierzchniaOdcinka p({a.X, a.Y}, {b.X, b.Y}, s0, r);
  if (p.Pusty()) return;
  const StronyPunktow strony(z, a, b);
  for (int32_t i = 0; i < z.IloscLinii; ++i) {
    const TLiniaNMT& l = z.Linie[U(i)];
    if (l.Wlasne < 0 && (strony.Kod(l.PunktA) & strony.Kod(l.PunktB)) != 0) continue;
    const geo::Krawedz k = KonceLinii(z, i);
    p.Dodaj(k.P1, k.P2);
  }
  p.Wynik(w);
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
  // a triangle wholly off the segment by its points' places holds no point of it
  const StronyPunktow strony(z, a, b);
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TTrojkatNMT& tr = z.Trojkaty[U(t)];
    if (tr.Wlasne < 0 && (strony.Kod(tr.Punkt1) & strony.Kod(tr.Punkt2) & strony.Kod(tr.Punkt3)) != 0) continue;
    const TRogiNMT g = z.Rogi(t);
    const double x0 = std::min({g.X1, g.X2, g.X3}) - m, x1 = std::max({g.X1, g.X2, g.X3}) + m;
    const double y0 = std::min({g.Y1, g.Y2, g.Y3}) - m, y1 = std::max({g.Y1, g.Y2, g.Y3}) + m;
    if (x1 < xmin || x0 > xmax || y1 < ymin || y0 > ymax) continue;
    double t0 = 0, t1 = 0;
    if (OdcinekWPudelku(a, b, x0, y0, x1, y1, t0, t1)) w.push_back(t);
  }
}

}  // namespace pelago
