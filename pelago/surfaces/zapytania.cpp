/*
 * Answers plan-position queries on a triangle set, either by a scan of its triangles or through a
 * cell grid, and builds the ground profile along an axis. When several triangles hold a point,
 * some queries take the last one in the list and others the first, and the grid offers both
 * choices. A profile run empties TerenNiwelety and TerenNiweletyElim, samples the axis start, adds
 * the crossings chord by chord, samples the axis end, and then sorts, thins and optionally
 * eliminates. These two lists and the settings in wlNMT are shared state, so the steps pass their
 * points on through them and the message text is built last, from the final counts.
 */
#include "pelago/surfaces/zapytania.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/alignment/klotoida.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/ziemia_odcinka.h"

namespace pelago {

namespace {

// The index must not be negative: -1, used here for "no triangle", would turn into a huge size_t,
// so callers test for it first.
size_t U(int32_t i) { return static_cast<size_t>(i); }

// An index outside the list gives a value-initialised point instead of a read past the end.
TPunktXYZ Pkt(const TZbiorNMT& z, int32_t i) {
  if (i < 0 || i >= z.IloscPunktow) return {};
  const TPunktNMT& p = z.Punkty[U(i)];
  return {p.X, p.Y, p.Z};
}

// Neither the range of t nor containment is checked here; PunktNa and RzednaSpodu call WTrojkacie
// before they ask for the level.
double RzednaTrojkata(const TZbiorNMT& z, int32_t t, double x, double y) {
  const TTrojkatNMT& tr = z.Trojkaty[U(t)];
  return nmtgeo::RzednaPlaszczyzny(Pkt(z, tr.Punkt1), Pkt(z, tr.Punkt2), Pkt(z, tr.Punkt3), x, y);
}

// (a vertical face holds no point: the level of the face's plane is not defined)
bool WTrojkacie(const TZbiorNMT& z, int32_t t, double x, double y) {
  const TRogiNMT r = z.Rogi(t);
  return nmtgeo::PunktWTrojkacieZPolemXY(x, y, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
}

// The scan runs on after a match, so the last containing triangle wins: if triangles 3 and 7 both
// hold the point, Z and Typ come from 7. When none holds it, Znaleziony stays 0 and Pik is still
// set, but X, Y and Z are left at 0.
void PunktNa(const TZbiorNMT& z, double pik, double x, double y, TPunktNaPowierzchni& w) {
  w = TPunktNaPowierzchni{};
  w.Pik = pik;
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TTrojkatNMT& tr = z.Trojkaty[U(t)];
    if (!WTrojkacie(z, t, x, y)) continue;
    w.Znaleziony = 1;
    w.X = x;
    w.Y = y;
    w.Z = RzednaTrojkata(z, t, x, y);
    w.Typ = tr.Typ;
  }
}

// Unlike PunktNa this stops at the first containing triangle, so of triangles 3 and 7 it answers
// from 3. On a miss jest is 0 and xo, yo and rz keep whatever the caller had in them, so jest has
// to be tested before they are used.
void RzednaSpodu(const TZbiorNMT& z, double x, double y, uint8_t& jest, double& xo, double& yo,
                 double& rz) {
  jest = 0;
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TTrojkatNMT& tr = z.Trojkaty[U(t)];
    if (!WTrojkacie(z, t, x, y)) continue;
    jest = 1;
    xo = x;
    yo = y;
    rz = RzednaTrojkata(z, t, x, y) - tr.Typ.Wartosc;
    return;
  }
}

// A position off the ground surface adds nothing, so the profile then starts or ends at the
// nearest crossing found on the chords. The values are narrowed to float, as the profile list
// stores them.
void Probka(double pik, double x, double y) {
  TPunktNaPowierzchni w;
  PunktNaTEREN(pik, x, y, w);
  if (!w.Znaleziony) return;
  TerenNiwelety.Dodaj({static_cast<float>(pik), static_cast<float>(w.Z), static_cast<float>(w.X),
                       static_cast<float>(w.Y)});
}

// Dane and Ilosc have to change together. The erase shifts the later points down by one, so a
// reference to point i or a later one must not be used afterwards.
void UsunZ(TLista<TPunktTerenuNiwelety>& l, int32_t i) {
  l.Dane.erase(l.Dane.begin() + i);
  --l.Ilosc;
}

// The starting count is rebuilt as kept plus eliminated: 80 kept and 20 eliminated read "100 - 20
// = 80". Points dropped by SortujIPrzerzedz are in neither list and so are not counted.
std::string TekstEliminacji() {
  const int32_t zost = TerenNiwelety.Ilosc, elim = TerenNiweletyElim.Ilosc;
  return "(eliminacja hdop=" + txt::FormatFloat("#0.000", wlNMT.EliminacjaH) +
         " ; lmax=" + txt::FormatFloat("#0.00", wlNMT.EliminacjaL) + ") " +
         txt::IntToStr(zost + elim) + " - " + txt::IntToStr(elim) + " = " + txt::IntToStr(zost) +
         " szt.";
}

// Sorting has to come first, because Eliminuj takes neighbours in the list as neighbours in
// chainage, while the samples and crossings are appended in the order they were found.
void Zakoncz() {
  SortujIPrzerzedz();
  if (wlNMT.Eliminacja) Eliminuj(wlNMT.EliminacjaH, wlNMT.EliminacjaL);
}

}  // namespace

double RzednaTrojkataTEREN(int32_t t, double x, double y) { return RzednaTrojkata(TEREN, t, x, y); }
double RzednaTrojkataPROJ(int32_t t, double x, double y) { return RzednaTrojkata(WspP, t, x, y); }
void PunktNaTEREN(double pik, double x, double y, TPunktNaPowierzchni& w) {
  PunktNa(TEREN, pik, x, y, w);
}
void PunktNaPROJ(double pik, double x, double y, TPunktNaPowierzchni& w) {
  PunktNa(WspP, pik, x, y, w);
}
void RzednaSpoduTEREN(double x, double y, uint8_t& jest, double& xo, double& yo, double& z) {
  RzednaSpodu(TEREN, x, y, jest, xo, yo, z);
}
void RzednaSpoduPROJ(double x, double y, uint8_t& jest, double& xo, double& yo, double& z) {
  RzednaSpodu(WspP, x, y, jest, xo, yo, z);
}

// Keeps the last containing triangle, the same choice as PunktNa, and gives -1 when no triangle
// holds the point.
int32_t TrojkatPROJwXY(double x, double y) {
  int32_t w = -1;
  for (int32_t t = 0; t < WspP.IloscTrojkatow; ++t) {
    if (WTrojkacie(WspP, t, x, y)) w = t;
  }
  return w;
}

// On a miss z is set to -1000000, a marker and not a level, so jest decides whether z may be used.
void RzednaPROJwXY(double x, double y, uint8_t& jest, double& z) {
  const int32_t t = TrojkatPROJwXY(x, y);
  if (t < 0) {
    jest = 0;
    z = -1000000.0;
    return;
  }
  const TRogiNMT r = std::as_const(WspP).Rogi(t);
  jest = 1;
  z = nmtgeo::RzednaPlaszczyzny({r.X1, r.Y1, r.Z1}, {r.X2, r.Y2, r.Z2}, {r.X3, r.Y3, r.Z3}, x, y);
}

// The tolerance applies to each axis separately and is strict: a point off by 0.008 in both X and
// Y matches although it is about 0.011 away, while a difference of 0.009 or more on one axis does
// not. Of several matches the last in the list is returned, and -1 when there is none.
int32_t ZnajdzPunktPROJXYZ(double x, double y, double z) {
  int32_t w = -1;
  for (int32_t i = 0; i < PktWsp.Ilosc; ++i) {
    const TPunktPROJ& p = PktWsp[i];
    if (std::fabs(p.X - x) < 0.009 && std::fabs(p.Y - y) < 0.009 && std::fabs(p.Z - z) < 0.009) {
      w = i;
    }
  }
  return w;
}

// The level is ignored, so of points stacked at one plan position the last in the list is
// returned.
int32_t ZnajdzPunktPROJXY(double x, double y) {
  int32_t w = -1;
  for (int32_t i = 0; i < PktWsp.Ilosc; ++i) {
    const TPunktPROJ& p = PktWsp[i];
    if (std::fabs(p.X - x) < 0.009 && std::fabs(p.Y - y) < 0.009) w = i;
  }
  return w;
}

// The letter 'A' takes in all surface types. The area comes from X and Y alone, so a sloping face
// counts with its plan projection, not its true surface.
double PowierzchniaPROJ(char litera) {
  double s = 0;
  for (const TTrojkatNMT& t : std::as_const(WspP).Trojkaty) {
    if (litera == 'A' || t.Typ.Litera == litera) {
      const TRogiNMT r = WspP.Rogi(t);
      s += nmtgeo::PoleTrojkata(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
    }
  }
  return s;
}

namespace {

// A triangle's box as floats from a reference point, each side rounded outwards until the
// double it gives back lies on its side of the exact value: the cells found from it hold all
// the cells of the exact box (a cell more at most). Once the grid is known, the same four
// numbers hold the box's first and last column and row.
struct TPudelkoTrojkata {
  int32_t X1, Y1, X2, Y2;
};

// The cast rounds to the nearest float, which may land above v. With odn 0 and v 0.1 it gives
// about 0.1000000015, so the loop steps down once to about 0.099999994; WGore would keep the first
// value, since it already lies above v.
int32_t WDol(double v, double odn) {
  float f = static_cast<float>(v - odn);
  while (odn + static_cast<double>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return std::bit_cast<int32_t>(f);
}

int32_t WGore(double v, double odn) {
  float f = static_cast<float>(v - odn);
  while (odn + static_cast<double>(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
  return std::bit_cast<int32_t>(f);
}

// Valid only while the box still holds float bits; once the constructor has replaced them with
// column and row numbers, decoding them would give meaningless coordinates.
double Wartosc(double odn, int32_t f) { return odn + static_cast<double>(std::bit_cast<float>(f)); }

}  // namespace

// Builds the cell lists in two passes, a count and a fill, so the triangle indices lie in one
// array without a vector per cell. The grid keeps a reference to the set and reads its corners at
// each query: the set must outlive the grid, and a change to its triangles calls for a new one. An
// empty set leaves trojkaty_ empty, which the queries test first.
TSiatkaTrojkatow::TSiatkaTrojkatow(const TZbiorNMT& z) : z_(z) {
  if (z.IloscTrojkatow == 0) {
    poczatki_.assign(2, 0);
    return;
  }
  // The corners are read once (three reads of points far apart in the list for each triangle):
  // the boxes kept from that pass give the cells of the count and of the fill.
  const TRogiNMT r0 = z.Rogi(0);
  // Boxes are stored relative to a corner of the set because floats are coarse at large plan
  // coordinates: near 5000000 they are 0.5 apart, but for an offset near 1000 only about 0.00006.
  const double ox = r0.X1, oy = r0.Y1;
  double x1 = ox, y1 = oy;
  x0_ = ox;
  y0_ = oy;
  std::vector<TPudelkoTrojkata> pudelka;
  pudelka.reserve(U(z.IloscTrojkatow));
  for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
    const TRogiNMT t = z.Rogi(i);
    const double xmin = std::min({t.X1, t.X2, t.X3}), xmax = std::max({t.X1, t.X2, t.X3});
    const double ymin = std::min({t.Y1, t.Y2, t.Y3}), ymax = std::max({t.Y1, t.Y2, t.Y3});
    x0_ = std::min(x0_, xmin);
    y0_ = std::min(y0_, ymin);
    x1 = std::max(x1, xmax);
    y1 = std::max(y1, ymax);
    pudelka.push_back({WDol(xmin, ox), WDol(ymin, oy), WGore(xmax, ox), WGore(ymax, oy)});
  }
  // The cell side is twice that of a square with the average box area per triangle: 400 triangles
  // over 100 by 100 give sqrt(25) * 2 = 10. The lower bound keeps the divisions below valid when
  // the box has no area.
  g_ = std::max(std::sqrt((x1 - x0_) * (y1 - y0_) / z.IloscTrojkatow) * 2.0, 1e-3);
  // Limits the grid to about 4001 cells each way for long, narrow sets. A strip 10000 by 1 with a
  // million triangles would get a side of 0.2 and some 50000 columns; this raises the side to 2.5.
  g_ = std::max(g_, std::max(x1 - x0_, y1 - y0_) / 4000.0);
  // The extra column and row hold points on the far edge: with a width of 100 and a side of 10, x1
  // falls in column 10, the eleventh.
  nx_ = static_cast<int32_t>((x1 - x0_) / g_) + 1;
  ny_ = static_cast<int32_t>((y1 - y0_) / g_) + 1;
  // A box side rounded outwards can lie just below x0_ and give column -1, so the clamp brings it
  // back into the grid.
  auto kx = [&](double x) { return std::clamp(static_cast<int32_t>(std::floor((x - x0_) / g_)), 0, nx_ - 1); };
  auto ky = [&](double y) { return std::clamp(static_cast<int32_t>(std::floor((y - y0_) / g_)), 0, ny_ - 1); };
  const size_t komorek = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
  auto kazda = [&](const TPudelkoTrojkata& b, auto&& f) {
    for (int32_t r = b.Y1; r <= b.Y2; ++r) {
      for (int32_t c = b.X1; c <= b.X2; ++c) f(static_cast<size_t>(r) * static_cast<size_t>(nx_) + U(c));
    }
  };
  // each cell's count, summed into the end of its run; the fill moves the ends back to the starts
  poczatki_.assign(komorek + 1, 0);
  for (TPudelkoTrojkata& b : pudelka) {
    // The count and the fill must visit exactly the same cells, so the cell numbers are worked out
    // once and written over the box for the fill to read.
    b = {kx(Wartosc(ox, b.X1)), ky(Wartosc(oy, b.Y1)), kx(Wartosc(ox, b.X2)), ky(Wartosc(oy, b.Y2))};
    kazda(b, [&](size_t k) { ++poczatki_[k]; });
  }
  // Counts of 2, 0 and 3 become the ends 2, 2 and 5. The fill lowers each by its own count,
  // leaving the starts 0, 2 and 2, with the extra last entry still 5 as the end of the final cell.
  for (size_t k = 1; k < komorek; ++k) poczatki_[k] += poczatki_[k - 1];
  poczatki_[komorek] = poczatki_[komorek - 1];
  trojkaty_.resize(U(poczatki_[komorek]));
  // rising indices put from each run's end: falling index order within a cell
  for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
    kazda(pudelka[U(i)], [&](size_t k) { trojkaty_[U(--poczatki_[k])] = i; });
  }
}

// The cell lists its triangles from the highest index down, so the first match is the one a full
// scan would end with, and the search can stop there. A point outside the grid is clamped to a
// border cell, where the containment test still decides.
int32_t TSiatkaTrojkatow::OstatniTrojkat(double x, double y) const {
  if (trojkaty_.empty()) return -1;
  // A point of a triangle lies in its bounding box, so in one of the cells it was put in.
  const int32_t cx = std::clamp(static_cast<int32_t>(std::floor((x - x0_) / g_)), 0, nx_ - 1);
  const int32_t cy = std::clamp(static_cast<int32_t>(std::floor((y - y0_) / g_)), 0, ny_ - 1);
  const size_t k = static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx);
  int32_t w = -1;
  for (int32_t j = poczatki_[k]; j < poczatki_[k + 1]; ++j) {
    const int32_t t = trojkaty_[U(j)];
    if (WTrojkacie(z_, t, x, y)) {
      w = t;
      break;
    }
  }
  return w;
}

// Makes the same choice as RzednaSpodu, which stops at the lowest containing index; OstatniTrojkat
// corresponds to PunktNa.
int32_t TSiatkaTrojkatow::PierwszyTrojkat(double x, double y) const {
  if (trojkaty_.empty()) return -1;
  const int32_t cx = std::clamp(static_cast<int32_t>(std::floor((x - x0_) / g_)), 0, nx_ - 1);
  const int32_t cy = std::clamp(static_cast<int32_t>(std::floor((y - y0_) / g_)), 0, ny_ - 1);
  const size_t k = static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx);
  // Falling index order: from the cell's end the first match is the lowest index.
  for (int32_t j = poczatki_[k + 1] - 1; j >= poczatki_[k]; --j) {
    const int32_t t = trojkaty_[U(j)];
    if (WTrojkacie(z_, t, x, y)) return t;
  }
  return -1;
}

// One cell is read and a triangle is entered in it once, so none is counted twice. A point on an
// edge shared by two triangles gives 2.
int32_t TSiatkaTrojkatow::IleZawiera(double x, double y) const {
  if (trojkaty_.empty()) return 0;
  const int32_t cx = std::clamp(static_cast<int32_t>(std::floor((x - x0_) / g_)), 0, nx_ - 1);
  const int32_t cy = std::clamp(static_cast<int32_t>(std::floor((y - y0_) / g_)), 0, ny_ - 1);
  const size_t k = static_cast<size_t>(cy) * static_cast<size_t>(nx_) + U(cx);
  int32_t w = 0;
  for (int32_t j = poczatki_[k]; j < poczatki_[k + 1]; ++j) {
    if (WTrojkacie(z_, trojkaty_[U(j)], x, y)) ++w;
  }
  return w;
}

// ---- terrain line -----------------------------------------------------------------------------

void PrzecieciaCieciwy(const TCieciwaOsi& c, const TIndeksLinii* indeks) {
  const TPunktXY a{c.X1, c.Y1}, b{c.X2, c.Y2};
  std::vector<TPunktOdcinka> p;
  // The chainage is Pik1 plus or minus the distance along the chord: with Pik1 120 and Znak -1, a
  // crossing at distance 3 gets 117. Chords that meet may both report their common end;
  // SortujIPrzerzedz removes such near duplicates later.
  PowierzchniaNaOdcinku(TEREN, indeks, a, b, 0.0, kRegulyOsi, p);
  for (const TPunktOdcinka& q : p)
    TerenNiwelety.Dodaj({static_cast<float>(c.Pik1 + c.Znak * q.Odl), static_cast<float>(q.Rz),
                         static_cast<float>(q.X), static_cast<float>(q.Y)});
}

// The chords follow the direction of travel, so Znak is 1 even when the angles decrease. Pik1
// advances by arc length while crossings are measured along the chord; at radius 100 the two
// differ by about 0.000003 per half-degree step. Equal start and end angles give no chords.
std::vector<TCieciwaOsi> CieciwyLuku(uint8_t kierunek, double pikPocz, double katKon,
                                     double katPocz, double r, double xs, double ys) {
  constexpr double krok = std::numbers::pi / 360.0;  // 0.5 degree
  std::vector<TCieciwaOsi> w;
  double a0 = katPocz, a1 = katKon;
  double znak = 1;
  if (!kierunek) {
    a0 = 2 * std::numbers::pi - katPocz;
    a1 = 2 * std::numbers::pi - katKon;
    znak = -1;
  }
  const double kat = std::fabs(a1 - a0);
  double obr = 0;
  while (obr < kat) {
    const double nast = std::min(obr + krok, kat);
    // The last chord ends at a1 itself and not at a summed angle, so rounding cannot move the end
    // of the arc. A turn of 1.2 degrees gives steps of 0.5, 0.5 and 0.2.
    const double b0 = a0 + znak * obr, b1 = nast >= kat ? a1 : a0 + znak * nast;
    w.push_back({xs + r * std::cos(b0), ys + r * std::sin(b0), xs + r * std::cos(b1),
                 ys + r * std::sin(b1), pikPocz + r * obr, 1});
    obr = nast;
  }
  return w;
}

// Points are computed from the clothoid's origin outwards in both cases. With a 100 and r 200 the
// length is 50: the first chord of an entry starts at pikPocz and counts up, while that of an exit
// starts at pikPocz + 50 and counts down through Znak -1.
std::vector<TCieciwaOsi> CieciwyKlotoidy(bool wejsciowa, double a, double r, double x0,
                                         double y0, double kat, bool lewa, double pikPocz) {
  std::vector<TCieciwaOsi> w;
  // The negated comparisons also turn away NaN, and the caller then gets an empty list.
  if (!(a > 0) || !(r > 0)) return w;
  const double L = a * a / r;
  auto punkt = [&](double l, double& x, double& y) {
    double u = 0.0, v = 0.0;
    tras::SzeregKlotoidy(a, l, 3, u, v);
    // The lateral offset is mirrored for a right turn before it is rotated by kat into plan
    // coordinates.
    if (!lewa) v = -v;
    x = x0 + u * std::cos(kat) - v * std::sin(kat);
    y = y0 + u * std::sin(kat) + v * std::cos(kat);
  };
  for (int i = 0; i < 50; ++i) {
    const double l1 = L * i / 50, l2 = L * (i + 1) / 50;
    TCieciwaOsi c;
    punkt(l1, c.X1, c.Y1);
    punkt(l2, c.X2, c.Y2);
    c.Pik1 = wejsciowa ? pikPocz + l1 : pikPocz + L - l1;
    c.Znak = wejsciowa ? 1 : -1;
    w.push_back(c);
  }
  return w;
}

// Works from the end so that removing point i - 1 leaves the lower indices valid; the kept point
// moves into its place and is compared with the one before. Levels 5.000, 5.003 and 5.004 at
// 10.00, 10.02 and 10.04 shrink to the last point alone.
void SortujIPrzerzedz() {
  auto& d = TerenNiwelety.Dane;
  std::stable_sort(d.begin(), d.begin() + TerenNiwelety.Ilosc,
                   [](const TPunktTerenuNiwelety& a, const TPunktTerenuNiwelety& b) {
                     return a.Pik < b.Pik;
                   });
  // A point near the next one (closer than 0.05 in chainage and 0.0099 in level) goes, unless
  // the line joining its neighbours would pass it by 0.0099 or more: at the foot of a wall the
  // crossings a few centimetres apart hold the wall's height between them.
  for (int32_t i = TerenNiwelety.Ilosc - 1; i >= 1; --i) {
    const auto& a = TerenNiwelety[i - 1];
    const auto& b = TerenNiwelety[i];
    if (!(std::fabs(b.Pik - a.Pik) < 0.05 && std::fabs(b.Rze - a.Rze) < 0.0099)) continue;
    if (i >= 2) {
      const auto& p = TerenNiwelety[i - 2];
      // Levels 2.0, 5.0 and 5.0 at 10.00, 10.02 and 10.04 show the wall case: the line from first
      // to last passes 10.02 at 3.5, so the middle point stays.
      if (!(std::fabs(Funkcje.InterpolujLiniowo(p.Pik, p.Rze, b.Pik, b.Rze, a.Pik) - a.Rze) < 0.0099)) continue;
    }
    UsunZ(TerenNiwelety, i - 1);
  }
}

bool PunktDoEliminacji(double pik0, double rze0, double pik1, double rze1, double pik2, double rze2,
                       float hdop, float lmax, double& tol) {
  return geo::PunktDoEliminacji(pik0, rze0, pik1, rze1, pik2, rze2, hdop, lmax, tol);
}

// One pass in which the first point and the last two are not tested. After a removal i still
// advances, so the point that followed is kept and serves as the left neighbour of the next test:
// with point 1 gone, point 3 is tested between 2 and 4.
void Eliminuj(float hdop, float lmax) {
  int32_t i = 1;
  while (i < TerenNiwelety.Ilosc - 2) {
    const auto& p0 = TerenNiwelety[i - 1];
    const auto& p1 = TerenNiwelety[i];
    const auto& p2 = TerenNiwelety[i + 1];
    double tol = 0.0;
    const bool zostaje = !PunktDoEliminacji(p0.Pik, p0.Rze, p1.Pik, p1.Rze, p2.Pik, p2.Rze, hdop, lmax, tol);
    if (!zostaje) {
      // The copy must be taken before the removal, since p1 refers into the list and would then
      // show the following point.
      TerenNiweletyElim.Dodaj(p1);
      UsunZ(TerenNiwelety, i);
    }
    ++i;
  }
}

TPrzerzedzenie PrzerzedzDoLimitu(const std::vector<double>& x, const std::vector<double>& z, int32_t limit) {
  return geo::PrzerzedzDoLimitu(x, z, limit);
}

std::string TekstTolerancji(double hdop) { return txt::FormatFloat("#0.000", hdop); }

// Keeps the largest tolerance, so the single bound given in the note holds for each line counted.
void TPrzerzedzoneLinie::Dodaj(double hdop) {
  ++Ile;
  Hdop = std::max(Hdop, hdop);
}

std::string NotaPrzerzedzonychLinii(const TPrzerzedzoneLinie& p, int32_t limit, const std::string& kto) {
  if (p.Ile == 0) return {};
  return std::string(p.Wielka) + " przerzedzony do " + std::to_string(limit) + " punktów" + kto +
         " w przekrojach: " + std::to_string(p.Ile) + " szt.; rzędne różnią się od pełnego " + p.Dopelniacz +
         " mniej niż " + TekstTolerancji(p.Hdop) + " m.";
}

// `wszystkie` must not be less than the number of kept points, because the unsigned difference
// would wrap. With 1200 points and 900 kept the text reads "1200 - 300 = 900".
std::string OpisPrzerzedzenia(const TPrzerzedzenie& p, size_t wszystkie) {
  const size_t zost = p.Zostaja.size();
  return "(eliminacja hdop=" + TekstTolerancji(p.Hdop) + " ; lmax=" + txt::FormatFloat("#0.00", p.Lmax) + ") " +
         std::to_string(wszystkie) + " - " + std::to_string(wszystkie - zost) + " = " + std::to_string(zost) +
         " szt.";
}

void UstawEliminacje() {
  TZapytanieWartosci z;
  z.Tytul = " Parametry eliminacja";
  z.Etykiety = {" hdop <0.01,0.1>m =", " lmax <0.1,10.0>m = "};
  z.Wartosci = {txt::FormatFloat("#0.000", wlNMT.EliminacjaH),
                txt::FormatFloat("#0.00", wlNMT.EliminacjaL)};
  z.PoleWyboru = true;
  z.TekstWyboru = "Włącz eliminację";
  z.Wybor = wlNMT.Eliminacja != 0;
  // Cancelling the dialog returns here and leaves the three settings as they were.
  if (!PortyNMT().Wprowadz(z)) return;
  // Guarantees the two entries read below, whatever number the dialog handed back.
  z.Wartosci.resize(2);
  wlNMT.EliminacjaH = Funkcje.TekstNaLiczbeZakres(z.Wartosci[0], 1.0f, 0.001f, 0.01f);
  wlNMT.EliminacjaL = Funkcje.TekstNaLiczbeMin(z.Wartosci[1], 0.01f, 5.0f);
  wlNMT.Eliminacja = z.Wybor ? 1 : 0;
}

void ObliczTerenNiweletyTrasa(uint8_t pytaj, TWynikWpisu& wynik) {
  TerenNiwelety.Oproznij();
  TerenNiweletyElim.Oproznij();
  if (DaneUstawieniaTrasy.TrasaPoprawna) {
    if (pytaj) UstawEliminacje();
    const TOsTrasy os = PortyNMT().OsTrasy();
    // The axis ends are sampled separately because they usually lie inside a triangle, where no
    // TEREN line is crossed.
    Probka(os.PikPocz, os.XPocz, os.YPocz);
    // many chords: each looks only at the lines near it
    const TIndeksLinii indeks(TEREN);
    for (const TCieciwaOsi& c : os.Cieciwy) PrzecieciaCieciwy(c, &indeks);
    Probka(os.PikKon, os.XKon, os.YKon);
  }
  Zakoncz();
  // An invalid route and a route that meets no ground both end with an empty list, so one message
  // names both conditions.
  if (TerenNiwelety.Ilosc == 0) {
    wynik.Ok = 0;
    wynik.Komunikat =
        "Do obliczenia terenu niwelety potrzebne są teren istniejący oraz prawidłowa definicja "
        "trasy.";
    return;
  }
  wynik.Ok = 1;
  wlpro.ObliczonaLiniaNiw = 1;
  wynik.Komunikat = wlNMT.Eliminacja
                        ? "Obliczono teren niwelety dla trasy głównej. Punktów " + TekstEliminacji()
                        : "Obliczono teren niwelety dla trasy głównej. Punktów (eliminacja "
                          "wyłączona) = " +
                              txt::IntToStr(TerenNiwelety.Ilosc) + " szt.";
}

namespace {

// Shared by the straight and the arc. It must follow Zakoncz, since the text reports the final
// counts, and it sets the flags only when the profile has points.
void KomunikatOsi(std::string& komunikat) {
  if (TerenNiwelety.Ilosc == 0) {
    komunikat = "Brak przecięć z terenem istniejącym.";
    return;
  }
  wlpro.ObliczonaLiniaNiw = 1;
  rT.rTerenNiw = 1;
  komunikat = wlNMT.Eliminacja ? "Obliczono teren. Punktów " + TekstEliminacji()
                               : "Obliczono teren. Punktów (eliminacja wyłączona) = " +
                                     txt::IntToStr(TerenNiwelety.Ilosc) + " szt.";
}

}  // namespace

// The end point (xk, yk) comes before the start (xp, yp) in the parameters, while the chord is
// built from start to end. A single chord is searched without building a grid.
void ObliczTerenNiweletyProsta(uint8_t pytaj, std::string& komunikat, float pikPocz, double xk,
                               double yk, double xp, double yp) {
  TerenNiwelety.Oproznij();
  TerenNiweletyElim.Oproznij();
  if (pytaj) UstawEliminacje();
  Probka(pikPocz, xp, yp);
  PrzecieciaCieciwy({xp, yp, xk, yk, pikPocz, 1});
  Probka(pikPocz + nmtgeo::Odleglosc(xp, yp, xk, yk), xk, yk);
  Zakoncz();
  KomunikatOsi(komunikat);
}

// As in CieciwyLuku, the end angle comes before the start angle in the parameters; swapping them
// would still compile.
void ObliczTerenNiweletyLuk(uint8_t kierunek, uint8_t pytaj, std::string& komunikat,
                            float pikPocz, float katKon, float katPocz, double r, double xs,
                            double ys) {
  TerenNiwelety.Oproznij();
  TerenNiweletyElim.Oproznij();
  if (pytaj) UstawEliminacje();
  Probka(pikPocz, xs + r * std::cos(katPocz), ys + r * std::sin(katPocz));
  // A quarter circle already makes about 180 chords, so the line index is built once and shared by
  // them.
  const TIndeksLinii indeks(TEREN);
  for (const TCieciwaOsi& c : CieciwyLuku(kierunek, pikPocz, katKon, katPocz, r, xs, ys)) {
    PrzecieciaCieciwy(c, &indeks);
  }
  Probka(pikPocz + r * (static_cast<double>(katKon) - katPocz), xs + r * std::cos(katKon),
         ys + r * std::sin(katKon));
  Zakoncz();
  KomunikatOsi(komunikat);
}

}  // namespace pelago
