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
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// A half-open window: minimum <= coordinate < maximum on both axes.
struct TOknoNMT {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  bool W(double x, double y) const { return xmin <= x && x < xmax && ymin <= y && y < ymax; }
};

// A point of the point grid with its coordinates kept beside its index (the searches read the
// coordinates of many points and few of their records).
struct PunktSiatki {
  double x, y;
  int32_t i;
};

// A regular grid over the model's extent; cell (cx, cy) of a coordinate by one formula, so
// registration and queries agree.
class Siatka {
 public:
  void Ustaw(double x0, double y0, double x1, double y1, double krok) {
    x0_ = x0;
    y0_ = y0;
    g_ = krok;
    nx_ = static_cast<int32_t>(std::min((x1 - x0) / g_, 4.0e6)) + 1;
    ny_ = static_cast<int32_t>(std::min((y1 - y0) / g_, 4.0e6)) + 1;
    komorki_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(ny_), {});
    xy_.clear();
  }
  int32_t KX(double x) const { return Ogranicz(std::floor((x - x0_) / g_), nx_); }
  int32_t KY(double y) const { return Ogranicz(std::floor((y - y0_) / g_), ny_); }
  std::vector<int32_t>& K(int32_t cx, int32_t cy) {
    return komorki_[static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx)];
  }
  const std::vector<int32_t>& K(int32_t cx, int32_t cy) const {
    return komorki_[static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx)];
  }
  void DodajPunkt(int32_t i, double x, double y) {
    const int32_t cx = KX(x), cy = KY(y);
    K(cx, cy).push_back(i);
    if (xy_.empty()) xy_.resize(komorki_.size());
    xy_[static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx)].push_back({x, y, i});
  }
  // The points of the cells within r of (x, y) on both axes, ring by ring outwards from the
  // cell of (x, y); a ring all of whose points lie farther than limit() is not visited, nor
  // are the rings after it.
  template <class G, class F>
  void PunktyOdSrodka(double x, double y, double r, G&& limit, F&& f) const {
    if (xy_.empty()) return;
    const int32_t cx = KX(x), cy = KY(y);
    const int32_t c1 = KX(x - r), c2 = KX(x + r), r1 = KY(y - r), r2 = KY(y + r);
    const int32_t mmax = std::max({cx - c1, c2 - cx, cy - r1, r2 - cy});
    auto komorka = [&](int32_t c, int32_t w) {
      for (const PunktSiatki& p : xy_[static_cast<size_t>(w) * static_cast<size_t>(nx_) + U(c)]) f(p);
    };
    for (int32_t m = 0; m <= mmax; ++m) {
      if (m >= 1 && (m - 1) * g_ > limit()) break;
      const int32_t ca = std::max(c1, cx - m), cb = std::min(c2, cx + m);
      const int32_t wa = std::max(r1, cy - m), wb = std::min(r2, cy + m);
      for (int32_t c = ca; c <= cb; ++c) {
        if (c == cx - m || c == cx + m) {
          for (int32_t w = wa; w <= wb; ++w) komorka(c, w);
        } else {
          if (cy - m >= r1) komorka(c, cy - m);
          if (m > 0 && cy + m <= r2) komorka(c, cy + m);
        }
      }
    }
  }

  // The points of the cells that a rectangle touches, with their coordinates.
  template <class F>
  void PunktyWProstokacie(double xmin, double ymin, double xmax, double ymax, F&& f) const {
    if (xy_.empty()) return;
    const int32_t c1 = KX(xmin), c2 = KX(xmax), r1 = KY(ymin), r2 = KY(ymax);
    for (int32_t r = r1; r <= r2; ++r) {
      for (int32_t c = c1; c <= c2; ++c) {
        for (const PunktSiatki& p : xy_[static_cast<size_t>(r) * static_cast<size_t>(nx_) + U(c)]) f(p);
      }
    }
  }

  // The cells a segment widened by e passes, column by column from the segment's start, and in
  // each column from the start's side.
  template <class F>
  bool PoOdcinku(double x1, double y1, double x2, double y2, double e, F&& f) const {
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
          if (!f(K(c, r))) return false;
          if (r == r2) break;
        }
      }
      if (c == c2) break;
    }
    return true;
  }
  template <class F>
  void WProstokacie(double xmin, double ymin, double xmax, double ymax, F&& f) const {
    const int32_t c1 = KX(xmin), c2 = KX(xmax), r1 = KY(ymin), r2 = KY(ymax);
    for (int32_t r = r1; r <= r2; ++r) {
      for (int32_t c = c1; c <= c2; ++c) f(K(c, r));
    }
  }

 private:
  static int32_t Ogranicz(double v, int32_t n) {
    if (!(v > 0)) return 0;
    if (v >= n - 1) return n - 1;
    return static_cast<int32_t>(v);
  }
  double x0_ = 0, y0_ = 0, g_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<std::vector<int32_t>> komorki_;
  std::vector<std::vector<PunktSiatki>> xy_;
};

constexpr double kEpsLinii = 1e-3;   // registration and crossing queries of lines
constexpr double kEpsPunktu = 0.02;  // points that may lie within 0.01 of a segment

bool LiniaLaczy(const TLiniaNMT& l, double px, double py, double qx, double qy) {
  auto rowne = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  return (rowne(l.XA, px) && rowne(l.YA, py) && rowne(l.XB, qx) && rowne(l.YB, qy)) ||
         (rowne(l.XA, qx) && rowne(l.YA, qy) && rowne(l.XB, px) && rowne(l.YB, py));
}

class Generator {
 public:
  explicit Generator(float r) : R_(r) {}

  // The extent, the cell division and the indexes; false with fewer than 4 points.
  bool Przygotuj() {
    if (NMT.IloscPunktow < 4) return false;
    const TPunktNMT& p0 = NMT.Punkty[0];
    Xmin_ = Xmax_ = p0.X;
    Ymin_ = Ymax_ = p0.Y;
    for (const TPunktNMT& p : NMT.Punkty) {
      Xmin_ = std::min(Xmin_, p.X);
      Xmax_ = std::max(Xmax_, p.X);
      Ymin_ = std::min(Ymin_, p.Y);
      Ymax_ = std::max(Ymax_, p.Y);
    }
    nX_ = static_cast<int32_t>(std::trunc((Xmax_ - Xmin_) / R_)) + 1;
    nY_ = static_cast<int32_t>(std::trunc((Ymax_ - Ymin_) / R_)) + 1;
    w_ = (Xmax_ - Xmin_) / nX_ + 0.1;
    h_ = (Ymax_ - Ymin_) / nY_ + 0.1;
    return true;
  }

  // The point grid, the line grid (not for the triangle half: `zLiniami` false) and the lines
  // at each point.
  void BudujIndeksy(bool zLiniami = true) {
    double x0 = Xmin_, y0 = Ymin_, x1 = Xmax_, y1 = Ymax_;
    if (NMT.IloscPunktow == 0) x0 = y0 = x1 = y1 = 0;
    for (const TLiniaNMT& l : NMT.Linie) {
      x0 = std::min({x0, l.XA, l.XB});
      x1 = std::max({x1, l.XA, l.XB});
      y0 = std::min({y0, l.YA, l.YB});
      y1 = std::max({y1, l.YA, l.YB});
    }
    const double pole = std::max((x1 - x0) * (y1 - y0), 1e-6);
    double g = 1.5 * std::sqrt(pole / std::max<int32_t>(NMT.IloscPunktow, 1));
    g = std::max(g, std::max(x1 - x0, y1 - y0) / 4000.0);
    if (!(g > 1e-6)) g = 1.0;
    pkt_.Ustaw(x0 - 1, y0 - 1, x1 + 1, y1 + 1, g);
    lin_.Ustaw(x0 - 1, y0 - 1, x1 + 1, y1 + 1, g);
    for (int32_t i = 0; i < NMT.IloscPunktow; ++i) {
      pkt_.DodajPunkt(i, NMT.Punkty[U(i)].X, NMT.Punkty[U(i)].Y);
    }
    sasiedzi_.clear();
    if (zLiniami) {
      for (int32_t i = 0; i < NMT.IloscLinii; ++i) RejestrujLinie(i);
    }
    BudujSasiadow();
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

  // The cells that hold points, column by column, with their points in set order.
  std::vector<std::pair<int64_t, std::vector<int32_t>>> KomorkiZPunktami() const {
    std::unordered_map<int64_t, std::vector<int32_t>> m;
    for (int32_t p = 0; p < NMT.IloscPunktow; ++p) {
      m[Klucz(KomX(NMT.Punkty[U(p)].X), KomY(NMT.Punkty[U(p)].Y))].push_back(p);
    }
    std::vector<std::pair<int64_t, std::vector<int32_t>>> v(m.begin(), m.end());
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return v;
  }
  int64_t Klucz(int32_t i, int32_t j) const { return int64_t{i} * (int64_t{nY_} + 2) + j; }
  int32_t KluczI(int64_t k) const { return static_cast<int32_t>(k / (int64_t{nY_} + 2)); }
  int32_t KluczJ(int64_t k) const { return static_cast<int32_t>(k % (int64_t{nY_} + 2)); }

  // ---- line passes ----------------------------------------------------------------------
  // One sector pass (sektorowy) or the last pass, over every cell with core points.
  void Przejscie(bool sektorowy, double r, float teta, int32_t start, int32_t szer) {
    const auto komorki = KomorkiZPunktami();
    for (const auto& [klucz, rdzen] : komorki) {
      const int32_t i = KluczI(klucz), j = KluczJ(klucz);
      rdzen_ = OknoKomorki(i, j);
      zewn_ = OknoSasiadow(i, j);
      PrzejscieKomorki(rdzen, sektorowy, r, teta);
      const int32_t proc = sektorowy ? start + static_cast<int32_t>(std::trunc(
                                                   static_cast<double>(i) / nX_ * szer))
                                     : start + static_cast<int32_t>(std::trunc(
                                                   static_cast<double>(i) / nX_ * (100 - start)));
      PortyNMT().PokazPostep(proc, 0);
    }
  }

  // The work set of a line pass is every point of the outer window; the core points are
  // `rdzen` (set order).
  void PrzejscieKomorki(const std::vector<int32_t>& rdzen, bool sektorowy, double r,
                        float teta) {
    pierwszaNowa_ = NMT.IloscLinii;
    for (int32_t k : rdzen) {
      if (sektorowy) {
        int32_t naj[4];
        blokery_.clear();
        Sektory(k, r, teta, naj);
        for (int s = 0; s < 4; ++s) {
          if (naj[s] >= 0) DodajLinieRobocza(k, naj[s]);
        }
      } else {
        Polacz(k, R_);
      }
    }
  }

  // Rank in the work set: core points first, then the margin points, each in set order.
  int64_t Ranga(int32_t p) const {
    const TPunktNMT& q = NMT.Punkty[U(p)];
    return rdzen_.W(q.X, q.Y) ? p : int64_t{NMT.IloscPunktow} + p;
  }

  void Sektory(int32_t k, double r, float teta, int32_t naj[4]) const {
    constexpr double pi = std::numbers::pi;
    double a[4], b[4], best[4];
    int64_t rb[4];
    for (int s = 0; s < 4; ++s) {
      a[s] = static_cast<float>(teta + s * pi / 2);
      b[s] = static_cast<float>(teta + (s + 1) * pi / 2);
      naj[s] = -1;
      best[s] = r;
      rb[s] = 0;
    }
    const TPunktNMT& pk = NMT.Punkty[U(k)];
    // a point farther than every sector's best so far wins no sector (ties need d <= best)
    double najdalej = r;
    pkt_.PunktyOdSrodka(pk.X, pk.Y, r + 1e-3, [&] { return najdalej; },
                            [&](const PunktSiatki& q) {
                              const int32_t i = q.i;
                              if (i == k) return;
                              const double d = nmtgeo::Odleglosc(pk.X, pk.Y, q.x, q.y);
                              if (!(d < r) || d > najdalej) return;
                              if (!zewn_.W(q.x, q.y)) return;
                              const double kat = nmtgeo::AzymutPunktow(q.x, q.y, pk.X, pk.Y);
                              int64_t ranga = -1;
                              bool zmiana = false;
                              for (int s = 0; s < 4; ++s) {
                                if (!(a[s] <= kat && kat <= b[s])) continue;
                                if (d > best[s]) continue;
                                if (ranga < 0) ranga = rdzen_.W(q.x, q.y) ? i : int64_t{NMT.IloscPunktow} + i;
                                if (d < best[s] || (naj[s] >= 0 && ranga < rb[s])) {
                                  best[s] = d;
                                  naj[s] = i;
                                  rb[s] = ranga;
                                  zmiana = true;
                                }
                              }
                              if (zmiana) najdalej = std::max({best[0], best[1], best[2], best[3]});
                            });
  }

  // Every work point within r of k (distance rounded to single precision), in work order. A
  // candidate that the work line closing its angular gap between two neighbours of k crosses is
  // refused by the scan whatever is tried before it (lines are only added), so it is dropped
  // before the tries; the crossing is decided by the same test the scan uses.
  void Polacz(int32_t k, float r) {
    const TPunktNMT pk = NMT.Punkty[U(k)];
    BudujPierscien(k);
    kandydaci_.clear();
    const double rr = static_cast<double>(r) + 1e-3;
    pkt_.PunktyWProstokacie(pk.X - rr, pk.Y - rr, pk.X + rr, pk.Y + rr,
                            [&](const PunktSiatki& q) {
                              const int32_t i = q.i;
                              if (i == k) return;
                              if (static_cast<float>(nmtgeo::Odleglosc(pk.X, pk.Y, q.x, q.y)) > r) return;
                              if (!zewn_.W(q.x, q.y)) return;
                              if (OdcietyPierscieniem(pk, q.x, q.y)) return;
                              kandydaci_.push_back({rdzen_.W(q.x, q.y) ? i : int64_t{NMT.IloscPunktow} + i, i});
                            });
    std::sort(kandydaci_.begin(), kandydaci_.end());
    blokery_.clear();
    for (const auto& c : kandydaci_) DodajLinieRobocza(c.second, k, true);
  }

  // A monotone stand-in for the direction angle of (dx, dy), in [0, 4).
  static double PseudoKat(double dx, double dy) {
    const double s = std::fabs(dx) + std::fabs(dy);
    if (!(s > 0)) return 0.0;
    const double p = dx / s;
    return dy >= 0 ? 1.0 - p : 3.0 + p;
  }

  // The neighbours of k by work lines in angular order, and for each gap to the next neighbour
  // the work line joining the two (-1 none).
  void BudujPierscien(int32_t k) {
    pierscien_.clear();
    if (U(k) >= sasiedzi_.size()) return;
    const TPunktNMT& pk = NMT.Punkty[U(k)];
    for (const auto& [s, l] : sasiedzi_[U(k)]) {
      if (s == k || !LiniaRobocza(l)) continue;
      const TPunktNMT& q = NMT.Punkty[U(s)];
      pierscien_.push_back({PseudoKat(q.X - pk.X, q.Y - pk.Y), s, -1});
    }
    std::sort(pierscien_.begin(), pierscien_.end(),
              [](const ElementPierscienia& a, const ElementPierscienia& b) { return a.kat < b.kat; });
    const size_t n = pierscien_.size();
    if (n < 2) return;
    dodatkowe_.clear();
    for (size_t i = 0; i < n; ++i) {
      const int32_t a = pierscien_[i].punkt, b = pierscien_[(i + 1) % n].punkt;
      if (a == b) continue;
      pierscien_[i].linia = LiniaRoboczaMiedzy(a, b);
      if (pierscien_[i].linia >= 0) continue;
      // an open gap: closed by two work lines a-m and m-b through a point m seen inside it
      const double od = pierscien_[i].kat;
      const double do_ = i + 1 < n ? pierscien_[i + 1].kat : pierscien_[0].kat + 4.0;
      for (const auto& [m, lam] : sasiedzi_[U(a)]) {
        if (m == k || m == b || !LiniaRobocza(lam)) continue;
        const TPunktNMT& q = NMT.Punkty[U(m)];
        double kat = PseudoKat(q.X - pk.X, q.Y - pk.Y);
        if (kat <= od) kat += 4.0;
        if (!(od < kat && kat < do_)) continue;
        const int32_t lmb = LiniaRoboczaMiedzy(m, b);
        if (lmb < 0) continue;
        pierscien_[i].linia = lam;
        dodatkowe_.push_back({kat >= 4.0 ? kat - 4.0 : kat, m, lmb});
        break;
      }
    }
    if (dodatkowe_.empty()) return;
    pierscien_.insert(pierscien_.end(), dodatkowe_.begin(), dodatkowe_.end());
    std::sort(pierscien_.begin(), pierscien_.end(),
              [](const ElementPierscienia& a, const ElementPierscienia& b) { return a.kat < b.kat; });
  }

  // A work line joining a and b (the first in the list at a); -1 none.
  int32_t LiniaRoboczaMiedzy(int32_t a, int32_t b) const {
    for (const auto& [s, l] : sasiedzi_[U(a)]) {
      if (s == b && LiniaRobocza(l)) return l;
    }
    return -1;
  }

  // Whether the work line of q's gap in the ring crosses q-k (the scan's crossing test).
  bool OdcietyPierscieniem(const TPunktNMT& pk, double qx, double qy) const {
    const size_t n = pierscien_.size();
    if (n < 2) return false;
    const double kat = PseudoKat(qx - pk.X, qy - pk.Y);
    // the last element not after kat; before the first: the gap from the last to the first
    auto it = std::upper_bound(pierscien_.begin(), pierscien_.end(), kat,
                               [](double v, const ElementPierscienia& e) { return v < e.kat; });
    const size_t i = it == pierscien_.begin() ? n - 1 : static_cast<size_t>(it - pierscien_.begin()) - 1;
    const int32_t l = pierscien_[i].linia;
    if (l < 0) return false;
    const TLiniaNMT& m = NMT.Linie[U(l)];
    return nmtgeo::OdcinkiPrzecinajaSie(qx, qy, pk.X, pk.Y, m.XA, m.YA, m.XB, m.YB);
  }

  bool LiniaRobocza(int32_t l) const {
    if (l >= pierwszaNowa_) return true;
    const TLiniaNMT& n = NMT.Linie[U(l)];
    return zewn_.W(n.XA, n.YA) || zewn_.W(n.XB, n.YB);
  }

  // Whether a work line crosses a-b. The lines that blocked earlier candidates of the same core
  // point are tried first: the lines around a point block most of its far candidates.
  bool Przecina(const TPunktNMT& a, const TPunktNMT& b, bool odKonca) {
    const double xmin = std::min(a.X, b.X) - 1e-6, xmax = std::max(a.X, b.X) + 1e-6;
    const double ymin = std::min(a.Y, b.Y) - 1e-2, ymax = std::max(a.Y, b.Y) + 1e-2;
    auto test = [&](int32_t l) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
      // The crossing lies inside both first-coordinate ranges; the second coordinates are
      // compared with a margin far above rounding.
      if (std::max(n.XA, n.XB) < xmin || std::min(n.XA, n.XB) > xmax) return false;
      if (std::max(n.YA, n.YB) < ymin || std::min(n.YA, n.YB) > ymax) return false;
      return nmtgeo::OdcinkiPrzecinajaSie(a.X, a.Y, b.X, b.Y, n.XA, n.YA, n.XB, n.YB);
    };
    for (int32_t l : blokery_) {
      if (test(l)) return true;
    }
    int32_t znaleziona = -1;
    auto komorka = [&](const std::vector<int32_t>& kom) {
      for (int32_t l : kom) {
        if (!LiniaRobocza(l)) continue;
        if (test(l)) {
          znaleziona = l;
          return false;
        }
      }
      return true;
    };
    if (odKonca) {
      lin_.PoOdcinku(b.X, b.Y, a.X, a.Y, kEpsLinii, komorka);
    } else {
      lin_.PoOdcinku(a.X, a.Y, b.X, b.Y, kEpsLinii, komorka);
    }
    if (znaleziona < 0) return false;
    if (blokery_.size() < 24) {
      blokery_.push_back(znaleziona);
    } else {
      blokery_[nastepnyBloker_++ % blokery_.size()] = znaleziona;
    }
    return true;
  }

  void DodajLinieRobocza(int32_t p, int32_t q, bool odKonca = false) {
    const TPunktNMT a = NMT.Punkty[U(p)];
    const TPunktNMT b = NMT.Punkty[U(q)];
    // A work line between the two points by their indexes joins them (the three tests are all
    // needed, so the cheapest refusal goes first).
    if (U(p) < sasiedzi_.size()) {
      for (const auto& [s, l] : sasiedzi_[U(p)]) {
        if (s == q && LiniaRobocza(l) && LiniaLaczy(NMT.Linie[U(l)], a.X, a.Y, b.X, b.Y)) return;
      }
    }
    bool wolna = !Przecina(a, b, odKonca);
    if (!wolna) return;
    // A work line joining the two points already.
    lin_.WProstokacie(a.X - 1e-5, a.Y - 1e-5, a.X + 1e-5, a.Y + 1e-5,
                      [&](const std::vector<int32_t>& kom) {
                        for (int32_t l : kom) {
                          if (!wolna) return;
                          if (LiniaRobocza(l) && LiniaLaczy(NMT.Linie[U(l)], a.X, a.Y, b.X, b.Y)) {
                            wolna = false;
                          }
                        }
                      });
    if (!wolna) return;
    // Another work point closer than 0.01 to p-q.
    wolna = pkt_.PoOdcinku(a.X, a.Y, b.X, b.Y, kEpsPunktu, [&](const std::vector<int32_t>& kom) {
      for (int32_t o : kom) {
        if (o == p || o == q) continue;
        const TPunktNMT& c = NMT.Punkty[U(o)];
        if (!zewn_.W(c.X, c.Y)) continue;
        if (nmtgeo::OdlegloscOdOdcinkaScisle(a.X, a.Y, b.X, b.Y, c.X, c.Y) < 0.01) return false;
      }
      return true;
    });
    if (!wolna) return;
    TLiniaNMT n;
    n.Numer = 0;
    n.PunktA = p;
    n.PunktB = q;
    n.XA = a.X;
    n.YA = a.Y;
    n.XB = b.X;
    n.YB = b.Y;
    n.ZA = a.Z;
    n.ZB = b.Z;
    RejestrujLinie(NMT.DodajLinie(n));
    wlpro.ZapisacDoPliku = 1;
  }

  void RejestrujLinie(int32_t l) {
    const TLiniaNMT& n = NMT.Linie[U(l)];
    std::vector<std::vector<int32_t>*>& kom = komorkiLinii_;
    kom.clear();
    lin_.PoOdcinku(n.XA, n.YA, n.XB, n.YB, kEpsLinii, [&](const std::vector<int32_t>& k) {
      kom.push_back(const_cast<std::vector<int32_t>*>(&k));
      return true;
    });
    for (auto* k : kom) {
      if (k->empty() || k->back() != l) k->push_back(l);
    }
    if (!sasiedzi_.empty()) DodajSasiada(l);
  }

  // ---- triangles ------------------------------------------------------------------------
  void BudujSasiadow() {
    wspolniOd_.clear();
    sasiedzi_.assign(U(NMT.IloscPunktow), {});
    for (int32_t l = 0; l < NMT.IloscLinii; ++l) DodajSasiada(l);
  }
  void DodajSasiada(int32_t l) {
    const TLiniaNMT& n = NMT.Linie[U(l)];
    if (n.PunktA < 0 || n.PunktA >= NMT.IloscPunktow || n.PunktB < 0 ||
        n.PunktB >= NMT.IloscPunktow)
      return;
    wspolniOd_.clear();  // a new line may join new pairs
    sasiedzi_[U(n.PunktA)].push_back({n.PunktB, l});
    sasiedzi_[U(n.PunktB)].push_back({n.PunktA, l});
  }
  // The last line joining a and b; -1 none.
  int32_t OstatniaLinia(int32_t a, int32_t b) const {
    int32_t w = -1;
    for (const auto& [s, l] : sasiedzi_[U(a)]) {
      if (s == b) w = std::max(w, l);
    }
    return w;
  }

  void GenerujTrojkatyKomorek() {
    // Lines by the cells of their two ends.
    std::unordered_map<int64_t, std::vector<int32_t>> linieKom;
    auto kluczL = [&](double x, double y) {
      return (int64_t{KomX(x)} << 32) ^ static_cast<uint32_t>(KomY(y));
    };
    for (int32_t l = 0; l < NMT.IloscLinii; ++l) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
      const int64_t ka = kluczL(n.XA, n.YA), kb = kluczL(n.XB, n.YB);
      linieKom[ka].push_back(l);
      if (kb != ka) linieKom[kb].push_back(l);
    }
    // The cells whose window (the cell widened by R) holds a point.
    const double R = R_;
    const int32_t zasX = static_cast<int32_t>(std::min(R / w_ + 2, 1e7));
    const int32_t zasY = static_cast<int32_t>(std::min(R / h_ + 2, 1e7));
    std::vector<int64_t> kom;
    for (const auto& [klucz, pkt] : KomorkiZPunktami()) {
      const int32_t i = KluczI(klucz), j = KluczJ(klucz);
      for (int32_t a = std::max(1, i - zasX); a <= std::min(nX_, i + zasX); ++a) {
        for (int32_t b = std::max(1, j - zasY); b <= std::min(nY_, j + zasY); ++b) {
          kom.push_back(Klucz(a, b));
        }
      }
    }
    std::sort(kom.begin(), kom.end());
    kom.erase(std::unique(kom.begin(), kom.end()), kom.end());
    std::vector<int32_t> linie;
    for (int64_t k : kom) {
      const int32_t i = KluczI(k), j = KluczJ(k);
      const TOknoNMT o{Xmin_ + (i - 1) * w_ - R, Ymin_ + (j - 1) * h_ - R, Xmin_ + i * w_ + R,
                       Ymin_ + j * h_ + R};
      // Work points: is there any?
      bool sapunkty = false;
      pkt_.WProstokacie(o.xmin, o.ymin, o.xmax, o.ymax, [&](const std::vector<int32_t>& c) {
        if (sapunkty) return;
        for (int32_t p : c) {
          if (o.W(NMT.Punkty[U(p)].X, NMT.Punkty[U(p)].Y)) {
            sapunkty = true;
            return;
          }
        }
      });
      if (!sapunkty) continue;
      linie.clear();
      for (int32_t a = KomX(o.xmin); a <= KomX(o.xmax); ++a) {
        for (int32_t b = KomY(o.ymin); b <= KomY(o.ymax); ++b) {
          auto it = linieKom.find((int64_t{a} << 32) ^ static_cast<uint32_t>(b));
          if (it == linieKom.end()) continue;
          for (int32_t l : it->second) {
            const TLiniaNMT& n = NMT.Linie[U(l)];
            if (o.W(n.XA, n.YA) || o.W(n.XB, n.YB)) linie.push_back(l);
          }
        }
      }
      if (linie.empty()) continue;
      std::sort(linie.begin(), linie.end());
      linie.erase(std::unique(linie.begin(), linie.end()), linie.end());
      SzukajTrojkatow(linie, o);
      if (NMT.IloscTrojkatow > 0 && (i + j) % 10 == 0) PortyNMT().RysujTrojkatyPostep();
      PortyNMT().PokazPostep(100, static_cast<int32_t>(std::trunc(static_cast<double>(i) / nX_ * 100)));
    }
  }

  // The points joined to both ends of line l (set order), computed once per line; beside each,
  // whether its try is settled. A try of line l with point p that was made once, or failed on
  // what the triangle half never changes (the distances, the joining lines), fails again
  // whenever it is repeated (a triangle made takes the side of l towards p), so it is made only
  // once: the triangles and their order are those of the plain search.
  std::pair<size_t, size_t> Wspolni(int32_t l) {
    if (wspolniOd_.size() != U(NMT.IloscLinii)) {
      wspolniOd_.assign(U(NMT.IloscLinii), -1);
      wspolniIle_.assign(U(NMT.IloscLinii), 0);
      wspolni_.clear();
      wspolniZalatwione_.clear();
    }
    if (wspolniOd_[U(l)] < 0) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
      const int32_t a = n.PunktA, b = n.PunktB;
      const size_t od = wspolni_.size();
      for (const auto& [s, li] : sasiedzi_[U(a)]) {
        if (s == a || s == b) continue;
        for (const auto& [t, lj] : sasiedzi_[U(b)]) {
          if (t == s) {
            wspolni_.push_back(s);
            break;
          }
        }
      }
      std::sort(wspolni_.begin() + static_cast<std::ptrdiff_t>(od), wspolni_.end());
      wspolni_.erase(std::unique(wspolni_.begin() + static_cast<std::ptrdiff_t>(od), wspolni_.end()),
                     wspolni_.end());
      wspolniZalatwione_.resize(wspolni_.size(), 0);
      wspolniOd_[U(l)] = static_cast<int64_t>(od);
      wspolniIle_[U(l)] = static_cast<int32_t>(wspolni_.size() - od);
    }
    return {static_cast<size_t>(wspolniOd_[U(l)]), U(wspolniIle_[U(l)])};
  }

  // The triangle search over the work lines `linie` (set order) and the work points of `okno`.
  void SzukajTrojkatow(const std::vector<int32_t>& linie, const TOknoNMT& okno) {
    const double zasieg = 1.45 * static_cast<double>(R_);
    for (int32_t l : linie) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
      if (n.StronaUjemna && n.StronaDodatnia) continue;
      const int32_t a = n.PunktA, b = n.PunktB;
      if (a < 0 || a >= NMT.IloscPunktow || b < 0 || b >= NMT.IloscPunktow) continue;
      const auto [od, ile] = Wspolni(l);
      for (size_t j = od; j < od + ile; ++j) {
        if (wspolniZalatwione_[j]) continue;
        const int32_t p = wspolni_[j];
        const TPunktNMT& pp = NMT.Punkty[U(p)];
        if (!okno.W(pp.X, pp.Y)) continue;
        wspolniZalatwione_[j] = 1;
        const TPunktNMT& pa = NMT.Punkty[U(a)];
        const TPunktNMT& pb = NMT.Punkty[U(b)];
        const double d1 = nmtgeo::Odleglosc(pp.X, pp.Y, pa.X, pa.Y);
        const double d2 = nmtgeo::Odleglosc(pp.X, pp.Y, pb.X, pb.Y);
        if (!(zasieg >= d1 && zasieg >= d2 && d1 > 1e-6 && d2 > 1e-5)) continue;
        const int32_t lpa = OstatniaLinia(p, a), lpb = OstatniaLinia(p, b);
        if (lpa < 0 || lpb < 0) continue;
        DodajTrojkatZLinii(l, lpa, lpb, p, b, a);
      }
    }
  }

  bool PunktWTrojkacie(int32_t p, int32_t b, int32_t a) const {
    const TPunktNMT& P = NMT.Punkty[U(p)];
    const TPunktNMT& B = NMT.Punkty[U(b)];
    const TPunktNMT& A = NMT.Punkty[U(a)];
    bool jest = false;
    pkt_.PunktyWProstokacie(std::min({P.X, B.X, A.X}), std::min({P.Y, B.Y, A.Y}),
                            std::max({P.X, B.X, A.X}), std::max({P.Y, B.Y, A.Y}),
                            [&](const PunktSiatki& c) {
                              if (jest || c.i == p || c.i == b || c.i == a) return;
                              if (nmtgeo::PunktWTrojkacieXY(c.x, c.y, P.X, P.Y, B.X, B.Y, A.X, A.Y)) jest = true;
                            });
    return jest;
  }

  void DodajTrojkatZLinii(int32_t lab, int32_t lpa, int32_t lpb, int32_t p, int32_t b,
                          int32_t a) {
    const int32_t lin[3] = {lab, lpa, lpb};
    const int32_t nar[3] = {p, b, a};
    float s[3];
    for (int k = 0; k < 3; ++k) {
      const TLiniaNMT& n = NMT.Linie[U(lin[k])];
      const TPunktNMT& c = NMT.Punkty[U(nar[k])];
      s[k] = static_cast<float>(StronaPunktu(c.X, c.Y, n.XA, n.YA, n.XB, n.YB));
      if (s[k] == 0.0f) return;
      if (s[k] > 0 && n.StronaDodatnia) return;
      if (s[k] < 0 && n.StronaUjemna) return;
    }
    if (PunktWTrojkacie(p, b, a)) return;
    const TPunktNMT& P = NMT.Punkty[U(p)];
    const TPunktNMT& B = NMT.Punkty[U(b)];
    const TPunktNMT& A = NMT.Punkty[U(a)];
    TTrojkatNMT t;
    t.Linia1 = lab;
    t.Linia2 = lpa;
    t.Linia3 = lpb;
    t.Punkt1 = p;
    t.Punkt2 = b;
    t.Punkt3 = a;
    t.X1 = P.X;
    t.Y1 = P.Y;
    t.X2 = B.X;
    t.Y2 = B.Y;
    t.X3 = A.X;
    t.Y3 = A.Y;
    t.Z1 = P.Z;
    t.Z2 = B.Z;
    t.Z3 = A.Z;
    t.XS = (P.X + B.X + A.X) / 3;
    t.YS = (P.Y + B.Y + A.Y) / 3;
    t.Typ = TTypNawierzchni{0.0f, ' ', -1};
    t.DoUsuniecia = 0;
    t.Kolor = kKolorTrojkataGenerowanego;
    NMT.DodajTrojkat(t);
    for (int k = 0; k < 3; ++k) {
      TLiniaNMT& n = NMT.Linie[U(lin[k])];
      if (s[k] > 0) n.StronaDodatnia = 1;
      if (s[k] < 0) n.StronaUjemna = 1;
    }
  }

  // ---- the division shown -------------------------------------------------------------------
  void Podzial(std::vector<TKomorkaPodzialu>& w) const {
    const auto komorki = KomorkiZPunktami();
    std::unordered_map<int64_t, size_t> indeks;
    for (const auto& [klucz, rdzen] : komorki) {
      const int32_t i = KluczI(klucz), j = KluczJ(klucz);
      const TOknoNMT o = OknoKomorki(i, j);
      indeks[klucz] = w.size();
      w.push_back({i, j, o.xmin, o.ymin, o.xmax, o.ymax, static_cast<int32_t>(rdzen.size()), 0, 0});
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
    for (const TLiniaNMT& l : NMT.Linie) {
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
    BudujIndeksy();
    std::vector<int32_t> rdzen;
    for (int32_t p = 0; p < NMT.IloscPunktow; ++p) {
      if (rdzen_.W(NMT.Punkty[U(p)].X, NMT.Punkty[U(p)].Y)) rdzen.push_back(p);
    }
    PrzejscieKomorki(rdzen, false, R, 0.0f);
    std::vector<int32_t> linie;
    for (int32_t l = 0; l < NMT.IloscLinii; ++l) {
      const TLiniaNMT& n = NMT.Linie[U(l)];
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
  TOknoNMT rdzen_, zewn_;
  int32_t pierwszaNowa_ = 0;
  std::vector<std::pair<int64_t, int32_t>> kandydaci_;
  std::vector<int32_t> blokery_;  // lines that blocked candidates of the current core point
  size_t nastepnyBloker_ = 0;
  std::vector<std::vector<std::pair<int32_t, int32_t>>> sasiedzi_;
  struct ElementPierscienia {
    double kat;
    int32_t punkt;
    int32_t linia;
  };
  std::vector<ElementPierscienia> pierscien_, dodatkowe_;
  std::vector<std::vector<int32_t>*> komorkiLinii_;
  std::vector<int64_t> wspolniOd_;
  std::vector<int32_t> wspolniIle_;
  std::vector<int32_t> wspolni_;
  std::vector<uint8_t> wspolniZalatwione_;
};

}  // namespace

void TOblNMT::GenerujLinie() const {
  Generator g(OdlegloscGenerowania());
  if (!g.Przygotuj()) return;
  // a triangulation of n points has about 3n lines and 2n triangles
  NMT.Linie.reserve(std::max(NMT.Linie.size(), 3 * NMT.Punkty.size() + 16));
  g.BudujIndeksy();
  int32_t n = 1;
  for (uint8_t p : wlNMT.Przejscia) n += p ? 1 : 0;
  int32_t m = 0;
  const float r = OdlegloscGenerowania();
  for (int k = 0; k < 4; ++k) {
    if (!wlNMT.Przejscia[U(k)]) continue;
    ++m;
    const int32_t start = (m - 1) * 100 / n;
    const double promien = static_cast<double>(wlNMT.L[U(k)]) * static_cast<double>(r);
    g.Przejscie(true, promien, wlNMT.KatySektorow[U(k)], start, 100 / n);
    PortyNMT().RysujTrojkatyPostep();
  }
  g.Przejscie(false, r, 0.0f, m * 100 / n, 0);
  PortyNMT().RysujTrojkatyPostep();
}

void TOblNMT::GenerujTrojkaty() const {
  Generator g(OdlegloscGenerowania());
  if (!g.Przygotuj()) return;
  g.BudujIndeksy(false);
  NMT.Trojkaty.reserve(std::max(NMT.Trojkaty.size(), 2 * NMT.Punkty.size() + 16));
  g.GenerujTrojkatyKomorek();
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
