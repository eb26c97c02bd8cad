/*
 * Draws the route's layers, from tangents, axis and kerbs to station marks and curve tables, on
 * the screen canvas or into a DXF file through the same calls. The geometry is read from shared
 * lists such as ZalomyTrasy and from OblTrasa, so the route has to be computed first. The pen and
 * the DXF layer with its colour are global state: a function sets them before its lines and texts,
 * and they hold until the next change. Curves are turned into point lists and drawn as chords,
 * except that arcs go to DXF as arcs. ZainstalujWarstwyTrasy puts the functions into the hook
 * table through which the layers are called.
 */
#include "pelago/road/trasa_warstwy.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/plaska.h"
#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/trasa_warstwy_spadki.h"

namespace pelago {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kDwaPi = 6.283185308;
constexpr double kStopien = 0.0174532925;
constexpr double kGrad = 63.661977228445607385;  // 200 / pi
// Chords per clothoid, whatever its length or the view's scale.
constexpr int32_t kCieciwy = 50;

// Colour slots of kT used here.
enum Kolor {
  // The values are indices into kT.K, so they cannot be renumbered freely; 12 is left out here.
  kTlo = 0, kStyczne = 1, kProste = 2, kLuki = 3, kKlotoidy = 4, kWspZalom = 5, kWspLukow = 6,
  kOpisLukow = 7, kPikCharakt = 8, kHekto = 9, kGranicaRobot = 10, kKraw = 11, kSchemPol = 13
};

// Label settings kept in rT.
float hWierzcholki() { return rT.Wielkosci[0]; }
// The h values serve as text height and the b values as width, in pairs of neighbouring slots.
// Both pass through RozmiarTekstuT before drawing, while line spacing uses 5 * h directly in
// metres.
float bWierzcholki() { return rT.Wielkosci[1]; }
float hWspLukow() { return rT.Wielkosci[2]; }
float bWspLukow() { return rT.Wielkosci[3]; }
float hOpisPik() { return rT.Wielkosci[4]; }
float bOpisPik() { return rT.Wielkosci[5]; }
float hOpisParam() { return rT.Wielkosci[6]; }
float bOpisParam() { return rT.Wielkosci[7]; }
float hOpisKlot() { return rT.Wielkosci[8]; }
float bOpisKlot() { return rT.Wielkosci[9]; }
float hOpisLuk() { return rT.Wielkosci[10]; }
float bOpisLuk() { return rT.Wielkosci[11]; }
float odOpisPik() { return rT.Wielkosc19; }
float krokOpisPik() { return rT.Wielkosc20; }
float odOpisPik2() { return rT.Wielkosc21; }
bool rOdnosniki() { return rT.Przelacznik1 != 0; }
bool rWspWOpisie() { return rT.Przelaczniki[0] != 0; }
bool rTBWOpisie() { return rT.Przelaczniki[1] != 0; }
bool rSpadekWOpisie() { return rT.Przelaczniki[2] != 0; }
bool rGammaRad() { return rT.Przelaczniki[3] != 0; }
float skalaHekto() { return rT.Ostatnia; }

void Pioro(plat::TColor k) {
  // Without a canvas there is no pen to set and the call does nothing; the DXF colour is set apart
  // from this, in UstawWarstweTT.
  if (plat::Canvas* c = Ekran().bitmapa) c->pen.color = k;
}
void PioroT(int32_t slot) { Pioro(kT.K[static_cast<size_t>(slot)]); }

std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }
std::string Pik(double p) { return Funkcje.PikietazNaTekstZnak(static_cast<float>(p)); }
// Shift added to computed positions when a label prints them. The entered coordinates in
// ZalomyDane are printed without it.
double PrzesX() { return DaneUstawieniaTrasy.PrzesX2; }
double PrzesY() { return DaneUstawieniaTrasy.PrzesY2; }

// Start and end of a vertex's curve.
TPunktXY PoczatekKrzywej(const TZalomTrasy& z) {
  // The clothoid is tested first, because a curve with clothoids begins at PK1, ahead of its
  // circular part. A vertex with no curve is its own start and end, so the straights of RysujOs
  // meet there.
  if (z.JestKlotoida) return z.PunktPK1;
  if (z.JestLuk) return z.PunktPLK;
  return {z.X, z.Y};
}
TPunktXY KoniecKrzywej(const TZalomTrasy& z) {
  if (z.JestKlotoida) return z.PunktKK2;
  if (z.JestLuk) return z.PunktKLK;
  return {z.X, z.Y};
}

// The angle runs counterclockwise from the X axis. For a route direction a, a - pi/2 therefore
// points to the right of travel, a + pi/2 to the left and a + pi backwards: with a = 0 the right
// side is (0, -d).
TPunktXY Przesun(const TPunktXY& p, double kat, double d) {
  return {p.X + d * std::cos(kat), p.Y + d * std::sin(kat)};
}

double KatStopnie(double rad) { return rad * 180.0 / kPi; }

}  // namespace

float RozmiarTekstuT(float rozmiar) {
  // A scale that is zero or negative is replaced by 1 to keep the division valid. Size 2 at scale
  // 1000 gives 2 * 3125 / 1000 = 6.25; a doubled scale halves the result, so a text keeps its size
  // relative to the drawing.
  const double s = SkalaWidoku > 0.0 ? SkalaWidoku : 1.0;
  return static_cast<float>(rozmiar * 125.0 * 25.0 / s);
}

void UstawWarstweTT(const std::string& nazwa) {
  // The prefix goes into the layer name only; the lookup compares the bare name. A name not in the
  // list leaves KolorDXF at the colour of the layer set before.
  WarstwaDXF = WarstwyTT.Prefiks + nazwa;
  for (const TWarstwaDXF& w : WarstwyTT.W)
    if (w.Nazwa == nazwa) KolorDXF = w.Kolor;
}

std::vector<TPunktXY> PunktyKlotoidy(int32_t n, double x0, double y0, double kierunek, double R,
                                     double A, bool odwrotna, double dx, double dy) {
  std::vector<TPunktXY> p;
  // Written as !(x > 0) so that NaN is turned away too. The callers loop from the second point, so
  // an empty list draws nothing.
  if (n < 1 || !(R > 0.0) || !(A > 0.0)) return p;
  // A = 100 and R = 200 give L = 50, which with 50 chords means a point every metre along the
  // curve.
  const double L = A * A / R;
  p.reserve(static_cast<size_t>(n) + 1);
  for (int32_t j = 0; j <= n; ++j) {
    const double l = L * j / n;
    TPunktXY q = odwrotna ? OblKlotka.PunktKlotoidyOdwr(x0, y0, kierunek, R, A, l)
                          : OblKlotka.PunktKlotoidy(x0, y0, kierunek, R, A, l);
    // The shift (dx, dy) is spread along the curve, nothing at the first point and the whole at
    // the last. The start stays in place while the end is brought to where it should join.
    const double f = static_cast<double>(j) / n;
    q.X += dx * f;
    q.Y += dy * f;
    p.push_back(q);
  }
  return p;
}

std::vector<TPunktXY> PunktyLuku(double xs, double ys, double r, double t0, double t1,
                                 bool prawy) {
  std::vector<TPunktXY> p;
  // The angle is measured from the +Y axis, clockwise for a right-hand arc and counterclockwise
  // for a left-hand one; the two differ just in the sign of the x part.
  const auto punkt = [&](double t) {
    return prawy ? TPunktXY{xs + r * std::sin(t), ys + r * std::cos(t)}
                 : TPunktXY{xs - r * std::sin(t), ys + r * std::cos(t)};
  };
  const double roz = t1 - t0;
  const double krok = roz >= 0.0 ? kStopien : -kStopien;
  // Whole one-degree steps, in the direction of t1. From 0 to 0.1 rad there are 5 steps, hence 6
  // points. The cap keeps a wildly large angle from asking for an enormous list.
  const int64_t n = std::min<int64_t>(txt::Trunc(std::fabs(roz) / kStopien), 100000);
  p.reserve(static_cast<size_t>(n) + 2);
  for (int64_t j = 0; j <= n; ++j) p.push_back(punkt(t0 + krok * static_cast<double>(j)));
  // The last whole step seldom falls on t1, so the exact end is added, the seventh point in the
  // 0.1 rad case. Without it the arc would stop short of the following element.
  if (std::fabs(t0 + krok * static_cast<double>(n) - t1) > 1e-12) p.push_back(punkt(t1));
  return p;
}

void KatyLukuDXF(double t0, double t1, bool prawy, double& poczatek, double& koniec) {
  // DXF arcs run counterclockwise, with degrees counted from the +X axis. A right-hand arc runs
  // the other way, so its ends change places: t0 = 0 and t1 = pi/2 give 360 and 450, which is the
  // quarter from 0 to 90 degrees. A left-hand arc needs just the added 90. Results may exceed 360.
  if (prawy) {
    poczatek = (kDwaPi - t1) * 180.0 / kPi + 90.0;
    koniec = (kDwaPi - t0) * 180.0 / kPi + 90.0;
  } else {
    poczatek = t0 * 180.0 / kPi + 90.0;
    koniec = t1 * 180.0 / kPi + 90.0;
  }
}

void RysujLukTrasy(double xs, double ys, double r, double t0, double t1, bool prawy) {
  // In DXF the arc stays one entity with its exact radius; on screen it becomes one-degree chords.
  if (ZapisDXFWlaczony()) {
    double a = 0.0, b = 0.0;
    KatyLukuDXF(t0, t1, prawy, a, b);
    DXFLukGlob(xs, ys, r, a, b);
    return;
  }
  const std::vector<TPunktXY> p = PunktyLuku(xs, ys, r, t0, t1, prawy);
  for (size_t i = 1; i < p.size(); ++i) RysujLinieT(p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y);
}

void RysujKlotoideTrasy(double x0, double y0, double kierunek, double R, double A, bool odwrotna,
                        double dx, double dy) {
  // A clothoid goes out as chords on screen and in DXF alike.
  const std::vector<TPunktXY> p =
      PunktyKlotoidy(kCieciwy, x0, y0, kierunek, R, A, odwrotna, dx, dy);
  for (size_t i = 1; i < p.size(); ++i) RysujLinieT(p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y);
}

// ---- geometry layers ----------------------------------------------------------------------------

void RysujStyczne() {
  UstawWarstweTT("Styczne");
  PioroT(kStyczne);
  for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i)
    RysujLinieT(ZalomyTrasy[i - 1].X, ZalomyTrasy[i - 1].Y, ZalomyTrasy[i].X, ZalomyTrasy[i].Y);
}

void RysujSiatkaT(double x1, double y1, double x2, double y2, double krok, double ramie) {
  UstawWarstweTT("Siatka");
  Pioro(plat::RGB(192, 192, 192));
  // On screen only the crosses that can show are drawn (the snap grid can be 1 cm fine).
  geo::OknoWidoku widok;
  const bool naEkranie = !ZapisDXFWlaczony() && PolSzerokosci > 0 && PolWysokosci > 0;
  if (naEkranie) {
    const int32_t w = static_cast<int32_t>(2 * PolSzerokosci), h = static_cast<int32_t>(2 * PolWysokosci);
    // The view is widened by the arm's length on each side, so a cross whose centre lies just
    // outside still shows the arm that reaches in. Screen y grows downwards, hence the bottom edge
    // from EkranNaY(h).
    widok = {EkranNaX(0) - ramie, EkranNaY(h) - ramie, EkranNaX(w) + ramie, EkranNaY(0) + ramie};
  }
  geo::ZakresSiatki z;
  // A null window means the whole given extent, as DXF needs it. When no range results, nothing is
  // drawn.
  if (!geo::ObliczZakresSiatki(x1, y1, x2, y2, krok, naEkranie ? &widok : nullptr, z)) return;
  for (double x = z.x0; x < z.xk; x += krok)
    for (double y = z.y0; y < z.yk; y += krok) {
      RysujLinieT(x - ramie, y, x + ramie, y);
      RysujLinieT(x, y - ramie, x, y + ramie);
    }
}

void RysujGranicaRobot() {
  if (GranicaRobot.Ilosc <= 0) return;
  UstawWarstweTT("GranicaRobot");
  PioroT(kGranicaRobot);
  for (int32_t i = 0; i < GranicaRobot.Ilosc; ++i) {
    const TOdcinek3D& o = GranicaRobot[i];
    RysujLinieT(o.X1, o.Y1, o.X2, o.Y2);
  }
}

void RysujOs() {
  // Each step draws the straight from the previous vertex's curve end to this one's curve start,
  // then this vertex's own curve. Starting at 1 gives every straight a predecessor.
  for (int32_t k = 1; k < ZalomyTrasy.Ilosc; ++k) {
    const TZalomTrasy& a = ZalomyTrasy[k - 1];
    const TZalomTrasy& z = ZalomyTrasy[k];
    const TPunktXY p = KoniecKrzywej(a), q = PoczatekKrzywej(z);
    // Set again in each pass, because the curve of the previous vertex left another layer and pen
    // active.
    UstawWarstweTT("OsProste");
    PioroT(kProste);
    RysujLinieT(p.X, p.Y, q.X, q.Y);
    if (z.JestKlotoida) {
      UstawWarstweTT("OsKlotoidy");
      PioroT(kKlotoidy);
      RysujKlotoideTrasy(z.PunktPK1.X, z.PunktPK1.Y, z.AzymutK1, z.R, z.Klotoida1.A,
                         z.ZwrotK1 != 0);
      UstawWarstweTT("OsLuki");
      PioroT(kLuki);
      RysujLukTrasy(z.XS, z.YS, z.R, z.KatPoczatkowy, z.KatKoncowy, z.ZwrotPrawy != 0);
      UstawWarstweTT("OsKlotoidy");
      PioroT(kKlotoidy);
      // The second clothoid is drawn from its outer end KK2 inwards, with its own direction and
      // turn, so the same point routine serves both sides.
      RysujKlotoideTrasy(z.PunktKK2.X, z.PunktKK2.Y, z.AzymutK2, z.R, z.Klotoida2.A,
                         z.ZwrotK2 != 0);
    } else if (z.JestLuk) {
      UstawWarstweTT("OsLuki");
      PioroT(kLuki);
      RysujLukTrasy(z.XS, z.YS, z.R, z.KatPoczatkowy, z.KatKoncowy, z.ZwrotPrawy != 0);
    }
  }
}

void RysujKrawezniki() {
  UstawWarstweTT("Krawezniki");
  PioroT(kKraw);
  // The axis vertices and both kerb lists are matched by index, so the shortest one sets the
  // limit. The loop takes inner vertices only; arcs at the two ends belong to
  // RysujKraweznikiKonce.
  const int32_t n = std::min<int32_t>({ZalomyTrasy.Ilosc, static_cast<int32_t>(KrawedzL.size()),
                                       static_cast<int32_t>(KrawedzP.size())});
  for (int32_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    for (const TKrawedzZalomu* k : {&KrawedzL[static_cast<size_t>(i)],
                                    &KrawedzP[static_cast<size_t>(i)]}) {
      if (k->JestLuk)
        RysujLukTrasy(k->Luk.XS, k->Luk.YS, k->Luk.R, k->Luk.KatPoczatkowy, k->Luk.KatKoncowy,
                      k->Luk.ZwrotPrawy != 0);
      // Both flags are needed: the kerb supplies just the start point and the closing shift, while
      // direction, radius and A come from the axis vertex.
      if (k->JestKlotoida && z.JestKlotoida) {
        RysujKlotoideTrasy(k->PunktWej.X, k->PunktWej.Y, z.AzymutK1, z.R, z.Klotoida1.A,
                           z.ZwrotK1 != 0, k->PrzesWejX, k->PrzesWejY);
        RysujKlotoideTrasy(k->PunktWyj.X, k->PunktWyj.Y, z.AzymutK2, z.R, z.Klotoida2.A,
                           z.ZwrotK2 != 0, k->PrzesWyjX, k->PrzesWyjY);
      }
    }
  }
  for (const TOdcinekKrawedzi& o : OdcinkiKrawedzi) RysujLinieT(o.X1, o.Y1, o.X2, o.Y2);
  // These arcs carry no turn of their own; their angles are read as for a right-hand arc,
  // clockwise from +Y.
  for (const TLukKrawedzi& l : LukiKrawedzi) RysujLukTrasy(l.XS, l.YS, l.R, l.KatPocz, l.KatKon, true);
}

void RysujKraweznikiKonce() {
  // front() and back() are undefined on an empty vector, so both lists are checked first.
  if (KrawedzL.empty() || KrawedzP.empty()) return;
  for (const TKrawedzZalomu* k :
       {&KrawedzL.front(), &KrawedzL.back(), &KrawedzP.front(), &KrawedzP.back()}) {
    if (k->JestLuk && k->Luk.R > 0.0)
      RysujLukTrasy(k->Luk.XS, k->Luk.YS, k->Luk.R, k->Luk.KatPoczatkowy, k->Luk.KatKoncowy,
                    k->Luk.ZwrotPrawy != 0);
  }
}

void RysujOdKrawedzi() {
  Pioro(plat::RGB(255, 0, 0));
  const float w = RozmiarTekstuT(40.0f / 125.0f), h = RozmiarTekstuT(50.0f / 125.0f);
  const auto lista = [&](const std::vector<TOdKrawWpis>& l, double strona) {
    for (const TOdKrawWpis& e : l) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(e.Pik);
      const double a = OblTrasa.AzymutTrasyNaPik(e.Pik);
      // strona is 1 for the right side and -1 for the left. With the route heading along +Y, a =
      // pi/2, the right-hand leader points at angle 0 and ends 10 m along +X.
      const TPunktXY q = Przesun(p, a - strona * kPi / 2.0, 10.0);
      RysujLinieT(p.X, p.Y, q.X, q.Y);
      RysujTekstT(std::string(" ").append(Pik(e.Pik)) + "  " + Funkcje.LiczbaNaTekst(e.Odsuniecie), q.X, q.Y, w, h,
                  static_cast<float>(KatStopnie(a) - 90.0));
    }
  };
  lista(OdKrawL, -1.0);
  lista(OdKrawP, 1.0);
}

void RysujPikietyGenerowania() {
  Pioro(plat::RGB(255, 0, 0));
  const float w = RozmiarTekstuT(40.0f / 125.0f), h = RozmiarTekstuT(50.0f / 125.0f);
  for (const TPikTrasy& p : PikiTrasy) {
    const double a = OblTrasa.AzymutTrasyNaPik(p.Pik);
    // The tick goes 5 m to the right of travel, while the text is anchored at the axis point
    // itself.
    const TPunktXY q = Przesun({p.X, p.Y}, a - kPi / 2.0, 5.0);
    RysujLinieT(p.X, p.Y, q.X, q.Y);
    RysujTekstT("  " + Pik(p.Pik), p.X, p.Y, w, h, static_cast<float>(KatStopnie(a) - 90.0));
  }
}

void RysujSchematPolowek() {
  PioroT(kSchemPol);
  const float w = RozmiarTekstuT(40.0f / 125.0f), h = RozmiarTekstuT(50.0f / 125.0f);
  // Same scheme as in RysujOdKrawedzi, with 40 m leaders placed at the station where each
  // assignment begins (PikOd).
  const auto lista = [&](const std::vector<TPrzypisaniePolowki>& l, double strona) {
    for (const TPrzypisaniePolowki& e : l) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(e.PikOd);
      const double a = OblTrasa.AzymutTrasyNaPik(e.PikOd);
      const TPunktXY q = Przesun(p, a - strona * kPi / 2.0, 40.0);
      RysujLinieT(p.X, p.Y, q.X, q.Y);
      RysujTekstT(std::string(" ").append(Pik(e.PikOd)) + "         " + e.Nazwa, q.X, q.Y, w, h,
                  static_cast<float>(KatStopnie(a) - 90.0));
    }
  };
  lista(PrzypisaniaP, 1.0);
  lista(PrzypisaniaL, -1.0);
}

void RysujPasySkarp(int32_t n) {
  Pioro(plat::RGB(255, 0, 0));
  // n is the last index drawn, not a count: 0 draws one strip and a negative value none. The strip
  // count still limits it.
  for (int32_t i = 0; i <= n && i < PasySkarp.Ilosc; ++i) {
    const TPasSkarpy& s = PasySkarp[i];
    RysujLinieT(s.P[0].X, s.P[0].Y, s.P[2].X, s.P[2].Y);
    RysujLinieT(s.P[1].X, s.P[1].Y, s.P[3].X, s.P[3].Y);
  }
}

// ---- labels -------------------------------------------------------------------------------------

void RysujOpisWierzcholki() {
  UstawWarstweTT("OpisWierzcholki");
  PioroT(kWspZalom);
  const float w = RozmiarTekstuT(bWierzcholki()), h = RozmiarTekstuT(hWierzcholki());
  const double d = 5.0 * hWierzcholki();
  // Positions come from the computed vertices and the printed numbers from the entered ones, so
  // both lists must have the index. The X label shows the northing, which is the record's Y.
  const int32_t n = std::min<int32_t>(ZalomyTrasy.Ilosc, static_cast<int32_t>(ZalomyDane.size()));
  for (int32_t i = 0; i < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const TZalomDane& zd = ZalomyDane[static_cast<size_t>(i)];
    RysujTekstPoziomyT(zd.Opis, z.X, z.Y - d, w, h);
    RysujTekstPoziomyT("X = " + F("###############0.00", zd.Y) + " Y = " +
                           F("###############0.00", zd.X),
                       z.X, z.Y - 2.0 * d, w, h);
  }
}

void ZakresZnakow(double s0, double s1, double dzielnik, int32_t& od, int32_t& do_) {
  // Trunc cuts towards zero, so a positive start is raised by one and an end at or below zero
  // lowered by one. For 150 to 1250 with divisor 100 this gives 2 to 12. A mark exactly at a
  // positive start is left out, 200 giving 3, while one at a positive end is kept. When no mark
  // fits, as for 120 to 180, od exceeds do_ and the loops do not run.
  od = static_cast<int32_t>(txt::Trunc(s0 / dzielnik)) + (s0 > 0.0 ? 1 : 0);
  do_ = static_cast<int32_t>(txt::Trunc(s1 / dzielnik)) - (s1 > 0.0 ? 0 : 1);
}

// Gives the last digit for numbers from 0 up, 23 becoming 3 and 10 becoming 0; a negative number
// is returned unchanged.
int32_t EtykietaHekto(int32_t h) {
  while (h > 9) h -= 10;
  return h;
}

void RysujOpisHekto() {
  UstawWarstweTT("OpisHekto");
  PioroT(kHekto);
  const double f = skalaHekto();
  const double s0 = DaneUstawieniaTrasy.PikPocz, s1 = DaneUstawieniaTrasy.PikKon;
  // Null while DXF is written, so the filled marks appear on screen only; the numbers go to both
  // outputs.
  plat::Canvas* c = ZapisDXFWlaczony() ? nullptr : Ekran().bitmapa;
  // a circle filled with the background and its forward half filled with the mark's colour
  const auto znak = [&](const TPunktXY& p, double a, double r, bool kolo, bool polowa) {
    if (!c) return;
    const int32_t x1 = EkranXT(p.X - r), y1 = EkranYT(p.Y + r);
    const int32_t x2 = EkranXT(p.X + r), y2 = EkranYT(p.Y - r);
    if (kolo) {
      c->brush.style = plat::BrushStyle::Solid;
      c->brush.color = kT.K[kTlo];
      c->Ellipse(x1, y1, x2, y2);
    }
    if (polowa) {
      c->brush.style = plat::BrushStyle::Solid;
      c->brush.color = kT.K[kHekto];
      // The radials run from the right of travel, p2, to the left, p1; exchanging them would fill
      // the rear half instead.
      const TPunktXY p1 = Przesun(p, a + kPi / 2.0, r), p2 = Przesun(p, a - kPi / 2.0, r);
      c->Pie(x1, y1, x2, y2, EkranXT(p2.X), EkranYT(p2.Y), EkranXT(p1.X), EkranYT(p1.Y));
      c->brush.color = kT.K[kTlo];
    }
  };
  int32_t od = 0, do_ = 0;
  ZakresZnakow(s0, s1, 1000.0, od, do_);
  const float rozKm = RozmiarTekstuT(static_cast<float>(150.0 * f / 125.0));
  for (int32_t k = od; k <= do_; ++k) {
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(1000.0 * k);
    const double a = OblTrasa.AzymutTrasyNaPik(1000.0 * k);
    znak(p, a, 2.0 * f, true, false);
    // The kilometre number stands 10 * f behind the mark. A full kilometre also comes up in the
    // hectometre loops: station 2000 is k = 2 and h = 20, and there it is labelled 0.
    const TPunktXY t = Przesun(p, a + kPi, 10.0 * f);
    RysujTekstT(std::string(" ").append(std::to_string(k)), t.X, t.Y, rozKm, rozKm,
                static_cast<float>(KatStopnie(a)));
    znak(p, a, 2.0 * f, false, true);
  }
  ZakresZnakow(s0, s1, 100.0, od, do_);
  const float rozHm = RozmiarTekstuT(static_cast<float>(100.0 * f / 125.0));
  for (int32_t h = od; h <= do_; ++h) {
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(100.0 * h);
    const double a = OblTrasa.AzymutTrasyNaPik(100.0 * h);
    znak(p, a, 1.2 * f, true, false);
    RysujTekstT(std::string(" ").append(std::to_string(EtykietaHekto(h))), p.X, p.Y, rozHm, rozHm,
                static_cast<float>(KatStopnie(a)));
  }
  // A second pass, so that the coloured halves lie over the circles and numbers of all
  // hectometres.
  for (int32_t h = od; h <= do_; ++h) {
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(100.0 * h);
    znak(p, OblTrasa.AzymutTrasyNaPik(100.0 * h), 1.2 * f, false, true);
  }
}

void RysujOpisPik() {
  UstawWarstweTT("OpisPik");
  PioroT(kPikCharakt);
  const float wP = RozmiarTekstuT(bOpisPik()), hP = RozmiarTekstuT(hOpisPik());
  const float wA = RozmiarTekstuT(bOpisParam()), hA = RozmiarTekstuT(hOpisParam());
  const auto kierunki = [](double pik, double& a, double& nx, double& ny, double& tx,
                           double& ty) {
    // (nx, ny) is the unit vector to the right of travel and (tx, ty) the one pointing backwards.
    // The labels are placed by combining the two, with their text turned by a - 90 degrees to run
    // across the route.
    a = OblTrasa.AzymutTrasyNaPik(pik);
    nx = std::cos(a - kPi / 2.0);
    ny = std::sin(a - kPi / 2.0);
    tx = std::cos(a + kPi);
    ty = std::sin(a + kPi);
  };
  // a station with two parameter texts
  const auto grupa = [&](const TPunktXY& P, double pik, const std::string& nazwa,
                         const std::string& par1, const std::string& par2) {
    double a, nx, ny, tx, ty;
    kierunki(pik, a, nx, ny, tx, ty);
    const float kat = static_cast<float>(KatStopnie(a) - 90.0);
    // The leader stops 1 m before the distance at which the station text is placed.
    if (rOdnosniki())
      RysujLinieT(P.X, P.Y, P.X + (odOpisPik() - 1.0) * nx, P.Y + (odOpisPik() - 1.0) * ny);
    const double px = P.X + krokOpisPik() * nx, py = P.Y + krokOpisPik() * ny;
    RysujTekstT(par1, px, py, wA, hA, kat);
    // The second parameter text is moved back along the route by 6 times the text setting: 4.8 m
    // for a setting of 0.8. The first keeps the station's own line.
    const double k = 1.2 * 5.0 * hOpisParam();
    RysujTekstT(par2, px + k * tx, py + k * ty, wA, hA, kat);
    const double m = 0.6 * 5.0 * hOpisPik();
    RysujTekstT(nazwa + Pik(pik), P.X + odOpisPik() * nx + m * tx,
                P.Y + odOpisPik() * ny + m * ty, wP, hP, kat);
  };
  const auto pojedyncza = [&](const TPunktXY& P, double pik, const std::string& tekst) {
    double a, nx, ny, tx, ty;
    kierunki(pik, a, nx, ny, tx, ty);
    if (rOdnosniki())
      RysujLinieT(P.X, P.Y, P.X + (odOpisPik() - 1.0) * nx, P.Y + (odOpisPik() - 1.0) * ny);
    const double m = 0.6 * 5.0 * hOpisPik();
    RysujTekstT(tekst, P.X + odOpisPik() * nx + m * tx, P.Y + odOpisPik() * ny + m * ty, wP, hP,
                static_cast<float>(KatStopnie(a) - 90.0));
  };
  const auto konieclLuku = [&](const TPunktXY& P, double pik, const std::string& tekst,
                               bool koniec) {
    double a, nx, ny, tx, ty;
    kierunki(pik, a, nx, ny, tx, ty);
    if (rOdnosniki()) RysujLinieT(P.X, P.Y, P.X + odOpisPik2() * nx, P.Y + odOpisPik2() * ny);
    // The start text is not moved along the route and the end text is moved back twice as far as
    // in pojedyncza. For a setting of 1, PLK, SLK and KLK get 0, 3 and 6 m, and the end texts have
    // their own leader length.
    const double m = koniec ? 1.2 * 5.0 * hOpisPik() : 0.0;
    RysujTekstT(tekst, P.X + odOpisPik() * nx + m * tx, P.Y + odOpisPik() * ny + m * ty, wP, hP,
                static_cast<float>(KatStopnie(a) - 90.0));
  };
  const char* m = "#######0.00";
  // The first and last vertices take part as well; a vertex without a curve is labelled with its
  // own station.
  for (int32_t i = 0; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    if (z.JestKlotoida) {
      const std::string A1 = "A = " + F(m, z.Klotoida1.A), A2 = "A = " + F(m, z.Klotoida2.A);
      const std::string R = "R = " + F(m, z.R);
      grupa(z.PunktPK1, z.PikPK1, "PK1  ", A1, "R = niesk");
      grupa(z.PunktKK1, z.PikKK1, "KK1  ", R, A1);
      pojedyncza(z.PunktSLK, z.PikSLK, "SLK " + Pik(z.PikSLK));
      grupa(z.PunktPK2, z.PikPK2, "PK2  ", R, A2);
      grupa(z.PunktKK2, z.PikKK2, "KK2  ", A2, "R = niesk");
    } else if (z.JestLuk) {
      konieclLuku(z.PunktPLK, z.PikPLK, "PLK " + Pik(z.PikPLK), false);
      pojedyncza(z.PunktSLK, z.PikSLK, "SLK " + Pik(z.PikSLK));
      konieclLuku(z.PunktKLK, z.PikKLK, "KLK " + Pik(z.PikKLK), true);
    } else {
      pojedyncza({z.X, z.Y}, z.PikW, Pik(z.PikW));
    }
  }
}

void RysujOpisPunktyGlowne() {
  UstawWarstweTT("OpisLukiKlotki");
  PioroT(kWspLukow);
  const float w = RozmiarTekstuT(bWspLukow()), h = RozmiarTekstuT(hWspLukow());
  const auto tekst = [&](const char* nazwa, const TPunktXY& p) {
    // The positions are local, so the shift is added back for the printed values, northing under X
    // and easting under Y. The text itself is anchored at the unshifted point.
    RysujTekstPoziomyT(std::string(nazwa) + F("#########.00", p.Y + PrzesY()) + " Y = " +
                           F("#########.00", p.X + PrzesX()),
                       p.X, p.Y, w, h);
  };
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    if (z.JestKlotoida) {
      tekst("PK1 X = ", z.PunktPK1);
      tekst("KK1 X = ", z.PunktKK1);
      tekst("SLK X = ", z.PunktSLK);
      tekst("KK2 X = ", z.PunktKK2);
      tekst("PK2 X = ", z.PunktPK2);
    } else if (z.JestLuk) {
      tekst("PLK X = ", z.PunktPLK);
      tekst("KLK X = ", z.PunktKLK);
      tekst("SLK X = ", z.PunktSLK);
    }
  }
}

void TabelaZalomu(int32_t i, int32_t ktora, std::string& tytul, std::vector<std::string>& linie) {
  // Cleared first, since the caller reuses both objects. Leaving them empty is the sign that there
  // is no table to draw for this index and this ktora.
  tytul.clear();
  linie.clear();
  if (i < 0 || i >= ZalomyTrasy.Ilosc) return;
  const TZalomTrasy& z = ZalomyTrasy[i];
  const char* m = "#####0.00";
  const auto wspolrzedne = [&] {
    if (!rWspWOpisie()) return;
    linie.push_back("X(N)= " + F("###############0.00", z.Y + PrzesY()));
    linie.push_back("Y(E)= " + F("###############0.00", z.X + PrzesX()));
  };
  if (z.JestLuk || z.JestKlotoida) {
    // For a vertex with clothoids ktora 0 selects the first clothoid and 2 the second; these
    // tables have no title. Value 1 is the arc or the plain vertex, and the sole one giving lines
    // when there are no clothoids.
    if (z.JestKlotoida && ktora != 1) {
      const TParametryKlotoidy& k = ktora == 0 ? z.Klotoida1 : z.Klotoida2;
      linie = {"A= " + F(m, k.A),        "L= " + F(m, k.L),  "t[g]= " + F("0.0000", k.Tau * kGrad),
               "Xs= " + F(m, k.Xs),      "Ys= " + F(m, k.Ys), "H= " + F(m, k.H),
               "To= " + F(m, k.T)};
      return;
    }
    if (ktora != 1) return;
    tytul = txt::Cut("Łuk  " + z.Opis, 20);
    linie.push_back("R= " + F(m, z.R));
    if (rGammaRad()) linie.push_back("g[rad]= " + F("0.0000", z.Gamma));
    // Radians to grads: a Gamma of 0.5 prints as 31.8310.
    linie.push_back("g[g]= " + F("##0.0000", z.Gamma * kGrad));
    if (rTBWOpisie()) {
      linie.push_back("Ł= " + F(m, z.L));
      if (!z.JestKlotoida) {
        linie.push_back("T= " + F(m, z.T));
        linie.push_back("B= " + F(m, z.B));
      }
    }
    wspolrzedne();
    // The route-wide slope applies unless the vertex has its own, which is recognised by being
    // zero or more. With SpLuk = -1 and Spad = 4 the line reads 4.00%. The sign is dropped, and a
    // slope of 2% or less is not printed.
    float sp = DaneUstawieniaTrasy.Spad;
    if (i < static_cast<int32_t>(ZalomyDane.size()) && ZalomyDane[static_cast<size_t>(i)].SpLuk >= 0.0f)
      sp = ZalomyDane[static_cast<size_t>(i)].SpLuk;
    sp = std::fabs(sp);
    if (sp > 2.0f && rSpadekWOpisie()) linie.push_back("i= " + F(m, sp) + "%");
    return;
  }
  if (ktora != 1) return;
  tytul = txt::Cut("Załom  " + z.Opis, 20);
  linie.push_back(z.Gamma > 0.0 ? "w prawo" : "w lewo");
  if (rGammaRad()) linie.push_back("g[rad]= " + F("0.0000", z.Gamma));
  linie.push_back("g[g]= " + F("##0.0000", std::fabs(z.Gamma) * kGrad));
  wspolrzedne();
}

void RysujOpisLukiKlotki() {
  UstawWarstweTT("OpisLukiKlotki");
  PioroT(kOpisLukow);
  const auto tabela = [](const TPunktXY& p, const std::string& tytul,
                         const std::vector<std::string>& linie, float hs, float bs) {
    // Skips tables that TabelaZalomu left empty, which would otherwise get a bare frame.
    if (linie.empty() && tytul.empty()) return;
    const float w = RozmiarTekstuT(bs), h = RozmiarTekstuT(hs);
    const double l = 5.0 * hs;
    int32_t r = SzerokoscTekstuT(tytul, RozmiarTekstuT(4.75f * bs));
    // The frame has to fit the widest text, title included, so the largest pixel width is taken
    // before it is turned into metres.
    for (const std::string& s : linie) r = std::max(r, SzerokoscTekstuT(s, RozmiarTekstuT(4.75f * bs)));
    const double rm = r * SkalaWidoku / 1000.0;  // pixels to metres as the text anchors do
    if (!tytul.empty()) RysujTekstPoziomyT(tytul, p.X, p.Y + 1.5 * l, w, h);
    for (size_t k = 0; k < linie.size(); ++k)
      RysujTekstPoziomyT(linie[k], p.X, p.Y - l * static_cast<double>(k), w, h);
    // The test for an empty list keeps size() - 1 from wrapping round to a huge unsigned number.
    // For text setting 1 and three lines, l = 5: the lines lie at 0, -5 and -10 from p.Y, the
    // frame reaches from -12.5 to 5.5, and the title's box continues to 13.5.
    const double dol = p.Y - l * static_cast<double>(linie.empty() ? 0 : linie.size() - 1) - 0.5 * l;
    ProstokatT(p.X - 0.5, dol, p.X + rm + 1.0, p.Y + l + 0.5);
    if (!tytul.empty()) ProstokatT(p.X - 0.5, p.Y + l + 0.5, p.X + rm + 1.0, p.Y + 2.5 * l + 1.0);
  };
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    std::string t;
    std::vector<std::string> l;
    // A vertex with clothoids gets three tables, each at its own stored position; the others get
    // one.
    if (z.JestKlotoida) {
      TabelaZalomu(i, 0, t, l);
      tabela({z.OpisK1X, z.OpisK1Y}, t, l, hOpisKlot(), bOpisKlot());
      TabelaZalomu(i, 2, t, l);
      tabela({z.OpisK2X, z.OpisK2Y}, t, l, hOpisKlot(), bOpisKlot());
    }
    TabelaZalomu(i, 1, t, l);
    tabela({z.OpisX, z.OpisY}, t, l, hOpisLuk(), bOpisLuk());
  }
}

void ZainstalujWarstwyTrasy() {
  // The table is held by reference, so the assignments reach the shared hooks; a hook is not
  // usable before this has run. Some hooks carry another name than the function behind them, for
  // example RysujOpisySzerokosci for RysujOdKrawedzi. The slope layers are installed last by their
  // own function.
  TWarstwyTrasy& w = WarstwyTrasy();
  w.RysujStyczne = [] { RysujStyczne(); };
  w.RysujSiatkaT = [](double x1, double y1, double x2, double y2, double krok, double ramie) {
    RysujSiatkaT(x1, y1, x2, y2, krok, ramie);
  };
  w.RysujGranicaRobot = [] { RysujGranicaRobot(); };
  w.RysujOpisWierzcholki = [] { RysujOpisWierzcholki(); };
  w.RysujOpisHekto = [] { RysujOpisHekto(); };
  w.RysujOs = [] { RysujOs(); };
  w.RysujOpisPik = [] { RysujOpisPik(); };
  w.RysujOpisPunktyGlowne = [] { RysujOpisPunktyGlowne(); };
  w.RysujOpisLukiKlotki = [] { RysujOpisLukiKlotki(); };
  w.RysujKrawezniki = [] { RysujKrawezniki(); };
  w.RysujKraweznikiKonce = [] { RysujKraweznikiKonce(); };
  w.RysujOpisyPolowek = [] { RysujSchematPolowek(); };
  w.RysujOpisyPikiet = [] { RysujPikietyGenerowania(); };
  w.RysujOpisySzerokosci = [] { RysujOdKrawedzi(); };
  ZainstalujWarstwySpadkow();
}

}  // namespace pelago
