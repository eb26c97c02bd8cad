#include "pelago/surfaces/troj2z.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <chrono>
#include <memory>
#include <cmath>
#include <exception>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include "common/geometry/float_obok.h"
#include "common/geometry/komorki.h"
#include "common/runtime/pamiec.h"
#include "common/runtime/watki.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/wykop_nasyp.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

TSumyTroj2Z SumyTroj2Z;
bool TestKrawedziTroj2Z = true;

namespace {

using P2Z = TPunkt2Z;

// The three lists of one overlay.
struct Listy {
  std::array<P2Z, 3> L1{}, L2{};
  std::array<P2Z, 6> L3{};
  int n1 = 0, n2 = 0, n3 = 0;
};
// Scratch of the overlay: one per thread, the loop's pieces run on several.
thread_local Listy listy;
std::string ostatniPrzypadek;

// Where the calculation triangles of this thread go: a piece of the loop fills its own stretch
// of Troj2Z (room set aside before the loop), anything beyond it goes to the piece's own blocks
// (each one's room taken whole when it starts, so that nothing already written is moved), and it
// keeps its own sum of rejected areas; the pieces are joined in piece order afterwards. Without
// one they go straight to Troj2Z.
using TBlokTroj2Z = std::vector<TTroj2Z, TBezZerowania<TTroj2Z>>;
constexpr size_t kBlokTroj2Z = 1 << 16;

TZakresTroj2Z ZakresPunktu(const P2Z& p) { return {p.X, p.X, p.Y, p.Y, p.ZT, p.ZT, p.ZP, p.ZP}; }
// Joins the extents of pieces in their order: a minimum or a maximum keeps the first of equal
// values either way, so this is the extent of one pass.
[[gnu::always_inline]] inline void DolaczZakres(TZakresTroj2Z& z, const TZakresTroj2Z& c) {
  z.Xmin = std::min(z.Xmin, c.Xmin);
  z.Xmax = std::max(z.Xmax, c.Xmax);
  z.Ymin = std::min(z.Ymin, c.Ymin);
  z.Ymax = std::max(z.Ymax, c.Ymax);
  z.ZTmin = std::min(z.ZTmin, c.ZTmin);
  z.ZTmax = std::max(z.ZTmax, c.ZTmax);
  z.ZPmin = std::min(z.ZPmin, c.ZPmin);
  z.ZPmax = std::max(z.ZPmax, c.ZPmax);
}

// Widens an extent by one vertex (inlined: it runs for every vertex written).
[[gnu::always_inline]] inline void DolaczDoZakresu(TZakresTroj2Z& z, const P2Z& p) { DolaczZakres(z, ZakresPunktu(p)); }

void Przelicz(TTroj2Z& t, bool grubosci, bool objetosci);

// (each on cache lines of its own: a piece reads and writes its record at every calculation
// triangle, and records of neighbouring pieces, which run on different threads, sharing a line
// sent it from core to core at every write)
struct alignas(64) Wyjscie {
  // counting only (the sample that sets the room aside)
  bool liczenie = false;
  size_t policzone = 0;
  TTroj2Z* obszar = nullptr;
  size_t miejsce = 0, ile = 0;
  std::vector<TBlokTroj2Z> nadmiar;
  size_t wNadmiarze = 0;
  double odrzucone = 0.0;
  // What the calculation needs of each triangle, taken while it is at hand (the list is read
  // again only by the outlines and the sums): the extent of the piece's triangles as they are
  // made, then each one's volumes (its vertex order as the volume step leaves it).
  bool sa = false;
  TZakresTroj2Z zakres;
  void Zapisz(TTroj2Z& t) {
    if (!sa) {
      zakres = ZakresPunktu(t.P[0]);
      sa = true;
    }
    for (const P2Z& p : t.P) DolaczDoZakresu(zakres, p);
    Przelicz(t, true, true);
    Nastepny() = t;
  }
  TTroj2Z& Nastepny() {
    if (ile < miejsce) return obszar[ile++];
    if (nadmiar.empty() || nadmiar.back().size() == kBlokTroj2Z) {
      nadmiar.emplace_back();
      rt::Zarezerwuj(nadmiar.back(), kBlokTroj2Z);
    }
    ++wNadmiarze;
    return nadmiar.back().emplace_back();
  }
};
thread_local Wyjscie* wyjscie = nullptr;
// The case of the last overlay is kept for single calls, not inside the calculation's loop.
bool zapiszPrzypadek = true;

double Strona(double px, double py, const TWsp9& t, int a, int b) {
  return StronaPunktu(px, py, t[3 * a], t[3 * a + 1], t[3 * b], t[3 * b + 1]);
}

// The edges 1-2, 2-3, 3-1 of a triangle and the corner opposite each.
constexpr int kKrawedzie[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};

// The side value of the corner opposite edge k.
double StronaNaroznika(const TWsp9& t, int k) {
  const int(&r)[3] = kKrawedzie[k];
  return Strona(t[3 * r[2]], t[3 * r[2] + 1], t, r[0], r[1]);
}

// Inside or on an edge: for every edge the side values of the point and of the opposite
// vertex have a product of at least -1e-8. The corners' side values are worked out once a
// triangle, when an edge first needs one (bit `k` of `sa` says that so[k] is there).
[[gnu::always_inline]] inline bool Wewnatrz(double x, double y, const TWsp9& t, std::array<double, 3>& so, unsigned& sa) {
  for (int k = 0; k < 3; ++k) {
    const size_t u = static_cast<size_t>(k);
    if (!(sa >> k & 1)) {
      so[u] = StronaNaroznika(t, k);
      sa |= 1u << k;
    }
    if (Strona(x, y, t, kKrawedzie[k][0], kKrawedzie[k][1]) * so[u] < -1e-8) return false;
  }
  return true;
}

// An edge's line as the crossing test reads it: its start, its run along the first axis, its
// slope and the slope's intercept (worked out as the crossing of two lines takes them, whether
// or not it is used: a run of zero gives an infinite slope that no crossing reads).
// (m: the change of the first coordinate along the second, for an edge within 0.001 of
// parallel to the second axis)
struct Prosta {
  double x1, y1, dx, k, n, m;
  Prosta() = default;
  Prosta(double ax, double ay, double bx, double by) : x1(ax), y1(ay), dx(bx - ax) {
    k = (by - ay) / dx;
    n = ay - k * ax;
    m = by != ay ? dx / (by - ay) : 0.0;
  }
};

// Edge k (kKrawedzie) of a triangle.
Prosta ProstaKrawedzi(const TWsp9& t, int k) {
  const int a = kKrawedzie[k][0], b = kKrawedzie[k][1];
  return Prosta(t[3 * a], t[3 * a + 1], t[3 * b], t[3 * b + 1]);
}

// What the overlay of an existing triangle with each of its design triangles reads of it,
// worked out once: its box, its corners' side values, its edges' boxes as the crossing test
// widens them and its edges' lines.
struct TrojkatNakladki {
  explicit TrojkatNakladki(const TWsp9& t) : T(t) {
    xmin = std::min({t[0], t[3], t[6]});
    xmax = std::max({t[0], t[3], t[6]});
    ymin = std::min({t[1], t[4], t[7]});
    ymax = std::max({t[1], t[4], t[7]});
    for (int k = 0; k < 3; ++k) so[static_cast<size_t>(k)] = StronaNaroznika(t, k);
    Boki(t, boki);
    for (int k = 0; k < 3; ++k) proste[static_cast<size_t>(k)] = ProstaKrawedzi(t, k);
  }
  // Edge k's (kKrawedzie) extents less and more 0.001 as Przeciecie compares a crossing with
  // them: x from, x to, y from, y to.
  static void Boki(const TWsp9& t, std::array<std::array<double, 4>, 3>& b) {
    for (int k = 0; k < 3; ++k) {
      const int a = kKrawedzie[k][0], c = kKrawedzie[k][1];
      b[static_cast<size_t>(k)] = {std::min(t[3 * a], t[3 * c]) - 0.001, std::max(t[3 * a], t[3 * c]) + 0.001,
                                   std::min(t[3 * a + 1], t[3 * c + 1]) - 0.001, std::max(t[3 * a + 1], t[3 * c + 1]) + 0.001};
    }
  }
  const TWsp9& T;
  double xmin, xmax, ymin, ymax;
  std::array<double, 3> so;
  std::array<std::array<double, 4>, 3> boki;
  std::array<Prosta, 3> proste;
};

// No value lies within both widened extents, so Przeciecie finds no crossing of the two edges.
bool BokiRozlaczne(const std::array<double, 4>& a, const std::array<double, 4>& b) {
  return a[1] < b[0] || b[1] < a[0] || a[3] < b[2] || b[3] < a[2];
}

// The plane through a triangle's three corners.
TPlaszczyzna PlaszczyznaZ(const TWsp9& t) {
  return Funkcje.PlaszczyznaZ3Punktow({t[0], t[1], t[2]}, {t[3], t[4], t[5]}, {t[6], t[7], t[8]});
}

// The level of triangle t's plane at a point (as nmtgeo::RzednaPlaszczyzny gives it), the plane
// worked out on the first question and kept for the next ones (the triangle given apart, so that
// a record holding its corners may be copied).
struct PlaszczyznaLeniwa {
  bool jest = false;
  TPlaszczyzna p{};
  double Rzedna(const TWsp9& t, double x, double y) {
    if (!jest) {
      p = PlaszczyznaZ(t);
      jest = true;
    }
    return nmtgeo::RzednaNaPlaszczyznie(p, x, y);
  }
};

// The same for a triangle given once.
struct PlaszczyznaTrojkata {
  explicit PlaszczyznaTrojkata(const TWsp9& trojkat) : t(trojkat) {}
  const TWsp9& t;
  PlaszczyznaLeniwa pl;
  double operator()(double x, double y) { return pl.Rzedna(t, x, y); }
};

// What the overlay reads of a design triangle, kept with it over its pairs (a design triangle
// meets some eight existing triangles, the two of a grid cell one after the other): its corners,
// box and edges' widened extents at once; its corners' side values, its edges' lines and its
// plane when a pair first needs each (the same values as worked out afresh for every pair).
struct TrojkatProjektu {
  TrojkatProjektu() = default;
  explicit TrojkatProjektu(const TWsp9& t) { Ustaw(t); }
  void Ustaw(const TWsp9& t) {
    T = t;
    xmin = std::min({t[0], t[3], t[6]});
    xmax = std::max({t[0], t[3], t[6]});
    ymin = std::min({t[1], t[4], t[7]});
    ymax = std::max({t[1], t[4], t[7]});
    TrojkatNakladki::Boki(t, boki);
    saSo = saProste = 0;
    pl = {};
  }
  double Rzedna(double x, double y) { return pl.Rzedna(T, x, y); }
  const Prosta& ProstaBoku(int k) {
    if (!(saProste >> k & 1)) {
      proste[static_cast<size_t>(k)] = ProstaKrawedzi(T, k);
      saProste |= 1u << k;
    }
    return proste[static_cast<size_t>(k)];
  }
  TWsp9 T;
  double xmin, xmax, ymin, ymax;
  std::array<std::array<double, 4>, 3> boki;
  std::array<double, 3> so;
  unsigned saSo = 0, saProste = 0;
  std::array<Prosta, 3> proste;
  PlaszczyznaLeniwa pl;
};

// Crossing of P1-P2 and Q1-Q2 with the tolerances of the overlay; bp and bq are the edges'
// widened extents (TrojkatNakladki::Boki), which the crossing must lie within. An edge within
// 0.001 of parallel to the second axis is taken along its own line (its first coordinate
// changing along the second), not at its first corner's first coordinate: moved there, the
// crossing with a steep edge would move along that edge by as much as the steepness times
// the move.
bool Przeciecie(const Prosta& p, const Prosta& q, const std::array<double, 4>& bp, const std::array<double, 4>& bq,
                double& x, double& y) {
  const bool pionP = std::fabs(p.dx) < 0.001, pionQ = std::fabs(q.dx) < 0.001;
  if (pionP && pionQ) {
    if (std::fabs(p.m - q.m) < 0.00001) return false;
    y = p.y1 + (q.x1 - p.x1 + q.m * (p.y1 - q.y1)) / (p.m - q.m);
    x = p.x1 + p.m * (y - p.y1);
  } else if (std::fabs(p.dx) <= 0.001) {
    const double d = 1.0 - q.k * p.m;
    if (d == 0.0) return false;
    x = p.x1 + p.m * ((q.y1 - p.y1 + q.k * (p.x1 - q.x1)) / d);
    y = q.y1 + q.k * (x - q.x1);
  } else if (std::fabs(q.dx) <= 0.001) {
    const double d = 1.0 - p.k * q.m;
    if (d == 0.0) return false;
    x = q.x1 + q.m * ((p.y1 - q.y1 + p.k * (q.x1 - p.x1)) / d);
    y = p.y1 + p.k * (x - p.x1);
  } else {
    if (std::fabs(p.k - q.k) < 0.00001) return false;
    x = (q.n - p.n) / (p.k - q.k);
    y = q.k * x + q.n;
  }
  return x >= bp[0] && x <= bp[1] && y >= bp[2] && y <= bp[3] && x >= bq[0] && x <= bq[1] && y >= bq[2] && y <= bq[3];
}

bool JestBlisko(double x, double y) {
  auto blisko = [&](const P2Z& p) { return std::fabs(p.X - x) < 0.009 && std::fabs(p.Y - y) < 0.009; };
  for (int i = 0; i < listy.n1; ++i)
    if (blisko(listy.L1[i])) return true;
  for (int i = 0; i < listy.n2; ++i)
    if (blisko(listy.L2[i])) return true;
  for (int i = 0; i < listy.n3; ++i)
    if (blisko(listy.L3[i])) return true;
  return false;
}

double Pole3(const P2Z& a, const P2Z& b, const P2Z& c) {
  return nmtgeo::PoleTrojkata(a.X, a.Y, b.X, b.Y, c.X, c.Y);
}

void DodajTroj2Z(const P2Z& a, const P2Z& b, const P2Z& c, const std::array<char, 4>& kod,
                 const TTypNawierzchni& typT, const TTypNawierzchni& typP) {
  const double pole = Pole3(a, b, c);
  if (wyjscie && wyjscie->liczenie) {
    wyjscie->policzone += pole > wlpro.MinPoleTrojkata ? 1 : 0;
    return;
  }
  if (!(pole > wlpro.MinPoleTrojkata)) {
    (wyjscie ? wyjscie->odrzucone : wlpro.PoleOdrzucone) += pole;
    return;
  }
  TTroj2Z t;
  t.P = {a, b, c};
  t.TypT = typT;
  t.TypP = typP;
  t.Pole = static_cast<float>(pole);
  t.Przypadek = kod;
  if (wyjscie) {
    // finished here and written once into the room of the calculation's loop
    wyjscie->Zapisz(t);
    return;
  }
  Troj2Z.Dodaj(t);
}

double Kat(double dx, double dy) {
  if (std::fabs(dx) < 0.001) return dy >= 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  if (dy == 0.0) return dx > 0 ? 0.0 : std::numbers::pi;
  double a = std::atan2(dy, dx);
  if (a < 0) a += 2 * std::numbers::pi;
  return a;
}

// A key of Kat's angle without the arc tangent: 0 - 4 for 0 - 2 pi, a side of the diamond |x| +
// |y| = 1 a quarter, at the same exact values where Kat takes its fixed angles (0, 1, 2, 3 for
// 0, pi/2, pi, 3 pi/2). It grows with the angle, and at most as fast (its rate is
// 1 / (|sin| + |cos|)^2, between 1/2 and 1), so keys apart by d are angles apart by d or more.
double KatRombowy(double dx, double dy) {
  if (std::fabs(dx) < 0.001) return dy >= 0 ? 1.0 : 3.0;
  if (dy == 0.0) return dx > 0 ? 0.0 : 2.0;
  if (dy > 0) return dx > 0 ? dy / (dx + dy) : 1.0 + -dx / (-dx + dy);
  return dx < 0 ? 2.0 + -dy / (-dx - dy) : 3.0 + dx / (dx - dy);
}

// The overlap polygon of one pair: at most six points of the overlay's lists (pointed to, so
// that neither the polygon nor its sorting copies or clears points).
struct Wiel {
  std::array<const P2Z*, 6> p;
  size_t n = 0;
  size_t size() const { return n; }
  const P2Z& operator[](size_t i) const { return *p[i]; }
};

void Wielokat(Wiel& p, const std::array<char, 4>& kod, const TTypNawierzchni& typT,
              const TTypNawierzchni& typP) {
  if (p.size() == 3) {
    DodajTroj2Z(p[0], p[1], p[2], kod, typT, typP);
    return;
  }
  double sx = 0, sy = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    sx += p[i].X;
    sy += p[i].Y;
  }
  sx /= static_cast<double>(p.size());
  sy /= static_cast<double>(p.size());
  // The order of the angles is that of KatRombowy's keys wherever these lie more than 1e-9 apart
  // (then the angles differ by more than 1e-9 rad, far beyond the roundings of atan2 and of the
  // 2 pi added to it, and no two are equal); otherwise the angles themselves are worked out.
  std::array<double, 6> kat{};
  for (size_t i = 0; i < p.size(); ++i) kat[i] = KatRombowy(p[i].X - sx, p[i].Y - sy);
  bool rozne = true;
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j) rozne = rozne && std::fabs(kat[i] - kat[j]) > 1e-9;
  if (!rozne)
    for (size_t i = 0; i < p.size(); ++i) kat[i] = Kat(p[i].X - sx, p[i].Y - sy);
  // Neighbour exchanges: equal angles keep their order.
  for (bool zmiana = true; zmiana;) {
    zmiana = false;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      if (kat[i] > kat[i + 1]) {
        std::swap(kat[i], kat[i + 1]);
        std::swap(p.p[i], p.p[i + 1]);
        zmiana = true;
      }
    }
  }
  DodajTroj2Z(p[0], p[1], p[2], kod, typT, typP);
  DodajTroj2Z(p[2], p[3], p[0], kod, typT, typP);
  if (p.size() >= 5) DodajTroj2Z(p[4], p[3], p[0], kod, typT, typP);
  if (p.size() == 6) DodajTroj2Z(p[4], p[5], p[0], kod, typT, typP);
}

// ---- volumes ---------------------------------------------------------------------------------

double V(double a, double h1, double h2, double h3) { return a * (h1 + h2 + h3) / 3.0; }

struct Poziomy {
  std::array<double, 3> T{}, P{};
};

Poziomy PoziomyTroj(const TTroj2Z& t, bool grubosci) {
  Poziomy w;
  const double gT = grubosci ? t.TypT.Wartosc : 0.0, gP = grubosci ? t.TypP.Wartosc : 0.0;
  for (int k = 0; k < 3; ++k) {
    w.T[k] = t.P[k].ZT - gT;
    w.P[k] = t.P[k].ZP - gP;
  }
  return w;
}

bool Nasyp(const Poziomy& l, int k) { return l.P[k] - l.T[k] > 0.0001; }
bool Wykop(const Poziomy& l, int k) { return l.T[k] - l.P[k] > 0.0001; }
bool Zero(const Poziomy& l, int k) { return !Nasyp(l, k) && !Wykop(l, k); }

void Zamien(TTroj2Z& t, Poziomy& l, int a, int b) {
  std::swap(t.P[a], t.P[b]);
  std::swap(l.T[a], l.T[b]);
  std::swap(l.P[a], l.P[b]);
}

// Zero point on edge 1-k (k index 1 or 2) from the given levels.
TPunktXYZ Zerowy(const TTroj2Z& t, const Poziomy& l, int k) {
  const double d1 = std::fabs(static_cast<double>(static_cast<float>(l.P[0])) -
                              static_cast<double>(static_cast<float>(l.T[0])));
  const double dk = std::fabs(static_cast<double>(static_cast<float>(l.P[k])) -
                              static_cast<double>(static_cast<float>(l.T[k])));
  const double r = (d1 + dk) == 0.0 ? 0.5 : d1 / (d1 + dk);
  const P2Z& a = t.P[0];
  const P2Z& b = t.P[k];
  return {a.X + r * (b.X - a.X), a.Y + r * (b.Y - a.Y), a.ZP + r * (b.ZP - a.ZP)};
}

double PoleXY(double x1, double y1, double x2, double y2, double x3, double y3) {
  return nmtgeo::PoleTrojkata(x1, y1, x2, y2, x3, y3);
}

// Counting and reordering (steps 1 to 6); with `objetosci` also the volumes.
void Przelicz(TTroj2Z& t, bool grubosci, bool objetosci) {
  Poziomy l = PoziomyTroj(t, grubosci);
  if (objetosci) t.ObjNasyp = t.ObjWykop = t.PoleNasyp = t.PoleWykop = 0.0f;
  int nas = 0, wyk = 0;
  for (int k = 0; k < 3; ++k) {
    nas += Nasyp(l, k) ? 1 : 0;
    wyk += Wykop(l, k) ? 1 : 0;
  }
  t.IloscNasyp = nas;
  t.IloscWykop = wyk;
  const double A = t.Pole;
  double objN = 0, objW = 0, poleN = 0, poleW = 0;
  if (nas >= 1 && wyk == 0) {
    objN = V(A, l.P[0], l.P[1], l.P[2]) - V(A, l.T[0], l.T[1], l.T[2]);
    poleN = A;
    if (nas == 1) {
      if (!Zero(l, 1)) Zamien(t, l, 0, 1);
      if (!Zero(l, 2)) Zamien(t, l, 0, 2);
    }
  } else if (wyk >= 1 && nas == 0) {
    objW = V(A, l.T[0], l.T[1], l.T[2]) - V(A, l.P[0], l.P[1], l.P[2]);
    poleW = A;
    if (wyk == 1) {
      if (!Zero(l, 1)) Zamien(t, l, 0, 1);
      if (!Zero(l, 2)) Zamien(t, l, 0, 2);
    }
  } else if ((nas == 1 && wyk == 2) || (nas == 2 && wyk == 1)) {
    const bool jedenNasyp = nas == 1;
    if (jedenNasyp) {
      if (Nasyp(l, 1)) Zamien(t, l, 0, 1);
      if (Nasyp(l, 2)) Zamien(t, l, 0, 2);
    } else {
      if (l.P[1] < l.T[1]) Zamien(t, l, 0, 1);
      if (l.P[2] < l.T[2]) Zamien(t, l, 0, 2);
    }
    if (objetosci) {
      const TPunktXYZ z12 = Zerowy(t, l, 1), z13 = Zerowy(t, l, 2);
      const P2Z &v1 = t.P[0], &v2 = t.P[1], &v3 = t.P[2];
      double a = PoleXY(v1.X, v1.Y, z12.X, z12.Y, z13.X, z13.Y);
      double o1 = 0, p1 = 0, o2 = 0, p2 = 0;
      if (a > 0.01) {
        o1 = a * (l.P[0] - l.T[0]) / 3.0;  // the single vertex's piece (fill when positive)
        p1 = a;
      }
      a = PoleXY(v2.X, v2.Y, z12.X, z12.Y, z13.X, z13.Y);
      if (a > 0.01) {
        o2 += a * (l.P[1] - l.T[1]) / 3.0;
        p2 += a;
      }
      a = PoleXY(v2.X, v2.Y, v3.X, v3.Y, z13.X, z13.Y);
      if (a > 0.01) {
        o2 += a * ((l.P[1] - l.T[1]) + (l.P[2] - l.T[2])) / 3.0;
        p2 += a;
      }
      if (jedenNasyp) {
        objN = o1;
        poleN = p1;
        objW = -o2;
        poleW = p2;
      } else {
        objW = -o1;
        poleW = p1;
        objN = o2;
        poleN = p2;
      }
    }
  } else if (nas == 1 && wyk == 1) {
    if (Zero(l, 0)) Zamien(t, l, 0, 2);
    if (Zero(l, 1)) Zamien(t, l, 1, 2);
    if (l.P[0] - l.T[0] < 0) Zamien(t, l, 0, 1);
    if (objetosci) {
      const TPunktXYZ z12 = Zerowy(t, l, 1);
      const P2Z &v1 = t.P[0], &v2 = t.P[1], &v3 = t.P[2];
      double a = PoleXY(v3.X, v3.Y, z12.X, z12.Y, v1.X, v1.Y);
      if (a > 0.01) {
        objN = a * ((l.P[2] - l.T[2]) + (l.P[0] - l.T[0])) / 3.0;
        poleN = a;
      }
      a = PoleXY(v3.X, v3.Y, z12.X, z12.Y, v2.X, v2.Y);
      if (a > 0.01) {
        objW = a * ((l.T[2] - l.P[2]) + (l.T[1] - l.P[1])) / 3.0;
        poleW = a;
      }
    }
  }
  if (objetosci) {
    t.ObjNasyp = static_cast<float>(objN);
    t.ObjWykop = static_cast<float>(objW);
    t.PoleNasyp = static_cast<float>(poleN);
    t.PoleWykop = static_cast<float>(poleW);
  }
}

// Progress of the overlay loop: only the calculation triangles added since the last call are
// drawn (the bitmap keeps the earlier ones), so the display costs no more than one pass.
int32_t narysowane = 0;
// The calculation triangles made so far by the loop's pieces (-1 outside the loop).
std::atomic<int64_t> wToku{-1};

}  // namespace

// ---- grid of bounding circles ------------------------------------------------------------------

namespace {

void Kolo(const TWsp9& t, double posz, double& cx, double& cy, double& r) {
  const double xmin = std::min({t[0], t[3], t[6]}) - posz, xmax = std::max({t[0], t[3], t[6]}) + posz;
  const double ymin = std::min({t[1], t[4], t[7]}) - posz, ymax = std::max({t[1], t[4], t[7]}) + posz;
  cx = (xmin + xmax) / 2;
  cy = (ymin + ymax) / 2;
  r = nmtgeo::Odleglosc(xmin, ymin, cx, cy);
}

// nmtgeo::Odleglosc(x1, y1, x2, y2) < s: the square root only where the squares of the distance
// and of s lie within a millionth of a millionth of each other (their roundings are a few units
// of the last place, the square root's half a unit).
bool Blisko(double x1, double y1, double x2, double y2, double s) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double d2 = dx * dx + dy * dy;
  if (s > 1e-100 && s < 1e100) {
    const double s2 = s * s;
    if (d2 < s2 * (1 - 1e-12)) return true;
    if (d2 > s2 * (1 + 1e-12)) return false;
  }
  return std::sqrt(d2) < s;
}

}  // namespace

TSiatkaKol::TSiatkaKol(const std::vector<TWsp9>& trojkaty, double poszerzenie) {
  Zbuduj(trojkaty.size(), poszerzenie, [&trojkaty](int64_t i, TWsp9& w) { w = trojkaty[static_cast<size_t>(i)]; });
}

TSiatkaKol::TSiatkaKol(const TZbiorNMT& z, double poszerzenie) {
  Zbuduj(static_cast<size_t>(z.IloscTrojkatow), poszerzenie,
         [&z](int64_t i, TWsp9& w) { WspTrojkata(z, z.Trojkaty[static_cast<size_t>(i)], w); });
}

template <class F>
void TSiatkaKol::Zbuduj(size_t n, double poszerzenie, F&& wsp) {
  rt::NaRozmiar(kola_, n);
  if (n == 0) {
    poczatki_.assign(2, 0);
    return;
  }
  // The circles and the extent of each piece; the pieces' extents joined (exact), the radii
  // summed in list order.
  const int64_t ile = static_cast<int64_t>(n);
  const int32_t kawalki = rt::IloscKawalkow(ile, 50000);
  struct Zakres { double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300; };
  std::vector<Zakres> zakresy(static_cast<size_t>(kawalki));
  rt::WKawalkach(ile, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    Zakres z;
    TWsp9 t;
    for (int64_t i = od; i < do_; ++i) {
      Kolo& o = kola_[static_cast<size_t>(i)];
      wsp(i, t);
      pelago::Kolo(t, poszerzenie, o.X, o.Y, o.R);
      o.X0 = geo::WDol(std::min({t[0], t[3], t[6]}) - o.X);
      o.X1 = geo::WGore(std::max({t[0], t[3], t[6]}) - o.X);
      o.Y0 = geo::WDol(std::min({t[1], t[4], t[7]}) - o.Y);
      o.Y1 = geo::WGore(std::max({t[1], t[4], t[7]}) - o.Y);
      z.x0 = std::min(z.x0, o.X - o.R);
      z.y0 = std::min(z.y0, o.Y - o.R);
      z.x1 = std::max(z.x1, o.X + o.R);
      z.y1 = std::max(z.y1, o.Y + o.R);
    }
    zakresy[static_cast<size_t>(k)] = z;
  });
  double x1 = -1e300, y1 = -1e300, sumaR = 0;
  x0_ = y0_ = 1e300;
  for (const Zakres& z : zakresy) {
    x0_ = std::min(x0_, z.x0);
    y0_ = std::min(y0_, z.y0);
    x1 = std::max(x1, z.x1);
    y1 = std::max(y1, z.y1);
  }
  for (const Kolo& k : kola_) sumaR += k.R;
  const double srR = sumaR / static_cast<double>(n);
  g_ = std::max({srR * 2.0, (x1 - x0_) / 4000.0, (y1 - y0_) / 4000.0, 1e-3});
  nx_ = static_cast<int32_t>((x1 - x0_) / g_) + 1;
  ny_ = static_cast<int32_t>((y1 - y0_) / g_) + 1;
  geo::RozlozWKomorki(
      ile, nx_, ny_,
      [this](int64_t i) {
        Kolo& k = kola_[static_cast<size_t>(i)];
        k.C = std::clamp(static_cast<int32_t>((k.X - k.R - x0_) / g_), 0, nx_ - 1);
        k.W = std::clamp(static_cast<int32_t>((k.Y - k.R - y0_) / g_), 0, ny_ - 1);
        return geo::TKomorki{k.C, std::clamp(static_cast<int32_t>((k.X + k.R - x0_) / g_), 0, nx_ - 1), k.W,
                             std::clamp(static_cast<int32_t>((k.Y + k.R - y0_) / g_), 0, ny_ - 1)};
      },
      poczatki_, indeksy_);
}

// A triangle in several of the cells is taken only in the first cell (lowest row, then column)
// that both it and the question cover, so that each comes once without marks shared between
// threads; then the test, then index order.
template <class T>
void TSiatkaKol::Zbierz(int32_t c1, int32_t c2, int32_t r1, int32_t r2, std::vector<int32_t>& wynik, T&& test) const {
  for (int32_t rr = r1; rr <= r2; ++rr) {
    for (int32_t c = c1; c <= c2; ++c) {
      const size_t k = static_cast<size_t>(rr) * static_cast<size_t>(nx_) + static_cast<size_t>(c);
      for (int32_t j = poczatki_[k]; j < poczatki_[k + 1]; ++j) {
        const int32_t i = indeksy_[static_cast<size_t>(j)];
        const Kolo& o = kola_[static_cast<size_t>(i)];
        // the triangle's first cell as the grid was built
        if (c != std::max(c1, o.C) || rr != std::max(r1, o.W)) continue;
        if (test(o)) wynik.push_back(i);
      }
    }
  }
  // a few dozen at most: insertion
  for (size_t a = 1; a < wynik.size(); ++a) {
    const int32_t v = wynik[a];
    size_t b = a;
    for (; b > 0 && wynik[b - 1] > v; --b) wynik[b] = wynik[b - 1];
    wynik[b] = v;
  }
}

void TSiatkaKol::Kandydaci(const TWsp9& t, double poszerzenie, std::vector<int32_t>& wynik) const {
  wynik.clear();
  if (kola_.empty()) return;
  double cx = 0, cy = 0, r = 0;
  pelago::Kolo(t, poszerzenie, cx, cy, r);
  if (cx + r < x0_ - g_ || cy + r < y0_ - g_ || cx - r > x0_ + g_ * nx_ || cy - r > y0_ + g_ * ny_) return;
  const int32_t c1 = std::clamp(static_cast<int32_t>(std::floor((cx - r - x0_) / g_)), 0, nx_ - 1);
  const int32_t c2 = std::clamp(static_cast<int32_t>(std::floor((cx + r - x0_) / g_)), 0, nx_ - 1);
  const int32_t r1 = std::clamp(static_cast<int32_t>(std::floor((cy - r - y0_) / g_)), 0, ny_ - 1);
  const int32_t r2 = std::clamp(static_cast<int32_t>(std::floor((cy + r - y0_) / g_)), 0, ny_ - 1);
  // Every cell the circle touches, the circle test.
  Zbierz(c1, c2, r1, r2, wynik, [&](const Kolo& o) { return Blisko(cx, cy, o.X, o.Y, r + o.R); });
}

void TSiatkaKol::KandydaciBlisko(const TWsp9& t, double poszerzenie, double odstep, std::vector<int32_t>& wynik) const {
  wynik.clear();
  if (kola_.empty()) return;
  double cx = 0, cy = 0, r = 0;
  pelago::Kolo(t, poszerzenie, cx, cy, r);
  const double xa = std::min({t[0], t[3], t[6]}), xb = std::max({t[0], t[3], t[6]});
  const double ya = std::min({t[1], t[4], t[7]}), yb = std::max({t[1], t[4], t[7]});
  // A triangle is left out only where its box, rounded outwards, lies beyond the gap by more
  // than the roundings of the differences (1e-14 of the coordinates, a hundred times theirs).
  const double tol = 1e-14 * (std::fabs(xa) + std::fabs(xb) + std::fabs(ya) + std::fabs(yb) + std::fabs(x0_) +
                              std::fabs(y0_) + g_ * (nx_ + ny_)) + 1e-300;
  const double m = odstep + tol, mk = m + tol;
  // The cells of the box widened by the gap and more: those of every triangle it can come near
  // (a triangle is in the cells of its circle's box, which holds its own box).
  if (xb + mk < x0_ || yb + mk < y0_ || xa - mk > x0_ + g_ * nx_ || ya - mk > y0_ + g_ * ny_) return;
  const int32_t c1 = std::clamp(static_cast<int32_t>(std::floor((xa - mk - x0_) / g_)), 0, nx_ - 1);
  const int32_t c2 = std::clamp(static_cast<int32_t>(std::floor((xb + mk - x0_) / g_)), 0, nx_ - 1);
  const int32_t r1 = std::clamp(static_cast<int32_t>(std::floor((ya - mk - y0_) / g_)), 0, ny_ - 1);
  const int32_t r2 = std::clamp(static_cast<int32_t>(std::floor((yb + mk - y0_) / g_)), 0, ny_ - 1);
  Zbierz(c1, c2, r1, r2, wynik, [&](const Kolo& o) {
    return !(xa - o.X > o.X1 + m || o.X0 - m > xb - o.X || ya - o.Y > o.Y1 + m || o.Y0 - m > yb - o.Y) &&
           Blisko(cx, cy, o.X, o.Y, r + o.R);
  });
}

// ---- the operations ----------------------------------------------------------------------------

void WspTrojkata(const TZbiorNMT& z, const TTrojkatNMT& t, TWsp9& w) {
  const TRogiNMT r = z.Rogi(t);
  w = {r.X1, r.Y1, r.Z1, r.X2, r.Y2, r.Z2, r.X3, r.Y3, r.Z3};
}

bool TrojkatyBlisko(const TWsp9& teren, const TWsp9& proj) {
  double c1x = 0, c1y = 0, r1 = 0, c2x = 0, c2y = 0, r2 = 0;
  Kolo(teren, 1.0, c1x, c1y, r1);
  Kolo(proj, 0.0, c2x, c2y, r2);
  return nmtgeo::Odleglosc(c1x, c1y, c2x, c2y) < r1 + r2;
}

const std::string& OstatniPrzypadekTroj2Z() { return ostatniPrzypadek; }

namespace {

// The overlay of one pair; the existing triangle's plane may come from the earlier pairs, and
// what the design triangle's record holds from its earlier pairs.
void Przetnij(const TrojkatNakladki& En, PlaszczyznaTrojkata& rzE, TrojkatProjektu& Dp, const TTypNawierzchni& typProj,
              const TTypNawierzchni& typTeren) {
  const TWsp9& E = En.T;
  const TWsp9& D = Dp.T;
  Listy& L = listy;
  L.n1 = L.n2 = L.n3 = 0;
  // Boxes further apart than the tolerances cannot give an inside point or a crossing.
  if (En.xmin > Dp.xmax + 0.01 || Dp.xmin > En.xmax + 0.01 || En.ymin > Dp.ymax + 0.01 || Dp.ymin > En.ymax + 0.01) {
    if (zapiszPrzypadek) ostatniPrzypadek = "000";
    return;
  }
  std::array<double, 3> soE = En.so;
  unsigned saE = 7;
  for (int k = 0; k < 3; ++k) {
    const double x = D[3 * k], y = D[3 * k + 1];
    if (Wewnatrz(x, y, E, soE, saE)) L.L1[L.n1++] = {x, y, rzE(x, y), D[3 * k + 2]};
  }
  for (int k = 0; k < 3; ++k) {
    const double x = E[3 * k], y = E[3 * k + 1];
    if (Wewnatrz(x, y, D, Dp.so, Dp.saSo)) L.L2[L.n2++] = {x, y, E[3 * k + 2], Dp.Rzedna(x, y)};
  }
  for (int ie = 0; ie < 3; ++ie) {
    for (int id = 0; id < 3; ++id) {
      const size_t e = static_cast<size_t>(ie), d = static_cast<size_t>(id);
      if (BokiRozlaczne(En.boki[e], Dp.boki[d])) continue;
      double x = 0, y = 0;
      if (!Przeciecie(En.proste[e], Dp.ProstaBoku(id), En.boki[e], Dp.boki[d], x, y)) continue;
      if (JestBlisko(x, y) || L.n3 >= 6) continue;
      L.L3[L.n3++] = {x, y, rzE(x, y), Dp.Rzedna(x, y)};
    }
  }
  const int kn = 100 * L.n1 + 10 * L.n2 + L.n3;
  std::array<char, 4> k4 = {static_cast<char>('0' + L.n1), static_cast<char>('0' + L.n2),
                            static_cast<char>('0' + L.n3), 0};
  if (zapiszPrzypadek) ostatniPrzypadek = k4.data();
  auto a1 = [&](int i) { return &L.L1[static_cast<size_t>(i - 1)]; };
  auto a2 = [&](int i) { return &L.L2[static_cast<size_t>(i - 1)]; };
  auto a3 = [&](int i) { return &L.L3[static_cast<size_t>(i - 1)]; };
  Wiel p;
  auto ustaw = [&p](std::initializer_list<const P2Z*> l) {
    p.n = 0;
    for (const P2Z* q : l) p.p[p.n++] = q;
  };
  if (L.n1 == 3 && L.n3 == 0) {
    k4 = {'3', 'X', '0', 0};
    ustaw({a1(1), a1(2), a1(3)});
  } else if (L.n2 == 3 && L.n3 == 0) {
    k4 = {'X', '3', '0', 0};
    ustaw({a2(1), a2(2), a2(3)});
  } else if (kn == 102) ustaw({a1(1), a3(1), a3(2)});
  else if (kn == 12) ustaw({a2(1), a3(1), a3(2)});
  else if (kn == 3) ustaw({a3(1), a3(2), a3(3)});
  else if (kn == 210) ustaw({a1(1), a1(2), a2(1)});
  else if (kn == 120) ustaw({a1(1), a2(1), a2(2)});
  else if (kn == 111) ustaw({a1(1), a2(1), a3(1)});
  else if (kn == 201) ustaw({a3(1), a1(1), a1(2)});
  else if (kn == 21) ustaw({a3(1), a2(1), a2(2)});
  else if (kn == 4) ustaw({a3(1), a3(2), a3(3), a3(4)});
  else if (kn == 121) ustaw({a1(1), a2(1), a2(2), a3(1)});
  else if (kn == 211) ustaw({a1(1), a1(2), a2(1), a3(1)});
  else if (kn == 112) ustaw({a1(1), a2(1), a3(1), a3(2)});
  else if (kn == 22) ustaw({a2(1), a2(2), a3(1), a3(2)});
  else if (kn == 202) ustaw({a1(1), a1(2), a3(1), a3(2)});
  else if (kn == 13) ustaw({a2(1), a3(1), a3(2), a3(3)});
  else if (kn == 103) ustaw({a1(1), a3(1), a3(2), a3(3)});
  else if (kn == 220) ustaw({a1(1), a1(2), a2(1), a2(2)});
  else if (kn == 31) ustaw({a2(1), a2(2), a2(3), a3(1)});
  else if (kn == 5) ustaw({a3(1), a3(2), a3(3), a3(4), a3(5)});
  else if (kn == 14) ustaw({a2(1), a3(1), a3(2), a3(3), a3(4)});
  else if (kn == 104) ustaw({a1(1), a3(1), a3(2), a3(3), a3(4)});
  else if (kn == 221) ustaw({a1(1), a1(2), a2(1), a2(2), a3(1)});
  else if (kn == 212) ustaw({a1(1), a1(2), a2(1), a3(1), a3(2)});
  else if (kn == 122) ustaw({a1(1), a2(1), a2(2), a3(1), a3(2)});
  else if (kn == 113) ustaw({a1(1), a2(1), a3(1), a3(2), a3(3)});
  else if (kn == 131) ustaw({a1(1), a2(1), a2(2), a2(3), a3(1)});
  else if (kn == 114) ustaw({a1(1), a2(1), a3(1), a3(2), a3(3), a3(4)});
  else if (kn == 6) ustaw({a3(1), a3(2), a3(3), a3(4), a3(5), a3(6)});
  else return;
  if (zapiszPrzypadek) ostatniPrzypadek = k4.data();
  Wielokat(p, k4, typTeren, typProj);
}

}  // namespace

void PrzetnijTrojkaty(const TWsp9& E, const TWsp9& D, const TTypNawierzchni& typProj,
                      const TTypNawierzchni& typTeren) {
  PlaszczyznaTrojkata rzE{E};
  TrojkatProjektu d(D);
  Przetnij(TrojkatNakladki(E), rzE, d, typProj, typTeren);
}

void ObliczObjetosciTroj2Z(int32_t i) { Przelicz(Troj2Z[i], true, true); }

void PoliczWierzcholkiTroj2Z(int32_t i) { Przelicz(Troj2Z[i], false, false); }

void PunktZerowy12Z(int32_t i, TPunktXYZ& p) { p = Zerowy(Troj2Z[i], PoziomyTroj(Troj2Z[i], false), 1); }

void PunktZerowy13Z(int32_t i, TPunktXYZ& p) { p = Zerowy(Troj2Z[i], PoziomyTroj(Troj2Z[i], false), 2); }

TPunktXYZ PunktZerowyTroj2Z(const TTroj2Z& t, int32_t k) {
  return Zerowy(t, PoziomyTroj(t, true), k == 3 ? 2 : 1);
}

double RzednaTroj2ZTEREN(const TTroj2Z& t, double x, double y) {
  return nmtgeo::RzednaPlaszczyzny({t.P[0].X, t.P[0].Y, t.P[0].ZT}, {t.P[1].X, t.P[1].Y, t.P[1].ZT},
                                   {t.P[2].X, t.P[2].Y, t.P[2].ZT}, x, y);
}

double RzednaTroj2ZPROJ(const TTroj2Z& t, double x, double y) {
  return nmtgeo::RzednaPlaszczyzny({t.P[0].X, t.P[0].Y, t.P[0].ZP}, {t.P[1].X, t.P[1].Y, t.P[1].ZP},
                                   {t.P[2].X, t.P[2].Y, t.P[2].ZP}, x, y);
}

void WyznaczZakresTroj2Z() {
  pelago::ZakresTroj2Z = TZakresTroj2Z{};
  if (Troj2Z.Ilosc == 0) return;
  // Each piece from its first vertex, then the pieces' extents in piece order: a minimum or a
  // maximum keeps the first of equal values either way, so this is the one-pass extent.
  const int32_t kawalki = rt::IloscKawalkow(Troj2Z.Ilosc, 200000);
  std::vector<TZakresTroj2Z> czesci(static_cast<size_t>(kawalki));
  rt::WKawalkach(Troj2Z.Ilosc, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    TZakresTroj2Z& z = czesci[static_cast<size_t>(k)];
    z = ZakresPunktu(Troj2Z[static_cast<int32_t>(od)].P[0]);
    for (int64_t i = od; i < do_; ++i)
      for (const P2Z& p : Troj2Z[static_cast<int32_t>(i)].P) DolaczDoZakresu(z, p);
  });
  TZakresTroj2Z& z = pelago::ZakresTroj2Z;
  z = czesci[0];
  for (const TZakresTroj2Z& c : czesci) DolaczZakres(z, c);
}

void SumujTroj2Z() {
  TSumyTroj2Z s;
  s.CzasPrzeciec = SumyTroj2Z.CzasPrzeciec;
  s.CzasCaly = SumyTroj2Z.CzasCaly;
  for (const TTroj2Z& t : Troj2Z) {
    s.Pole += t.Pole;
    s.ObjNasyp += t.ObjNasyp;
    s.ObjWykop += t.ObjWykop;
    s.PoleNasyp += t.PoleNasyp;
    s.PoleWykop += t.PoleWykop;
    for (int k = 0; k < 3; ++k) {
      if (t.TypT.Litera == kLiteryTerenTroj2Z[k]) {
        s.TerenObj[static_cast<size_t>(k)] += t.Pole * t.TypT.Wartosc;
        s.TerenPole[static_cast<size_t>(k)] += t.Pole;
      }
    }
    for (int k = 0; k < 9; ++k) {
      if (t.TypP.Litera == kLiteryProjTroj2Z[k]) {
        s.ProjObj[static_cast<size_t>(k)] += t.Pole * t.TypP.Wartosc;
        s.ProjPole[static_cast<size_t>(k)] += t.Pole;
      }
    }
  }
  SumyTroj2Z = s;
}

void ObliczTroj2Z(std::string& komunikat) {
  using Zegar = std::chrono::steady_clock;
  Troj2Z.Oproznij();
  wlpro.PoleOdrzucone = 0.0;
  // A fresh calculation draws only its own outlines.
  LinieWykopu.Oproznij();
  LinieNasypu.Oproznij();
  if (WspP.IloscTrojkatow == 0 || TEREN.IloscTrojkatow == 0) {
    komunikat = "Do wykonania obliczen niezbędny jest teren istniejący i projektowany!";
    return;
  }
  const auto start = Zegar::now();
  narysowane = 0;
  // The circle grid is freed right after the loop: the edge test's grids reuse its memory.
  auto siatka = std::make_unique<const TSiatkaKol>(WspP, 0.0);
  zapiszPrzypadek = false;
  // The existing triangles in ordered pieces on worker threads; the pieces' triangles joined in
  // piece order are those of one pass, in its order. Several pieces a thread, shrinking towards
  // the end, even out a machine whose cores are shared and the progress display on the calling
  // thread, which shows the progress from the pieces it runs.
  const int32_t n = TEREN.IloscTrojkatow;
  const int32_t kawalki = rt::IloscDrobnychKawalkow(n, 5000, 4);
  // Room in Troj2Z for each piece as a sample of its existing triangles (every eighth) needs,
  // with a margin (a piece that needs more puts the rest in its blocks): the list keeps its
  // memory from one calculation to the next, so most triangles are written once, into memory
  // already in use, and no second list is made.
  constexpr int64_t kProbka = 8;
  // The pieces of existing triangle i over the design triangles near it, into this thread's output.
  // (the candidates of a piece's last existing triangle: the next one with the same box, as
  // the two triangles of a grid cell have it, gets the same)
  struct KandydaciTrojkata {
    std::vector<int32_t> lista;
    // the candidates' records, kept for the next existing triangle with the same candidates
    std::vector<TrojkatProjektu> proj;
    std::array<double, 4> boks{};
    bool sa = false;
    // the list and records before the last change: the next cell of a row shares about half its
    // design triangles with the one before, whose records (what their pairs worked out so far
    // included) are taken over instead of being made again
    std::vector<int32_t> poprzednia;
    std::vector<TrojkatProjektu> poprzednieProj;
  };
  auto nakladkaTrojkata = [&](int64_t i, KandydaciTrojkata& kand) {
    const TTrojkatNMT& et = TEREN.Trojkaty[static_cast<size_t>(i)];
    TWsp9 e;
    WspTrojkata(TEREN, et, e);
    PlaszczyznaTrojkata rzE{e};
    const TrojkatNakladki en(e);
    // (the design triangles whose boxes lie further than Przetnij's 0.01 give nothing)
    const std::array<double, 4> boks = {en.xmin, en.xmax, en.ymin, en.ymax};
    if (!kand.sa || std::bit_cast<std::array<uint64_t, 4>>(boks) != std::bit_cast<std::array<uint64_t, 4>>(kand.boks)) {
      kand.lista.swap(kand.poprzednia);
      kand.proj.swap(kand.poprzednieProj);
      siatka->KandydaciBlisko(e, 1.0, 0.01, kand.lista);
      kand.boks = boks;
      kand.sa = true;
      kand.proj.resize(kand.lista.size());
      // both lists in index order: one walk finds the triangles they share
      size_t j = 0;
      for (size_t c = 0; c < kand.lista.size(); ++c) {
        const int32_t id = kand.lista[c];
        while (j < kand.poprzednia.size() && kand.poprzednia[j] < id) ++j;
        if (j < kand.poprzednia.size() && kand.poprzednia[j] == id) {
          kand.proj[c] = kand.poprzednieProj[j];
          continue;
        }
        TWsp9 d;
        WspTrojkata(WspP, WspP.Trojkaty[static_cast<size_t>(id)], d);
        kand.proj[c].Ustaw(d);
      }
    }
    for (size_t c = 0; c < kand.lista.size(); ++c)
      Przetnij(en, rzE, kand.proj[c], WspP.Trojkaty[static_cast<size_t>(kand.lista[c])].Typ, et.Typ);
  };
  std::vector<Wyjscie> wyjscia(static_cast<size_t>(kawalki));
  auto probka = [&](int32_t k, int64_t od, int64_t do_) {
    Wyjscie& w = wyjscia[static_cast<size_t>(k)];
    w.liczenie = true;
    wyjscie = &w;
    KandydaciTrojkata kandydaci;
    for (int64_t i = od; i < do_; i += kProbka) {
      nakladkaTrojkata(i, kandydaci);
    }
    w.liczenie = false;
    wyjscie = nullptr;
  };
  try {
    rt::WDrobnychKawalkach(n, kawalki, probka);
  } catch (...) {
    wyjscie = nullptr;
    zapiszPrzypadek = true;
    throw;
  }
  std::vector<size_t> obszary(wyjscia.size() + 1, 0);
  for (int32_t k = 0; k < kawalki; ++k) {
    int64_t od = 0, do_ = 0;
    rt::ZakresDrobnegoKawalka(n, kawalki, k, od, do_);
    const int64_t wProbce = (do_ - od + kProbka - 1) / kProbka;
    const double naTrojkat = static_cast<double>(wyjscia[static_cast<size_t>(k)].policzone) / static_cast<double>(std::max<int64_t>(wProbce, 1));
    obszary[static_cast<size_t>(k) + 1] =
        obszary[static_cast<size_t>(k)] + static_cast<size_t>(1.1 * naTrojkat * static_cast<double>(do_ - od)) + 64;
  }
  Troj2Z.Dane.resize(obszary.back());
  // Fresh room (the first calculation, or a larger one) is touched first by the pieces' writes:
  // in large pages, a few hundred faults instead of one every 4 KB.
  rt::DuzeStrony(Troj2Z.Dane.data(), Troj2Z.Dane.size() * sizeof(TTroj2Z));
  for (size_t k = 0; k < wyjscia.size(); ++k) {
    wyjscia[k].obszar = Troj2Z.Dane.data() + obszary[k];
    wyjscia[k].miejsce = obszary[k + 1] - obszary[k];
  }
  // Progress: the calling thread shows it after every hundredth existing triangle of the pieces
  // it runs, with the share of all existing triangles done and the calculation triangles made
  // so far by every piece (each piece adds its own every hundred triangles).
  std::atomic<int64_t> zrobione{0};
  wToku.store(0, std::memory_order_relaxed);
  const std::thread::id wolajacy = std::this_thread::get_id();
  auto nakladka = [&](int32_t k, int64_t od, int64_t do_) {
    Wyjscie& w = wyjscia[static_cast<size_t>(k)];
    wyjscie = &w;
    const bool pokaz = std::this_thread::get_id() == wolajacy;
    KandydaciTrojkata kandydaci;
    size_t zgloszone = 0;
    int64_t zgloszoneE = od;
    for (int64_t i = od; i < do_; ++i) {
      nakladkaTrojkata(i, kandydaci);
      if ((i - od) % 100 == 99 || i + 1 == do_) {
        const size_t ile = w.ile + w.wNadmiarze;
        wToku.fetch_add(static_cast<int64_t>(ile - zgloszone), std::memory_order_relaxed);
        zrobione.fetch_add(i + 1 - zgloszoneE, std::memory_order_relaxed);
        zgloszone = ile;
        zgloszoneE = i + 1;
      }
      if (pokaz && (i - od) % 100 == 0)
        PokazPostepTroj2Z(static_cast<float>(zrobione.load(std::memory_order_relaxed)) / static_cast<float>(n));
    }
    wyjscie = nullptr;
  };
  try {
    rt::WDrobnychKawalkach(n, kawalki, nakladka);
  } catch (...) {
    wyjscie = nullptr;
    wToku.store(-1);
    zapiszPrzypadek = true;
    Troj2Z.Oproznij();
    throw;
  }
  wToku.store(-1);
  siatka.reset();
  // The pieces in order: each one's stretch moved down to follow the previous piece (in piece
  // order, so that no stretch is overwritten before it has moved), then its own blocks after it.
  // When some piece needed blocks, the whole is copied into a new list on the threads.
  bool nadmiar = false;
  size_t razem = 0;
  for (const Wyjscie& w : wyjscia) {
    nadmiar = nadmiar || w.wNadmiarze > 0;
    razem += w.ile + w.wNadmiarze;
    wlpro.PoleOdrzucone += w.odrzucone;
  }
  // The edge test's level grids and the two surfaces' areas depend on the surfaces alone: they
  // are made on a thread of their own while the list is joined (one thread) and the progress
  // shown, or, where the join makes a new list, after it, so that the grids' memory does not
  // come on top of both lists.
  TestKrawedziTroj2Z = wlpro.genTRASAPOL == 0;
  double poleTerenu = 0, poleProj = 0;
  std::thread obok;
  std::exception_ptr bladObok;
  struct DolaczObok {
    std::thread& t;
    ~DolaczObok() {
      if (t.joinable()) t.join();
    }
  } dolaczObok{obok};
  auto zacznijObok = [&obok, &bladObok, &poleTerenu, &poleProj, potrzebne = TestKrawedziTroj2Z && razem > 0] {
    obok = std::thread([&bladObok, &poleTerenu, &poleProj, potrzebne] {
      try {
        ZbudujSiatkiKrawedzi(potrzebne);
        poleTerenu = PowierzchniaTEREN('A');
        poleProj = PowierzchniaPROJ('A');
      } catch (...) {
        bladObok = std::current_exception();
      }
    });
  };
  if (!nadmiar) zacznijObok();
  if (!nadmiar) {
    size_t cel = 0;
    for (size_t k = 0; k < wyjscia.size(); ++k) {
      const Wyjscie& w = wyjscia[k];
      if (cel != obszary[k]) std::copy(w.obszar, w.obszar + w.ile, Troj2Z.Dane.data() + cel);
      cel += w.ile;
    }
    Troj2Z.Dane.resize(razem);
  } else {
    std::vector<size_t> poczatki(wyjscia.size() + 1, 0);
    for (size_t k = 0; k < wyjscia.size(); ++k)
      poczatki[k + 1] = poczatki[k] + wyjscia[k].ile + wyjscia[k].wNadmiarze;
    decltype(Troj2Z.Dane) wynik;
    wynik.resize(razem);
    rt::DuzeStrony(wynik.data(), razem * sizeof(TTroj2Z));
    rt::WKawalkach(kawalki, kawalki, [&](int32_t k, int64_t, int64_t) {
      Wyjscie& w = wyjscia[static_cast<size_t>(k)];
      TTroj2Z* d = wynik.data() + poczatki[static_cast<size_t>(k)];
      d = std::copy(w.obszar, w.obszar + w.ile, d);
      for (TBlokTroj2Z& b : w.nadmiar) {
        d = std::copy(b.begin(), b.end(), d);
        TBlokTroj2Z().swap(b);
      }
    });
    Troj2Z.Dane.swap(wynik);
  }
  if (nadmiar) zacznijObok();
  Troj2Z.Ilosc = static_cast<int32_t>(Troj2Z.Dane.size());
  zapiszPrzypadek = true;
  const auto poPrzecieciach = Zegar::now();
  SumyTroj2Z.CzasPrzeciec = std::chrono::duration<float>(poPrzecieciach - start).count();
  wlpro.CzasTroj2Z = SumyTroj2Z.CzasPrzeciec;
  // The extents of the pieces in piece order: that of one pass over the list.
  TZakresTroj2Z& zakres = pelago::ZakresTroj2Z;
  zakres = TZakresTroj2Z{};
  bool jestZakres = false;
  for (Wyjscie& w : wyjscia) {
    if (!w.sa) continue;
    if (!jestZakres) zakres = w.zakres;
    DolaczZakres(zakres, w.zakres);
    jestZakres = true;
  }
  PokazPostepTroj2Z(1.0f);
  obok.join();
  if (bladObok) std::rethrow_exception(bladObok);
  // The sums (in list order) go on their own thread while the outlines are found: both only
  // read the list.
  {
    std::thread sumy(SumujTroj2Z);
    struct Dolacz {
      std::thread& a;
      ~Dolacz() { a.join(); }
    } dolacz{sumy};
    ObliczLinieWykopNasyp(true);
  }
  wlpro.ObliczoneTroj2Z = 1;
  wlpro.rObliczenia = 1;
  wlP.Przelaczniki[3] = 1;
  wlP.Przelaczniki[4] = 1;
  if (OknoGlowne().UstawPrzyciskiWarstw) OknoGlowne().UstawPrzyciskiWarstw();
  auto f = [](double v) { return txt::FormatFloat("############0.00", v); };
  komunikat = "Wygenerowano " + txt::IntToStr(Troj2Z.Ilosc) +
              " trójkatów obliczeniowych (Troj2Z) Pow. : ISTN. = " + f(poleTerenu) +
              "m2    PROJ. = " + f(poleProj) + "m2        ZAKRES OBLICZENIOWY = " +
              f(SumyTroj2Z.Pole) + "m2   WYKOP : " + f(SumyTroj2Z.ObjWykop) + "m3   NASYP : " +
              f(SumyTroj2Z.ObjNasyp) + "m3";
  SumyTroj2Z.CzasCaly = std::chrono::duration<float>(Zegar::now() - start).count();
  wlpro.CzasObliczen = SumyTroj2Z.CzasCaly;
}

std::string PolecenieOBL() {
  std::string k;
  ObliczTroj2Z(k);
  return k;
}

int32_t& NarysowaneTroj2Z() { return narysowane; }

bool Troj2ZWToku() { return wToku.load(std::memory_order_relaxed) >= 0; }

int32_t IloscTroj2ZPostepu() {
  const int64_t n = wToku.load(std::memory_order_relaxed);
  return n >= 0 ? static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)) : Troj2Z.Ilosc;
}

}  // namespace pelago
