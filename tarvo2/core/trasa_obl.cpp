/*
 * Turns the entered vertices (ZalomyDane) into the computed plan of the route (ZalomyTrasy):
 * shifted coordinates, arcs with clothoids, and chainages reckoned vertex by vertex from the
 * start. ObliczTrase runs the full computation, going on to edges, ramps, cross-fall charts and
 * the works boundary when the vertices pass their checks and no curves overlap;
 * ObliczTrasePoWczytaniu stops after the vertices. Both go through UlozZalomy, which fixes the
 * order: shift, coordinates, check, curves, chainages, overlaps. Results and settings live in
 * globals such as DaneUstawieniaTrasy and RampyT, so a step relies on what earlier steps left
 * there.
 */
#include "tarvo2/core/trasa_obl.h"

#include <algorithm>
#include <cmath>

#include "common/alignment/zalomy_w_punkcie.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/skarpy.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

TOblTrasa OblTrasa;

namespace {
// Raised by ObliczTrase but not by ObliczTrasePoWczytaniu, so a changed number means a full
// computation was started, not that it succeeded.
uint64_t licznikObliczen = 0;
}
uint64_t WersjaObliczeniaTrasy() { return licznikObliczen; }
TPolaczeniaTrasy PolaczeniaTrasy;

namespace {

// Serves both as the radius below which an end vertex counts as having no arc and as the x
// difference below which points count as lying on one vertical line.
constexpr float kTolZalomu = 0.011f;

// A later call overwrites Komunikat, so after several failures the result holds the last text,
// while each text is also passed to DodajBladTrasy.
void Blad(TWynikWpisu& w, const std::string& tekst) {
  w.Ok = 0;
  w.Komunikat = tekst;
  ZmienneProg.DodajBladTrasy(tekst, 1, 0.0f, 0.0f);
}

void BladTrasy(const std::string& tekst, uint8_t flaga = 1) {
  ZmienneProg.DodajBladTrasy(tekst, flaga, 0.0f, 0.0f);
}

std::string Nr(int64_t v) { return txt::IntToStr(v); }

// Offset of one coordinate: as many whole steps of 10000 as bring the value to 9999 or below,
// counted in one step (a loop would run for ever on a huge coordinate).
double PrzesuniecieWspolrzednej(double v) {
  // Negative values fall under this test too, so they are never shifted; NaN and infinity also
  // give 0.
  if (!std::isfinite(v) || v <= 9999.0) return 0.0;
  // For v = 5543210, (5543210 - 9999) / 10000 = 553.3211 rounds up to 554 steps; the shift is
  // 5540000 and 3210 remains. v = 19999 gives exactly one step and leaves 9999.
  double n = std::ceil((v - 9999.0) / 10000.0);
  // The division may round to either side of a whole number, so the count is tested against the
  // condition itself and moved by one step where needed, without dropping below one.
  if (v - n * 10000.0 > 9999.0) n += 1.0;
  if (n > 1.0 && v - (n - 1.0) * 10000.0 <= 9999.0) n -= 1.0;
  return n * 10000.0;
}

// With the main points on the vertex, code that measures from PunktKK2 of the previous vertex
// works the same whether or not that vertex has a curve.
void WszystkiePunktyWWierzcholku(TZalomTrasy& z) {
  const TPunktXY p{z.x, z.y};
  z.PunktPLK = p;
  z.PunktKLK = p;
  z.PunktSLK = p;
  z.PunktPK1 = p;
  z.PunktKK1 = p;
  z.PunktPK2 = p;
  z.PunktKK2 = p;
}

// The curve of one vertex by the routine that fits its straights (a straight whose x difference
// is below 0.01 counts as parallel to the y axis).
void ObliczKrzywa(TZalomTrasy& z, const TPunktXY& p, const TPunktXY& v, const TPunktXY& n,
                  double R, double A1, double A2) {
  // The incoming straight is tested first, so when both straights are near vertical the Pion1
  // routine is taken.
  if (std::fabs(p.x - v.x) < 0.01) {
    OblKlotka.LukZKlotoidamiPion1(z, p.x, p.y, v.x, v.y, n.x, n.y, R, A1, A2);
  } else if (std::fabs(v.x - n.x) < 0.01) {
    OblKlotka.LukZKlotoidamiPion2(z, p.x, p.y, v.x, v.y, n.x, n.y, R, A1, A2);
  } else {
    OblKlotka.LukZKlotoidamiOgolny(z, p.x, p.y, v.x, v.y, n.x, n.y, R, A1, A2);
  }
}

// Labels and the point copies of a plain arc, after the curve routine.
void UzupelnijKrzywa(TZalomTrasy& z, const TPunktXY& p, const TPunktXY& n) {
  // The offset is subtracted along the direction from PunktSLK to Srodek, which puts the label 35
  // units from the arc on the side away from the centre.
  const double d = Funkcje.Azymut(z.PunktSLK.x, z.PunktSLK.y, z.Srodek.x, z.Srodek.y);
  z.OpisX = z.PunktSLK.x - 35.0 * std::cos(d);
  z.OpisY = z.PunktSLK.y - 35.0 * std::sin(d);
  // Without clothoids the entry pair collapses onto the arc's start and the exit pair onto its
  // end. This has to precede the label positions below, which are taken from PunktPK1 and
  // PunktKK2.
  if (z.JestKlotoida == 0) {
    z.PunktPK1 = z.PunktPLK;
    z.PunktKK1 = z.PunktPLK;
    z.PunktKK2 = z.PunktKLK;
    z.PunktPK2 = z.PunktKLK;
  }
  const double e = Funkcje.Azymut(p.x, p.y, z.x, z.y) + PI_POL;
  z.OpisPK1X = z.PunktPK1.x - 35.0 * std::cos(e);
  z.OpisPK1Y = z.PunktPK1.y - 35.0 * std::sin(e);
  const double f = Funkcje.Azymut(z.x, z.y, n.x, n.y) + PI_POL;
  z.OpisKK2X = z.PunktKK2.x - 35.0 * std::cos(f);
  z.OpisKK2Y = z.PunktKK2.y - 35.0 * std::sin(f);
}

// A widening of -999 or more is used as entered; below that the route default applies.
float Poszerzenie(float wpisane, float domyslne) { return wpisane >= -999.0f ? wpisane : domyslne; }

// Main-point chainages of one vertex from the chainage of its point (the shared pass).
void PikietazeWgPrzypadku(TZalomTrasy& z) {
  // PikZalomu must be set before the call; the other inputs are the lengths and tangents left by
  // the curve routine. The four clothoid chainages are narrowed to float, in line with
  // PikietazePojedyncze.
  const tras::PikietazeGlowne p = tras::PikietazeZalomu(
      CechyPrzebiegu(), z.JestLuk != 0, z.JestKlotoida != 0, z.PikZalomu, z.T, z.StycznaPK1,
      z.Klotoida1.L, z.DlugoscLuku, z.Klotoida2.L);
  z.PikPLK = p.PLK;
  z.PikSLK = p.SLK;
  z.PikKLK = p.KLK;
  z.PikPK1 = static_cast<float>(p.PK1);
  z.PikKK1 = static_cast<float>(p.KK1);
  z.PikPK2 = static_cast<float>(p.PK2);
  z.PikKK2 = static_cast<float>(p.KK2);
}

// Chainage of a vertex point reckoned back from the end of its curve.
double PikBazowy(const TZalomTrasy& p) {
  // An arc is shorter than its two tangents, so the next vertex cannot be reckoned from this one's
  // own chainage. With a plain arc, PikZalomu = 200, T = 50 and arc length 90, the arc runs from
  // 150 to 240 and the base is 240 - 50 = 190; adding the distance to the next vertex gives its
  // chainage.
  return tras::PikBazowy(p.JestKlotoida != 0, p.PikKK2, p.StycznaKK2, p.PikKLK, p.T);
}

std::string OpisZalomu(size_t i) {
  return "Załom " + ZalomyDane[i].Opis + " poz. " + Nr(static_cast<int64_t>(i) + 1);
}

// The vertices of ZalomyDane (at least one) laid into ZalomyTrasy about the route's shift, the
// design parameters at chainage 0 and the route's extent set, then the vertices checked and,
// when they pass (the answer), the arcs and chainages computed and their overlaps checked
// (nakladanie). A computation clears the directions of the straights; a read leaves them.
bool UlozZalomy(TOblTrasa& t, bool zerujKierunki, TWynikWpisu& nakladanie) {
  const auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyDane.size();
  // Records kept by resize still hold values of an earlier run in the fields not assigned below.
  ZalomyTrasy.resize(n);
  // The shift has to be known before coordinates are reduced by it, and the hook that follows runs
  // after it is set.
  t.UstawPrzesuniecie();
  if (PolaczeniaTrasy.UzgodnijWspolrzedneNMT) PolaczeniaTrasy.UzgodnijWspolrzedneNMT();
  for (size_t i = 0; i < n; ++i) {
    TZalomTrasy& z = ZalomyTrasy[i];
    const TZalomDane& zd = ZalomyDane[i];
    // The axes change places here: x comes from WspY and y from WspX. UstawPrzesuniecie pairs the
    // shifts the same way, and the two must stay matched.
    z.x = zd.WspY - d.PrzesuniecieX;
    z.y = zd.WspX - d.PrzesuniecieY;
    z.R = zd.R;
    z.Klotoida1.A = zd.A1;
    z.Klotoida2.A = zd.A2;
    if (zerujKierunki) z.KierunekProstej = 0.0;
  }
  t.UstawParametryProjNaPik(0.0);
  t.ObliczZakresTrasy();
  TWynikWpisu zalomy;
  t.SprawdzZalomy(zalomy);
  // SprawdzZalomy may have set a radius to 0 and still report failure, so the curves are not
  // computed on a corrected radius; the caller gets false.
  if (zalomy.Ok == 0) return false;
  t.ObliczLukiKlotoidy();
  t.ObliczPikietaz();
  // An overlap does not change the return value: true means the vertices passed, and the caller
  // has to look at nakladanie separately.
  t.SprawdzNakladanieLukow(nakladanie);
  return true;
}

}  // namespace

const tras::TCechyPrzebiegu& CechyPrzebiegu() {
  // Tarvo2: the clothoid ends' chainages are Singles; a query outside the route takes its end.
  static constexpr tras::TCechyPrzebiegu c{.PikietazePojedyncze = true, .MarginesKonca = 0.0};
  return c;
}

// ---- computation -------------------------------------------------------------------------

void TOblTrasa::ObliczTrase() {
  // Raised before anything can fail, so an empty or rejected route also gets a new number.
  ++licznikObliczen;
  TrasaJakWPliku();
  KomunikatyTrasy.clear();
  auto& d = DaneUstawieniaTrasy;
  // Set even when the computation fails; whether the result can be used is told by TrasaPoprawna.
  d.TrasaAktualna = 1;
  const size_t n = ZalomyDane.size();
  d.LiczbaZalomow = static_cast<int32_t>(n);
  RampyPoprawne = 0;  // until the check after a sound computation says otherwise
  if (n == 0) {
    ZalomyTrasy.clear();
    d.TrasaPoprawna = 0;
    return;
  }
  TWynikWpisu w2;
  const bool zalomyPoprawne = UlozZalomy(*this, true, w2);
  // w2 is filled by the overlap check, which is reached only when the vertices passed, hence the
  // order of the two conditions.
  if (zalomyPoprawne && w2.Ok != 0) {
    OblRAM.ObliczKrawedzie();
    OblRAM.ObliczRampy();
    OblRAM.ObliczWykresySpadkow();
    // The members of PolaczeniaTrasy are hooks that may be unset, so each is tested before it is
    // called.
    if (kTrasa.rSkarpy && PolaczeniaTrasy.PrzeliczKreskiSkarp) {
      PolaczeniaTrasy.PrzeliczKreskiSkarp();
    }
    const bool przekroje = PolaczeniaTrasy.PrzekrojeObliczone && PolaczeniaTrasy.PrzekrojeObliczone();
    if (kTrasa.rGrRobot && przekroje) {
      ObliczGraniceRobot();
    } else {
      // Otherwise a boundary from an earlier computation would remain beside the new route.
      GranicaRobot.clear();
    }
    // Must follow ObliczRampy, since it compares the ramp ends in RampyT and settles
    // RampyPoprawne.
    SprawdzTrasePoObliczeniu();
    d.TrasaPoprawna = 1;
  } else {
    d.TrasaPoprawna = 0;
  }
  // Entry i is the direction of the straight from vertex i - 1 to vertex i; entry 0 keeps the zero
  // given by UlozZalomy. It needs the vertex coordinates alone, so it is also done for a route
  // that failed its checks.
  for (size_t i = 1; i < n; ++i) {
    ZalomyTrasy[i].KierunekProstej = Funkcje.Azymut(ZalomyTrasy[i - 1].x, ZalomyTrasy[i - 1].y,
                                                     ZalomyTrasy[i].x, ZalomyTrasy[i].y);
  }
  // Emptied whatever the outcome, so a failed route does not keep the triangles and contours of
  // the previous one.
  TrojkatyTrasy.clear();
  OdcinkiWarstwic.clear();
  OpisyWarstwic.clear();
  if (d.TrasaPoprawna != 0 && PolaczeniaTrasy.GenerujTrojkatyIWarstwice) {
    PolaczeniaTrasy.GenerujTrojkatyIWarstwice();
  }
}

// Leaves the computation counter, TrasaPoprawna, the ramps and the straights' directions as they
// are. The overlap result is dropped: the answer is true even when curves overlap, though the
// message is still passed on by Blad.
bool TOblTrasa::ObliczTrasePoWczytaniu() {
  KomunikatyTrasy.clear();
  auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyDane.size();
  d.LiczbaZalomow = static_cast<int32_t>(n);
  if (n == 0) {
    ZalomyTrasy.clear();
    return false;
  }
  TWynikWpisu w2;
  return UlozZalomy(*this, false, w2);
}

// One shift for the whole route, taken from the first vertex: later vertices may still exceed 9999
// or turn negative, but the distances between them are kept.
void TOblTrasa::UstawPrzesuniecie() {
  auto& d = DaneUstawieniaTrasy;
  if (ZalomyDane.empty()) return;
  d.PrzesuniecieX = PrzesuniecieWspolrzednej(ZalomyDane[0].WspY);
  d.PrzesuniecieY = PrzesuniecieWspolrzednej(ZalomyDane[0].WspX);
}

// Covers the shifted vertex points and not the curves between them.
void TOblTrasa::ObliczZakresTrasy() {
  auto& d = DaneUstawieniaTrasy;
  if (ZalomyTrasy.empty()) return;
  d.MaxX = d.MinX = ZalomyTrasy[0].x;
  d.MaxY = d.MinY = ZalomyTrasy[0].y;
  for (size_t i = 1; i < ZalomyTrasy.size(); ++i) {
    d.MaxX = std::max(d.MaxX, ZalomyTrasy[i].x);
    d.MinX = std::min(d.MinX, ZalomyTrasy[i].x);
    d.MaxY = std::max(d.MaxY, ZalomyTrasy[i].y);
    d.MinY = std::min(d.MinY, ZalomyTrasy[i].y);
  }
}

// Radii are corrected in ZalomyTrasy and not in ZalomyDane, so the next computation starts from
// the entered radius and reports it again. A correction still counts as a failure. After the
// two-point test the checks run on, so several messages can come from one call.
void TOblTrasa::SprawdzZalomy(TWynikWpisu& wynik) {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  const size_t n = ZalomyTrasy.size();
  if (n < 2) {
    Blad(wynik, "Definicja trasy musi składać się z min 2 punktów!");
    return;
  }
  if (std::fabs(ZalomyTrasy[0].R) > kTolZalomu) {
    ZalomyTrasy[0].R = 0.0f;
    Blad(wynik, "Nie można wpisywać łuku na początku trasy! Zmieniam R=0!");
  }
  if (std::fabs(ZalomyTrasy[n - 1].R) > kTolZalomu) {
    ZalomyTrasy[n - 1].R = 0.0f;
    Blad(wynik, "Nie można wpisywać łuku na końcu trasy! Zmieniam R=0! Załom " +
                    Nr(static_cast<int64_t>(n - 1)) + ".");
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    TZalomTrasy& z = ZalomyTrasy[i];
    // Written as a negation so that a NaN radius is skipped together with zero and negative ones.
    if (!(z.R > 0.0f)) continue;
    const TZalomTrasy& p = ZalomyTrasy[i - 1];
    const TZalomTrasy& q = ZalomyTrasy[i + 1];
    bool wspolliniowe = false;
    // Vertical straights are compared by x, because a slope k grows without bound as the x
    // difference goes to zero.
    if (std::fabs(p.x - z.x) < kTolZalomu && std::fabs(z.x - q.x) < kTolZalomu) {
      wspolliniowe = true;
    } else {
      const TProstaKB k1 = OblKlotka.ProstaKB(p.x, p.y, z.x, z.y);
      const TProstaKB k2 = OblKlotka.ProstaKB(z.x, z.y, q.x, q.y);
      // Slopes of 0.5000 and 0.5005 count as one line. A route that turns straight back on itself
      // has equal slopes too and is caught by the same test.
      wspolliniowe = std::fabs(k1.k - k2.k) < 0.001;
    }
    if (wspolliniowe) {
      z.R = 0.0f;
      Blad(wynik,
           "Nie można wpisywać łuku pomiędzy 3 punkty znajdujęce się na jednej prostej! Zmieniam "
           "R=0! Załom " +
               Nr(static_cast<int64_t>(i)) + ".");
    }
  }
  // two vertices in a row at one place (a file written before the editors refused them)
  for (size_t i = 1; i < n; ++i) {
    // Compares the entered coordinates, before the shift, and includes the first and last
    // vertices, which the loop above leaves out.
    const TZalomDane& a = ZalomyDane[i - 1];
    const TZalomDane& b = ZalomyDane[i];
    if (TenSamPunkt(a.WspY, a.WspX, b.WspY, b.WspX)) {
      Blad(wynik, KomunikatParyWJednymPunkcie(a.Opis, b.Opis, static_cast<int32_t>(i)));
    }
  }
}

// Works strictly from the start to the end: a vertex needs the finished end point and end chainage
// of the one before it. The first and last vertices are handled apart, as they carry no curve.
void TOblTrasa::ObliczLukiKlotoidy() {
  auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyTrasy.size();
  if (n == 0) return;
  {
    TZalomTrasy& z = ZalomyTrasy[0];
    z.JestLuk = 0;
    z.JestKlotoida = 0;
    z.T = 0.0;
    WszystkiePunktyWWierzcholku(z);
    z.PoszerzenieL = 0.0f;
    z.PoszerzenieP = 0.0f;
    // The start vertex has no length, so its main points share the starting chainage from which
    // the rest is reckoned.
    z.PikPLK = z.PikKLK = z.PikSLK = d.PikPoczatkowy;
    z.PikZalomu = d.PikPoczatkowy;
    z.PikPK1 = z.PikKK1 = z.PikPK2 = z.PikKK2 = d.PikPoczatkowy;
    z.StycznaKK2 = 0.0f;
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    TZalomTrasy& z = ZalomyTrasy[i];
    const TZalomDane& zd = ZalomyDane[i];
    z.JestLuk = 0;
    z.JestKlotoida = 0;
    z.T = 0.0;
    // r keeps the radius as it stood on entry and decides between straight and curve, while z.R is
    // set back to the entered value and goes to the curve routine.
    const float r = z.R;
    z.R = zd.R;
    const TPunktXY p{ZalomyTrasy[i - 1].x, ZalomyTrasy[i - 1].y};
    const TPunktXY q{ZalomyTrasy[i + 1].x, ZalomyTrasy[i + 1].y};
    if (r <= 0.01f) {
      z.x = zd.WspY - d.PrzesuniecieX;
      z.y = zd.WspX - d.PrzesuniecieY;
      WszystkiePunktyWWierzcholku(z);
      z.PoszerzenieL = 0.0f;
      z.PoszerzenieP = 0.0f;
      z.OpisX = z.x + 10.0;
      z.OpisY = z.y - 10.0;
      z.Etykieta = " R=0";
      // Both angles are taken looking back along the route, from this vertex to the previous one
      // and from the next one to this.
      z.KatZwrotu = Funkcje.KatProstejEkran(z.x, z.y, p.x, p.y) -
                    Funkcje.KatProstejEkran(q.x, q.y, z.x, z.y);
    } else {
      const TZalomTrasy& zp = ZalomyTrasy[i - 1];
      // The parameters are globals and must be set before the curve routine runs. This vertex has
      // no chainage of its own yet, so the end of the previous curve plus the straight distance to
      // the vertex stands in for it.
      UstawParametryProjNaPik(static_cast<double>(zp.PikKK2) +
                              Funkcje.Odleglosc(zp.PunktKK2.x, zp.PunktKK2.y, z.x, z.y));
      const TPunktXY v{z.x, z.y};
      ObliczKrzywa(z, p, v, q, z.R, zd.A1, zd.A2);
      UzupelnijKrzywa(z, p, q);
      z.PoszerzenieL = Poszerzenie(zd.PoszerzenieL, d.PoszerzenieLDomyslne);
      z.PoszerzenieP = Poszerzenie(zd.PoszerzenieP, d.PoszerzeniePDomyslne);
    }
    // Done inside the loop because the next vertex reads PikKK2 from this one.
    PikietazJednegoZalomu(i);
  }
  if (n >= 2) {
    TZalomTrasy& z = ZalomyTrasy[n - 1];
    z.JestLuk = 0;
    z.JestKlotoida = 0;
    z.T = 0.0;
    WszystkiePunktyWWierzcholku(z);
    z.PoszerzenieL = 0.0f;
    z.PoszerzenieP = 0.0f;
    // The last vertex is given its chainages by ObliczPikietaz, which UlozZalomy calls next and
    // which sets PikKoncowy again from them.
    d.PikKoncowy = z.PikKK2;
  }
}

// Needs i of at least 1 and a vertex i - 1 whose chainages are already finished.
void TOblTrasa::PikietazJednegoZalomu(size_t i) {
  const TZalomTrasy& p = ZalomyTrasy[i - 1];
  TZalomTrasy& z = ZalomyTrasy[i];
  // The distance is rounded to float before it is added to the double base; PikietazeZalomu does
  // the same, so both reckon alike.
  const float d = static_cast<float>(Funkcje.Odleglosc(p.x, p.y, z.x, z.y));
  z.PikZalomu = PikBazowy(p) + d;
  PikietazeWgPrzypadku(z);
}

// Reckons chainages anew from the stored tangents and lengths without touching the geometry, so
// ObliczLukiKlotoidy must have run before. Unlike the loop there, this one includes the last
// vertex.
void TOblTrasa::ObliczPikietaz() {
  auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyTrasy.size();
  if (n == 0) return;
  TZalomTrasy& z0 = ZalomyTrasy[0];
  z0.PikPLK = z0.PikSLK = z0.PikKLK = d.PikPoczatkowy;
  z0.PikPK2 = z0.PikKK2 = d.PikPoczatkowy;
  z0.StycznaKK2 = 0.0f;
  for (size_t i = 1; i < n; ++i) PikietazJednegoZalomu(i);
  d.PikKoncowy = ZalomyTrasy[n - 1].PikKK2;
}

// The same reckoning as PikietazJednegoZalomu for a vertex held outside ZalomyTrasy. pikBazowy
// must already be reckoned back from the end of the previous curve, as PikBazowy does, and v must
// carry its computed tangents and lengths.
void TOblTrasa::PikietazeZalomu(const TZalomTrasy& v, TZalomTrasy& wynik, float pikBazowy,
                                const TPunktXY& poprzedni) const {
  wynik = v;
  const float d = static_cast<float>(Funkcje.Odleglosc(v.x, v.y, poprzedni.x, poprzedni.y));
  wynik.PikZalomu = static_cast<double>(pikBazowy) + d;
  PikietazeWgPrzypadku(wynik);
}

void TOblTrasa::SprawdzNakladanieLukow(TWynikWpisu& wynik) {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  for (size_t i = 1; i < ZalomyTrasy.size(); ++i) {
    // Curves overlap when their tangents together exceed the distance between the vertices: with
    // 100 between them and tangents of 60 and 45, the second curve starts 5 before the first ends.
    // Curves that just touch pass.
    if (ZalomyTrasy[i - 1].PikKK2 > ZalomyTrasy[i].PikPK1) {
      Blad(wynik, " Załom " + ZalomyDane[i - 1].Opis + " poz. " + Nr(static_cast<int64_t>(i)) +
                      " oraz  załom " + ZalomyDane[i].Opis + " poz. " +
                      Nr(static_cast<int64_t>(i) + 1) + " Zachodzą na siebie");
    }
  }
}

void TOblTrasa::SprawdzTrasePoObliczeniu() {
  const auto& d = DaneUstawieniaTrasy;
  const size_t n = ZalomyTrasy.size();
  if (n < 2) BladTrasy("Definicja trasy musi składać się z min 2 punktów (współrzędnych)!");
  for (size_t i = 1; i + 1 < n; ++i) {
    const float a1 = ZalomyDane[i].A1;
    const float a2 = ZalomyDane[i].A2;
    // A parameter under 0.01 counts as zero and one over 1 as given. Such a vertex skips the
    // comparisons below, which would add a second message about the same entry.
    if ((std::fabs(a1) < 0.01f && std::fabs(a2) > 1.0f) ||
        (std::fabs(a2) < 0.01f && std::fabs(a1) > 1.0f)) {
      BladTrasy(OpisZalomu(i) +
                ". Jeden z parametrów (A1 lub A2)=0 drugi różny od zera, nie można obliczyć takiej "
                "krzywej przejściowej.");
      continue;
    }
    // UlozZalomy copied the entered value into Klotoida1.A, so a difference here comes from the
    // curve routine having adjusted it. Differences up to 0.1 are not reported.
    if (a1 > 0.01f && std::fabs(a1 - ZalomyTrasy[i].Klotoida1.A) > 0.1) {
      BladTrasy(OpisZalomu(i) + ".  Zmieniono parametr A1 klotoidy najazdowej z " +
                txt::FormatFloat("#########0.00", a1) + " na   A1=" +
                txt::FormatFloat("#########0.00", ZalomyTrasy[i].Klotoida1.A));
    }
    if (a2 > 0.01f && std::fabs(a2 - ZalomyTrasy[i].Klotoida2.A) > 0.1) {
      BladTrasy(OpisZalomu(i) + ".  Zmieniono parametr A2 klotoidy zjazdowej  z " +
                txt::FormatFloat("#########0.00", a2) + " na   A2=" +
                txt::FormatFloat("#########0.00", ZalomyTrasy[i].Klotoida2.A));
    }
  }
  // Assumed sound until a check below clears it; it also stays 1 when there are no inner vertices
  // or RampyT does not have one row per vertex.
  RampyPoprawne = 1;
  if (n > 2 && RampyT.size() == n) {
    if (RampyT[1].RS1 < d.PikPoczatkowy) {
      BladTrasy("Rampa najazdowa na załomie drugim " + ZalomyDane[1].Opis +
                ", zaczyna się przed początkiem trasy !");
      RampyPoprawne = 0;
    }
    for (size_t i = 1; i < n; ++i) {
      const bool maRampe = ZalomyTrasy[i].JestKlotoida != 0 ||
                           (ZalomyTrasy[i].JestLuk != 0 && ZalomyDane[i].SpadekLuk > 1.9999f);
      if (!maRampe) continue;
      // Finds the nearest earlier vertex with a cross-fall above the limit, not simply the
      // previous one. If vertices 1 and 3 have 4.0 and vertex 2 has 0, the ramp at 3 is compared
      // with the end of the ramp at 1. With none found, row 0 is used.
      size_t j = 0;
      for (size_t k = 0; k < i; ++k) {
        if (ZalomyDane[k].SpadekLuk > 1.999f) j = k;
      }
      if (RampyT[i].RS1 < RampyT[j].RK2) {
        if (!ZalomyDane[i - 1].Opis.empty() || !ZalomyDane[i].Opis.empty()) {
          BladTrasy("Rampy na załomach trasy " + ZalomyDane[i - 1].Opis + " oraz " +
                    ZalomyDane[i].Opis + " zachodzą na siebie !");
        } else {
          BladTrasy("Rampy na załomach trasy " + Nr(static_cast<int64_t>(i)) + " oraz " +
                    Nr(static_cast<int64_t>(i) + 1) + " zachodzą na siebie !");
        }
        RampyPoprawne = 0;
      }
    }
    if (RampyT[n - 2].RK2 > d.PikKoncowy) {
      BladTrasy("Rampa zjazdowa na załomie przedostatnim " + ZalomyDane[n - 2].Opis +
                ", wychodzi poza koniec trasy !");
      RampyPoprawne = 0;
    }
  }
  // This message carries flag 0 instead of 1, and it changes neither RampyPoprawne nor
  // TrasaPoprawna.
  if (!(PolaczeniaTrasy.PrzekrojeObliczone && PolaczeniaTrasy.PrzekrojeObliczone())) {
    BladTrasy(
        "Nieprawidłowe lub nieobliczone dane o przekrojach, nie można obliczyć i rysować granicy "
        "robót!",
        0);
  }
}

// Builds the boundary one side at a time through the shared slope lists: the points go into
// PunktySkarpy, BudujLinieKrawedzi lays the line, and dodajLinie copies it into GranicaRobot. The
// previous contents of these lists are lost, and afterwards they hold the right side.
void TOblTrasa::ObliczGraniceRobot() {
  LiniaGornaSkarpy.clear();
  LiniaDolnaSkarpy.clear();
  PunktySkarpy.clear();
  KreskiSkarpy.clear();
  GranicaRobot.clear();
  const std::vector<TGranicaPrzekroju> przekroje =
      PolaczeniaTrasy.GranicePrzekrojow ? PolaczeniaTrasy.GranicePrzekrojow()
                                        : std::vector<TGranicaPrzekroju>{};
  auto dodajLinie = [] {
    const size_t k = LiniaGornaSkarpy.size();
    // k points give k - 1 segments; m + 1 < k also holds for an empty line, where k - 1 would wrap
    // round in size_t.
    for (size_t m = 0; m + 1 < k; ++m) {
      GranicaRobot.push_back(TOdcinek{LiniaGornaSkarpy[m].x, LiniaGornaSkarpy[m].y,
                                      LiniaGornaSkarpy[m + 1].x, LiniaGornaSkarpy[m + 1].y});
    }
  };
  // The third value marks the side, -1 for the left and 1 for the right.
  for (const auto& p : przekroje) PunktySkarpy.push_back({p.Pik, p.OdsuniecieL, -1.0f});
  OblSkarpy.BudujLinieKrawedzi();
  dodajLinie();
  // GranicaRobot is left alone here because it gathers both sides, while the working lists must be
  // empty before the right side is built.
  LiniaGornaSkarpy.clear();
  LiniaDolnaSkarpy.clear();
  PunktySkarpy.clear();
  for (const auto& p : przekroje) PunktySkarpy.push_back({p.Pik, p.OdsuniecieP, 1.0f});
  OblSkarpy.BudujLinieKrawedzi();
  dodajLinie();
}

// The last row in table order whose chainage is not beyond pik wins, so rows 1 onwards must be
// sorted by chainage. With rows at 100 and 300, chainage 250 takes the row at 100 and 300 takes
// the row at 300. At 50 the default row holds and Pik is set to 50; otherwise Pik is that of the
// row found.
void TOblTrasa::ParametryProjNaPik(float pik, TParametryProjWiersz& wiersz) const {
  wiersz = TabPdk.empty() ? TParametryProjWiersz{} : TabPdk[0];
  wiersz.Pik = pik;
  for (size_t i = 1; i < TabPdk.size(); ++i) {
    if (pik >= TabPdk[i].Pik) wiersz = TabPdk[i];
  }
}

// Although const, this writes the global design parameters, so they describe the last chainage
// asked for and must be set again before work at another place.
void TOblTrasa::UstawParametryProjNaPik(double pik) const {
  TParametryProjWiersz w;
  ParametryProjNaPik(static_cast<float>(pik), w);
  Vp = w.Vp;
  DeltaP = w.DeltaP;
  ParamK = w.ParamK;
  ParamB = w.ParamB;
  ParamI = w.ParamI;
  Hmax = w.Hmax;
  Hmin = w.Hmin;
}

// Computes one vertex without touching ZalomyTrasy or any chainage. The coordinates are taken
// unshifted, so poprzedni and nastepny must be unshifted as well, with x holding WspY and y
// holding WspX.
void TOblTrasa::ObliczZalomPodglad(const TZalomDane& z, const TPunktXY& poprzedni,
                                   const TPunktXY& nastepny, TZalomTrasy& wynik) const {
  const auto& d = DaneUstawieniaTrasy;
  wynik.JestLuk = 0;
  wynik.JestKlotoida = 0;
  wynik.T = 0.0;
  wynik.R = z.R;
  wynik.x = z.WspY;
  wynik.y = z.WspX;
  if (z.R <= 0.01f) {
    WszystkiePunktyWWierzcholku(wynik);
    wynik.PoszerzenieL = 0.0f;
    wynik.PoszerzenieP = 0.0f;
    wynik.OpisX = wynik.x + 10.0;
    wynik.OpisY = wynik.y - 10.0;
    wynik.Etykieta = " BRAK KŁ";
    // Here both directions are taken forwards and the incoming one is subtracted from the outgoing
    // one, unlike in ObliczLukiKlotoidy.
    wynik.KatZwrotu = Funkcje.Azymut(wynik.x, wynik.y, nastepny.x, nastepny.y) -
                      Funkcje.Azymut(poprzedni.x, poprzedni.y, wynik.x, wynik.y);
    return;
  }
  const TPunktXY v{wynik.x, wynik.y};
  ObliczKrzywa(wynik, poprzedni, v, nastepny, z.R, z.A1, z.A2);
  UzupelnijKrzywa(wynik, poprzedni, nastepny);
  wynik.PoszerzenieL = Poszerzenie(z.PoszerzenieL, d.PoszerzenieLDomyslne);
  wynik.PoszerzenieP = Poszerzenie(z.PoszerzenieP, d.PoszerzeniePDomyslne);
}

}  // namespace tarvo2
