// Generation of the NMT working set: lines by sector searches in cells, then triangles.
//
// The searches of each cell are defined over its work set (the points and lines of the cell
// and its neighbours, in the set's order). Scanning that set for every candidate is quadratic
// in practice, so this code answers the same questions through spatial indexes: a fine grid
// of the points and one of the lines (each line in every grid cell it passes), and the lines
// at each point for the triangle search. Membership in the work set is tested exactly on the
// windows, and where the order of the work set decides (the first of equally near points, the
// order candidates are tried in, the last of several matching lines), the index order is
// restored, so the lines and triangles and their order are those of the plain scans.
//
// What does not depend on the order (the searches over the points, the tests against the lines
// present when the passes start, the static parts of the triangle tries) runs on worker threads;
// what the order decides runs afterwards on the calling thread, in the scans' order.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <numbers>
#include <span>
#include <unordered_map>
#include <utility>
#include <thread>
#include <type_traits>
#include <vector>

#include "common/runtime/procesor.h"
#if defined(DROGI_AVX2)
#include <immintrin.h>
#endif

#include "common/geometry/komorki.h"
#include "common/geometry/zasieg.h"
#include "common/runtime/pamiec.h"
#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// Gives a list's memory up.
template <class V>
void Zwolnij(V& v) {
  V().swap(v);
}

// (the steps' lists of a million points come in afresh one after another: their fresh room of
// many megabytes is backed by large pages)
using rt::NaRozmiar;
using rt::Zarezerwuj;

// A half-open window: minimum <= coordinate < maximum on both axes.
struct TOknoNMT {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  bool W(double x, double y) const { return xmin <= x && x < xmax && ymin <= y && y < ymax; }
};

// A point of the point grid with its coordinates kept beside its index (the searches read the
// coordinates of many points and few of their records) and its index in the set, whose order
// decides ties.
struct PunktSiatki {
  double x, y;
  int32_t i;
  int32_t n;
};

// A regular grid over the model's extent; cell (cx, cy) of a coordinate by one formula, so
// registration and queries agree. The points of each cell are kept together, with their
// coordinates, in the order of their numbers.
// The box of a triangle whose points are read whole, in cells (see PrzebiegiWTrojkacie).
constexpr int64_t kKomorekPudelka = 64;

class Siatka {
 public:
  void Ustaw(double x0, double y0, double x1, double y1, double krok) {
    x0_ = x0;
    y0_ = y0;
    g_ = krok;
    nx_ = static_cast<int32_t>(std::min((x1 - x0) / g_, 4.0e6)) + 1;
    ny_ = static_cast<int32_t>(std::min((y1 - y0) / g_, 4.0e6)) + 1;
    od_.clear();
    xy_.clear();
  }
  int32_t KX(double x) const { return Ogranicz((x - x0_) / g_, nx_); }
  int32_t KY(double y) const { return Ogranicz((y - y0_) / g_, ny_); }
  size_t Nr(int32_t cx, int32_t cy) const { return static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx); }
  // The cells of the box of a segment widened by m.
  geo::TKomorki Komorki(double x1, double y1, double x2, double y2, double m) const {
    geo::TKomorki k;
    k.c1 = KX(std::min(x1, x2) - m);
    k.c2 = KX(std::max(x1, x2) + m);
    k.r1 = KY(std::min(y1, y2) - m);
    k.r2 = KY(std::max(y1, y2) + m);
    return k;
  }
  // Points 0 .. n-1 (coordinates by xy(i), index in the set by nr(i)) into their cells.
  template <class F, class G>
  void UstawPunkty(int32_t n, F&& xy, G&& nr) {
    const size_t nk = IloscKomorek();
    std::vector<int32_t> kom;
    kom.resize(U(n));
    rt::WKawalkach(n, rt::IloscKawalkow(n, 8192), [&](int32_t, int64_t od, int64_t do_) {
      for (int64_t i = od; i < do_; ++i) {
        const auto [x, y] = xy(static_cast<int32_t>(i));
        kom[static_cast<size_t>(i)] = static_cast<int32_t>(Nr(KX(x), KY(y)));
      }
    });
    // (the counts two places further on: the running sum holds at k + 1 the start of cell k,
    // the cell's cursor as its points are written, left at the start of cell k + 1; no copy of
    // the starts is made for the cursors)
    od_.resize(nk + 2);
    for (int32_t k : kom) ++od_[U(k) + 2];
    for (size_t k = 1; k <= nk + 1; ++k) od_[k] += od_[k - 1];
    NaRozmiar(xy_, U(n));
    for (int32_t i = 0; i < n; ++i) {
      const auto [x, y] = xy(i);
      xy_[U(od_[U(kom[U(i)]) + 1]++)] = {x, y, i, nr(i)};
    }
    od_.pop_back();
  }
  // The points of cell k.
  std::pair<const PunktSiatki*, const PunktSiatki*> Punkty(size_t k) const {
    return {xy_.data() + od_[k], xy_.data() + od_[k + 1]};
  }
  // The points of the cells within r of (x, y) on both axes, ring by ring outwards from the
  // cell of (x, y), as runs of cells: of each ring its first and last rows whole and the two
  // cells of each row between (the cells of a row lie together), f(first, end) for each; a ring
  // all of whose points lie farther than limit() is not visited, nor are the rings after it, nor
  // a run of cells c1 .. c2 of row w for which pomin(c1, c2, w) says so.
  template <class G, class P, class F>
  void PrzebiegiOdSrodka(double x, double y, double r, G&& limit, P&& pomin, F&& f) const {
    if (od_.empty()) return;
    const int32_t cx = KX(x), cy = KY(y);
    const int32_t c1 = KX(x - r), c2 = KX(x + r), r1 = KY(y - r), r2 = KY(y + r);
    const int32_t mmax = std::max({cx - c1, c2 - cx, cy - r1, r2 - cy});
    auto przebieg = [&](int32_t ca, int32_t cb, int32_t w) {
      const PunktSiatki* const od = xy_.data() + od_[Nr(ca, w)];
      const PunktSiatki* const do_ = xy_.data() + od_[Nr(cb, w) + 1];
      if (od != do_ && !pomin(ca, cb, w)) f(od, do_);
    };
    for (int32_t m = 0; m <= mmax; ++m) {
      if (m >= 1 && (m - 1) * g_ > limit()) break;
      const int32_t ca = std::max(c1, cx - m), cb = std::min(c2, cx + m);
      const int32_t wa = std::max(r1, cy - m), wb = std::min(r2, cy + m);
      for (int32_t w = wa; w <= wb; ++w) {
        if (w == cy - m || w == cy + m) {
          przebieg(ca, cb, w);
        } else {
          if (cx - m >= c1) przebieg(cx - m, cx - m, w);
          if (m > 0 && cx + m <= c2) przebieg(cx + m, cx + m, w);
        }
      }
    }
  }

  // The points of the cells that a rectangle touches, row by row: f(first, end) for each row's
  // run of cells (cells of a row lie together); when f returns false this stops and does too.
  template <class F>
  bool PrzebiegiWProstokacie(double xmin, double ymin, double xmax, double ymax, F&& f) const {
    if (od_.empty()) return true;
    const int32_t c1 = KX(xmin), c2 = KX(xmax), r1 = KY(ymin), r2 = KY(ymax);
    for (int32_t r = r1; r <= r2; ++r) {
      if (!f(xy_.data() + od_[Nr(c1, r)], xy_.data() + od_[Nr(c2, r) + 1])) return false;
    }
    return true;
  }
  // The points of the cells that a rectangle touches, with their coordinates.
  template <class F>
  void PunktyWProstokacie(double xmin, double ymin, double xmax, double ymax, F&& f) const {
    PrzebiegiWProstokacie(xmin, ymin, xmax, ymax, [&](const PunktSiatki* od, const PunktSiatki* do_) {
      for (const PunktSiatki* p = od; p != do_; ++p) f(*p);
      return true;
    });
  }

  // The points of the cells that triangle (x[k], y[k]) may hold, row by row: f(first, end) for
  // each row's run of cells, the columns limited to the triangle's part within the row's band,
  // with room for the rounding of the cell formula and of the side tests; the rows of the grid's
  // edges (they also hold the points beyond the grid) are taken to reach on without end. A
  // triangle so thin that its sides' signs may not agree gets its whole box. When f returns
  // false this stops and does too.
  template <class F>
  bool PrzebiegiWTrojkacie(const double (&x)[3], const double (&y)[3], F&& f) const {
    if (od_.empty()) return true;
    // (a triangle whose box spans up to kKomorekPudelka cells reads the whole box: the
    // points of the cells it would spare cost less than working out which they are)
    // (the box's cells hold every cell the clipped rows below take: those stay within it)
    const int32_t k1 = KX(std::min({x[0], x[1], x[2]})), k2 = KX(std::max({x[0], x[1], x[2]}));
    const int32_t w1 = KY(std::min({y[0], y[1], y[2]})), w2 = KY(std::max({y[0], y[1], y[2]}));
    if (int64_t{k2 - k1 + 1} * (w2 - w1 + 1) <= kKomorekPudelka) {
      for (int32_t w = w1; w <= w2; ++w) {
        if (!f(xy_.data() + od_[Nr(k1, w)], xy_.data() + od_[Nr(k2, w) + 1])) return false;
      }
      return true;
    }
    return KomorkiWTrojkacie(x, y, [&](int32_t r, int32_t c1, int32_t c2) {
      return f(xy_.data() + od_[Nr(c1, r)], xy_.data() + od_[Nr(c2, r) + 1]);
    });
  }
  // The same runs as PrzebiegiWTrojkacie, each as f(row, first column, last column).
  template <class F>
  bool KomorkiWTrojkacie(const double (&x)[3], const double (&y)[3], F&& f) const {
    const double xmin = std::min({x[0], x[1], x[2]}), xmax = std::max({x[0], x[1], x[2]});
    const double ymin = std::min({y[0], y[1], y[2]}), ymax = std::max({y[0], y[1], y[2]});
    const int32_t r1 = KY(ymin), r2 = KY(ymax);
    const double rozmiar = (xmax - xmin) + (ymax - ymin);
    const double pole2 = std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]));
    if (r1 == r2 || !(pole2 > 1e-8 * rozmiar * rozmiar)) {
      const int32_t c1 = KX(xmin), c2 = KX(xmax);
      for (int32_t r = r1; r <= r2; ++r) {
        if (!f(r, c1, c2)) return false;
      }
      return true;
    }
    const double zapas = 1e-9 * (std::max(std::fabs(xmin), std::fabs(xmax)) + std::max(std::fabs(ymin), std::fabs(ymax)) +
                                 std::fabs(x0_) + std::fabs(y0_) + g_) + 1e-6;
    for (int32_t r = r1; r <= r2; ++r) {
      const double ya = r == 0 ? ymin : std::max(ymin, y0_ + r * g_ - zapas);
      const double yb = r == ny_ - 1 ? ymax : std::min(ymax, y0_ + (r + 1) * g_ + zapas);
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (int k = 0; k < 3; ++k) {
        if (y[k] >= ya && y[k] <= yb) {
          lo = std::min(lo, x[k]);
          hi = std::max(hi, x[k]);
        }
        const int m = (k + 1) % 3;
        for (const double yc : {ya, yb}) {
          if ((y[k] < yc && yc < y[m]) || (y[m] < yc && yc < y[k])) {
            const double xc = x[k] + (yc - y[k]) * (x[m] - x[k]) / (y[m] - y[k]);
            lo = std::min(lo, xc);
            hi = std::max(hi, xc);
          }
        }
      }
      if (!(lo <= hi)) continue;
      const int32_t c1 = KX(std::max(xmin, lo - zapas)), c2 = KX(std::min(xmax, hi + zapas));
      if (!f(r, c1, c2)) return false;
    }
    return true;
  }

  // The points of the cells a circle reaches, row by row: f(first, end) for each row's run of
  // cells (cells of a row lie together), the columns limited to those the circle can reach in
  // that row, with room for the rounding of the cell formula.
  template <class F>
  void PrzebiegiWKole(double x, double y, double r, F&& f) const {
    if (od_.empty()) return;
    const int32_t r1 = KY(y - r), r2 = KY(y + r);
    for (int32_t w = r1; w <= r2; ++w) {
      const double pol = PolCieciwy(w, y, r);
      const int32_t c1 = KX(x - pol), c2 = KX(x + pol);
      f(xy_.data() + od_[Nr(c1, w)], xy_.data() + od_[Nr(c2, w) + 1]);
    }
  }
  // The half-width about the centre's first coordinate that row w's run needs for every point
  // within r of a centre of second coordinate y (with room for the rounding of the cells).
  double PolCieciwy(int32_t w, double y, double r) const {
    const double zapas = 1e-9 * (std::fabs(y) + std::fabs(y0_) + g_) + 1e-6;
    double pol = r;
    if (w > 0 && w < ny_ - 1) {
      const double ya = y0_ + w * g_, yb = y0_ + (w + 1) * g_;
      const double dy = std::max({0.0, ya - y, y - yb}) - zapas;
      if (dy > 0.0) pol = std::sqrt(std::max(0.0, r * r - dy * dy)) + zapas;
    }
    return pol;
  }

  // The points of the cells within rb of (x, y), as PrzebiegiWKole gives them, and of the cells
  // of the band of half-width `pas` about x from y - dol to y + gora (both within r, r >= rb),
  // each cell once. (rb >= r: the cells within r.)
  template <class F>
  void PrzebiegiWKoleIPasie(double x, double y, double r, double rb, double pas, double gora, double dol,
                            F&& f) const {
    if (!(rb < r)) {
      PrzebiegiWKole(x, y, r, f);
      return;
    }
    if (od_.empty()) return;
    WierszeKolaIPasa(x, y, rb, pas, gora, dol, [&](int32_t w, int32_t c1, int32_t c2) {
      f(xy_.data() + od_[Nr(c1, w)], xy_.data() + od_[Nr(c2, w) + 1]);
    });
  }

  // The cells within rb of (x, y) and of the band of half-width `pas` about x from y - dol to
  // y + gora, as one run of columns c1..c2 a row: g(w, c1, c2), row by row.
  template <class G>
  void WierszeKolaIPasa(double x, double y, double rb, double pas, double gora, double dol, G&& g) const {
    const int32_t b1 = KY(y - rb), b2 = KY(y + rb);
    const int32_t r1 = std::min(KY(y - dol), b1), r2 = std::max(KY(y + gora), b2);
    const int32_t p1 = KX(x - pas), p2 = KX(x + pas);
    for (int32_t w = r1; w <= r2; ++w) {
      int32_t c1 = p1, c2 = p2;
      if (w >= b1 && w <= b2) {
        const double pol = PolCieciwy(w, y, rb);
        // (both runs hold x's cell: together one run)
        c1 = std::min(c1, KX(x - pol));
        c2 = std::max(c2, KX(x + pol));
      }
      g(w, c1, c2);
    }
  }

  // The points of the cells PrzebiegiWKoleIPasie gives (rb < r) and of the cells within r on
  // both axes that the triangles `kliny` (corners x, y, x, y, x, y) may hold, each cell once:
  // f(first, end) for each run of cells of a row, row by row. `runy` is scratch.
  template <class F>
  void PrzebiegiWKoleIPasieIKlinach(double x, double y, double r, double rb, double pas, double gora, double dol,
                                    const std::vector<std::array<double, 6>>& kliny,
                                    std::vector<std::array<int32_t, 3>>& runy, F&& f) const {
    if (od_.empty()) return;
    runy.clear();
    const int32_t r1 = KY(y - r), r2 = KY(y + r);
    const int32_t k1 = KX(x - r), k2 = KX(x + r);
    WierszeKolaIPasa(x, y, rb, pas, gora, dol, [&](int32_t w, int32_t c1, int32_t c2) { runy.push_back({w, c1, c2}); });
    for (const auto& t : kliny) {
      const double tx[3] = {t[0], t[2], t[4]}, ty[3] = {t[1], t[3], t[5]};
      KomorkiWTrojkacie(tx, ty, [&](int32_t w, int32_t c1, int32_t c2) {
        c1 = std::max(c1, k1);
        c2 = std::min(c2, k2);
        if (w >= r1 && w <= r2 && c1 <= c2) runy.push_back({w, c1, c2});
        return true;
      });
    }
    std::sort(runy.begin(), runy.end());
    // (runs of a row that overlap or touch, joined)
    std::array<int32_t, 3> b = runy.front();
    for (size_t i = 1; i <= runy.size(); ++i) {
      if (i < runy.size() && runy[i][0] == b[0] && runy[i][1] <= b[2] + 1) {
        b[2] = std::max(b[2], runy[i][2]);
        continue;
      }
      f(xy_.data() + od_[Nr(b[1], b[0])], xy_.data() + od_[Nr(b[2], b[0]) + 1]);
      if (i < runy.size()) b = runy[i];
    }
  }

  // The box of cells c1 .. c2 of row w that holds their points' coordinates, widened by `zapas`
  // for the rounding of the cell formula; false for cells of the grid's edge (which also hold
  // the points beyond the grid).
  bool PudelkoKomorek(int32_t c1, int32_t c2, int32_t w, double zapas, double& xa, double& ya, double& xb,
                      double& yb) const {
    if (c1 <= 0 || w <= 0 || c2 >= nx_ - 1 || w >= ny_ - 1) return false;
    xa = x0_ + c1 * g_ - zapas;
    xb = x0_ + (c2 + 1) * g_ + zapas;
    ya = y0_ + w * g_ - zapas;
    yb = y0_ + (w + 1) * g_ + zapas;
    return true;
  }

  // The columns c1..c2 of row r narrowed to those of the segment's part within the row's band,
  // both widened by m (the rows of the grid's edges, which also hold what lies beyond it, taken
  // to reach on without end).
  void KolumnyOdcinka(double x1, double y1, double x2, double y2, double m, int32_t r, int32_t& c1,
                      int32_t& c2) const {
    const double ya = r == 0 ? -std::numeric_limits<double>::infinity() : y0_ + r * g_ - m;
    const double yb = r == ny_ - 1 ? std::numeric_limits<double>::infinity() : y0_ + (r + 1) * g_ + m;
    double t0 = 0.0, t1 = 1.0;
    const double dy = y2 - y1;
    if (dy != 0.0) {
      double ta = (ya - y1) / dy, tb = (yb - y1) / dy;
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (!(t0 <= t1)) return;  // (rounding: the box's columns kept)
    }
    const double dx = x2 - x1;
    const double xa = x1 + t0 * dx, xb = x1 + t1 * dx;
    c1 = std::max(c1, KX(std::min(xa, xb) - m));
    c2 = std::min(c2, KX(std::max(xa, xb) + m));
  }
  double Krok() const { return g_; }

  // The points given up (no query may follow).
  void Zwolnij() {
    pelago::Zwolnij(od_);
    pelago::Zwolnij(xy_);
  }

  size_t IloscKomorek() const { return static_cast<size_t>(nx_) * static_cast<size_t>(ny_); }
  int32_t NX() const { return nx_; }
  int32_t NY() const { return ny_; }
  // The cells a segment widened by e passes, column by column from the segment's start, and in
  // each column from the start's side, naming each cell by its index.
  template <class F>
  bool PoOdcinkuIndeksy(double x1, double y1, double x2, double y2, double e, F&& f) const {
    const double dx = x2 - x1, dy = y2 - y1;
    const int32_t c1 = KX(x1 - (dx >= 0 ? e : -e)), c2 = KX(x2 + (dx >= 0 ? e : -e));
    const int32_t krok = c2 >= c1 ? 1 : -1;
    for (int32_t c = c1;; c += krok) {
      // The part of the segment within the column's slab widened by e.
      double t0 = 0.0, t1 = 1.0;
      if (dx != 0.0) {
        const double xa = x0_ + c * g_ - e, xb = x0_ + (c + 1) * g_ + e;
        double ta = (xa - x1) / dx, tb = (xb - x1) / dx;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(0.0, ta);
        t1 = std::min(1.0, tb);
      }
      if (c == c1) t0 = 0.0;
      if (c == c2) t1 = 1.0;
      if (t0 <= t1) {
        const double ya = y1 + t0 * dy, yb = y1 + t1 * dy;
        int32_t r1 = KY(std::min(ya, yb) - e), r2 = KY(std::max(ya, yb) + e);
        if (dy < 0) std::swap(r1, r2);
        const int32_t kr = r2 >= r1 ? 1 : -1;
        for (int32_t r = r1;; r += kr) {
          if (!f(static_cast<size_t>(r) * static_cast<size_t>(nx_) + U(c))) return false;
          if (r == r2) break;
        }
      }
      if (c == c2) break;
    }
    return true;
  }
 private:
  // The cell floor(v) of a coordinate's offset in steps v, held within 0 .. n - 1 (0 for NaN).
  // (Below 1 the floor is at most 0, from 1 on it is the integer part, which the conversion
  // takes, and floor(v) >= n - 1 just where v >= n - 1.)
  static int32_t Ogranicz(double v, int32_t n) {
    if (!(v >= 1.0)) return 0;
    if (v >= n - 1) return n - 1;
    return static_cast<int32_t>(v);
  }
  double x0_ = 0, y0_ = 0, g_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> od_;        // cell k holds xy_[od_[k]] .. xy_[od_[k + 1]]
  std::vector<PunktSiatki> xy_;
};

constexpr double kEpsLinii = 1e-3;   // registration and crossing queries of lines
constexpr double kMarginesProb = 0.02;  // the line tries' registration about their walks
// The line tries are settled one by one, not by the threads' lists of conflicts, where at most
// this many cores are free: on two cores (a million points, bench_pelago_tin) the threads' way
// took 1.1 - 1.4 times the CPU, for about the same wall time on uniform points and 1.06 - 1.16
// times it on survey strings; on four it took 0.8 times the wall time on uniform points.
constexpr int32_t kPoKoleiDo = 2;
// Where no more than this many cores are free the last pass finds each core point's candidates
// at its turn, with the lines it added before in the ring (a pass of one thread); on two free
// cores its candidates are made on both first (a million survey-string points on two cores, the
// generator alone and the command from the window: 1.14 - 1.24 times the CPU, 0.85 - 0.97 times
// the wall time).
constexpr int32_t kWSwojejKoleiDo = 1;
// The last pass's cut of candidates by direction: this many ranges of the pseudo-angle (a power
// of two, so that the range of a pseudo-angle is worked out exactly), kBinyNaJednostke a unit.
constexpr int32_t kBinyCiecia = 256;
constexpr double kBinyNaJednostke = kBinyCiecia / 4;
constexpr double kDrobniejDlaTrojkatow = 3.0;  // the triangle half's point cells: this many times finer
constexpr double kSkupione = 8.0;  // points a held cell beyond which the line half's point cells are finer too
constexpr double kKomorekNaProbeSkupien = 4.0;  // the line tries' grid on clusters: at most this many cells a try

// A point's plan coordinates.
struct TPunkt2 {
  double X, Y;
};

// The ends of a segment (a try of a line), kept apart for the searches that read many of them.
struct KoncowkiLinii {
  double XA, YA, XB, YB;
};

// The box of a segment a-b for the tests of other segments against it: a crossing lies inside
// both segments' ranges of the first coordinate (the crossing test asks for 1e-7 inside), and
// the second coordinates are compared with a margin far above rounding, so a segment whose box
// lies apart neither crosses a-b nor joins its points (within 1e-6). Written without a branch:
// the walks test many segments, about half of them apart in no pattern.
struct PudelkoOdcinka {
  double xmin, xmax, ymin, ymax;
  PudelkoOdcinka(double ax, double ay, double bx, double by)
      : xmin(std::min(ax, bx) - 1e-6), xmax(std::max(ax, bx) + 1e-6), ymin(std::min(ay, by) - 1e-2),
        ymax(std::max(ay, by) + 1e-2) {}
  bool Osobno(double xa, double ya, double xb, double yb) const {
    return (std::max(xa, xb) < xmin) | (std::min(xa, xb) > xmax) | (std::max(ya, yb) < ymin) |
           (std::min(ya, yb) > ymax);
  }
  bool Osobno(const KoncowkiLinii& n) const { return Osobno(n.XA, n.YA, n.XB, n.YB); }
};

template <class L>
bool LiniaLaczy(const L& l, double px, double py, double qx, double qy) {
  auto rowne = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  return (rowne(l.XA, px) && rowne(l.YA, py) && rowne(l.XB, qx) && rowne(l.YB, qy)) ||
         (rowne(l.XA, qx) && rowne(l.YA, qy) && rowne(l.XB, px) && rowne(l.YB, py));
}

// A line closing a gap of a point's ring, tested against the many candidates of the point.
using LiniaPierscienia = OdcinekPrzeciec;

// The items one walk has met already, for walks that meet an item in each of the several
// cells it lies in: a small table of (walk, item) keys that needs no clearing between walks.
// Where the table is crowded an item may be taken as new again: the walk then tests it twice,
// as it would without the table, with the same answer.
class Widziane {
 public:
  void NowaDroga() {
    if (++droga_ == 0) {
      t_.fill(0);
      droga_ = 1;
    }
  }
  // True the first time this walk meets x.
  bool Pierwszy(uint32_t x) {
    const uint64_t klucz = (uint64_t{droga_} << 32) | x;
    size_t h = (x * 0x9E3779B1u) >> (32 - kBity);
    for (int s = 0; s < 8; ++s, h = (h + 1) & (kRozmiar - 1)) {
      const uint64_t v = t_[h];
      if (v == klucz) return false;
      if (static_cast<uint32_t>(v >> 32) != droga_) {
        t_[h] = klucz;
        return true;
      }
    }
    return true;
  }

 private:
  static constexpr int kBity = 9;
  static constexpr size_t kRozmiar = size_t{1} << kBity;
  uint32_t droga_ = 0;
  std::array<uint64_t, kRozmiar> t_{};
};

// The items of [od, do_) that `poza` does not leave out, given to f in order; false, stopping
// there, as soon as f gives false. `poza` is worked out without a branch on each item, up to 64
// items at a time, before f sees those left: where about half the items are left out, in no
// pattern, a branch on each costs more than the test itself.
// (Numbers are kept as they are, records by their places.)
template <class T, class P, class F>
bool PoPrzesianiu(const T* od, const T* do_, P&& poza, F&& f) {
  constexpr bool wprost = std::is_arithmetic_v<T>;
  using Zostaly = std::conditional_t<wprost, T, const T*>;
  for (const T* it = od; it != do_;) {
    const T* const doKawalka = it + std::min<std::ptrdiff_t>(64, do_ - it);
    Zostaly zostale[64];
    size_t m = 0;
    for (; it != doKawalka; ++it) {
      if constexpr (wprost) {
        zostale[m] = *it;
      } else {
        zostale[m] = it;
      }
      m += poza(*it) ? 0 : 1;
    }
    for (size_t j = 0; j < m; ++j) {
      if constexpr (wprost) {
        if (!f(zostale[j])) return false;
      } else {
        if (!f(*zostale[j])) return false;
      }
    }
  }
  return true;
}

// Appends to lists kept as one array (list k from el[od[k]] to el[od[k + 1]]) the entries
// `dodatki` (list, entry), sorted by list and, within a list, in the order they follow its own
// entries. The lists are copied in bands on worker threads.
template <class V, class T = typename V::value_type>
void DopiszDoList(std::vector<int32_t>& od, V& el, const std::vector<std::pair<int32_t, T>>& dodatki) {
  if (dodatki.empty() || od.empty()) return;
  const auto nk = static_cast<int64_t>(od.size()) - 1;
  std::vector<int32_t> od2;
  V el2;
  od2.resize(od.size());
  el2.resize(el.size() + dodatki.size());
  rt::WKawalkach(nk, rt::IloscKawalkow(nk, 8192), [&](int32_t, int64_t ka, int64_t kb) {
    auto m = static_cast<size_t>(
        std::lower_bound(dodatki.begin(), dodatki.end(), ka,
                         [](const std::pair<int32_t, T>& e, int64_t k) { return e.first < k; }) -
        dodatki.begin());
    for (int64_t k = ka; k < kb; ++k) {
      const auto kk = static_cast<size_t>(k);
      size_t w = static_cast<size_t>(od[kk]) + m;
      od2[kk] = static_cast<int32_t>(w);
      for (int32_t j = od[kk]; j < od[kk + 1]; ++j) el2[w++] = el[static_cast<size_t>(j)];
      for (; m < dodatki.size() && dodatki[m].first == k; ++m) el2[w++] = dodatki[m].second;
    }
  });
  od2[static_cast<size_t>(nk)] = static_cast<int32_t>(el2.size());
  od.swap(od2);
  el.swap(el2);
}

// Room at the end of a list for the records a step will write, with their values, made by a
// thread of its own while the step works out what to write (a list of millions of records takes
// a while to fill with empty ones): Czekaj() waits for it and gives the first new place,
// Przytnij(n) cuts the list to n new records. A step that stops on an error leaves the list and
// its count as they were.
template <class T>
class MiejsceWTle {
 public:
  MiejsceWTle(std::vector<T>& v, size_t ile, int32_t& ilosc)
      : v_(v), ilosc_(ilosc), pierwszy_(v.size()), watek_([this, ile] {
          try {
            v_.resize(pierwszy_ + ile);
          } catch (...) {
            blad_ = std::current_exception();  // (given to the step when it asks for the room)
          }
        }) {}
  MiejsceWTle(const MiejsceWTle&) = delete;
  MiejsceWTle& operator=(const MiejsceWTle&) = delete;
  ~MiejsceWTle() {
    Dolacz();
    if (gotowe_) return;
    v_.resize(pierwszy_);
    ilosc_ = static_cast<int32_t>(pierwszy_);
  }
  size_t Czekaj() {
    Dolacz();
    if (blad_) std::rethrow_exception(std::exchange(blad_, nullptr));
    return pierwszy_;
  }
  void Przytnij(size_t n) {
    Czekaj();
    v_.resize(pierwszy_ + n);
    gotowe_ = true;
  }

 private:
  void Dolacz() noexcept {
    if (watek_.joinable()) watek_.join();
  }
  std::vector<T>& v_;
  int32_t& ilosc_;
  const size_t pierwszy_;
  bool gotowe_ = false;
  std::exception_ptr blad_;
  std::jthread watek_;  // (last: it starts once the rest is set)
};

using geo::Zasieg;
// The extent of n items in pieces of at least 16384 on the idle threads (geo::ZasiegWKawalkach).
template <class F>
Zasieg ZasiegWKawalkach(const Zasieg& start, int64_t n, F&& dodaj) {
  return geo::ZasiegWKawalkach(start, n, rt::IloscKawalkow(n, 16384), std::forward<F>(dodaj));
}

class Generator {
 public:
  explicit Generator(float r) : R_(r) {}

  // The extent, the cell division and the indexes; false with fewer than 4 points.
  bool Przygotuj() {
    if (NMT.IloscPunktow < 4) return false;
    const TPunktNMT& p0 = NMT.Punkty[0];
    const Zasieg z = ZasiegWKawalkach(
        {p0.X, p0.Y, p0.X, p0.Y}, static_cast<int64_t>(NMT.Punkty.size()), [](int64_t i, Zasieg& e) {
          e.Dodaj(NMT.Punkty[static_cast<size_t>(i)].X, NMT.Punkty[static_cast<size_t>(i)].Y);
        });
    Xmin_ = z.x0;
    Xmax_ = z.x1;
    Ymin_ = z.y0;
    Ymax_ = z.y1;
    nX_ = static_cast<int32_t>(std::trunc((Xmax_ - Xmin_) / R_)) + 1;
    nY_ = static_cast<int32_t>(std::trunc((Ymax_ - Ymin_) / R_)) + 1;
    w_ = (Xmax_ - Xmin_) / nX_ + 0.1;
    h_ = (Ymax_ - Ymin_) / nY_ + 0.1;
    return true;
  }

  // The point grid, the line grid (not for the triangle half: `zLiniami` false) and the lines
  // at each point. With `numeruj` the points are numbered cell by cell first (see nrNMT_).
  void BudujIndeksy(bool zLiniami, bool numeruj) {
    Zasieg z{Xmin_, Ymin_, Xmax_, Ymax_};
    if (NMT.IloscPunktow == 0) z = {0, 0, 0, 0};
    // (the grids cover the lines' ends too where the lines go into a grid of their own; the
    // point grid alone needs the points)
    if (zLiniami) {
      z = ZasiegWKawalkach(z, static_cast<int64_t>(NMT.Linie.size()), [](int64_t i, Zasieg& e) {
        const TKonceNMT l = NMT.Konce(static_cast<int32_t>(i));
        e.Dodaj(l.XA, l.YA);
        e.Dodaj(l.XB, l.YB);
      });
    }
    const double x0 = z.x0, y0 = z.y0, x1 = z.x1, y1 = z.y1;
    const double pole = std::max((x1 - x0) * (y1 - y0), 1e-6);
    double g = 1.5 * std::sqrt(pole / std::max<int32_t>(NMT.IloscPunktow, 1));
    g = std::max(g, std::max(x1 - x0, y1 - y0) / 4000.0);
    if (!(g > 1e-6)) g = 1.0;
    // The triangle half asks the point grid only which points lie in a triangle: finer cells
    // there, so that a triangle in a dense cluster reads the points about it, not a cell of
    // many times the mean count. (The grid stays within a few cells a point.)
    if (!zLiniami) g = std::max(g / kDrobniejDlaTrojkatow, std::max(x1 - x0, y1 - y0) / 16000.0);
    // The line half reads the point grid for the points near a try and about a point: where
    // the points crowd together (clusters), cells made for the mean spacing hold many times the
    // mean count, and those point cells are made finer too, and so are the line grid's (a
    // crossing test there read hundreds of lines a cell); where they do not, finer cells only
    // add cells to read for the searches reaching out to the search distance.
    double gp = g;
    skupione_ = zLiniami && PunktowNaZajetaKomorke(x0 - 1, y0 - 1, x1 + 1, y1 + 1, g) > kSkupione;
    if (skupione_) gp = std::max(g / kDrobniejDlaTrojkatow, std::max(x1 - x0, y1 - y0) / 16000.0);
    pkt_.Ustaw(x0 - 1, y0 - 1, x1 + 1, y1 + 1, gp);
    lin_.Ustaw(x0 - 1, y0 - 1, x1 + 1, y1 + 1, gp);
    krokLinii_ = g;
    zasiegSiatek_ = {x0 - 1, y0 - 1, x1 + 1, y1 + 1};
    Numeruj(numeruj);
    pxy_.clear();
    NaRozmiar(pxy_, U(NMT.IloscPunktow));
    rt::WKawalkach(NMT.IloscPunktow, rt::IloscKawalkow(NMT.IloscPunktow, 8192),
                    [&](int32_t, int64_t od, int64_t do_) {
                      for (int64_t i = od; i < do_; ++i) {
                        const TPunktNMT& q = NMT.Punkty[U(nrNMT_[static_cast<size_t>(i)])];
                        pxy_[static_cast<size_t>(i)] = {q.X, q.Y};
                      }
                    });
    pkt_.UstawPunkty(NMT.IloscPunktow, [&](int32_t i) { return std::pair{pxy_[U(i)].X, pxy_[U(i)].Y}; },
                     [&](int32_t i) { return nrNMT_[U(i)]; });
    if (zLiniami) BudujSiatkeLinii();
    BudujSasiadow();
  }

  // The mean count of points in the cells of step g over the window (x0, y0) - (x1, y1) that
  // hold any; 0 where that grid would have far more cells than there are points.
  double PunktowNaZajetaKomorke(double x0, double y0, double x1, double y1, double g) const {
    const int32_t n = NMT.IloscPunktow;
    const double kx = std::floor((x1 - x0) / g) + 1, ky = std::floor((y1 - y0) / g) + 1;
    if (!(kx * ky <= 64.0 * n + 1024.0)) return 0.0;
    const auto nx = static_cast<int64_t>(kx), ny = static_cast<int64_t>(ky);
    // (a coordinate outside the window, NaN included, counts in its edge cell)
    auto komorka = [g](double v, double v0, int64_t k) {
      const double c = (v - v0) / g;
      return c >= 0.0 && c < static_cast<double>(k) ? static_cast<int64_t>(c) : (c >= 0.0 ? k - 1 : 0);
    };
    std::vector<uint8_t> zajete(static_cast<size_t>(nx * ny), 0);
    rt::WKawalkach(n, rt::IloscKawalkow(n, 65536), [&](int32_t, int64_t od, int64_t do_) {
      for (int64_t i = od; i < do_; ++i) {
        const TPunktNMT& p = NMT.Punkty[static_cast<size_t>(i)];
        const int64_t k = komorka(p.Y, y0, ny) * nx + komorka(p.X, x0, nx);
        std::atomic_ref<uint8_t>(zajete[static_cast<size_t>(k)]).store(1, std::memory_order_relaxed);
      }
    });
    const auto ile = std::count(zajete.begin(), zajete.end(), uint8_t{1});
    return ile > 0 ? static_cast<double>(n) / static_cast<double>(ile) : 0.0;
  }

  // The generator's numbering of the points: by the cells of the division, cell by cell as the
  // passes take them and each cell's points in set order (`cellami` true), so that the points
  // the searches of a cell read, and their lists, lie together in memory; else the set's own.
  // The set's order still decides every tie (PunktSiatki::n, NrNMT), and the lines and
  // triangles are written with the set's indexes.
  void Numeruj(bool cellami) {
    const int32_t n = NMT.IloscPunktow;
    nrNMT_.clear();
    nrWew_.clear();
    nrNMT_.resize(U(n));
    nrWew_.resize(U(n));
    if (cellami) {
      KomorkiZPunktami();
      std::copy(komorki_.pkt.begin(), komorki_.pkt.end(), nrNMT_.begin());
    } else {
      for (int32_t p = 0; p < n; ++p) nrNMT_[U(p)] = p;
    }
    rt::WKawalkach(n, rt::IloscKawalkow(n, 8192), [&](int32_t, int64_t od, int64_t do_) {
      for (int64_t w = od; w < do_; ++w) {
        nrWew_[U(nrNMT_[static_cast<size_t>(w)])] = static_cast<int32_t>(w);
        // the cells' points are now numbered in turn
        if (cellami) komorki_.pkt[static_cast<size_t>(w)] = static_cast<int32_t>(w);
      }
    });
  }
  int32_t NrNMT(int32_t w) const { return nrNMT_[U(w)]; }
  int32_t NrWew(int32_t p) const { return nrWew_[U(p)]; }
  // The ends of line n by the generator's numbers; {-1, -1} when they are not two points of the
  // set.
  std::pair<int32_t, int32_t> KonceWew(const TLiniaNMT& n) const {
    const int32_t np = NMT.IloscPunktow;
    if (n.PunktA < 0 || n.PunktA >= np || n.PunktB < 0 || n.PunktB >= np) return {-1, -1};
    return {NrWew(n.PunktA), NrWew(n.PunktB)};
  }

  // Whether line n ends at the very coordinates of its points a and b (generator numbers).
  bool KonceWPunktach(const TLiniaNMT& n, int32_t a, int32_t b) const {
    const TKonceNMT k = NMT.Konce(n);
    return pxy_[U(a)].X == k.XA && pxy_[U(a)].Y == k.YA && pxy_[U(b)].X == k.XB && pxy_[U(b)].Y == k.YB;
  }

  int32_t KomX(double x) const { return Komorka(x, Xmin_, w_); }
  int32_t KomY(double y) const { return Komorka(y, Ymin_, h_); }

  TOknoNMT OknoKomorki(int32_t i, int32_t j) const {
    return {Xmin_ + (i - 1) * w_, Ymin_ + (j - 1) * h_, Xmin_ + i * w_, Ymin_ + j * h_};
  }
  TOknoNMT OknoSasiadow(int32_t i, int32_t j) const {
    return {Xmin_ + (i - 2) * w_, Ymin_ + (j - 2) * h_, Xmin_ + (i + 1) * w_,
            Ymin_ + (j + 1) * h_};
  }

  // The cells that hold points, column by column, each with its points in set order: cell c
  // has key klucze[c] and points pkt[od[c]] .. pkt[od[c + 1] - 1]. (Found once: the points do
  // not move while a generator lives.)
  struct KomorkiPunktow {
    std::vector<int64_t> klucze;
    std::vector<int32_t> od;
    std::vector<int32_t> pkt;
    size_t size() const { return klucze.size(); }
    std::span<const int32_t> Punkty(size_t c) const {
      return {pkt.data() + od[c], static_cast<size_t>(od[c + 1] - od[c])};
    }
  };
  const KomorkiPunktow& KomorkiZPunktami() {
    if (komorkiGotowe_) return komorki_;
    const int32_t n = NMT.IloscPunktow;
    const int64_t ileKluczy = (int64_t{nX_} + 2) * (int64_t{nY_} + 2);
    std::vector<int64_t> klucz;
    klucz.resize(U(n));
    const int32_t kawK = rt::IloscKawalkow(n, 16384);
    std::vector<uint8_t> pozaZakresem(U(kawK), 0);
    rt::WKawalkach(n, kawK, [&](int32_t k, int64_t od, int64_t do_) {
      for (auto p = static_cast<int32_t>(od); p < do_; ++p) {
        const int64_t e = Klucz(KomX(NMT.Punkty[U(p)].X), KomY(NMT.Punkty[U(p)].Y));
        klucz[U(p)] = e;
        if (e < 0 || e >= ileKluczy) pozaZakresem[U(k)] = 1;
      }
    });
    const bool wZakresie = std::none_of(pozaZakresem.begin(), pozaZakresem.end(), [](uint8_t b) { return b != 0; });
    komorki_ = {};
    if (wZakresie && ileKluczy <= 4 * int64_t{n} + 1024) {
      // a counting sort where the keys are few
      std::vector<int32_t> poczatki;
      rt::UlozWgKluczy(n, ileKluczy, [&](int64_t p) { return klucz[static_cast<size_t>(p)]; },
                        komorki_.pkt, &poczatki);
      for (size_t e = 0; e + 1 < poczatki.size(); ++e) {
        if (poczatki[e + 1] > poczatki[e]) {
          komorki_.klucze.push_back(static_cast<int64_t>(e));
          komorki_.od.push_back(poczatki[e]);
        }
      }
    } else {
      komorki_.pkt.resize(U(n));
      std::vector<std::pair<int64_t, int32_t>> kp(U(n));
      for (int32_t p = 0; p < n; ++p) kp[U(p)] = {klucz[U(p)], p};
      std::sort(kp.begin(), kp.end());
      for (size_t m = 0; m < kp.size(); ++m) {
        if (m == 0 || kp[m].first != kp[m - 1].first) {
          komorki_.klucze.push_back(kp[m].first);
          komorki_.od.push_back(static_cast<int32_t>(m));
        }
        komorki_.pkt[m] = kp[m].second;
      }
    }
    komorki_.od.push_back(n);
    komorkiGotowe_ = true;
    return komorki_;
  }
  int64_t Klucz(int32_t i, int32_t j) const { return int64_t{i} * (int64_t{nY_} + 2) + j; }
  int32_t KluczI(int64_t k) const { return static_cast<int32_t>(k / (int64_t{nY_} + 2)); }
  int32_t KluczJ(int64_t k) const { return static_cast<int32_t>(k % (int64_t{nY_} + 2)); }

  // ---- line passes ----------------------------------------------------------------------
  // A cell of a line pass: its core points (set order) and its two windows.
  struct KomorkaPrzejscia {
    TOknoNMT rdzen, zewn;
    std::span<const int32_t> punkty;
    int32_t i;
  };

  // A line pass: a sector pass (radius r, sector angle teta; `rWspolny` the largest radius of
  // the passes with the same angle) or the last pass (radius r), with its band of progress.
  struct Przebieg {
    bool sektorowy;
    double r;
    float teta;
    double rWspolny;
    int32_t start, szer;
  };

  // The passes `przebiegi` in their order over every cell with core points; `poPrzebiegu(m)`
  // runs after the progress of pass m. The last pass, when given, comes last.
  //
  // A sector pass's tries (the nearest point of each sector) depend on the points alone, so
  // consecutive sector passes are decided together: a try of a later pass meets the lines of
  // the earlier ones among the tries before it, in the scan's order (see `Przejdz`). The last
  // pass reads the lines of the sector passes to leave out candidates, so it runs on its own.
  template <class G>
  void Przejscia(const std::vector<Przebieg>& przebiegi, G&& poPrzebiegu) {
    // (nothing reads the indexes after the last pass)
    ostatnie_ = !przebiegi.empty() && !przebiegi.back().sektorowy;
    const auto& komorki = KomorkiZPunktami();
    std::vector<KomorkaPrzejscia> kom;
    kom.reserve(komorki.size());
    for (size_t c = 0; c < komorki.size(); ++c) {
      const int32_t i = KluczI(komorki.klucze[c]), j = KluczJ(komorki.klucze[c]);
      kom.push_back({OknoKomorki(i, j), OknoSasiadow(i, j), komorki.Punkty(c), i});
    }
    const size_t przed = NMT.Linie.size();
    Przejdz(kom, przebiegi, [&](size_t m, const KomorkaPrzejscia& c) {
      const Przebieg& p = przebiegi[m];
      const int32_t proc = p.sektorowy ? p.start + static_cast<int32_t>(std::trunc(
                                                       static_cast<double>(c.i) / nX_ * p.szer))
                                       : p.start + static_cast<int32_t>(std::trunc(
                                                       static_cast<double>(c.i) / nX_ * (100 - p.start)));
      PortyNMT().PokazPostep(proc, 0);
    }, poPrzebiegu);
    // the next pass searches the lines present when it starts; the last pass is followed by
    // no search over the lines
    if (przebiegi.empty() || !przebiegi.back().sektorowy) return;
    if (NMT.Linie.size() == przed) return;
    if ((NMT.Linie.size() - przed) * 16 < przed) {
      // a few lines added: appended to the lists they belong to
      DopiszLinie(static_cast<int32_t>(przed));
    } else {
      BudujSiatkeLinii();
      BudujSasiadow();
    }
  }

  // The passes over cells `kom` in their order. In the scan, each core point of a cell in turn
  // tries lines to other work points (the nearest of each sector, or every point within R by
  // work order); a try is refused when a work line joins the two points already, when a work
  // line crosses the segment, or when another work point lies closer than 0.01 to it, and
  // otherwise adds the line. Those three only refuse, so they may be asked in any order, and
  // the answer splits into what the lines present at the start and the points say, which no
  // try changes, and what the lines added by earlier tries say.
  //
  // So, on worker threads: the tries of every pass and cell, less those the points and the old
  // lines refuse (`Wstepnie`); then, for each try left, the earlier tries whose lines would
  // refuse it (crossing it or joining the same points, and being work lines of its cell: added
  // in the same cell, or with an end in its outer window, which covers the first). Then, in
  // the scan's order, a try adds its line when none of those earlier tries added theirs.
  //
  // Where at most kPoKoleiDo cores are free the tries are made without the tests of the points
  // and the old lines; then each try in the scan's order is tested against the lines the
  // earlier tries added, as the plain scan does, and only where none refuses it, against the
  // old lines and the points. (In the last pass the old lines refuse few of the candidates that
  // the ring of their core point leaves, 2 % on uniform points, and the lines added before
  // refuse most, three in four there: the walk of the few lines added goes first.) Where one
  // core alone is free, the last pass finds each core point's candidates only at its turn, the
  // lines added before it in its ring, which so leaves most of those out.
  //
  // The lines and their order are those of the plain scans, whatever the threads.
  template <class F, class G>
  void Przejdz(const std::vector<KomorkaPrzejscia>& kom, const std::vector<Przebieg>& przebiegi,
               F&& postep, G&& poPrzebiegu) {
    const int32_t pierwsza = NMT.IloscLinii;
    laczaceWSasiadach_ = LaczaceWSasiadach(pierwsza);
    // (the tries settled one by one, see above)
    const int32_t wolne = rt::WolneWatki();
    const bool poKolei = wolne <= kPoKoleiDo;
    // (and, on one free core, the last pass finds its candidates at each core point's turn, see
    // below; the lines it adds are numbered after the lines present, by their tries)
    const bool wSwojejKolei = wolne <= kWSwojejKoleiDo && przebiegi.size() == 1 && !przebiegi[0].sektorowy &&
                              pierwsza < (int32_t{1} << 30);
    const int64_t ileKom = static_cast<int64_t>(kom.size());
    const size_t ileP = przebiegi.size();
    // The tries left, gathered by each piece of cells of each pass in the cells' order with
    // their pass and cell (numbered m * cells + c).
    const int32_t kawKom = rt::IloscDrobnychKawalkow(ileKom, 4);
    std::vector<std::vector<ProbaLinii>> wstepne(ileP * U(kawKom));
    // the tries of each cell of each pass (numbered as in ProbaLinii::kom), one place further on
    const size_t ileG = ileP * kom.size();
    std::vector<int64_t> odKom(ileG + 1, 0);
    // The first try of each core point in each pass, for the twins below: its place in its
    // piece's list as the tries are made, in the whole list once the lists are joined (every
    // point has its entries written when every point is a core point of a cell, as in a whole
    // generation; else they start empty, kMiejscePusta). A last pass that finds its candidates
    // at each core point's turn makes no tries here and asks for no twins.
    const auto n = static_cast<size_t>(NMT.IloscPunktow);
    miejscaProb_.clear();
    if (!wSwojejKolei) {
      NaRozmiar(miejscaProb_, ileP * n);
      size_t rdzenie = 0;
      for (const KomorkaPrzejscia& k : kom) rdzenie += k.punkty.size();
      if (rdzenie != n) std::fill(miejscaProb_.begin(), miejscaProb_.end(), kMiejscePusta);
    }
    for (size_t m = 0; m < ileP; ++m) {
      const Przebieg& pb = przebiegi[m];
      if (pb.sektorowy) {
        // The nearest point of a sector within r is the nearest within rWspolny when it is
        // nearer than r: the searches are made once for the passes sharing the angle.
        liczSektory_ = !(rSektorow_ == pb.rWspolny && tetaSektorow_ == pb.teta);
        if (liczSektory_) {
          sektory_.clear();
          NaRozmiar(sektory_, U(NMT.IloscPunktow));
          rSektorow_ = pb.rWspolny;
          tetaSektorow_ = pb.teta;
          rProbowane_ = -1.0;
        }
      }
      if (!wSwojejKolei) rt::WDrobnychKawalkach(ileKom, kawKom, [&](int32_t kk, int64_t od, int64_t do_) {
        Zapas z;
        std::vector<int32_t> pary;
        // (gathered in a list of this thread's own: the lists' records in `wstepne` lie side
        // by side, and growing them in place would make the threads fight over those lines)
        std::vector<ProbaLinii> w;
        for (int64_t c = od; c < do_; ++c) {
          const KomorkaPrzejscia& k = kom[static_cast<size_t>(c)];
          Wstepnie(k.punkty, k.rdzen, k.zewn, pierwsza, pb.sektorowy, pb.r, pb.teta, !poKolei, z, pary);
          for (size_t i = 0; i < k.punkty.size(); ++i)
            miejscaProb_[m * n + U(k.punkty[i])] = static_cast<int32_t>(w.size()) + z.pierwszeProby[i];
          const auto g = static_cast<int32_t>(static_cast<int64_t>(m) * ileKom + c);
          for (size_t j = 0; j < pary.size(); j += 2) w.push_back({pary[j], pary[j + 1], g});
          odKom[static_cast<size_t>(g) + 1] = static_cast<int64_t>(pary.size() / 2);
        }
        wstepne[m * U(kawKom) + U(kk)] = std::move(w);
      });
      if (pb.sektorowy) rProbowane_ = std::max(rProbowane_, pb.r);
    }
    // The tries are made: the sector searches go (passes of another angle or radius would make
    // their own; none follows these), and after the last pass of a generation the indexes of
    // the points and the lines present at the start, which only the tries read (where the
    // tries are settled one by one, tested against them then, once they are settled).
    Zwolnij(sektory_);
    rSektorow_ = -1.0;
    auto zwolnijIndeksy = [this] {
      pkt_.Zwolnij();
      Zwolnij(linOd_);
      Zwolnij(linIdx_);
      Zwolnij(sasiedzi_.od);
      Zwolnij(sasiedzi_.el);
      Zwolnij(konce_);
    };
    if (ostatnie_ && !poKolei) zwolnijIndeksy();
    // the tries up to the end of each cell of each pass (each cell's count was written by the
    // piece that made its tries)
    const auto ileKaw = static_cast<int32_t>(wstepne.size());
    std::vector<int64_t> odKaw(wstepne.size() + 1, 0);
    for (size_t kk = 0; kk < wstepne.size(); ++kk) odKaw[kk + 1] = odKaw[kk] + static_cast<int64_t>(wstepne[kk].size());
    for (size_t c = 0; c < ileG; ++c) odKom[c + 1] += odKom[c];
    int64_t ile = odKom.back();
    // (the list is kept from pass to pass, with room from the first passes on for the tries
    // of the sector passes on survey-like points, about four a point: its memory is brought in
    // once, on the threads)
    auto& tr = probyLinii_;
    const size_t zapas = static_cast<size_t>(NMT.IloscPunktow) * 17 / 4;
    // (a list too small for these tries is given back before the larger one is made: the tries
    // it holds are done with, and a list grown in place would hold both at once, and copy them)
    if (tr.capacity() < static_cast<size_t>(ile)) Zwolnij(tr);
    Zarezerwuj(tr, zapas);
    tr.resize(static_cast<size_t>(ile));
    if (!wSwojejKolei) rt::WKawalkach(ileKaw, ileKaw, [&](int32_t kk, int64_t, int64_t) {
      std::copy(wstepne[U(kk)].begin(), wstepne[U(kk)].end(), tr.begin() + odKaw[U(kk)]);
      Zwolnij(wstepne[U(kk)]);
      // the first tries of the piece's core points, from their places in its list to those
      // in the whole list
      const size_t m = U(kk) / U(kawKom);
      int64_t od = 0, do_ = 0;
      rt::ZakresDrobnegoKawalka(ileKom, kawKom, kk % kawKom, od, do_);
      for (int64_t c = od; c < do_; ++c) {
        for (const int32_t p : kom[static_cast<size_t>(c)].punkty)
          miejscaProb_[m * n + U(p)] += static_cast<int32_t>(odKaw[U(kk)]);
      }
    });
    // (the pieces' lists stay in the heap, whose free room serves the tries' grid and the steps
    // that follow, which would otherwise bring the pages in again: with the grid's starts serving
    // as its cursors, the grid on clustered points no longer sets the peak on top of them)
    // Room for the lines of the tries (as far as the list's reserve goes), made while the tries
    // are decided.
    MiejsceWTle<TLiniaNMT> miejsce(
        NMT.Linie.Wlasny(),
        wSwojejKolei ? NMT.Linie.capacity() - NMT.Linie.size()
                     : std::min(static_cast<size_t>(ile), NMT.Linie.capacity() - NMT.Linie.size()),
        NMT.IloscLinii);
    // The tries of each cell of a grid of their own that their walk (widened by kMarginesProb)
    // passes (on the threads' way below all of them, in order; settled one by one, those that
    // add their lines, as they are added): a try that crosses another or joins the same points
    // shares a cell of its walk with it (their crossing lies on both, but for rounding far
    // within that margin). The grid's cells are about as long as most
    // tries (the median of a sample), at most as large as those made for the mean spacing and
    // at most as many as the tries (four times as many on clustered points, whose area is
    // mostly empty): where the points crowd together (clusters) cells made for the mean
    // spacing would hold hundreds of tries each, every one read by every try that walks the
    // cell. A grid less than twice as fine as those is not made: cells of the mean spacing
    // serve.
    const Siatka& sp = SiatkaProb(tr, ile);
    // Whether try u (ends c, d, of cell and pass komU), its line added, would refuse try t (ends
    // a, b, of cell and pass komT with the outer window zewn): a work line of t's cell (tried
    // in the same cell, or with an end in its outer window) that joins the same points or
    // crosses t.
    auto odrzuca = [](const TPunkt2& a, const TPunkt2& b, const TOknoNMT& zewn, int32_t komT, int32_t komU,
                      const TPunkt2& c, const TPunkt2& d) {
      if (komU != komT && !zewn.W(c.X, c.Y) && !zewn.W(d.X, d.Y)) return false;
      // (most tries met share an end with t, many leaving it to the other side: those
      // cannot cross, which is seen without a division)
      return LiniaLaczy(KoncowkiLinii{c.X, c.Y, d.X, d.Y}, a.X, a.Y, b.X, b.Y) ||
             (MogaSiePrzecinac(a.X, b.X, c.X, d.X) &&
              nmtgeo::OdcinkiPrzecinajaSie(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y));
    };
    std::vector<int32_t> odSiatki, wSiatce;
    if (!poKolei)
      geo::RozlozWKomorki(
          ile, sp.NX(), sp.NY(),
          [&](int64_t t) {
            const KoncowkiLinii e = Koncowki(tr[static_cast<size_t>(t)]);
            return sp.Komorki(e.XA, e.YA, e.XB, e.YB, kMarginesProb);
          },
          [&](int64_t t, int32_t r, int32_t& c1, int32_t& c2) {
            const KoncowkiLinii e = Koncowki(tr[static_cast<size_t>(t)]);
            sp.KolumnyOdcinka(e.XA, e.YA, e.XB, e.YB, kMarginesProb, r, c1, c2);
          },
          odSiatki, wSiatce);
    int32_t kaw = rt::IloscDrobnychKawalkow(ile, 4096);
    // The earlier tries that would refuse try t once their lines are added, into w.
    // (a try meets another in each cell of its walk they share; it is tested once)
    auto konflikty = [&](int64_t t, std::vector<int32_t>& w, Widziane& widziane) {
      widziane.NowaDroga();
      const auto tt = static_cast<size_t>(t);
      const KoncowkiLinii et = Koncowki(tr[tt]);
      const TPunkt2 a{et.XA, et.YA}, b{et.XB, et.YB};
      const TOknoNMT& zewn = kom[U(tr[tt].kom) % kom.size()].zewn;
      const PudelkoOdcinka pudelko(a.X, a.Y, b.X, b.Y);
      // (the lists read through plain pointers: the list of conflicts written meanwhile
      // cannot then make the compiler read the lists' places again at every entry)
      const int32_t* const wS = wSiatce.data();
      const int32_t* const odS = odSiatki.data();
      const ProbaLinii* const trp = tr.data();
      const TPunkt2* const xy = pxy_.data();
      const int32_t komT = trp[tt].kom;
      sp.PoOdcinkuIndeksy(a.X, a.Y, b.X, b.Y, kEpsLinii, [&](size_t i) {
        // (the cell's tries before t, in order: its list is in order)
        const int32_t* const od = wS + odS[i];
        const int32_t* const doT = std::lower_bound(od, wS + odS[i + 1], static_cast<int32_t>(t));
        // boxes apart: neither crossing nor joining the same points
        auto osobno = [&](int32_t u) {
          const ProbaLinii& pu = trp[U(u)];
          const TPunkt2 c = xy[U(pu.p)], d = xy[U(pu.q)];
          return pudelko.Osobno(c.X, c.Y, d.X, d.Y);
        };
        PoPrzesianiu(od, doT, osobno, [&](int32_t u) {
          if (!widziane.Pierwszy(static_cast<uint32_t>(u))) return true;
          const ProbaLinii& pu = trp[U(u)];
          if (odrzuca(a, b, zewn, komT, pu.kom, xy[U(pu.p)], xy[U(pu.q)])) w.push_back(u);
          return true;
        });
        return true;
      });
    };
    // A try's twin: the earlier try of its pass from its other point back to its core point
    // (-1 none). The twin is among the earlier tries that would refuse the try: it joins the
    // same points, and it is a work line of the try's cell (tried in that cell, or with an end,
    // the try's core point, in its outer window). When no earlier try would refuse the twin, it
    // adds its line, and the try is refused whatever else would refuse it: such a try needs
    // its twin alone, without the walk.
    auto blizniak = [&](int64_t t) -> int64_t {
      const ProbaLinii& p = tr[static_cast<size_t>(t)];
      const auto m = static_cast<size_t>(p.kom / ileKom);
      const bool sektorowy = przebiegi[m].sektorowy;
      const int32_t a = sektorowy ? p.p : p.q, b = sektorowy ? p.q : p.p;
      const int32_t pierwszaB = miejscaProb_[m * n + U(b)];
      if (pierwszaB == kMiejscePusta) return -1;
      // (b's tries of the pass lie together from there; the twin lies before t, in t's pass)
      for (int64_t u = pierwszaB; u < t; ++u) {
        const ProbaLinii& q = tr[static_cast<size_t>(u)];
        if ((sektorowy ? q.p : q.q) != b) break;
        if ((sektorowy ? q.q : q.p) == a) return u;
      }
      return -1;
    };
    // Each try's answer: 1 adds its line, 2 refused (0 not settled yet).
    std::vector<uint8_t> stan;
    stan.resize(static_cast<size_t>(ile));
    if (poKolei) {
      // One by one: the tries in the scan's order, each walking the cells of the lines
      // added so far and stopping at the first that refuses it, then tested against the old
      // lines and the points; a try that adds its line joins the lists of the cells of its
      // walk (widened by kMarginesProb). (The threads' way below lists, for every try, every
      // earlier try that would refuse it, added or not: what lets the threads settle their
      // tries without waiting for one another.)
      std::vector<int32_t> glowa(sp.IloscKomorek(), -1);  // by cell: its list's start, the last entry
      struct Wpis {
        int32_t proba, nastepny;  // the try, and the cell's entry before it (-1 none)
      };
      std::vector<Wpis> wpisy;
      // (about two for each try of the sector passes)
      Zarezerwuj(wpisy, 2 * static_cast<size_t>(ile));
      Widziane widziane;
      Zapas zapas;
      int32_t ostatniRdzen = -1;
      const TPunkt2* const xy = pxy_.data();
      // Try t's answer (its line added when it adds it).
      auto rozstrzygnij = [&](int64_t t) {
        const auto tt = static_cast<size_t>(t);
        // (read afresh: tries found at their core point's turn are appended as they come)
        const ProbaLinii* const trp = tr.data();
        widziane.NowaDroga();
        const TPunkt2 a = xy[U(trp[tt].p)], b = xy[U(trp[tt].q)];
        const TOknoNMT& zewn = kom[U(trp[tt].kom) % kom.size()].zewn;
        const PudelkoOdcinka pudelko(a.X, a.Y, b.X, b.Y);
        const int32_t komT = trp[tt].kom;
        const bool dodaje = sp.PoOdcinkuIndeksy(a.X, a.Y, b.X, b.Y, kEpsLinii, [&](size_t i) {
          for (int32_t e = glowa[i]; e >= 0; e = wpisy[U(e)].nastepny) {
            const int32_t u = wpisy[U(e)].proba;
            const ProbaLinii& pu = trp[U(u)];
            const TPunkt2 c = xy[U(pu.p)], d = xy[U(pu.q)];
            // boxes apart: neither crossing nor joining the same points
            if (pudelko.Osobno(c.X, c.Y, d.X, d.Y)) continue;
            if (widziane.Pierwszy(static_cast<uint32_t>(u)) && odrzuca(a, b, zewn, komT, pu.kom, c, d)) return false;
          }
          return true;
        });
        // then the lines present when the passes started and the points, the tests of a try's
        // core point kept together as in Wstepnie
        const bool sektorowy = przebiegi[U(komT / ileKom)].sektorowy;
        const int32_t rdzen = sektorowy ? trp[tt].p : trp[tt].q;
        if (rdzen != ostatniRdzen) {
          zapas.blokery.clear();
          ostatniRdzen = rdzen;
        }
        stan[tt] = dodaje && WolnaOdStarych(trp[tt].p, trp[tt].q, !sektorowy, zewn, pierwsza, zapas) ? 1 : 2;
        if (stan[tt] != 1) return;
        const geo::TKomorki komorki = sp.Komorki(a.X, a.Y, b.X, b.Y, kMarginesProb);
        for (int32_t r = komorki.r1; r <= komorki.r2; ++r) {
          int32_t c1 = komorki.c1, c2 = komorki.c2;
          sp.KolumnyOdcinka(a.X, a.Y, b.X, b.Y, kMarginesProb, r, c1, c2);
          for (int32_t c = c1; c <= c2; ++c) {
            const size_t k = sp.Nr(c, r);
            wpisy.push_back({static_cast<int32_t>(t), glowa[k]});
            glowa[k] = static_cast<int32_t>(wpisy.size() - 1);
          }
        }
      };
      if (wSwojejKolei) {
        // The last pass: each core point's candidates found at its turn, its ring made of the
        // lines present when the pass started and of those the pass added before it that are
        // work lines of its cell (all of them present when its tries come), so that a
        // candidate those lines cut or join to it is not tried. Its tries then go as above.
        dodaneGlowa_.assign(n, -1);
        dodaneWpisy_.clear();
        dodaneOd_ = pierwsza;
        for (size_t c = 0; c < kom.size(); ++c) {
          const KomorkaPrzejscia& kc = kom[c];
          komorkaRingu_ = static_cast<int32_t>(c);
          for (const int32_t k : kc.punkty) {
            Kandydaci(k, R_, kc.rdzen, kc.zewn, pierwsza, zapas);
            for (const auto& kand : zapas.kandydaci) {
              const auto t = static_cast<int64_t>(tr.size());
              tr.push_back({kand.second, k, static_cast<int32_t>(c)});
              stan.push_back(0);
              rozstrzygnij(t);
              if (stan.back() != 1) continue;
              for (const auto& [v, w] : {std::pair{kand.second, k}, std::pair{k, kand.second}}) {
                dodaneWpisy_.push_back({w, static_cast<int32_t>(t), dodaneGlowa_[U(v)]});
                dodaneGlowa_[U(v)] = static_cast<int32_t>(dodaneWpisy_.size() - 1);
              }
            }
          }
          odKom[c + 1] = static_cast<int64_t>(tr.size());
        }
        Zwolnij(dodaneGlowa_);
        Zwolnij(dodaneWpisy_);
        dodaneOd_ = std::numeric_limits<int32_t>::max();
        komorkaRingu_ = -1;
        ile = static_cast<int64_t>(tr.size());
        kaw = rt::IloscDrobnychKawalkow(ile, 4096);
      } else {
        for (int64_t t = 0; t < ile; ++t) {
          // (a twin that adds its line refuses the try, as above)
          if (const int64_t u = blizniak(t); u >= 0 && stan[static_cast<size_t>(u)] == 1) {
            stan[static_cast<size_t>(t)] = 2;
            continue;
          }
          rozstrzygnij(t);
        }
      }
    } else {
      // The earlier tries that would refuse each try once their lines are added: first those of
      // the tries without a twin, in the piece's list, ileKonf[t] of them; then those of the
      // tries with one, in the piece's second list, -1 - ileKonf[t] of them (the first round
      // marks these tries -1; the second reads and writes the marks through atomic references).
      std::vector<std::vector<int32_t>> kawKonf(U(kaw)), kawKonf2(U(kaw));
      std::vector<int32_t> ileKonf;
      ileKonf.resize(static_cast<size_t>(ile));
      rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t od, int64_t do_) {
        std::vector<int32_t> w;  // (this thread's own, as above)
        w.reserve(static_cast<size_t>(do_ - od));
        Widziane widziane;
        for (int64_t t = od; t < do_; ++t) {
          if (blizniak(t) >= 0) {
            ileKonf[static_cast<size_t>(t)] = -1;
            continue;
          }
          const size_t przed = w.size();
          konflikty(t, w, widziane);
          ileKonf[static_cast<size_t>(t)] = static_cast<int32_t>(w.size() - przed);
        }
        kawKonf[U(k)] = std::move(w);
      });
      rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t od, int64_t do_) {
        std::vector<int32_t> w;
        Widziane widziane;
        for (int64_t t = od; t < do_; ++t) {
          std::atomic_ref<int32_t> ileT(ileKonf[static_cast<size_t>(t)]);
          if (ileT.load(std::memory_order_relaxed) >= 0) continue;
          const int64_t u = blizniak(t);
          const size_t przed = w.size();
          if (std::atomic_ref<int32_t>(ileKonf[static_cast<size_t>(u)]).load(std::memory_order_relaxed) == 0) {
            w.push_back(static_cast<int32_t>(u));
          } else {
            konflikty(t, w, widziane);
          }
          ileT.store(-1 - static_cast<int32_t>(w.size() - przed), std::memory_order_relaxed);
        }
        kawKonf2[U(k)] = std::move(w);
      });
      // The tries in the scan's order: a try adds its line when none of the earlier tries that
      // would refuse it added theirs. They are settled on the threads, each piece's tries in its
      // order, as far as the answers already known settle them: a try without such earlier tries
      // adds its line, a try one of which adds its line is refused, a try all of which are refused
      // adds its line (answers only ever settle, each the scan's own, so a thread may read
      // another's as they come: 1 adds, 2 refused, 0 not settled yet). Rounds go on while tries
      // are left unsettled (one or two here); from the third on, one thread settles them in order.
      // f(t, its earlier tries that would refuse it, how many) for the tries of piece k in order
      auto wKawalku = [&](int32_t k, auto&& f) {
        int64_t od = 0, do_ = 0;
        rt::ZakresDrobnegoKawalka(ile, kaw, k, od, do_);
        const int32_t* konf = kawKonf[U(k)].data();
        const int32_t* konf2 = kawKonf2[U(k)].data();
        for (int64_t t = od; t < do_; ++t) {
          const int32_t nk = ileKonf[static_cast<size_t>(t)];
          const int32_t*& lista = nk >= 0 ? konf : konf2;
          const int32_t ileK = nk >= 0 ? nk : -1 - nk;
          f(t, lista, ileK);
          lista += ileK;
        }
      };
      std::vector<uint8_t> nierozstrzygniete(U(kaw), 1);  // by piece: tries left unsettled
      auto runda = [&](int32_t k) {
        if (!nierozstrzygniete[U(k)]) return;
        bool zostaly = false;
        wKawalku(k, [&](int64_t t, const int32_t* lista, int32_t ileK) {
          std::atomic_ref<uint8_t> st(stan[static_cast<size_t>(t)]);
          if (st.load(std::memory_order_relaxed) != 0) return;
          bool wszystkieOdrzucone = true;
          for (int32_t j = 0; j < ileK; ++j) {
            const uint8_t s = std::atomic_ref<uint8_t>(stan[U(lista[j])]).load(std::memory_order_relaxed);
            if (s == 1) {
              st.store(2, std::memory_order_relaxed);
              return;
            }
            wszystkieOdrzucone = wszystkieOdrzucone && s == 2;
          }
          if (wszystkieOdrzucone) {
            st.store(1, std::memory_order_relaxed);
          } else {
            zostaly = true;
          }
        });
        nierozstrzygniete[U(k)] = zostaly ? 1 : 0;
      };
      for (int r = 0; r < 2; ++r) {
        if (std::find(nierozstrzygniete.begin(), nierozstrzygniete.end(), 1) == nierozstrzygniete.end()) break;
        rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t, int64_t) { runda(k); });
      }
      // (in order every earlier try is settled when a try's turn comes)
      for (int32_t k = 0; k < kaw; ++k) runda(k);
    }
    // (the tries' grid is read by the walks alone: not kept under the next pass's tries)
    Zwolnij(odSiatki);
    Zwolnij(wSiatce);
    if (ostatnie_ && poKolei) zwolnijIndeksy();
    // the tries that add their lines, in order, and the lines added up to the end of each cell
    // of each pass
    std::vector<int64_t> odDodanych(U(kaw) + 1, 0);
    rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t od, int64_t do_) {
      odDodanych[U(k) + 1] = std::count(stan.begin() + od, stan.begin() + do_, uint8_t{1});
    });
    for (size_t k = 0; k < U(kaw); ++k) odDodanych[k + 1] += odDodanych[k];
    std::vector<int32_t> dodane(static_cast<size_t>(odDodanych.back()));
    rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t od, int64_t do_) {
      auto w = static_cast<size_t>(odDodanych[U(k)]);
      for (int64_t t = od; t < do_; ++t) {
        if (stan[static_cast<size_t>(t)] == 1) dodane[w++] = static_cast<int32_t>(t);
      }
    });
    std::vector<size_t> poKomorce(ileG);
    rt::WKawalkach(static_cast<int64_t>(ileG), rt::IloscKawalkow(static_cast<int64_t>(ileG), 1024),
                    [&](int32_t, int64_t od, int64_t do_) {
                      for (int64_t c = od; c < do_; ++c) {
                        poKomorce[static_cast<size_t>(c)] = static_cast<size_t>(
                            std::lower_bound(dodane.begin(), dodane.end(), odKom[static_cast<size_t>(c) + 1]) -
                            dodane.begin());
                      }
                    });
    // The lines written into the list at once, on the threads; the count then grows cell by
    // cell and pass by pass, so that the progress of each cell counts the lines added up to it.
    if (!dodane.empty()) wlpro.ZapisacDoPliku = 1;
    const size_t pierwszaNowa = miejsce.Czekaj();
    if (NMT.Linie.size() < pierwszaNowa + dodane.size()) {
      NMT.Linie.reserve(pierwszaNowa + dodane.size());
      NMT.Linie.resize(pierwszaNowa + dodane.size());
    }
    const auto ileDodanych = static_cast<int64_t>(dodane.size());
    rt::WKawalkach(ileDodanych, rt::IloscKawalkow(ileDodanych, 8192), [&](int32_t, int64_t od, int64_t do_) {
      for (int64_t m = od; m < do_; ++m) {
        const auto t = static_cast<size_t>(dodane[static_cast<size_t>(m)]);
        TLiniaNMT& l = NMT.Linie[pierwszaNowa + static_cast<size_t>(m)];
        l.Numer = 0;
        l.PunktA = NrNMT(tr[t].p);
        l.PunktB = NrNMT(tr[t].q);
        NMT.KonceZPunktow(l);
      }
    });
    miejsce.Przytnij(dodane.size());
    // (the lines just written end at their points' coordinates)
    if (zgodneLinie_ == pierwsza) zgodneLinie_ = static_cast<int32_t>(NMT.Linie.size());
    for (size_t m = 0; m < ileP; ++m) {
      for (size_t c = 0; c < kom.size(); ++c) {
        NMT.IloscLinii = static_cast<int32_t>(pierwszaNowa + poKomorce[m * kom.size() + c]);
        postep(m, kom[c]);
      }
      NMT.IloscLinii = static_cast<int32_t>(pierwszaNowa + (kom.empty() ? 0 : poKomorce[(m + 1) * kom.size() - 1]));
      poPrzebiegu(m);
    }
    NMT.IloscLinii = static_cast<int32_t>(NMT.Linie.size());
  }

  // A neighbour of the ring and the gap that follows it: closed by one work line (`linia`), by
  // the work lines of the face that the gap opens into (`linia` -2, `sciana` .. + `scianaIle`
  // in Zapas::sciana), or open (-1).
  struct ElementPierscienia {
    double kat;
    int32_t punkt;
    int32_t linia;
    int32_t sciana = 0, scianaIle = 0;
  };
  // The scratch lists of one thread's searches.
  struct Zapas {
    std::vector<ElementPierscienia> pierscien, dodatkowe;
    std::vector<int32_t> sciana;            // the lines of the faces of open gaps ..
    std::vector<int32_t> scianaPunkty;      // .. and their corners other than ring points
    std::vector<std::pair<double, int32_t>> wierzcholki;  // see PromienPrzesiewu
    std::vector<LiniaPierscienia> odcinki;  // the lines of each gap (ring order) ..
    std::vector<uint32_t> odcinkiOd;        // .. from odcinki[odcinkiOd[i]] to odcinki[odcinkiOd[i + 1]]
    std::array<double, kBinyCiecia> prog{};  // see UstawCiecia ..
    uint32_t progCwiartki = 0;              // .. its quarters (bits) that may hold a distance
    bool progGotowe = false;                // .. all others +inf
    // .. and of a range a line takes in part: from its start up to the pseudo-angle czescDo
    // (beyond the square distance czescDo2), from czescOd on to its end (beyond czescOd2); the
    // ranges so set, to be put back (kBezCzesci and kBezCzesci + 6, beyond every pseudo-angle:
    // none)
    std::array<double, kBinyCiecia> czescDo{}, czescDo2{}, czescOd{}, czescOd2{};
    std::array<uint64_t, kBinyCiecia / 64> czesciowe{};
    std::vector<std::array<double, 2>> ciete;  // .. and the directions its lines cut
    std::vector<std::array<double, 2>> luki;   // see PromienPrzesiewu
    std::vector<std::array<double, 6>> kliny;  // the triangles about the gaps `luki`
    std::vector<std::array<int32_t, 3>> runy;
    double cieteDalej2 = 0.0;                  // .. beyond this square distance at most
    std::vector<std::array<int32_t, 2>> biny;  // .. the runs of its ranges each line cuts (first, last) ..
    double binyDalej2 = 0.0;                   // .. beyond this square distance at most
    std::vector<std::pair<int64_t, int32_t>> kandydaci;
    std::vector<const PunktSiatki*> przebieg;  // the points of a run left by the first tests
    std::vector<int32_t> blokery;
    size_t nastepnyBloker = 0;
    std::vector<int32_t> polaczone;  // the neighbours a work line present at the start joins to k
    std::vector<int32_t> zaslony;    // the work points of k's ring on its axes (see Zasloniety)
    std::vector<int32_t> pierwszeProby;  // by core point of the cell: the cell's tries before its own
  };

  // The tries of the core points `rdzen` of a cell (windows `okRdzen`, `okZewn`; the lines
  // below `pierwsza` are those present when the passes started) that the points and those lines
  // leave (all of them, without those tests, unless `zeStarymi`), as pairs (p, q) of the line p-q
  // in the scan's order: for a sector pass from each core point to the nearest point of each of
  // the four sectors, for the last pass to each candidate (work order).
  void Wstepnie(std::span<const int32_t> rdzen, const TOknoNMT& okRdzen,
                const TOknoNMT& okZewn, int32_t pierwsza, bool sektorowy, double r, float teta,
                bool zeStarymi, Zapas& z, std::vector<int32_t>& w) {
    w.clear();
    z.pierwszeProby.clear();
    for (int32_t k : rdzen) {
      z.pierwszeProby.push_back(static_cast<int32_t>(w.size() / 2));
      z.blokery.clear();
      if (sektorowy) {
        Najblizsze& nk = sektory_[U(k)];
        double d[4];
        if (liczSektory_) {
          Sektory(k, rSektorow_, teta, okRdzen, okZewn, nk.naj, d);
        } else {
          // (a sector's distance as the search found it: that of its nearest point, else the
          // search's radius)
          const TPunkt2& pk = pxy_[U(k)];
          for (int s = 0; s < 4; ++s) {
            const int32_t q = nk.naj[s];
            d[s] = q >= 0 ? nmtgeo::Odleglosc(pk.X, pk.Y, pxy_[U(q)].X, pxy_[U(q)].Y) : rSektorow_;
          }
        }
        int32_t naj[4];
        // a sector whose nearest point an earlier pass of this search tried already is
        // refused again: that try either added the line k-q, which now joins the two, or was
        // refused by work lines and points that are still work lines and points of the cell
        for (int s = 0; s < 4; ++s) naj[s] = d[s] < r && !(d[s] < rProbowane_) ? nk.naj[s] : -1;
        for (int s = 0; s < 4; ++s) {
          if (naj[s] >= 0 && (!zeStarymi || WolnaOdStarych(k, naj[s], false, okZewn, pierwsza, z))) {
            w.push_back(k);
            w.push_back(naj[s]);
          }
        }
      } else {
        Kandydaci(k, R_, okRdzen, okZewn, pierwsza, z);
        for (const auto& c : z.kandydaci) {
          if (!zeStarymi || WolnaOdStarych(c.second, k, true, okZewn, pierwsza, z)) {
            w.push_back(c.second);
            w.push_back(k);
          }
        }
      }
    }
  }

  // The sector at angle 0 of a direction from q to k whose dx = k.X - q.X and dy = k.Y - q.Y
  // are of the signs given (above 0 or not), off both axes.
  static int Cwiartka(bool dxDodatni, bool dyDodatni) { return dxDodatni ? (dyDodatni ? 0 : 3) : (dyDodatni ? 1 : 2); }

  // The nearest point of each sector within r (-1 none) and its distance (r for none).
  void Sektory(int32_t k, double r, float teta, const TOknoNMT& okRdzen, const TOknoNMT& okZewn,
               int32_t naj[4], double odl[4]) const {
    const TSektoryNMT sektory(teta);
    double best[4];
    int64_t rb[4];
    for (int s = 0; s < 4; ++s) {
      naj[s] = -1;
      best[s] = r;
      rb[s] = 0;
    }
    const TPunkt2& pk = pxy_[U(k)];
    const bool osie = teta == 0.0f;
    // a point farther than every sector's best so far wins no sector (ties need d <= best)
    double najdalej = r;
    // Nor does a run of cells all of whose points are farther than the best of every sector they
    // may lie in: with the sectors at angle 0, cells clear of k's axes (by far more than the 1e-3
    // below which the angle decides) lie in one quadrant, cells clear of one axis in the two on
    // that side of it (a point near the other, by the angle, in either of their sectors or both,
    // none other). (The margins are far above the rounding of the distance and of the cell
    // formula.)
    const double zapasK = 1e-9 * (std::fabs(pk.X) + std::fabs(pk.Y) + r) + 1e-6;
    const double zapasOsi = 1e-2 + 1e-5 * r;
    auto pomin = [&](int32_t c1, int32_t c2, int32_t w) {
      double xa = 0, ya = 0, xb = 0, yb = 0;
      if (!pkt_.PudelkoKomorek(c1, c2, w, zapasK, xa, ya, xb, yb)) return false;
      const double ddx = std::max({0.0, xa - pk.X, pk.X - xb}), ddy = std::max({0.0, ya - pk.Y, pk.Y - yb});
      const double dmin = std::sqrt(ddx * ddx + ddy * ddy) - zapasK;
      if (dmin > najdalej) return true;
      if (!osie) return false;
      // dx = k.X - q.X and dy = k.Y - q.Y of the cells' points, of one sign
      const bool dxDod = xb < pk.X - zapasOsi, dxUj = xa > pk.X + zapasOsi;
      const bool dyDod = yb < pk.Y - zapasOsi, dyUj = ya > pk.Y + zapasOsi;
      if (dxDod || dxUj) {
        if (dyDod || dyUj) return dmin > best[Cwiartka(dxDod, dyDod)];
        return dmin > std::max(best[Cwiartka(dxDod, true)], best[Cwiartka(dxDod, false)]);
      }
      if (dyDod || dyUj) return dmin > std::max(best[Cwiartka(true, dyDod)], best[Cwiartka(false, dyDod)]);
      return false;
    };
    // The squares of najdalej and of the bests, with a relative margin of 1e-9, far above the
    // rounding of a square distance: a point beyond them by its square distance lies beyond
    // them by its distance, and is left without the root and the other tests.
    constexpr double kZapasKwadratu = 1.0 + 1e-9;
    double najdalej2 = najdalej * najdalej * kZapasKwadratu;
    double best2[4];
    for (int s = 0; s < 4; ++s) best2[s] = najdalej2;
    auto punkt = [&](const PunktSiatki& q) {
      const double dx = pk.X - q.x, dy = pk.Y - q.y, d2 = dx * dx + dy * dy;
      if (d2 > najdalej2) return;
      // With the sectors at angle 0 their bounds are the axes: a direction more than 1e-6 off
      // both axes lies in its quadrant's sector alone, whatever the rounding of the angle,
      // which is then not worked out.
      int cwiartka = -1;
      if (osie) {
        const double m = std::min(std::fabs(dx), std::fabs(dy));
        if (m >= 1e-3 && m >= 1e-6 * (std::fabs(dx) + std::fabs(dy))) {
          cwiartka = Cwiartka(dx > 0, dy > 0);
          if (d2 > best2[cwiartka]) return;
        }
      }
      const int32_t i = q.i;
      if (i == k) return;
      // (the distance as Odleglosc computes it: the same squares)
      const double d = std::sqrt(d2);
      if (!(d < r) || d > najdalej) return;
      if (!okZewn.W(q.x, q.y)) return;
      const double kat = cwiartka < 0 ? nmtgeo::AzymutPunktow(q.x, q.y, pk.X, pk.Y) : 0.0;
      int64_t ranga = -1;
      bool zmiana = false;
      for (int s = 0; s < 4; ++s) {
        if (cwiartka >= 0 ? s != cwiartka : !sektory.W(s, kat)) continue;
        if (d > best[s]) continue;
        if (ranga < 0) ranga = okRdzen.W(q.x, q.y) ? q.n : int64_t{NMT.IloscPunktow} + q.n;
        if (d < best[s] || (naj[s] >= 0 && ranga < rb[s])) {
          best[s] = d;
          best2[s] = d * d * kZapasKwadratu;
          naj[s] = i;
          rb[s] = ranga;
          zmiana = true;
        }
      }
      if (zmiana) {
        najdalej = std::max({best[0], best[1], best[2], best[3]});
        najdalej2 = najdalej * najdalej * kZapasKwadratu;
      }
    };
    pkt_.PrzebiegiOdSrodka(pk.X, pk.Y, r + 1e-3, [&] { return najdalej; }, pomin,
                           [&](const PunktSiatki* od, const PunktSiatki* do_) {
                             for (const PunktSiatki* q = od; q != do_; ++q) punkt(*q);
                           });
    for (int s = 0; s < 4; ++s) odl[s] = best[s];
  }

  // Every work point within r of k (distance rounded to single precision) that the ring of k's
  // neighbours leaves, in work order (core points first, then the margin points, each in set
  // order), into z.kandydaci. A candidate that a work line closing its angular gap between two
  // neighbours of k crosses (the line joining the two, or a side of the face beyond the gap)
  // is refused by the scan whatever is tried before it (lines are only added); the crossing is
  // decided by the same test the scan uses. So is a neighbour that a work line present at the
  // start joins to k.
  void Kandydaci(int32_t k, float r, const TOknoNMT& okRdzen, const TOknoNMT& okZewn,
                 int32_t pierwsza, Zapas& z) const {
    const TPunkt2& pk = pxy_[U(k)];
    BudujPierscien(k, okZewn, pierwsza, z);
    z.kandydaci.clear();
    const double rr = static_cast<double>(r) + 1e-3;
    // far above the rounding of the distance and of single precision near r
    const double m = 1e-6 * static_cast<double>(r) + 1e-2;
    const double zaDaleko2 = (static_cast<double>(r) + m) * (static_cast<double>(r) + m);
    const double blisko2 = static_cast<double>(r) > m ? (static_cast<double>(r) - m) * (static_cast<double>(r) - m) : -1.0;
    const bool ciecia = UstawCiecia(pk, rr, z);
    const double rb = PromienPrzesiewu(pk, okZewn, rr, z);
    // (the ring's work points on one of k's axes: see Zasloniety)
    z.zaslony.clear();
    for (const ElementPierscienia& e : z.pierscien) {
      const TPunkt2& p = pxy_[U(e.punkt)];
      if (e.punkt != k && (p.X == pk.X || p.Y == pk.Y) && okZewn.W(p.X, p.Y)) z.zaslony.push_back(e.punkt);
    }
    auto wez = [&](const PunktSiatki& q) {
      const int32_t i = q.i;
      if (i == k) return;
      // the distance as Odleglosc computes it, rounded to single precision, is computed only
      // near r
      const double dx = q.x - pk.X, dy = q.y - pk.Y, d2 = dx * dx + dy * dy;
      if (d2 > blisko2 && static_cast<float>(std::sqrt(d2)) > r) return;
      if (!okZewn.W(q.x, q.y)) return;
      // a neighbour joined to k by a work line is refused by that line
      for (const int32_t s : z.polaczone) {
        if (s == i) return;
      }
      if (Zasloniety(z, q, pk)) return;
      if (OdcietyPierscieniem(z, pk, q.x, q.y)) return;
      z.kandydaci.push_back({okRdzen.W(q.x, q.y) ? q.n : int64_t{NMT.IloscPunktow} + q.n, i});
    };
    // First the distance and the cut ranges over each run of points, without branches; the
    // few points left go on to the other tests.
    // (beyond rb only the band along k's second axis, where the cut does not count, and the
    // gaps of the cut)
    auto przebieg = [&](const PunktSiatki* od, const PunktSiatki* do_) {
      const auto n = static_cast<size_t>(do_ - od);
      if (z.przebieg.size() < n) z.przebieg.resize(n);
      const PunktSiatki** w = z.przebieg.data();
      const size_t m = Przesiej(od, do_, pk, zaDaleko2, ciecia ? &z : nullptr, w);
      for (size_t j = 0; j < m; ++j) wez(*w[j]);
    };
    double gora = rr, dol = rr;
    if (rb < rr) {
      PasOdcietyPierscieniem(pk, z, gora, dol);
      PasZaslonietyWzdluzOsi(pk, z, rr, gora, dol);
    }
    if (z.luki.empty()) {
      pkt_.PrzebiegiWKoleIPasie(pk.X, pk.Y, rr, rb, kPasCiecia + 1e-6, gora, dol, przebieg);
    } else {
      KlinyLuk(pk, rr, z);
      pkt_.PrzebiegiWKoleIPasieIKlinach(pk.X, pk.Y, rr, rb, kPasCiecia + 1e-6, gora, dol, z.kliny, z.runy, przebieg);
    }
    std::sort(z.kandydaci.begin(), z.kandydaci.end());
  }

  // How far along the band of the second axis about k (at pk, less than kPasCiecia off k's first
  // coordinate) the last pass's scan may find a try, up (gora) and down (dol), by the lines of
  // the ring (z.odcinki, work lines present when the pass starts): a line L not within 0.009
  // of parallel to the second axis, its slope at most 10, spanning the band on the first axis
  // with room, and 0.005 or more above k over the band (below, for dol), crosses the segment
  // q-k of a band point q 0.005 or more beyond it and 0.2 or more from k: as the scan computes
  // it, with q-k parallel to the second axis (within 0.009) the crossing of L with q-k's own
  // line (whose first coordinate changes at most 0.0095 / 0.2 along the second, so that the
  // two are far from parallel), else that of the crossing of two lines of slopes at least
  // about 10 apart, exact to far below the 1e-7 the test asks inside q-k's range of the first
  // coordinate (at least 0.009 x 0.005 / 80 there) and L's (0.01 there); the second coordinate
  // on L, between its values at the band's ends, is then 0.005 inside q-k's range of the second.
  static void PasOdcietyPierscieniem(const TPunkt2& pk, const Zapas& z, double& gora, double& dol) {
    constexpr double kPol = kPasCiecia + 0.01, kOdstep = 0.005, kNajblizej = 0.2;
    for (const LiniaPierscienia& L : z.odcinki) {
      if (L.pion2 || !(std::fabs(L.k2) <= 10.0)) continue;
      if (!(std::min(L.x3, L.x4) < pk.X - kPol && std::max(L.x3, L.x4) > pk.X + kPol)) continue;
      const double ya = L.y3 + L.k2 * (pk.X - kPol - L.x3), yb = L.y3 + L.k2 * (pk.X + kPol - L.x3);
      const double y1 = std::min(ya, yb) - pk.Y, y2 = std::max(ya, yb) - pk.Y;
      const double zapas = 1e-9 * (std::fabs(pk.X) + std::fabs(pk.Y) + std::fabs(L.x3) + std::fabs(L.y3)) + 1e-6;
      if (y1 > kOdstep + zapas) gora = std::min(gora, std::max(y2 + kOdstep + zapas, kNajblizej));
      if (-y2 > kOdstep + zapas) dol = std::min(dol, std::max(-y1 + kOdstep + zapas, kNajblizej));
    }
  }

  // Whether a work point of k's ring at k's first or second coordinate (z.zaslony) refuses the
  // try of q-k as the scan's test of the points does (the same operations on the same
  // coordinates): another point than q, inside the box of q-k (ends included), closer than
  // 0.01 to it. Such a try is refused whatever is tried before it. (The shots of a string
  // exactly along an axis lie behind the neighbour along it, which the lines of the ring meet
  // only at their ends, and which the cut of directions leaves: along the first axis in the
  // narrow gap at that neighbour out to the radius PromienPrzesiewu finds, along the second
  // in the band. On other points the ring seldom holds such a point: the list is empty.)
  bool Zasloniety(const Zapas& z, const PunktSiatki& q, const TPunkt2& pk) const {
    const double bx1 = std::min(q.x, pk.X), bx2 = std::max(q.x, pk.X);
    const double by1 = std::min(q.y, pk.Y), by2 = std::max(q.y, pk.Y);
    for (const int32_t m : z.zaslony) {
      const TPunkt2& c = pxy_[U(m)];
      if ((c.X < bx1) | (c.X > bx2) | (c.Y < by1) | (c.Y > by2) | (m == q.i)) continue;
      if (nmtgeo::OdlegloscOdOdcinkaScisle(q.x, q.y, pk.X, pk.Y, c.X, c.Y) < 0.01) return true;
    }
    return false;
  }

  // How far along the band of the second axis about k (at pk, less than kPasCiecia off k's first
  // coordinate) the last pass's scan may find a try, up (gora) and down (dol), by the work
  // points of the ring at k's very first coordinate (z.zaslony; a string of shots exactly
  // north-south): a band point q beyond such a point m, h = |m.Y - k.Y| from k, has m inside
  // q-k's box (ends included), and m's distance from q-k's line is |q.X - k.X| h / |q - k|,
  // below kPasCiecia. As the scan's test computes it: the mean of the ends' first coordinates
  // (q-k within 0.001 of parallel to the second axis) or of the second, within 0.0005 of m,
  // else by the slope, whose rounding errs by a few units of the last place of the
  // coordinates, far below the 0.0005 left to 0.01 while they stay below 1e9. So the scan
  // refuses q (see Zasloniety), and the band is read to 0.01 past m.
  void PasZaslonietyWzdluzOsi(const TPunkt2& pk, const Zapas& z, double rr, double& gora, double& dol) const {
    if (!(std::fabs(pk.X) + std::fabs(pk.Y) + rr < 1e9)) return;
    for (const int32_t m : z.zaslony) {
      const TPunkt2& c = pxy_[U(m)];
      if (c.X != pk.X) continue;
      const double h = c.Y - pk.Y;
      if (h > 0.0) gora = std::min(gora, h + 0.01);
      if (h < 0.0) dol = std::min(dol, 0.01 - h);
    }
  }

  // The points of the run [od, do_) within the distance whose square is zaDaleko2 of k (at
  // pk) and, with the cut of UstawCiecia given (z: its ranges, whole and in part), not beyond
  // the cut of their range, into w in the run's order; their count. Four points at a time
  // where the processor has the instructions for it (the same operations on each, so the same
  // points).
  static size_t Przesiej(const PunktSiatki* od, const PunktSiatki* do_, const TPunkt2& pk,
                         double zaDaleko2, const Zapas* z, const PunktSiatki** w) {
#if defined(DROGI_AVX2)
    if (z && do_ - od >= 4 && rt::MaAvx2()) return PrzesiejPoCztery(od, do_, pk, zaDaleko2, z, w);
#endif
    return PrzesiejPoJednym(od, do_, pk, zaDaleko2, z, w, 0);
  }
  static size_t PrzesiejPoJednym(const PunktSiatki* od, const PunktSiatki* do_, const TPunkt2& pk,
                                 double zaDaleko2, const Zapas* z, const PunktSiatki** w, size_t m) {
    for (const PunktSiatki* q = od; q != do_; ++q) {
      const double dx = q->x - pk.X, dy = q->y - pk.Y, d2 = dx * dx + dy * dy;
      double p = zaDaleko2;
      if (z) {
        const double s = std::fabs(dx) + std::fabs(dy);
        const double pr = dx / (s > 0.0 ? s : 1.0);
        const double kat = s > 0.0 ? (dy >= 0 ? 1.0 - pr : 3.0 + pr) : 0.0;
        const size_t j = U(KomorkaKata(kat));
        double c = z->prog[j];
        c = kat <= z->czescDo[j] ? std::min(c, z->czescDo2[j]) : c;
        c = kat >= z->czescOd[j] ? std::min(c, z->czescOd2[j]) : c;
        p = std::fabs(dx) >= kPasCiecia ? std::min(p, c) : p;
      }
      w[m] = q;
      m += d2 <= p ? 1 : 0;
    }
    return m;
  }
#if defined(DROGI_AVX2)
  // (each operation as above, exact in both forms: the differences and squares, the sum, the
  // division, the pseudo-angle chosen by the same comparisons, its range by truncation, the
  // smaller of the cut and the distance as std::min takes it, and the comparison)
  __attribute__((target("avx2"))) static size_t PrzesiejPoCztery(
      const PunktSiatki* od, const PunktSiatki* do_, const TPunkt2& pk, double zaDaleko2,
      const Zapas* z, const PunktSiatki** w) {
    const double* const prog = z->prog.data();
    const __m256d px = _mm256_set1_pd(pk.X), py = _mm256_set1_pd(pk.Y);
    const __m256d zero = _mm256_setzero_pd(), jeden = _mm256_set1_pd(1.0), trzy = _mm256_set1_pd(3.0);
    const __m256d k64 = _mm256_set1_pd(kBinyNaJednostke), znak = _mm256_set1_pd(-0.0);
    const __m256d pas = _mm256_set1_pd(kPasCiecia), daleko = _mm256_set1_pd(zaDaleko2);
    const __m128i najwiecej = _mm_set1_epi32(kBinyCiecia - 1), najmniej = _mm_setzero_si128();
    size_t m = 0;
    const PunktSiatki* q = od;
    for (; do_ - q >= 4; q += 4) {
      const __m256d a = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(&q[0].x)), _mm_loadu_pd(&q[2].x), 1);
      const __m256d b = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(&q[1].x)), _mm_loadu_pd(&q[3].x), 1);
      const __m256d dx = _mm256_sub_pd(_mm256_unpacklo_pd(a, b), px);
      const __m256d dy = _mm256_sub_pd(_mm256_unpackhi_pd(a, b), py);
      const __m256d d2 = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
      const __m256d adx = _mm256_andnot_pd(znak, dx);
      const __m256d s = _mm256_add_pd(adx, _mm256_andnot_pd(znak, dy));
      const __m256d sDod = _mm256_cmp_pd(s, zero, _CMP_GT_OQ);
      const __m256d pr = _mm256_div_pd(dx, _mm256_blendv_pd(jeden, s, sDod));
      const __m256d katG = _mm256_blendv_pd(_mm256_add_pd(trzy, pr), _mm256_sub_pd(jeden, pr),
                                            _mm256_cmp_pd(dy, zero, _CMP_GE_OQ));
      const __m256d kat = _mm256_and_pd(katG, sDod);
      __m128i kom = _mm256_cvttpd_epi32(_mm256_mul_pd(kat, k64));
      kom = _mm_max_epi32(_mm_min_epi32(kom, najwiecej), najmniej);
      const __m256d wszystkie = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
      __m256d c = _mm256_mask_i32gather_pd(zero, prog, kom, wszystkie, 8);
      const __m256d cDo = _mm256_mask_i32gather_pd(zero, z->czescDo.data(), kom, wszystkie, 8);
      const __m256d cOd = _mm256_mask_i32gather_pd(zero, z->czescOd.data(), kom, wszystkie, 8);
      const __m256d wDo = _mm256_cmp_pd(kat, cDo, _CMP_LE_OQ), wOd = _mm256_cmp_pd(kat, cOd, _CMP_GE_OQ);
      if (_mm256_movemask_pd(_mm256_or_pd(wDo, wOd)) != 0) {
        const __m256d c2 = _mm256_mask_i32gather_pd(zero, z->czescDo2.data(), kom, wszystkie, 8);
        const __m256d c3 = _mm256_mask_i32gather_pd(zero, z->czescOd2.data(), kom, wszystkie, 8);
        c = _mm256_blendv_pd(c, _mm256_min_pd(c, c2), wDo);
        c = _mm256_blendv_pd(c, _mm256_min_pd(c, c3), wOd);
      }
      const __m256d p = _mm256_blendv_pd(daleko, _mm256_min_pd(c, daleko), _mm256_cmp_pd(adx, pas, _CMP_GE_OQ));
      const int bity = _mm256_movemask_pd(_mm256_cmp_pd(d2, p, _CMP_LE_OQ));
      w[m] = q;
      m += static_cast<size_t>(bity & 1);
      w[m] = q + 1;
      m += static_cast<size_t>((bity >> 1) & 1);
      w[m] = q + 2;
      m += static_cast<size_t>((bity >> 2) & 1);
      w[m] = q + 3;
      m += static_cast<size_t>((bity >> 3) & 1);
    }
    return PrzesiejPoJednym(q, do_, pk, zaDaleko2, z, w, m);
  }
#endif

  // The cut of the last pass's candidates by the ring's lines, decided without the crossing
  // test. A candidate q beyond a work line L of k's ring, seen from k in a direction that meets
  // L well inside it, is cut by L: the scan's crossing test of q-k with L answers yes whatever
  // the rounding. (For a line within 0.009 of parallel to the second axis the test computes
  // the crossing's first coordinate from its second along the line, with no more error than the
  // other case's, and its second on q-k's line, whose slope, for a candidate more than
  // kPasCiecia off k's first coordinate, is at most rr / kPasCiecia; the range along the line
  // is taken with that much room more.) For each such line
  // this finds the directions where that holds with room for the rounding of the test; the
  // directions are split into kBinyCiecia equal ranges of the pseudo-angle, and z.prog of a range lying
  // within those of a line holds the square of the distance beyond which a candidate in it,
  // more than kPasCiecia off k's first coordinate, is cut (+inf: none); the range at either end
  // of a line's directions, which it takes in part, holds that part's bound and distance
  // (z.czescDo, z.czescOd). False when no line gives a range.
  static constexpr double kPasCiecia = 0.0095;  // below: q-k may count as parallel to the second axis
  static constexpr double kBezCzesci = -1.0;
  static int32_t KomorkaKata(double a) { return std::min(kBinyCiecia - 1, static_cast<int32_t>(a * kBinyNaJednostke)); }
  bool UstawCiecia(const TPunkt2& pk, double rr, Zapas& z) const {
    constexpr double eps = std::numeric_limits<double>::epsilon() / 2;
    constexpr double kZa = 0.1;  // a cut candidate lies this much beyond its line's ends
    // (only the ranges the last point set are put back)
    if (!z.progGotowe) {
      z.prog.fill(std::numeric_limits<double>::infinity());
      z.czescDo.fill(kBezCzesci);
      z.czescOd.fill(kBezCzesci + 6.0);
      z.progGotowe = true;
    }
    for (size_t b = 0; b < z.czesciowe.size(); ++b) {
      for (uint64_t m = z.czesciowe[b]; m != 0; m &= m - 1) {
        const size_t j = b * 64 + static_cast<size_t>(std::countr_zero(m));
        z.czescDo[j] = kBezCzesci;
        z.czescDo2[j] = 0.0;
        z.czescOd[j] = kBezCzesci + 6.0;
        z.czescOd2[j] = 0.0;
      }
      z.czesciowe[b] = 0;
    }
    constexpr int32_t cwiartka = kBinyCiecia / 4;
    for (int32_t c = 0; c < 4; ++c) {
      if (z.progCwiartki & (1u << c))
        std::fill_n(z.prog.begin() + c * cwiartka, cwiartka, std::numeric_limits<double>::infinity());
    }
    z.progCwiartki = 0;
    z.ciete.clear();
    z.cieteDalej2 = 0.0;
    z.biny.clear();
    z.binyDalej2 = 0.0;
    bool jest = false;
    for (const LiniaPierscienia& L : z.odcinki) {
      const double ax = L.x3 - pk.X, ay = L.y3 - pk.Y, bx = L.x4 - pk.X, by = L.y4 - pk.Y;
      const double ux = L.x4 - L.x3, uy = L.y4 - L.y3;
      const double o = ax * by - ay * bx;
      const double dl = std::sqrt(ux * ux + uy * uy);
      if (!(dl > 0.0)) continue;
      const double h = std::fabs(o) / dl;  // distance of k from L's line
      const double rho = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
      const double sinMin = h / rho;       // no ray from k meets L at a smaller sine
      if (!(sinMin > 1e-6)) continue;
      // (parallel to the second axis: at least 0.05 long, so that its change of the first
      // coordinate along the second, at most 0.18, keeps the error of the crossing's first
      // coordinate far below `blad`)
      if (L.pion2 && !(std::fabs(uy) >= 0.05)) continue;
      const double X = std::max({std::fabs(pk.X), std::fabs(pk.Y), std::fabs(L.x3), std::fabs(L.y3),
                                 std::fabs(L.x4), std::fabs(L.y4)}) + rr + 1.0;
      // the error of the crossing's first coordinate as the test computes it
      const double blad = (192.0 * eps * X + 32.0 * eps * rr * rr / 0.009) / sinMin + 8.0 * eps * X;
      const double zapas = 1e-7 + blad + 1e-6;
      // inside q-k's range: the crossing lies at least h / |q - k| and kZa / |q - k| of
      // |q.X - k.X| from its ends, that is h and kZa times the cosine of q's direction to the
      // first axis: at least kPasCiecia / rr for every candidate (the whole range cuts, as one
      // of z.ciete), else at least the smallest cosine of a range's directions (that range cuts
      // alone: a line passing close to k, such as one between its two neighbours along a
      // survey string, still cuts the directions well away from the second axis)
      const double blisko = std::min(h, kZa);
      const bool caly = blisko / rr * kPasCiecia >= zapas;
      // inside L's range: `zapas` from its ends along the first coordinate, or along the second
      // for a line parallel to it with the error of the crossing's second coordinate
      const double sigma = L.pion2 ? (zapas + rr / kPasCiecia * (blad + 4.0 * eps * X)) / std::fabs(uy)
                                   : zapas / std::fabs(L.dx2);
      if (!(sigma < 0.45)) continue;
      double pa = PseudoKat(ax + sigma * ux, ay + sigma * uy);
      double pb = PseudoKat(bx - sigma * ux, by - sigma * uy);
      if (o < 0) std::swap(pa, pb);  // the directions from pa to pb, counter-clockwise
      if (pb < pa) pb += 4.0;
      if (pb - pa >= 2.0) continue;
      // the ranges wholly inside, with room for the rounding of a candidate's pseudo-angle
      const auto od = static_cast<int32_t>(std::ceil((pa + 1e-9) * kBinyNaJednostke));
      const auto do_ = static_cast<int32_t>(std::floor((pb - 1e-9) * kBinyNaJednostke)) - 1;
      const double d = rho + kZa + 1e-6;
      // The ranges at the two ends, taken in part: a candidate whose pseudo-angle lies within
      // the directions themselves (with the same room) is cut as in a range taken whole. (A
      // survey string's points beyond the neighbour along it lie in the range that holds that
      // neighbour's direction, which the two lines meeting there take in part.)
      if (pa + 1e-9 <= pb - 1e-9) {
        // (pseudo-angles from 0 on: truncation is the floor)
        const auto ja = static_cast<int32_t>((pa + 1e-9) * kBinyNaJednostke);
        const auto jb = static_cast<int32_t>((pb - 1e-9) * kBinyNaJednostke);
        auto bierzeCzesc = [&](int32_t r) {
          if (caly) return true;
          const int32_t wPolowie = r & (kBinyCiecia / 2 - 1);
          return wPolowie != kBinyCiecia / 4 - 1 && wPolowie != kBinyCiecia / 4 && blisko * CosinusBinu(r) >= zapas;
        };
        // (a range holding both ends is left)
        if (ja < od && ja < jb) {
          const int32_t r = ja & (kBinyCiecia - 1);
          if (bierzeCzesc(r)) {
            const double g = pa + 1e-9;
            z.czescOd[U(r)] = std::min(z.czescOd[U(r)], g >= 4.0 ? g - 4.0 : g);
            z.czescOd2[U(r)] = std::max(z.czescOd2[U(r)], d * d);
            z.czesciowe[U(r) / 64] |= uint64_t{1} << (U(r) % 64);
            jest = true;
          }
        }
        if (jb > ja) {
          const int32_t r = jb & (kBinyCiecia - 1);
          if (bierzeCzesc(r)) {
            const double g = pb - 1e-9;
            z.czescDo[U(r)] = std::max(z.czescDo[U(r)], g >= 4.0 ? g - 4.0 : g);
            z.czescDo2[U(r)] = std::max(z.czescDo2[U(r)], d * d);
            z.czesciowe[U(r) / 64] |= uint64_t{1} << (U(r) % 64);
            jest = true;
          }
        }
      }
      // (and the directions themselves, with the same room: see PromienPrzesiewu)
      if (caly && pa + 1e-9 <= pb - 1e-9) {
        z.ciete.push_back({pa + 1e-9, pb - 1e-9});
        z.cieteDalej2 = std::max(z.cieteDalej2, d * d);
      }
      // (the ranges taken go by runs, each run's distances set in one plain loop)
      const size_t przedBinami = z.biny.size();
      auto bierze = [&](int32_t j) {
        if (caly) return true;
        // (the cosine is monotone over a range, with its room, that does not hold the second
        // axis: least at an end; the two ranges beside the axis are left)
        const int32_t wPolowie = j & (kBinyCiecia / 2 - 1);
        const bool przyOsi = wPolowie == kBinyCiecia / 4 - 1 || wPolowie == kBinyCiecia / 4;
        return !przyOsi && blisko * CosinusBinu(j & (kBinyCiecia - 1)) >= zapas;
      };
      const double d2 = d * d;
      for (int32_t j = od; j <= do_;) {
        if (caly) {
          UstawBiny(z, j, do_ + 1, d2);
          z.biny.push_back({j, do_});
          jest = true;
          break;
        }
        // Within a quarter the test is monotone (CosinusMonotoniczny: the cosine falls towards
        // the second axis, the ranges beside it left): the ranges taken are the quarter's part
        // up to the first range refused (quarters 0, 2) or from the first range taken (1, 3),
        // found by halving.
        const int32_t koniecCw = std::min(do_, (j / cwiartka + 1) * cwiartka - 1);
        if (CosinusMonotoniczny()) {
          const bool malejacy = (j / cwiartka) % 2 == 0;
          int32_t lo = j, hi = koniecCw + 1;  // the first range where the test is !malejacy
          while (lo < hi) {
            const int32_t s = lo + (hi - lo) / 2;
            if (bierze(s) == malejacy) {
              lo = s + 1;
            } else {
              hi = s;
            }
          }
          const int32_t a = malejacy ? j : lo, b = malejacy ? lo : koniecCw + 1;  // taken: [a, b)
          if (a < b) {
            if (!z.biny.empty() && z.biny.size() > przedBinami && z.biny.back()[1] == a - 1) {
              z.biny.back()[1] = b - 1;
            } else {
              z.biny.push_back({a, b - 1});
            }
            UstawBiny(z, a, b, d2);
            jest = true;
          }
          j = koniecCw + 1;
          continue;
        }
        if (!bierze(j)) {
          ++j;
          continue;
        }
        int32_t k = j + 1;
        while (k <= do_ && bierze(k)) ++k;
        UstawBiny(z, j, k, d2);
        z.biny.push_back({j, k - 1});
        jest = true;
        j = k;
      }
      if (z.biny.size() > przedBinami) z.binyDalej2 = std::max(z.binyDalej2, d * d);
    }
    return jest;
  }

  // The distance d2 into the cut's ranges a .. b - 1 (numbers past the last range go round),
  // where it is the smaller; their quarters marked.
  static void UstawBiny(Zapas& z, int32_t a, int32_t b, double d2) {
    constexpr int32_t cwiartka = kBinyCiecia / 4;
    for (int32_t i = a; i < b;) {
      const int32_t r = i & (kBinyCiecia - 1);
      const int32_t ile = std::min(b - i, kBinyCiecia - r);
      double* const p = z.prog.data() + r;
      for (int32_t t = 0; t < ile; ++t) p[t] = std::min(p[t], d2);
      for (int32_t c = r / cwiartka; c <= (r + ile - 1) / cwiartka; ++c) z.progCwiartki |= 1u << c;
      i += ile;
    }
  }

  // Whether the ranges' cosines (CosinusBinu) fall over quarters 0 and 2 and rise over 1 and 3.
  static bool CosinusMonotoniczny() {
    static const bool tak = [] {
      constexpr int32_t cwiartka = kBinyCiecia / 4;
      for (int32_t j = 0; j + 1 < kBinyCiecia; ++j) {
        if ((j + 1) % cwiartka == 0) continue;
        const bool malejacy = (j / cwiartka) % 2 == 0;
        if (malejacy ? CosinusBinu(j + 1) > CosinusBinu(j) : CosinusBinu(j + 1) < CosinusBinu(j)) return false;
      }
      return true;
    }();
    return tak;
  }

  // The least cosine to the first axis of the directions of range j of the cut (with the room
  // for the rounding of a pseudo-angle), less 1e-9.
  static double CosinusBinu(int32_t j) {
    static const std::array<double, kBinyCiecia> cosinusy = [] {
      std::array<double, kBinyCiecia> c{};
      for (int32_t i = 0; i < kBinyCiecia; ++i) {
        c[U(i)] = std::min(std::fabs(KierunekPseudo(i / kBinyNaJednostke - 1e-9).X),
                           std::fabs(KierunekPseudo((i + 1) / kBinyNaJednostke + 1e-9).X)) - 1e-9;
      }
      return c;
    }();
    return cosinusy[U(j)];
  }

  // A monotone stand-in for the direction angle of (dx, dy), in [0, 4).
  static double PseudoKat(double dx, double dy) {
    const double s = std::fabs(dx) + std::fabs(dy);
    if (!(s > 0)) return 0.0;
    const double p = dx / s;
    return dy >= 0 ? 1.0 - p : 3.0 + p;
  }

  // The radius beyond which no point of the last pass's scan of k (at pk, within rr) can be a
  // try, save those less than kPasCiecia off k's first coordinate and those in the directions
  // of z.luki (below); rr when none is found.
  // A point beyond it, more than kPasCiecia off, lies in one of two kinds of directions from k:
  // - those of the ranges of UstawCiecia's lines (the pseudo-angle the scan would compute for it
  //   in one of them, with the same room for rounding): such a line, a work line present when
  //   the pass starts, crosses q-k, as the cut of that range says, whatever the range's share
  //   of a bin;
  // - those of a run of ranges of the cut (z.prog) that hold a distance, shrunk by the room for
  //   the rounding of a point's pseudo-angle (not at 0 and 4, where the pseudo-angle of a
  //   point's direction cannot pass round): the scan puts such a point in one of the run's
  //   ranges and drops it beyond that range's distance, so it lies beyond the run's
  //   farthest distance only when it is dropped;
  // - the narrow gaps between those ranges where two lines of the ring meet (the ranges stop
  //   just short of the point): a gap of pseudo-angle width w (at most 0.01) holding (within
  //   1e-8) the direction of a work point m (a ring point or a corner of a face of the ring)
  //   leaves a point q of it within delta = 2.1 (w + 1e-8) + 1e-9 of m's direction (the
  //   angle changes at most twice as fast as the pseudo-angle). With q 1 m or more farther
  //   than m and |m - k| delta <= 0.0085, m lies closer than 0.01 to q-k; and m lies inside
  //   q-k's box (ends included) when each of its offsets from k is 0 or at least
  //   c |m - k| with c = 1.2 delta (|m - k| + 1): q's offset on that axis then has the same
  //   sign and is at least |q - k| (c - delta) > |m - k| c (the sine and cosine change by at
  //   most the angle). So the scan's 0.01 from another work point refuses q. (A point 1 m
  //   away along a survey string, near an axis, so qualifies for gaps up to about 1e-4.)
  //   Where no point so qualifies, the same with delta from the gap's own bound of the angle's
  //   change (near the axes about that of the pseudo-angle) and, for an offset of m near 0,
  //   the gap wholly on m's side of that axis: q then lies beyond the radius only when far
  //   enough for its offset there to pass m's (see waska).
  // Any other gap (an open gap of the ring, the range of a line the cut leaves out, a gap
  // without such a point) goes into z.luki, as its pseudo-angles, where the scan reads on to
  // rr; when these gaps together are wider than kNajwiecejLuk, the result is rr and z.luki
  // empty.
  static constexpr double kNajwiecejLuk = 1.0;
  double PromienPrzesiewu(const TPunkt2& pk, const TOknoNMT& okZewn, double rr, Zapas& z) const {
    constexpr double kWaska = 1e-2, kPunktu = 1e-8;
    auto& zak = z.ciete;
    z.luki.clear();
    // ranges within [0, 4]: a range past 4 is split at it
    const size_t ile = zak.size();
    for (size_t i = 0; i < ile; ++i) {
      double a = zak[i][0], b = zak[i][1];
      if (a >= 4.0) {
        a -= 4.0;
        b -= 4.0;
      }
      zak[i] = {a, std::min(b, 4.0)};
      if (b > 4.0) zak.push_back({0.0, b - 4.0});
    }
    // the points where the lines of the ring meet: its points and the corners of its faces, by
    // direction (each also once round the other way, for the gaps at 0 and 4), sorted for the
    // first narrow gap
    auto& wier = z.wierzcholki;
    bool wierGotowe = false;
    auto ustawWier = [&] {
      wierGotowe = true;
      wier.clear();
      for (const ElementPierscienia& e : z.pierscien) wier.push_back({e.kat, e.punkt});
      for (const int32_t m : z.scianaPunkty) {
        const TPunkt2& q = pxy_[U(m)];
        wier.push_back({PseudoKat(q.X - pk.X, q.Y - pk.Y), m});
      }
      for (size_t i = 0, n = wier.size(); i < n; ++i) {
        wier.push_back({wier[i].first < 2.0 ? wier[i].first + 4.0 : wier[i].first - 4.0, wier[i].second});
      }
      std::sort(wier.begin(), wier.end());
    };
    // The radius for the directions of `zak` covered out to the square distance dalej2, and
    // the open gaps into z.luki; rr (z.luki empty) when none is found.
    auto promien = [&](double dalej2) {
      z.luki.clear();
      if (zak.empty()) return rr;
      std::sort(zak.begin(), zak.end());
      double rb = std::sqrt(dalej2) + 0.01;
      // a gap (g1, g2): such a point in it
      auto waska = [&](double g1, double g2) {
        if (g2 - g1 > kWaska) return false;
        if (!wierGotowe) ustawWier();
        const double a = g1 - kPunktu, b = g2 + kPunktu;
        const auto od = std::lower_bound(wier.begin(), wier.end(), std::pair{a, INT32_MIN});
        // First with the angle changing at most twice as fast as the pseudo-angle and m's
        // offsets large; then, only where that finds no point, with the gap's own bound of that
        // change (KatNaPseudo) and offsets near 0 too.
        for (int runda = 0; runda < 2; ++runda) {
          const double delta = (runda == 0 ? 2.1 : 1.05 * KatNaPseudo(a, b)) * (g2 - g1 + kPunktu) + 1e-9;
          for (auto it = od; it != wier.end() && it->first <= b; ++it) {
            const TPunkt2& m = pxy_[U(it->second)];
            const double mx = m.X - pk.X, my = m.Y - pk.Y;
            const double dx = std::fabs(mx), dy = std::fabs(my);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (!(d > 1e-3 && d * delta <= 0.0085) || !okZewn.W(m.X, m.Y)) continue;
            const double c = 1.2 * delta * (d + 1.0);
            if (runda == 0) {
              if ((dx != 0.0 && dx < c * d) || (dy != 0.0 && dy < c * d)) continue;
              rb = std::max(rb, d + 1.0);
              return true;
            }
            // An offset of m below c |m - k| (not 0): the gap's directions all on m's side of
            // that axis, where q's offset is at least f |q - k| (f the least share of that
            // offset in |dx| + |dy| over the gap's pseudo-angles: for |dy| the pseudo-angle's
            // distance to 0, 2 or 4, for |dx| to 1 or 3), so beyond |m's offset| / f it has the
            // same sign and is larger: m lies in q-k's box on that axis.
            double dalej = d + 1.0;
            auto os = [&](double o, double f) {
              if (o == 0.0 || std::fabs(o) >= c * d) return true;
              if (!(f > 1e-7)) return false;
              dalej = std::max(dalej, std::fabs(o) / f * (1.0 + 1e-9) + 1e-9);
              return true;
            };
            const double fy = my > 0.0 ? (a > 0.0 && b < 2.0 ? std::min(a, 2.0 - b) : 0.0)
                                       : (a > 2.0 && b < 4.0 ? std::min(a - 2.0, 4.0 - b) : 0.0);
            const double fx = mx > 0.0 ? (a >= 0.0 && b < 1.0 ? 1.0 - b : (a > 3.0 && b <= 4.0 ? a - 3.0 : 0.0))
                                       : (a > 1.0 && b < 3.0 ? std::min(a - 1.0, 3.0 - b) : 0.0);
            if (!os(mx, fx) || !os(my, fy)) continue;
            // (not where the circle would grow for it)
            if (dalej > std::max(rb, d + 1.0)) continue;
            rb = std::max(rb, dalej);
            return true;
          }
        }
        return false;
      };
      double dokad = 0.0;  // [0, dokad] covered
      double otwarte = 0.0;
      auto luka = [&](double g1, double g2) {
        z.luki.push_back({g1, g2});
        otwarte += g2 - g1;
      };
      for (const auto& [a, b] : zak) {
        if (a > dokad && !waska(dokad, a)) luka(dokad, a);
        dokad = std::max(dokad, b);
        if (otwarte > kNajwiecejLuk) break;
      }
      if (otwarte <= kNajwiecejLuk && dokad < 4.0 && !waska(dokad, 4.0)) luka(dokad, 4.0);
      if (otwarte > kNajwiecejLuk || !(rb < rr)) {
        z.luki.clear();
        return rr;
      }
      return rb;
    };
    // First by the whole lines alone; where these leave the whole circle, with the runs of the
    // cut's ranges too (within 0 .. kBinyCiecia - 1, a run past it split there, joined where
    // they meet).
    const double rb = promien(z.cieteDalej2);
    if (rb < rr || z.biny.empty()) return rb;
    auto& biny = z.biny;
    for (size_t i = 0, n = biny.size(); i < n; ++i) {
      const int32_t o = biny[i][0] >= kBinyCiecia ? kBinyCiecia : 0;
      const int32_t j1 = biny[i][0] - o, j2 = biny[i][1] - o;
      biny[i] = {j1, std::min(j2, kBinyCiecia - 1)};
      if (j2 >= kBinyCiecia) biny.push_back({0, j2 - kBinyCiecia});
    }
    std::sort(biny.begin(), biny.end());
    for (size_t i = 0; i < biny.size();) {
      const int32_t j1 = biny[i][0];
      int32_t j2 = biny[i][1];
      for (++i; i < biny.size() && biny[i][0] <= j2 + 1; ++i) j2 = std::max(j2, biny[i][1]);
      zak.push_back({j1 == 0 ? 0.0 : j1 / kBinyNaJednostke + 1e-9,
                     j2 == kBinyCiecia - 1 ? 4.0 : (j2 + 1) / kBinyNaJednostke - 1e-9});
    }
    return promien(std::max(z.cieteDalej2, z.binyDalej2));
  }

  // The most the direction angle changes for a change of the pseudo-angle, over pseudo-angles
  // a .. b (b - a below 0.5): within each quarter the angle is atan(t / (1 - t)) of the
  // pseudo-angle's part t, changing 1 / ((1 - t)^2 + t^2) times as fast, most at t = 0.5.
  static double KatNaPseudo(double a, double b) {
    auto f = [](double p) {
      const double t = p - std::floor(p);
      return 1.0 / ((1.0 - t) * (1.0 - t) + t * t);
    };
    if (std::floor(a) == std::floor(b) && a - std::floor(a) <= 0.5 && b - std::floor(b) >= 0.5) return 2.0;
    return std::max(f(a), f(b));
  }

  // A direction of pseudo-angle p (any real number, taken modulo 4), of length 1.
  static TPunkt2 KierunekPseudo(double p) {
    p -= 4.0 * std::floor(p / 4.0);
    TPunkt2 v{};
    if (p <= 1.0) {
      v = {1.0 - p, p};
    } else if (p <= 2.0) {
      v = {1.0 - p, 2.0 - p};
    } else if (p <= 3.0) {
      v = {p - 3.0, 2.0 - p};
    } else {
      v = {p - 3.0, p - 4.0};
    }
    const double d = std::sqrt(v.X * v.X + v.Y * v.Y);
    return {v.X / d, v.Y / d};
  }

  // The triangles from k (at pk) that hold every point within rr whose direction lies in a
  // gap of z.luki (widened by 1e-6 for the rounding of the pseudo-angle), into z.kliny: each
  // gap in pieces of at most 0.25 (half a radian at most), each piece's two sides 1.3 rr + 1
  // long (its far side then farther than rr from k).
  void KlinyLuk(const TPunkt2& pk, double rr, Zapas& z) const {
    z.kliny.clear();
    const double L = 1.3 * rr + 1.0;
    for (const auto& [g1, g2] : z.luki) {
      const double a = g1 - 1e-6, b = g2 + 1e-6;
      const int32_t n = std::max(1, static_cast<int32_t>(std::ceil((b - a) / 0.25)));
      for (int32_t i = 0; i < n; ++i) {
        const TPunkt2 u = KierunekPseudo(a + (b - a) * i / n), v = KierunekPseudo(a + (b - a) * (i + 1) / n);
        z.kliny.push_back({pk.X, pk.Y, pk.X + L * u.X, pk.Y + L * u.Y, pk.X + L * v.X, pk.Y + L * v.Y});
      }
    }
  }

  // The neighbours of k by work lines in angular order, and for each gap to the next neighbour
  // the work line joining the two (-1 none), into z.pierscien.
  void BudujPierscien(int32_t k, const TOknoNMT& okZewn, int32_t pierwsza, Zapas& z) const {
    BudujPierscienLinie(k, okZewn, pierwsza, z);
    z.odcinki.clear();
    z.odcinkiOd.resize(z.pierscien.size() + 1);
    auto dodaj = [&](int32_t l) {
      const KoncowkiLinii m = KonceXY(l);
      z.odcinki.emplace_back(m.XA, m.YA, m.XB, m.YB);
    };
    for (size_t i = 0; i < z.pierscien.size(); ++i) {
      z.odcinkiOd[i] = static_cast<uint32_t>(z.odcinki.size());
      const ElementPierscienia& e = z.pierscien[i];
      if (e.linia >= 0) dodaj(e.linia);
      if (e.linia == -2) {
        for (int32_t j = 0; j < e.scianaIle; ++j) dodaj(z.sciana[U(e.sciana + j)]);
      }
    }
    z.odcinkiOd[z.pierscien.size()] = static_cast<uint32_t>(z.odcinki.size());
  }

  // The walk along the face of an open gap of k's ring from neighbour a to neighbour b (the
  // gap counter-clockwise from a): at each corner the next work line clockwise from the one
  // it came by. The lines walked, up to kNajwiecejScian, go into z.sciana; false when the walk
  // does not reach b.
  static constexpr int32_t kNajwiecejScian = 24;
  bool ObejdzSciane(int32_t k, int32_t a, int32_t b, const TOknoNMT& okZewn, int32_t pierwsza,
                    Zapas& z) const {
    int32_t u = k, v = a;
    const size_t start = z.sciana.size(), startPunkty = z.scianaPunkty.size();
    for (int32_t krok = 0; krok < kNajwiecejScian; ++krok) {
      const TPunkt2& pv = pxy_[U(v)];
      const TPunkt2& pu = pxy_[U(u)];
      const double wstecz = PseudoKat(pu.X - pv.X, pu.Y - pv.Y);
      int32_t w = -1, lw = -1;
      double najmniej = 5.0;
      LiniePunktu(v, [&](int32_t s, int32_t l) {
        if (s == u || s == v || !LiniaRobocza(l, okZewn, pierwsza)) return true;
        const TPunkt2& ps = pxy_[U(s)];
        double o = wstecz - PseudoKat(ps.X - pv.X, ps.Y - pv.Y);
        if (o <= 0.0) o += 4.0;
        if (o < najmniej) {
          najmniej = o;
          w = s;
          lw = l;
        }
        return true;
      });
      if (w < 0 || w == k) break;
      z.sciana.push_back(lw);
      if (w == b) return true;
      z.scianaPunkty.push_back(w);
      u = v;
      v = w;
    }
    z.sciana.resize(start);
    z.scianaPunkty.resize(startPunkty);
    return false;
  }
  void BudujPierscienLinie(int32_t k, const TOknoNMT& okZewn, int32_t pierwsza, Zapas& z) const {
    auto& pierscien = z.pierscien;
    pierscien.clear();
    z.polaczone.clear();
    z.scianaPunkty.clear();
    if (U(k) >= sasiedzi_.size()) return;
    auto robocza = [&](int32_t l) { return LiniaRobocza(l, okZewn, pierwsza); };
    const TPunkt2& pk = pxy_[U(k)];
    LiniePunktu(k, [&](int32_t s, int32_t l) {
      if (s == k || !robocza(l)) return true;
      const TPunkt2& q = pxy_[U(s)];
      pierscien.push_back({PseudoKat(q.X - pk.X, q.Y - pk.Y), s, -1});
      // (a line the pass added ends at its points)
      if (l < pierwsza ? LiniaLaczy(KonceXY(l), q.X, q.Y, pk.X, pk.Y) : l >= dodaneOd_) z.polaczone.push_back(s);
      return true;
    });
    std::sort(pierscien.begin(), pierscien.end(),
              [](const ElementPierscienia& a, const ElementPierscienia& b) { return a.kat < b.kat; });
    const size_t n = pierscien.size();
    if (n < 2) return;
    z.dodatkowe.clear();
    z.sciana.clear();
    for (size_t i = 0; i < n; ++i) {
      const int32_t a = pierscien[i].punkt, b = pierscien[(i + 1) % n].punkt;
      if (a == b) continue;
      pierscien[i].linia = LiniaRoboczaMiedzy(a, b, okZewn, pierwsza);
      if (pierscien[i].linia >= 0) continue;
      // an open gap: closed by the lines of the face it opens into, when that face is small
      const auto odSciany = static_cast<int32_t>(z.sciana.size());
      if (ObejdzSciane(k, a, b, okZewn, pierwsza, z)) {
        pierscien[i].linia = -2;
        pierscien[i].sciana = odSciany;
        pierscien[i].scianaIle = static_cast<int32_t>(z.sciana.size()) - odSciany;
        continue;
      }
      // else by two work lines a-m and m-b through a point m seen inside it
      const double od = pierscien[i].kat;
      const double do_ = i + 1 < n ? pierscien[i + 1].kat : pierscien[0].kat + 4.0;
      LiniePunktu(a, [&](int32_t m, int32_t lam) {
        if (m == k || m == b || !robocza(lam)) return true;
        const TPunkt2& q = pxy_[U(m)];
        double kat = PseudoKat(q.X - pk.X, q.Y - pk.Y);
        if (kat <= od) kat += 4.0;
        if (!(od < kat && kat < do_)) return true;
        const int32_t lmb = LiniaRoboczaMiedzy(m, b, okZewn, pierwsza);
        if (lmb < 0) return true;
        pierscien[i].linia = lam;
        z.dodatkowe.push_back({kat >= 4.0 ? kat - 4.0 : kat, m, lmb});
        return false;
      });
    }
    if (z.dodatkowe.empty()) return;
    pierscien.insert(pierscien.end(), z.dodatkowe.begin(), z.dodatkowe.end());
    std::sort(pierscien.begin(), pierscien.end(),
              [](const ElementPierscienia& a, const ElementPierscienia& b) { return a.kat < b.kat; });
  }

  // A work line joining a and b (the first in the list at a); -1 none.
  int32_t LiniaRoboczaMiedzy(int32_t a, int32_t b, const TOknoNMT& okZewn, int32_t pierwsza) const {
    int32_t w = -1;
    LiniePunktu(a, [&](int32_t s, int32_t l) {
      if (s == b && LiniaRobocza(l, okZewn, pierwsza)) w = l;
      return w < 0;
    });
    return w;
  }

  // f(other end, line) for the lines at point v: those present when the passes started, in
  // line order, then those the current pass added (see dodaneGlowa_); until f answers false.
  template <class F>
  void LiniePunktu(int32_t v, F&& f) const {
    for (const auto& [s, l] : sasiedzi_[U(v)]) {
      if (!f(s, l)) return;
    }
    if (dodaneGlowa_.empty()) return;
    for (int32_t e = dodaneGlowa_[U(v)]; e >= 0; e = dodaneWpisy_[U(e)].nastepny) {
      if (!f(dodaneWpisy_[U(e)].sasiad, dodaneOd_ + dodaneWpisy_[U(e)].proba)) return;
    }
  }

  // Whether a work line closing q's gap in the ring crosses q-k (the scan's crossing test).
  static bool OdcietyPierscieniem(const Zapas& z, const TPunkt2& pk, double qx, double qy) {
    const auto& pierscien = z.pierscien;
    const size_t n = pierscien.size();
    if (n < 2) return false;
    const double kat = PseudoKat(qx - pk.X, qy - pk.Y);
    // the last element not after kat; before the first: the gap from the last to the first
    auto it = std::upper_bound(pierscien.begin(), pierscien.end(), kat,
                               [](double v, const ElementPierscienia& e) { return v < e.kat; });
    const size_t i = it == pierscien.begin() ? n - 1 : static_cast<size_t>(it - pierscien.begin()) - 1;
    for (uint32_t j = z.odcinkiOd[i]; j < z.odcinkiOd[i + 1]; ++j) {
      if (z.odcinki[j].Przecina(qx, qy, pk.X, pk.Y)) return true;
    }
    return false;
  }

  // The plan ends of line l: where the lines end at their points' coordinates, read from the
  // compact lists (the ends' numbers, the points' coordinates by number), which lie together
  // for the lines and points of a neighbourhood.
  // (small enough to be inlined in the loops over many lines; the line's record out of line)
  KoncowkiLinii KonceXY(int32_t l) const {
    if (l >= dodaneOd_) return KonceDodanej(l);
    if (konceWPunktach_ && U(l) < konce_.size()) {
      const auto [a, b] = konce_[U(l)];
      if (a >= 0) {
        const TPunkt2& pa = pxy_[U(a)];
        const TPunkt2& pb = pxy_[U(b)];
        return {pa.X, pa.Y, pb.X, pb.Y};
      }
    }
    return KonceZRekordu(l);
  }
  // (a line added by the current pass: its try's points)
  [[gnu::noinline]] KoncowkiLinii KonceDodanej(int32_t l) const {
    const ProbaLinii& t = probyLinii_[U(l - dodaneOd_)];
    const TPunkt2& pa = pxy_[U(t.p)];
    const TPunkt2& pb = pxy_[U(t.q)];
    return {pa.X, pa.Y, pb.X, pb.Y};
  }
  [[gnu::noinline]] KoncowkiLinii KonceZRekordu(int32_t l) const {
    const TKonceNMT n = NMT.Konce(l);
    return {n.XA, n.YA, n.XB, n.YB};
  }

  // A work line: added in the current cell or with an end in the outer window. Lines from
  // `pierwsza` on are the current cell's, but for the lines a last pass numbers by their tries
  // (from dodaneOd_ on), whose tries tell their cells.
  bool LiniaRobocza(int32_t l, const TOknoNMT& okZewn, int32_t pierwsza) const {
    if (l >= dodaneOd_ && probyLinii_[U(l - dodaneOd_)].kom == komorkaRingu_) return true;
    if (l >= pierwsza && l < dodaneOd_) return true;
    const KoncowkiLinii n = KonceXY(l);
    return okZewn.W(n.XA, n.YA) || okZewn.W(n.XB, n.YB);
  }

  // A try of the line p-q is refused when a work line joins the two points already, when a
  // work line crosses p-q, or when another work point lies closer than 0.01 to it; all three
  // only refuse, so they are asked in any order. What the lines present when the passes
  // started (index below `pierwsza`) and the points say (`WolnaOdStarych`) is asked first, on
  // worker threads, and the tries then ask the earlier tries of the passes; where the tries are
  // settled one by one, each asks the lines added before it first (`Przejdz`).

  // Whether a-b is crossed by a line of `siatka` that `robocza` accepts. The lines that blocked
  // earlier candidates of the same core point (`blokery`, `nastepny`) are tried first: the lines
  // around a point block most of its far candidates.
  template <class F>
  bool Przecina(const TPunkt2& a, const TPunkt2& b, bool odKonca, F&& robocza,
                std::vector<int32_t>& blokery, size_t& nastepny) const {
    // (a line whose box is apart does not cross)
    const PudelkoOdcinka pudelko(a.X, a.Y, b.X, b.Y);
    auto osobno = [&pudelko](const KoncowkiLinii& n) { return pudelko.Osobno(n); };
    auto test = [&](int32_t l) {
      const KoncowkiLinii n = KonceXY(l);
      return !osobno(n) && nmtgeo::OdcinkiPrzecinajaSie(a.X, a.Y, b.X, b.Y, n.XA, n.YA, n.XB, n.YB);
    };
    for (int32_t l : blokery) {
      if (test(l)) return true;
    }
    int32_t znaleziona = -1;
    // The walk, with `poza` leaving out lines whose boxes are apart.
    auto przejdz = [&](auto&& poza) {
      auto komorka = [&](size_t i) {
        // (the boxes first, then the other tests on the lines left, in order)
        const auto [od, do_] = LinieKomorki(i);
        return PoPrzesianiu(od, do_, poza, [&](int32_t l) {
          const KoncowkiLinii n = KonceXY(l);
          // (the lines at a or b leaving it to the other side go first, without a division)
          if (!MogaSiePrzecinac(a.X, b.X, n.XA, n.XB) || !robocza(l)) return true;
          if (!nmtgeo::OdcinkiPrzecinajaSie(a.X, a.Y, b.X, b.Y, n.XA, n.YA, n.XB, n.YB)) return true;
          znaleziona = l;
          return false;
        });
      };
      if (odKonca) {
        lin_.PoOdcinkuIndeksy(b.X, b.Y, a.X, a.Y, kEpsLinii, komorka);
      } else {
        lin_.PoOdcinkuIndeksy(a.X, a.Y, b.X, b.Y, kEpsLinii, komorka);
      }
    };
    if (konceWPunktach_) {
      // (the lines of the grid have their ends' numbers, made with it; where those are points,
      // at their coordinates, the boxes come from the points without KonceXY's branches, and a
      // line that does not end at points is left to the tests, which read its record)
      const std::pair<int32_t, int32_t>* const konce = konce_.data();
      const TPunkt2* const xy = pxy_.data();
      przejdz([&](int32_t l) {
        const auto [pa, pb] = konce[U(l)];
        const bool wPunktach = pa >= 0;
        const TPunkt2 c = xy[wPunktach ? U(pa) : 0], d = xy[wPunktach ? U(pb) : 0];
        return wPunktach & osobno(KoncowkiLinii{c.X, c.Y, d.X, d.Y});
      });
    } else {
      przejdz([&](int32_t l) { return osobno(KonceXY(l)); });
    }
    if (znaleziona < 0) return false;
    if (blokery.size() < 24) {
      blokery.push_back(znaleziona);
    } else {
      blokery[nastepny++ % blokery.size()] = znaleziona;
    }
    return true;
  }

  // Whether every line below `pierwsza` that joins two points by their coordinates (within
  // 1e-6 on both axes) joins the very two points, so that the lines at a point (`sasiedzi_`)
  // name every line joining it to another point by coordinates: so when no two points lie
  // within 1e-6 of each other and each of those lines ends at two points of the set at their
  // coordinates. The lines are checked once (lines the passes add end at their points'
  // coordinates); the points once for the generator.
  bool LaczaceWSasiadach(int32_t pierwsza) {
    if (zgodneLinie_ < pierwsza) {
      const int64_t od = zgodneLinie_, ile = int64_t{pierwsza} - od;
      std::atomic<bool> niezgodna{false};
      rt::WKawalkach(ile, rt::IloscKawalkow(ile, 16384), [&](int32_t, int64_t a, int64_t b) {
        for (int64_t l = od + a; l < od + b; ++l) {
          const TLiniaNMT& n = NMT.Linie[static_cast<size_t>(l)];
          const auto [pa, pb] = KonceWew(n);
          if (pa < 0 || !KonceWPunktach(n, pa, pb)) {
            niezgodna.store(true, std::memory_order_relaxed);
            return;
          }
        }
      });
      if (niezgodna.load()) return false;
      zgodneLinie_ = pierwsza;
    }
    if (punktyOsobno_ < 0) {
      std::atomic<bool> blisko{false};
      const int32_t n = NMT.IloscPunktow;
      rt::WKawalkach(n, rt::IloscKawalkow(n, 8192), [&](int32_t, int64_t od, int64_t do_) {
        for (auto i = static_cast<int32_t>(od); i < do_; ++i) {
          const TPunkt2& a = pxy_[U(i)];
          pkt_.PunktyWProstokacie(a.X - 1e-6, a.Y - 1e-6, a.X + 1e-6, a.Y + 1e-6, [&](const PunktSiatki& c) {
            if (c.i != i && std::fabs(c.x - a.X) < 1e-6 && std::fabs(c.y - a.Y) < 1e-6)
              blisko.store(true, std::memory_order_relaxed);
          });
        }
      });
      punktyOsobno_ = blisko.load() ? 0 : 1;
    }
    return punktyOsobno_ == 1;
  }

  // A line of `siatka` that `robocza` accepts joins a and b by their coordinates (within 1e-6).
  template <class F>
  bool LaczyWSiatce(const TPunkt2& a, const TPunkt2& b, F&& robocza) const {
    const int32_t c1 = lin_.KX(a.X - 1e-5), c2 = lin_.KX(a.X + 1e-5);
    const int32_t r1 = lin_.KY(a.Y - 1e-5), r2 = lin_.KY(a.Y + 1e-5);
    for (int32_t r = r1; r <= r2; ++r) {
      for (int32_t c = c1; c <= c2; ++c) {
        const auto [od, do_] = LinieKomorki(static_cast<size_t>(r) * static_cast<size_t>(lin_.NX()) + U(c));
        for (const int32_t* it = od; it != do_; ++it) {
          if (robocza(*it) && LiniaLaczy(NMT.Konce(*it), a.X, a.Y, b.X, b.Y)) return true;
        }
      }
    }
    return false;
  }

  // The try of p-q as far as the lines below `pierwsza` that are work lines of the cell (outer
  // window `okZewn`) and the work points decide it: false when they refuse it.
  bool WolnaOdStarych(int32_t p, int32_t q, bool odKonca, const TOknoNMT& okZewn,
                      int32_t pierwsza, Zapas& z) const {
    const TPunkt2& a = pxy_[U(p)];
    const TPunkt2& b = pxy_[U(q)];
    auto robocza = [&](int32_t l) {
      if (l >= pierwsza) return false;
      const KoncowkiLinii n = KonceXY(l);
      return okZewn.W(n.XA, n.YA) || okZewn.W(n.XB, n.YB);
    };
    // (no line present: only the points can refuse)
    if (pierwsza > 0) {
      if (U(p) < sasiedzi_.size()) {
        for (const auto& [s, l] : sasiedzi_[U(p)]) {
          if (s == q && robocza(l) && LiniaLaczy(KonceXY(l), a.X, a.Y, b.X, b.Y)) return false;
        }
      }
      if (Przecina(a, b, odKonca, robocza, z.blokery, z.nastepnyBloker)) return false;
      if (!laczaceWSasiadach_ && LaczyWSiatce(a, b, robocza)) return false;
    }
    // Another work point closer than 0.01 to p-q (the distance counts only points within the
    // segment's box, so only the cells of the box are read).
    const double bx1 = std::min(a.X, b.X), bx2 = std::max(a.X, b.X);
    const double by1 = std::min(a.Y, b.Y), by2 = std::max(a.Y, b.Y);
    // (the box and the two ends first, then the other tests on the points left, in order)
    auto poza = [&](const PunktSiatki& c) {
      return (c.x < bx1) | (c.x > bx2) | (c.y < by1) | (c.y > by2) | (c.i == p) | (c.i == q);
    };
    return pkt_.PrzebiegiWProstokacie(bx1, by1, bx2, by2, [&](const PunktSiatki* od, const PunktSiatki* do_) {
      return PoPrzesianiu(od, do_, poza, [&](const PunktSiatki& c) {
        return !okZewn.W(c.x, c.y) || !(nmtgeo::OdlegloscOdOdcinkaScisle(a.X, a.Y, b.X, b.Y, c.x, c.y) < 0.01);
      });
    });
  }

  // The line grid: every line in each cell its box (widened by the query margin) touches, in
  // line order. A line that a query segment meets shares a cell of the segment's walk with it.
  geo::TKomorki KomorkiLinii(const TKonceNMT& n) const { return lin_.Komorki(n.XA, n.YA, n.XB, n.YB, kEpsLinii); }
  void BudujSiatkeLinii() {
    geo::RozlozWKomorki(
        NMT.IloscLinii, lin_.NX(), lin_.NY(),
        [&](int64_t l) { return KomorkiLinii(NMT.Konce(static_cast<int32_t>(l))); }, linOd_,
        linIdx_);
  }
  // The lines from `od` on appended to the line grid and to the lines at each point: the same
  // lists, in the same order, as built afresh.
  void DopiszLinie(int32_t od) {
    std::vector<std::pair<int32_t, int32_t>> wSiatce;
    std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> przyPunktach;
    for (int32_t l = od; l < NMT.IloscLinii; ++l) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
      const geo::TKomorki k = KomorkiLinii(NMT.Konce(n));
      for (int32_t r = k.r1; r <= k.r2; ++r) {
        for (int32_t c = k.c1; c <= k.c2; ++c) wSiatce.push_back({static_cast<int32_t>(lin_.Nr(c, r)), l});
      }
      const auto [a, b] = KonceWew(n);
      konce_.push_back({a, b});
      if (a >= 0 && !KonceWPunktach(n, a, b)) konceWPunktach_ = false;
      if (a >= 0) {
        przyPunktach.push_back({a, {b, l}});
        przyPunktach.push_back({b, {a, l}});
      }
    }
    auto wgListy = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(wSiatce.begin(), wSiatce.end(), wgListy);
    std::stable_sort(przyPunktach.begin(), przyPunktach.end(), wgListy);
    DopiszDoList(linOd_, linIdx_, wSiatce);
    DopiszDoList(sasiedzi_.od, sasiedzi_.el, przyPunktach);
  }
  // The grid of the line tries `tr` (ile of them): see Przejdz.
  template <class T>
  const Siatka& SiatkaProb(const T& tr, int64_t ile) {
    const Zasieg& z = zasiegSiatek_;
    const double g = krokLinii_;
    double krok = g;
    if (ile > 0) {
      constexpr int64_t kProbka = 4096;
      std::vector<double> dl;
      const int64_t co = std::max<int64_t>(1, ile / kProbka);
      for (int64_t t = 0; t < ile; t += co) {
        const KoncowkiLinii e = Koncowki(tr[static_cast<size_t>(t)]);
        dl.push_back(std::hypot(e.XB - e.XA, e.YB - e.YA));
      }
      std::nth_element(dl.begin(), dl.begin() + static_cast<std::ptrdiff_t>(dl.size() / 2), dl.end());
      const double mediana = dl[dl.size() / 2];
      const double pole = std::max((z.x1 - z.x0) * (z.y1 - z.y0), 1e-6);
      // (on clustered points most of the area is empty: cells then up to a few times as many
      // as the tries, so that those within the clusters hold a few tries each)
      const double naProbe = skupione_ ? kKomorekNaProbeSkupien : 1.0;
      krok = std::min(g, std::max(mediana, std::sqrt(pole / (naProbe * static_cast<double>(ile)))));
      // (a grid only a little finer reads about as much, through more cells: the mean
      // spacing's then)
      if (!(krok > 1e-6) || krok > 0.5 * g) krok = g;
    }
    siatkaProb_.Ustaw(z.x0, z.y0, z.x1, z.y1, krok);
    return siatkaProb_;
  }

  // The lines of grid cell i.
  std::pair<const int32_t*, const int32_t*> LinieKomorki(size_t i) const {
    return {linIdx_.data() + linOd_[i], linIdx_.data() + linOd_[i + 1]};
  }

  // ---- triangles ------------------------------------------------------------------------
  // The lines at each point (other end, line), in line order, made afresh from every line.
  // The points are split into bands, one a thread: each band reads the lines' ends in line
  // order and counts, then lists, only the ends in its own points, so that each list comes out
  // in line order with no thread writing where another does. The lines are read in runs whose
  // ends' numbers are known to reach the band (lines come cell by cell as the points are
  // numbered, so a band reads little beyond its own lines).
  void BudujSasiadow() {
    wspolniOd_.clear();
    const int32_t np = NMT.IloscPunktow;
    const int64_t nl = NMT.IloscLinii;
    auto& konce = konce_;
    konce.clear();
    NaRozmiar(konce, static_cast<size_t>(nl));
    // (the ends' numbers of each run of lines, and whether the lines end at their points'
    // coordinates)
    std::atomic<bool> niezgodna{false};
    const std::vector<rt::ZakresPrzebiegu> numery = rt::ZakresyPrzebiegow(nl, [&](int64_t l) {
      const TLiniaNMT& n = NMT.Linie[static_cast<size_t>(l)];
      const auto [a, b] = KonceWew(n);
      konce[static_cast<size_t>(l)] = {a, b};
      if (a >= 0 && !KonceWPunktach(n, a, b)) niezgodna.store(true, std::memory_order_relaxed);
      return a < 0 ? rt::ZakresPrzebiegu{INT32_MAX, -1} : rt::ZakresPrzebiegu{std::min(a, b), std::max(a, b)};
    });
    konceWPunktach_ = !niezgodna.load();
    auto& od = sasiedzi_.od;
    auto& el = sasiedzi_.el;
    od.clear();
    od.resize(U(np) + 2);
    const int32_t pasy = std::min<int32_t>(rt::IloscKawalkow(nl, 8192), std::max(np, 1));
    // f(line, end in the band, other end) for every end of a line in band k, in line order
    auto wPasie = [&](int32_t k, auto&& f) {
      int64_t pa = 0, pb = 0;
      rt::ZakresKawalka(np, pasy, k, pa, pb);
      const auto a0 = static_cast<uint32_t>(pa), n = static_cast<uint32_t>(pb - pa);
      rt::PrzebiegiWZakresie(nl, numery, pa, pb, [&](int64_t od_, int64_t do_) {
        for (int64_t l = od_; l < do_; ++l) {
          const auto [a, b] = konce[static_cast<size_t>(l)];
          if (a < 0) continue;
          if (static_cast<uint32_t>(a) - a0 < n) f(static_cast<int32_t>(l), a, b);
          if (static_cast<uint32_t>(b) - a0 < n) f(static_cast<int32_t>(l), b, a);
        }
      });
    };
    // the ends counted at each point (the counts two places further on), then the starts: at
    // p + 1 the start of point p, its cursor as its list is written, left at the start of p + 1
    rt::WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
      wPasie(k, [&](int32_t, int32_t a, int32_t) { ++od[U(a) + 2]; });
    });
    for (size_t p = 1; p < od.size(); ++p) od[p] += od[p - 1];
    el.clear();
    NaRozmiar(el, U(od.back()));
    rt::WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
      wPasie(k, [&](int32_t l, int32_t a, int32_t b) { el[U(od[U(a) + 1]++)] = {b, l}; });
    });
    od.pop_back();
  }
  // The last line joining a and b; -1 none.
  int32_t OstatniaLinia(int32_t a, int32_t b) const {
    int32_t w = -1;
    for (const auto& [s, l] : sasiedzi_[U(a)]) {
      if (s == b) w = std::max(w, l);
    }
    return w;
  }

  // The windows of the triangle half along one axis: window a (1 .. n) spans
  // [x0 + (a - 1) w - R, x0 + a w + R). The a whose window holds x, as od .. do_ (empty when
  // od > do_), by the very expressions the windows are built with.
  static void OknaOsi(double x, double x0, double w, double R, int32_t n, int32_t& od, int32_t& do_) {
    auto gora = [&](int32_t a) { return x < x0 + a * w + R; };
    auto dol = [&](int32_t a) { return x0 + (a - 1) * w - R <= x; };
    const double g = std::floor((x - x0) / w) + 1;
    const auto start = static_cast<int32_t>(std::clamp(g, 1.0, static_cast<double>(n)));
    od = start;
    while (od > 1 && gora(od - 1)) --od;
    while (od <= n && !gora(od)) ++od;
    do_ = start;
    while (do_ < n && dol(do_ + 1)) ++do_;
    while (do_ >= 1 && !dol(do_)) --do_;
  }

  // The triangle search of every cell window (the cell widened by R), in the cells' order: in
  // each window the lines with an end inside it (set order) are tried with the points inside
  // it joined to both their ends (set order). A try is made once (see `PrzygotujProby`), in the
  // first window that holds the point and an end of the line, so the tries in the search's
  // order are the pairs ordered by that window, then by line, then by point.
  // The triangles go into room made at the end of the list once they are chosen, with the
  // lists only the tries and the choice read given back first (to the system, not kept in the
  // heap), so that the room does not come on top of them at the generation's peak of memory.
  void GenerujTrojkatyKomorek() {
    PrzygotujProby();
    // (what only the tries read is freed before the triangles are chosen; the point grid, for
    // the test of a point in a triangle, once they are)
    Zwolnij(sasiedzi_.od);
    Zwolnij(sasiedzi_.el);
    Zwolnij(konce_);
    const double R = R_;
    const int64_t ile = static_cast<int64_t>(wspolni_.size());
    // the line of each pair, and its first window (-1: none), numbered (i - 1) * nY + (j - 1);
    // the windows of the line's ends are found once for all its pairs
    std::vector<int32_t> liniaPary;
    NaRozmiar(liniaPary, wspolni_.size());
    // the pairs by window (stable: by line, then by point within a window)
    std::vector<int32_t> kolejka;
    // and the windows that have pairs, each with its first place in the queue (the pairs'
    // windows are given back before the choice, which keeps the point grid)
    std::vector<std::pair<int64_t, size_t>> oknaKolejki;
    // The pairs' windows, numbered (i - 1) * nY + (j - 1) (-1: none), in four bytes where every
    // window's number fits: the list is as long as the pairs, and at eight bytes a pair it at
    // times found no room in the heap's free memory (what is free there depends on the order
    // the threads gave their lists back in) and came in afresh, on top of the peak.
    auto kolejkuj = [&](auto bezOkna) {
      using NrOkna = decltype(bezOkna);
      std::vector<NrOkna> okno;
      NaRozmiar(okno, wspolni_.size());
      // the windows of each point, found once for all the pairs it is in
      struct OknaPunktu {
        int32_t a0, a1, b0, b1;
      };
      std::vector<OknaPunktu> oknaPunktow;
      NaRozmiar(oknaPunktow, U(NMT.IloscPunktow));
      rt::WKawalkach(NMT.IloscPunktow, rt::IloscKawalkow(NMT.IloscPunktow, 8192),
                      [&](int32_t, int64_t od, int64_t do_) {
        for (int64_t q = od; q < do_; ++q) {
          const TPunkt2& p = pxy_[static_cast<size_t>(q)];
          OknaPunktu& o = oknaPunktow[static_cast<size_t>(q)];
          OknaOsi(p.X, Xmin_, w_, R, nX_, o.a0, o.a1);
          OknaOsi(p.Y, Ymin_, h_, R, nY_, o.b0, o.b1);
        }
      });
      // (the lines cell by cell, as the tries were made)
      rt::WDrobnychKawalkach(NMT.IloscLinii, rt::IloscDrobnychKawalkow(NMT.IloscLinii, 16384),
                      [&](int32_t, int64_t od, int64_t do_) {
        for (int64_t jl = od; jl < do_; ++jl) {
          const int32_t l = kolejLinii_[static_cast<size_t>(jl)];
          const auto [odL, ileL] = WspolniZakres(l);
          if (ileL == 0) continue;
          int32_t ka0[2], ka1[2], kb0[2], kb1[2];
          if (konceWPunktach_) {
            // (a line with common points ends at its points, at their very coordinates: the
            // windows of its ends are its points')
            const auto [pa, pb] = KonceWew(NMT.Linie[U(l)]);
            for (int k = 0; k < 2; ++k) {
              const OknaPunktu& o = oknaPunktow[U(k == 0 ? pa : pb)];
              ka0[k] = o.a0;
              ka1[k] = o.a1;
              kb0[k] = o.b0;
              kb1[k] = o.b1;
            }
          } else {
            const TKonceNMT n = NMT.Konce(l);
            for (int k = 0; k < 2; ++k) {
              OknaOsi(k == 0 ? n.XA : n.XB, Xmin_, w_, R, nX_, ka0[k], ka1[k]);
              OknaOsi(k == 0 ? n.YA : n.YB, Ymin_, h_, R, nY_, kb0[k], kb1[k]);
            }
          }
          for (size_t jj = odL; jj < odL + ileL; ++jj) {
            liniaPary[jj] = l;
            const auto [pa0, pa1, pb0, pb1] = oknaPunktow[U(wspolni_[jj])];
            int64_t naj = -1;
            for (int k = 0; k < 2; ++k) {
              const int32_t a0 = std::max(ka0[k], pa0), a1 = std::min(ka1[k], pa1);
              const int32_t b0 = std::max(kb0[k], pb0), b1 = std::min(kb1[k], pb1);
              if (a0 > a1 || b0 > b1) continue;
              const int64_t o = int64_t{a0 - 1} * nY_ + (b0 - 1);
              if (naj < 0 || o < naj) naj = o;
            }
            okno[jj] = static_cast<NrOkna>(naj);
          }
        }
      });
      Zwolnij(oknaPunktow);
      Zwolnij(kolejLinii_);
      Zwolnij(wspolniOd_);
      const int64_t ileOkien = int64_t{nX_} * nY_;
      if (ileOkien <= 4 * ile + 1024) {
        std::vector<int32_t> poczatki;
        rt::UlozWgKluczy(ile, ileOkien, [&](int64_t j) { return okno[static_cast<size_t>(j)]; }, kolejka, &poczatki);
        for (size_t e = 0; e + 1 < poczatki.size(); ++e) {
          if (poczatki[e + 1] > poczatki[e]) oknaKolejki.push_back({static_cast<int64_t>(e), U(poczatki[e])});
        }
      } else {
        for (size_t j = 0; j < okno.size(); ++j) {
          if (okno[j] >= 0) kolejka.push_back(static_cast<int32_t>(j));
        }
        std::stable_sort(kolejka.begin(), kolejka.end(),
                         [&](int32_t a, int32_t b) { return okno[U(a)] < okno[U(b)]; });
        for (size_t m = 0; m < kolejka.size(); ++m) {
          const int64_t o = okno[U(kolejka[m])];
          if (m == 0 || o != okno[U(kolejka[m - 1])]) oknaKolejki.push_back({o, m});
        }
      }
      Zwolnij(okno);
    };
    if (int64_t{nX_} * nY_ <= INT32_MAX) {
      kolejkuj(int32_t{-1});
    } else {
      kolejkuj(int64_t{-1});
    }
    // The tries in the search's order decide on the sides alone (a bit each, from the lines'
    // markers): a try makes its triangle when none of the three sides it takes is taken. The
    // triangles are then written on the threads and appended window by window, so that every
    // progress call sees the triangles made before it.
    std::vector<uint8_t> strony(U(NMT.IloscLinii));
    rt::WKawalkach(NMT.IloscLinii, rt::IloscKawalkow(NMT.IloscLinii, 16384),
                    [&](int32_t, int64_t od, int64_t do_) {
                      for (int64_t l = od; l < do_; ++l) {
                        const TLiniaNMT& n = NMT.Linie[static_cast<size_t>(l)];
                        strony[static_cast<size_t>(l)] =
                            static_cast<uint8_t>((n.StronaUjemna ? 1 : 0) | (n.StronaDodatnia ? 2 : 0));
                      }
                    });
    struct Zmiana {
      int64_t okno;
      size_t przed;  // triangles made before the window
    };
    // (read in the queue's order straight from the tries: within a window the queue keeps the
    // tries' own order, so the reads go mostly forwards)
    std::vector<Zmiana> zmiany;
    std::vector<int32_t> przyjete;
    size_t nastepneOkno = 0;
    for (size_t m = 0; m < kolejka.size(); ++m) {
      const int32_t j = kolejka[m];
      if (nastepneOkno < oknaKolejki.size() && oknaKolejki[nastepneOkno].second == m)
        zmiany.push_back({oknaKolejki[nastepneOkno++].first, przyjete.size()});
      const Proba& pr = proby_[U(j)];
      if (!pr.mozliwa) continue;
      const int32_t lin[3] = {liniaPary[U(j)], pr.lpa, pr.lpb};
      // the side line k gives up: 1 negative, 2 positive
      const uint8_t st[3] = {static_cast<uint8_t>(pr.s[0] > 0 ? 2 : 1), static_cast<uint8_t>(pr.s[1] > 0 ? 2 : 1),
                             static_cast<uint8_t>(pr.s[2] > 0 ? 2 : 1)};
      if ((strony[U(lin[0])] & st[0]) || (strony[U(lin[1])] & st[1]) || (strony[U(lin[2])] & st[2])) continue;
      // (a try whose sides are free asks last, unless it has asked already, whether a point
      // lies in its triangle: a triangle is tried from each of its three lines, and once made
      // its other tries find their sides taken)
      const TLiniaNMT& n = NMT.Linie[U(lin[0])];
      if (pr.mozliwa == 1 && PunktWTrojkacie(wspolni_[U(j)], NrWew(n.PunktB), NrWew(n.PunktA))) continue;
      for (int k = 0; k < 3; ++k) strony[U(lin[k])] = static_cast<uint8_t>(strony[U(lin[k])] | st[k]);
      przyjete.push_back(j);
    }
    Zwolnij(kolejka);
    pkt_.Zwolnij();
    rt::OddajPamiec();
    // Every triangle is written into the list at once, on the threads; the count then grows
    // window by window, so that each progress call (the panel's count, the quick redraw of
    // the first `IloscTrojkatow` triangles) sees the triangles made before it.
    MiejsceWTle<TTrojkatNMT> miejsce(NMT.Trojkaty.Wlasny(), przyjete.size(), NMT.IloscTrojkatow);
    const size_t pierwszy = miejsce.Czekaj();
    if (NMT.Trojkaty.size() < pierwszy + przyjete.size()) NMT.Trojkaty.resize(pierwszy + przyjete.size());
    const auto ileNowych = static_cast<int64_t>(przyjete.size());
    rt::WKawalkach(ileNowych, rt::IloscKawalkow(ileNowych, 8192),
                    [&](int32_t, int64_t od, int64_t do_) {
                      for (int64_t t = od; t < do_; ++t) {
                        const int32_t j = przyjete[static_cast<size_t>(t)];
                        const TLiniaNMT& n = NMT.Linie[U(liniaPary[U(j)])];
                        NMT.Trojkaty[pierwszy + static_cast<size_t>(t)] =
                            TrojkatZLinii(liniaPary[U(j)], proby_[U(j)], NrNMT(wspolni_[U(j)]), n.PunktB, n.PunktA);
                      }
                    });
    miejsce.Przytnij(przyjete.size());
    for (const Zmiana& z : zmiany) {
      NMT.IloscTrojkatow = static_cast<int32_t>(pierwszy + z.przed);
      const auto i = static_cast<int32_t>(z.okno / nY_) + 1, jj = static_cast<int32_t>(z.okno % nY_) + 1;
      if (NMT.IloscTrojkatow > 0 && (i + jj) % 10 == 0) PortyNMT().RysujTrojkatyPostep();
      PortyNMT().PokazPostep(100, static_cast<int32_t>(std::trunc(static_cast<double>(i) / nX_ * 100)));
    }
    NMT.IloscTrojkatow = static_cast<int32_t>(NMT.Trojkaty.size());
    rt::WKawalkach(NMT.IloscLinii, rt::IloscKawalkow(NMT.IloscLinii, 16384),
                    [&](int32_t, int64_t od, int64_t do_) {
                      for (int64_t l = od; l < do_; ++l) {
                        TLiniaNMT& n = NMT.Linie[static_cast<size_t>(l)];
                        const uint8_t b = strony[static_cast<size_t>(l)];
                        n.StronaUjemna = (b & 1) ? 1 : n.StronaUjemna;
                        n.StronaDodatnia = (b & 2) ? 1 : n.StronaDodatnia;
                      }
                    });
    PortyNMT().PokazPostep(100, 100);
  }

  // The points joined to both ends of each line (set order), and beside each what its try
  // depends on that the triangle half never changes: the distances, the joining lines (no line
  // is added), the sides of the corners. They are found once for all lines, on worker threads;
  // whether a point lies in the triangle, which never changes either, is asked there only of
  // the try from the triangle's first line, and of another try when its sides are free when
  // its turn comes. A try of line l with point p that was made once, or failed on those,
  // fails again whenever it is repeated (a triangle made takes the side of l towards p), so it
  // is made only once: the triangles and their order are those of the plain search.
  struct Proba {
    int32_t lpa = -1, lpb = -1;
    int8_t s[3] = {0, 0, 0};  // the side of each corner to its line (sign)
    uint8_t mozliwa = 0;      // 1: only the sides already taken and a point in it can refuse it,
                              // 2: only the sides already taken
  };

  Proba OcenProbe(int32_t l, int32_t p) const {
    Proba w;
    const auto [a, b] = konce_[U(l)];
    const TPunkt2& pp = pxy_[U(p)];
    const TPunkt2& pa = pxy_[U(a)];
    const TPunkt2& pb = pxy_[U(b)];
    const double zasieg = TOblNMT::kZasiegTrojkatow * static_cast<double>(R_);
    const double d1 = nmtgeo::Odleglosc(pp.X, pp.Y, pa.X, pa.Y);
    const double d2 = nmtgeo::Odleglosc(pp.X, pp.Y, pb.X, pb.Y);
    if (!(zasieg >= d1 && zasieg >= d2 && d1 > 1e-6 && d2 > 1e-5)) return w;
    // the lines at A that end at p are those at p that end at A: A's list, just read to find
    // p, is at hand
    w.lpa = OstatniaLinia(a, p);
    w.lpb = OstatniaLinia(b, p);
    if (w.lpa < 0 || w.lpb < 0) return w;
    const int32_t lin[3] = {l, w.lpa, w.lpb};
    const int32_t nar[3] = {p, b, a};
    for (int k = 0; k < 3; ++k) {
      const TPunkt2& c = pxy_[U(nar[k])];
      double s0 = 0.0;
      if (konceWPunktach_) {
        // (the line's ends are its points' coordinates: read from the compact lists)
        const auto [ka, kb] = konce_[U(lin[k])];
        const TPunkt2& ma = pxy_[U(ka)];
        const TPunkt2& mb = pxy_[U(kb)];
        s0 = StronaPunktu(c.X, c.Y, ma.X, ma.Y, mb.X, mb.Y);
      } else {
        const TKonceNMT m = NMT.Konce(lin[k]);
        s0 = StronaPunktu(c.X, c.Y, m.XA, m.YA, m.XB, m.YB);
      }
      const auto s = static_cast<float>(s0);
      if (s == 0.0f) return w;
      w.s[k] = s > 0 ? 1 : -1;
    }
    // (the corners as the triangle's record holds them: P, B, A)
    if (nmtgeo::MalyTrojkat(pp.X, pp.Y, pb.X, pb.Y, pa.X, pa.Y)) return w;
    // (the try from the triangle's first line, which mostly comes first in the choice, asks
    // here on the threads whether a point lies in it)
    if (l < w.lpa && l < w.lpb) {
      if (PunktWTrojkacie(p, b, a)) return w;
      w.mozliwa = 2;
      return w;
    }
    w.mozliwa = 1;
    return w;
  }

  // The common points of the ends of line l, in set order, appended to `w`.
  template <class V>
  void WspolniLinii(int32_t l, V& w) const {
    const auto [a, b] = konce_[U(l)];
    if (a < 0) return;
    const size_t od = w.size();
    for (const auto& [s, li] : sasiedzi_[U(a)]) {
      if (s == a || s == b) continue;
      for (const auto& [t, lj] : sasiedzi_[U(b)]) {
        if (t == s) {
          w.push_back(s);
          break;
        }
      }
    }
    std::sort(w.begin() + static_cast<std::ptrdiff_t>(od), w.end(),
              [&](int32_t x, int32_t y) { return NrNMT(x) < NrNMT(y); });
    w.erase(std::unique(w.begin() + static_cast<std::ptrdiff_t>(od), w.end()), w.end());
  }

  // The lines by the cell of the division their end A lies in (column by column, each cell's
  // lines in line order); in line order where the cells are too many for a counting sort.
  void LinieWgKomorek(std::vector<int32_t>& kolej) const {
    const int32_t n = NMT.IloscLinii;
    const int64_t ileKluczy = (int64_t{nX_} + 2) * (int64_t{nY_} + 2);
    std::vector<int64_t> klucz;
    bool wZakresie = ileKluczy <= 4 * int64_t{n} + 1024;
    if (wZakresie) {
      klucz.resize(U(n));
      const int32_t kaw = rt::IloscKawalkow(n, 8192);
      std::vector<uint8_t> poza(U(kaw), 0);
      rt::WKawalkach(n, kaw, [&](int32_t k, int64_t od, int64_t do_) {
        for (int64_t l = od; l < do_; ++l) {
          const TKonceNMT m = NMT.Konce(static_cast<int32_t>(l));
          const int64_t e = Klucz(KomX(m.XA), KomY(m.YA));
          klucz[static_cast<size_t>(l)] = e;
          if (e < 0 || e >= ileKluczy) poza[U(k)] = 1;
        }
      });
      wZakresie = std::none_of(poza.begin(), poza.end(), [](uint8_t b) { return b != 0; });
    }
    if (!wZakresie) {
      kolej.clear();
      kolej.resize(U(n));
      for (int32_t l = 0; l < n; ++l) kolej[U(l)] = l;
      return;
    }
    rt::UlozWgKluczy(n, ileKluczy, [&](int64_t l) { return klucz[static_cast<size_t>(l)]; }, kolej);
  }

  void PrzygotujProby() {
    const int64_t ile = NMT.IloscLinii;
    // The lines are worked out cell by cell: the lines of a cell read the same points and lists.
    // The common points of each line are found once: each piece of lines keeps them in a list of
    // its own, noting where each line's start; then, with the starts of the lines' places in
    // line order known, each piece copies its lines' points there and makes their tries.
    auto& kolej = kolejLinii_;
    LinieWgKomorek(kolej);
    const int32_t kaw = rt::IloscDrobnychKawalkow(ile, 4096);
    std::vector<std::vector<int32_t>> kawPunkty(U(kaw));
    // (each line's count goes one place further on, to become its start; a piece's lines take
    // their points from its list in turn)
    wspolniOd_.clear();
    wspolniOd_.resize(U(NMT.IloscLinii) + 1);
    rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t od, int64_t do_) {
      std::vector<int32_t> w;  // (this thread's own)
      for (int64_t j = od; j < do_; ++j) {
        const int32_t l = kolej[static_cast<size_t>(j)];
        const size_t przed = w.size();
        WspolniLinii(l, w);
        wspolniOd_[U(l) + 1] = static_cast<int64_t>(w.size() - przed);
      }
      kawPunkty[U(k)] = std::move(w);
    });
    for (size_t l = 1; l < wspolniOd_.size(); ++l) wspolniOd_[l] += wspolniOd_[l - 1];
    const int64_t razem = wspolniOd_.back();
    wspolni_.clear();
    proby_.clear();
    NaRozmiar(wspolni_, static_cast<size_t>(razem));
    NaRozmiar(proby_, static_cast<size_t>(razem));
    rt::WDrobnychKawalkach(ile, kaw, [&](int32_t k, int64_t od, int64_t do_) {
      const int32_t* punkty = kawPunkty[U(k)].data();
      for (int64_t j = od; j < do_; ++j) {
        const int32_t l = kolej[static_cast<size_t>(j)];
        for (auto m = static_cast<size_t>(wspolniOd_[U(l)]); m < static_cast<size_t>(wspolniOd_[U(l) + 1]); ++m) {
          wspolni_[m] = *punkty;
          proby_[m] = OcenProbe(l, *punkty++);
        }
      }
      Zwolnij(kawPunkty[U(k)]);
    });
  }
  // The common points of line l: wspolni_[od] .. wspolni_[od + ile - 1] as {od, ile}.
  std::pair<size_t, size_t> WspolniZakres(int32_t l) const {
    return {static_cast<size_t>(wspolniOd_[U(l)]), static_cast<size_t>(wspolniOd_[U(l) + 1] - wspolniOd_[U(l)])};
  }

  std::pair<size_t, size_t> Wspolni(int32_t l) {
    if (wspolniOd_.size() != U(NMT.IloscLinii) + 1) {
      PrzygotujProby();
      wspolniZalatwione_.assign(wspolni_.size(), 0);
    }
    return WspolniZakres(l);
  }

  // The triangle search over the work lines `linie` (set order) and the work points of `okno`.
  void SzukajTrojkatow(const std::vector<int32_t>& linie, const TOknoNMT& okno) {
    for (int32_t l : linie) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
      if (n.StronaUjemna && n.StronaDodatnia) continue;
      const int32_t a = n.PunktA, b = n.PunktB;
      if (a < 0 || a >= NMT.IloscPunktow || b < 0 || b >= NMT.IloscPunktow) continue;
      const auto [od, ile] = Wspolni(l);
      for (size_t j = od; j < od + ile; ++j) {
        if (wspolniZalatwione_[j]) continue;
        const int32_t p = NrNMT(wspolni_[j]);
        const TPunktNMT& pp = NMT.Punkty[U(p)];
        if (!okno.W(pp.X, pp.Y)) continue;
        wspolniZalatwione_[j] = 1;
        const Proba& pr = proby_[j];
        if (pr.mozliwa == 2 || (pr.mozliwa == 1 && !PunktWTrojkacie(wspolni_[j], NrWew(b), NrWew(a))))
          DodajTrojkatZLinii(l, pr, p, b, a);
      }
    }
  }

  bool PunktWTrojkacie(int32_t p, int32_t b, int32_t a) const {
    const TPunkt2& P = pxy_[U(p)];
    const TPunkt2& B = pxy_[U(b)];
    const TPunkt2& A = pxy_[U(a)];
    // the point-in-triangle test with the corners' own sides worked out once
    const double sA = StronaPunktu(A.X, A.Y, P.X, P.Y, B.X, B.Y);
    const double sP = StronaPunktu(P.X, P.Y, B.X, B.Y, A.X, A.Y);
    const double sB = StronaPunktu(B.X, B.Y, A.X, A.Y, P.X, P.Y);
    const double xs[3] = {P.X, B.X, A.X}, ys[3] = {P.Y, B.Y, A.Y};
    return !pkt_.PrzebiegiWTrojkacie(xs, ys, [&](const PunktSiatki* od, const PunktSiatki* do_) {
      for (const PunktSiatki* c = od; c != do_; ++c) {
        if (c->i == p || c->i == b || c->i == a) continue;
        if (StronaPunktu(c->x, c->y, P.X, P.Y, B.X, B.Y) * sA >= 0 &&
            StronaPunktu(c->x, c->y, B.X, B.Y, A.X, A.Y) * sP >= 0 &&
            StronaPunktu(c->x, c->y, A.X, A.Y, P.X, P.Y) * sB >= 0)
          return false;
      }
      return true;
    });
  }

  // The record of the triangle P, B, A of line lab (corners opposite A-B, P-A, P-B; the set's
  // indexes of the points).
  static TTrojkatNMT TrojkatZLinii(int32_t lab, const Proba& pr, int32_t p, int32_t b, int32_t a) {
    return TrojkatGenerowany(NMT, lab, pr.lpa, pr.lpb, p, b, a);
  }

  // The triangle of line lab with point p, unless a side it would take is taken already (the
  // set's indexes of the points).
  void DodajTrojkatZLinii(int32_t lab, const Proba& pr, int32_t p, int32_t b, int32_t a) {
    const int32_t lin[3] = {lab, pr.lpa, pr.lpb};
    for (int k = 0; k < 3; ++k) {
      const TLiniaNMT& n = NMT.Linie[U(lin[k])];
      if (pr.s[k] > 0 && n.StronaDodatnia) return;
      if (pr.s[k] < 0 && n.StronaUjemna) return;
    }
    NMT.DodajTrojkat(TrojkatZLinii(lab, pr, p, b, a));
    for (int k = 0; k < 3; ++k) {
      TLiniaNMT& n = NMT.Linie[U(lin[k])];
      if (pr.s[k] > 0) n.StronaDodatnia = 1;
      if (pr.s[k] < 0) n.StronaUjemna = 1;
    }
  }

  // ---- the division shown -------------------------------------------------------------------
  void Podzial(std::vector<TKomorkaPodzialu>& w) {
    const auto& komorki = KomorkiZPunktami();
    std::unordered_map<int64_t, size_t> indeks;
    for (size_t c = 0; c < komorki.size(); ++c) {
      const int64_t klucz = komorki.klucze[c];
      const int32_t i = KluczI(klucz), j = KluczJ(klucz);
      const TOknoNMT o = OknoKomorki(i, j);
      indeks[klucz] = w.size();
      w.push_back({i, j, o.xmin, o.ymin, o.xmax, o.ymax, static_cast<int32_t>(komorki.Punkty(c).size()), 0, 0});
    }
    // the outer window of a cell is exactly the cell and its eight neighbours
    auto dodaj = [&](int32_t ci, int32_t cj, int32_t TKomorkaPodzialu::*pole) {
      for (int32_t a = ci - 1; a <= ci + 1; ++a) {
        for (int32_t b = cj - 1; b <= cj + 1; ++b) {
          const auto it = indeks.find(Klucz(a, b));
          if (it != indeks.end()) ++(w[it->second].*pole);
        }
      }
    };
    for (const TPunktNMT& p : NMT.Punkty) dodaj(KomX(p.X), KomY(p.Y), &TKomorkaPodzialu::PunktyRobocze);
    for (const TLiniaNMT& n : NMT.Linie) {
      const TKonceNMT l = NMT.Konce(n);
      const int32_t ai = KomX(l.XA), aj = KomY(l.YA), bi = KomX(l.XB), bj = KomY(l.YB);
      for (int32_t a = bi - 1; a <= bi + 1; ++a) {
        for (int32_t b = bj - 1; b <= bj + 1; ++b) {
          // counted once: by end A where A lies in the window, else by end B
          if (std::abs(a - ai) <= 1 && std::abs(b - aj) <= 1) continue;
          const auto it = indeks.find(Klucz(a, b));
          if (it != indeks.end()) ++w[it->second].LinieRobocze;
        }
      }
      dodaj(ai, aj, &TKomorkaPodzialu::LinieRobocze);
    }
  }

  // ---- local rebuild ----------------------------------------------------------------------
  void Lokalnie() {
    bool jest = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const TPunktNMT& p : NMT.Punkty) {
      if (!p.Znacznik) continue;
      if (!jest) {
        x0 = x1 = p.X;
        y0 = y1 = p.Y;
        jest = true;
      }
      x0 = std::min(x0, p.X);
      x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y);
      y1 = std::max(y1, p.Y);
    }
    if (!jest) return;
    if (x1 - x0 < 10) {
      x0 -= 10;
      x1 += 10;
    }
    if (y1 - y0 < 10) {
      y0 -= 10;
      y1 += 10;
    }
    const double R = R_;
    rdzen_ = {x0, y0, x1, y1};
    zewn_ = {x0 - R, y0 - R, x1 + R, y1 + R};
    // Extent for the indexes only.
    Xmin_ = Ymin_ = 0;
    Xmax_ = Ymax_ = 0;
    if (NMT.IloscPunktow > 0) {
      Xmin_ = Xmax_ = NMT.Punkty[0].X;
      Ymin_ = Ymax_ = NMT.Punkty[0].Y;
      for (const TPunktNMT& p : NMT.Punkty) {
        Xmin_ = std::min(Xmin_, p.X);
        Xmax_ = std::max(Xmax_, p.X);
        Ymin_ = std::min(Ymin_, p.Y);
        Ymax_ = std::max(Ymax_, p.Y);
      }
    }
    BudujIndeksy(true, false);
    std::vector<int32_t> rdzen;
    for (int32_t p = 0; p < NMT.IloscPunktow; ++p) {
      if (rdzen_.W(NMT.Punkty[U(p)].X, NMT.Punkty[U(p)].Y)) rdzen.push_back(NrWew(p));
    }
    Przejdz({{rdzen_, zewn_, rdzen, 0}}, {{false, R, 0.0f, 0.0, 0, 0}},
            [](size_t, const KomorkaPrzejscia&) {}, [](size_t) {});
    std::vector<int32_t> linie;
    for (int32_t l = 0; l < NMT.IloscLinii; ++l) {
      const TKonceNMT n = NMT.Konce(l);
      if (zewn_.W(n.XA, n.YA) || zewn_.W(n.XB, n.YB)) linie.push_back(l);
    }
    if (rdzen.empty() || linie.empty()) return;
    BudujSasiadow();
    SzukajTrojkatow(linie, rdzen_);
  }

 private:
  static int32_t Komorka(double x, double x0, double w) {
    double m = std::floor((x - x0) / w) + 1;
    m = std::clamp(m, -1.0e9, 1.0e9);
    auto k = static_cast<int64_t>(m);
    while (x < x0 + static_cast<double>(k - 1) * w) --k;
    while (x >= x0 + static_cast<double>(k) * w) ++k;
    return static_cast<int32_t>(k);
  }

  float R_;
  double Xmin_ = 0, Xmax_ = 0, Ymin_ = 0, Ymax_ = 0, w_ = 1, h_ = 1;
  int32_t nX_ = 1, nY_ = 1;
  Siatka pkt_, lin_;
  Siatka siatkaProb_;  // the line tries' grid (Przejdz)
  bool skupione_ = false;  // the points crowd into clusters (BudujIndeksy)
  double krokLinii_ = 1.0;  // the grids' step for the mean spacing of the points (BudujIndeksy)
  Zasieg zasiegSiatek_{0, 0, 0, 0};  // the extent the grids cover
  KomorkiPunktow komorki_;  // the cells with points
  bool komorkiGotowe_ = false;
  // (the nearest points alone: their distances are worked out again as the search found them,
  // which keeps the list a third of the size, in memory the heap has at hand)
  struct Najblizsze {
    int32_t naj[4] = {-1, -1, -1, -1};
  };
  std::vector<Najblizsze> sektory_;  // by point: the sector searches of the current angle
  double rSektorow_ = -1.0;
  float tetaSektorow_ = 0.0f;
  bool liczSektory_ = false;  // the current pass makes the searches
  bool ostatnie_ = false;  // the passes of Przejdz end the generation's lines (Przejscia)
  double rProbowane_ = -1.0;  // the passes of this search so far tried every sector nearer
  // See LaczaceWSasiadach: its answer for the current passes, the lines from 0 known to end at
  // their points' coordinates, whether no two points lie within 1e-6 (-1 not known yet).
  bool laczaceWSasiadach_ = false;
  int32_t zgodneLinie_ = 0;
  int8_t punktyOsobno_ = -1;
  TOknoNMT rdzen_, zewn_;
  // The lines at each point: for point p the pairs (other end, line) from el[od[p]] to
  // el[od[p + 1]].
  struct Sasiedztwo {
    std::vector<int32_t> od;
    std::vector<std::pair<int32_t, int32_t>> el;
    struct Zakres {
      const std::pair<int32_t, int32_t>* b;
      const std::pair<int32_t, int32_t>* e;
      const std::pair<int32_t, int32_t>* begin() const { return b; }
      const std::pair<int32_t, int32_t>* end() const { return e; }
    };
    size_t size() const { return od.empty() ? 0 : od.size() - 1; }
    bool empty() const { return size() == 0; }
    Zakres operator[](size_t p) const { return {el.data() + od[p], el.data() + od[p + 1]}; }
  };
  Sasiedztwo sasiedzi_;
  // The ends of each line as the generator numbers them ({-1, -1}: not two points of the set).
  std::vector<std::pair<int32_t, int32_t>> konce_;
  bool konceWPunktach_ = false;  // every line in konce_ with ends ends at its points' coordinates
  // The set's index of each point of the generator (Numeruj) and the generator's number of each
  // point of the set. Every point-indexed list here is by the generator's number.
  std::vector<int32_t> nrNMT_, nrWew_;
  std::vector<TPunkt2> pxy_;  // the plan coordinates of every point, by point
  // The tries of line passes decided together (the line p-q, its pass and cell numbered
  // pass * cells + cell) and the grid of the tries.
  struct ProbaLinii {
    int32_t p, q, kom;
  };
  // The ends of a try (the points of a cell lie together, so these reads stay near).
  KoncowkiLinii Koncowki(const ProbaLinii& t) const {
    const TPunkt2& a = pxy_[U(t.p)];
    const TPunkt2& b = pxy_[U(t.q)];
    return {a.X, a.Y, b.X, b.Y};
  }
  std::vector<ProbaLinii> probyLinii_;
  // The first try of each core point of each pass of the line passes decided together (see
  // Przejdz).
  static constexpr int32_t kMiejscePusta = -1;
  std::vector<int32_t> miejscaProb_;
  // The lines added so far by a last pass whose candidates are found at each core point's turn
  // (see Przejdz): at each point (its list's start, -1 none), as lines numbered from
  // dodaneOd_ on by their tries (dodaneOd_ past every line number when no such pass runs),
  // and the cell whose core point's ring is being built.
  struct DodanyWpis {
    int32_t sasiad, proba, nastepny;
  };
  std::vector<int32_t> dodaneGlowa_;
  std::vector<DodanyWpis> dodaneWpisy_;
  int32_t dodaneOd_ = std::numeric_limits<int32_t>::max();
  int32_t komorkaRingu_ = -1;
  std::vector<int32_t> linOd_;  // the line grid: cell i lists linIdx_[linOd_[i] ..]
  std::vector<int32_t> linIdx_;
  // The triangle tries by line: line l's common points wspolni_[wspolniOd_[l] .. wspolniOd_[l + 1])
  // and beside each its try; the tries the local search has made.
  std::vector<int32_t> kolejLinii_;  // the lines cell by cell (LinieWgKomorek)
  std::vector<int64_t> wspolniOd_;
  std::vector<int32_t> wspolni_;
  std::vector<uint8_t> wspolniZalatwione_;
  std::vector<Proba> proby_;
};

}  // namespace

void TOblNMT::GenerujLinie() const {
  Generator g(OdlegloscGenerowania());
  if (!g.Przygotuj()) return;
  // A triangulation of n points has about 3n lines and 2n triangles.
  Zarezerwuj(NMT.Linie, NMT.Linie.size() + 3 * NMT.Punkty.size() + 16);
  Zarezerwuj(NMT.Trojkaty, NMT.Trojkaty.size() + 2 * NMT.Punkty.size() + 16);
  g.BudujIndeksy(true, true);
  int32_t n = 1;
  for (uint8_t p : wlNMT.Przejscia) n += p ? 1 : 0;
  int32_t m = 0;
  const float r = OdlegloscGenerowania();
  std::vector<Generator::Przebieg> sektorowe;
  for (int k = 0; k < 4; ++k) {
    if (!wlNMT.Przejscia[U(k)]) continue;
    ++m;
    const int32_t start = (m - 1) * 100 / n;
    const double promien = static_cast<double>(wlNMT.L[U(k)]) * static_cast<double>(r);
    double wspolny = promien;
    for (int j = 0; j < 4; ++j) {
      if (wlNMT.Przejscia[U(j)] && wlNMT.KatySektorow[U(j)] == wlNMT.KatySektorow[U(k)]) {
        wspolny = std::max(wspolny, static_cast<double>(wlNMT.L[U(j)]) * static_cast<double>(r));
      }
    }
    sektorowe.push_back({true, promien, wlNMT.KatySektorow[U(k)], wspolny, start, 100 / n});
  }
  // after each pass the quick redraw of the model
  const auto rysuj = [](size_t) { PortyNMT().RysujTrojkatyPostep(); };
  if (!sektorowe.empty()) g.Przejscia(sektorowe, rysuj);
  g.Przejscia({{false, static_cast<double>(r), 0.0f, 0.0, m * 100 / n, 0}}, rysuj);
}

void TOblNMT::GenerujTrojkaty() const {
  const int32_t wlasneOd = NMT.IloscTrojkatow;
  {
    Generator g(OdlegloscGenerowania());
    if (!g.Przygotuj()) return;
    g.BudujIndeksy(false, true);
    g.GenerujTrojkatyKomorek();
  }
  // (the generator's indexes given up first)
  ZamknijDziury(NMT, wlasneOd);
}

std::vector<TKomorkaPodzialu> TOblNMT::PodzialKomorek() const {
  Generator g(OdlegloscGenerowania());
  std::vector<TKomorkaPodzialu> w;
  if (!g.Przygotuj()) return w;
  g.Podzial(w);
  return w;
}

void TOblNMT::PrzebudujLokalnie() const {
  Generator g(OdlegloscGenerowania());
  g.Lokalnie();
}

}  // namespace pelago
