#include "pelago/surfaces/wykop_nasyp.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "common/geometry/komorki.h"
#include "common/runtime/pamiec.h"
#include "common/runtime/watki.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

plat::Canvas* B() { return Ekran().bitmapa; }

TPunktXYZ W(const TPunkt2Z& p) { return {p.X, p.Y, p.ZP}; }

plat::Point E(double x, double y) { return EkranXY(x, y); }

// The level under the surface layer for the many questions of the boundary-edge test: the first
// triangle of the set that contains the point (as the scan stopping at the first match finds
// it; a vertical face holds no point) and its level less the layer thickness. A grid lists in
// ascending order the triangles that may hold a point of each cell (a vertical face, which
// holds no point, in no cell): its cells are shaped like the triangles' mean box and a fraction
// of its area, and in each row of cells a triangle is put only in the cells its own span of
// that row's band reaches (with a margin far beyond any rounding), not in every cell of its
// box, so that a question tests about two triangles instead of eight. The triangles are read
// where they are, their planes (through the set's points, as RzednaTrojkata{TEREN,PROJ} takes
// them) and the signs of their corners' sides worked out once. Built on worker threads.
class TSpod {
 public:
  // With `poprzedni`, the lists of that grid (of a previous calculation) are taken over where
  // they have room for this set: the lists of grids 1M are mappings of their own (some 130 MB a
  // set), and taken fresh at every calculation each page would be cleared by the kernel first.
  explicit TSpod(const TZbiorNMT& z, TSpod* poprzedni = nullptr);
  // Triangles a thread tries first, the latest first: the last ones that held its points (its
  // questions come close together: the edges of one calculation triangle, then those of the next
  // ones over the same existing triangle). -1: none.
  static constexpr int kPodpowiedzi = 4;
  using TPodpowiedzi = std::array<int32_t, kPodpowiedzi>;
  // With `podpowiedzi`, a triangle of them that holds the point well inside, and that no
  // triangle listed before it in its cells can reach inside, is the first that holds the point:
  // the cell's list is not read. The triangle that holds the point goes to their front.
  bool Rzedna(double x, double y, double& rz, TPodpowiedzi* podpowiedzi = nullptr) const;

 private:
  // (plain records, so that the lists are written first by the threads that fill them, not
  // cleared on the calling thread before)
  struct Poziom {
    double A, B, C, D;  // the plane
    double Grubosc;
  };
  // For the edges 1-2, 2-3, 3-1 (bits 0, 1, 2): the side of the opposite corner, as
  // nmtgeo::PunktWTrojkacieZPolemXY works it out, is above 0. kScisle: a side is tiny or a
  // corner very far out, so that the quick signs of Zawiera are not to be trusted.
  static constexpr uint8_t kScisle = 8;
  // kSam: the triangle's own signs are sure, it is no sliver, and no triangle before it in the
  // lists of its cells can hold a point at glebokosc_ or deeper inside it (bit for bit the same
  // records keep it). kDodatni: its corners run anticlockwise (for kSam).
  static constexpr uint8_t kSam = 16, kDodatni = 32;
  // A triangle's corners in the plan and the signs above, kept together so that a question
  // reads one record a candidate, not the set's triangle and its three points.
  struct Rogi {
    double X1, Y1, X2, Y2, X3, Y3;
    uint8_t Znaki;
    // (kSam) the depth glebokosc_ times the longest edge, rounded up: a side value beyond it
    // lies that deep inside whichever edge (in the record's spare bytes)
    float Prog;
  };
  static bool Zawiera(const Rogi& t, double x, double y);
  // The point lies inside a triangle with kSam at least glebokosc_ from each edge's line (each
  // side value, less its roundings, beyond the record's Prog; no on a doubt).
  bool Gleboko(const Rogi& t, double x, double y) const;
  // Sets kSam and kDodatni once the cells are listed.
  void OznaczSamodzielne();
  // A triangle's corners and its plane in one record: the plane of the triangle that holds a
  // point is read right after its corners.
  struct Zapis {
    Rogi R;
    Poziom P;
  };
  std::unique_ptr<Zapis[]> zapisy_;
  size_t miejsce_ = 0;  // the triangles zapisy_ has room for
  int64_t ile_ = -1;    // the triangles the grid holds (-1: none built)
  double x0_ = 0, y0_ = 0, gx_ = 1, gy_ = 1, odwx_ = 1, odwy_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  // The depth of Gleboko (0: no triangle has kSam).
  double glebokosc_ = 0;
  std::vector<int32_t> poczatki_;
  std::vector<int32_t> indeksy_;
};

TPunktXYZ PunktZbioru(const TZbiorNMT& z, int32_t i) {
  if (i < 0 || i >= z.IloscPunktow) return {};
  const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
  return {p.X, p.Y, p.Z};
}

// The sides of the corners opposite the edges 1-2, 2-3, 3-1, as nmtgeo::PunktWTrojkacieZPolemXY
// takes them.
template <class R>
std::array<double, 3> StronyNaroznikow(const R& t) {
  return {StronaPunktu(t.X3, t.Y3, t.X1, t.Y1, t.X2, t.Y2), StronaPunktu(t.X1, t.Y1, t.X2, t.Y2, t.X3, t.Y3),
          StronaPunktu(t.X2, t.Y2, t.X3, t.Y3, t.X1, t.Y1)};
}

// The same double bit for bit (a zero's sign and a NaN's bits too).
using nmt_detal::TeSame;

TSpod::TSpod(const TZbiorNMT& z, TSpod* poprzedni) {
  const int64_t n = z.IloscTrojkatow;
  // The previous grid of a set of as many triangles: where every triangle's corners, signs,
  // plane and thickness come out the same bit for bit, its cells (which depend on the corners
  // alone) are kept as they are and only the records are worked out again.
  bool mozeTaSama = false;
  if (poprzedni) {
    poczatki_ = std::move(poprzedni->poczatki_);
    indeksy_ = std::move(poprzedni->indeksy_);
    if (poprzedni->miejsce_ >= static_cast<size_t>(n)) {
      zapisy_ = std::move(poprzedni->zapisy_);
      miejsce_ = poprzedni->miejsce_;
      mozeTaSama = poprzedni->ile_ == n && n > 0;
    } else {
      // too small: freed before the larger lists are taken
      poprzedni->zapisy_.reset();
    }
  }
  if (n == 0) {
    poczatki_.assign(2, 0);
    ile_ = 0;
    return;
  }
  const int32_t kawalki = rt::IloscKawalkow(n, 50000);
  // (a piece whose records differ from the previous grid's)
  std::vector<uint8_t> zmienione(static_cast<size_t>(kawalki), 0);
  struct Zakres {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    double szer = 0, wys = 0;  // sums of the boxes' widths and heights
  };
  std::vector<Zakres> zakresy(static_cast<size_t>(kawalki));
  if (miejsce_ < static_cast<size_t>(n)) {
    zapisy_.reset();
    zapisy_ = std::make_unique_for_overwrite<Zapis[]>(static_cast<size_t>(n));
    rt::DuzeStrony(zapisy_.get(), static_cast<size_t>(n) * sizeof(Zapis));
    miejsce_ = static_cast<size_t>(n);
  }
  std::vector<uint8_t> pionowe(static_cast<size_t>(n));
  rt::WKawalkach(n, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    Zakres zk;
    for (int64_t i = od; i < do_; ++i) {
      const TTrojkatNMT& t = z.Trojkaty[static_cast<size_t>(i)];
      const TPlaszczyzna pl =
          Funkcje.PlaszczyznaZ3Punktow(PunktZbioru(z, t.Punkt1), PunktZbioru(z, t.Punkt2), PunktZbioru(z, t.Punkt3));
      const Poziom po = {pl.A, pl.B, pl.C, pl.D, static_cast<double>(t.Typ.Wartosc)};
      const TRogiNMT r = z.Rogi(t);
      const std::array<double, 3> s = StronyNaroznikow(r);
      uint8_t zn = 0;
      for (int e = 0; e < 3; ++e) {
        if (s[static_cast<size_t>(e)] > 0.0) zn |= static_cast<uint8_t>(1 << e);
        if (!(std::fabs(s[static_cast<size_t>(e)]) >= 1e-20)) zn |= kScisle;
      }
      for (double v : {r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3})
        if (!(std::fabs(v) <= 1e9)) zn |= kScisle;
      const Rogi ro = {r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3, zn, 0.0f};
      if (mozeTaSama && !zmienione[static_cast<size_t>(k)]) {
        const Poziom& p0 = zapisy_[static_cast<size_t>(i)].P;
        const Rogi& r0 = zapisy_[static_cast<size_t>(i)].R;
        const bool ta = TeSame(p0.A, po.A) && TeSame(p0.B, po.B) && TeSame(p0.C, po.C) && TeSame(p0.D, po.D) &&
                        TeSame(p0.Grubosc, po.Grubosc) && TeSame(r0.X1, ro.X1) && TeSame(r0.Y1, ro.Y1) &&
                        TeSame(r0.X2, ro.X2) && TeSame(r0.Y2, ro.Y2) && TeSame(r0.X3, ro.X3) &&
                        TeSame(r0.Y3, ro.Y3) && (r0.Znaki & (kScisle | 7)) == ro.Znaki;
        if (!ta) zmienione[static_cast<size_t>(k)] = 1;
      }
      // (a record the same as before keeps its marks of OznaczSamodzielne)
      if (!mozeTaSama || zmienione[static_cast<size_t>(k)]) zapisy_[static_cast<size_t>(i)] = {ro, po};
      pionowe[static_cast<size_t>(i)] = s[0] == 0.0 || s[1] == 0.0 || s[2] == 0.0 ? 1 : 0;
      const double xa = std::min({r.X1, r.X2, r.X3}), xb = std::max({r.X1, r.X2, r.X3});
      const double ya = std::min({r.Y1, r.Y2, r.Y3}), yb = std::max({r.Y1, r.Y2, r.Y3});
      zk.x0 = std::min(zk.x0, xa);
      zk.y0 = std::min(zk.y0, ya);
      zk.x1 = std::max(zk.x1, xb);
      zk.y1 = std::max(zk.y1, yb);
      if (xb - xa < 1e300 && yb - ya < 1e300) {
        zk.szer += xb - xa;
        zk.wys += yb - ya;
      }
    }
    zakresy[static_cast<size_t>(k)] = zk;
  });
  ile_ = n;
  if (mozeTaSama && std::find(zmienione.begin(), zmienione.end(), 1) == zmienione.end()) {
    x0_ = poprzedni->x0_;
    y0_ = poprzedni->y0_;
    gx_ = poprzedni->gx_;
    gy_ = poprzedni->gy_;
    odwx_ = poprzedni->odwx_;
    odwy_ = poprzedni->odwy_;
    nx_ = poprzedni->nx_;
    ny_ = poprzedni->ny_;
    glebokosc_ = poprzedni->glebokosc_;
    return;
  }
  double x1 = -1e300, y1 = -1e300, szer = 0, wys = 0;
  x0_ = y0_ = 1e300;
  for (const Zakres& zk : zakresy) {
    x0_ = std::min(x0_, zk.x0);
    y0_ = std::min(y0_, zk.y0);
    x1 = std::max(x1, zk.x1);
    y1 = std::max(y1, zk.y1);
    szer += zk.szer;
    wys += zk.wys;
  }
  // Cells of the mean box's shape at kBok of its sides (a sixth of its area), at most
  // kKomorek cells a triangle and 4096^2 in all, none below 1 mm.
  constexpr double kBok = 0.4, kKomorek = 8.0;
  const double dx = x1 - x0_, dy = y1 - y0_;
  szer /= static_cast<double>(n);
  wys /= static_cast<double>(n);
  const double g = std::sqrt(dx * dy / static_cast<double>(n));
  if (!(szer > 1e-3 && wys > 1e-3)) szer = wys = std::max(g, 1e-3);
  gx_ = kBok * szer;
  gy_ = kBok * wys;
  const double komorki = (dx / gx_ + 1) * (dy / gy_ + 1), granica = std::min(kKomorek * static_cast<double>(n), 4096.0 * 4096.0);
  if (!(komorki <= granica)) {
    const double k = std::sqrt(komorki / granica);
    gx_ *= k;
    gy_ *= k;
  }
  gx_ = std::max({gx_, dx / 4096.0, 1e-3});
  gy_ = std::max({gy_, dy / 4096.0, 1e-3});
  odwx_ = 1.0 / gx_;
  odwy_ = 1.0 / gy_;
  nx_ = static_cast<int32_t>(dx * odwx_) + 1;
  ny_ = static_cast<int32_t>(dy * odwy_) + 1;
  auto kx = [this](double x) { return std::clamp(static_cast<int32_t>(std::floor((x - x0_) * odwx_)), 0, nx_ - 1); };
  auto ky = [this](double y) { return std::clamp(static_cast<int32_t>(std::floor((y - y0_) * odwy_)), 0, ny_ - 1); };
  // The margin of a triangle's span in a band: a point that Zawiera finds in the triangle lies
  // within a few units of the coordinates' last place of it, and a cell's bounds as worked out
  // here within as many of those Rzedna finds; this is a million times either.
  const double margines = 1e-10 * (std::fabs(x0_) + std::fabs(y0_) + std::fabs(x1) + std::fabs(y1)) + 1e-200;
  geo::RozlozWKomorki(
      n, nx_, ny_,
      [&](int64_t i) {
        if (pionowe[static_cast<size_t>(i)]) return geo::TKomorki{};
        const Rogi& t = zapisy_[static_cast<size_t>(i)].R;
        return geo::TKomorki{kx(std::min({t.X1, t.X2, t.X3})), kx(std::max({t.X1, t.X2, t.X3})),
                             ky(std::min({t.Y1, t.Y2, t.Y3})), ky(std::max({t.Y1, t.Y2, t.Y3}))};
      },
      [&](int64_t i, int32_t w, int32_t& c1, int32_t& c2) {
        // a sliver or far-off corners: the whole box, as Zawiera's slow way may reach it
        const Rogi& t = zapisy_[static_cast<size_t>(i)].R;
        if (t.Znaki & kScisle) return;
        const double ya = y0_ + w * gy_ - margines, yb = y0_ + (w + 1) * gy_ + margines;
        double xa = 1e300, xb = -1e300;
        auto wez = [&](double x) {
          xa = std::min(xa, x);
          xb = std::max(xb, x);
        };
        const double px[3] = {t.X1, t.X2, t.X3}, py[3] = {t.Y1, t.Y2, t.Y3};
        for (int k = 0; k < 3; ++k) {
          if (py[k] >= ya && py[k] <= yb) wez(px[k]);
          const int m = (k + 1) % 3;
          for (double yg : {ya, yb})
            if ((py[k] < yg) != (py[m] < yg)) wez(px[k] + (yg - py[k]) * (px[m] - px[k]) / (py[m] - py[k]));
        }
        if (xa > xb) {
          c2 = c1 - 1;
          return;
        }
        c1 = std::max(c1, kx(xa - margines));
        c2 = std::min(c2, kx(xb + margines));
      },
      poczatki_, indeksy_);
  // The depth of the shortcut: far beyond what the roundings of Zawiera's side tests can reach
  // (a few units of the last place of the coordinates), far below the 1 - 2 cm from an edge
  // where the edge test asks. None for an extent near zero or beyond reason.
  const double rozmiar = std::fabs(x0_) + std::fabs(y0_) + std::fabs(x1) + std::fabs(y1);
  glebokosc_ = rozmiar >= 1e-100 && rozmiar <= 1e12 ? 4e-11 * rozmiar : 0.0;
  OznaczSamodzielne();
}

// Why a triangle i with kSam answers a point p that Gleboko finds in it: let d be the depth
// (glebokosc_), r the extent's sum |x0| + |y0| + |x1| + |y1|. Gleboko's p lies at least d inside
// each edge of i, so Zawiera finds it in i the quick way on each side (d times the edge is far
// above its 3e-15 of the products), and p's cell is one of those i is listed in (the margin of
// the spans). Where Zawiera tests an edge of a triangle without kScisle the quick way, its sign
// is that of the true side; it takes the slow way only within t = 2e-14 r of the edge's line
// (3e-15 of the two products, which are at most 1.42 |P - A| times the edge, |P - A| at most
// 2 r), and then decides either way. So a triangle j whose corners' signs are sure holds p only
// if p lies inside each of its edges' lines or within t outside: in j pushed out by t on every
// side, which is j scaled about its inner circle's centre and lies within t * diameter / inner
// radius of j, at most t * perimeter^2 / (2 |2 x area|) <= 0.1 d (the shape asked of a sure
// triangle). Now take a j listed before i in a cell of i and a line that keeps the two apart:
//  - a line with i on one side and j within d / 2 of it on the other (an edge line of i, or a
//    line of fixed x or y between their boxes): j pushed out lies within 0.6 d of it, and p
//    (whose disc of radius d lies in i) d from it;
//  - an edge line of j with i within d / 2 of it on j's side: p's disc of radius d lies in i, so
//    p lies d / 2 outside j's edge, beyond t: the quick way says so.
// Either way j does not hold p, and i is the first triangle of p's cell that does.
void TSpod::OznaczSamodzielne() {
  const int64_t n = ile_;
  if (n <= 0) return;
  // (bit 0: sure, bit 1: anticlockwise)
  std::vector<uint8_t> pewne(static_cast<size_t>(n));
  std::vector<uint8_t> sam(static_cast<size_t>(n));
  const double d = glebokosc_, d2 = d * d, t = 2e-14 * d / 4e-11;
  rt::WKawalkach(n, rt::IloscKawalkow(n, 50000), [&](int32_t, int64_t od, int64_t do_) {
    for (int64_t i = od; i < do_; ++i) {
      const Rogi& r = zapisy_[static_cast<size_t>(i)].R;
      uint8_t w = 0;
      const double a = (r.X2 - r.X1) * (r.Y3 - r.Y1), b = (r.Y2 - r.Y1) * (r.X3 - r.X1);
      const double wyz = a - b;
      if (d > 0 && !(r.Znaki & kScisle) && std::fabs(wyz) > 4e-15 * (std::fabs(a) + std::fabs(b))) {
        const double px[3] = {r.X1, r.X2, r.X3}, py[3] = {r.Y1, r.Y2, r.Y3};
        bool ok = true;
        double obwod = 0, maxL2 = 0;
        for (int e = 0; e < 3 && ok; ++e) {
          const int m = (e + 1) % 3, o = (e + 2) % 3;
          const double ex = px[m] - px[e], ey = py[m] - py[e];
          // the sign Zawiera keeps for the opposite corner, as the orientation gives it
          const bool znak = ey != 0.0 ? (wyz < 0) == (ey > 0) : py[o] - py[e] > 0;
          const double l2 = ex * ex + ey * ey;
          ok = znak == ((r.Znaki >> e & 1) != 0) && l2 >= 16.0 * d2;
          obwod += std::sqrt(l2);
          maxL2 = std::max(maxL2, l2);
        }
        if (ok && t * obwod * obwod <= 0.199 * d * std::fabs(wyz)) w = static_cast<uint8_t>(1 | (wyz > 0 ? 2 : 0));
        // (none where it would not be a normal float)
        const double prog = 1.001 * d * std::sqrt(maxL2);
        if (!(prog >= 1e-30 && prog <= 1e30)) w = 0;
        if (w) {
          float f = static_cast<float>(prog);
          if (static_cast<double>(f) < prog) f = std::nextafter(f, 2.0f * f);
          zapisy_[static_cast<size_t>(i)].R.Prog = f;
        }
      }
      pewne[static_cast<size_t>(i)] = w;
      sam[static_cast<size_t>(i)] = w & 1;
    }
  });
  // Whether edge e of a (anticlockwise when `dodatni`) keeps every corner of b within d / 2
  // inside its line (with the roundings of the side values, 2e-15 of the products; a corner of
  // b on a corner of a gives exactly 0).
  const double pol2 = 0.2499 * d2;
  auto bokOddziela = [pol2](const Rogi& a, bool dodatni, int e, const Rogi& b) {
    const double ax[3] = {a.X1, a.X2, a.X3}, ay[3] = {a.Y1, a.Y2, a.Y3};
    const double bx[3] = {b.X1, b.X2, b.X3}, by[3] = {b.Y1, b.Y2, b.Y3};
    const int m = (e + 1) % 3;
    const double ex = ax[m] - ax[e], ey = ay[m] - ay[e];
    const double l2 = ex * ex + ey * ey;
    for (int k = 0; k < 3; ++k) {
      const double m1 = (bx[k] - ax[e]) * ey, m2 = (by[k] - ay[e]) * ex;
      // the depth inside times the edge's length, and more by the roundings
      const double g = (dodatni ? m2 - m1 : m1 - m2) + 2e-15 * (std::fabs(m1) + std::fabs(m2));
      if (!(g <= 0.0 || g * g <= pol2 * l2)) return false;
    }
    return true;
  };
  // Whether a line keeps i on one side and j within d / 2 of it (a line of either triangle,
  // each with the other on its outer side, as the proof above takes it, or a line of x or y
  // fixed between them: the same proof as for a line of i). The boxes first, then the edges
  // between common corners (in a proper TIN the common edge of neighbours, or an edge at the
  // common corner, does), then every edge.
  const double pol = 0.49 * d;
  auto rozdzielone = [&](size_t i, size_t j) {
    const Rogi& ri = zapisy_[i].R;
    const Rogi& rj = zapisy_[j].R;
    if (std::max({rj.X1, rj.X2, rj.X3}) <= std::min({ri.X1, ri.X2, ri.X3}) + pol ||
        std::min({rj.X1, rj.X2, rj.X3}) >= std::max({ri.X1, ri.X2, ri.X3}) - pol ||
        std::max({rj.Y1, rj.Y2, rj.Y3}) <= std::min({ri.Y1, ri.Y2, ri.Y3}) + pol ||
        std::min({rj.Y1, rj.Y2, rj.Y3}) >= std::max({ri.Y1, ri.Y2, ri.Y3}) - pol)
      return true;
    const bool di = (pewne[i] & 2) != 0, dj = (pewne[j] & 2) != 0;
    const double ix[3] = {ri.X1, ri.X2, ri.X3}, iy[3] = {ri.Y1, ri.Y2, ri.Y3};
    const double jx[3] = {rj.X1, rj.X2, rj.X3}, jy[3] = {rj.Y1, rj.Y2, rj.Y3};
    unsigned wi = 0, wj = 0;  // the corners of each that are corners of the other
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        if (ix[a] == jx[b] && iy[a] == jy[b]) {
          wi |= 1u << a;
          wj |= 1u << b;
        }
    unsigned probowane = 0;  // bits 0-2 the edges of i, 3-5 of j
    for (int e = 0; e < 3; ++e) {
      const unsigned kon = (1u << e) | (1u << ((e + 1) % 3));
      if (wi & kon) {
        if (bokOddziela(ri, di, e, rj)) return true;
        probowane |= 1u << e;
      }
      if (wj & kon) {
        if (bokOddziela(rj, dj, e, ri)) return true;
        probowane |= 8u << e;
      }
    }
    for (int e = 0; e < 3; ++e) {
      if (!(probowane >> e & 1) && bokOddziela(ri, di, e, rj)) return true;
      if (!(probowane >> (e + 3) & 1) && bokOddziela(rj, dj, e, ri)) return true;
    }
    return false;
  };
  if (d > 0) rt::WKawalkach(ny_, rt::IloscKawalkow(ny_, 64), [&](int32_t, int64_t od, int64_t do_) {
    // the pairs found apart lately (a pair comes again in the next cells of its row and in the
    // next rows): not tested again
    constexpr size_t kPamiec = 4096;
    std::vector<uint64_t> pary(kPamiec, ~uint64_t{0});
    for (int64_t w = od; w < do_; ++w) {
      for (int64_t c = 0; c < nx_; ++c) {
        const size_t k = static_cast<size_t>(w) * static_cast<size_t>(nx_) + static_cast<size_t>(c);
        const int32_t pa = poczatki_[k], pb = poczatki_[k + 1];
        for (int32_t jb = pa + 1; jb < pb; ++jb) {
          const size_t i = static_cast<size_t>(indeksy_[static_cast<size_t>(jb)]);
          // (other rows may clear it too)
          std::atomic_ref<uint8_t> si(sam[i]);
          if (!si.load(std::memory_order_relaxed)) continue;
          for (int32_t ja = pa; ja < jb; ++ja) {
            const size_t j = static_cast<size_t>(indeksy_[static_cast<size_t>(ja)]);
            const uint64_t para = static_cast<uint64_t>(i) << 32 | j;
            uint64_t& miejsce = pary[(para * 0x9E3779B97F4A7C15ull) >> 52];
            if (miejsce == para) continue;
            if (!(pewne[j] & 1) || !rozdzielone(i, j)) {
              si.store(0, std::memory_order_relaxed);
              break;
            }
            miejsce = para;
          }
        }
      }
    }
  });
  rt::WKawalkach(n, rt::IloscKawalkow(n, 50000), [&](int32_t, int64_t od, int64_t do_) {
    for (int64_t i = od; i < do_; ++i) {
      uint8_t& z = zapisy_[static_cast<size_t>(i)].R.Znaki;
      z = static_cast<uint8_t>((z & (kScisle | 7)) | (sam[static_cast<size_t>(i)] ? kSam : 0) |
                               (pewne[static_cast<size_t>(i)] & 2 ? kDodatni : 0));
    }
  });
}

bool TSpod::Gleboko(const Rogi& t, double x, double y) const {
  const bool dodatni = (t.Znaki & kDodatni) != 0;
  const double prog = t.Prog;
  auto bok = [&](double xa, double ya, double xb, double yb) {
    const double ex = xb - xa, ey = yb - ya;
    const double m1 = (x - xa) * ey, m2 = (y - ya) * ex;
    // the depth times the edge's length, less the roundings
    const double g = (dodatni ? m2 - m1 : m1 - m2) - 4e-15 * (std::fabs(m1) + std::fabs(m2));
    return g > prog;
  };
  return bok(t.X1, t.Y1, t.X2, t.Y2) && bok(t.X2, t.Y2, t.X3, t.Y3) && bok(t.X3, t.Y3, t.X1, t.Y1);
}

// nmtgeo::PunktWTrojkacieZPolemXY for a triangle with no zero side. Each edge A-B asks for the
// sign of StronaPunktu(P, A, B) = (Px - Ax) - (Py - Ay)(Bx - Ax) / (By - Ay): the quick way takes
// it from D = (Px - Ax)(By - Ay) - (Py - Ay)(Bx - Ax) (S = D / (By - Ay)), with no division. The
// rounding of D and of the division's S are each at most a few units of the last place of the
// two products' sum; where |D| exceeds 3e-15 of that sum (27 units, against the 4 of D and the
// 6 of S together), the signs of D, of the true value and of the division's S agree, and the
// product with the corner's side (at least 1e-20, coordinates within 1e9, |D| at least 1e-250)
// is no zero by underflow. A level edge's side is Py - Ay as it stands. Anywhere nearer the edge
// the division itself decides, as the scan over the set does.
bool TSpod::Zawiera(const Rogi& t, double x, double y) {
  const uint8_t znaki = t.Znaki;
  auto bok = [&](int e, double xa, double ya, double xb, double yb) {
    const double ey = yb - ya;
    if (!(znaki & kScisle)) {
      if (ey == 0.0) {
        // a level edge: the side is Py - Ay itself
        const double d = y - ya;
        if (d == 0.0) return true;
        if (std::fabs(d) > 1e-250) return (d > 0.0) == ((znaki >> e & 1) != 0);
      } else {
        const double m1 = (x - xa) * ey, m2 = (y - ya) * (xb - xa);
        const double d = m1 - m2;
        if (std::fabs(d) > 3e-15 * (std::fabs(m1) + std::fabs(m2)) + 1e-250)
          return ((d > 0.0) == (ey > 0.0)) == ((znaki >> e & 1) != 0);
      }
    }
    return StronaPunktu(x, y, xa, ya, xb, yb) * StronyNaroznikow(t)[static_cast<size_t>(e)] >= 0;
  };
  return bok(0, t.X1, t.Y1, t.X2, t.Y2) && bok(1, t.X2, t.Y2, t.X3, t.Y3) && bok(2, t.X3, t.Y3, t.X1, t.Y1);
}

bool TSpod::Rzedna(double x, double y, double& rz, TPodpowiedzi* podpowiedzi) const {
  // (to the front, the others moved back in their order)
  auto naPrzod = [podpowiedzi](int m, int32_t i) {
    for (; m > 0; --m) (*podpowiedzi)[static_cast<size_t>(m)] = (*podpowiedzi)[static_cast<size_t>(m - 1)];
    (*podpowiedzi)[0] = i;
  };
  if (podpowiedzi) {
    for (int m = 0; m < kPodpowiedzi; ++m) {
      const int32_t h = (*podpowiedzi)[static_cast<size_t>(m)];
      if (h < 0 || h >= ile_) break;
      const Zapis& zp = zapisy_[static_cast<size_t>(h)];
      if ((zp.R.Znaki & kSam) && Gleboko(zp.R, x, y)) {
        const Poziom& p = zp.P;
        rz = nmtgeo::RzednaNaPlaszczyznie(TPlaszczyzna{p.A, p.B, p.C, p.D}, x, y) - p.Grubosc;
        naPrzod(m, h);
        return true;
      }
    }
  }
  if (indeksy_.empty()) return false;
  // A point of a triangle lies in its bounding box, so in one of the cells it was put in.
  const int32_t cx = std::clamp(static_cast<int32_t>(std::floor((x - x0_) * odwx_)), 0, nx_ - 1);
  const int32_t cy = std::clamp(static_cast<int32_t>(std::floor((y - y0_) * odwy_)), 0, ny_ - 1);
  const size_t k = static_cast<size_t>(cy) * static_cast<size_t>(nx_) + static_cast<size_t>(cx);
  for (int32_t j = poczatki_[k]; j < poczatki_[k + 1]; ++j) {
    const int32_t i = indeksy_[static_cast<size_t>(j)];
    const Zapis& zp = zapisy_[static_cast<size_t>(i)];
    if (Zawiera(zp.R, x, y)) {
      const Poziom& p = zp.P;
      rz = nmtgeo::RzednaNaPlaszczyznie(TPlaszczyzna{p.A, p.B, p.C, p.D}, x, y) - p.Grubosc;
      if (podpowiedzi) naPrzod(kPodpowiedzi - 1, i);
      return true;
    }
  }
  return false;
}

// The level indexes of the boundary-edge test, built on the first question of a pass.
struct Siatki {
  std::unique_ptr<TSpod> teren, proj;
};
Siatki siatki;
// The grids of the last pass, kept after it so that the next calculation's grids take over
// their memory.
Siatki zapasSiatek;

// Ends a pass: its grids go to zapasSiatek.
void OdlozSiatki() {
  if (siatki.teren) zapasSiatek.teren = std::move(siatki.teren);
  if (siatki.proj) zapasSiatek.proj = std::move(siatki.proj);
  siatki = Siatki{};
}

bool Spod(const TZbiorNMT& z, std::unique_ptr<TSpod>& s, double x, double y, double& rz,
          TSpod::TPodpowiedzi* podpowiedzi) {
  if (!s) s = std::make_unique<TSpod>(z);
  return s->Rzedna(x, y, rz, podpowiedzi);
}

// The triangles of each set that held the last points of one thread's edge tests.
struct Podpowiedzi {
  TSpod::TPodpowiedzi teren, proj;
  Podpowiedzi() {
    teren.fill(-1);
    proj.fill(-1);
  }
};

// The edge test: true when the edge bounds the area (the neighbour across it is not in cut
// for `wykop`, not in fill otherwise).
bool Krawedz(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry, bool wykop, Podpowiedzi* pp = nullptr) {
  if (!TestKrawedziTroj2Z) return false;
  const double d = Funkcje.IloczynWektorowy(a.X, a.Y, b.X, b.Y, rx, ry) >= 0 ? -0.01 : 0.02;
  const TPunktXY p = Funkcje.PunktNaOdcinkuXY(a.X, a.Y, b.X, b.Y, 0.1, d);
  double zp = 0, zt = 0;
  if (!Spod(WspP, siatki.proj, p.X, p.Y, zp, pp ? &pp->proj : nullptr)) return true;
  if (!Spod(TEREN, siatki.teren, p.X, p.Y, zt, pp ? &pp->teren : nullptr)) return true;
  return wykop ? zt < zp : zt > zp;
}

// The outline segments of one calculation triangle.
void LinieTrojkata(bool wykop, const TTroj2Z& t, std::vector<TOdcinek3D>& wynik, Podpowiedzi& pp) {
  auto dodaj = [&wynik](const TPunktXYZ& a, const TPunktXYZ& b) {
    wynik.push_back({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
  };
  auto kraw = [&](const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry) {
    if (Krawedz(a, b, rx, ry, wykop, &pp)) dodaj(a, b);
  };
  const int n = t.IloscNasyp, w = t.IloscWykop;
  const TPunktXYZ v1 = W(t.P[0]), v2 = W(t.P[1]), v3 = W(t.P[2]);
  // Our kind's count and the other kind's; vertex 1 holds the single vertex of a split
  // triangle (the volume step's order).
  const int ja = wykop ? w : n, inny = wykop ? n : w;
  if (ja == 3) {
    kraw(v1, v2, v3.X, v3.Y);
    kraw(v2, v3, v1.X, v1.Y);
    kraw(v1, v3, v2.X, v2.Y);
  } else if (n == 1 && w == 1) {
    dodaj(PunktZerowyTroj2Z(t, 2), v3);
  } else if (!wykop && ((n == 0 && w == 1) || (n == 1 && w == 0))) {
    dodaj(v2, v3);
  } else if ((ja == 1 && inny == 2) || (ja == 2 && inny == 1)) {
    const TPunktXYZ z12 = PunktZerowyTroj2Z(t, 2), z13 = PunktZerowyTroj2Z(t, 3);
    dodaj(z12, z13);
    if (ja == 1) {
      // Our part is the triangle at vertex 1.
      kraw(z12, v1, z13.X, z13.Y);
      kraw(z13, v1, z12.X, z12.Y);
    } else {
      // Our part is the quadrilateral beyond the zero line.
      kraw(z12, v2, z13.X, z13.Y);
      kraw(z13, v3, z12.X, z12.Y);
      kraw(v2, v3, wykop ? z12.X : z13.X, wykop ? z12.Y : z13.Y);
    }
  }
}

// The level indexes of the edge test, built once for the passes that follow (both at once),
// when the test is on and there are calculation triangles to test.
void ZbudujSiatki(bool potrzebne = TestKrawedziTroj2Z && Troj2Z.Ilosc > 0) {
  OdlozSiatki();
  if (potrzebne) {
    const Siatki stare = std::move(zapasSiatek);
    zapasSiatek = Siatki{};
    std::thread drugi([&stare] { siatki.proj = std::make_unique<TSpod>(WspP, stare.proj.get()); });
    try {
      siatki.teren = std::make_unique<TSpod>(TEREN, stare.teren.get());
    } catch (...) {
      drugi.join();
      throw;
    }
    drugi.join();
  }
}

// One pass over the calculation triangles in ordered pieces on worker threads for the cut
// outlines, the fill outlines or both; the level indexes are only read by the pieces. Each
// list gets its segments in the order of one pass. Many pieces, shrinking towards the end, so
// that the threads end together though the calculation's sums run beside them.
void LinieZSiatkami(bool wykop, bool nasyp) {
  const int32_t kawalki = rt::IloscDrobnychKawalkow(Troj2Z.Ilosc, 5000);
  std::vector<std::vector<TOdcinek3D>> czesciW(static_cast<size_t>(kawalki)), czesciN(static_cast<size_t>(kawalki));
  rt::WDrobnychKawalkach(Troj2Z.Ilosc, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    std::vector<TOdcinek3D>& lw = czesciW[static_cast<size_t>(k)];
    std::vector<TOdcinek3D>& ln = czesciN[static_cast<size_t>(k)];
    Podpowiedzi pp;
    for (int64_t i = od; i < do_; ++i) {
      const TTroj2Z& t = Troj2Z[static_cast<int32_t>(i)];
      if (wykop) LinieTrojkata(true, t, lw, pp);
      if (nasyp) LinieTrojkata(false, t, ln, pp);
    }
  });
  auto dolacz = [](TLista<TOdcinek3D>& cel, const std::vector<std::vector<TOdcinek3D>>& czesci) {
    cel.Dane.resize(static_cast<size_t>(cel.Ilosc));
    for (const std::vector<TOdcinek3D>& c : czesci) cel.Dane.insert(cel.Dane.end(), c.begin(), c.end());
    cel.Ilosc = static_cast<int32_t>(cel.Dane.size());
  };
  if (wykop) dolacz(LinieWykopu, czesciW);
  if (nasyp) dolacz(LinieNasypu, czesciN);
}

void Linie(bool wykop) {
  ZbudujSiatki();
  LinieZSiatkami(wykop, !wykop);
  OdlozSiatki();
}

void Pioro(plat::TColor k, plat::PenStyle s) {
  if (!B()) return;
  B()->pen.color = k;
  B()->pen.style = s;
}

int32_t KolorWarstwy(const char* nazwa) {
  for (const TWarstwaDXF& w : WarstwyTERENY.W)
    if (w.Nazwa == nazwa) return w.Kolor;
  return 7;
}

}  // namespace

void DodajLinieWykop(const TPunktXYZ& a, const TPunktXYZ& b) {
  LinieWykopu.Dodaj({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
}

void DodajLinieNasyp(const TPunktXYZ& a, const TPunktXYZ& b) {
  LinieNasypu.Dodaj({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
}

void DodajKrawedzWykop(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry) {
  if (Krawedz(a, b, rx, ry, true)) DodajLinieWykop(a, b);
}

void DodajKrawedzNasyp(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry) {
  if (Krawedz(a, b, rx, ry, false)) DodajLinieNasyp(a, b);
}

void RzedneSpoduKrawedzi(const TZbiorNMT& z, const std::vector<TPunktXY>& punkty, std::vector<uint8_t>& jest,
                         std::vector<double>& rz, const std::vector<int32_t>* podpowiedzi) {
  const TSpod s(z);
  jest.assign(punkty.size(), 0);
  rz.assign(punkty.size(), 0.0);
  TSpod::TPodpowiedzi ostatnie;
  ostatnie.fill(-1);
  for (size_t i = 0; i < punkty.size(); ++i) {
    TSpod::TPodpowiedzi jedna;
    jedna.fill(-1);
    if (podpowiedzi) jedna[0] = (*podpowiedzi)[i];
    jest[i] = s.Rzedna(punkty[i].X, punkty[i].Y, rz[i], podpowiedzi ? &jedna : &ostatnie) ? 1 : 0;
  }
}

// Cut lines: (fill, cut) = (2, 1) and (1, 2) the zero line and the edges of the cut part,
// (1, 1) the zero line, (any, 3) the three edges after the test.
void ObliczLinieWykop() { Linie(true); }
void ObliczLinieNasyp() { Linie(false); }
void ZbudujSiatkiKrawedzi(bool potrzebne) { ZbudujSiatki(potrzebne); }

void ObliczLinieWykopNasyp(bool siatkiZbudowane) {
  if (!siatkiZbudowane) ZbudujSiatki();
  LinieZSiatkami(true, true);
  OdlozSiatki();
}

void PokazPostepTroj2Z(float ulamek) {
  plat::Canvas* c = B();
  if (!c) return;
  int32_t& od = NarysowaneTroj2Z();
  // While the loop runs, the box is drawn again only when the share it shows (to a tenth of a
  // percent) has changed: the calls come every hundred existing triangles, thousands of them a
  // second, and the window shows the bitmap at most every few tens of milliseconds.
  // (A share whose tenths of a percent lie in the same tenth as the one shown, neither within
  // a millionth of its rounding boundary, has the text shown: no text is made for it.)
  static std::string pokazany;
  static double pokazanaWartosc = -1.0;
  const double wartosc = ulamek * 100.0;
  const bool wToku = Troj2ZWToku() && od >= Troj2Z.Ilosc;
  if (wToku && pokazanaWartosc >= 0.0 && wartosc >= 0.0 && wartosc < 1e6) {
    const double a = wartosc * 10.0, b = pokazanaWartosc * 10.0;
    const double fa = a - std::floor(a), fb = b - std::floor(b);
    const bool dolna = fa < 0.5 - 1e-6 && fb < 0.5 - 1e-6, gorna = fa > 0.5 + 1e-6 && fb > 0.5 + 1e-6;
    if (std::floor(a) == std::floor(b) && (dolna || gorna)) return;
  }
  const std::string udzial = txt::FormatFloat("##0.0", wartosc);
  if (wToku && udzial == pokazany) return;
  pokazany = udzial;
  pokazanaWartosc = wartosc;
  Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Dot);
  // The dotted outlines of the triangles added since the last call. Those wholly outside the
  // drawing area draw nothing; a triangle within two pixels each way (all of them at a view of
  // a whole model of a million triangles) is its first vertex's pixel in red, each such pixel
  // drawn once, in runs along the rows, not a dotted outline of its own through the painter.
  // The triangles are sorted on worker threads; the outlines are drawn in list order.
  const int32_t w = Ekran().szerokosc, h = Ekran().wysokosc;
  std::vector<uint8_t> piksele;
  if (w > 0 && h > 0 && od < Troj2Z.Ilosc) piksele.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  const plat::Przeksztalcenie pz = PrzeksztalceniePlanu();
  auto rogi = [&pz](const TTroj2Z& t, plat::Point (&p)[4]) {
    for (int r = 0; r < 3; ++r) p[r] = {pz.Kolumna(t.P[static_cast<size_t>(r)].X), pz.Wiersz(t.P[static_cast<size_t>(r)].Y)};
    p[3] = p[0];
  };
  const int64_t ile = std::max<int64_t>(Troj2Z.Ilosc - od, 0);
  const int32_t kawalki = rt::IloscKawalkow(ile, 50000);
  std::vector<std::vector<int32_t>> obrysy(static_cast<size_t>(kawalki));
  std::atomic<bool> sa{false};
  rt::WKawalkach(ile, kawalki, [&](int32_t k, int64_t pocz, int64_t kon) {
    std::vector<int32_t>& o = obrysy[static_cast<size_t>(k)];
    bool jest = false;
    for (int64_t j = pocz; j < kon; ++j) {
      const int32_t i = od + static_cast<int32_t>(j);
      plat::Point p[4];
      rogi(Troj2Z[i], p);
      const int32_t x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
      const int32_t y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
      if (!piksele.empty()) {
        if (x1 < 0 || y1 < 0 || x0 >= w || y0 >= h) continue;
        if (x1 - x0 <= 1 && y1 - y0 <= 1) {
          if (p[0].x >= 0 && p[0].y >= 0 && p[0].x < w && p[0].y < h) {
            // (other pieces may mark the same pixel)
            std::atomic_ref<uint8_t>(piksele[static_cast<size_t>(p[0].y) * static_cast<size_t>(w) + static_cast<size_t>(p[0].x)])
                .store(1, std::memory_order_relaxed);
            jest = true;
          }
          continue;
        }
      }
      o.push_back(i);
    }
    if (jest) sa.store(true, std::memory_order_relaxed);
  });
  for (const std::vector<int32_t>& o : obrysy)
    for (const int32_t i : o) {
      plat::Point p[4];
      rogi(Troj2Z[i], p);
      c->Polyline(p);
    }
  if (sa.load(std::memory_order_relaxed)) {
    c->brush.color = plat::RGB(255, 0, 0);
    c->brush.style = plat::BrushStyle::Solid;
    for (int32_t y = 0; y < h; ++y) {
      const uint8_t* r = piksele.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      for (int32_t x = 0; x < w;) {
        if (!r[x]) {
          ++x;
          continue;
        }
        int32_t k = x;
        while (k < w && r[k]) ++k;
        c->FillRect({x, y, k, y + 1});
        x = k;
      }
    }
  }
  od = Troj2Z.Ilosc;
  Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Solid);
  c->brush.color = 13816530;
  c->brush.style = plat::BrushStyle::Solid;
  c->font.height = 15;
  const int32_t szer = c->TextWidth("Generowanie trojkatów  - Proszę czekać!");
  c->Rectangle(5, 5, szer + 20, 70);
  c->font.color = plat::RGB(255, 0, 0);
  c->TextOut(10, 10, "Generowanie trójkątów - Proszę czekać!");
  c->TextOut(10, 30, "Procent zaawansowania - " + udzial + "%");
  c->TextOut(10, 50, "Trójkątów:= " + txt::IntToStr(IloscTroj2ZPostepu()));
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

namespace {

// The hatched piece of calculation triangle t in fill (nasyp) or cut: its corners into q, their
// count (0: no piece).
int KawalekKreskowania(const TTroj2Z& t, bool nasyp, TPunktXYZ (&q)[4]) {
  if (t.TypT.Litera == 'N') return 0;
  const int n = t.IloscNasyp, w = t.IloscWykop;
  const int ja = nasyp ? n : w, inny = nasyp ? w : n;
  if (ja >= 1 && inny == 0) {
    q[0] = W(t.P[0]);
    q[1] = W(t.P[1]);
    q[2] = W(t.P[2]);
    return 3;
  }
  if (ja == 1 && inny == 2) {
    q[0] = W(t.P[0]);
    q[1] = PunktZerowyTroj2Z(t, 2);
    q[2] = PunktZerowyTroj2Z(t, 3);
    return 3;
  }
  if (ja == 2 && inny == 1) {
    q[0] = W(t.P[1]);
    q[1] = PunktZerowyTroj2Z(t, 2);
    q[2] = PunktZerowyTroj2Z(t, 3);
    q[3] = W(t.P[2]);
    return 4;
  }
  if (ja == 1 && inny == 1) {
    q[0] = W(nasyp ? t.P[0] : t.P[1]);
    q[1] = PunktZerowyTroj2Z(t, 2);
    q[2] = W(t.P[2]);
    return 3;
  }
  return 0;
}

// The hatched pieces of one colour of a large list, sorted on worker threads into strips of
// rows by their top row and drawn in bands of the bitmap (CeleEkranu::wPasach), or on the
// bitmap itself where it is not split. Every piece of one colour writes that colour to the
// pixels of its brush's pattern and of its outline and nothing else (the pen's mode is copy),
// so that the pixels do not depend on the order of the pieces or on a piece drawn twice: a band
// draws every piece that may reach its rows, on a canvas clipped to them. Pieces whose box
// misses the bitmap's clip are left out (they draw no pixel).
class KreskowanieWPasach {
 public:
  KreskowanieWPasach(plat::Canvas& c, bool nasyp) : c_(c) {
    const plat::Rect obszar = c.ClipRect();
    if (obszar.right <= obszar.left || obszar.bottom <= obszar.top) return;
    obszar_ = obszar;
    pasma_ = std::max<int32_t>(1, (obszar.bottom + kPasmo - 1) / kPasmo);
    const plat::Przeksztalcenie pz = PrzeksztalceniePlanu();
    // (pieces of kKawalek triangles: their lists come from the heap's memory, which it keeps
    // from one repaint to the next, not from fresh pages)
    const int32_t kawalki = static_cast<int32_t>(std::max<int64_t>(1, (int64_t{Troj2Z.Ilosc} + kKawalek - 1) / kKawalek));
    kawalki_.resize(static_cast<size_t>(kawalki));
    rt::WKawalkach(Troj2Z.Ilosc, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
      Kawalek& kw = kawalki_[static_cast<size_t>(k)];
      // the pieces in list order with their strips, then ordered by strip
      std::vector<plat::Point> punkty;
      std::vector<uint8_t> rozmiary;
      std::vector<int32_t> pasma;
      punkty.reserve(static_cast<size_t>(do_ - od) * 3);
      rozmiary.reserve(static_cast<size_t>(do_ - od));
      pasma.reserve(static_cast<size_t>(do_ - od));
      for (int64_t i = od; i < do_; ++i) {
        TPunktXYZ q[4];
        const int n = KawalekKreskowania(Troj2Z[static_cast<int32_t>(i)], nasyp, q);
        if (n == 0) continue;
        plat::Point p[4];
        int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
        for (int r = 0; r < n; ++r) {
          p[r] = {pz.Kolumna(q[r].X), pz.Wiersz(q[r].Y)};
          x0 = std::min(x0, p[r].x);
          x1 = std::max(x1, p[r].x);
          y0 = std::min(y0, p[r].y);
          y1 = std::max(y1, p[r].y);
        }
        if (x1 < obszar_.left - kZapas || x0 >= obszar_.right + kZapas || y1 < obszar_.top - kZapas ||
            y0 >= obszar_.bottom + kZapas)
          continue;
        punkty.insert(punkty.end(), p, p + n);
        rozmiary.push_back(static_cast<uint8_t>(n));
        // (a tall piece goes with those that every band draws)
        pasma.push_back(y1 - y0 > kWysoki ? pasma_ : std::clamp(y0, 0, obszar_.bottom - 1) / kPasmo);
      }
      kw.poczatki.assign(static_cast<size_t>(pasma_) + 2, 0);
      for (const int32_t s : pasma) ++kw.poczatki[static_cast<size_t>(s) + 1];
      for (size_t s = 1; s < kw.poczatki.size(); ++s) kw.poczatki[s] += kw.poczatki[s - 1];
      std::vector<int32_t> miejsce(kw.poczatki.begin(), kw.poczatki.end() - 1);
      std::vector<int32_t> pierwszy(rozmiary.size());
      for (size_t j = 0; j < rozmiary.size(); ++j) pierwszy[j] = static_cast<int32_t>(miejsce[static_cast<size_t>(pasma[j])]++);
      kw.rozmiary.resize(rozmiary.size());
      for (size_t j = 0; j < rozmiary.size(); ++j) kw.rozmiary[static_cast<size_t>(pierwszy[j])] = rozmiary[j];
      // the points' offsets of the strips' first pieces
      kw.punktyOd.assign(kw.rozmiary.size() + 1, 0);
      for (size_t j = 0; j < kw.rozmiary.size(); ++j) kw.punktyOd[j + 1] = kw.punktyOd[j] + kw.rozmiary[j];
      kw.punkty.resize(punkty.size());
      size_t o = 0;
      for (size_t j = 0; j < rozmiary.size(); ++j) {
        std::copy_n(punkty.begin() + static_cast<std::ptrdiff_t>(o), rozmiary[j],
                    kw.punkty.begin() + kw.punktyOd[static_cast<size_t>(pierwszy[j])]);
        o += rozmiary[j];
      }
    });
  }

  // The pieces drawn in bands on worker threads, or on the bitmap where it is not split.
  void Rysuj() {
    if (kawalki_.empty()) return;
    std::vector<int32_t> wiersze;
    const bool wPasach =
        Ekran().wPasach && Ekran().wPasach([&](const std::vector<int32_t>& w) { wiersze = w; },
                                           [&](int32_t k, plat::Canvas& c) {
                                             const size_t u = static_cast<size_t>(k);
                                             const int32_t od = k == 0 ? obszar_.top : wiersze[u];
                                             const int32_t do_ = u + 2 == wiersze.size() ? obszar_.bottom : wiersze[u + 1];
                                             RysujWiersze(c, od, do_);
                                           });
    if (!wPasach) RysujWiersze(c_, obszar_.top, obszar_.bottom);
  }

 private:
  static constexpr int64_t kKawalek = 65536;  // calculation triangles a piece of the list
  static constexpr int32_t kPasmo = 16;    // rows of a strip
  static constexpr int32_t kWysoki = 64;   // a taller piece is drawn by every band
  static constexpr int32_t kZapas = 4;     // pixels of an outline past a piece's box, and more
  struct Kawalek {
    std::vector<int32_t> poczatki;  // the first piece of each strip, and of the tall ones
    std::vector<uint8_t> rozmiary;
    std::vector<size_t> punktyOd;
    std::vector<plat::Point> punkty;
  };
  // The pieces that may reach rows [od, do_) onto canvas c.
  void RysujWiersze(plat::Canvas& c, int32_t od, int32_t do_) {
    const int32_t s0 = std::max(0, (od - kZapas - kWysoki) / kPasmo);
    const int32_t s1 = std::min(pasma_, (do_ + kZapas) / kPasmo + 1);
    for (const Kawalek& kw : kawalki_) {
      auto rysuj = [&](int32_t a, int32_t b) {
        const size_t pa = static_cast<size_t>(kw.poczatki[static_cast<size_t>(a)]);
        const size_t pb = static_cast<size_t>(kw.poczatki[static_cast<size_t>(b)]);
        if (pa == pb) return;
        c.Polygons(std::span<const plat::Point>(kw.punkty.data() + kw.punktyOd[pa], kw.punktyOd[pb] - kw.punktyOd[pa]),
                   std::span<const uint8_t>(kw.rozmiary.data() + pa, pb - pa));
      };
      if (s0 < s1) rysuj(s0, s1);
      rysuj(pasma_, pasma_ + 1);
    }
  }
  plat::Canvas& c_;
  plat::Rect obszar_{};
  int32_t pasma_ = 0;
  std::vector<Kawalek> kawalki_;
};

}  // namespace

void RysujWykopNasyp(bool nasyp, bool wykop) {
  plat::Canvas* c = B();
  // A large list on a canvas whose pen draws in copy mode is drawn in bands
  // (KreskowanieWPasach); otherwise the polygons go to the canvas in batches in list order (an
  // image canvas writes the small ones straight).
  constexpr size_t kPaczka = 8192;
  constexpr int32_t kDuzaLista = 16384;
  std::vector<plat::Point> punkty;
  std::vector<uint8_t> rozmiary;
  auto wyslij = [&] {
    if (rozmiary.empty()) return;
    c->Polygons(punkty, rozmiary);
    punkty.clear();
    rozmiary.clear();
  };
  auto legenda = [](const std::string& t, plat::TColor k) {
    if (OknoGlowne().PiszLegende) OknoGlowne().PiszLegende(t, plat::BrushStyle::DiagCross, k);
  };
  if (c) {
    c->pen.style = plat::PenStyle::Clear;
    c->brush.style = plat::BrushStyle::DiagCross;
  }
  for (int rodzaj = 0; rodzaj < 2; ++rodzaj) {
    const bool jestNasyp = rodzaj == 0;
    if (jestNasyp ? !nasyp : !wykop) continue;
    const plat::TColor kolor = jestNasyp ? wlP.Kolor1 : wlP.Kolor2;
    if (c) {
      c->pen.color = kolor;
      c->brush.color = kolor;
      c->brush.style = plat::BrushStyle::DiagCross;
      if (Troj2Z.Ilosc >= kDuzaLista && c->pen.mode == plat::PenMode::Copy && !ZapisDXFWlaczony()) {
        KreskowanieWPasach(*c, jestNasyp).Rysuj();
      } else {
        punkty.reserve(4 * kPaczka);
        rozmiary.reserve(kPaczka);
        for (const TTroj2Z& t : Troj2Z) {
          TPunktXYZ q[4];
          const int n = KawalekKreskowania(t, jestNasyp, q);
          if (n == 0) continue;
          for (int r = 0; r < n; ++r) punkty.push_back(E(q[r].X, q[r].Y));
          rozmiary.push_back(static_cast<uint8_t>(n));
          if (rozmiary.size() == kPaczka) wyslij();
        }
        wyslij();
      }
    }
    if (jestNasyp)
      legenda("NASYP   V = " + Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.ObjNasyp) + "m3.  (A = " +
                  Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.PoleNasyp) + "m2.)",
              kolor);
    else
      legenda("WYKOP   V = " + Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.ObjWykop) + "m3  (A = " +
                  Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.PoleWykop) + "m2.)",
              kolor);
  }
  if (c) c->pen.style = plat::PenStyle::Solid;
}

void RysujTroj2ZLinie() {
  const std::string poprzednia = DXFWarstwa;
  const int32_t poprzedniKolor = DXFKolor;
  if (wlP.Przelaczniki[4]) {
    DXFWarstwa = WarstwyTERENY.PrefiksOBL + "wykop";
    DXFKolor = KolorWarstwy("wykop");
    Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Solid);
    for (const TOdcinek3D& o : LinieWykopu) Linia(o.X1, o.Y1, o.X2, o.Y2);
  }
  if (wlP.Przelaczniki[3]) {
    DXFWarstwa = WarstwyTERENY.PrefiksOBL + "nasyp";
    DXFKolor = KolorWarstwy("nasyp");
    Pioro(plat::RGB(255, 255, 0), plat::PenStyle::Solid);
    for (const TOdcinek3D& o : LinieNasypu) Linia(o.X1, o.Y1, o.X2, o.Y2);
  }
  DXFWarstwa = poprzednia;
  DXFKolor = poprzedniKolor;
}

void RysujWarstweObliczen() {
  RysujWykopNasyp(wlP.Przelaczniki[3] != 0, wlP.Przelaczniki[4] != 0);
  RysujTroj2ZLinie();
}

}  // namespace pelago
