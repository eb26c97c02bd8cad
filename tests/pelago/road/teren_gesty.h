// Dense surveyed ground (or a dense design surface) for the section tests: strips of points
// about 0.4 to 1.0 m apart in survey coordinates, triangulated with their edges as the set's
// lines, and the tests' own reading of that surface (barycentric levels from the triangles,
// crossings of a segment with the edges) to check the section code against.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "pelago/core/nmt_typy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago::testy {

struct XY {
  double X = 0.0, Y = 0.0;
};

// One crossing of a segment with an edge: its distance from the segment's start and the level
// of the edge there.
struct Przeciecie {
  double Odl = 0.0, Rz = 0.0;
};

class TerenGesty {
 public:
  // The strips go into `zbior`: TEREN, or WspP for a design surface.
  explicit TerenGesty(TZbiorNMT& zbior = TEREN) : zbior_(&zbior) {}

  // A strip from A beyond B (2 m of margin at either end) and `szer` m wide, its grid rows
  // across the strip 0.7 m apart and jittered up to 0.15 m; the levels roll along the strip
  // (hillocks, a ditch) and across it, so that thinning them is no trivial matter. The edges are
  // added to the set in the order of the strip from A onwards.
  void DodajPas(const XY& a, const XY& b, double szer, uint32_t ziarno) {
    const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
    const double ux = (b.X - a.X) / dl, uy = (b.Y - a.Y) / dl;
    const double h = 0.7;
    const int nu = static_cast<int>((dl + 4.0) / h) + 1, nv = static_cast<int>(szer / h) + 1;
    auto szum = [&ziarno]() {  // a small deterministic generator in [-1, 1]
      ziarno = ziarno * 1664525u + 1013904223u;
      return static_cast<double>(ziarno >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    };
    std::vector<int32_t> nr(static_cast<size_t>(nu * nv));
    for (int i = 0; i < nu; ++i)
      for (int j = 0; j < nv; ++j) {
        const double u = -2.0 + i * h + 0.15 * szum();
        const double v = -szer / 2 + j * h + 0.15 * szum();
        const double z = 150.0 + 0.012 * u + 0.4 * std::sin(u / 2.3) + 0.15 * std::cos(v * 1.7) -
                         0.8 * std::exp(-std::pow((u - 0.3 * dl) / 1.5, 2)) + 0.02 * szum();
        TPunktNMT p;
        p.X = a.X + u * ux - v * uy;
        p.Y = a.Y + u * uy + v * ux;
        p.Z = z;
        nr[static_cast<size_t>(i * nv + j)] = zbior_->DodajPunkt(p);
      }
    auto id = [&](int i, int j) { return nr[static_cast<size_t>(i * nv + j)]; };
    std::map<std::pair<int32_t, int32_t>, bool> krawedzie;
    auto krawedz = [&](int32_t p, int32_t q) {
      if (!krawedzie.emplace(std::minmax(p, q), true).second) return;
      TLiniaNMT l;
      l.PunktA = p;
      l.PunktB = q;
      zbior_->DodajLinie(l);
      Krawedzie.push_back({p, q});
    };
    auto trojkat = [&](int32_t p, int32_t q, int32_t r) {
      const TPunktNMT &a1 = Pkt(p), &a2 = Pkt(q), &a3 = Pkt(r);
      const auto [x0, x1] = std::minmax({a1.X, a2.X, a3.X});
      const auto [y0, y1] = std::minmax({a1.Y, a2.Y, a3.Y});
      const auto k0 = Komorka(x0, y0), k1 = Komorka(x1, y1);
      for (int64_t kx = k0.first; kx <= k1.first; ++kx)
        for (int64_t ky = k0.second; ky <= k1.second; ++ky)
          komorki_[{kx, ky}].push_back(static_cast<int32_t>(Trojkaty.size()));
      TTrojkatNMT t;
      t.Punkt1 = p;
      t.Punkt2 = q;
      t.Punkt3 = r;
      t.Typ = {0.0f, 'G', -1};
      zbior_->DodajTrojkat(t);
      Trojkaty.push_back({p, q, r});
      krawedz(p, q);
      krawedz(q, r);
      krawedz(r, p);
    };
    for (int i = 0; i + 1 < nu; ++i)
      for (int j = 0; j + 1 < nv; ++j) {
        const int32_t p00 = id(i, j), p10 = id(i + 1, j), p01 = id(i, j + 1), p11 = id(i + 1, j + 1);
        if (szum() > 0) {
          trojkat(p00, p10, p11);
          trojkat(p00, p11, p01);
        } else {
          trojkat(p00, p10, p01);
          trojkat(p10, p11, p01);
        }
      }
  }

  // The level at (x, y) by barycentric weights in the first triangle holding the point.
  bool Poziom(double x, double y, double& z) const {
    const auto kom = komorki_.find(Komorka(x, y));
    if (kom == komorki_.end()) return false;
    for (const int32_t i : kom->second) {
      const auto& t = Trojkaty[static_cast<size_t>(i)];
      const TPunktNMT& p1 = Pkt(t[0]);
      const TPunktNMT& p2 = Pkt(t[1]);
      const TPunktNMT& p3 = Pkt(t[2]);
      // relative to the first corner, so that survey coordinates keep their digits
      const double x2 = p2.X - p1.X, y2 = p2.Y - p1.Y, x3 = p3.X - p1.X, y3 = p3.Y - p1.Y;
      const double px = x - p1.X, py = y - p1.Y;
      const double d = x2 * y3 - x3 * y2;
      const double b = (px * y3 - x3 * py) / d, c = (x2 * py - px * y2) / d;
      const double e = -1e-9;
      if (b < e || c < e || b + c > 1 - e) continue;
      z = p1.Z + b * (p2.Z - p1.Z) + c * (p3.Z - p1.Z);
      return true;
    }
    return false;
  }

  // Every crossing of the segment A-B with an edge inside both, with the level along the edge,
  // and every point of the strips lying on the segment (within 0.1 mm of it, inside it), with its
  // own level: ascending in distance.
  std::vector<Przeciecie> Przeciecia(const XY& a, const XY& b) const {
    std::vector<Przeciecie> w;
    std::set<int32_t> punkty;
    const double dx = b.X - a.X, dy = b.Y - a.Y, dl = std::hypot(dx, dy);
    for (const auto& [i, j] : Krawedzie) {
      const TPunktNMT& p = Pkt(i);
      const TPunktNMT& q = Pkt(j);
      const double ex = q.X - p.X, ey = q.Y - p.Y;
      const double d = dx * ey - dy * ex;
      if (std::fabs(d) < 1e-12) continue;
      const double rx = p.X - a.X, ry = p.Y - a.Y;
      const double t = (rx * ey - ry * ex) / d;  // along A-B
      const double s = (rx * dy - ry * dx) / d;  // along the edge
      // as the section code counts them: more than 0.1 mm inside both segments along each, so
      // that a crossing at or right next to a vertex does not count
      const double le = std::hypot(ex, ey);
      if (t * dl <= 1e-4 || (1 - t) * dl <= 1e-4 || s * le <= 1e-4 || (1 - s) * le <= 1e-4) continue;
      const double rz = p.Z + s * (q.Z - p.Z);
      w.push_back({t * dl, rz});
    }
    for (const auto& [i, j] : Krawedzie)
      for (const int32_t k : {i, j}) {
        if (!punkty.insert(k).second) continue;
        const TPunktNMT& p = Pkt(k);
        const double rx = p.X - a.X, ry = p.Y - a.Y;
        const double h = (dx * ry - dy * rx) / dl, o = (dx * rx + dy * ry) / dl;
        if (std::fabs(h) < 1e-4 && o > 1e-4 && o < dl - 1e-4) w.push_back({o, p.Z});
      }
    std::sort(w.begin(), w.end(), [](const Przeciecie& x, const Przeciecie& y) { return x.Odl < y.Odl; });
    return w;
  }

  std::vector<std::array<int32_t, 3>> Trojkaty;
  std::vector<std::pair<int32_t, int32_t>> Krawedzie;

 private:
  const TPunktNMT& Pkt(int32_t i) const { return zbior_->Punkty[static_cast<size_t>(i)]; }
  // Cells of 5 m for the triangles' boxes, so that a level is found among a few triangles.
  static std::pair<int64_t, int64_t> Komorka(double x, double y) {
    return {static_cast<int64_t>(std::floor(x / 5.0)), static_cast<int64_t>(std::floor(y / 5.0))};
  }
  TZbiorNMT* zbior_;
  std::map<std::pair<int64_t, int64_t>, std::vector<int32_t>> komorki_;
};

// The surface of a set's triangles along the segment A-B, read by the test on its own: where
// the segment enters and leaves each triangle (its barycentric weights found along the segment,
// the part of the segment where all three are not negative), the level there by those weights.
// Those are the surface's breaks along the segment (every edge crossed, every corner passed):
// straight between them. Distances from A; unsorted, a shared edge from both its triangles.
inline std::vector<Przeciecie> PowierzchniaWzdluz(const TZbiorNMT& z, const XY& a, const XY& b) {
  std::vector<Przeciecie> w;
  const double dx = b.X - a.X, dy = b.Y - a.Y, dl = std::hypot(dx, dy);
  for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
    const TRogiNMT r = z.Rogi(i);
    // relative to the first corner, so that survey coordinates keep their digits
    const double x2 = r.X2 - r.X1, y2 = r.Y2 - r.Y1, x3 = r.X3 - r.X1, y3 = r.Y3 - r.Y1;
    const double d = x2 * y3 - x3 * y2;
    if (d == 0.0) continue;  // a vertical face: no area, no level of its own
    // weights of corners 2 and 3 at A + t (B - A): l = p + q t
    const double px = a.X - r.X1, py = a.Y - r.Y1;
    const double p2 = (px * y3 - x3 * py) / d, q2 = (dx * y3 - x3 * dy) / d;
    const double p3 = (x2 * py - px * y2) / d, q3 = (x2 * dy - dx * y2) / d;
    double t0 = 0.0, t1 = 1.0;
    bool pusty = false;
    for (const auto& [p, q] : {std::pair{p2, q2}, std::pair{p3, q3}, std::pair{1.0 - p2 - p3, -q2 - q3}}) {
      if (q == 0.0) {
        if (p < 0.0) pusty = true;
      } else if (q > 0.0) {
        t0 = std::max(t0, -p / q);
      } else {
        t1 = std::min(t1, -p / q);
      }
    }
    if (pusty || t0 > t1) continue;
    for (const double t : {t0, t1}) {
      const double l2 = p2 + q2 * t, l3 = p3 + q3 * t;
      w.push_back({t * dl, r.Z1 + l2 * (r.Z2 - r.Z1) + l3 * (r.Z3 - r.Z1)});
    }
  }
  return w;
}

// The set's lines along the segment A-B, read by the test on its own: the crossing with every
// line more than `m` inside both along each (solved by cross products relative to A), its level
// straight along the line, and every end of a line within `m` of the segment and inside it by
// `m`, its own level, once. Distances from A, ascending.
inline std::vector<Przeciecie> LinieWzdluz(const TZbiorNMT& z, const XY& a, const XY& b, double m = 1e-4) {
  std::vector<Przeciecie> w;
  std::set<std::array<double, 3>> punkty;
  const double dx = b.X - a.X, dy = b.Y - a.Y, dl = std::hypot(dx, dy);
  for (int32_t i = 0; i < z.IloscLinii; ++i) {
    const TKonceNMT k = z.Konce(i);
    for (const std::array<double, 3>& p : {std::array{k.XA, k.YA, k.ZA}, std::array{k.XB, k.YB, k.ZB}}) {
      const double rx = p[0] - a.X, ry = p[1] - a.Y;
      const double h = (dx * ry - dy * rx) / dl, o = (dx * rx + dy * ry) / dl;
      if (std::fabs(h) < m && o > m && o < dl - m && punkty.insert(p).second) w.push_back({o, p[2]});
    }
    const double ex = k.XB - k.XA, ey = k.YB - k.YA, le = std::hypot(ex, ey);
    const double d = dx * ey - dy * ex;
    if (std::fabs(d) <= 1e-9 * dl * le) continue;
    const double rx = k.XA - a.X, ry = k.YA - a.Y;
    const double t = (rx * ey - ry * ex) / d;  // along A-B
    const double s = (rx * dy - ry * dx) / d;  // along the line
    if (t * dl <= m || (1 - t) * dl <= m || s * le <= m || (1 - s) * le <= m) continue;
    w.push_back({t * dl, k.ZA + s * (k.ZB - k.ZA)});
  }
  std::sort(w.begin(), w.end(), [](const Przeciecie& x, const Przeciecie& y) { return x.Odl < y.Odl; });
  return w;
}

// A straight route of `dl` m from (e0, n0) at the bearing `kier` (radians from the east),
// computed; true when the route came out sound.
inline bool ProstaTrasa(double e0, double n0, double kier, double dl) {
  TZalomDane z0, z1;
  z0.X = e0;
  z0.Y = n0;
  z1.X = e0 + dl * std::cos(kier);
  z1.Y = n0 + dl * std::sin(kier);
  ZalomyDane = {z0, z1};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  OblTrasa.ObliczTrase();
  return DaneUstawieniaTrasy.TrasaPoprawna == 1;
}

// The level of a section line (offsets ascending) at an offset, straight between its points.
template <class Lista>
double PoziomLinii(const Lista& l, int32_t n, double o) {
  if (o <= l[0].Odl) return l[0].Rze;
  for (int32_t k = 1; k < n; ++k) {
    const auto& p = l[static_cast<size_t>(k - 1)];
    const auto& q = l[static_cast<size_t>(k)];
    if (o <= q.Odl) return q.Odl - p.Odl < 1e-9 ? q.Rze : p.Rze + (q.Rze - p.Rze) * (o - p.Odl) / (q.Odl - p.Odl);
  }
  return l[static_cast<size_t>(n - 1)].Rze;
}

// How far the level z lies outside the levels of a section line (offsets ascending, straight
// between its points) over the offsets o - okno .. o + okno: 0 when the line passes through
// (o, z) to within that much of offset. On a wall a level changes by metres over a millimetre
// of offset, which a line's Single offsets or a file's three decimals already move.
template <class Lista>
double PozaLinia(const Lista& l, int32_t n, double o, double z, double okno) {
  const double z0 = PoziomLinii(l, n, o - okno), z1 = PoziomLinii(l, n, o + okno);
  double lo = std::min(z0, z1), hi = std::max(z0, z1);
  for (int32_t k = 0; k < n; ++k) {
    const auto& p = l[static_cast<size_t>(k)];
    if (p.Odl > o - okno && p.Odl < o + okno) {
      lo = std::min(lo, static_cast<double>(p.Rze));
      hi = std::max(hi, static_cast<double>(p.Rze));
    }
  }
  return z < lo ? lo - z : (z > hi ? z - hi : 0.0);
}

}  // namespace pelago::testy
