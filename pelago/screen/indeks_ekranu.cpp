/*
 * Answers nearest-point, nearest-segment and containing-triangle queries for a cursor from grids
 * that are remade only when their source list changes. Each accessor first takes a signature of
 * the list, compares it with the one stored at the last build, and calls Buduj if they differ.
 * Buduj copies the coordinates and runs Uloz, which sorts item numbers into cells. The Najblizszy
 * searches then measure in whole screen pixels but choose the cells to visit in world units, so
 * the view can move without a rebuild. The model indexes and the two design-point indexes are
 * shared by the whole program, and UniewaznijIndeksyEkranu makes them all stale at once.
 */
#include "pelago/screen/indeks_ekranu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

size_t U(int64_t i) { return static_cast<size_t>(i); }

// Cells of about `naKomorke` items over the box, at most 4096 a side.
void Siatka(double xmin, double ymin, double xmax, double ymax, int32_t n, double naKomorke,
            double& g, int32_t& nx, int32_t& ny) {
  // The small floors keep a box of zero width or height from giving a zero area. With all points
  // in one place the cell size becomes 1e-6 and the grid is a single cell.
  const double w = std::max(xmax - xmin, 1e-9), h = std::max(ymax - ymin, 1e-9);
  // Cell area is box area times items per cell over n: a 100 by 50 box with 100 items at 2 per
  // cell gives sqrt(5000 * 2 / 100) = 10, hence 11 by 6 cells.
  g = std::sqrt(w * h * naKomorke / std::max(n, 1));
  // For items in a nearly straight row the area is tiny while one side is long, so the square root
  // alone would ask for a huge number of cells. Bounding g by the longer side keeps the counts
  // small enough for the casts below.
  g = std::max({g, std::max(w, h) / 4096.0, 1e-6});
  nx = static_cast<int32_t>(w / g) + 1;
  ny = static_cast<int32_t>(h / g) + 1;
}

// Mixes the bits of v, not its value, so 0.0 and -0.0 count as different. The result depends on
// the order of the calls, so swapped coordinates change it too.
uint64_t Miesz(uint64_t h, double v) {
  uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  h ^= b + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

// n must not exceed v.size(). An edit in place to a record between the samples leaves data
// pointer, count and sample alike, so it shows only if LicznikZmianDanych moves or the index is
// invalidated.
template <class T>
TPodpisListy PodpisPunktow(const std::vector<T>& v, int32_t n) {
  TPodpisListy p;
  p.Dane = v.data();
  p.Ilosc = n;
  p.Licznik = LicznikZmianDanych;
  uint64_t h = 1469598103934665603ULL;
  // Below 122 records the step is 1 and all are hashed. With 1000 the step is 16, the loop ends at
  // record 992, and the line after it adds record 999, so a change at the end of the list is seen.
  const int32_t krok = std::max(1, n / 61);
  for (int32_t i = 0; i < n; i += krok) h = Miesz(Miesz(h, v[U(i)].X), v[U(i)].Y);
  if (n > 0) h = Miesz(Miesz(h, v[U(n - 1)].X), v[U(n - 1)].Y);
  p.Probka = h;
  return p;
}
// The template's body is in this file, so other files can link only to the record types
// instantiated here.
template TPodpisListy PodpisPunktow(const std::vector<TPunktNMT>&, int32_t);
template TPodpisListy PodpisPunktow(const std::vector<TPunktPROJ>&, int32_t);
template TPodpisListy PodpisPunktow(const std::vector<TPunktDomiar>&, int32_t);

// ---- points ---------------------------------------------------------------------------------

void TIndeksPunktowEkranu::Uloz() {
  const int32_t n = static_cast<int32_t>(x_.size());
  poczatki_.clear();
  punkty_.clear();
  if (n <= 0) return;
  double xmin = std::numeric_limits<double>::max(), ymin = xmin, xmax = -xmin, ymax = -xmin;
  for (int32_t i = 0; i < n; ++i) {
    xmin = std::min(xmin, x_[U(i)]);
    xmax = std::max(xmax, x_[U(i)]);
    ymin = std::min(ymin, y_[U(i)]);
    ymax = std::max(ymax, y_[U(i)]);
  }
  x0_ = xmin;
  y0_ = ymin;
  Siatka(xmin, ymin, xmax, ymax, n, 2.0, g_, nx_, ny_);
  // a counting sort of the points into their cells, in the list's order within each cell
  poczatki_.assign(U(nx_) * U(ny_) + 1, 0);
  komorki_.resize(U(n));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t cx = std::clamp(static_cast<int32_t>((x_[U(i)] - x0_) / g_), 0, nx_ - 1);
    const int32_t cy = std::clamp(static_cast<int32_t>((y_[U(i)] - y0_) / g_), 0, ny_ - 1);
    komorki_[U(i)] = cy * nx_ + cx;
    // Counting one slot further on makes the running sum give starts. Cells holding 2, 0 and 3
    // points give 0,2,0,3, then 0,2,2,5; filling moves that to 2,2,5,5, and the shift back
    // restores 0,2,2,5. Cell c then owns the range from poczatki_[c] up to poczatki_[c + 1].
    ++poczatki_[U(komorki_[U(i)]) + 1];
  }
  for (size_t k = 1; k < poczatki_.size(); ++k) poczatki_[k] += poczatki_[k - 1];
  punkty_.resize(U(n));
  // each cell's start moves on as it is filled, then back by one cell
  for (int32_t i = 0; i < n; ++i) punkty_[U(poczatki_[U(komorki_[U(i)])]++)] = i;
  for (size_t k = poczatki_.size() - 1; k > 0; --k) poczatki_[k] = poczatki_[k - 1];
  poczatki_[0] = 0;
}

int32_t TIndeksPunktowEkranu::Najblizszy(const plat::Przeksztalcenie& t, int32_t x, int32_t y,
                                   int64_t& m) const {
  m = std::numeric_limits<int64_t>::max();
  if (x_.empty()) return -1;
  const double wx = t.X(x), wy = t.Y(y), k = 1000.0 / t.w.s;
  // Kept in 64 bits until clamped, because a cursor far outside the box can give a cell number
  // beyond int32_t. The search then starts from the nearest border cell.
  const int64_t ccx = static_cast<int64_t>(std::floor((wx - x0_) / g_));
  const int64_t ccy = static_cast<int64_t>(std::floor((wy - y0_) / g_));
  const int32_t cx = static_cast<int32_t>(std::clamp<int64_t>(ccx, 0, nx_ - 1));
  const int32_t cy = static_cast<int32_t>(std::clamp<int64_t>(ccy, 0, ny_ - 1));
  int32_t best = -1;
  auto komorka = [&](int32_t i, int32_t j) {
    const size_t c = U(j) * U(nx_) + U(i);
    for (int32_t a = poczatki_[c]; a < poczatki_[c + 1]; ++a) {
      const int32_t p = punkty_[U(a)];
      const int64_t d = std::llabs(static_cast<int64_t>(x) - t.Kolumna(x_[U(p)])) +
                        std::llabs(static_cast<int64_t>(y) - t.Wiersz(y_[U(p)]));
      // Cells are visited in rings, not in list order, so the earlier index has to be chosen
      // explicitly on equal distances.
      if (d < m || (d == m && p < best)) {
        m = d;
        best = p;
      }
    }
  };
  // every point lies in the grid's box: its distance in each axis is at least the cursor's
  const double x1 = x0_ + nx_ * g_, y1 = y0_ + ny_ * g_;
  const double bx = std::max({x0_ - wx, wx - x1, 0.0}), by = std::max({y0_ - wy, wy - y1, 0.0});
  // A lower bound in pixels of the points outside the block of the rings before r: for each
  // side of the block with cells beyond it, the distance across that side in its axis (and to
  // the box in the other), the least of them; the screen points are cut to whole pixels, so a
  // few pixels are given away.
  auto granica = [&](int32_t r) {
    double d = std::numeric_limits<double>::max();
    // These are the edges of the block already searched, rings 0 to r - 1. With x0_ = 0, g_ = 10,
    // cx = 3, r = 1 and wx = 34 the left side is 4 away and the right 6; if 4 is the least and k =
    // 2, the bound is 4 * 2 - 3 = 5 pixels.
    const int32_t i1 = cx - (r - 1), i2 = cx + (r - 1), j1 = cy - (r - 1), j2 = cy + (r - 1);
    if (i1 > 0) d = std::min(d, std::max(wx - (x0_ + i1 * g_), bx) + by);
    if (i2 < nx_ - 1) d = std::min(d, std::max(x0_ + (i2 + 1) * g_ - wx, bx) + by);
    if (j1 > 0) d = std::min(d, std::max(wy - (y0_ + j1 * g_), by) + bx);
    if (j2 < ny_ - 1) d = std::min(d, std::max(y0_ + (j2 + 1) * g_ - wy, by) + bx);
    // With no cells left on any side d is still the maximum, which exceeds any m and ends the
    // search.
    return d == std::numeric_limits<double>::max() ? d : d * k - 3.0;
  };
  const int32_t rmax = std::max(nx_, ny_);
  for (int32_t r = 0; r <= rmax; ++r) {
    // Stops only when the bound is strictly greater than m: a point at exactly the same distance
    // in a further cell may have an earlier index and must still be seen. Until some point is
    // found the rings keep growing through empty cells.
    if (r > 0 && best >= 0 && granica(r) > static_cast<double>(m)) break;
    const int32_t i1 = cx - r, i2 = cx + r, j1 = cy - r, j2 = cy + r;
    for (int32_t j = std::max(j1, 0); j <= std::min(j2, ny_ - 1); ++j) {
      // The top and bottom rows of a ring are walked whole, the rows between only at their two
      // ends, so no cell is visited twice. At r = 0 this is the single start cell.
      if (j == j1 || j == j2) {
        for (int32_t i = std::max(i1, 0); i <= std::min(i2, nx_ - 1); ++i) komorka(i, j);
      } else {
        if (i1 >= 0) komorka(i1, j);
        if (i2 < nx_) komorka(i2, j);
      }
    }
  }
  return best;
}

// ---- segments -------------------------------------------------------------------------------

void TIndeksOdcinkow::Uloz() {
  const int32_t n = static_cast<int32_t>(xa_.size());
  poczatki_.clear();
  odcinki_.clear();
  dlugie_.clear();
  h_ = 0.0;
  if (n <= 0) return;
  double xmin = std::numeric_limits<double>::max(), ymin = xmin, xmax = -xmin, ymax = -xmin;
  for (int32_t i = 0; i < n; ++i) {
    const double sx = (xa_[U(i)] + xb_[U(i)]) / 2, sy = (ya_[U(i)] + yb_[U(i)]) / 2;
    xmin = std::min(xmin, sx);
    xmax = std::max(xmax, sx);
    ymin = std::min(ymin, sy);
    ymax = std::max(ymax, sy);
  }
  x0_ = xmin;
  y0_ = ymin;
  Siatka(xmin, ymin, xmax, ymax, n, 2.0, g_, nx_, ny_);
  // a segment sits in the cell of its midpoint; h_ is the largest half-extent of those so
  // kept, the longer ones are tested every time
  const double limit = 8.0 * g_;
  komorki_.resize(U(n));
  poczatki_.assign(U(nx_) * U(ny_) + 1, 0);
  for (int32_t i = 0; i < n; ++i) {
    const double hx = std::fabs(xb_[U(i)] - xa_[U(i)]) / 2, hy = std::fabs(yb_[U(i)] - ya_[U(i)]) / 2;
    // One very long segment in the grid would raise h_ and so widen the window of each query. With
    // g_ = 10 the limit is 80: a segment 150 wide (half 75) goes into a cell, one 200 wide (half
    // 100) is kept aside.
    if (std::max(hx, hy) > limit) {
      dlugie_.push_back(i);
      komorki_[U(i)] = -1;
      continue;
    }
    h_ = std::max({h_, hx, hy});
    const double sx = (xa_[U(i)] + xb_[U(i)]) / 2, sy = (ya_[U(i)] + yb_[U(i)]) / 2;
    const int32_t cx = std::clamp(static_cast<int32_t>((sx - x0_) / g_), 0, nx_ - 1);
    const int32_t cy = std::clamp(static_cast<int32_t>((sy - y0_) / g_), 0, ny_ - 1);
    komorki_[U(i)] = cy * nx_ + cx;
    ++poczatki_[U(komorki_[U(i)]) + 1];
  }
  for (size_t c = 1; c < poczatki_.size(); ++c) poczatki_[c] += poczatki_[c - 1];
  // Segments kept aside were never counted, so the last running sum is the number in cells, which
  // can be less than n.
  odcinki_.resize(U(poczatki_.back()));
  // each cell's start moves on as it is filled, then back by one cell
  for (int32_t i = 0; i < n; ++i)
    if (komorki_[U(i)] >= 0) odcinki_[U(poczatki_[U(komorki_[U(i)])]++)] = i;
  for (size_t c = poczatki_.size() - 1; c > 0; --c) poczatki_[c] = poczatki_[c - 1];
  poczatki_[0] = 0;
}

int32_t TIndeksOdcinkow::Najblizszy(const plat::Przeksztalcenie& t, int32_t x, int32_t y,
                                    double limit, double& d) const {
  d = 10000000.0;
  if (xa_.empty()) return -1;
  int32_t best = -1;
  auto test = [&](int32_t i) {
    const double e = Funkcje.OdlegloscOdOdcinka(t.Kolumna(xa_[U(i)]), t.Wiersz(ya_[U(i)]),
                                                t.Kolumna(xb_[U(i)]), t.Wiersz(yb_[U(i)]), x, y);
    // The test against limit is strict, and the tie rule makes the result independent of the order
    // in which the long segments and the cells are tried.
    if (e < limit && (e < d || (e == d && i < best))) {
      d = e;
      best = i;
    }
  };
  for (int32_t i : dlugie_) test(i);
  if (poczatki_.empty()) return best;
  // the distance answers 10000 for a pixel more than 10 pixels off the segment's bounding box
  // (screen points cut to whole pixels: 2 more); the bounding box lies within h_ of the
  // midpoint
  const double wx = t.X(x), wy = t.Y(y), k = 1000.0 / t.w.s;
  // Half the window's side in world units: 12 pixels plus the reach of a segment from its
  // midpoint. With k = 2 and h_ = 5 it is 6 + 5 = 11. Segments outside it would answer 10000, so
  // leaving them out changes nothing for limits up to 10000.
  const double r = 12.0 / k + h_;
  auto kol = [&](double v) {
    // Clamped as a double before the cast, since a far value would not fit int32_t. The extra
    // values -1 and nx_ mark a window wholly beside the grid: i2 becomes -1 or i1 becomes nx_, and
    // the loops do not run.
    return static_cast<int32_t>(std::clamp<double>(std::floor((v - x0_) / g_), -1.0, nx_));
  };
  auto wie = [&](double v) {
    return static_cast<int32_t>(std::clamp<double>(std::floor((v - y0_) / g_), -1.0, ny_));
  };
  const int32_t i1 = std::max(kol(wx - r), 0), i2 = std::min(kol(wx + r), nx_ - 1);
  const int32_t j1 = std::max(wie(wy - r), 0), j2 = std::min(wie(wy + r), ny_ - 1);
  for (int32_t j = j1; j <= j2; ++j)
    for (int32_t i = i1; i <= i2; ++i) {
      const size_t c = U(j) * U(nx_) + U(i);
      for (int32_t a = poczatki_[c]; a < poczatki_[c + 1]; ++a) test(odcinki_[U(a)]);
    }
  return best;
}

// ---- one set --------------------------------------------------------------------------------

struct TIndeksZbioru::Trojkaty {
  // The struct is only declared in the header, which therefore need not know TSiatkaTrojkatow. The
  // shared_ptr takes its deleter where make_shared is called, so the type may stay incomplete
  // elsewhere.
  explicit Trojkaty(const TZbiorNMT& z) : s(z) {}
  TSiatkaTrojkatow s;
};

// Samples the end coordinates given by Konce rather than the line records, so a moved end counts
// as a change of a sampled line. Konce must be valid for every i below IloscLinii.
TPodpisListy PodpisLinii(const TZbiorNMT& z) {
  TPodpisListy p;
  p.Dane = z.Linie.data();
  p.Ilosc = z.IloscLinii;
  p.Licznik = LicznikZmianDanych;
  uint64_t h = 1469598103934665603ULL;
  const int32_t krok = std::max(1, z.IloscLinii / 61);
  for (int32_t i = 0; i < z.IloscLinii; i += krok) {
    const TKonceNMT k = z.Konce(i);
    h = Miesz(Miesz(Miesz(Miesz(h, k.XA), k.YA), k.XB), k.YB);
  }
  p.Probka = h;
  return p;
}

TPodpisListy PodpisTrojkatow(const TZbiorNMT& z) {
  TPodpisListy p;
  p.Dane = z.Trojkaty.data();
  p.Ilosc = z.IloscTrojkatow;
  p.Licznik = LicznikZmianDanych;
  uint64_t h = 1469598103934665603ULL;
  const int32_t krok = std::max(1, z.IloscTrojkatow / 61);
  for (int32_t i = 0; i < z.IloscTrojkatow; i += krok) {
    const TRogiNMT r = z.Rogi(i);
    h = Miesz(Miesz(Miesz(Miesz(Miesz(Miesz(h, r.X1), r.Y1), r.X2), r.Y2), r.X3), r.Y3);
  }
  p.Probka = h;
  return p;
}

const TIndeksPunktowEkranu& TIndeksZbioru::Punkty() {
  // The smaller of the declared count and the real size is used, so neither the signature nor the
  // build reads past the vector.
  const TPodpisListy p = PodpisPunktow(z_.Punkty.Odczyt(), std::min<int32_t>(z_.IloscPunktow, static_cast<int32_t>(z_.Punkty.size())));
  if (!(p == pp_)) {
    punkty_.Buduj(static_cast<int32_t>(p.Ilosc), [&](int32_t i, double& x, double& y) {
      x = z_.Punkty[U(i)].X;
      y = z_.Punkty[U(i)].Y;
    });
    // Stored only after the build has finished: if Buduj throws, the old signature remains and the
    // next call builds again.
    pp_ = p;
  }
  return punkty_;
}

const TIndeksOdcinkow& TIndeksZbioru::Linie() {
  const TPodpisListy p = PodpisLinii(z_);
  if (!(p == pl_)) {
    linie_.Buduj(z_.IloscLinii, [&](int32_t i, double& xa, double& ya, double& xb, double& yb) {
      const TKonceNMT k = z_.Konce(i);
      xa = k.XA;
      ya = k.YA;
      xb = k.XB;
      yb = k.YB;
    });
    pl_ = p;
  }
  return linie_;
}

int32_t TIndeksZbioru::Trojkat(double x, double y) {
  const TPodpisListy p = PodpisTrojkatow(z_);
  if (!trojkaty_ || !(p == pt_)) {
    trojkaty_ = std::make_shared<Trojkaty>(z_);
    pt_ = p;
  }
  return trojkaty_->s.OstatniTrojkat(x, y);
}

void TIndeksZbioru::Uniewaznij() {
  // A default signature has the count -1, which a list of zero or more items cannot match, so the
  // next query rebuilds. The point and segment grids keep their memory until then; the triangle
  // grid is freed at once.
  pp_ = pl_ = pt_ = TPodpisListy{};
  trojkaty_.reset();
}

TIndeksZbioru& IndeksTEREN() {
  // Made on the first call and bound to the model by reference, so later changes to the model are
  // seen through its signature.
  static TIndeksZbioru i(TEREN);
  return i;
}
TIndeksZbioru& IndeksWspP() {
  static TIndeksZbioru i(WspP);
  return i;
}
TIndeksZbioru& IndeksNMT() {
  static TIndeksZbioru i(NMT);
  return i;
}

namespace {
template <class T>
const TIndeksPunktowEkranu& IndeksListy(const TLista<T>& l, TPodpisListy& podpis, TIndeksPunktowEkranu& ind) {
  // podpis and ind must be the pair that belongs to this list; sharing one signature between two
  // lists would force rebuilds or return the wrong grid.
  const TPodpisListy p = PodpisPunktow(l.Dane, std::min<int32_t>(l.Ilosc, static_cast<int32_t>(l.Dane.size())));
  if (!(p == podpis)) {
    ind.Buduj(static_cast<int32_t>(p.Ilosc), [&](int32_t i, double& x, double& y) {
      x = l.Dane[U(i)].X;
      y = l.Dane[U(i)].Y;
    });
    podpis = p;
  }
  return ind;
}
TPodpisListy podpisWsp, podpisDom;
TIndeksPunktowEkranu indeksWsp, indeksDom;
}  // namespace

const TIndeksPunktowEkranu& IndeksPktWsp() { return IndeksListy(PktWsp, podpisWsp, indeksWsp); }
const TIndeksPunktowEkranu& IndeksPktDom() { return IndeksListy(PktDom, podpisDom, indeksDom); }

void UniewaznijIndeksyEkranu() {
  IndeksTEREN().Uniewaznij();
  IndeksWspP().Uniewaznij();
  IndeksNMT().Uniewaznij();
  // Clearing the signatures is enough here, as IndeksListy compares them before it hands out a
  // grid.
  podpisWsp = podpisDom = TPodpisListy{};
}

}  // namespace pelago
