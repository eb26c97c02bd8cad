/*
 * Draws the two cursor readouts of the current cross-section. Both entry points restore the view,
 * turn the pixel x into an offset, query the section at that offset and draw the answers, all
 * through the hooks held in the one object of PrzekrojN(). InfoPrzekrojPP has two paths, by
 * segment lists or by point list, which leave the ends of the found segment in A and B for the
 * shared drawing at its end; InfoSpadekPP does the like for the terrain points. A hook that is not
 * installed is skipped, but without EkranNaOdc both stop after the refresh.
 */
#include "tarvo2/profile/info_pp_n.h"

#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

// The object is built on the first call, so hooks can be installed at any stage of start-up.
TPrzekrojN& PrzekrojN() {
  static TPrzekrojN p;
  return p;
}
// Assigning a fresh object empties all hooks at once; references obtained from PrzekrojN() earlier
// stay valid.
void PrzywrocDomyslnyPrzekrojN() { PrzekrojN() = TPrzekrojN{}; }

namespace {

constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);
constexpr plat::TColor kNiebieski = plat::RGB(0, 0, 255);
constexpr plat::TColor kSzary = plat::RGB(128, 128, 128);

TPrzekrojN& P() { return PrzekrojN(); }
std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }

// Calling an empty std::function throws, hence the test. It serves hooks without a result; a query
// hook is tested where it is used, because its caller needs a substitute value.
template <typename F, typename... A>
void Wywolaj(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

WynikRzednej Rzedna(const std::function<WynikRzednej(float)>& f, float o) {
  return f ? f(o) : WynikRzednej{};
}

// Points of the current section's list (1-based), when there is such a point.
bool Punkt(const ListaPktPrzekroju& l, int32_t k, TPunktXY& p) {
  // Entry 0 of Pkt is not used. The bound is the smaller of the stored count and MaxPktPrzekroju,
  // so a count that is too large cannot lead past the table. On false p keeps its old value.
  if (k < 1 || k > std::min(l.Ilosc, MaxPktPrzekroju)) return false;
  p = {l.Pkt[static_cast<size_t>(k)].Odc, l.Pkt[static_cast<size_t>(k)].Rze};
  return true;
}
// The index is 0-based here, unlike the point numbers. The pointer leads into TabelaPP, so it must
// not be kept across a change of that table.
const DanePrzekroju* Biezacy() {
  if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size())) return nullptr;
  return &TabelaPP[static_cast<size_t>(NrBiezacegoPP)];
}

// The three readout texts beside the vertical line at the cursor.
void Odczyty(int32_t x, int32_t y, plat::TColor kolor, bool zolte, float o, double p, double t) {
  // The line keeps to y + 10 and beyond while the texts start at y - 70 to y - 20, so the two lie
  // on opposite sides of the cursor.
  Wywolaj(P().LiniaEkran, x, y + 10, x, y + 150, 1, kolor);
  const auto& opis = zolte ? P().OpisEkranZolty : P().OpisEkranSzary;
  Wywolaj(opis, x - 30, y - 70, "Odc = " + L(o));
  Wywolaj(opis, x - 30, y - 40, "rzeP = " + L(p));
  Wywolaj(opis, x - 30, y - 20, "rzeT = " + L(t));
}

// The grade of a segment: 100 for a vertical one.
double Spadek(const TPunktXY& a, const TPunktXY& b) {
  // Widths up to 0.001 count as vertical, which also avoids division by zero. From (2, 100.00) to
  // (4, 99.90) the result is -0.05, which the callers multiply by 100 and show as -5 %.
  return std::fabs(b.x - a.x) <= 0.001 ? 100.0 : (b.y - a.y) / (b.x - a.x);
}

// Starts at the second point, so an empty or one-point list draws nothing; the last point is not
// joined back to the first.
void Wielobok(const std::vector<TPunktXY>& w, double dx, double dy, plat::TColor kolor) {
  for (size_t k = 1; k < w.size(); ++k)
    Wywolaj(P().LiniaPP, 1, kolor, w[k - 1].x + dx, w[k - 1].y + dy, w[k].x + dx, w[k].y + dy);
}

}  // namespace

void TEkranN::OdswiezEkranPP() { Wywolaj(P().OdswiezEkranPP); }

// The outline comes back already placed at the given point, hence the zero shift. A Wartosc of
// exactly 0 gives wstaw false here but true in RysujObrysKrawP.
void TEkranN::RysujObrysKrawL(const TTypNawierzchni& typ, double odc, double rze) {
  if (P().ObrysKraw) Wielobok(P().ObrysKraw(typ, true, typ.Wartosc > 0, odc, rze), 0, 0, kCzerwony);
}
void TEkranN::RysujObrysKrawP(const TTypNawierzchni& typ, double odc, double rze) {
  if (P().ObrysKraw) Wielobok(P().ObrysKraw(typ, false, typ.Wartosc >= 0, odc, rze), 0, 0, kNiebieski);
}
// This outline is relative to the segment's start, so it is shifted by that point; RysujObrysNawP
// shifts by the end instead.
void TEkranN::RysujObrysNawL(const TTypNawierzchni& typ, double odc1, double rze1, double odc2,
                             double rze2) {
  if (P().ObrysNawierzchni)
    Wielobok(P().ObrysNawierzchni(typ, 1, odc1, rze1, odc2, rze2), odc1, rze1, kNiebieski);
}
void TEkranN::RysujObrysNawP(const TTypNawierzchni& typ, double odc1, double rze1, double odc2,
                             double rze2) {
  if (P().ObrysNawierzchni)
    Wielobok(P().ObrysNawierzchni(typ, -1, odc1, rze1, odc2, rze2), odc2, rze2, kNiebieski);
}

// In the normal method the design segment is looked up first and a pavement segment at the same
// offset then replaces its values.
void TEkranN::InfoPrzekrojPP(int32_t x, int32_t y) {
  // Must come before any drawing, as it wipes what the previous cursor position left.
  OdswiezEkranPP();
  if (!P().EkranNaOdc) return;
  const float o = static_cast<float>(P().EkranNaOdc(x));
  const WynikRzednej t = Rzedna(P().RzednaTerenuNaOdc, o);
  bool f = false;
  double p = 0.0;
  int32_t a = -1;
  bool konce = false;
  TPunktXY A, B;
  if (wlPP.Normalna) {
    const std::vector<SegmentProjN> sp = P().SegmentyProj ? P().SegmentyProj() : std::vector<SegmentProjN>{};
    // The start belongs to the segment and the end does not: with segments 0 to 3 and 3 to 5,
    // offset 3 finds the second. A segment whose ends share one x is never found, and of
    // overlapping ones the last wins.
    for (size_t k = 0; k < sp.size(); ++k)
      if (sp[k].Poczatek.x <= o && o < sp[k].Koniec.x) a = static_cast<int32_t>(k);
    if (a >= 0) {
      const SegmentProjN& s = sp[static_cast<size_t>(a)];
      p = Funkcje.InterpolacjaR(s.Poczatek, s.Koniec, o);
      f = true;
      A = s.Poczatek;
      B = s.Koniec;
      konce = true;
      // Where a pavement segment is found below, A and B are replaced and this blue line stays;
      // otherwise the red line at the end is drawn over the same points.
      Wywolaj(P().LiniaPP, 1, kNiebieski, A.x, A.y, B.x, B.y);
      Wywolaj(P().OpisPunktSzary, -75, 18, "rze= " + L(A.y), A.x, A.y);
      Wywolaj(P().OpisPunktSzary, 10, 18, "rze= " + L(B.y), B.x, B.y);
      Wywolaj(P().OpisPunktSzary, -75, 36, "odc= " + L(A.x), A.x, A.y);
      Wywolaj(P().OpisPunktSzary, 10, 36, "odc= " + L(B.x), B.x, B.y);
    }
    const std::vector<SegmentNawN> sn = P().SegmentyNaw ? P().SegmentyNaw() : std::vector<SegmentNawN>{};
    int32_t b = -1;
    for (size_t k = 0; k < sn.size(); ++k)
      if (sn[k].Poczatek.x <= o && o < sn[k].Koniec.x) b = static_cast<int32_t>(k);
    if (b >= 0) {
      const SegmentNawN& s = sn[static_cast<size_t>(b)];
      p = Funkcje.InterpolacjaR(s.Poczatek, s.Koniec, o);
      f = true;
      // Lets the shared drawing at the end run even where no design segment covers the offset.
      a = b;
      A = s.Poczatek;
      B = s.Koniec;
      konce = true;
      Odczyty(x, y, kCzerwony, true, o, p, t.Rzedna);
      const double srOdc = (A.x + B.x) / 2, srRze = (A.y + B.y) / 2;
      Wywolaj(P().OpisPunktZolty, -25, 0,
              "Na: " + std::string(1, s.Typ.Litera) + "  nr:" + txt::IntToStr(s.Typ.Numer) +
                  "  h:" + L(s.Typ.Wartosc),
              srOdc, srRze - 1.5);
      if (s.ObrysL) {
        Wywolaj(P().OpisPunktZolty, -10, 0, "sL", A.x, srRze - 2);
        RysujObrysNawL(s.Typ, A.x, A.y, B.x, B.y);
      }
      if (s.ObrysP) {
        Wywolaj(P().OpisPunktZolty, 10, 0, "sP", B.x, srRze - 2);
        RysujObrysNawP(s.Typ, A.x, A.y, B.x, B.y);
      }
      // The kerb's own cut lines where its neighbours meet it: its type holds the kerb's
      // catalogue number and its direction sign (a neighbour's type is a pavement's).
      if (s.Typ.Litera == 'K' || s.Typ.Litera == 'O') {
        // Neighbours are taken by list position, so the list has to run in order along the
        // section. A kerb at either end of the list gets no outline on its open side.
        if (b > 0) {
          const SegmentNawN& w = sn[static_cast<size_t>(b - 1)];
          RysujObrysKrawP(s.Typ, w.Koniec.x, w.Koniec.y);
        }
        if (b + 1 < static_cast<int32_t>(sn.size())) {
          const SegmentNawN& w = sn[static_cast<size_t>(b + 1)];
          RysujObrysKrawL(s.Typ, w.Poczatek.x, w.Poczatek.y);
        }
      }
      Wywolaj(P().ZnacznikPunkt, 3, s.Odniesienie.x, s.Odniesienie.y);
    }
  } else {
    const WynikRzednej w = Rzedna(P().RzednaProjNaOdc, o);
    f = w.Poprawna;
    p = w.Rzedna;
    const TTypNawierzchni typ = P().TypProjNaOdc ? P().TypProjNaOdc(o) : TTypNawierzchni{};
    // Here a is a 1-based point number, while in the normal method it is a 0-based list index.
    a = P().SegmentProjNaOdc ? P().SegmentProjNaOdc(o) : -1;
    Odczyty(x, y, kCzerwony, true, o, p, t.Rzedna);
    const DanePrzekroju* pp = Biezacy();
    // Segment a joins points a and a + 1, so five points give segments 1 to 4 and a = 5 fails on
    // the missing sixth point.
    if (a > 0 && pp && Punkt(pp->Proj, a, A) && Punkt(pp->Proj, a + 1, B)) {
      konce = true;
      // A second line lower by the type's value: a level of 100.00 with a value of 0.25 is drawn
      // at 99.75.
      Wywolaj(P().LiniaPP, 1, kCzerwony, A.x, A.y - typ.Wartosc, B.x, B.y - typ.Wartosc);
      if (f)
        Wywolaj(P().OpisPunktZolty, -25, 0, "Na: " + Funkcje.WartoscNaTekst(typ),
                (A.x + B.x) / 2, (A.y + B.y) / 2 - 1);
    }
  }
  // A and B hold real ends only when konce is set; without it the segment's labels, line and grade
  // are left out.
  if (a < 0 || !konce) return;
  Wywolaj(P().OpisPunktZolty, -75, -36, "rze= " + L(A.y), A.x, A.y);
  Wywolaj(P().OpisPunktZolty, 10, -36, "rze= " + L(B.y), B.x, B.y);
  Wywolaj(P().OpisPunktZolty, -75, -18, "odc= " + L(A.x), A.x, A.y);
  Wywolaj(P().OpisPunktZolty, 10, -18, "odc= " + L(B.x), B.x, B.y);
  Wywolaj(P().LiniaPP, 1, kCzerwony, A.x, A.y, B.x, B.y);
  Wywolaj(P().OpisPunktZolty, -35, 0, "sp[%]= " + L(Spadek(A, B) * 100), (A.x + B.x) / 2,
          (A.y + B.y) / 2 + 1);
}

void TEkranN::InfoSpadekPP(int32_t x, int32_t y) {
  OdswiezEkranPP();
  if (!P().EkranNaOdc) return;
  const float o = static_cast<float>(P().EkranNaOdc(x));
  const WynikRzednej p = Rzedna(P().RzednaProjNaOdc, o);
  const WynikRzednej t = Rzedna(P().RzednaTerenuNaOdc, o);
  const TTypNawierzchni typ = P().TypTerenuNaOdc ? P().TypTerenuNaOdc(o) : TTypNawierzchni{};
  const int32_t k = P().SegmentTerenuNaOdc ? P().SegmentTerenuNaOdc(o) : -1;
  // Drawn before the segment is checked, so the cursor's offset and levels appear even where no
  // terrain segment is found.
  Odczyty(x, y, kSzary, false, o, p.Rzedna, t.Rzedna);
  const DanePrzekroju* pp = Biezacy();
  TPunktXY A, B;
  // Rejects both -1 for no segment and 0, which is no point number. Both ends must exist before
  // anything is drawn from A and B.
  if (k <= 0 || !pp || !Punkt(pp->Teren, k, A) || !Punkt(pp->Teren, k + 1, B)) return;
  Wywolaj(P().OpisPunktZolty, -75, 0, "rze= " + L(A.y), A.x, A.y);
  Wywolaj(P().OpisPunktZolty, 10, 0, "rze= " + L(B.y), B.x, B.y);
  Wywolaj(P().OpisPunktZolty, -75, 18, "odc= " + L(A.x), A.x, A.y);
  Wywolaj(P().OpisPunktZolty, 10, 18, "odc= " + L(B.x), B.x, B.y);
  Wywolaj(P().LiniaPP, 1, kSzary, A.x, A.y, B.x, B.y);
  Wywolaj(P().LiniaPP, 1, kSzary, A.x, A.y - typ.Wartosc, B.x, B.y - typ.Wartosc);
  const double srOdc = (A.x + B.x) / 2, srRze = (A.y + B.y) / 2;
  Wywolaj(P().OpisPunktZolty, -35, 0, "sp[%]= " + L(Spadek(A, B) * 100), srOdc, srRze + 1);
  if (p.Poprawna)
    Wywolaj(P().OpisPunktZolty, -25, 0, "Na: " + Funkcje.WartoscNaTekst(typ), srOdc, srRze - 1);
}

}  // namespace tarvo2
