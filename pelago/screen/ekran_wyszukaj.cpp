// Picking on the drawing: design objects, route vertices, points of the four point lists,
// the break lines and triangles of the working set.
#include <cmath>
#include <cstdlib>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"
#include "pelago/screen/indeks_ekranu.h"
#include "pelago/surfaces/proj.h"

namespace pelago {

// Finds what lies under the cursor or inside the selection window and marks it. Wyszukaj chooses
// between window and single pick; a single pick asks each kind of object for its nearest one and
// keeps the best. Distances are whole pixels, 10000 stands for nothing found, and 10 is the limit
// for marking. Point searches go through screen indexes and one shared acceptance test, which also
// serves the snap functions called by SzukajSnapu. Break lines and triangles of NMT are looked up
// in its index and copied into result records.
TEkranEdit EkranEdit;

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }
constexpr double k2Pi = 6.283185308;

// The fraction is cut, not rounded, so 9.9 pixels gives 9 and still passes a limit of 10.
int32_t Px(double x, double y, int32_t cx, int32_t cy) {
  return static_cast<int32_t>(std::trunc(Funkcje.Odleglosc(EkranX(x), EkranY(y), cx, cy)));
}

// The pixel distance of a segment (10000 beyond 10 pixels of its bounding box), cut.
int32_t OdlOdcinka(double x1, double y1, double x2, double y2, int32_t x, int32_t y) {
  return static_cast<int32_t>(std::trunc(
      Funkcje.OdlegloscOdOdcinka(EkranX(x1), EkranY(y1), EkranX(x2), EkranY(y2), x, y)));
}

bool KatWZakresie(double az, double a1, double a2) {
  if (a2 < k2Pi) return a1 <= az && az <= a2;
  return az >= a1 || az <= a2 - k2Pi;
}

// Ring distance of an arc that passes the angle test, else -1.
int32_t OdlLuku(double xs, double ys, double r, double a1, double a2, int32_t x, int32_t y) {
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  const double az = Funkcje.AzymutPunktow(xs, ys, wx, wy);
  if (!KatWZakresie(az, a1, a2)) return -1;
  // The angle is tested in world coordinates but the distance in pixels, so the radius is
  // converted by taking the screen difference of two points along X.
  const int32_t rp = EkranX(xs + r) - EkranX(xs);
  const double d = Funkcje.Odleglosc(EkranX(xs), EkranY(ys), x, y);
  return static_cast<int32_t>(std::trunc(std::fabs(d - rp)));
}

// A click inside a grid or a triangle generator counts 9 pixels: it selects the object, and a
// line, arc or centre nearer than that still wins.
constexpr int32_t kWewnatrz = 9;

// Presets the kind with index -1 and distance 10000, so a search over an empty list still returns
// a well-defined miss.
void Wynik(TObiektWskazany& w, char rodzaj) { w = {-1, rodzaj, 10000}; }

}  // namespace

// ---- the arc data of the generator records ------------------------------------------------------

TLukGeneratora LukGeneratora(const TGenLuk& g) {
  return {g.Punkty[0].X, g.Punkty[0].Y, g.WartoscLuku, g.ParaLuku[0], g.ParaLuku[1]};
}
TLukGeneratora LukCentrum(const TGenCentrum& g) {
  return {g.Punkty[0].X, g.Punkty[0].Y, g.Wartosc2, g.Para[0], g.Para[1]};
}

// ---- distances of the kinds -----------------------------------------------------------------------

void TEkranEdit::OdlegloscGLin(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'L');
  for (int32_t i = 0; i < GenLinie.Ilosc; ++i) {
    const TGenLinia& g = GenLinie[i];
    const int32_t d = OdlOdcinka(g.Punkty[1].X, g.Punkty[1].Y, g.Punkty[2].X, g.Punkty[2].Y, x, y);
    // The strict comparison keeps the lowest index among equally near objects; the other distance
    // searches follow the same rule.
    if (d < w.Odleglosc) w = {i, 'L', d};
  }
}

void TEkranEdit::OdlegloscGLuk(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'A');
  for (int32_t i = 0; i < GenLuki.Ilosc; ++i) {
    const TLukGeneratora l = LukGeneratora(GenLuki[i]);
    const int32_t d = OdlLuku(l.Xs, l.Ys, l.R, l.A1, l.A2, x, y);
    // OdlLuku returns -1 for a cursor outside the angles. Without the d >= 0 test that would beat
    // every real distance.
    if (d >= 0 && d < w.Odleglosc) w = {i, 'A', d};
  }
}

void TEkranEdit::OdlegloscGSia(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'S');
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  for (int32_t i = 0; i < GenSiatki.Ilosc; ++i) {
    const auto& p = GenSiatki[i].Narozniki;
    // The quadrilateral is split along the diagonal from corner 0 to corner 2 and hit if either
    // half contains the cursor. Hits all count the same, so where grids overlap the last one in
    // the list is taken.
    if (Funkcje.PunktWTrojkacieXY(wx, wy, p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y) ||
        Funkcje.PunktWTrojkacieXY(wx, wy, p[2].X, p[2].Y, p[3].X, p[3].Y, p[0].X, p[0].Y))
      w = {i, 'S', kWewnatrz};
  }
}

// Uses the same inside test and fixed distance as the grids, so among overlapping triangles the
// last in the list is reported.
void TEkranEdit::OdlegloscGTro(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'T');
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  for (int32_t i = 0; i < GenTrojkaty.Ilosc; ++i) {
    const auto& p = GenTrojkaty[i].Wierzcholki;
    if (Funkcje.PunktWTrojkacieXY(wx, wy, p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y))
      w = {i, 'T', kWewnatrz};
  }
}

void TEkranEdit::OdlegloscGCen(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'C');
  for (int32_t i = 0; i < GenCentra.Ilosc; ++i) {
    const TGenCentrum& g = GenCentra[i];
    const TLukGeneratora l = LukCentrum(g);
    int32_t d = -1;
    // A centre with a radius is picked on its arc, one without on the straight line between points
    // 1 and 2.
    if (l.R > 0)
      d = OdlLuku(l.Xs, l.Ys, l.R, l.A1, l.A2, x, y);
    else
      d = OdlOdcinka(g.Punkty[1].X, g.Punkty[1].Y, g.Punkty[2].X, g.Punkty[2].Y, x, y);
    if (d >= 0 && d < w.Odleglosc) w = {i, 'C', d};
  }
}

void TEkranEdit::OdlegloscKsztaC(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'F');
  for (int32_t i = 0; i < FunkcjeCentralne.Ilosc; ++i) {
    const int32_t d = Px(FunkcjeCentralne[i].X, FunkcjeCentralne[i].Y, x, y);
    if (d < w.Odleglosc) w = {i, 'F', d};
  }
}

void TEkranEdit::OdlegloscKsztaL(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'H');
  for (int32_t i = 0; i < FunkcjeLiniowe.Ilosc; ++i) {
    const int32_t d = Px(FunkcjeLiniowe[i].X, FunkcjeLiniowe[i].Y, x, y);
    if (d < w.Odleglosc) w = {i, 'H', d};
  }
}

// Measures to the circle of radius Rs, all the way round and without an angle test. With a radius
// of 40 pixels a click on the centre scores 40, so a roundabout is picked on its rim, not inside
// it.
void TEkranEdit::OdlegloscRondo(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'R');
  for (int32_t i = 0; i < Ronda.Ilosc; ++i) {
    const TRondo& r = Ronda[i];
    const double rs = r.Rs;
    const int32_t rp = EkranX(r.SrodekX + rs) - EkranX(r.SrodekX);
    const double d = Funkcje.Odleglosc(EkranX(r.SrodekX), EkranY(r.SrodekY), x, y);
    const int32_t o = static_cast<int32_t>(std::trunc(std::fabs(d - rp)));
    if (o < w.Odleglosc) w = {i, 'R', o};
  }
}

void TEkranEdit::OdlegloscRondoW(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'W');
  for (int32_t i = 0; i < RondaW.Ilosc; ++i) {
    const TRondoW& r = RondaW[i];
    // The vertex count is limited to the array size; an outline without vertices is skipped
    // because the next step reads the first and last one.
    const int32_t n = std::min<int32_t>(r.iZ, static_cast<int32_t>(r.Zalomy.size()));
    if (n <= 0) continue;
    const auto& z = r.Zalomy;
    // Starts with the closing side from the last vertex back to the first; the loop adds the
    // remaining sides. With a single vertex this is a segment of zero length.
    int32_t best = OdlOdcinka(z[0].PlanX, z[0].PlanY, z[U(n - 1)].PlanX, z[U(n - 1)].PlanY, x, y);
    for (int32_t k = 1; k < n; ++k)
      best = std::min(best, OdlOdcinka(z[U(k - 1)].PlanX, z[U(k - 1)].PlanY, z[U(k)].PlanX, z[U(k)].PlanY, x, y));
    if (best < w.Odleglosc) w = {i, 'W', best};
  }
}

void TEkranEdit::ZaznaczObiekt(int32_t x, int32_t y, TObiektWskazany& w) const {
  w = {-1, ' ', 10000};
  using F = void (TEkranEdit::*)(int32_t, int32_t, TObiektWskazany&) const;
  // The order settles ties, because only a smaller distance replaces the result. A line at 9
  // pixels is found before a grid that also counts 9 and keeps its place, while a centre at 9
  // pixels comes after the grid and loses.
  const F kolejnosc[] = {&TEkranEdit::OdlegloscGLin,  &TEkranEdit::OdlegloscGLuk,
                         &TEkranEdit::OdlegloscGSia,  &TEkranEdit::OdlegloscGTro,
                         &TEkranEdit::OdlegloscGCen,  &TEkranEdit::OdlegloscKsztaC,
                         &TEkranEdit::OdlegloscKsztaL, &TEkranEdit::OdlegloscRondo,
                         &TEkranEdit::OdlegloscRondoW};
  for (F f : kolejnosc) {
    TObiektWskazany o;
    (this->*f)(x, y, o);
    if (o.Odleglosc < w.Odleglosc) w = o;
  }
  // Marks are cleared before the distance is tested, so a click on empty ground removes the
  // selection and at most one generator stays marked.
  for (auto& g : GenLinie) g.Zaznaczony = 0;
  for (auto& g : GenLuki) g.Zaznaczony = 0;
  for (auto& g : GenSiatki) g.Zaznaczony = 0;
  for (auto& g : GenTrojkaty) g.Zaznaczony = 0;
  for (auto& g : GenCentra) g.Zaznaczony = 0;
  if (w.Indeks < 0 || w.Odleglosc >= 10) return;
  switch (w.Rodzaj) {
    case 'L': GenLinie[w.Indeks].Zaznaczony = 1; break;
    case 'A': GenLuki[w.Indeks].Zaznaczony = 1; break;
    case 'S': GenSiatki[w.Indeks].Zaznaczony = 1; break;
    case 'C': GenCentra[w.Indeks].Zaznaczony = 1; break;
    case 'T': GenTrojkaty[w.Indeks].Zaznaczony = 1; break;
    // Kinds F, H, R and W are returned in w but set no mark here.
    default: break;
  }
}

// Looks only at the vertices present both in the route settings count and in the list, so a count
// larger than the list cannot run past its end.
void TEkranEdit::NajblizszyZalomTrasy(int32_t x, int32_t y, TObiektWskazany& w) const {
  Wynik(w, 'Z');
  const int32_t n = std::min<int32_t>(DaneUstawieniaTrasy.IloscZalomow, ZalomyTrasy.Ilosc);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t d = Px(ZalomyTrasy[i].X, ZalomyTrasy[i].Y, x, y);
    if (d < w.Odleglosc) w = {i, 'Z', d};
  }
}

// The search runs over ZalomyTrasy but the mark goes into ZalomyDane at the same index, so the two
// must keep the same order. The size test covers a shorter ZalomyDane.
void TEkranEdit::ZaznaczZalomTrasy(int32_t x, int32_t y, TObiektWskazany& w) const {
  NajblizszyZalomTrasy(x, y, w);
  for (auto& z : ZalomyDane) z.Zaznaczony = 0;
  if (w.Indeks >= 0 && w.Odleglosc < 10 && U(w.Indeks) < ZalomyDane.size())
    ZalomyDane[U(w.Indeks)].Zaznaczony = 1;
}

// Sorts the corners per axis and records the drag direction from X before swapping. Corners (50,
// 10) and (20, 40) become (20, 10) and (50, 40) with KierunekOkna 0. A second call on the sorted
// corners would give 1, so run it once for each newly drawn window.
void TEkranEdit::UporzadkujOkno() const {
  TStanEdycjiEkranu& s = StanEdycjiEkranu();
  if (s.Naroznik2.X < s.Naroznik1.X) {
    std::swap(s.Naroznik1.X, s.Naroznik2.X);
    s.KierunekOkna = 0;
  } else {
    s.KierunekOkna = 1;
  }
  if (s.Naroznik2.Y < s.Naroznik1.Y) std::swap(s.Naroznik1.Y, s.Naroznik2.Y);
  OknoZaznaczenia.Min = s.Naroznik1;
  OknoZaznaczenia.Max = s.Naroznik2;
}

int32_t TEkranEdit::Wyszukaj(int32_t x, int32_t y) const {
  TStanEdycjiEkranu& s = StanEdycjiEkranu();
  UporzadkujOkno();
  auto komunikat = [](const std::string& t) {
    if (OknoGlowne().Komunikat) OknoGlowne().Komunikat(t);
  };
  const double dl = Funkcje.Odleglosc(s.Naroznik1.X, s.Naroznik1.Y, s.Naroznik2.X, s.Naroznik2.Y);
  // A diagonal over 3.0 counts as a window; anything shorter is taken as a click and searched at
  // x, y. The test needs both corners to be set even for a click.
  if (dl > 3.0) {
    int32_t n = 0;
    if (s.TrybWyboru == 'G') {
      for (ListaGen l : {ListaGen::Linie, ListaGen::Siatki, ListaGen::Luki, ListaGen::Centra,
                         ListaGen::Trojkaty}) {
        const auto& f = PortyEkranu().Listy[static_cast<size_t>(l)].ZaznaczOknem;
        // The running count passes through each hook, so the result covers all lists. Unset hooks
        // leave it unchanged.
        if (f) n = f(n);
      }
      komunikat("Znaleziono " + std::to_string(n) + " obiektów.");
      return n;
    }
    if (s.TrybWyboru == 'T') {
      if (PortyEkranu().ZaznaczZalomyWOknie) n = PortyEkranu().ZaznaczZalomyWOknie(0);
      komunikat("Znaleziono " + std::to_string(n) + " załomów trasy.");
      return n;
    }
    return 0;
  }
  TObiektWskazany w;
  if (s.TrybWyboru == 'G') {
    ZaznaczObiekt(x, y, w);
  } else if (s.TrybWyboru == 'T') {
    ZaznaczZalomTrasy(x, y, w);
  } else {
    return 0;
  }
  if (w.Odleglosc < 10) {
    komunikat("Znaleziono obiekt.");
    return 1;
  }
  return 0;
}

// ---- point searches ---------------------------------------------------------------------------

namespace {

// The nearest point of an index and the acceptance box of `pole` pixels.
template <class V>
void Szukaj(const TIndeksPunktowEkranu& ind, const V& v, int32_t x, int32_t y, int32_t pole,
            TPunktWskazany& p) {
  // Clears the result first, so an empty index returns Indeks -1 and zero coordinates.
  p.Indeks = -1;
  p.X = p.Y = p.Z = 0;
  p.Znaleziony = 0;
  int64_t m = 0;
  const int32_t i = ind.Najblizszy(PrzeksztalceniePlanu(), x, y, m);
  if (i < 0) return;
  // The index number is used directly on v, so ind must have been built from the same list in its
  // present order.
  const auto& q = v[U(i)];
  p.Indeks = i;
  p.X = q.X;
  p.Y = q.Y;
  p.Z = q.Z;
  const int64_t bx = EkranX(q.X), by = EkranY(q.Y);
  // The test is a square, not a circle, and excludes its edge: with pole = 20, a point 19 pixels
  // off on both axes passes, one 20 off on either fails. On failure index and coordinates stay
  // filled, so callers must go by Znaleziony.
  p.Znaleziony = std::llabs(bx - x) < pole && std::llabs(by - y) < pole ? 1 : 0;
}

void Bitmapa() {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

// Mode Y gives the yellow readout and R the grey-red one; with another mode the search only
// returns its result.
void Odczyt(const TPunktWskazany& p, char tryb, int32_t x, int32_t y, const std::string& l1,
            const std::string& l2) {
  if (tryb == 'Y') InfoPunktEkran(p, true, x, y, l1, l2, "");
  if (tryb == 'R') InfoPunktEkran(p, false, x, y, l1, l2, "");
}

std::string Pierwsza(const TPunktWskazany& p) {
  return Funkcje.WspolrzedneNaTekst(p.X, p.Y) + "  Z = " + Funkcje.LiczbaNaTekstZwiezle(p.Z);
}

}  // namespace

void TEkranEdit::NajblizszyPunktTEREN(int32_t x, int32_t y, TPunktWskazany& p, char tryb) const {
  Szukaj(IndeksTEREN().Punkty(), TEREN.Punkty, x, y, 20, p);
  if (!p.Znaleziony) return;
  Bitmapa();
  // The point number appears only in mode R, where it is passed as the second line.
  Odczyt(p, tryb, x, y, Pierwsza(p), tryb == 'R' ? "numer = " + std::to_string(p.Indeks) : "");
}

void TEkranEdit::NajblizszyPunktPROJ(int32_t x, int32_t y, TPunktWskazany& p, char tryb) const {
  Szukaj(IndeksWspP().Punkty(), WspP.Punkty, x, y, 20, p);
  if (!p.Znaleziony) return;
  Bitmapa();
  Odczyt(p, tryb, x, y, Pierwsza(p), tryb == 'R' ? "numer = " + std::to_string(p.Indeks) : "");
}

void TEkranEdit::NajblizszyPunktWsp(int32_t x, int32_t y, TPunktWskazany& p, char tryb) const {
  Szukaj(IndeksPktWsp(), PktWsp.Dane, x, y, 20, p);
  // Stored before the test, so a miss also replaces the previously picked point.
  // NajblizszyPunktDomiar shares this variable and does the same.
  WskazanyPunktPROJ = p;
  if (!p.Znaleziony) return;
  Bitmapa();
  Odczyt(p, tryb, x, y, Pierwsza(p), "nr = " + std::to_string(p.Indeks));
}

void TEkranEdit::NajblizszyPunktDomiar(int32_t x, int32_t y, TPunktWskazany& p, char tryb) const {
  Szukaj(IndeksPktDom(), PktDom.Dane, x, y, 20, p);
  WskazanyPunktPROJ = p;
  if (!p.Znaleziony) return;
  Odczyt(p, tryb, x, y, Pierwsza(p), "");
}

namespace {
// Adapts Szukaj for snapping. It searches into a separate q and copies only on success, so a miss
// changes nothing in p but the flag. The true pixel distance is added because Kandydat compares by
// it, while the acceptance square alone would give no ranking.
template <class V>
void Snap(const TIndeksPunktowEkranu& ind, const V& v, int32_t x, int32_t y, TPunktWskazany& p) {
  p.Znaleziony = 0;
  TPunktWskazany q;
  Szukaj(ind, v, x, y, 20, q);
  if (!q.Znaleziony) return;
  p.X = q.X;
  p.Y = q.Y;
  p.Z = q.Z;
  p.Odleglosc = Px(q.X, q.Y, x, y);
  p.Rodzaj = 'K';
  p.Znaleziony = 1;
}
}  // namespace

void TEkranEdit::SnapPunktWsp(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap(IndeksPktWsp(), PktWsp.Dane, x, y, p);
}
void TEkranEdit::SnapPunktPROJ(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap(IndeksWspP().Punkty(), WspP.Punkty, x, y, p);
}
void TEkranEdit::SnapPunktTEREN(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap(IndeksTEREN().Punkty(), TEREN.Punkty, x, y, p);
}
void TEkranEdit::SnapPunktDomiar(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap(IndeksPktDom(), PktDom.Dane, x, y, p);
}

// Accepts points within 50 pixels on each axis, a wider box than the 20 of the other lists, and
// draws no readout.
void TEkranEdit::NajblizszyPunktNMT(int32_t x, int32_t y, TPunktWskazany& p) const {
  Szukaj(IndeksNMT().Punkty(), NMT.Punkty, x, y, 50, p);
}

// Resets l, then accepts a line at up to 20 pixels. End coordinates come from NMT.Konce, not from
// the line record. The end point numbers are not filled here, so a caller that needs them must use
// NajblizszaLiniaNMT.
void TEkranEdit::NajblizszaLiniaNMTBezPunktow(int32_t x, int32_t y, TLiniaWskazana& l) const {
  l = TLiniaWskazana{};
  double d = 0;
  const int32_t i = IndeksNMT().Linie().Najblizszy(PrzeksztalceniePlanu(), x, y, 20.0, d);
  if (i < 0) return;
  const TLiniaNMT& n = std::as_const(NMT).Linie[U(i)];
  const TKonceNMT k = NMT.Konce(n);
  l.Znaleziony = 1;
  l.XA = k.XA;
  l.YA = k.YA;
  l.XB = k.XB;
  l.YB = k.YB;
  l.ZA = k.ZA;
  l.ZB = k.ZB;
  l.Wartosc = n.Wartosc;
  l.Uzytkownika = n.Uzytkownika;
  l.StronaUjemna = n.StronaUjemna;
  l.StronaDodatnia = n.StronaDodatnia;
  l.Indeks = i;
}

void TEkranEdit::NajblizszaLiniaNMT(int32_t x, int32_t y, TLiniaWskazana& l) const {
  NajblizszaLiniaNMTBezPunktow(x, y, l);
  if (!l.Znaleziony) return;
  // Indeks can be used here only because the early return has ruled out a miss.
  l.PunktA = std::as_const(NMT).Linie[U(l.Indeks)].PunktA;
  l.PunktB = std::as_const(NMT).Linie[U(l.Indeks)].PunktB;
}

// Takes the triangle containing the cursor's world point, so no pixel tolerance applies; outside
// the triangles t stays reset. The line and point numbers come from the record, the corner
// coordinates from NMT.Rogi.
void TEkranEdit::TrojkatNMTPodKursorem(int32_t x, int32_t y, TTrojkatWskazany& t) const {
  t = TTrojkatWskazany{};
  const int32_t i = IndeksNMT().Trojkat(EkranNaX(x), EkranNaY(y));
  if (i < 0) return;
  const TTrojkatNMT& n = std::as_const(NMT).Trojkaty[U(i)];
  t.Znaleziony = 1;
  t.Linia1 = n.Linia1;
  t.Linia2 = n.Linia2;
  t.Linia3 = n.Linia3;
  t.Punkt1 = n.Punkt1;
  t.Punkt2 = n.Punkt2;
  t.Punkt3 = n.Punkt3;
  const TRogiNMT r = NMT.Rogi(n);
  t.X1 = r.X1;
  t.Y1 = r.Y1;
  t.X2 = r.X2;
  t.Y2 = r.Y2;
  t.X3 = r.X3;
  t.Y3 = r.Y3;
  t.Z1 = r.Z1;
  t.Z2 = r.Z2;
  t.Z3 = r.Z3;
  t.XS = r.XS();
  t.YS = r.YS();
  t.Indeks = i;
}

}  // namespace pelago
