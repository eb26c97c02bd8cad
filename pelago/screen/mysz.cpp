// The mouse-move and click handlers of the drawing area with the table of modes, the hints
// of the point sequences and the readouts of picked objects.
#include <cmath>

#include "common/platform/color.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"
#include "pelago/screen/indeks_ekranu.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/teren.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

constexpr double k2Pi = 6.283185308;
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);
constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);

// Null is a valid result. Code here that uses the canvas directly tests it first, and a new
// drawing line needs the same test.
plat::Canvas* C() { return Ekran().podglad; }
// The sign decides on which side of y an extra text line falls: with a height of 8, y - 2 * H()
// lies 16 pixels above y, with a negative height it lies below. Without a canvas the -11 only
// keeps the arithmetic defined, since Tekst draws nothing then.
int32_t H() { return C() ? C()->font.height : -11; }
std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }
std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }
// SX() is added to world X and SY() to world Y. The readouts print the axes crossed, so the sum
// with SX() appears under the label Y and the one with SY() under X.
double SX() { return DaneUstawieniaTrasy.PrzesX2; }
double SY() { return DaneUstawieniaTrasy.PrzesY2; }

void Tekst(int32_t x, int32_t y, const std::string& t) {
  if (C()) C()->TextOut(x, y, t);
}
void Tlo(plat::TColor k) {
  if (!C()) return;
  C()->brush.style = plat::BrushStyle::Solid;
  C()->brush.color = k;
}

// The leading 1 fills Jest, which PunktH tests before it uses the point as the orthogonal
// reference.
TPunktJest Ref(const TPunktXYZ& p) { return {1, p.X, p.Y, p.Z}; }

// The point of the hint: the snap, the grid point, the orthogonal point against the reference
// or the cursor.
TPunktXY PunktH(int32_t x, int32_t y, const TPunktJest* ref) {
  // The first case that holds decides, so with the grid on the orthogonal aid has no effect. The
  // snap read here is the one RuchMyszyRysT cleared, and searched for again if snaps are on, at
  // the start of the same move.
  const TPunktWskazany& s = StanMyszy().PunktWskazanyBiezacy;
  if (s.Znaleziony) return {s.X, s.Y};
  if (Pomoce.Siatka) return PunktSiatki(x, y);
  if (Pomoce.Orto && ref && ref->Jest) return PunktOrto(x, y, ref->X, ref->Y);
  return {EkranNaX(x), EkranNaY(y)};
}

std::string WspH(const TPunktXY& h) { return Funkcje.WspolrzedneNaTekst(h.X, h.Y); }

// Has to be paired with PiorCiagle, or the outlines drawn next come out dotted as well. The clear
// brush is not undone by PiorCiagle; readouts that want a filled text background call Tlo
// themselves.
void PiorKropkowane(plat::TColor k) {
  if (!C()) return;
  C()->pen.color = k;
  C()->pen.style = plat::PenStyle::Dot;
  C()->brush.style = plat::BrushStyle::Clear;
}
void PiorCiagle() {
  if (C()) C()->pen.style = plat::PenStyle::Solid;
}

// ---- hints ----------------------------------------------------------------------------------------

void PodpowiedzPunkt(int32_t x, int32_t y, const std::string& t) {
  // No reference is passed, so the orthogonal aid cannot act on a point that starts a sequence.
  PodpowiedzEkran(x, y, WspH(PunktH(x, y, nullptr)) + "   " + t);
}

// k is the number of points already entered, lying in slots 0 to k - 1. The last of them is the
// reference for the orthogonal aid; with k = 0 there is none and only the text is shown.
void PodpowiedzLamana(int32_t x, int32_t y, const std::string& t, int32_t k, bool zamknij) {
  const auto& p = StanMyszy().PunktySekwencji;
  TPunktJest r{};
  if (k > 0) r = Ref(p[static_cast<size_t>(k - 1)]);
  const TPunktXY h = PunktH(x, y, k > 0 ? &r : nullptr);
  PiorKropkowane(kZolty);
  // Sides between entered points only: k = 3 draws 0-1 and 1-2 here, then 2 to the hint point
  // below and, with `zamknij`, the side from the hint point back to 0.
  for (int32_t i = 1; i < k; ++i)
    LiniaEkranBezPrzesuniecia(p[static_cast<size_t>(i - 1)].X, p[static_cast<size_t>(i - 1)].Y,
                              p[static_cast<size_t>(i)].X, p[static_cast<size_t>(i)].Y);
  if (k > 0) {
    LiniaEkranBezPrzesuniecia(p[static_cast<size_t>(k - 1)].X, p[static_cast<size_t>(k - 1)].Y, h.X, h.Y);
    if (zamknij) LiniaEkranBezPrzesuniecia(h.X, h.Y, p[0].X, p[0].Y);
  }
  PiorCiagle();
  PodpowiedzEkran(x, y, WspH(h) + "   " + t);
}

void PodpowiedzRondo(int32_t x, int32_t y, const std::string& t) {
  // A counter of 0 is treated like 1, the first vertex, so n - 1 is the number of vertices
  // expected to be entered already.
  const int32_t n = std::max(TrybyEkranu().LicznikRondaW, 1);  // the vertex to enter, from 1
  const auto& w = EdRondoW.Zalomy;
  TPunktJest r{};
  // The previous vertex sits at n - 2, so the list needs at least n - 1 entries: n = 3 reads entry
  // 1 and needs two. If the list is shorter, r stays unset and no side to the cursor is drawn.
  if (n > 1 && static_cast<int32_t>(w.size()) >= n - 1)
    r = {1, w[static_cast<size_t>(n - 2)].PlanX, w[static_cast<size_t>(n - 2)].PlanY, 0};
  const TPunktXY h = PunktH(x, y, r.Jest ? &r : nullptr);
  PiorKropkowane(kZolty);
  // Draws the sides among the entered vertices: n = 4 gives 0-1 and 1-2, and the side from 2 to
  // the hint point follows. The second condition stops the loop when the list is shorter than the
  // counter says.
  for (int32_t i = 1; i < n - 1 && static_cast<size_t>(i) < w.size(); ++i)
    LiniaEkranBezPrzesuniecia(w[static_cast<size_t>(i - 1)].PlanX, w[static_cast<size_t>(i - 1)].PlanY,
                              w[static_cast<size_t>(i)].PlanX, w[static_cast<size_t>(i)].PlanY);
  if (r.Jest) {
    LiniaEkranBezPrzesuniecia(r.X, r.Y, h.X, h.Y);
    // At the last of the iZ vertices the closing side to the first one is shown too.
    if (n == EdRondoW.iZ) LiniaEkranBezPrzesuniecia(h.X, h.Y, w[0].PlanX, w[0].PlanY);
  }
  PiorCiagle();
  PodpowiedzEkran(x, y, WspH(h) + "   " + t);
}

void PodpowiedzDrugiPunkt(int32_t x, int32_t y, const std::string& t) {
  // The reference is slot 1, not slot 0 as in the radius and angle hints. Whoever arms a mode that
  // uses this hint must have filled slot 1; the base point click in KlikniecieRysT does so.
  const TPunktXYZ& p1 = StanMyszy().PunktySekwencji[1];
  const TPunktJest r = Ref(p1);
  const TPunktXY h = PunktH(x, y, &r);
  LiniaEkranPxKolor(EkranX(p1.X), EkranY(p1.Y), EkranX(h.X), EkranY(h.Y), kCzerwony);
  const double l = Funkcje.Odleglosc(p1.X, p1.Y, h.X, h.Y);
  PodpowiedzEkran(x, y, WspH(h) + "   " + t);
  Tlo(kZolty);
  Tekst(x + 10, y - 2 * H(),
        "l =" + F("###########0.00", l) + " dx =" + Funkcje.LiczbaNaTekstZwiezle(h.X - p1.X) +
            " dy =" + Funkcje.LiczbaNaTekstZwiezle(h.Y - p1.Y));
}

void Okrag(const TPunktXYZ& c, double r) {
  // The box is given by opposite world corners: centre (100, 50) and r = 10 make (90, 60) and
  // (110, 40).
  ElipsaEkran(plat::RGB(250, 140, 140), c.X - r, c.Y + r, c.X + r, c.Y - r);
}

void PodpowiedzPromien(int32_t x, int32_t y, const std::string& t) {
  TStanMyszy& s = StanMyszy();
  const TPunktXYZ& p0 = s.PunktySekwencji[0];
  const TPunktJest r = Ref(p0);
  const TPunktXY h = PunktH(x, y, &r);
  LiniaEkranPxKolor(EkranX(p0.X), EkranY(p0.Y), EkranX(h.X), EkranY(h.Y), kCzerwony);
  // The hint also records state: s.R follows the cursor on each move. The click that ends the
  // radius step of the shape function measures its own distance and keeps it in s.l.
  s.R = Funkcje.Odleglosc(p0.X, p0.Y, h.X, h.Y);
  Okrag(p0, s.R);
  PodpowiedzEkran(x, y, "R =" + F("###########0.00", s.R) + "   " + t);
}

void PodpowiedzKat(int32_t x, int32_t y, const std::string& t, bool koncowy) {
  TStanMyszy& s = StanMyszy();
  const TPunktXYZ& p0 = s.PunktySekwencji[0];
  const TPunktJest r = Ref(p0);
  const TPunktXY h = PunktH(x, y, &r);
  // Stored on each move and corrected below for the closing angle, so s.KatBiezacy holds what the
  // text shows.
  s.KatBiezacy = Funkcje.AzymutPunktow(p0.X, p0.Y, h.X, h.Y);
  if (!koncowy) {
    Okrag(p0, s.Promien);
    // The point at distance Promien along +X from the centre, turned about the centre by the
    // current angle, is the end of the radius to draw.
    const TPunktXY e = Funkcje.ObrocPunkt(p0.X + s.Promien, p0.Y, p0.X, p0.Y, s.KatBiezacy);
    LiniaEkranPxKolor(EkranX(p0.X), EkranY(p0.Y), EkranX(e.X), EkranY(e.Y), kCzerwony);
  } else {
    // Keeps the end from falling before the start, so the arc runs forwards: a start of 5.0 and a
    // cursor at 1.0 give 7.283185308.
    if (s.KatBiezacy < s.KatPoczatkowy) s.KatBiezacy += k2Pi;
    if (C()) C()->pen.color = kCzerwony;
    // The radius in pixels is the difference of two converted X values, so it follows the view's
    // scale without reading the scale here.
    LukEkranPx(EkranX(p0.X), EkranY(p0.Y), s.KatPoczatkowy, s.KatBiezacy,
               EkranX(p0.X + s.Promien) - EkranX(p0.X));
  }
  PodpowiedzEkran(x, y, WspH(h) + "   " + " kąt [st] = " + Funkcje.KatNaTekst(s.KatBiezacy) + " " + t);
}

void PodpowiedzWezel(int32_t x, int32_t y, const std::string& t) {
  const TStanMyszy& s = StanMyszy();
  const auto& p = s.PunktySekwencji;
  const TPunktJest r = Ref(p[0]);
  const TPunktXY h = PunktH(x, y, &r);
  if (C()) {
    C()->pen.color = plat::RGB(250, 140, 140);
    C()->pen.style = plat::PenStyle::Solid;
  }
  const TPunktXY e1 = Funkcje.ObrocPunkt(p[0].X + s.Promien, p[0].Y, p[0].X, p[0].Y, s.KatPoczatkowy);
  const TPunktXY e2 = Funkcje.ObrocPunkt(p[0].X + s.Promien, p[0].Y, p[0].X, p[0].Y, s.KatKoncowy);
  // A positive radius means an arc about slot 0 between the stored angles; otherwise the element
  // is the segment from slot 1 to slot 2.
  if (s.Promien > 0)
    LukEkranPx(EkranX(p[0].X), EkranY(p[0].Y), s.KatPoczatkowy, s.KatKoncowy,
               EkranX(p[0].X + s.Promien) - EkranX(p[0].X));
  else
    LiniaEkranPx(EkranX(p[1].X), EkranY(p[1].Y), EkranX(p[2].X), EkranY(p[2].Y));
  PiorKropkowane(plat::RGB(250, 200, 200));
  // The dotted lines join the node to the element's two ends: slots 1 and 2 for a radius up to
  // 0.1, the computed arc ends above that.
  if (s.Promien <= 0.1) {
    LiniaEkranBezPrzesuniecia(h.X, h.Y, p[1].X, p[1].Y);
    LiniaEkranBezPrzesuniecia(h.X, h.Y, p[2].X, p[2].Y);
  } else {
    LiniaEkranBezPrzesuniecia(h.X, h.Y, e1.X, e1.Y);
    LiniaEkranBezPrzesuniecia(h.X, h.Y, e2.X, e2.Y);
  }
  PiorCiagle();
  // The text stands at the hint point, which may be a snap or grid point away from the cursor, and
  // not at the cursor as in the other sequence hints.
  PodpowiedzEkran(EkranX(h.X), EkranY(h.Y), WspH(h) + "   " + t);
}

void PodpowiedzWysokosc(int32_t x, int32_t y, const std::string& t) {
  TStanMyszy& s = StanMyszy();
  const TPunktXYZ& p0 = s.PunktySekwencji[0];
  LiniaEkranPxKolor(EkranX(p0.X), EkranY(p0.Y), EkranX(p0.X), y, kCzerwony);
  // Signed: a cursor whose world Y is below that of slot 0 gives a negative height. The X of the
  // cursor plays no part, which is why the guide line is drawn straight up or down from slot 0.
  s.Ly = EkranNaY(y) - p0.Y;
  PodpowiedzEkran(x, y, "Ly =" + F("###########0.00", s.Ly) + "   " + t);
}

void PodpowiedzPik(int32_t x, int32_t y, const std::string& t) {
  KwadratEkran(3, kCzerwony, EkranNaX(x), EkranNaY(y));
  PodpowiedzEkran(x + 10, y, t);
}

void PodpowiedzPikKrawedz(int32_t x, int32_t y, const std::string& t, plat::TColor k, double pik) {
  // The marker goes to the route at the given station, while the text stays beside the cursor, so
  // the two can be far apart.
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(pik);
  KwadratEkran(6, k, p.X, p.Y);
  PodpowiedzEkran(x + 10, y, t);
}

// ---- readouts -----------------------------------------------------------------------------------

void Obrys(const TTrojkatWskazany& t) {
  TrojkatEkran(kCzerwony, kCzerwony, 0, plat::BrushStyle::Clear, {t.X1, t.Y1}, {t.X2, t.Y2}, {t.X3, t.Y3});
}

// Labels carry the crossed axes: a vertex at world X 200, Y 100 with SX() 1000 and SY() 5000 reads
// X = 5100, Y = 1200. Without the shift it reads X = 100, Y = 200.
void EtykietyWierzcholkow(const TTrojkatWskazany& t, bool zPrzesunieciem, bool zNumerem) {
  const double xs[3] = {t.X1, t.X2, t.X3}, ys[3] = {t.Y1, t.Y2, t.Y3}, zs[3] = {t.Z1, t.Z2, t.Z3};
  const int32_t nr[3] = {t.Punkt1, t.Punkt2, t.Punkt3};
  for (int k = 0; k < 3; ++k) {
    const std::string c = std::to_string(k + 1);
    std::string s = zNumerem ? "  nr=" + std::to_string(nr[k]) : "";
    s += "  X" + c + "=" + F("##########0.00", ys[k] + (zPrzesunieciem ? SY() : 0.0)) + "; Y" + c + "=" +
         F("##########0.00", xs[k] + (zPrzesunieciem ? SX() : 0.0)) + "; Z" + c + "=" +
         F("########0.00", zs[k]);
    Tekst(EkranX(xs[k]) + 4, EkranY(ys[k]) - 4, s);
  }
}

void InfoTrojkat(int32_t x, int32_t y) {
  const TTrojkatWskazany& t = StanMyszy().Trojkat;
  Obrys(t);
  Tlo(kZolty);
  Tekst(x + 10, y - 10, "  nr trojkata=" + std::to_string(t.Indeks));
  // The prefix tells which surface the number belongs to; AktywnyTeren 2 stands for PROJ, as
  // KlikWybierzTrojkat shows.
  Tekst(x + 10, y + 5, (wlpro.AktywnyTeren == 2 ? " TNrP:= " : " TNrT:= ") + std::to_string(t.Indeks));
  EtykietyWierzcholkow(t, true, true);
}

void InfoTrojkatNawierzchnia(int32_t x, int32_t y) {
  const TTrojkatWskazany& t = StanMyszy().Trojkat;
  Obrys(t);
  const double pole = Funkcje.PoleTrojkataR({t.X1, t.Y1, t.Z1}, {t.X2, t.Y2, t.Z2}, {t.X3, t.Y3, t.Z3});
  Tlo(kZolty);
  Tekst(x + 10, y - 10, "  nr trojkata=" + std::to_string(t.Indeks));
  // The index is used unchecked, so this may run only right after TrojkatNMTPodKursorem has found
  // a triangle in the current NMT.
  Tekst(x + 10, y + 5, "  nawierzchnia - " + TypNawierzchniNaTekst(NMT.Trojkaty[static_cast<size_t>(t.Indeks)].Typ) +
                           " pole - " + L(pole));
  EtykietyWierzcholkow(t, true, true);
  // 24 pixels up, so that it does not cover the label EtykietyWierzcholkow has put 4 pixels above
  // the same vertex.
  Tekst(EkranX(t.X1) + 4, EkranY(t.Y1) - 24,
        "  nr=" + std::to_string(t.Punkt1) + "  XS=" + F("##########0.00", t.YS + SY()) + "; YS=" +
            F("##########0.00", t.XS + SX()));
}

void InfoTrojkatZaznacz(int32_t x, int32_t y) {
  const TTrojkatWskazany& t = StanMyszy().Trojkat;
  TrojkatEkran(kCzerwony, plat::RGB(200, 150, 150), 1, plat::BrushStyle::DiagCross, {t.X1, t.Y1},
               {t.X2, t.Y2}, {t.X3, t.Y3});
  Tlo(plat::RGB(200, 100, 100));
  Tekst(x + 10, y - 10, "  nr trojkata=" + std::to_string(t.Indeks));
  // Both switches are off: plain world coordinates without the shift, and no point numbers.
  EtykietyWierzcholkow(t, false, false);
}

void InfoRzednaWTrojkacie(int32_t x, int32_t y) {
  const TTrojkatWskazany& t = StanMyszy().Trojkat;
  Obrys(t);
  Tlo(kZolty);
  const double xs[3] = {t.X1, t.X2, t.X3}, ys[3] = {t.Y1, t.Y2, t.Y3}, zs[3] = {t.Z1, t.Z2, t.Z3};
  for (int k = 0; k < 3; ++k)
    Tekst(EkranX(xs[k]) + 4, EkranY(ys[k]) - 4, std::string("Z").append(std::to_string(k + 1)) + "=" + F("########0.00", zs[k]));
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  // Needs a triangle just found, like the other triangle readouts: the elevation is asked for by
  // its index at the cursor's world point.
  const double z = Funkcje.RzednaWTrojkacie(t.Indeks, wx, wy);
  Tlo(plat::RGB(220, 170, 170));
  // The larger text is for this one line. Afterwards the height is set to 8, whatever it was
  // before, and H() follows it for the text placed later.
  if (C()) C()->font.height = 10;
  Tekst(x + 10, y - 20, "  RZĘDNA DLA (" + F("##########0.00", wy + SY()) + ";" +
                            F("##########0.00", wx + SX()) + ")  = " + L(z) + "m   ");
  if (C()) C()->font.height = 8;
}

void Kwadraty(const TLiniaWskazana& l, plat::TColor k) {
  if (!C()) return;
  C()->pen.color = k;
  // The width is put back to 1 at the end, since the pen is shared by all that is drawn later. The
  // brush stays clear, so the callers use Tlo before their text.
  C()->pen.width = 2;
  C()->brush.style = plat::BrushStyle::Clear;
  for (const auto& [px, py] : {std::pair{l.XA, l.YA}, std::pair{l.XB, l.YB}}) {
    const int32_t cx = EkranX(px), cy = EkranY(py);
    C()->Rectangle(cx - 4, cy - 4, cx + 4, cy + 4);
  }
  C()->pen.width = 1;
}

void InfoLinia(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  const TLiniaWskazana& l = s.Linia;
  Kwadraty(l, kZolty);
  const double d = Funkcje.Odleglosc(l.XA, l.YA, l.XB, l.YB);
  // Keeps the length of the last line read out; the section hint writes the same field, so it
  // holds whichever came last.
  s.DlugoscOstatnia = d;
  Tlo(kZolty);
  Tekst(x + 10, y, "Nr linii.=" + std::to_string(l.Indeks + 1) + ";  dług.=" + L(d) + "m");
  Tekst(EkranX(l.XA), EkranY(l.YA), "  X1=" + L(l.YA + SY()) + "; Y1=" + L(l.XA + SX()) + "; Z1=" +
                                        F("########0.00", l.ZA) + " n=" + std::to_string(l.PunktA));
  Tekst(EkranX(l.XB), EkranY(l.YB), "  X2=" + L(l.YB + SY()) + "; Y2=" + L(l.XB + SX()) + "; Z2=" +
                                        F("########0.00", l.ZB) + " m=" + std::to_string(l.PunktB));
  const double a = Funkcje.AzymutPunktow(l.XA, l.YA, l.XB, l.YB);
  // Radians to degrees: 1.570796 reads 90.00.
  Tekst(x + 10, y + 12, "Alfa=" + F("###0.00", a * 180 / 3.141592654));
  Tekst(x + 10, y + 24, l.StronaUjemna ? "LTroj - JEST" : "LTroj - BRAK");
  Tekst(x + 10, y + 36, l.StronaDodatnia ? "PTroj - JEST" : "PTroj - BRAK");
}

void InfoUsunLinie(int32_t x, int32_t y) {
  const TLiniaWskazana& l = StanMyszy().Linia;
  Kwadraty(l, kCzerwony);
  Tlo(plat::RGB(200, 150, 150));
  Tekst(x + 10, y, "Usunąć nr =" + std::to_string(l.Indeks) + "?");
  Tekst(EkranX(l.XA), EkranY(l.YA), "  X1=" + F("########0.00", l.YA) + ";Y1=" + F("########0.00", l.XA));
  Tekst(EkranX(l.XB), EkranY(l.YB), "  X2=" + F("########0.00", l.YB) + ";Y2=" + F("########0.00", l.XB));
}

void InfoPunktLinii(int32_t x, int32_t y) {
  const TPunktWskazany& p = StanMyszy().Punkt;
  ZnacznikKwadrat(14, kZolty, p.X, p.Y);
  Tlo(kZolty);
  Tekst(x + 20, y, Funkcje.WspolrzedneNaTekst(p.X, p.Y) + "   Z =" + F("######0.00", p.Z));
  Tekst(x + 20, y + H(), "nr =" + std::to_string(p.Indeks));
  std::string opis;
  // The description is read only for an index within the NMT's count; otherwise it stays empty and
  // the label stands alone.
  if (p.Indeks >= 0 && p.Indeks < NMT.IloscPunktow) opis = NMT.Punkty[static_cast<size_t>(p.Indeks)].Opis;
  // At most 26 characters, counted from 1. The minus and the plus before H() put this line and the
  // number on opposite sides of the coordinates.
  Tekst(x + 20, y - H(), "opis: " + txt::Copy(opis, 1, 26));
}

// Has to be drawn before the text it frames, since the filled rectangle would cover it. The width
// is measured from the first line alone, so a longer second line would run out of the frame.
void Ramka(int32_t x, int32_t y, const std::string& l1) {
  if (!C()) return;
  C()->pen.color = plat::RGB(220, 220, 220);
  Tlo(plat::RGB(220, 220, 220));
  // The rows from y + 29 to y + 63 hold the lines the callers place at y + 32 and y + 47; the "Z =
  // " at y + 65 starts below the frame.
  C()->Rectangle(x + 5, y + 29, x + 20 + C()->TextWidth(l1), y + 63);
}

void InfoWspolrzedneKlik(int32_t x, int32_t y) {
  PokazBitmapeEkranu();
  // Screen y gives the number printed as X, and screen x the one printed as Y below.
  const std::string l1 = Funkcje.XNaTekst(EkranNaY(y)) + "   Klik ->";
  Ramka(x, y, l1);
  Tekst(x + 10, y + 32, l1);
  Tekst(x + 10, y + 47, Funkcje.YNaTekst(EkranNaX(x)));
  Tekst(x + 10, y + 65, "Z = ");
}

void InfoWspolrzedneSnap(double X, double Y) {
  const int32_t c = EkranX(X), d = EkranY(Y);
  const std::string l1 = "X= " + Funkcje.LiczbaNaTekstZwiezle(Y) + "   Klik ->";
  Ramka(c, d, l1);
  Tekst(c + 10, d + 32, l1);
  Tekst(c + 10, d + 47, "Y= " + Funkcje.LiczbaNaTekstZwiezle(X));
}

void InfoPikOdcinek(int32_t x, int32_t y) {
  PokazBitmapeEkranu();
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  const TOdcinek baza{wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X, wlpro.BazaB.Y};
  const TRzutNaOdcinek r = Funkcje.RzutPunktuNaOdcinek(baza, wx, wy);
  // The foot of the perpendicular goes to the shared RzutPanelu, and station and offset to
  // PunktDomiaruZnaleziony. KlikniecieRysT therefore calls this readout again at the click, before
  // it takes the selection from the cursor.
  RzutPanelu() = r;
  // The coordinate places hold the station along the base line from BazaA to BazaB and the offset
  // from it, not a position in the plan.
  PunktDomiaruZnaleziony = {1, r.Stacja, r.Odsuniecie, 0.0};
  Tlo(plat::RGB(128, 128, 128));
  Tekst(EkranX(r.XR) - 40, EkranY(r.YR) + 15, "Pik.=" + F("######0.00", r.Stacja) + "m");
  Tekst(x, y, "Odc.=" + F("######0.00", r.Odsuniecie) + "m");
  LiniaEkranPxKolor(EkranX(r.XR), EkranY(r.YR), x, y, plat::RGB(250, 100, 100));
}

void PodpowiedzPrzekrojOd(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  PokazBitmapeEkranu();
  // The start follows the cursor until the click in KlikniecieRysT fixes it and switches to the
  // hint for the end.
  s.PrzekrojX1 = EkranNaX(x);
  s.PrzekrojY1 = EkranNaY(y);
  Tlo(kZolty);
  Tekst(x + 10, y - 20, "Przekrój od (" + Funkcje.WspolrzedneNaTekst(s.PrzekrojX1, s.PrzekrojY1) + ")");
}

void PodpowiedzPrzekrojDo(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  PokazBitmapeEkranu();
  // Only the end moves here; the start must already be fixed by the first click.
  s.PrzekrojX2 = EkranNaX(x);
  s.PrzekrojY2 = EkranNaY(y);
  Tlo(kZolty);
  Tekst(x + 10, y - 20, "Przekrój do (" + F("##########0.00", s.PrzekrojY2 + SY()) + ";" +
                            F("##########0.00", s.PrzekrojX2 + SX()) + ")");
  LiniaEkranKolor(kCzerwony, s.PrzekrojX1, s.PrzekrojY1, s.PrzekrojX2, s.PrzekrojY2);
  const double l = Funkcje.Odleglosc(s.PrzekrojX1, s.PrzekrojY1, s.PrzekrojX2, s.PrzekrojY2);
  s.DlugoscOstatnia = l;
  Tekst(x + 10, y - 35, "L = " + F("##########0.00", l) + "[m]");
  // The cross lines are drawn after the texts, so the filled text background is switched off
  // first.
  if (C()) C()->brush.style = plat::BrushStyle::Clear;
  // The test against zero protects the division below. Sections of 1 or shorter, and sections with
  // AktywnyTeren 2, show no cross lines.
  if (l > 1 && wlpro.AktywnyTeren != 2 && wlpro.RozstawPoprzeczek != 0) {
    const TOdcinek o{s.PrzekrojX1, s.PrzekrojY1, s.PrzekrojX2, s.PrzekrojY2};
    const double rozstaw = std::fabs(l / wlpro.RozstawPoprzeczek);
    // Lines on the negative side, three at the most however many are set: with a spacing of 25
    // they lie at -25, -50 and -75.
    if (wlpro.PoprzeczkiPo)
      for (int32_t i = 1; i <= std::min(wlpro.IloscPoprzeczekPo, 3); ++i)
        OdcinekRownoleglyEkran(o, kCzerwony, static_cast<float>(-rozstaw * i));
    // The positive side shows two at the most.
    if (wlpro.PoprzeczkiPrzed)
      for (int32_t i = 1; i <= std::min(wlpro.IloscPoprzeczekPrzed, 2); ++i)
        OdcinekRownoleglyEkran(o, kCzerwony, static_cast<float>(rozstaw * i));
  }
}

void InfoTrojkat2Z(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  s.Troj2ZWskazany = -1;
  // Runs through the whole list without stopping, so where triangles overlap or share the edge
  // under the cursor the last one wins. The cost grows with the list on every move.
  for (int32_t i = 0; i < Troj2Z.Ilosc; ++i) {
    const auto& p = Troj2Z[i].P;
    if (Funkcje.PunktWTrojkacieXY(wx, wy, p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y)) s.Troj2ZWskazany = i;
  }
  // With no hit it returns before the bitmap is shown, so readouts drawn earlier in the move stay.
  if (s.Troj2ZWskazany < 0) return;
  PokazBitmapeEkranu();
  const TTroj2Z& t = Troj2Z[s.Troj2ZWskazany];
  TrojkatEkran(kCzerwony, kCzerwony, 0, plat::BrushStyle::Clear, {t.P[0].X, t.P[0].Y},
               {t.P[1].X, t.P[1].Y}, {t.P[2].X, t.P[2].Y});
  Tlo(kZolty);
  for (int k = 0; k < 3; ++k) {
    const TPunkt2Z& v = t.P[static_cast<size_t>(k)];
    // The colour tells the sign of ZP - ZT at this vertex: ZT 101.2 and ZP 100.7 give -0.5 and
    // green, while equal heights count as red.
    Tlo(v.ZP - v.ZT >= 0 ? plat::RGB(230, 150, 150) : plat::RGB(150, 230, 150));
    const std::string c = std::to_string(k + 1);
    Tekst(EkranX(v.X), EkranY(v.Y), "  X" + c + "=" + F("########0.00", v.Y + SY()) + "; Y" + c + "=" +
                                        F("########0.00", v.X + SX()) + "; Zi" + c + "=" +
                                        F("########0.00", v.ZT) + "; Zp" + c + "=" + F("########0.00", v.ZP));
  }
  Tlo(kZolty);
  // Przypadek is read as a C string, so its array has to contain a terminating zero.
  Tekst(x + 10, y - 10, "nr trojkata=" + std::to_string(s.Troj2ZWskazany) + "  ozn=" + std::string(t.Przypadek.data()) +
                            "  typ=" + std::to_string(t.IloscNasyp));
  Tekst(x + 10, y + 5, "istn - " + TypNawierzchniNaTekst(t.TypT) + ";   proj - " + TypNawierzchniNaTekst(t.TypP));
  Tekst(x + 200, y + 5, "Pole : " + F("#############0.00", t.Pole));
  Tekst(x + 200, y + 25, "VNasyp : " + F("#############0.00", t.ObjNasyp) + "m3: VWykop : " +
                             F("#############0.00", t.ObjWykop) + "m3");
  Tekst(x + 200, y + 45, "Plus : " + std::to_string(t.IloscNasyp) + "  Minus : " + std::to_string(t.IloscWykop));
}

// ---- station modes --------------------------------------------------------------------------------

struct TTrybPikietazu {
  // A member pointer, so one loop can read each mode's switch as t.*m.flaga.
  bool TTrybyOperacji::*flaga;
  // The key of the click action. A new mode needs its row in the table, its branch in
  // KlikPikietazu and its word in the list that KlikniecieRysT walks.
  const char* slowo;
  char rodzaj;  // 'S' at a station, 'W' a cross-fall row, 'R' a ramp, 'L'/'P' a width entry
  // The start of the hint; the station is appended to it.
  const char* znaleziony;
  // Shown when the cursor has a station but no row or entry was found for it; an 'S' mode looks
  // for none and leaves it empty.
  const char* brakWiersza;
  // Shown when the cursor is too far from the route to have a station.
  const char* brak;
  // Read only for 'L' and 'P', whose hints put a marker on the route; the other rows leave it 0.
  plat::TColor kolor;
};

// The order of the rows is the order in which the move handler draws the hints of armed modes.
// Clicks follow the handler's own list of words instead.
const TTrybPikietazu kTrybyPikietazu[] = {
    {&TTrybyOperacji::DodajSpadek, "DSP", 'S', "Dodaj spadek - Pik = ", "", "Wskaż pik. dodaj spadek", 0},
    {&TTrybyOperacji::DodajRampe, "DRP", 'S', "Dodaj rampę - Pik = ", "", "Wskaż pik. dodaj rampę", 0},
    {&TTrybyOperacji::ZmienSpadek, "ZSP", 'W', "Zmień spadek - Pik = ", "Wskaż spadek do zmiany", "Wskaż spadek do zmiany", 0},
    {&TTrybyOperacji::ZmienRampe, "ZRP", 'R', "Zmień rampę - Pik = ", "Wskaż rampę do zmiany", "Wskaż rampę do zmiany", 0},
    {&TTrybyOperacji::UsunSpadek, "USP", 'W', "Usuń spadek - Pik = ", "Wskaż spadek do usunięcia", "Wskaż pik. usuń spadek", 0},
    {&TTrybyOperacji::UsunRampe, "URP", 'R', "Usuń rampa - Pik = ", "Wskaż rampę do usunięcia", "Wskaż rampę do usunięcia", 0},
    {&TTrybyOperacji::DodajKrawL, "DKRL", 'S', "Dodaj kraw. LEWY - Pik = ", "", "Wskaż pik. dodaj kraw. LEWY", 0},
    {&TTrybyOperacji::DodajKrawP, "DKRP", 'S', "Dodaj kraw. PRAWY - Pik = ", "", "Wskaż pik. dodaj kraw. PRAWY", 0},
    {&TTrybyOperacji::UsunKrawL, "UKRL", 'L', "Usuń kraw. LEWY - Pik = ", "Wskaż załom kraw. do usunięcia", "Wskaż kraw. do zmiany", plat::RGB(255, 0, 0)},
    {&TTrybyOperacji::UsunKrawP, "UKRP", 'P', "Usuń kraw. PRAWY - Pik = ", "Wskaż załom kraw. do usunięcia", "Wskaż kraw. do usunięcia", plat::RGB(255, 0, 0)},
    {&TTrybyOperacji::ZmienKrawL, "ZKRL", 'L', "Zmień kraw. LEWY - Pik = ", "Wskaż załom kraw. do zmiany", "Wskaż kraw. do zmiany", plat::RGB(255, 255, 0)},
    {&TTrybyOperacji::ZmienKrawP, "ZKRP", 'P', "Zmień kraw. PRAWY - Pik = ", "Wskaż załom kraw. do zmiany", "Wskaż kraw. do usunięcia", plat::RGB(255, 255, 0)},
};

// The row or entry a mode finds for a station, with its station; -1 none.
int32_t ZnajdzWiersz(char rodzaj, double s, double& pik) {
  // The searches take a float, so the station is narrowed once here. When nothing is found `pik`
  // keeps the caller's value, so the result must be tested before `pik` is used.
  const float f = static_cast<float>(s);
  int32_t i = -1;
  switch (rodzaj) {
    case 'W':
      i = OblRAM.ZnajdzSpadek(f);
      if (i >= 0) pik = Spadki[static_cast<size_t>(i)].Pik;
      break;
    case 'R':
      // A ramp found here is an index into Spadki, as for a cross-fall row, and not one into
      // Rampy.
      i = OblRAM.ZnajdzRampe(f);
      if (i >= 0) pik = Spadki[static_cast<size_t>(i)].Pik;
      break;
    case 'L':
      i = OblRAM.ZnajdzSzerokoscL(f);
      if (i >= 0) pik = OdKrawL[static_cast<size_t>(i)].Pik;
      break;
    case 'P':
      i = OblRAM.ZnajdzSzerokoscP(f);
      if (i >= 0) pik = OdKrawP[static_cast<size_t>(i)].Pik;
      break;
    default: break;
  }
  return i;
}

void PodpowiedzPikietazu(const TTrybPikietazu& m, int32_t x, int32_t y) {
  TStanMyszy& st = StanMyszy();
  const double s = PikietazKursora(x, y);
  // PikietazKursora reports "no station" as -1000000. The limit of -999999 leaves a gap, so the
  // test does not hang on an exact comparison of doubles.
  if (s <= -999999) {
    PodpowiedzPik(x, y, m.brak);
    return;
  }
  if (m.rodzaj == 'S') {
    PodpowiedzPik(x, y, m.znaleziony + L(s));
    return;
  }
  double pik = 0;
  // Kept in the shared state and not only in a local, because a later click on a width entry may
  // fall back on it.
  st.IndeksWiersza = ZnajdzWiersz(m.rodzaj, s, pik);
  if (st.IndeksWiersza < 0) {
    PodpowiedzPik(x, y, m.brakWiersza);
  } else if (m.rodzaj == 'L' || m.rodzaj == 'P') {
    // The marker is set at the station of the entry found, which need not be the station under the
    // cursor.
    PodpowiedzPikKrawedz(x, y, m.znaleziony + L(pik), m.kolor, pik);
  } else {
    PodpowiedzPik(x, y, m.znaleziony + L(pik));
  }
}

void KlikPikietazu(const TTrybPikietazu& m, int32_t x, int32_t y) {
  TStanMyszy& st = StanMyszy();
  const double s = PikietazKursora(x, y);
  // The counterpart of the limit in PodpowiedzPikietazu; f means something only when this is true.
  const bool jest = s > -999999;
  const float f = static_cast<float>(s);
  TWynikWpisu w;
  bool zrobione = false;
  const std::string slowo = m.slowo;
  // Modes at a station act on the station itself and need no row, so the only condition is that
  // the cursor has one.
  if (m.rodzaj == 'S') {
    if (!jest) return;
    if (slowo == "DSP") w = OblRAM.DodajSpadek(f);
    if (slowo == "DRP") w = OblRAM.WstawRampe(f);
    if (slowo == "DKRL") w = OblRAM.WprowadzOdKrawL(f);
    if (slowo == "DKRP") w = OblRAM.WprowadzOdKrawP(f);
    zrobione = true;
  } else if (m.rodzaj == 'W' || m.rodzaj == 'R') {
    if (!jest) return;
    double pik = 0;
    // Searched afresh at the click and kept local: for cross-falls and ramps the index left by the
    // last move is not used.
    const int32_t i = ZnajdzWiersz(m.rodzaj, s, pik);
    if (i < 0) return;
    if (slowo == "ZSP") w = OblRAM.ZmienSpadek(i);
    if (slowo == "USP") w = OblRAM.UsunSpadek(i);
    if (slowo == "ZRP") w = OblRAM.ZmienRampe(i);
    if (slowo == "URP") w = OblRAM.UsunRampe(i);
    zrobione = true;
  } else {
    // a click 100 m or more off the route keeps the entry the last move found
    if (jest) {
      double pik = 0;
      st.IndeksWiersza = ZnajdzWiersz(m.rodzaj, s, pik);
    }
    // Reached with either the result just found or the one from the last move; -1 in both cases
    // means there is nothing to act on.
    if (st.IndeksWiersza < 0) return;
    const int32_t i = st.IndeksWiersza;
    if (slowo == "UKRL") w = OblRAM.UsunOdKrawL(i);
    if (slowo == "UKRP") w = OblRAM.UsunOdKrawP(i);
    if (slowo == "ZKRL") w = OblRAM.ZmienOdKrawL(i);
    if (slowo == "ZKRP") w = OblRAM.ZmienOdKrawP(i);
    zrobione = true;
  }
  // Only a click that reached an action shows a message; the early returns above leave the last
  // message standing.
  if (zrobione) KomunikatEkranu(w.Komunikat);
}

// ---- completions ------------------------------------------------------------------------------------

void KlikKoniecLinii() {
  TTrybyOperacji& t = TrybyEkranu();
  TStanMyszy& s = StanMyszy();
  // Cleared before the tests, so a click beside every point, or on the starting point again, drops
  // the line. Neither mode of the sequence is armed after that.
  t.DodajLinieUzytPierwszy = false;
  // The point is the one the last mouse move found; the click does not search again.
  if (!s.Punkt.Znaleziony) return;
  s.LiniaPunkt2 = s.Punkt.Indeks;
  if (s.LiniaPunkt2 == s.LiniaPunkt1) return;
  OblNMT.DodajLinieNMT(s.LiniaPunkt1, s.LiniaPunkt2, true, wlNMT.Przelacznik != 0);
  // The order matters: the changed NMT is passed on first, then the screen indexes are dropped,
  // and only then the picture is drawn, or the repaint could work from indexes made before the
  // change.
  GenNMT.NMT_Do_AKTYWNY();
  UniewaznijIndeksyEkranu();
  PrzerysujEkran();
  // After a line has been added the first step is armed again, so the next line can be started at
  // once.
  t.DodajLinieUzyt = true;
}

void KlikUsunLinie(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  // Searched again at the click, so the index passed to the delete belongs to the NMT as it is
  // now, also after an earlier delete has changed it.
  EkranEdit.NajblizszaLiniaNMT(x, y, s.Linia);
  if (!s.Linia.Znaleziony) return;
  OblNMT.UsunLinieNMT(s.Linia.Indeks, false);
  GenNMT.NMT_Do_AKTYWNY();
  // No repaint here: KlikniecieRysT ends with one. The mode's flag is left set, so the next click
  // can delete another line.
  UniewaznijIndeksyEkranu();
}

void Podswietl(const TTrojkatWskazany& t) {
  TrojkatEkran(kCzerwony, plat::RGB(200, 150, 150), 1, plat::BrushStyle::DiagCross, {t.X1, t.Y1},
               {t.X2, t.Y2}, {t.X3, t.Y3});
}

void KlikUsunTrojkat(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
  if (!s.Trojkat.Znaleziony) return;
  // Marked before the question, so the user sees which triangle the answer is about.
  Podswietl(s.Trojkat);
  // Anything but yes leaves the NMT and its indexes as they were, and the mode stays armed.
  if (plat::Questions().AskYesNo("Potwierdź usunięcie trójkata!", "Pytanie") != plat::mrYes) return;
  OblNMT.UsunNMTTroj(s.Trojkat.Indeks);
  GenNMT.NMT_Do_AKTYWNY();
  UniewaznijIndeksyEkranu();
  PrzerysujEkran();
}

void KlikWybierzTrojkat(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
  if (!s.Trojkat.Znaleziony) return;
  const TTrojkatWskazany& t = s.Trojkat;
  Podswietl(t);
  auto z = [](double v) { return Funkcje.LiczbaNaTekstZwiezle(v); };
  // Chooses which of the two remembered indexes is written, so a triangle of PROJ and one of TEREN
  // can be held at the same time.
  const bool proj = wlpro.AktywnyTeren == 2;
  (proj ? s.TrojkatPROJ : s.TrojkatTEREN) = t.Indeks;
  if (PortyEkranu().WybranoTrojkat) PortyEkranu().WybranoTrojkat(proj, t.Indeks);
  const std::string l = std::string(proj ? "TNrP:=" : "TNrT:=") + std::to_string(t.Indeks) + "   XYZ   1(" +
                        z(t.X1) + ";" + z(t.Y1) + ";" + z(t.Z1) + ")-   2(" + z(t.X2) + ";" + z(t.Y2) + ";" +
                        z(t.Z2) + ")-   3(" + z(t.X3) + ";" + z(t.Y3) + ";" + z(t.Z3) + ")";
  KomunikatEkranu(l);
}

void KlikPrzekroj(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  PokazBitmapeEkranu();
  s.PrzekrojX2 = EkranNaX(x);
  s.PrzekrojY2 = EkranNaY(y);
  // Two clicks on nearly the same spot would give a section without a direction, so the end is
  // moved 10 along X: from (500, 300) to (500.05, 300) the end becomes 510.05.
  if (Funkcje.Odleglosc(s.PrzekrojX1, s.PrzekrojY1, s.PrzekrojX2, s.PrzekrojY2) < 0.1) s.PrzekrojX2 += 10;
  if (PortyEkranu().PokazPrzekroj)
    PortyEkranu().PokazPrzekroj(s.PrzekrojX1, s.PrzekrojY1, s.PrzekrojX2, s.PrzekrojY2, wlpro.AktywnyTeren == 2);
  // Goes back to the first step, so the next click starts another section.
  TrybyEkranu().PodgladPrzekrojuPunkt = false;
  TrybyEkranu().PodgladPrzekroju = true;
}

// A point edit or delete: the pick at the click; with the Mend the deletes of the design points
// act only on a point found within the readout's box.
bool KlikPunktu(int32_t x, int32_t y, bool TTrybyOperacji::*flaga) {
  TTrybyOperacji& t = TrybyEkranu();
  TPunktWskazany p;
  std::string k;
  // Opens the panel for p.Indeks as it is at the call, since p is captured by reference; each
  // branch has to do its pick first. An empty message is not shown, so the previous one remains.
  auto otworz = [&](const char* typ, const char* tytul) {
    std::string kom;
    EkranEdit.OtworzPanelEdycji(typ, p.Indeks, kom, tytul);
    if (!kom.empty()) KomunikatEkranu(kom);
  };
  if (flaga == &TTrybyOperacji::EdytujPunktW) {
    EkranEdit.NajblizszyPunktWsp(x, y, p, ' ');
    // A miss returns before the flag is cleared, so the mode waits for another click. The other
    // branches keep the same order.
    if (p.Indeks < 0) return true;
    t.EdytujPunktW = false;
    EkranEdit.WybierzPunktWsp(p.Indeks);
    otworz("Punkt proj.", "Edycja punkt projektowany współrzędne.");
  } else if (flaga == &TTrybyOperacji::EdytujPunktD) {
    EkranEdit.NajblizszyPunktDomiar(x, y, p, ' ');
    if (p.Indeks < 0) return true;
    t.EdytujPunktD = false;
    EkranEdit.WybierzPunktDomiar(p.Indeks);
    otworz("Punkt proj. domiar", "Edycja punkt projektowany domiar.");
  } else if (flaga == &TTrybyOperacji::EdytujPunktT) {
    EkranEdit.NajblizszyPunktTEREN(x, y, p, ' ');
    if (p.Indeks < 0) return true;
    t.EdytujPunktT = false;
    EkranEdit.WybierzPunktTEREN(p.Indeks);
    otworz("Punkt teren", "Edycja punkt teren.");
  } else if (flaga == &TTrybyOperacji::UsunPunktW) {
    EkranEdit.NajblizszyPunktWsp(x, y, p, ' ');
    if (!p.Znaleziony) return true;
    TWynikWpisu w;
    // The outcome is reported through the message in `w`, and the mode ends whatever it says,
    // since the flag is cleared without looking at the result.
    dPROJ.UsunPunktPROJ(p.Indeks, w);
    KomunikatEkranu(w.Komunikat);
    t.UsunPunktW = false;
  } else if (flaga == &TTrybyOperacji::UsunPunktD) {
    EkranEdit.NajblizszyPunktDomiar(x, y, p, ' ');
    if (!p.Znaleziony) return true;
    TWynikWpisu w;
    dPROJ.UsunPunktDOMIAR(p.Indeks, w);
    KomunikatEkranu(w.Komunikat);
    t.UsunPunktD = false;
  } else if (flaga == &TTrybyOperacji::UsunPunktT) {
    EkranEdit.NajblizszyPunktTEREN(x, y, p, ' ');
    if (p.Indeks < 0) return true;
    t.UsunPunktT = false;
    TWynikWpisu w;
    dTEREN.UsunPunktTEREN(p.Indeks, w);
    // Dropped before the repaint at the end of the click, so that it does not draw from indexes
    // that still know the deleted point.
    UniewaznijIndeksyEkranu();
    KomunikatEkranu(w.Komunikat);
  }
  return true;
}

// The state listing's record of the running modes follows the mode flags.
void SynchronizujStanTrybow() {
  // One-way copy: the flags are the source and the record is overwritten. Both RuchMyszyRysT and
  // KlikniecieRysT call it last, after every change of the flags, so a flag changed elsewhere
  // shows up with the next move or click.
  const TTrybyOperacji& t = TrybyEkranu();
  const TStanEdycjiEkranu& e = StanEdycjiEkranu();
  TStanTrybow& s = StanTrybow();
  // The first click clears ZmianaNawierzchni while the window is being dragged, so OknoNawierzchni
  // keeps the mode reported until the window is closed.
  s.NMTNaw = t.ZmianaNawierzchni || StanMyszy().OknoNawierzchni;
  s.SzukajTroj2Z = t.WskazTroj2Z;
  s.NMTSzukajPunktu = t.EdytujPunktT || t.UsunPunktT;
  s.pktTeren = t.WprowadzPunktyTEREN;
  s.NMTSzukajRzednej = t.OdczytRzednej;
  s.NMTTroj = t.WskazTrojkat;
  s.NMTLiniaUsun = t.UsunLinieUzyt;
  s.NMTTrojUsun = t.UsunTrojkat;
  s.NMTLinie = t.WskazLinie;
  s.LiniaUser1 = t.DodajLinieUzyt;
  s.LiniaUser2 = t.DodajLinieUzytPierwszy;
  s.KlikLuk = t.LicznikWGA;
  s.KlikLinia = t.LicznikWGL;
  s.Domiar = PanelEdycji().Domiar1 != 0;
  s.DomiarSzukaj = t.EdytujPunktD || t.UsunPunktD;
  s.KlikEdit = KlikEdit.Jest != 0;
  s.PEdit = PanelEdycji().Widoczny;
  s.WProst[0] = t.EdytujPunktW;
  // The four places are edit, delete, waiting for the base point and waiting for the target point.
  s.WProst[1] = t.UsunPunktW;
  s.WProst[2] = e.CzekaNaBaze;
  s.WProst[3] = e.CzekaNaCel;
  s.NMTTrojSchowek = t.SchowekTrojkatow;
  // The three insertion modes share one entry; the radius and height steps that follow have their
  // own.
  s.FunkXY = t.FunkcjaKsztaltu || t.FunkcjaCentralna || t.FunkcjaLiniowa;
  s.FunkR = t.FunkcjaKsztaltuP1;
  s.FunkH = t.FunkcjaKsztaltuP2;
  s.Wskaz4 = t.LicznikWGS;
  s.RodzajSekwencji = t.SlowoElementu;
}

}  // namespace

// ---- public handlers -------------------------------------------------------------------------------

TRzutNaOdcinek& RzutPanelu() {
  // One shared projection for the whole program run, written by InfoPikOdcinek and handed out by
  // reference.
  static TRzutNaOdcinek r;
  return r;
}

namespace {

TElementTrasyWskazany ElementPodKursorem(int32_t x, int32_t y) {
  // Shown even when no element is found, so a readout from the previous position does not stay
  // behind.
  PokazBitmapeEkranu();
  // Without the port an empty element is returned, which the callers take as no hit.
  if (!PortyEkranu().WskazElementTrasy) return {};
  TElementTrasyWskazany e = PortyEkranu().WskazElementTrasy(EkranNaX(x), EkranNaY(y));
  // From 100 on, the cursor counts as off the route. Only Jest is cleared, so the other fields
  // must not be read without testing it.
  if (e.Odleglosc >= 100.0) e.Jest = false;
  return e;
}

// The cross-fall shown at a station: from the ramps when in one, else from the rows when in
// one, else by the kind markers.
const WynikSpadku& WybranySpadek(const WynikSpadku& a, const WynikSpadku& b) {
  // The result refers to one of the arguments, so both must outlive its use; the callers keep them
  // in named variables or pass them on by reference.
  if (b.WRampie) return b;
  if (a.WRampie) return a;
  // Negative Odl values are markers, as OpisSpadku reads them, so a positive distance beats a
  // marker: 3 against -20 chooses the 3.
  if (a.Odl > 0 && b.Odl < 0) return a;
  if (b.Odl > 0 && a.Odl < 0) return b;
  // With the same sign the smaller value is taken, so of distances 12 and 5 the 5 wins; equal
  // values give b.
  return a.Odl < b.Odl ? a : b;
}

}  // namespace

std::string OpisSpadku(const WynikSpadku& a, const WynikSpadku& b) {
  // Tested before the choice, since the default text needs the marker in both results. The exact
  // comparison works because these are whole numbers that a float holds exactly.
  if (a.Odl == -100.0f && b.Odl == -100.0f) return "Spadek domyślny (startowy)";
  const WynikSpadku& w = WybranySpadek(a, b);
  if (w.Odl == -20.0f) return "Spadek rampa";
  if (w.Odl == -1.0f) return "Spadek rampa najazdowa łuk";
  if (w.Odl == -10.0f) return "Spadek łuk";
  if (w.Odl == -2.0f) return "Spadek rampa zjazdowa łuk";
  // Which list this index belongs to depends on Znacznik: -99 means Spadki and -100 means Rampy.
  // Each case checks the bound of its own list.
  const int32_t i = static_cast<int32_t>(w.Indeks);
  if (w.Znacznik == -99.0f && i >= 0 && static_cast<size_t>(i) < Spadki.size())
    return "Spadek pik. " + Funkcje.PikietazNaTekstZnak(Spadki[static_cast<size_t>(i)].Pik);
  if (w.Znacznik == -100.0f && i >= 0 && static_cast<size_t>(i) < Rampy.size())
    return "Spadek za załomem pik. " + Funkcje.PikietazNaTekstZnak(Rampy[static_cast<size_t>(i)].RK2);
  // No marker matched, or the index lies outside its list: the caller gets an empty line.
  return "";
}

double PikietazKursora(int32_t x, int32_t y) {
  const TElementTrasyWskazany e = ElementPodKursorem(x, y);
  // The value for "no station"; the station modes compare it with -999999.
  return e.Jest ? e.Pik : -1000000.0;
}

void KlikniecieShiftRysT(int32_t x, int32_t y) {
  const TElementTrasyWskazany e = ElementPodKursorem(x, y);
  // Does nothing when the cursor is off the route or the port is not connected.
  if (e.Jest && PortyEkranu().PokazPolowkiNaPik) PortyEkranu().PokazPolowkiNaPik(e.Pik);
}

void RuchMyszyShiftRysT(int32_t x, int32_t y) {
  const TElementTrasyWskazany e = ElementPodKursorem(x, y);
  // The test of the canvas comes after the pick, and the direct uses of C() below rely on it.
  if (!e.Jest || !C()) return;
  const double s = e.Pik;
  Tlo(kZolty);
  const char* nazwa = e.Rodzaj == 'A' ? "Łuk kołowy" : e.Rodzaj == 'K' ? "Klotoida przed"
                      : e.Rodzaj == 'L' ? "Klotoida za" : e.Rodzaj == 'P' ? "Prosta" : nullptr;
  // Kinds not listed above give no name and skip this line, while the rest of the readout still
  // appears. The percentage is the position within the element: 25 of 200 reads 12.5, and a zero
  // length gives 0 instead of a division by zero.
  if (nazwa)
    Tekst(x + 50, y + 90, " Elem. trasy [" + std::to_string(e.Indeks + 1) + "]: " + nazwa + "  l=" +
                              L(e.Dlugosc) + "[m]  (" + L(e.Pozycja) + "[m] " +
                              L(e.Dlugosc != 0 ? 100 * e.Pozycja / e.Dlugosc : 0) + "%)");
  // The element's index is used directly as the index of the arc's row in Rampy, so it is checked
  // against that list's size.
  if (e.Rodzaj == 'A' && e.Indeks >= 0 && static_cast<size_t>(e.Indeks) < Rampy.size()) {
    const TRampa& r = Rampy[static_cast<size_t>(e.Indeks)];
    // A cross-fall on the arc of 1.99 or less in absolute value is shown as having no ramps.
    if (std::fabs(r.SpLuk) <= 1.99f) {
      Tekst(x + 50, y + 110, "brak ramp ");
    } else {
      Tekst(x + 50, y + 110, "najazd     sL =" + L(r.SpL1) + "%  sP =" + L(r.SpP1) + "%    LR1 =" + L(r.L1) + "m");
      Tekst(x + 50, y + 125, "na łuku          =" + L(std::fabs(r.SpLuk)) + "%");
      Tekst(x + 50, y + 140, "zjazd         sL =" + L(r.SpL2) + "%  sP =" + L(r.SpP2) + "%    LR2 =" + L(r.L2) + "m");
    }
  }
  const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
  const double a = OblTrasa.AzymutTrasyNaPik(s);
  // Turning a point 12 units along +X about the route point gives the end of a short line that
  // shows the azimuth at this station.
  const TPunktXY q = Funkcje.ObrocPunkt(p.X + 12.0, p.Y, p.X, p.Y, a);
  LiniaEkranKolor(kCzerwony, p.X, p.Y, q.X, q.Y);
  C()->pen.color = plat::clBlack;
  Tekst(x + 50, y - 140, "Pik =" + Funkcje.PikietazNaTekstZnak(static_cast<float>(s)));
  const float f = static_cast<float>(s);
  WynikRzednej niw;
  // Filled by the call below for the profile named in wlGen.Tekst; the elevations are shown only
  // when it comes back as Poprawny.
  RzednaNiweletyNazwa(wlGen.Tekst, niw, s);
  const WynikSpadku A = OblRAM.SpadekZeSpadkow(f), B = OblRAM.SpadekZRamp(f);
  // The width on one side is the size of the widening, whatever its sign, plus the carriageway:
  // -0.5 and 3.5 give 4.0.
  const double aL = std::fabs(OblRAM.PoszerzenieLNaPik(f)) + OblRAM.SzerokoscJezdniL(f);
  const double aP = std::fabs(OblRAM.PoszerzeniePNaPik(f)) + OblRAM.SzerokoscJezdniP(f);
  // The choice follows the same rule as OpisSpadku, so the numbers and the description speak of
  // the same cross-fall.
  const WynikSpadku& w = WybranySpadek(A, B);
  if (niw.Poprawny) {
    Tekst(x + 50, y - 120, "Rze. niw. = " + L(niw.Rzedna));
    // Cross-falls are percentages with opposite signs on the two sides: at 100.00 on the axis and
    // a width of 4, SpL 2 gives 99.92 on the left, and SpP -2 on the right gives 99.92 too.
    Tekst(x - 30, y - 100, "rze=" + L(niw.Rzedna - aL * w.SpL * 0.01));
    Tekst(x + 200, y - 100, "rze=" + L(niw.Rzedna + aP * w.SpP * 0.01));
  }
  Tekst(x + 50, y - 100, "spL=" + L(w.SpL) + "   spP=" + L(w.SpP) + "%");
  Tekst(x + 50, y - 80, OpisSpadku(A, B));
  Tekst(x + 50, y - 60, "aL = " + L(aL) + "  aP = " + L(aP) + "m");
  C()->brush.style = plat::BrushStyle::Clear;
}

void KlikWskazPunktPanel(int32_t x, int32_t y) {
  const TPunktWskazany& s = StanMyszy().PunktWskazanyBiezacy;
  if (s.Znaleziony) {
    // A snap brings its own Z, so no surface is asked.
    ZmienneProg.UstawZaznaczenie(1, s.X, s.Y, s.Z);
  } else {
    const double wx = EkranNaX(x), wy = EkranNaY(y);
    uint8_t jest = 0;
    double z = -1000000.0;
    // The panel's type picks the surface: "Punkt teren", set by KlikPunktu, contains the word and
    // reads TEREN, while the two design types read PROJ.
    if (PanelEdycji().Typ.find("teren") != std::string::npos)
      RzednaTERENwXY(wx, wy, jest, z);
    else
      RzednaPROJwXY(wx, wy, jest, z);
    // Off the surface the marker value is restored, whatever the call left in z.
    if (!jest) z = -1000000.0;
    ZmienneProg.UstawZaznaczenie(1, wx, wy, z);
  }
  if (OknoMyszy().PokazPunktBiezacy) OknoMyszy().PokazPunktBiezacy();
}

void DialogFunkcjaKsztaltu() {
  TStanMyszy& s = StanMyszy();
  const TPunktXYZ& p0 = s.PunktySekwencji[0];
  ZapytanieWartosci z;
  z.pytanie = " Funkcja kształtu.";
  z.etykiety = {" X(N) =", " Y(E) = ", " R [m]", " H [m] ukł. mat. ", " nr funkcji "};
  // Filled in from the clicked sequence: the insertion point with its axes crossed, the radius
  // from the second click and the height from the third. The last field joins a digit and the
  // letter of the kind.
  z.wartosci = {Funkcje.XNaTekstDokl(p0.Y), Funkcje.YNaTekstDokl(p0.X), F("##########0.00", std::fabs(s.l)),
                F("##########0.00", s.Ly), "1" + std::string(1, EdFunkcjaCentralna.Rodzaj)};
  // A cancelled dialog returns before EdFunkcjaCentralna is touched.
  if (!Wartosci().Wprowadz(z)) return;
  TFunkcjaKsztaltuCentralna& f = EdFunkcjaCentralna;
  // The answer "1c" becomes "1C": the digit gives Typ and the letter Rodzaj. With a single
  // character Rodzaj keeps its value; an empty answer is harmless to substr, since position 0 is
  // still valid.
  const std::string w5 = txt::UpperCase(z.wartosci[4]);
  f.Typ = Funkcje.TekstNaCalkowitaMin(w5.substr(0, 1), 0, 0);
  // The fields are read back crossed, as they were filled in: the second holds X and the first Y.
  f.X = Funkcje.TekstNaY(z.wartosci[1], 0.0);
  f.Y = Funkcje.TekstNaX(z.wartosci[0], 0.0);
  f.r = Funkcje.TekstNaLiczbeMin(z.wartosci[2], 0.0f, 0.0f);
  f.h = Funkcje.TekstNaLiczbeS(z.wartosci[3], 0.0f);
  if (w5.size() > 1) f.Rodzaj = w5[1];
  // Keeps a zero radius away from the division below and the function from being added.
  if (f.r <= 0.0f) {
    KomunikatEkranu("Promień musi być większy od zera.");
    return;
  }
  // Height over radius: h = 5 and r = 20 give 0.25.
  f.sp = f.h / f.r;
  if (PortyEkranu().DodajKsztaCentralna) PortyEkranu().DodajKsztaCentralna(f);
  PrzerysujEkran();
}

bool KoniecOknaZaznaczenia(int32_t x, int32_t y) {
  TStanEdycjiEkranu& e = StanEdycjiEkranu();
  TStanMyszy& s = StanMyszy();
  if (s.OknoNawierzchni) {
    // This window ends with false although it was handled: true is kept for an object selection
    // that found something.
    s.OknoNawierzchni = false;
    // The first corner was kept in screen pixels and is converted only now, so both corners use
    // the view as it is when the window closes.
    GenNMT.WprowadzNAW_NMTTroj(EkranNaX(static_cast<int32_t>(s.NawX)), EkranNaY(static_cast<int32_t>(s.NawY)),
                               EkranNaX(x), EkranNaY(y));
    GenNMT.NMT_Do_AKTYWNY();
    // Armed again, so further windows can follow without choosing the mode anew.
    TrybyEkranu().ZmianaNawierzchni = true;
    PrzerysujEkran();
    return false;
  }
  if (!e.OknoPrzeciagniete) return false;
  e.Naroznik2 = {EkranNaX(x), EkranNaY(y), 0.0};
  const int32_t n = EkranEdit.Wyszukaj(x, y);
  if (n > 0) {
    // A connected handler takes the selection over entirely. Without one, "DEL" runs at once
    // because it needs no points, and other commands go on to ask for the base point.
    if (OknoMyszy().PoZaznaczeniuOknem) {
      OknoMyszy().PoZaznaczeniuOknem();
    } else if (e.Polecenie == "DEL") {
      EkranEdit.WykonajPolecenie();
    } else {
      e.CzekaNaBaze = true;
    }
  }
  // Ends the drag also when nothing was found, in which case no further step is armed.
  e.OknoPrzeciagniete = false;
  return n > 0;
}

void RuchMyszyRysT(int32_t x, int32_t y) {
  TTrybyOperacji& t = TrybyEkranu();
  TStanEdycjiEkranu& e = StanEdycjiEkranu();
  TStanMyszy& s = StanMyszy();
  PokazBitmapeEkranu();
  // Cleared on each move before the search, so with the snaps off, or with none near, the hints do
  // not use a snap from an earlier position.
  s.PunktWskazanyBiezacy.Znaleziony = 0;
  if (Pomoce.Snapy) SzukajSnapu(x, y);
  if (s.OknoNawierzchni && C()) {
    // Not inverts the pixels under the frame. It must be set back to Copy at once, or everything
    // drawn later in the move would be inverted too.
    C()->pen.mode = plat::PenMode::Not;
    C()->pen.color = kCzerwony;
    C()->brush.style = plat::BrushStyle::Clear;
    C()->Rectangle(static_cast<int32_t>(s.NawX), static_cast<int32_t>(s.NawY), x, y);
    C()->pen.mode = plat::PenMode::Copy;
  }
  // the hints, in the order of the table
  if (t.EdytujPunktT) EkranEdit.NajblizszyPunktTEREN(x, y, s.Punkt, 'Y');
  if (t.EdytujPunktW) EkranEdit.NajblizszyPunktWsp(x, y, s.Punkt, 'Y');
  if (t.EdytujPunktD) EkranEdit.NajblizszyPunktDomiar(x, y, s.Punkt, 'Y');
  if (t.UsunPunktW) EkranEdit.NajblizszyPunktWsp(x, y, s.Punkt, 'R');
  if (t.UsunPunktD) EkranEdit.NajblizszyPunktDomiar(x, y, s.Punkt, 'R');
  if (t.UsunPunktT) EkranEdit.NajblizszyPunktTEREN(x, y, s.Punkt, 'R');
  if (t.ZmianaNawierzchni) PodpowiedzEkran(x, y, "Wskaż trójkąty do zmiany nawierzchni.");
  if (t.EdytujObiekt) PodpowiedzEkran(x, y, "Wskaż siatkę do edycji.");
  if (t.WprowadzPunktyTEREN) {
    EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
    const double wx = EkranNaX(x), wy = EkranNaY(y);
    // Inside a triangle the terrain elevation is added to the coordinates; outside, the
    // coordinates alone are shown, in larger text.
    if (s.Trojkat.Znaleziony) {
      Tlo(kZolty);
      Tekst(x + 20, y - 25, "Przepisz ( " + Funkcje.WspolrzedneNaTekst(wx, wy) + "  Rzed = " +
                                F("##########0.00", RzednaTrojkataTEREN(s.Trojkat.Indeks, wx, wy)) + "m");
    } else if (C()) {
      Tlo(kZolty);
      C()->font.height = 10;
      Tekst(x + 10, y - 20, "( " + Funkcje.WspolrzedneNaTekst(wx, wy) + ")");
      C()->font.height = 8;
    }
  }
  if (t.DodajLinieUzyt) {
    EkranEdit.NajblizszyPunktNMT(x, y, s.Punkt);
    if (s.Punkt.Znaleziony) {
      // The move keeps the candidate in the state, and the click takes it from s.Punkt without a
      // new search.
      s.LiniaPunkt1 = s.Punkt.Indeks;
      InfoPunktLinii(x, y);
    } else {
      PodpowiedzEkran(x, y, "Wskaż punkt początkowy linii użytkownika.");
    }
  }
  if (t.DodajLinieUzytPierwszy) {
    EkranEdit.NajblizszyPunktNMT(x, y, s.Punkt);
    if (s.Punkt.Znaleziony) {
      s.LiniaPunkt2 = s.Punkt.Indeks;
      // The start was stored by an earlier event, so its index is checked against the present
      // count before the point is read.
      if (s.LiniaPunkt1 >= 0 && s.LiniaPunkt1 < NMT.IloscPunktow) {
        const TPunktNMT& a = NMT.Punkty[static_cast<size_t>(s.LiniaPunkt1)];
        LiniaEkranKolor(kCzerwony, a.X, a.Y, s.Punkt.X, s.Punkt.Y);
      }
      InfoPunktLinii(x, y);
    } else {
      PodpowiedzEkran(x, y, "Wskaż końcowy początkowy linii użytkownika.");
    }
  }
  if (t.FunkcjaKsztaltu) PodpowiedzPunkt(x, y, "Wskaż punkt wstawienia funkcji.");
  if (t.FunkcjaCentralna) PodpowiedzPunkt(x, y, "Wskaż punkt wstawienia funkcji C.");
  if (t.FunkcjaLiniowa) PodpowiedzPunkt(x, y, "Wskaż punkt wstawienia funkcji L.");
  if (t.FunkcjaKsztaltuP1) PodpowiedzPromien(x, y, "Wskaż promień (zasięg).");
  if (t.FunkcjaKsztaltuP2) PodpowiedzWysokosc(x, y, "Wskaż wysokość.");
  // This counter starts at 1, while the other sequences start at 0; KlikniecieRysT tests it with
  // >= 1 and the others with >= 0 for the same reason.
  switch (t.LicznikWGL) {
    case 1: PodpowiedzPunkt(x, y, "Wskaż pierwszy punkt."); break;
    case 2: PodpowiedzDrugiPunkt(x, y, "Wskaż drugi punkt."); break;
    case 3: PodpowiedzWezel(x, y, "Wskaż węzeł."); break;
    default: break;
  }
  if (t.LicznikWTR == 0) PodpowiedzPunkt(x, y, "Wskaż pierwszy punkt trasy.");
  if (t.LicznikWTR > 0)
    PodpowiedzDrugiPunkt(x, y, "Wskaż kolejny punkt trasy. (R=" + Funkcje.LiczbaNaTekst(s.Promien) +
                                   ") lub wprowadź wartość");
  // The steps follow what earlier clicks have filled in: centre, radius, start angle, end angle,
  // then the node. The angle hints use the radius, and the last one also the start angle.
  switch (t.LicznikWGA) {
    case 0: PodpowiedzPunkt(x, y, "Wskaż punkt wstawienia luku ."); break;
    case 1: PodpowiedzPromien(x, y, "Wskaż promien lub wprowadź wartość."); break;
    case 2: PodpowiedzKat(x, y, "Wskaż kat początkowy.", false); break;
    case 3: PodpowiedzKat(x, y, "Wskaż kat końcowy.", true); break;
    case 4: PodpowiedzWezel(x, y, "Wskaż punkt węzeł."); break;
    default: break;
  }
  // The case number is also the number of corners already entered, passed on as k. Only the last
  // corner shows the closing side.
  switch (t.LicznikWGS) {
    case 0: PodpowiedzLamana(x, y, "Wskaż punkt wstawienia.", 0, false); break;
    case 1: PodpowiedzLamana(x, y, "Wskaż punkt 2.", 1, false); break;
    case 2: PodpowiedzLamana(x, y, "Wskaż punkt 3.", 2, false); break;
    case 3: PodpowiedzLamana(x, y, "Wskaż punkt 4.", 3, true); break;
    default: break;
  }
  // One corner fewer than above, so the closing side already appears at 2.
  switch (t.LicznikWGT) {
    case 0: PodpowiedzLamana(x, y, "Wskaż punkt 1.", 0, false); break;
    case 1: PodpowiedzLamana(x, y, "Wskaż punkt 2.", 1, false); break;
    case 2: PodpowiedzLamana(x, y, "Wskaż punkt 3.", 2, true); break;
    default: break;
  }
  // The same k for steps 0 to 2, but the path is never closed.
  if (t.LicznikWA3 >= 0 && t.LicznikWA3 <= 2)
    PodpowiedzLamana(x, y, "Wskaż punkt " + std::to_string(t.LicznikWA3 + 1) + ".", t.LicznikWA3, false);
  if (t.DodajRondo) PodpowiedzPunkt(x, y, "Wskaż środek ronda.");
  if (e.CzekaNaBaze) {
    // The base point needs snapping, so it is switched on here and reported to the port. The flag
    // is then set, which keeps this from repeating on every move. The search above has already
    // been passed, so snapping works from the next move.
    if (!Pomoce.Snapy) {
      Pomoce.Snapy = 1;
      if (PortyZm().UstawPomoceRysowania) PortyZm().UstawPomoceRysowania(Pomoce);
    }
    PodpowiedzPunkt(x, y, "Wskaż punkt startowy.");
  }
  if (e.CzekaNaCel) {
    PodpowiedzDrugiPunkt(x, y, "Wskaż punkt końcowy.");
    EkranEdit.RysujPodgladPolecenia(x, y);
  }
  if (t.WskazLinie) {
    EkranEdit.NajblizszaLiniaNMT(x, y, s.Linia);
    if (s.Linia.Znaleziony) InfoLinia(x, y);
  }
  if (t.UsunLinieUzyt) {
    EkranEdit.NajblizszaLiniaNMT(x, y, s.Linia);
    if (s.Linia.Znaleziony) InfoUsunLinie(x, y);
  }
  if (t.WskazTrojkat) {
    EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
    if (s.Trojkat.Znaleziony) InfoTrojkatNawierzchnia(x, y);
  }
  if (t.SchowekTrojkatow) {
    EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
    if (s.Trojkat.Znaleziony) InfoTrojkat(x, y);
  }
  if (t.UsunTrojkat) {
    EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
    if (s.Trojkat.Znaleziony) InfoTrojkatZaznacz(x, y);
  }
  if (t.OdczytRzednej) {
    EkranEdit.TrojkatNMTPodKursorem(x, y, s.Trojkat);
    if (s.Trojkat.Znaleziony) InfoRzednaWTrojkacie(x, y);
  }
  // Both section hints show the bitmap again before drawing, so what was drawn earlier in this
  // move gives way to them.
  if (t.PodgladPrzekrojuPunkt) PodpowiedzPrzekrojDo(x, y);
  if (t.PodgladPrzekroju) PodpowiedzPrzekrojOd(x, y);
  if (e.OknoPrzeciagniete && C()) {
    PokazBitmapeEkranu();
    C()->pen.style = plat::PenStyle::Dot;
    C()->pen.width = 1;
    C()->brush.color = plat::RGB(0, 255, 255);
    C()->brush.style = plat::BrushStyle::DiagCross;
    // The first corner is stored in world coordinates and converted on each move, so it stays at
    // its place in the plan if the view changes while dragging.
    C()->Rectangle(EkranX(e.Naroznik1.X), EkranY(e.Naroznik1.Y), x, y);
    C()->pen.style = plat::PenStyle::Solid;
    // The hatched brush of the rectangle would otherwise be the background of the text.
    Tlo(plat::RGB(0, 255, 255));
    Tekst(x + 10, y - 35, "Prostokąt w lewo to każdy, w prawo tylko całkowicie zaznaczone.");
  }
  if (e.CzekaNaOkno) {
    PokazBitmapeEkranu();
    Tlo(plat::RGB(0, 255, 255));
    Tekst(x + 10, y - 35, "Wskaż obiekty (kliknięcie lub prostokątem).");
  }
  if (t.WskazTroj2Z) InfoTrojkat2Z(x, y);
  // A connected window decides whether the panel is visible; the panel's own field is read only
  // when there is none.
  const bool panel = OknoMyszy().PanelWidoczny ? OknoMyszy().PanelWidoczny() : PanelEdycji().Widoczny;
  if (panel) {
    // A snap comes first, also with the base line on. The projection onto the base line is next,
    // and the plain cursor position last.
    if (s.PunktWskazanyBiezacy.Znaleziony)
      InfoWspolrzedneSnap(s.PunktWskazanyBiezacy.X, s.PunktWskazanyBiezacy.Y);
    else if (PanelEdycji().Domiar1)
      InfoPikOdcinek(x, y);
    else
      InfoWspolrzedneKlik(x, y);
  }
  for (const TTrybPikietazu& m : kTrybyPikietazu)
    if (t.*m.flaga) PodpowiedzPikietazu(m, x, y);
  if (t.LicznikRondaW >= 0)
    PodpowiedzRondo(x, y, "Wskaż punkt załomu dla ronda nr " + std::to_string(std::max(t.LicznikRondaW, 1)));
  struct Rondo {
    bool TTrybyOperacji::*flaga;
    char rodzaj;
    const char* brak;
    const char* jest;
  };
  const Rondo ronda[] = {{&TTrybyOperacji::EdytujRondoW, 'W', "Wskaż rondo do edycji", "Kliknij do edycji rondo nr "},
                         {&TTrybyOperacji::EdytujRondo, 'R', "Wskaż rondo do edycji", "Kliknij do edycji rondo nr "},
                         {&TTrybyOperacji::UsunRondoW, 'W', "Wskaż rondo do usunięcia", "Kliknij do usuń rondo nr "},
                         {&TTrybyOperacji::UsunRondo, 'R', "Wskaż rondo do usuniecia", "Kliknij usun rondo nr "}};
  for (const Rondo& r : ronda) {
    if (!(t.*r.flaga)) continue;
    // Without the port the result is -1, the same as no roundabout under the cursor, so both lead
    // to the hint to point at one.
    const int32_t n = PortyEkranu().WskazRondo ? PortyEkranu().WskazRondo(r.rodzaj, x, y) : -1;
    // The index counts from 0 and the text from 1, so index 2 reads as roundabout 3.
    PodpowiedzPik(x, y, n < 0 ? std::string(r.brak) : r.jest + std::to_string(n + 1));
  }
  SynchronizujStanTrybow();
}

void KlikniecieRysT(int32_t x, int32_t y) {
  TTrybyOperacji& t = TrybyEkranu();
  TStanEdycjiEkranu& e = StanEdycjiEkranu();
  TStanMyszy& s = StanMyszy();
  auto& p = s.PunktySekwencji;
  // step 4: the first that applies
  if (t.DodajLinieUzytPierwszy) {
    KlikKoniecLinii();
  } else if (t.DodajLinieUzyt) {
    // Uses the point of the last move. A click with no point near changes nothing, and the first
    // step stays armed.
    if (s.Punkt.Znaleziony) {
      s.LiniaPunkt1 = s.Punkt.Indeks;
      t.DodajLinieUzyt = false;
      t.DodajLinieUzytPierwszy = true;
    }
  } else if (t.UsunLinieUzyt) {
    KlikUsunLinie(x, y);
  } else if (t.ZmianaNawierzchni) {
    // The corner is kept in screen pixels. KoniecOknaZaznaczenia supplies the other one, applies
    // the change and arms the mode again.
    s.NawX = x;
    s.NawY = y;
    t.ZmianaNawierzchni = false;
    s.OknoNawierzchni = true;
  } else if (t.EdytujPunktW || t.EdytujPunktD || t.EdytujPunktT || t.UsunPunktW || t.UsunPunktD || t.UsunPunktT) {
    // Only the first armed mode in this order gets the click, even if several flags are set.
    for (bool TTrybyOperacji::*f : {&TTrybyOperacji::EdytujPunktW, &TTrybyOperacji::EdytujPunktD,
                                     &TTrybyOperacji::EdytujPunktT, &TTrybyOperacji::UsunPunktW,
                                     &TTrybyOperacji::UsunPunktD, &TTrybyOperacji::UsunPunktT})
      if (t.*f) {
        KlikPunktu(x, y, f);
        break;
      }
  } else if (t.EdytujObiekt) {
    // a click beside every object leaves the pick armed
    t.EdytujObiekt = false;
    if (!EdytujObiektPodKursorem(x, y)) t.EdytujObiekt = true;
  } else if (t.UsunTrojkat) {
    KlikUsunTrojkat(x, y);
  } else if (t.SchowekTrojkatow) {
    KlikWybierzTrojkat(x, y);
  } else if (t.PodgladPrzekroju) {
    // Fixes the start at the click itself and not at the last move, then hands over to the step
    // for the end.
    s.PrzekrojX1 = EkranNaX(x);
    s.PrzekrojY1 = EkranNaY(y);
    PokazBitmapeEkranu();
    t.PodgladPrzekrojuPunkt = true;
    t.PodgladPrzekroju = false;
  } else if (t.PodgladPrzekrojuPunkt) {
    KlikPrzekroj(x, y);
  } else if (e.CzekaNaCel) {
    e.CzekaNaCel = false;
    // The target is taken relative to the base point in slot 1 and must be stored before the
    // command runs.
    p[2] = PunktKlikniecia(x, y, Ref(p[1]));
    EkranEdit.WykonajPolecenie();
  } else if (e.CzekaNaBaze) {
    // An empty reference, since the base point is the first of the pair; the target step then uses
    // it as its own reference.
    p[1] = PunktKlikniecia(x, y, TPunktJest{});
    e.StartX = x;
    e.StartY = y;
    e.CzekaNaBaze = false;
    e.CzekaNaCel = true;
  } else if (e.CzekaNaOkno) {
    // Only the first corner. The window is finished in KoniecOknaZaznaczenia, which does nothing
    // for a selection unless OknoPrzeciagniete is set here.
    e.Naroznik1 = {EkranNaX(x), EkranNaY(y), 0.0};
    e.CzekaNaOkno = false;
    e.OknoPrzeciagniete = true;
  } else if (t.LicznikWGS >= 0) {
    KlikSiatka(x, y);
  } else if (t.LicznikWGT >= 0) {
    KlikTrojkatGen(x, y);
  } else if (t.LicznikWA3 >= 0) {
    KlikLuk3(x, y);
  } else if (t.LicznikWGL >= 1) {
    KlikLinia(x, y);
  } else if (t.LicznikWGA >= 0) {
    KlikLuk(x, y);
  } else if (t.LicznikWTR >= 0) {
    KlikTrasa(x, y);
  } else if (t.FunkcjaKsztaltuP2) {
    // The last of three clicks: insertion point, radius, height. The steps are tested in reverse,
    // but being one else-if chain they advance by a single step for each click.
    t.FunkcjaKsztaltuP2 = false;
    s.Ly = EkranNaY(y) - p[0].Y;
    DialogFunkcjaKsztaltu();
  } else if (t.FunkcjaKsztaltuP1) {
    t.FunkcjaKsztaltuP1 = false;
    p[1] = PunktKlikniecia(x, y, Ref(p[0]));
    // This distance, and not the s.R of the moves, becomes the radius offered in the dialog.
    s.l = Funkcje.Odleglosc(p[0].X, p[0].Y, p[1].X, p[1].Y);
    t.FunkcjaKsztaltuP2 = true;
  } else if (t.FunkcjaKsztaltu) {
    t.FunkcjaKsztaltu = false;
    p[0] = PunktKlikniecia(x, y, TPunktJest{});
    t.FunkcjaKsztaltuP1 = true;
  } else if (t.FunkcjaCentralna || t.FunkcjaLiniowa) {
    // Remembered before both flags are cleared on the next line, or the choice between the two
    // functions would be lost.
    const bool c = t.FunkcjaCentralna;
    t.FunkcjaCentralna = t.FunkcjaLiniowa = false;
    p[0] = PunktKlikniecia(x, y, TPunktJest{});
    if (c) {
      EdFunkcjaCentralna.X = p[0].X;
      EdFunkcjaCentralna.Y = p[0].Y;
    } else {
      EdFunkcjaLiniowa.X = p[0].X;
      EdFunkcjaLiniowa.Y = p[0].Y;
    }
    if (PortyEkranu().PokazFormeKsztaltu) PortyEkranu().PokazFormeKsztaltu(c);
  } else if (OknoMyszy().PanelWidoczny ? OknoMyszy().PanelWidoczny() : PanelEdycji().Widoczny) {
    if (PanelEdycji().Domiar1) {
      // Run again for its stored results, so that the selection belongs to the click's position
      // and not to the last move.
      InfoPikOdcinek(x, y);
      ZmienneProg.UstawZaznaczenieZKursora();
      if (OknoMyszy().PokazPunktBiezacy) OknoMyszy().PokazPunktBiezacy();
    } else {
      KlikWskazPunktPanel(x, y);
    }
  }
  // step 5: every armed station mode, then the roundabouts
  for (const char* w : {"DSP", "DRP", "ZSP", "ZRP", "USP", "URP", "DKRL", "DKRP", "UKRL", "UKRP", "ZKRL", "ZKRP"})
    for (const TTrybPikietazu& m : kTrybyPikietazu)
      if (std::string(m.slowo) == w && t.*m.flaga) KlikPikietazu(m, x, y);
  if (t.DodajRondo) {
    t.DodajRondo = false;
    if (PortyEkranu().NoweRondo) PortyEkranu().NoweRondo(EkranNaX(x), EkranNaY(y));
  }
  if (t.LicznikRondaW >= 0) KlikRondoW(x, y);
  struct Rondo {
    bool TTrybyOperacji::*flaga;
    char rodzaj;
    bool edycja;
  };
  for (const Rondo& r : {Rondo{&TTrybyOperacji::EdytujRondoW, 'W', true}, Rondo{&TTrybyOperacji::EdytujRondo, 'R', true},
                         Rondo{&TTrybyOperacji::UsunRondoW, 'W', false}, Rondo{&TTrybyOperacji::UsunRondo, 'R', false}}) {
    if (!(t.*r.flaga)) continue;
    // Cleared before the pick, so a click beside every roundabout ends the mode, unlike the object
    // pick above, which stays armed.
    t.*r.flaga = false;
    const int32_t n = PortyEkranu().WskazRondo ? PortyEkranu().WskazRondo(r.rodzaj, x, y) : -1;
    if (n < 0) continue;
    if (r.edycja && PortyEkranu().EdytujRondo) PortyEkranu().EdytujRondo(r.rodzaj, n);
    if (!r.edycja && PortyEkranu().UsunRondo) PortyEkranu().UsunRondo(r.rodzaj, n);
  }
  // After all the branches, so the record sees the flags as this click leaves them.
  SynchronizujStanTrybow();
  PrzerysujEkran();
}

void DwuklikRysT(int32_t x, int32_t y) {
  // Route vertices come before other objects, but only while the route is switched on and its port
  // is connected.
  if (wlpro.rTrasa && PortyEkranu().EdytujWierzcholekTrasy) {
    const double wx = EkranNaX(x), wy = EkranNaY(y);
    int32_t best = -1;
    double d = 0;
    for (int32_t i = 0; i < ZalomyTrasy.Ilosc; ++i) {
      const double e = Funkcje.Odleglosc(ZalomyTrasy[i].X, ZalomyTrasy[i].Y, wx, wy);
      // The first vertex is taken whatever its distance; after that only a strictly nearer one
      // replaces it, so on a tie the lower index stays.
      if (best < 0 || e < d) {
        best = i;
        d = e;
      }
    }
    // Within 15 world units; farther away the double click falls through to the object pick, as it
    // does with an empty route.
    if (best >= 0 && d <= 15.0) {
      PortyEkranu().EdytujWierzcholekTrasy(best);
      return;
    }
  }
  EdytujObiektPodKursorem(x, y);
}

bool EdytujObiektPodKursorem(int32_t x, int32_t y) {
  TObiektWskazany w;
  EkranEdit.ZaznaczObiekt(x, y, w);
  const bool jest = w.Indeks >= 0 && w.Odleglosc <= 15;
  if (jest) {
    std::string k;
    // Both kinds of roundabout go through their own port, which returns no message, so `k` stays
    // empty for them.
    if (w.Rodzaj == 'R' || w.Rodzaj == 'W') {
      if (PortyEkranu().EdytujRondo) PortyEkranu().EdytujRondo(w.Rodzaj, w.Indeks);
    } else if (PortyEkranu().EdytujObiekt) {
      PortyEkranu().EdytujObiekt(w.Rodzaj, w.Indeks, k);
    }
    // Shorter texts are not shown and leave the present message in place.
    if (k.size() >= 2) KomunikatEkranu(k);
  }
  PokazBitmapeEkranu();
  // Tells whether an object was within reach, not whether a port handled it; KlikniecieRysT uses
  // this to decide if the pick stays armed.
  return jest;
}

}  // namespace pelago
