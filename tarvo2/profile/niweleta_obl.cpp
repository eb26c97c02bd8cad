/*
 * Turns vertices of the profile lines into elements, each a straight followed by an optional
 * vertical curve, and reads levels from them. The Oblicz functions collect vertices and let Buduj
 * fit the curves, look for overlaps and set the validity flag and error text; the Zakres functions
 * derive the station and level ranges. Results stay in shared globals, and the level functions
 * only read them, so after an edit the elements and the ranges both have to be computed again
 * first. Elements must be in station order, since the lookups are binary searches.
 */
#include "tarvo2/profile/niweleta_obl.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/profile/niweleta_geom.h"
#include "tarvo2/profile/niweleta_porty.h"

namespace tarvo2 {

// Grows with each message of the profile editor's computation and is emptied only when
// ObliczElementyXYRO is asked to do so.
std::vector<KomunikatNiwelety> KomunikatyXYRO;
TZakresRysunkuNiwelety ZakresRysunku;

namespace {

// The variant decides where Buduj reports an error: Glowna and Robocza only set the text,
// XYROLista also passes it to the ports, and XYROEdytor adds it to KomunikatyXYRO.
enum class Wariant { Glowna, XYROLista, XYROEdytor, Robocza };

struct Wierzcholek {
  double x = 0.0;
  double y = 0.0;
  double r = 0.0;
};

std::string TekstRownychSpadkow(int32_t poz) {
  return "Nie można wpisać promienia między tworzące o jednakowym spadku! poz (" +
         std::to_string(poz) + ")";
}

// Curve start and end both fall on the vertex, so the overlap test and the lookups can treat a
// line's end like any other element. Spadek is left for the caller to set.
void ElementBezLuku(ElementNiwelety& e, const Wierzcholek& w) {
  e.Pik = w.x;
  e.Rzedna = w.y;
  e.PikPLK = e.PikKLK = w.x;
  e.RzednaPLK = e.RzednaKLK = w.y;
  e.JestLuk = false;
  e.R = 0.0f;
  e.BladLuku = false;
  e.Wypukly = e.Wklesly = e.Ekstremum = false;
}

// Builds the element list of one grade line; the differences between the four lines follow
// the variant. `el` holds at least w.size() elements.
void Buduj(Wariant v, const std::vector<Wierzcholek>& w, ElementNiwelety* el, bool& poprawna,
           std::string& opis, const std::string& nazwa) {
  const int32_t n = static_cast<int32_t>(w.size());
  // An empty list leaves the validity flag and the text as they were, so callers that need a
  // definite answer must set it themselves.
  if (n == 0) return;
  const bool xyro = v == Wariant::XYROLista || v == Wariant::XYROEdytor;
  if (!xyro) {
    poprawna = true;
    opis.clear();
  }
  ElementBezLuku(el[0], w[0]);
  el[0].Spadek = 0.0f;

  // A curve needs a neighbour on both sides, so only inner vertices get one; with fewer than three
  // vertices the loop does not run.
  for (int32_t k = 1; k <= n - 2; ++k) {
    const Wierzcholek& a = w[k - 1];
    const Wierzcholek& b = w[k];
    const Wierzcholek& c = w[k + 1];
    const float rk = static_cast<float>(b.r);
    const float g1 = niw::SpadekProcentD(a.x, a.y, b.x, b.y);
    const float g2 = niw::SpadekProcentD(b.x, b.y, c.x, c.y);
    ElementNiwelety& e = el[k];
    e.BladLuku = false;
    // A tangent of no length has no direction: no curve can be fitted there either.
    const bool styczneIstnieja = std::fabs(b.x - a.x) >= 1e-7 && std::fabs(c.x - b.x) >= 1e-7;
    // Grades are compared in percent. A radius between tangents of equal grade has no curve to
    // describe, so that case goes to the error branch below.
    if (rk > 0.0f && std::fabs(static_cast<double>(g1) - static_cast<double>(g2)) > 1e-8 &&
        styczneIstnieja) {
      ObliczLukPionowy(e, a.x, a.y, b.x, b.y, c.x, c.y, static_cast<double>(rk));
    } else if (rk > 0.0f) {
      // The element is computed without a curve, and the error flag and radius are set only after
      // the call that fills it.
      ObliczLukPionowy(e, a.x, a.y, b.x, b.y, c.x, c.y, 0.0);
      e.BladLuku = true;
      // The main and working lines keep the radius that was asked for, although no curve was
      // fitted; an XYRO element shows 0.
      e.R = xyro ? 0.0f : rk;
      poprawna = false;
      // Positions in this message count from 1: the second vertex, k = 1, is reported as poz (2).
      opis = TekstRownychSpadkow(k + 1);
      if (v == Wariant::XYROLista) {
        Porty().DodajBladNiwelety("Niw. " + nazwa + ": " + opis, 0, static_cast<float>(b.x),
                                  static_cast<float>(b.y));
      } else if (v == Wariant::XYROEdytor) {
        DodajKomunikatXYRO(opis, 0, static_cast<float>(b.x), static_cast<float>(b.y));
      }
    } else {
      // A radius of zero or less means a plain break of grade and is not an error.
      ObliczLukPionowy(e, a.x, a.y, b.x, b.y, c.x, c.y, 0.0);
    }
  }

  // With a single vertex, element 0 is also the last one and is already complete.
  if (n >= 2) {
    ElementNiwelety& e = el[n - 1];
    ElementBezLuku(e, w[n - 1]);
    const Wierzcholek& a = w[n - 2];
    const Wierzcholek& b = w[n - 1];
    // A last segment of practically no length gets 100% in the XYRO profiles, while the other
    // lines get the 0 that SpadekProcentD returns.
    if (xyro && std::fabs(b.x - a.x) < 1e-8) e.Spadek = 100.0f;
    else e.Spadek = niw::SpadekProcentD(a.x, a.y, b.x, b.y);
  }
  // For XYRO profiles only an overlap makes the line invalid. A radius between equal grades has
  // been reported and its curve dropped above, so the flag is set to true again before the overlap
  // test.
  if (xyro) poprawna = true;

  for (int32_t k = 1; k <= n - 1; ++k) {
    // A curve may start up to 0.001 before the previous one ends. If one ends at 120.000, a start
    // at 119.9995 passes, while 119.998 gives 119.999 < 120 and is an overlap. End vertices take
    // part too, so a curve reaching past the line's end is found as well.
    if (el[k].PikPLK + 0.001 < el[k - 1].PikKLK) {
      poprawna = false;
      switch (v) {
        case Wariant::Glowna:
          // Each overlap overwrites the text, so the last one found is the one that remains. Only
          // the main line also flags the element itself.
          opis = "PROMIENIE (lub promień i wierzchołek) zachodzą na siebie!";
          el[k].BladLuku = true;
          break;
        case Wariant::XYROLista:
        case Wariant::Robocza:
          // Here positions count from 0, while the editor's message below counts the same pair
          // from 1.
          opis = "PROMIENIE (lub promień i wierzchołek) na pozycji " + std::to_string(k - 1) +
                 " oraz " + std::to_string(k) + " zachodzą na siebie.";
          if (v == Wariant::XYROLista) {
            Porty().DodajBladNiwelety("Niw " + nazwa + ": " + opis, 0,
                                      static_cast<float>(w[k].x), static_cast<float>(w[k].y));
          }
          break;
        case Wariant::XYROEdytor:
          opis = "PROMIENIE (lub promień i wierzchołek) na pozycji " + std::to_string(k) +
                 " oraz " + std::to_string(k + 1) + " zachodzą na siebie.";
          // Flag 1 tells an overlap from the equal grades error, which the editor's list receives
          // with flag 0.
          DodajKomunikatXYRO(opis, 1, static_cast<float>(w[k].x), static_cast<float>(w[k].y));
          break;
      }
    }
  }
  // One vertex makes no line, so it is invalid, but there is no error to describe.
  if (v == Wariant::Glowna && n < 2) {
    poprawna = false;
    opis.clear();
  }
}

void ZakresXYRO(NiweletaXYRO& p) {
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  if (n == 0) {
    // A start greater than the end makes an empty range that contains no station. The levels are
    // not written in this case.
    p.PikPoczatkowy = 0.01;
    p.PikKoncowy = -0.01;
    return;
  }
  // The vertices must be in station order, since the ends are simply the first and last of them.
  // The levels are searched over all vertices.
  p.PikPoczatkowy = p.Wierzcholki[0].Pik;
  p.PikKoncowy = p.Wierzcholki[n - 1].Pik;
  p.RzednaMin = p.RzednaMax = p.Wierzcholki[0].Rze;
  for (int32_t k = 1; k < n; ++k) {
    p.RzednaMin = std::min(p.RzednaMin, p.Wierzcholki[k].Rze);
    p.RzednaMax = std::max(p.RzednaMax, p.Wierzcholki[k].Rze);
  }
}

// The elements are computed from the vertices as the project file gives them back.
void ObliczXYRO(NiweletaXYRO& p, Wariant v) {
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  std::vector<Wierzcholek> w(n);
  for (int32_t k = 0; k < n; ++k)
    w[k] = {LiczbaPliku(p.Wierzcholki[k].Pik), LiczbaPliku(p.Wierzcholki[k].Rze),
            LiczbaPliku(p.Wierzcholki[k].R)};
  Buduj(v, w, p.Elementy.data(), p.Poprawna, p.OpisBledu, p.Nazwa);
  ZakresXYRO(p);
  // Cleared only after elements and range are both done, so a cleared mark means that the two
  // match the vertices.
  p.DoPrzeliczenia = false;
}

// Level on a list of station-level points (stations ascending), x strictly inside.
template <typename P>
double RzednaNaPunktach(const P* p, int32_t n, double x) {
  // j is the first point at or after x, so the segment is j - 1 to j. For points (0, 100) and (10,
  // 102), x = 5 gives j = 1 and the level 100 + 2 * 5 / 10 = 101.
  const P* it = std::lower_bound(p, p + n, x, [](const P& a, double v) { return a.Pik < v; });
  int32_t j = static_cast<int32_t>(it - p);
  if (j <= 0) return p[0].Rze;
  if (j >= n) return p[n - 1].Rze;
  return niw::Interpolacja(p[j - 1].Pik, p[j - 1].Rze, p[j].Pik, p[j].Rze, x);
}

// Element found for a chainage inside the line: the first one from 1 on whose curve end is at
// or beyond it.
int32_t ElementDlaPik(const ElementNiwelety* e, int32_t n, double x) {
  // The search starts at 1 so that callers can read element i - 1. With curve ends at 0, 120 and
  // 200, x = 110 finds element 1 and x = 150 element 2.
  const ElementNiwelety* it = std::partition_point(
      e + 1, e + n, [x](const ElementNiwelety& a) { return a.PikKLK < x; });
  int32_t i = static_cast<int32_t>(it - e);
  return std::min(i, n - 1);
}

void RzednaElementow(const ElementNiwelety* e, int32_t n, double x, WynikRzednej& w) {
  if (x <= e[0].Pik) w.Rzedna = e[0].Rzedna;
  else if (x >= e[n - 1].Pik) w.Rzedna = e[n - 1].Rzedna;
  else w.Rzedna = RzednaNaElementach(e, n, x);
}

std::string F(double v) { return txt::FormatFloat("#####0.##", v); }

std::string OpisElementu(const ElementNiwelety* e, int32_t n, double x) {
  const int32_t i = ElementDlaPik(e, n, x);
  // Up to the curve start x lies on the straight from the previous curve's end; beyond it, on the
  // curve of element i. At least two elements are needed because e[i - 1] is read, and both
  // callers rule out fewer.
  if (x <= e[i].PikPLK) {
    return "PIK = " + F(x) + " PROSTA   i=" + txt::FormatFloat("#####0.00", e[i].Spadek) + "%" +
           "  PIK1 = " + F(e[i - 1].PikKLK) + "  PIK2 = " + F(e[i].PikPLK);
  }
  return "PIK = " + F(x) + (e[i].Wypukly ? " LUK wypukły " : " LUK wklęsły ") + "  PLK = " +
         F(e[i].PikPLK) + "  KLK = " + F(e[i].PikKLK) + "  R = " + F(e[i].R);
}

}  // namespace

// ---- element computation ----------------------------------------------------------------

void ObliczLukPionowy(ElementNiwelety& e, double x0, double y0, double x1, double y1, double x2,
                      double y2, double R) {
  // Tarvo2 takes both grades from the points rounded to single precision.
  geo::ObliczLukPionowy(e, x0, y0, x1, y1, x2, y2, R, niw::SpadekProcentD(x0, y0, x1, y1),
                        niw::SpadekProcentD(x1, y1, x2, y2));
}

// A text that cannot be read as a number counts as 0.0, so such a row is placed and ranged as if
// it stood at 0.
double TekstNaLiczbeNiw(const std::string& s) { return txt::StrToFloatDef(s, 0.0); }

// A vertex of the grade line as the project file gives it back (the rows keep what was typed;
// the file holds them in the project's number format).
namespace {

// Station, level and radius of a grade-line row as the file gives them back (miejsca: the
// decimals of the project's format, MiejscaLiczbPliku).
Wierzcholek WierzcholekGNiw(const WierszNiwelety& w, int miejsca) {
  return {LiczbaTekstuPliku(w.Pik, miejsca), LiczbaTekstuPliku(w.Rze, miejsca),
          LiczbaTekstuPliku(w.R, miejsca)};
}

}  // namespace

// Numbers are read with the decimals of the project file, so they match the vertices from which
// ObliczNiweleteGlowna builds its elements.
void PunktGNiwZTekstu(const WierszNiwelety& w, PunktNiwelety& p) {
  const Wierzcholek v = WierzcholekGNiw(w, MiejscaLiczbPliku());
  p.Pik = v.x;
  p.Rze = v.y;
  p.R = v.r;
  p.Opis = txt::Cut(w.Opis, 100);
}

void ZakresNiweletyGlownej() {
  wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  // Without rows the count becomes 0 but the earlier range stays in wlNiw.
  if (WierszeNiwelety.empty()) return;
  // The ends come from the first and last row, which relies on the rows being in station order;
  // the levels need a pass over all rows.
  wlNiw.PikPoczatkowy = TekstNaLiczbeNiw(WierszeNiwelety.front().Pik);
  wlNiw.PikKoncowy = TekstNaLiczbeNiw(WierszeNiwelety.back().Pik);
  double mn = TekstNaLiczbeNiw(WierszeNiwelety.front().Rze), mx = mn;
  for (const auto& w : WierszeNiwelety) {
    const double r = TekstNaLiczbeNiw(w.Rze);
    mn = std::min(mn, r);
    mx = std::max(mx, r);
  }
  wlNiw.RzednaMin = mn;
  wlNiw.RzednaMax = mx;
}

void ZakresTerenuNiwelety() {
  wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
  // As with the grade line, an empty terrain keeps its former range and only the count changes.
  if (WierszeTerenu.empty()) return;
  wlTer.PikPoczatkowy = TekstNaLiczbeNiw(WierszeTerenu.front().Pik);
  wlTer.PikKoncowy = TekstNaLiczbeNiw(WierszeTerenu.back().Pik);
  double mn = TekstNaLiczbeNiw(WierszeTerenu.front().Rze), mx = mn;
  for (const auto& w : WierszeTerenu) {
    const double r = TekstNaLiczbeNiw(w.Rze);
    mn = std::min(mn, r);
    mx = std::max(mx, r);
  }
  wlTer.RzednaMin = mn;
  wlTer.RzednaMax = mx;
}

void ObliczNiweleteGlowna() {
  const int32_t n = static_cast<int32_t>(WierszeNiwelety.size());
  wlNiw.Poprawna = true;
  wlNiw.OpisBledu.clear();
  // Buduj writes into the array without resizing it, so it needs one element for each row
  // beforehand.
  ElementyNiwelety.resize(n);
  std::vector<Wierzcholek> w(n);
  const int miejsca = MiejscaLiczbPliku();
  for (int32_t k = 0; k < n; ++k) w[k] = WierzcholekGNiw(WierszeNiwelety[k], miejsca);
  Buduj(Wariant::Glowna, w, ElementyNiwelety.data(), wlNiw.Poprawna, wlNiw.OpisBledu, "");
  // This also covers the empty line, for which Buduj returns before touching the flag that was set
  // to true above.
  if (n < 2) {
    wlNiw.Poprawna = false;
    wlNiw.OpisBledu.clear();
  }
}

void ObliczNiweleteXYRONr(int32_t i) {
  if (i < 0 || i >= IloscNiwXYRO()) return;
  NiweletaXYRO& p = NiweletyXYRO[i];
  // Unmarked profiles are skipped, so the call costs little when nothing changed; the point edits
  // set the mark.
  if (!p.DoPrzeliczenia) return;
  ObliczXYRO(p, Wariant::XYROLista);
}

// The editor's profile is computed on every call, whether marked or not. With false the new
// messages are added to those already listed.
void ObliczElementyXYRO(bool kasujKomunikaty) {
  if (kasujKomunikaty) KomunikatyXYRO.clear();
  ObliczXYRO(NiweletaXYROBiezaca, Wariant::XYROEdytor);
}

void ObliczNiweleteRobocza() {
  auto& el = NiweletaRobocza.Elementy;
  // The working line keeps its vertices in the elements themselves, so they are copied out before
  // Buduj rewrites the same elements. Where a curve is refused Buduj leaves the requested radius
  // in R, so it is there for the next run.
  std::vector<Wierzcholek> w(el.size());
  for (size_t k = 0; k < el.size(); ++k) w[k] = {el[k].Pik, el[k].Rzedna, el[k].R};
  Buduj(Wariant::Robocza, w, el.data(), NiweletaRobocza.Poprawna, NiweletaRobocza.OpisBledu, "");
  // Labels are made only for a valid line. Buduj does not touch the flag of an empty one, hence
  // the separate test.
  if (NiweletaRobocza.Poprawna && !el.empty()) {
    EtykietyRoboczeRoznicNiwelety();
    EtykietyRoboczeRzednychNiwelety();
  }
}

void DodajKomunikatXYRO(const std::string& tekst, uint8_t flaga, float pik, float rze) {
  KomunikatyXYRO.push_back({pik, rze, txt::Cut(tekst, 255), flaga});
}

void ZakresNiweletyXYNr(int32_t i) {
  if (i < 0 || i >= IloscNiwXY()) return;
  NiweletaXY& p = NiweletyXY[i];
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  // the points as the project file holds them, whichever edit brought them (the table's take,
  // the editor's store and every recompute pass through here)
  for (int32_t k = 0; k < n; ++k) {
    p.Punkty[k].Pik = LiczbaPliku(p.Punkty[k].Pik);
    p.Punkty[k].Rze = LiczbaPliku(p.Punkty[k].Rze);
  }
  if (n == 0) {
    p.PikPoczatkowy = 0.01;
    p.PikKoncowy = -0.01;
    return;
  }
  p.PikPoczatkowy = p.Punkty[0].Pik;
  p.PikKoncowy = p.Punkty[n - 1].Pik;
  p.RzednaMin = p.RzednaMax = p.Punkty[0].Rze;
  for (int32_t k = 1; k < n; ++k) {
    const double r = p.Punkty[k].Rze;
    // Among the later points, a level at or below GranicaPrzerwyXY cannot lower the minimum, so
    // such a point does not stretch the range downwards.
    if (r < p.RzednaMin && r > GranicaPrzerwyXY) p.RzednaMin = r;
    if (r > p.RzednaMax) p.RzednaMax = r;
  }
}

void ZakresRysunkuNiwelety() {
  TZakresRysunkuNiwelety& z = ZakresRysunku;
  // A line sets the base range only when it has at least two points; a single point spans no
  // length.
  const bool g = WierszeNiwelety.size() > 1;
  const bool t = WierszeTerenu.size() > 1;
  auto fs = [](double v) { return static_cast<float>(v); };
  // With both lines present the base range is their union, taken in single precision; with one it
  // is copied unchanged. With neither, the values from before stay and the steps below start from
  // them.
  if (g && t) {
    z.PikKoncowy = std::max(fs(wlNiw.PikKoncowy), fs(wlTer.PikKoncowy));
    z.RzednaMax = std::max(fs(wlNiw.RzednaMax), fs(wlTer.RzednaMax));
    z.PikPoczatkowy = std::min(fs(wlNiw.PikPoczatkowy), fs(wlTer.PikPoczatkowy));
    z.RzednaMin = std::min(fs(wlNiw.RzednaMin), fs(wlTer.RzednaMin));
  } else if (g || t) {
    const WlasnosciNiwelety& w = g ? wlNiw : wlTer;
    z.PikKoncowy = w.PikKoncowy;
    z.RzednaMax = w.RzednaMax;
    z.PikPoczatkowy = w.PikPoczatkowy;
    z.RzednaMin = w.RzednaMin;
  }
  // Widening only ever moves the limits outwards, so the order of the calls below does not matter.
  auto poszerz = [&](double p0, double p1, double rmin, double rmax) {
    z.PikPoczatkowy = std::min(z.PikPoczatkowy, p0);
    z.PikKoncowy = std::max(z.PikKoncowy, p1);
    z.RzednaMin = std::min(z.RzednaMin, rmin);
    z.RzednaMax = std::max(z.RzednaMax, rmax);
  };
  if (!WierszeTerenu.empty())
    poszerz(wlTer.PikPoczatkowy, wlTer.PikKoncowy, wlTer.RzednaMin, wlTer.RzednaMax);
  // Additional profiles count only if they are drawn and have a point, which keeps the reversed
  // range of an empty profile out of the result.
  for (const auto& p : NiweletyXYRO)
    if (p.Rysowana && p.Liczba >= 1)
      poszerz(p.PikPoczatkowy, p.PikKoncowy, p.RzednaMin, p.RzednaMax);
  for (const auto& p : NiweletyXY)
    if (p.Rysowana && p.Liczba >= 1)
      poszerz(p.PikPoczatkowy, p.PikKoncowy, p.RzednaMin, p.RzednaMax);
}

void ObliczTerenNiwelety() {
  PunktyTerenuN.resize(WierszeTerenu.size());
  const int miejsca = MiejscaLiczbPliku();
  for (size_t k = 0; k < WierszeTerenu.size(); ++k) {
    const WierszTerenu& w = WierszeTerenu[k];
    PunktyTerenuN[k].Pik = LiczbaTekstuPliku(w.Pik, miejsca);
    PunktyTerenuN[k].Rze = LiczbaTekstuPliku(w.Rze, miejsca);
  }
  // One point is enough for a valid terrain, while the grade line needs two.
  wlTer.Poprawna = !PunktyTerenuN.empty();
}

// ---- levels at a chainage ---------------------------------------------------------------

double RzednaNaElementach(const ElementNiwelety* e, int32_t n, double x) {
  if (n <= 0) return 0.0;
  // Before the first and after the last vertex the level of that end is held.
  if (n == 1 || x <= e[0].Pik) return e[0].Rzedna;
  if (x >= e[n - 1].Pik) return e[n - 1].Rzedna;
  const int32_t i = ElementDlaPik(e, n, x);
  // ElementDlaPik returns the first element whose curve ends at or after x. So x is either on the
  // straight before that curve, handled here, or on the curve itself.
  if (x <= e[i].PikPLK)
    return niw::Interpolacja(e[i - 1].PikKLK, e[i - 1].RzednaKLK, e[i].PikPLK, e[i].RzednaPLK, x);
  // A convex curve is the top of its circle and takes the upper ordinate; a concave one lies at
  // the bottom and takes the lower.
  if (e[i].Wypukly) return niw::RzednaOkreguGorna(e[i].PikSrodka, e[i].RzednaSrodka, e[i].R, x);
  return niw::RzednaOkreguDolna(e[i].PikSrodka, e[i].RzednaSrodka, e[i].R, x);
}

void RzednaNiweletyGlownej(WynikRzednej& w, double pik) {
  w.Pik = pik;
  const int32_t n = static_cast<int32_t>(ElementyNiwelety.size());
  if (!wlNiw.Poprawna || n == 0) {
    // On this path Rzedna keeps what the caller had in it, so Poprawna has to be checked before
    // the level is used.
    w.Poprawna = false;
    return;
  }
  // The range comes from the rows and the levels from the elements, so ZakresNiweletyGlownej and
  // ObliczNiweleteGlowna must both have run. A station within 0.01 beyond an end is still valid
  // and gets the end's level.
  w.Poprawna = wlNiw.PikPoczatkowy - 0.01 <= pik && pik <= wlNiw.PikKoncowy + 0.01;
  RzednaElementow(ElementyNiwelety.data(), n, pik, w);
}

void RzednaTerenuNiwelety(WynikRzednej& w, double pik) {
  w.Pik = pik;
  const int32_t n = static_cast<int32_t>(PunktyTerenuN.size());
  if (!wlTer.Poprawna || n == 0) {
    w.Poprawna = false;
    return;
  }
  const auto& p = PunktyTerenuN;
  w.Poprawna = p.front().Pik - 0.0001 <= pik && pik <= p.back().Pik + 0.0001;
  w.Rzedna = RzednaNaPunktach(p.data(), n, pik);
}

void RzednaNiweletyNr(int32_t i, WynikRzednej& w, double pik) {
  w.Pik = pik;
  if (i < 0 || i >= IloscNiwXYRO()) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  // The elements are read as they are, without looking at DoPrzeliczenia; a marked profile needs
  // ObliczNiweleteXYRONr first.
  const NiweletaXYRO& p = NiweletyXYRO[i];
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  if (n == 0) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  const ElementNiwelety* e = p.Elementy.data();
  w.Poprawna = e[0].Pik - 0.01 <= pik && pik <= e[n - 1].Pik + 0.01;
  RzednaElementow(e, n, pik, w);
}

void RzednaNiweletyXYNr(int32_t i, WynikRzednej& w, double pik) {
  w.Pik = pik;
  if (i < 0 || i >= IloscNiwXY()) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  const NiweletaXY& p = NiweletyXY[i];
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  if (n == 0) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  const auto* pk = p.Punkty.data();
  w.Poprawna = pk[0].Pik - 0.0001 <= pik && pik <= pk[n - 1].Pik + 0.0001;
  if (pik <= pk[0].Pik) {
    w.Rzedna = pk[0].Rze;
    return;
  }
  if (pik >= pk[n - 1].Pik) {
    w.Rzedna = pk[n - 1].Rze;
    return;
  }
  // Stations are rounded to single precision for choosing segments, while the level is computed
  // from the full values.
  auto s = [pk](int32_t k) { return static_cast<double>(static_cast<float>(pk[k].Pik)); };
  // Segments enclosing the chainage form one run of the station-ordered points.
  const auto* it = std::lower_bound(pk, pk + n, pik, [](const PunktNiweletyXY& a, double v) {
    return static_cast<double>(static_cast<float>(a.Pik)) < v;
  });
  // Stepping back one point gives the segment that reaches pik from the left.
  int32_t j = std::max<int32_t>(0, static_cast<int32_t>(it - pk) - 1);
  // A station that is itself a point belongs to both segments meeting there. With points at 0, 10
  // and 20 and pik = 10, j runs over 0 and 1, so the segment on the right is evaluated last.
  for (; j + 1 < n && s(j) <= pik; ++j) {
    if (s(j + 1) < pik) continue;
    // The segment's rule is shared with Pelago (GranicaPrzerwyXY is its -9999).
    geo::RzednaOdcinkaXY(pik, pk[j].Pik, pk[j].Rze, pk[j + 1].Pik, pk[j + 1].Rze, w.Rzedna,
                         w.Poprawna);
  }
}

void RzednaNiweletyRoboczej(WynikRzednej& w, double pik) {
  w.Pik = pik;
  const auto& el = NiweletaRobocza.Elementy;
  const int32_t n = static_cast<int32_t>(el.size());
  if (n == 0) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  w.Poprawna = el[0].Pik - 0.01 <= pik && pik <= el[n - 1].Pik + 0.01;
  RzednaElementow(el.data(), n, pik, w);
}

// Gives the level on the straight lines between vertices, leaving the curves out. It does not ask
// for wlNiw.Poprawna, so it also answers when radii overlap.
void RzednaWielobokuNiwelety(WynikRzednej& w, double pik) {
  w.Pik = pik;
  const auto& el = ElementyNiwelety;
  const int32_t n = static_cast<int32_t>(el.size());
  if (n == 0) {
    w.Poprawna = false;
    return;
  }
  w.Poprawna = wlNiw.PikPoczatkowy - 0.01 <= pik && pik <= wlNiw.PikKoncowy + 0.01;
  if (pik <= el[0].Pik) {
    w.Rzedna = el[0].Rzedna;
  } else if (pik >= el[n - 1].Pik) {
    w.Rzedna = el[n - 1].Rzedna;
  } else {
    // Starting at the second element guarantees that i - 1 exists for the interpolation.
    const auto it = std::lower_bound(el.begin() + 1, el.end(), pik,
                                     [](const ElementNiwelety& a, double v) { return a.Pik < v; });
    const size_t i = std::min<size_t>(static_cast<size_t>(it - el.begin()), n - 1);
    w.Rzedna = niw::Interpolacja(el[i - 1].Pik, el[i - 1].Rzedna, el[i].Pik, el[i].Rzedna, pik);
  }
}

void RzednaNiweletyXYROBiezacej(WynikRzednej& w, double pik) {
  w.Pik = pik;
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  if (!p.Poprawna || n == 0) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  // Any station is accepted for a valid profile; outside it the level of the nearer end is
  // returned.
  w.Poprawna = true;
  RzednaElementow(p.Elementy.data(), n, pik, w);
}

void RzednaTerenuEdytora(WynikRzednej& w, double pik) {
  w.Pik = pik;
  const int32_t n = static_cast<int32_t>(TerenEdytora.size());
  // The editor's terrain needs two points, unlike the project's terrain, and its margin is 0.001.
  if (n < 2) {
    w.Poprawna = false;
    return;
  }
  const auto& p = TerenEdytora;
  w.Poprawna = p.front().Pik - 0.001 <= pik && pik <= p.back().Pik + 0.001;
  w.Rzedna = RzednaNaPunktach(p.data(), n, pik);
}

void InfoNiweletyPik(std::string& tekst, double pik) {
  const int32_t n = static_cast<int32_t>(ElementyNiwelety.size());
  // A line of fewer than two elements is reported as lying ahead, which also keeps it away from
  // OpisElementu. A station exactly on either end counts as outside here, whereas InfoNiweletyXYRO
  // describes the element there.
  if (pik <= wlNiw.PikPoczatkowy || n < 2) {
    tekst = "PIK = " + F(pik) + "  POZA Niweletą - PRZED";
  } else if (pik >= wlNiw.PikKoncowy) {
    tekst = "PIK = " + F(pik) + "  POZA Niweletą - PO";
  } else {
    tekst = OpisElementu(ElementyNiwelety.data(), n, pik);
  }
}

void InfoNiweletyXYRO(std::string& tekst, double pik) {
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  if (!p.Poprawna || n == 0) {
    tekst = "Brak niwelety lub definicja nieprawidłowa.";
  } else if (pik < p.Elementy[0].Pik || n < 2) {
    tekst = "PIK = " + F(pik) + "  POZA Niweletą - PRZED";
  } else if (pik > p.Elementy[n - 1].Pik) {
    tekst = "PIK = " + F(pik) + "  POZA Niweletą - PO";
  } else {
    tekst = OpisElementu(p.Elementy.data(), n, pik);
  }
}

void WybierzNiweleteXYRO(const std::string& nazwa) {
  // The selection is emptied first, so an unknown name leaves no points of the previous profile in
  // use.
  nrNN = -1;
  NiweletaXYROBiezaca.Liczba = 0;
  NiweletaXYROBiezaca.DoPrzeliczenia = false;
  NiweletaXYROBiezaca.Poprawna = false;
  // The search does not stop at a match, so of several profiles with the same name the last is
  // selected.
  for (int32_t i = 0; i < IloscNiwXYRO(); ++i)
    if (NiweletyXYRO[i].Nazwa == nazwa) nrNN = i;
  // The current profile is a copy, so edits to it do not reach NiweletyXYRO by themselves.
  if (nrNN >= 0) NiweletaXYROBiezaca = NiweletyXYRO[nrNN];
}

void WybierzNiweleteXY(const std::string& nazwa) {
  nrNXY = -1;
  NiweletaXYBiezaca.Liczba = 0;
  NiweletaXYBiezaca.Status = false;
  for (int32_t i = 0; i < IloscNiwXY(); ++i)
    if (NiweletyXY[i].Nazwa == nazwa) nrNXY = i;
  // nrNXY keeps the place the copy came from; it stays -1 when no name matched.
  if (nrNXY >= 0) NiweletaXYBiezaca = NiweletyXY[nrNXY];
}

}  // namespace tarvo2
