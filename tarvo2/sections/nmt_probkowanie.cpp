/*
 * Samples the terrain model along a cross-section or the route axis and hands the result on as
 * section terrain or as the profile's terrain rows. Points come from the triangle under a place or
 * from the crossings of a segment with the model's lines, and gather in the shared
 * PunktyOdczytuNMT. They are read, put in order by SortujOdczyt, thinned, and then copied out by
 * OdczytDoPrzekroju or OdczytDoTerenuNiwelety. Thinning compares neighbours, so the list must be
 * sorted first. Two cached grids speed up the searches and follow WersjaNMT.
 */
#include "tarvo2/sections/nmt_probkowanie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/przerzedzenie.h"
#include "common/geometry/siatka_prostokatow.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::nmt {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The grid of the model's triangles, for the places sampled, rebuilt when the model changed.
struct Wierzcholki {
  double x1, y1, x2, y2, x3, y3;
  double z1, z2, z3;  // the levels of its points
  Wierzcholki() {}    // NOLINT: left unset on purpose (the index writes every one)
  Wierzcholki(double ax, double ay, double bx, double by, double cx, double cy, double az, double bz, double cz)
      : x1(ax), y1(ay), x2(bx), y2(by), x3(cx), y3(cy), z1(az), z2(bz), z3(cz) {}
};
// What a triangle is: of the surface, standing on edge (collinear in plan: its edges are the
// surface's, it holds no place), or naming a point outside the table (nothing at all).
enum Stan : uint8_t { kZwykly = 0, kStoi = 1, kBezPunktow = 2 };
// The model version and triangle count say which model the rest was built from; wierzcholki and
// stan run parallel to TrojkatyNMT.
struct Indeks {
  uint64_t wersja = 0;
  size_t trojkaty = 0;
  geo::SiatkaProstokatow siatkaT;
  // the triangles' plan vertices side by side, and what each is
  std::vector<Wierzcholki> wierzcholki;
  std::vector<uint8_t> stan;
};

// One index is shared by all calls and rebuilt in place, so a reference from an earlier call shows
// the new content after the model changes.
Indeks& Aktualny() {
  static Indeks ix;
  if (ix.wersja != WersjaNMT() || ix.trojkaty != TrojkatyNMT.size()) {
    // a triangle naming a point outside the table (only a model put together by hand) stands
    // on edge, at the first point (inside the model's extents)
    const auto n = static_cast<int64_t>(PunktyNMT.size());
    const double x0 = n > 0 ? PunktyNMT[0].X : 0.0, y0 = n > 0 ? PunktyNMT[0].Y : 0.0;
    auto zly = [n](int32_t k) { return k < 0 || k >= n; };
    const size_t nt = TrojkatyNMT.size();
    // Old values may remain after the resize, but both branches of the loop write their slot.
    ix.wierzcholki.resize(nt);
    ix.stan.assign(nt, kZwykly);
    std::vector<geo::Prostokat> p(nt);
    for (size_t i = 0; i < nt; ++i) {
      const auto& t = TrojkatyNMT[i];
      if (zly(t.Pkt1) || zly(t.Pkt2) || zly(t.Pkt3)) {
        ix.wierzcholki[i] = {x0, y0, x0, y0, x0, y0, 0, 0, 0};
        ix.stan[i] = kBezPunktow;
        p[i] = {x0, y0, x0, y0};
        continue;
      }
      const TPunktModelu &a = WierzcholekNMT(t, 0), &b = WierzcholekNMT(t, 1), &c = WierzcholekNMT(t, 2);
      ix.wierzcholki[i] = {a.X, a.Y, b.X, b.Y, c.X, c.Y, a.Z, b.Z, c.Z};
      // on edge: the C of its plane (PlaszczyznaTrojkata) next to nothing
      const double C = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
      // C is twice the signed plan area: (0,0), (4,0), (0,3) give 12. The absolute value makes the
      // test independent of the direction in which the vertices run.
      ix.stan[i] = std::fabs(C) < kMinC ? kStoi : kZwykly;
      p[i] = {std::min({a.X, b.X, c.X}), std::min({a.Y, b.Y, c.Y}), std::max({a.X, b.X, c.X}),
              std::max({a.Y, b.Y, c.Y})};
    }
    ix.siatkaT.Zbuduj(p, 0.5);
    // The version is stored after the grid is built, so a build that throws is tried again at the
    // next call.
    ix.wersja = WersjaNMT();
    ix.trojkaty = TrojkatyNMT.size();
  }
  return ix;
}

// The ends of line i of the model.
geo::Krawedz KonceLiniiModelu(int64_t i) {
  // Serves as the callback both when the line grid is built and when a segment is searched.
  const TKonceLinii k = KonceLinii(LinieNMT[static_cast<size_t>(i)]);
  return {{k.X1, k.Y1, k.Z1}, {k.X2, k.Y2, k.Z2}};
}

// The grid of the model's lines, for the segments sampled, made at the first segment after the
// model changed.
const geo::SiatkaLinii& SiatkaLinii() {
  static struct {
    uint64_t wersja = 0;  // 0: never made (the model's versions start at 1)
    size_t linie = 0;
    geo::SiatkaLinii siatka;
  } ix;
  if (ix.wersja != WersjaNMT() || ix.linie != LinieNMT.size()) {
    // the lines' ends are the model's points or their own
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The extent starts inside out, so the first point added sets all four bounds.
    geo::Zasieg o{inf, inf, -inf, -inf};
    for (const TPunktModelu& p : PunktyNMT) o.Dodaj(p.X, p.Y);
    for (const TKonceLinii& k : KonceLiniiNMT) o.Dodaj(k.X1, k.Y1), o.Dodaj(k.X2, k.Y2);
    ix.siatka.Zbuduj(static_cast<int64_t>(LinieNMT.size()), KonceLiniiModelu, o);
    ix.wersja = WersjaNMT();
    ix.linie = LinieNMT.size();
  }
  return ix.siatka;
}

// One edge's test: the normal (1, -dx/dy), or (0, 1) for a level edge, against the point and
// the opposite vertex.
bool PoTejStronie(double px, double py, double ax, double ay, double bx, double by, double cx,
                  double cy) {
  const double dx = bx - ax, dy = by - ay;
  double nx = 1.0, ny = 0.0;
  if (dy == 0.0) nx = 0.0, ny = 1.0;
  else ny = -dx / dy;
  // The two values are compared by sign against the same normal, so its direction and length do
  // not matter. For the edge (0,0)-(2,2) the normal is (1,-1); point (3,1) gives 2 and vertex
  // (4,0) gives 4, the same side.
  const double s1 = nx * (px - ax) + ny * (py - ay);
  const double s2 = nx * (cx - ax) + ny * (cy - ay);
  // A zero counts as the same side, so points on an edge belong to the triangle. With three
  // collinear vertices s2 is zero for each edge and the whole test would accept any point, which
  // is why such triangles are barred through stan.
  return s1 == 0.0 || s2 == 0.0 || (s1 > 0.0) == (s2 > 0.0);
}

TPunktXY PunktOsi(double pik) { return OblTrasa.PunktTrasyNaPik(pik); }

// A chord of the route axis from chainage a (its reference end) to b.
void Cieciwa(double a, double b) {
  const TPunktXY pa = PunktOsi(a), pb = PunktOsi(b);
  // The far end goes first and the end that carries chainage a second, as PrzecieciaOdcinka
  // expects.
  PrzecieciaOdcinka(false, a, pb.x, pb.y, pa.x, pa.y, geo::kRegulyOsi);
}

std::string Obetnij(std::string_view s, size_t n) { return txt::Cut(s, n); }

}  // namespace

// Inside means on the inner side of all three edges or on an edge; the vertices may run either way
// round.
bool PunktWTrojkacieXY(double x, double y, double x1, double y1, double x2, double y2, double x3,
                       double y3) {
  return PoTejStronie(x, y, x1, y1, x2, y2, x3, y3) && PoTejStronie(x, y, x2, y2, x3, y3, x1, y1) &&
         PoTejStronie(x, y, x3, y3, x1, y1, x2, y2);
}

// The normal (A, B, C) is the cross product of the two edges leaving p1, and D makes the plane
// pass through p1. The indices are not checked and must lie inside PunktyNMT.
TPlaszczyzna PlaszczyznaTrojkata(int32_t p1, int32_t p2, int32_t p3) {
  const TPunktModelu& a = PunktyNMT[static_cast<size_t>(p1)];
  const TPunktModelu& b = PunktyNMT[static_cast<size_t>(p2)];
  const TPunktModelu& c = PunktyNMT[static_cast<size_t>(p3)];
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
  const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
  TPlaszczyzna p;
  p.A = uy * vz - uz * vy;
  p.B = uz * vx - ux * vz;
  p.C = ux * vy - uy * vx;
  p.D = -(p.A * a.X + p.B * a.Y + p.C * a.Z);
  return p;
}

// Solves the plane equation for the level. Vertices (0,0,1), (10,0,2), (0,10,1) give A = -10, B =
// 0, C = 100, D = -100, so at (5,2) the level is 150 / 100 = 1.5. A triangle on edge returns 0.0,
// which cannot be told from a true level of zero.
double RzednaWTrojkacie(int32_t t, double x, double y) {
  const TTrojkatModelu& tr = TrojkatyNMT[static_cast<size_t>(t)];
  const TPlaszczyzna p = PlaszczyznaTrojkata(tr.Pkt1, tr.Pkt2, tr.Pkt3);
  if (std::fabs(p.C) < kMinC) return 0.0;
  return -(p.A * x + p.B * y + p.D) / p.C;
}

int32_t TrojkatNaModelu(double x, double y) {
  const Indeks& ix = Aktualny();
  const auto k = ix.siatkaT.KomorkaPunktu(x, y);
  // The cell's list is walked from its end, so where triangles overlap or share an edge the one
  // listed last wins.
  for (auto it = k.rbegin(); it != k.rend(); ++it) {
    const auto i = static_cast<size_t>(*it);
    const Wierzcholki& t = ix.wierzcholki[i];
    if (ix.stan[i] == kZwykly && PunktWTrojkacieXY(x, y, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3)) return *it;
  }
  return -1;
}

// Off the model just Jest is set to false; the other fields keep what they held, so test Jest
// before reading them.
void PunktNaModelu(TPunktZnaleziony& p, double odl, double x, double y) {
  p.Jest = false;
  const int32_t t = TrojkatNaModelu(x, y);
  if (t < 0) return;
  p.Jest = true;
  p.x = x, p.y = y;
  // the plane through the triangle's points (the index keeps their coordinates side by side)
  const Wierzcholki& w = Aktualny().wierzcholki[static_cast<size_t>(t)];
  const double ux = w.x2 - w.x1, uy = w.y2 - w.y1, uz = w.z2 - w.z1;
  const double vx = w.x3 - w.x1, vy = w.y3 - w.y1, vz = w.z3 - w.z1;
  const double A = uy * vz - uz * vy, B = uz * vx - ux * vz, C = ux * vy - uy * vx;
  const double D = -(A * w.x1 + B * w.y1 + C * w.z1);
  // C cannot be next to zero here, because TrojkatNaModelu returns triangles marked kZwykly and
  // the index gives that mark only from kMinC upwards.
  p.z = -(A * x + B * y + D) / C;
  p.Odl = odl;
  p.Naw = Obetnij(TrojkatyNMT[static_cast<size_t>(t)].Naw, 7);
}

bool DodajPunktNaModelu(double odl, double x, double y) {
  TPunktZnaleziony p;
  PunktNaModelu(p, odl, x, y);
  if (p.Jest) DodajPunktOdczytu(p);
  return p.Jest;
}

// Values narrow from double to float here, so later comparisons of samples work in single
// precision.
void DodajPunktOdczytu(const TPunktZnaleziony& p) {
  TPunktOdczytuNMT o;
  o.Odl = static_cast<float>(p.Odl);
  o.Rz = static_cast<float>(p.z);
  o.X = static_cast<float>(p.x);
  o.Y = static_cast<float>(p.y);
  if (!p.Naw.empty()) o.Naw = Obetnij(p.Naw, 10);
  PunktyOdczytuNMT.push_back(std::move(o));
}

// Appends the surface points along the segment from (ex2, ey2) to (ex1, ey1), with baza as the
// distance at its start. With ujemne the sign is forced, so a distance of 3.2 becomes the offset
// -3.2. These samples carry no surface text.
void PrzecieciaOdcinka(bool ujemne, double baza, double ex1, double ey1, double ex2, double ey2,
                       const geo::RegulyOdcinka& r) {
  std::vector<geo::PunktOdcinka> w;
  geo::PowierzchniaNaOdcinku(KonceLiniiModelu, SiatkaLinii(), {ex2, ey2}, {ex1, ey1}, baza, r, w);
  TPunktZnaleziony p;
  p.Jest = true;
  for (const geo::PunktOdcinka& q : w) {
    p.x = q.X, p.y = q.Y, p.z = q.Rz;
    p.Odl = ujemne ? -std::fabs(q.Odl) : q.Odl;
    DodajPunktOdczytu(p);
  }
}

// Splits the stretch into equal chords: 0 to 100 in 50 steps gives chords of 2. An empty, reversed
// or NaN stretch adds nothing.
void PrzecieciaKlotoidy(int32_t kroki, double od, double do_) {
  if (kroki < 1 || !(do_ > od)) return;
  const double s0 = (do_ - od) / kroki;
  for (int32_t k = 1; k <= kroki; ++k) {
    const double a = od + (k - 1) * s0;
    // The last chord ends at do_ itself, so rounding in od + k * s0 leaves no gap before the next
    // element.
    const double b = k == kroki ? do_ : od + k * s0;
    Cieciwa(a, b);
  }
}

void PrzecieciaLuku(double od, double do_, double R) {
  if (!(do_ > od)) return;
  // Arc length for half a degree: R = 100 gives about 0.873. An arc 3 long then gets three full
  // chords and a last one of about 0.38. With R = 0 the whole stretch is one chord.
  const double krok = std::fabs(R) * kPi / 360.0;
  double a = od;
  if (krok > 0.0) {
    // Each end is computed from od rather than by adding to the previous one, so rounding errors
    // do not build up.
    for (int64_t k = 1; od + k * krok < do_; ++k) {
      const double b = od + k * krok;
      Cieciwa(a, b);
      a = b;
    }
  }
  Cieciwa(a, do_);
}

// The sample list is emptied before the checks, so a bad index, an invalid route or a section off
// the route leaves no samples behind.
void OdczytajPrzekroj(int32_t nr, double lewa, double prawa) {
  PunktyOdczytuNMT.clear();
  HdopLimituNMT = 0.0;
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return;
  if (!DaneUstawieniaTrasy.TrasaPoprawna || ZalomyTrasy.size() < 2) return;
  const double pik = TabelaPP[static_cast<size_t>(nr)].Pikietaz;
  // a section beyond the route's ends has no axis point of its own: nothing is sampled
  const auto& d = DaneUstawieniaTrasy;
  if (pik < d.PikPoczatkowy - 0.005 || pik > d.PikKoncowy + 0.005) return;
  const TPunktXY o = PunktOsi(pik);
  const double teta = OblTrasa.KierunekTrasyNaPik(pik) + kPi / 2.0;
  const double ct = std::cos(teta), st = std::sin(teta);
  // Offsets run along the perpendicular to the route. With a direction of 0, t = 5 gives (o.x, o.y
  // - 5) and t = -5 gives (o.x, o.y + 5).
  auto x = [&](double t) { return o.x - t * ct; };
  auto y = [&](double t) { return o.y - t * st; };
  const auto& w = WlasnosciNMT;
  if (w.TrybAUTO) {
    DodajPunktNaModelu(lewa, x(lewa), y(lewa));
    // Both halves are measured outwards from the axis, so the left one needs its offsets turned
    // negative. SortujOdczyt later brings the samples into rising order.
    PrzecieciaOdcinka(true, 0.0, x(lewa), y(lewa), o.x, o.y);
    DodajPunktNaModelu(0.0, o.x, o.y);
    PrzecieciaOdcinka(false, 0.0, x(prawa), y(prawa), o.x, o.y);
    DodajPunktNaModelu(prawa, x(prawa), y(prawa));
  }
  if (w.TrybWSKAZ) {
    // Keeps a stored count from reaching past the fixed-size list.
    const int32_t n = std::clamp(w.iListaOdc, 0, static_cast<int32_t>(w.ListaOdc.size()));
    for (int32_t i = 0; i < n; ++i) {
      const double t = w.ListaOdc[static_cast<size_t>(i)];
      DodajPunktNaModelu(t, x(t), y(t));
    }
  }
  // the text of a sample describes the surface that starts at it
  for (auto& p : PunktyOdczytuNMT) {
    p.Naw.clear();
    // Looks slightly to the right: a sample on a boundary at 3.50 is looked up at 3.509 and gets
    // the text of the surface beyond it. Where no triangle is found the text stays empty.
    const double t = static_cast<double>(p.Odl) + 0.009;
    const int32_t tr = TrojkatNaModelu(x(t), y(t));
    if (tr >= 0) p.Naw = Obetnij(TrojkatyNMT[static_cast<size_t>(tr)].Naw, 7);
  }
}

// Walks the vertices with koniec holding the chainage already covered, so each element starts
// where the last one ended. An invalid route returns before the clearing, so unlike
// OdczytajPrzekroj it leaves the earlier samples in place.
void OdczytajOsTrasy(const std::function<void(int32_t)>& postep) {
  const auto& d = DaneUstawieniaTrasy;
  const auto& zt = ZalomyTrasy;
  if (!d.TrasaPoprawna || zt.size() < 2) return;
  PunktyOdczytuNMT.clear();
  HdopLimituNMT = 0.0;
  DodajPunktNaModelu(d.PikPoczatkowy, zt[0].x, zt[0].y);
  double koniec = d.PikPoczatkowy;
  const size_t n = zt.size();
  for (size_t v = 1; v < n; ++v) {
    const TZalomTrasy& z = zt[v];
    const bool ostatni = v + 1 == n;
    // A curve with spirals takes four pieces: the straight up to it, the entry spiral, the arc and
    // the exit spiral. The last vertex is the route's end and is treated as straight whatever its
    // flags.
    if (!ostatni && z.JestKlotoida != 0) {
      Cieciwa(koniec, z.PikPK1);
      PrzecieciaKlotoidy(50, z.PikPK1, z.PikKK1);
      PrzecieciaLuku(z.PikKK1, z.PikPK2, z.R);
      PrzecieciaKlotoidy(50, z.PikPK2, z.PikKK2);
      koniec = z.PikKK2;
    } else if (!ostatni && z.JestLuk != 0) {
      Cieciwa(koniec, z.PikPLK);
      PrzecieciaLuku(z.PikPLK, z.PikKLK, z.R);
      koniec = z.PikKLK;
    } else {
      // The straight runs to the vertex's own coordinates. At the last vertex the covered chainage
      // becomes the route's end chainage instead of PikZalomu.
      const double pz = ostatni ? static_cast<double>(d.PikKoncowy) : z.PikZalomu;
      const TPunktXY a = PunktOsi(koniec);
      PrzecieciaOdcinka(false, koniec, z.x, z.y, a.x, a.y, geo::kRegulyOsi);
      koniec = pz;
    }
    // Reports 1 up to the number of vertices less one; an empty callback is skipped.
    if (postep) postep(static_cast<int32_t>(v));
  }
  DodajPunktNaModelu(d.PikKoncowy, zt[n - 1].x, zt[n - 1].y);
  LiczbaWszystkichNMT = static_cast<int32_t>(PunktyOdczytuNMT.size());
}

void SortujOdczyt() {
  auto& p = PunktyOdczytuNMT;
  // The stable sort keeps samples of equal offset in the order they were read, which decides which
  // repeat is the later one.
  std::stable_sort(p.begin(), p.end(),
                   [](const TPunktOdczytuNMT& a, const TPunktOdczytuNMT& b) { return a.Odl < b.Odl; });
  if (p.size() < 3) return;
  // a repeat removes the point before it (the later one stays)
  size_t k = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    // The comparison is with the last kept point, so a chain of close points shrinks to its final
    // one: 2.00, 2.03 and 2.07 at one level leave 2.07. In the other branch the check ++k != i
    // avoids moving an element onto itself.
    if (std::fabs(p[i].Odl - p[k].Odl) < 0.05f && std::fabs(p[i].Rz - p[k].Rz) < 0.0099f)
      p[k] = std::move(p[i]);
    else if (++k != i)
      p[k] = std::move(p[i]);
  }
  p.resize(k + 1);
}

namespace {

// The thinning rule over a list of (offset, level, text): a point between two neighbours goes
// when it lies close enough to their chord; a removed point's successor is not looked at, and
// the last two points never go. zTekstem: only points whose text equals the previous one's.
template <class T, class Tekst>
std::vector<bool> Przerzedz(const std::vector<T>& p, float h, float lmax, Tekst tekst,
                            bool zTekstem) {
  const size_t n = p.size();
  std::vector<bool> usun(n, false);
  size_t i = 1;
  // n >= 3 is tested first because n - 2 is unsigned and would wrap for shorter lists.
  while (n >= 3 && i < n - 2) {
    const T& a = p[i - 1];
    const T& b = p[i];
    const T& c = p[i + 1];
    bool usunieto = false;
    if (!zTekstem || tekst(b) == tekst(a)) {
      const float d1 = b.Odl - a.Odl, d2 = c.Odl - b.Odl;
      // A point with both neighbours at least lmax away stays, however flat the line is.
      if (!(std::fabs(d1) >= lmax && std::fabs(d2) >= lmax)) {
        const float dl = c.Odl - a.Odl;
        // Level of the chord a-c at b's offset; when a and c share an offset, a's level stands in
        // and the division by zero is avoided.
        const float z = dl != 0.0f ? a.Rz + (c.Rz - a.Rz) * (b.Odl - a.Odl) / dl : a.Rz;
        // The tolerance grows from 0.6 h towards h with the shorter spacing. For h = 0.05, lmax =
        // 2 and spacings 1 and 3 it is 0.03 + 0.02 * 0.5 = 0.04. lmax must be above zero, which
        // both callers check.
        const float dop = 0.6f * h + 0.4f * h * std::min(d1, d2) / lmax;
        if (std::fabs(z - b.Rz) < dop) usunieto = true;
      }
    }
    usun[i] = usunieto;
    // Skipping the successor of a removed point means that the left neighbour a is a kept point in
    // every test.
    i += usunieto ? 2 : 1;
  }
  return usun;
}

}  // namespace

void EliminujOdczytPrzekroju(float hdop, float lmax) {
  auto& p = PunktyOdczytuNMT;
  // Here the counter holds the number of samples before thinning, while EliminujOdczytNiwelety
  // stores the number kept.
  LiczbaNiwNMT = static_cast<int32_t>(p.size());
  LiczbaUsunietychNMT = 0;
  if (!(lmax > 0.0f)) return;
  const auto usun = Przerzedz(p, hdop, lmax, [](const TPunktOdczytuNMT& q) { return q.Naw; }, true);
  std::vector<TPunktOdczytuNMT> w;
  w.reserve(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    if (usun[i]) ++LiczbaUsunietychNMT;
    else w.push_back(std::move(p[i]));
  }
  p = std::move(w);
}

namespace {

// The samples `p` fitted to `limit` points by a fitting tolerance found by halving, over the
// whole line (with `zTekstem` a change of surface text stays, unless the changes alone pass the
// limit).
template <class T>
geo::TPrzerzedzenie DoLimitu(const std::vector<T>& p, int32_t limit, bool zTekstem) {
  std::vector<double> x, z;
  std::vector<int32_t> rodzaje;
  x.reserve(p.size());
  z.reserve(p.size());
  for (const T& q : p) {
    x.push_back(q.Odl);
    z.push_back(q.Rz);
  }
  if constexpr (requires(const T& q) { q.Naw; }) {
    if (zTekstem) {
      std::vector<std::string> teksty;
      for (const T& q : p) {
        const auto k = std::find(teksty.begin(), teksty.end(), q.Naw);
        // Each distinct text gets the number of its first appearance: A, A, B, A becomes 0, 0, 1,
        // 0. The number must be taken before push_back, which may invalidate k.
        rodzaje.push_back(static_cast<int32_t>(k - teksty.begin()));
        if (k == teksty.end()) teksty.push_back(q.Naw);
      }
    }
  }
  geo::TPrzerzedzenie t = geo::PrzerzedzDoLimitu(x, z, limit, rodzaje);
  // If keeping the text changes still leaves too many points, the fit is repeated without them.
  if (static_cast<int64_t>(t.Zostaja.size()) > limit) t = geo::PrzerzedzDoLimitu(x, z, limit);
  return t;
}

}  // namespace

// Fills the kept and the removed list from the samples and leaves PunktyOdczytuNMT untouched, so
// the fit to the limit can start again from all of them. Together the two lists hold as many
// points as were sampled.
void EliminujOdczytNiwelety(float hdop, float lmax) {
  PunktyNiwNMT.clear();
  PunktyUsunieteNMT.clear();
  HdopLimituNMT = 0.0;
  for (const auto& q : PunktyOdczytuNMT) PunktyNiwNMT.push_back({q.Odl, q.Rz, q.X, q.Y});
  if (WlasnosciNMT.Eliminacja && lmax > 0.0f) {
    const auto usun = Przerzedz(PunktyNiwNMT, hdop, lmax, [](const TPunktNiwNMT&) { return 0; }, false);
    std::vector<TPunktNiwNMT> w;
    for (size_t i = 0; i < PunktyNiwNMT.size(); ++i) {
      if (usun[i]) PunktyUsunieteNMT.push_back(PunktyNiwNMT[i]);
      else w.push_back(PunktyNiwNMT[i]);
    }
    PunktyNiwNMT = std::move(w);
  }
  // a line still longer than the profile's terrain line holds is thinned over its whole length,
  // from all the samples, so that it reaches the route's end and every sample lies within the
  // stated tolerance of it
  if (PunktyNiwNMT.size() > static_cast<size_t>(MaxPunktowNiw)) {
    const geo::TPrzerzedzenie t = DoLimitu(PunktyOdczytuNMT, MaxPunktowNiw, false);
    // Flags by index let a single pass split the samples into both lists in their original order.
    std::vector<bool> zostaje(PunktyOdczytuNMT.size(), false);
    for (const int32_t i : t.Zostaja) zostaje[static_cast<size_t>(i)] = true;
    PunktyNiwNMT.clear();
    PunktyUsunieteNMT.clear();
    for (size_t i = 0; i < PunktyOdczytuNMT.size(); ++i) {
      const TPunktOdczytuNMT& q = PunktyOdczytuNMT[i];
      (zostaje[i] ? PunktyNiwNMT : PunktyUsunieteNMT).push_back({q.Odl, q.Rz, q.X, q.Y});
    }
    HdopLimituNMT = t.Hdop;
  }
  LiczbaNiwNMT = static_cast<int32_t>(PunktyNiwNMT.size());
  LiczbaUsunietychNMT = static_cast<int32_t>(PunktyUsunieteNMT.size());
}

// Thins the section by the user's settings and, if it is still too long, fits the full set of
// samples to MaxPktPrzekroju. Returns the tolerance of that fit, or 0 when it was not needed.
double PrzerzedzOdczytPrzekroju() {
  const auto& w = WlasnosciNMT;
  HdopLimituNMT = 0.0;
  const bool zaDuzo = PunktyOdczytuNMT.size() > static_cast<size_t>(MaxPktPrzekroju);
  std::vector<TPunktOdczytuNMT> wszystkie;
  // Copied before the ordinary thinning, which drops points for good. A list already within the
  // limit can only shrink, so it needs no copy.
  if (zaDuzo) wszystkie = PunktyOdczytuNMT;
  if (w.EliminacjaPP) EliminujOdczytPrzekroju(w.hdopPP, w.lmaxPP);
  if (PunktyOdczytuNMT.size() <= static_cast<size_t>(MaxPktPrzekroju)) return 0.0;
  const geo::TPrzerzedzenie t = DoLimitu(wszystkie, MaxPktPrzekroju, true);
  PunktyOdczytuNMT.clear();
  for (const int32_t i : t.Zostaja) PunktyOdczytuNMT.push_back(std::move(wszystkie[static_cast<size_t>(i)]));
  // Moving elements out does not change the vector's size, so this is still the count of all
  // samples.
  LiczbaNiwNMT = static_cast<int32_t>(wszystkie.size());
  LiczbaUsunietychNMT = LiczbaNiwNMT - static_cast<int32_t>(PunktyOdczytuNMT.size());
  HdopLimituNMT = t.Hdop;
  return t.Hdop;
}

std::string OpisLimituNMT(double hdop) {
  return "przerzedzono cały teren z hdop = " + txt::FormatFloat("#0.000", hdop) +
         " m (rzędne różnią się od odczytu z NMT mniej niż hdop)";
}

bool JestOdczytPrzekroju() { return PunktyOdczytuNMT.size() >= 2; }

// Copies the samples into section nr and returns how many did not fit; a bad index returns 0 and
// changes nothing. On a sorted list those left out have the largest offsets.
int32_t OdczytDoPrzekroju(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return 0;
  DanePrzekroju& pp = TabelaPP[static_cast<size_t>(nr)];
  const auto n = static_cast<int32_t>(
      std::min<size_t>(PunktyOdczytuNMT.size(), static_cast<size_t>(MaxPktPrzekroju)));
  pp.Teren.Ilosc = n;
  for (int32_t k = 0; k < n; ++k) {
    const TPunktOdczytuNMT& q = PunktyOdczytuNMT[static_cast<size_t>(k)];
    // Terrain points are stored from index 1, so sample 0 goes to Pkt[1].
    PktPrzekroju& p = pp.Teren.Pkt[static_cast<size_t>(k) + 1];
    p.Odc = q.Odl;
    p.Rze = q.Rz;
    p.Typ = TTypNawierzchni{};
    OblPP.TekstNaTypNawierzchni(q.Naw, 'P', p.Typ);
    p = PunktPliku(p);  // the model's samples to the project file's decimals
  }
  // Wipes points left from a longer earlier terrain.
  for (size_t k = static_cast<size_t>(n) + 1; k < pp.Teren.Pkt.size(); ++k) pp.Teren.Pkt[k] = {};
  // The terrain has changed, so the section no longer counts as computed.
  pp.Obliczony = 0;
  PominieteOdczytuNMT = static_cast<int32_t>(PunktyOdczytuNMT.size()) - n;
  return PominieteOdczytuNMT;
}

int32_t OdczytDoTerenuNiwelety(bool konce) {
  const int32_t d = std::clamp(wlNiw.Dokladnosc, 1, 4);
  auto tekst = [d](double v) {
    // Rows hold text, written with 1 to 4 decimals and cut to 12.
    return txt::Cut(txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, d), 12);
  };
  const size_t n = std::min<size_t>(PunktyNiwNMT.size(), static_cast<size_t>(MaxPunktowNiw));
  WierszeTerenu.clear();
  for (size_t i = 0; i < n; ++i)
    WierszeTerenu.push_back({tekst(PunktyNiwNMT[i].Odl), tekst(PunktyNiwNMT[i].Rz)});
  wlTer.Liczba = static_cast<int32_t>(n);
  wlTer.Zmieniona = true;
  // With konce an empty grade line gets its first two rows from the ends of the terrain; an
  // existing one is left alone. A single terrain point gives two equal rows.
  if (konce && wlNiw.Liczba == 0 && n > 0) {
    const std::string r = std::string("0") + txt::DecimalSeparator() + "00";
    const TPunktNiwNMT& a = PunktyNiwNMT.front();
    const TPunktNiwNMT& b = PunktyNiwNMT[n - 1];
    WierszeNiwelety = {{tekst(a.Odl), tekst(a.Rz), "", r}, {tekst(b.Odl), tekst(b.Rz), "", r}};
    wlNiw.Liczba = 2;
  }
  wlNiw.Zmieniona = true;
  ProjektZmieniony = 1;
  return static_cast<int32_t>(PunktyNiwNMT.size() - n);
}

std::string NajszerszaOdcietaNMT() { return txt::FormatFloat("##########0.00", -kOdcMaxNMT); }

// Tryb is 0 for automatic, 1 for both modes and 2 for the list alone. With neither mode set it
// also switches TrybAUTO on in the stored settings, so calling it can change them.
TUstawieniaNMTTekst PokazUstawienia() {
  auto& w = WlasnosciNMT;
  TUstawieniaNMTTekst t;
  t.OdcMin = txt::FormatFloat("##########0.00", w.odcMin);
  t.OdcMax = txt::FormatFloat("##########0.00", w.odcMax);
  const int32_t n = std::clamp(w.iListaOdc, 0, static_cast<int32_t>(w.ListaOdc.size()));
  for (int32_t i = 0; i < n; ++i)
    t.Lista.push_back(txt::FloatToStr(w.ListaOdc[static_cast<size_t>(i)]));
  if (w.TrybAUTO && w.TrybWSKAZ) t.Tryb = 1;
  else if (w.TrybWSKAZ) t.Tryb = 2;
  else {
    w.TrybAUTO = true;
    t.Tryb = 0;
  }
  return t;
}

void ZapiszUstawienia(const TUstawieniaNMTTekst& t) {
  auto& w = WlasnosciNMT;
  double v = 0.0;
  // The left limit is made negative whatever sign was typed, so 15 becomes -15, and it stops at
  // -kOdcMaxNMT. Unreadable text gives -10.
  if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(t.OdcMin)), v))
    w.odcMin = static_cast<float>(std::max(-std::fabs(v), -kOdcMaxNMT));
  else
    w.odcMin = -10.0f;
  if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(t.OdcMax)), v))
    w.odcMax = static_cast<float>(std::clamp(v, 1.0, kOdcMaxNMT));
  else
    w.odcMax = 10.0f;
  std::vector<float> l;
  for (const auto& s : t.Lista) {
    if (txt::Trim(s).empty()) continue;
    if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(s)), v)) l.push_back(static_cast<float>(v));
  }
  // Sorted before the cut, so a list that is too long loses its largest offsets. Blank and
  // unreadable lines were already left out.
  std::sort(l.begin(), l.end());
  if (l.size() > w.ListaOdc.size()) l.resize(w.ListaOdc.size());
  w.ListaOdc.fill(0.0f);
  std::copy(l.begin(), l.end(), w.ListaOdc.begin());
  w.iListaOdc = static_cast<int32_t>(l.size());
  // Reverses the coding of PokazUstawienia: 1 switches both modes on. A value outside 0..2 leaves
  // both off.
  w.TrybAUTO = t.Tryb == 0 || t.Tryb == 1;
  w.TrybWSKAZ = t.Tryb == 1 || t.Tryb == 2;
}

// Text shown before the samples are taken over; an unknown section gets the heading lines alone.
std::vector<std::string> NotkaDanychZNMT(int32_t nr) {
  std::vector<std::string> l = {" ", " Wygenerowano ...", " "};
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return l;
  const DanePrzekroju& pp = TabelaPP[static_cast<size_t>(nr)];
  if (pp.Teren.Ilosc > 0) {
    l.push_back(" Aktualny teren, po naciśnięciu przycisku \"Kontynuacja\", zostanie usunięty.");
    l.push_back(" ");
  }
  const char* f = "###########0.00";
  l.push_back(" Pik. = " + txt::FormatFloat(f, pp.Pikietaz) + "   " +
              std::to_string(PunktyOdczytuNMT.size()) + " punktów");
  l.push_back(" ");
  const auto& w = WlasnosciNMT;
  if (w.EliminacjaPP)
    l.push_back(" Eliminacja włączona hdop = " + txt::FormatFloat("###########0.000", w.hdopPP) +
                " lmax = " + txt::FormatFloat(f, w.lmaxPP));
  for (const auto& q : PunktyOdczytuNMT)
    l.push_back(" Odc. = " + txt::FormatFloat(f, q.Odl) + " Rze. = " + txt::FormatFloat(f, q.Rz) +
                "   Wa.= " + q.Naw);
  if (HdopLimituNMT > 0.0)
    l.push_back(" Przekrój mieści " + std::to_string(MaxPktPrzekroju) + " punktów: " +
                OpisLimituNMT(HdopLimituNMT) + ".");
  // Announces the points that OdczytDoPrzekroju would drop; the line does not appear once the
  // samples fit the limit.
  if (PunktyOdczytuNMT.size() > static_cast<size_t>(MaxPktPrzekroju))
    l.push_back(" Przekrój mieści " + std::to_string(MaxPktPrzekroju) + " punktów: pominięto " +
                std::to_string(PunktyOdczytuNMT.size() - MaxPktPrzekroju) +
                " punktów o największych odciętych.");
  l.push_back(" ");
  return l;
}

}  // namespace tarvo2::nmt
