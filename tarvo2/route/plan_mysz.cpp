// Mouse work on the plan: the readouts that follow the cursor, the prompts of the active mode and
// the click actions (distance, scan scaling and insertion point, cross-fall rows and ramps, the
// vertex dialog, the jump to a cross-section).
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/spadki_edycja.h"

namespace tarvo2 {

// Turns cursor moves and clicks on the plan into transient readouts and into edits of cross-falls,
// ramps and the scan placement. RuchMyszy picks the active mode from the TrybyT flags and draws
// its readout on the paint box; NacisniecieMyszy tests the flags on a click, runs the edit and
// mostly redraws the plan. Both locate the route through Element and work from the chainage it
// returns. Two-click operations keep the first point in PunktX1 and PunktY1 and pass from a
// first-stage flag to a second-stage one. Dialogs and messages go through the PolaczeniaEkranuT
// hooks, which are tested before each call.
TPolaczeniaEkranuT PolaczeniaEkranuT;

namespace {

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);
constexpr plat::TColor kRozowy = plat::RGB(220, 180, 180);
constexpr plat::TColor kPrzekroj = plat::RGB(230, 200, 200);
constexpr plat::TColor kWypelnienie = plat::RGB(200, 150, 150);
constexpr plat::TColor kObrys = plat::RGB(255, 50, 50);
constexpr plat::TColor kTloTrojkata = plat::RGB(180, 150, 180);
const char* const kMaskaWsp = "#########0.00";

std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string P(double pik) { return Funkcje.PikietazNaTekst(pik); }
std::string W(double v) { return txt::FormatFloat(kMaskaWsp, v); }

// May be null, so the helpers below test it before touching brush or pen.
plat::Canvas* Ekran() { return PlotnoEkranuT; }

// The brush stays set on the canvas, so one call serves every text that follows until the next
// Pedzel, Tekst or PedzelPusty. The longer readouts rely on this and set the colour once.
void Pedzel(plat::TColor kolor) {
  if (plat::Canvas* c = Ekran()) {
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = kolor;
  }
}
void PedzelPusty() {
  if (plat::Canvas* c = Ekran()) c->brush.style = plat::BrushStyle::Clear;
}
void Pioro(plat::TColor kolor) {
  if (plat::Canvas* c = Ekran()) c->pen.color = kolor;
}
// A text on a box of the given colour.
void Tekst(int32_t x, int32_t y, plat::TColor kolor, const std::string& t) {
  Pedzel(kolor);
  EkranT.TekstEkranT(x, y, t);
}

// Searches for the route element nearest to the cursor pixel. The distance is preset to 9999 and
// set again when the kind stays blank, so callers can test the distance alone: a miss fails every
// limit used here (10, 50 and 100).
TElementWskazanyT Element(int32_t x, int32_t y) {
  TElementWskazanyT w;
  w.Odleglosc = 9999.0;
  NajblizszyElementT(x, y, w);
  if (w.Rodzaj == ' ') w.Odleglosc = 9999.0;
  return w;
}

// Same search for route vertices, but with no check that one was found beyond the preset distance;
// callers also check Numer against ZalomyDane before indexing with it.
TElementWskazanyT Zalom(int32_t x, int32_t y) {
  TElementWskazanyT w;
  w.Odleglosc = 9999.0;
  NajblizszyZalomT(x, y, w);
  return w;
}

void Komunikat(const std::string& t) {
  if (PolaczeniaEkranuT.Komunikat) PolaczeniaEkranuT.Komunikat(t);
}

// The multi-value dialog; false when cancelled or not installed.
bool Wprowadz(const std::string& pytanie, const std::vector<std::string>& etykiety,
              std::vector<std::string>& wartosci) {
  return PolaczeniaEkranuT.Wprowadz && PolaczeniaEkranuT.Wprowadz(pytanie, etykiety, wartosci);
}

// A typed number: either separator; a text that is not a number fails.
bool Liczba(const std::string& tekst, double& v) {
  // Spaces go first, then the separator is corrected, so that a typed "1 250,5" can be read.
  // Callers assign their fallback again when this returns false and do not rely on what v holds
  // then.
  return txt::TryStrToFloat(Funkcje.PoprawSeparator(Funkcje.UsunSpacje(tekst)), v);
}

// The cross-fall that applies at the chainage, with the same choice between the ramp reading and
// the list reading as TOblRAM::SpadekPoprzeczny.
TSpadkiWiersz WybierzSpadek(const TSpadkiWiersz& r, const TSpadkiWiersz& s) {
  // r is the ramp reading and s the list reading. A transition row wins at once, the ramp's first;
  // next a positive L beats a negative one; otherwise the smaller L wins and a tie goes to r. With
  // r.L = 12 and s.L = 30 no sign test applies and r is returned.
  if (r.Przejscie) return r;
  if (s.Przejscie) return s;
  if (s.L > 0 && r.L < 0) return s;
  if (r.L > 0 && s.L < 0) return r;
  return s.L < r.L ? s : r;
}

// The last cross-section (table order) within 10 m of the chainage; -1 none.
int32_t PrzekrojPrzyPik(double pik) {
  int32_t wynik = -1;
  // The loop does not stop at the first hit, so a later row replaces an earlier one even if it is
  // farther away: with sections at 100 and 112, chainage 105 gives the one at 112. A section
  // exactly 10 m away does not count.
  for (size_t i = 0; i < TabelaPP.size(); ++i)
    if (std::fabs(TabelaPP[i].Pikietaz - pik) < 10.0) wynik = static_cast<int32_t>(i);
  return wynik;
}

// Direction arrow in world metres, so it grows and shrinks with the zoom. A 10 m bar stands across
// the route at the foot point, a 6 m shaft leads from it, and the head fills the last 6 of the 12
// m.
void RysujStrzalke(double x0, double y0, double alfa) {
  const TOdcinek os{x0, y0, x0 + 12 * std::cos(alfa), y0 + 12 * std::sin(alfa)};
  const TOdcinek a = Funkcje.OdcinekRownolegly(os, 5);
  const TOdcinek b = Funkcje.OdcinekRownolegly(os, -5);
  const double tx = os.x2, ty = os.y2;
  // Halfway between a bar corner (5 m off the axis) and the tip lies a head corner: 6 m along the
  // axis and 2.5 m to the side.
  const double m1x = (a.x1 + tx) / 2, m1y = (a.y1 + ty) / 2;
  const double m2x = (b.x1 + tx) / 2, m2y = (b.y1 + ty) / 2;
  EkranT.LiniaEkranT(a.x1, a.y1, b.x1, b.y1);
  EkranT.LiniaEkranT(tx, ty, m1x, m1y);
  EkranT.LiniaEkranT(tx, ty, m2x, m2y);
  EkranT.LiniaEkranT(m1x, m1y, m2x, m2y);
  EkranT.LiniaEkranT(x0, y0, x0 + 6 * std::cos(alfa), y0 + 6 * std::sin(alfa));
}

// A red 10 m bar across the axis at the foot point.
void Kreska(const TElementWskazanyT& e) {
  // A quarter turn from the route direction gives the line across it; 5 m each way from the foot
  // point makes the bar.
  const double a = OblTrasa.KierunekTrasyNaPik(e.Pik) + 1.570796327;
  Pioro(kCzerwony);
  EkranT.LiniaEkranT(e.x - 5 * std::cos(a), e.y - 5 * std::sin(a), e.x + 5 * std::cos(a),
                     e.y + 5 * std::sin(a));
}

// The first end is a world point and the second a cursor pixel. The anchor is transformed again on
// every call, so it follows the current scale and centre.
void KropkowanaLinia(double x1, double y1, int32_t x, int32_t y) {
  plat::Canvas* c = Ekran();
  if (!c) return;
  c->pen.style = plat::PenStyle::Dot;
  c->pen.color = plat::clBlack;
  c->MoveTo(EkranT.EkranXT(x1), EkranT.EkranYT(y1));
  c->LineTo(x, y);
  // The canvas is shared with the other marks, which set only the pen colour; without this reset
  // they would come out dotted.
  c->pen.style = plat::PenStyle::Solid;
}

std::string SpadkiNaPik(float pik) {
  const TSpadkiWiersz s = OblRAM.SpadekPoprzeczny(pik);
  return "spL=" + L(s.SpadekL) + "   spP=" + L(s.SpadekP) + "%";
}

// The first and second picked points of the two-click operations.
double PunktX1 = 0.0, PunktY1 = 0.0;

}  // namespace

// Resizes the scan to width w around its base point (xb, yb), which keeps its relative place in
// the picture. With x1 = 0, x2 = 100, xb = 25 and w = 200 the new edges are -25 and 175, and the
// base point is still a quarter of the way in. The height follows from the bitmap's proportions.
void UstawSzerokoscSkanuT(double w) {
  WlasnosciSkanTrasa& s = wlSkan;
  // Each of these values is a divisor below, so a scan with no bitmap or with zero extent is left
  // as it was.
  if (SzerokoscBitmapySkanu <= 0 || s.x2 == s.x1 || s.y2 == s.y1) return;
  w = std::max(w, 1.0);
  // x1 has to be computed while x2 still holds the old edge, because the base point's fraction
  // comes from the old extent; x2 is then laid off from the new x1. The y pair follows the same
  // order.
  s.x1 = s.xb - (s.xb - s.x1) / (s.x2 - s.x1) * w;
  s.x2 = s.x1 + w;
  const double h = w * WysokoscBitmapySkanu / SzerokoscBitmapySkanu;
  s.y1 = s.yb - (s.yb - s.y1) / (s.y2 - s.y1) * h;
  s.y2 = s.y1 + h;
}

// Counterpart of UstawSzerokoscSkanuT with the height given and the width derived, used when two
// picked points differ more in y. The bitmap height is the divisor here, hence the different
// guard.
void UstawWysokoscSkanuT(double h) {
  WlasnosciSkanTrasa& s = wlSkan;
  if (WysokoscBitmapySkanu <= 0 || s.x2 == s.x1 || s.y2 == s.y1) return;
  h = std::max(h, 1.0);
  s.y1 = s.yb - (s.yb - s.y1) / (s.y2 - s.y1) * h;
  s.y2 = s.y1 + h;
  const double w = h * SzerokoscBitmapySkanu / WysokoscBitmapySkanu;
  s.x1 = s.xb - (s.xb - s.x1) / (s.x2 - s.x1) * w;
  s.x2 = s.x1 + w;
}

// ---- readouts -------------------------------------------------------------------------------

void TEkranT::RuchMyszy(int32_t x, int32_t y) const {
  // The tests form one chain, so if several flags are set the first one tested decides. The
  // branches wipe the previous transient marks through OdswiezEkran, here or in the Info method,
  // before drawing; otherwise every move would leave a trail.
  const TTrybyT& t = TrybyT;
  const double wx = EkranNaXT(x), wy = EkranNaYT(y);
  // The printed axes are swapped against the internal ones: the value labelled X is world y plus
  // PrzesuniecieY. With zero offsets, wx = 10 and wy = 20 read as X 20, Y 10.
  const auto wsp = [&] {
    return "X=" + W(wy + DaneUstawieniaTrasy.PrzesuniecieY) + "; Y=" +
           W(wx + DaneUstawieniaTrasy.PrzesuniecieX);
  };
  if (t.TrybTrojkaty) {
    OdswiezEkran();
    const int32_t i = TrojkatPodKursorem(wx, wy);
    if (i < 0) {
      Tekst(x + 50, y - 50, kZolty, "Szukanie nawierzchni " + wsp());
      return;
    }
    const TTrojkatTrasy& tr = TrojkatyTrasy[i];
    const double xs[3] = {tr.x1, tr.x2, tr.x3}, ys[3] = {tr.y1, tr.y2, tr.y3};
    const double zs[3] = {tr.z1, tr.z2, tr.z3};
    if (plat::Canvas* c = Ekran()) {
      std::vector<plat::Point> pk;
      for (int k = 0; k < 3; ++k) pk.push_back({EkranXT(xs[k]), EkranYT(ys[k])});
      c->brush.style = plat::BrushStyle::Solid;
      c->brush.color = kWypelnienie;
      c->pen.color = kObrys;
      c->Polygon(pk);
      c->pen.width = 1;
    }
    // Triangles are numbered from 1 on screen while the index starts at 0.
    Tekst(x + 50, y - 50, kTloTrojkata, "  nr trojkata=" + std::to_string(i + 1));
    for (int k = 0; k < 3; ++k) {
      const std::string n = std::to_string(k + 1);
      Tekst(EkranXT(xs[k]) + 4, EkranYT(ys[k]) - 4, kTloTrojkata,
            "  X" + n + "=" + W(ys[k] + DaneUstawieniaTrasy.PrzesuniecieY) + "; Y" + n + "=" +
                W(xs[k] + DaneUstawieniaTrasy.PrzesuniecieX) + "; Z" + n + "=" +
                txt::FormatFloat("#########0.000", zs[k]));
    }
  } else if (t.TrybPunktWstawienia) {
    OdswiezEkran();
    Tekst(x + 50, y - 50, kZolty, "Wskaż punkt bazowy wstawienia " + wsp());
  } else if (t.TrybOdleglosc1) {
    OdswiezEkran();
    Tekst(x + 50, y - 50, kWypelnienie, "Wskaż punkt poczatkowy odleglości " + wsp());
  } else if (t.TrybOdleglosc2) {
    OdswiezEkran();
    Tekst(x + 50, y - 50, kZolty, "Wskaz punkt końcowy odleglości " + wsp());
    KropkowanaLinia(PunktX1, PunktY1, x, y);
    // Measured between world points, so the figure does not depend on the zoom beyond the
    // one-pixel step of the cursor.
    Tekst(x + 50, y - 35, kZolty, "Odl.  L = " + W(Funkcje.Odleglosc(PunktX1, PunktY1, wx, wy)));
  } else if (t.TrybSkalowanie1) {
    OdswiezEkran();
    Tekst(x + 50, y - 50, kWypelnienie, "Wskaż 1 punkt dla skalowania bitmapy.");
  } else if (t.TrybSkalowanie2) {
    OdswiezEkran();
    Tekst(x + 50, y - 50, kZolty, "Wskaż 2 punkt dla skalowania bitmapy.");
    KropkowanaLinia(PunktX1, PunktY1, x, y);
  } else if (t.TrybInfoPik) {
    InfoKursor(x, y);
  } else if (t.TrybDodajSpadek) {
    InfoDodajSpadek(x, y);
  } else if (t.TrybZmienSpadek) {
    InfoSpadek(x, y, 'Z');
  } else if (t.TrybUsunSpadek) {
    InfoSpadek(x, y, 'U');
  } else if (t.TrybDodajRampe) {
    InfoDodajRampe(x, y);
  } else if (t.TrybEdycjaZalomu) {
    InfoZalom(x, y);
  } else if (t.TrybZmienRampe) {
    InfoRampa(x, y, 'Z');
  } else if (t.TrybUsunRampe) {
    InfoRampa(x, y, 'U');
  }
  // Leaves a clear brush behind, so that later drawing on the paint box does not inherit a
  // readout's fill.
  PedzelPusty();
}

// Full readout at the route point nearest to the cursor: element, ramps of an arc, chainage,
// cross-falls with their source, edge widths and levels. The old marks are wiped before the
// distance test, so the readout disappears once the cursor is 100 or more away.
void TEkranT::InfoKursor(int32_t x, int32_t y) const {
  OdswiezEkran();
  const TElementWskazanyT e = Element(x, y);
  // Written as a negated "less than" so that a distance that is not a number is rejected too.
  if (!(e.Odleglosc < 100.0)) return;
  Pedzel(kZolty);
  static const char* const kRodzaje[] = {"Prosta", "Łuk kołowy", "Klotoida przed", "Klotoida za"};
  // Any kind other than 'P', 'A' and 'K' takes the last name in the table.
  const int rodzaj = e.Rodzaj == 'P' ? 0 : e.Rodzaj == 'A' ? 1 : e.Rodzaj == 'K' ? 2 : 3;
  // A zero-length element would divide by zero and shows 0% instead. At 25 m into a 200 m element
  // the value is 12.5.
  const double procent = e.DlugoscElementu != 0.0 ? e.Dlugosc * 100 / e.DlugoscElementu : 0.0;
  TekstEkranT(x + 50, y + 90,
              " Elem. trasy [" + std::to_string(e.Numer + 1) + "]: " + kRodzaje[rodzaj] + "  l=" +
                  L(e.DlugoscElementu) + "[m]  (" + L(e.Dlugosc) + "[m] " + L(procent) + "%)");
  // RampyT is indexed by the element number, and the range is checked because the two tables are
  // separate.
  if (e.Rodzaj == 'A' && e.Numer >= 0 && e.Numer < static_cast<int32_t>(RampyT.size())) {
    const TRampa& r = RampyT[e.Numer];
    // An arc fall of up to 1.99% in either direction is reported as having no ramps; 2% already
    // lists them.
    if (std::fabs(r.SpadekLuk) <= 1.99f) {
      TekstEkranT(x + 50, y + 110, "brak ramp ");
    } else {
      TekstEkranT(x + 50, y + 110,
                  "najazd     sL =" + L(r.SpadekNajazdL) + "%  sP =" + L(r.SpadekNajazdP) +
                      "%    LR1 =" + L(r.L1) + "m");
      TekstEkranT(x + 50, y + 125, "na łuku          =" + L(std::fabs(r.SpadekLuk)) + "%");
      TekstEkranT(x + 50, y + 140,
                  "zjazd         sL =" + L(r.SpadekZjazdL) + "%  sP =" + L(r.SpadekZjazdP) +
                      "%    LR2 =" + L(r.L2) + "m");
    }
  }
  const double alfa = OblTrasa.KierunekTrasyNaPik(e.Pik);
  Pioro(kCzerwony);
  RysujStrzalke(e.x, e.y, alfa);
  Pioro(plat::clBlack);
  TekstEkranT(x + 50, y - 140, "Pik =" + P(e.Pik));
  double rzedna = 0.0;
  const bool jestRzedna =
      PolaczeniaEkranuT.RzednaNiwelety && PolaczeniaEkranuT.RzednaNiwelety(e.Pik, rzedna);
  const float pik = static_cast<float>(e.Pik);
  // Both readings are fetched separately, not just the combined result, because the source text
  // below has to know whether both are empty.
  const TSpadkiWiersz sr = OblRAM.SpadekZRampNaPik(pik);
  const TSpadkiWiersz ss = OblRAM.SpadekZeSpadkowNaPik(pik);
  const TSpadkiWiersz s = WybierzSpadek(sr, ss);
  // Width from the axis to the left edge. The widening is added by its absolute value, so its sign
  // does not matter; the right side is built the same way.
  const double aL = OblRAM.OdKrawLNaPik(pik) + std::fabs(OblRAM.PoszerzenieLNaPik(pik));
  const double aP = OblRAM.OdKrawPNaPik(pik) + std::fabs(OblRAM.PoszerzeniePNaPik(pik));
  const double poprzek = alfa - 1.570796327;
  // The rectangle is turned to the route direction and centred in the middle of the right-hand
  // width: with aP = 3.5 its centre lies 1.75 m from the axis.
  ProstokatObroconyEkranT(e.x + aP / 2 * std::cos(poprzek), e.y + aP / 2 * std::sin(poprzek), 1.75,
                          4.5, alfa);
  std::string zrodlo;
  // Negative whole values of L serve as source codes here, not as lengths. They are small integers
  // that float holds exactly, so comparing with == works. The codes in L are tested before those
  // in Lmin, and a reading that matches none leaves the source text empty.
  if (sr.L == -100.0f && ss.L == -100.0f) {
    zrodlo = "Spadek domyślny (startowy)";
  } else if (s.L == -20.0f) {
    zrodlo = "Spadek rampa";
  } else if (s.L == -1.0f) {
    zrodlo = "Spadek rampa najazdowa łuk";
  } else if (s.L == -10.0f) {
    zrodlo = "Spadek łuk";
  } else if (s.L == -2.0f) {
    zrodlo = "Spadek rampa zjazdowa łuk";
  } else if (s.Lmin == -99.0f) {
    // With Lmin at -99 the LZadana field carries a row number of SpadT, and with -100 a row number
    // of RampyT. A number outside the table gives no text instead of a bad access.
    const int32_t j = static_cast<int32_t>(s.LZadana);
    if (j >= 0 && j < static_cast<int32_t>(SpadT.size())) zrodlo = "Spadek pik. " + P(SpadT[j].Pik);
  } else if (s.Lmin == -100.0f) {
    const int32_t j = static_cast<int32_t>(s.LZadana);
    if (j >= 0 && j < static_cast<int32_t>(RampyT.size()))
      zrodlo = "Spadek za załomem pik. " + P(RampyT[j].RK2);
  }
  if (jestRzedna) {
    TekstEkranT(x + 50, y - 120, "Rze. niw. = " + L(rzedna));
    // Edge levels come from the axis level, and the sign of a fall differs by side. With the axis
    // at 100, both widths 3.5, spL = 2 and spP = -2, each edge is at 99.93: a positive left fall
    // and a negative right fall both drop outwards.
    TekstEkranT(x - 30, y - 100, "rze=" + L(rzedna - aL * s.SpadekL * 0.01));
    TekstEkranT(x + 200, y - 100, "rze=" + L(rzedna + aP * s.SpadekP * 0.01));
  }
  TekstEkranT(x + 50, y - 100, "spL=" + L(s.SpadekL) + "   spP=" + L(s.SpadekP) + "%");
  TekstEkranT(x + 50, y - 80, zrodlo);
  TekstEkranT(x + 50, y - 60, "aL = " + L(aL) + "  aP = " + L(aP) + "m");
  PedzelPusty();
}

// Shows the chainage under the cursor, the cross-section a double click would open and the two
// sections the point lies between. It reacts up to a distance of 100, while PokazPrzekroj needs
// less than 10, so the label can appear before the jump is possible.
void TEkranT::InfoPrzekroj(int32_t x, int32_t y) const {
  OdswiezEkran();
  const TElementWskazanyT e = Element(x, y);
  if (!(e.Odleglosc < 100.0)) return;
  Pedzel(kZolty);
  int32_t k = 0, w = 0;
  PunktNaEkranT(e.x, e.y, k, w);
  Pioro(kCzerwony);
  // The cross is drawn in pixels, 20 each way, and keeps its size at any zoom.
  if (plat::Canvas* c = Ekran()) {
    c->MoveTo(k - 20, w);
    c->LineTo(k + 20, w);
    c->MoveTo(k, w - 20);
    c->LineTo(k, w + 20);
  }
  Pioro(plat::clBlack);
  TekstEkranT(x + 50, y - 140, "Pik =" + P(e.Pik));
  // The same lookup as in PokazPrzekroj, so the label names the section that would open.
  const int32_t pp = PrzekrojPrzyPik(e.Pik);
  if (pp >= 0) Tekst(k + 10, w + 10, kPrzekroj, "PP =" + P(TabelaPP[pp].Pikietaz) + " podwójne kliknięcie");
  PedzelPusty();
  int32_t przedzial = -1;
  // Starts at 1 because each step looks at the row before; a table with fewer than two rows gives
  // no interval. Both comparisons are strict, so a point exactly on a section belongs to neither
  // neighbour.
  for (size_t i = 1; i < TabelaPP.size(); ++i)
    if (TabelaPP[i - 1].Pikietaz < e.Pik && e.Pik < TabelaPP[i].Pikietaz)
      przedzial = static_cast<int32_t>(i);
  if (przedzial >= 1)
    TekstEkranT(x + 50, y - 120,
                "Przedział " + P(TabelaPP[przedzial - 1].Pikietaz) + "   -   " +
                    P(TabelaPP[przedzial].Pikietaz));
}

void TEkranT::InfoZalom(int32_t x, int32_t y) const {
  OdswiezEkran();
  const TElementWskazanyT z = Zalom(x, y);
  // The same limit and range checks as in EdytujZalom, so the marked vertex is the one a click at
  // this position would edit.
  if (!(z.Odleglosc < 10.0) || z.Numer < 0 || z.Numer >= static_cast<int32_t>(ZalomyDane.size())) {
    Tekst(x + 10, y + 10, kZolty, "Wskaż załom do edycji");
    PedzelPusty();
    return;
  }
  int32_t k = 0, w = 0;
  PunktNaEkranT(z.x, z.y, k, w);
  ZnacznikEkranT(k, w, kCzerwony);
  const TZalomDane& d = ZalomyDane[z.Numer];
  Pedzel(kZolty);
  TekstEkranT(x + 50, y + 10, "Załom nr " + std::to_string(z.Numer) + " opis : " + d.Opis);
  TekstEkranT(x + 50, y + 30, "R= " + L(d.R) + " A1= " + L(d.A1) + " A2= " + L(d.A2));
  TekstEkranT(x + 50, y + 50, "najazd spL=" + L(d.SpadekNajazdL) + " spP=" + L(d.SpadekNajazdP));
  TekstEkranT(x + 50, y + 65, "zjazd  spL=" + L(d.SpadekZjazdL) + " spP=" + L(d.SpadekZjazdP));
  PedzelPusty();
}

// Preview for adding a cross-fall. It answers up to a distance of 50, but the click is accepted
// only below 10.
void TEkranT::InfoDodajSpadek(int32_t x, int32_t y) const {
  OdswiezEkran();
  const TElementWskazanyT e = Element(x, y);
  if (!(e.Odleglosc < 50.0)) {
    Tekst(x + 50, y - 50, kZolty, "Wskaż dodaj spadek.");
    PedzelPusty();
    return;
  }
  Pedzel(kZolty);
  TWynikWpisu k;
  // Tries a 1 m stretch from the foot point as a hint. The click makes its own check in
  // DodajSpadek, around the chainage finally typed. On a collision the reason is written at the
  // foot point in place of the red bar.
  spadki::SprawdzKolizje(k, static_cast<float>(e.Pik), static_cast<float>(e.Pik + 1));
  if (k.Ok) {
    Kreska(e);
  } else {
    int32_t c = 0, w = 0;
    PunktNaEkranT(e.x, e.y, c, w);
    TekstEkranT(c, w, k.Komunikat);
  }
  Pioro(plat::clBlack);
  TekstEkranT(x + 50, y - 140, "Pik =" + P(e.Pik));
  TekstEkranT(x + 50, y - 100, SpadkiNaPik(static_cast<float>(e.Pik)));
  PedzelPusty();
}

void TEkranT::InfoDodajRampe(int32_t x, int32_t y) const {
  OdswiezEkran();
  const TElementWskazanyT e = Element(x, y);
  if (!(e.Odleglosc < 100.0)) {
    Tekst(x + 50, y - 40, kZolty, "Wskaż pik wstawienia rampy.");
    PedzelPusty();
    return;
  }
  const float pik = static_cast<float>(e.Pik);
  TWynikWpisu k;
  // Asks for 6 m free ahead of the point before offering a ramp there.
  spadki::SprawdzKolizje(k, pik, pik + 6);
  if (k.Ok) {
    // The marker always shows 40 m, whatever room there is; the free length is written out only
    // when it is under 50 m.
    const float lmax = spadki::WolnyOdcinek(pik);
    ZnacznikTrasyEkranT(kZolty, pik, 40, 3, 3);
    if (lmax < 50) {
      int32_t c = 0, w = 0;
      PunktNaEkranT(e.x, e.y, c, w);
      Tekst(c + 50, w, kRozowy, "Lmax rampy = " + L(lmax) + " [m]");
    }
  } else {
    Tekst(x + 50, y - 40, kRozowy, k.Komunikat);
  }
  Tekst(x + 50, y - 140, kZolty, "Pik =" + P(e.Pik));
  TekstEkranT(x + 50, y - 100, SpadkiNaPik(pik));
  PedzelPusty();
}

void TEkranT::InfoSpadek(int32_t x, int32_t y, char tryb) const {
  OdswiezEkran();
  const TElementWskazanyT e = Element(x, y);
  if (!(e.Odleglosc < 10.0)) {
    if (tryb == 'Z')
      Tekst(x + 50, y - 50, kZolty, "Wskaż spadek do edycji.");
    else
      Tekst(x + 50, y - 50, kRozowy, "Wskaż spadek do usunięcia.");
    PedzelPusty();
    return;
  }
  // The row is found by chainage and may lie away from the cursor, so the text and marker go to
  // the row's own place on the axis.
  const int32_t r = spadki::NajblizszySpadek(static_cast<float>(e.Pik));
  if (r >= 0) {
    int32_t s = 0, t = 0;
    PikNaEkranT(SpadT[r].Pik, s, t);
    if (tryb == 'Z') {
      Tekst(s + 50, t - 40, kZolty, "Zmień spadek =" + P(SpadT[r].Pik));
      ZnacznikEkranT(s, t, kZolty);
    } else {
      Tekst(s + 50, t - 40, kRozowy, "Usuń spadek =" + P(SpadT[r].Pik));
      ZnacznikEkranT(s, t, kCzerwony);
    }
  }
  PedzelPusty();
}

// Preview for changing ('Z') or removing a ramp. A ramp is two neighbouring rows of SpadT: the
// index found is its end and the row before it is its start.
void TEkranT::InfoRampa(int32_t x, int32_t y, char tryb) const {
  OdswiezEkran();
  const TElementWskazanyT e = Element(x, y);
  if (!(e.Odleglosc < 100.0)) return;
  const int32_t r = spadki::NajblizszaRampa(static_cast<float>(e.Pik));
  // Covers both "no ramp found" and row 0, which has no start row before it.
  if (r < 1) {
    if (tryb == 'Z')
      Tekst(x + 50, y - 50, kZolty, "Wskaż rampę do edycji");
    else
      Tekst(x + 50, y - 50, kRozowy, "Wskaż rampę do usunięcia");
    PedzelPusty();
    return;
  }
  const TSpadkiWiersz& k = SpadT[r];
  const TSpadkiWiersz& s = SpadT[r - 1];
  if (tryb == 'Z') {
    Tekst(x + 50, y - 40, kZolty,
          "Pik = " + P(s.Pik) + " LR = " + L(k.L) + "  (" + L(k.Lmin) + "-" + L(k.Lmax) + ")");
    // The strip runs over the real ramp length: rows at 120 and 150 give a 30 m mark.
    ZnacznikTrasyEkranT(kZolty, s.Pik, k.Pik - s.Pik, 3, 3);
  } else {
    int32_t c = 0, w = 0;
    PikNaEkranT(k.Pik, c, w);
    Tekst(c + 50, w - 40, kRozowy, "Usun rampa =" + P(k.Pik));
    ZnacznikTrasyEkranT(kRozowy, s.Pik, k.Pik - s.Pik, 3, 3);
  }
  PedzelPusty();
}

int32_t TEkranT::TrojkatPodKursorem(double x, double y) const {
  int32_t wynik = -1;
  // Goes through all the triangles without stopping, so where several contain the point the
  // highest index is returned.
  for (size_t i = 0; i < TrojkatyTrasy.size(); ++i) {
    const TTrojkatTrasy& t = TrojkatyTrasy[i];
    if (Funkcje.PunktWTrojkacie(TTrojkatXY{t.x1, t.y1, t.x2, t.y2, t.x3, t.y3}, x, y))
      wynik = static_cast<int32_t>(i);
  }
  return wynik;
}

// ---- clicks ---------------------------------------------------------------------------------

void TEkranT::NacisniecieMyszy(int32_t x, int32_t y) const {
  // Runs the click action of the active mode. The triangle and chainage-info modes have no branch
  // here, so a click does nothing in them. An edit that fails or is cancelled leaves its mode on,
  // and the user can try again.
  TTrybyT& t = TrybyT;
  const double wx = EkranNaXT(x), wy = EkranNaYT(y);
  if (t.TrybPunktWstawienia) {
    // The flag is dropped before the redraw and the options window, so mouse events arriving
    // meanwhile no longer count as a pick.
    t.TrybPunktWstawienia = 0;
    wlSkan.xb = wx;
    wlSkan.yb = wy;
    PrzerysujPlan();
    if (PolaczeniaEkranuT.PokazOpcje) PolaczeniaEkranuT.PokazOpcje();
  } else if (t.TrybOdleglosc1) {
    t.TrybOdleglosc1 = 0;
    t.TrybOdleglosc2 = 1;
    // PunktX1 and PunktY1 are shared by distance measuring and scan scaling, so starting one
    // overwrites the other's first point.
    PunktX1 = wx;
    PunktY1 = wy;
  } else if (t.TrybOdleglosc2) {
    t.TrybOdleglosc1 = t.TrybOdleglosc2 = 0;
    // dx is the difference of world y and dy that of world x, matching the swapped X and Y labels
    // of the readouts.
    Komunikat("Odległość l = " + W(Funkcje.Odleglosc(PunktX1, PunktY1, wx, wy)) +
              "         dx = " + W(wy - PunktY1) + "         dy = " + W(wx - PunktX1));
  } else if (t.TrybSkalowanie1) {
    t.TrybSkalowanie1 = 0;
    t.TrybSkalowanie2 = 1;
    PunktX1 = wx;
    PunktY1 = wy;
  } else if (t.TrybSkalowanie2) {
    // Both flags go off before the dialog, so after a cancel or a bad number the scaling has to be
    // started again from the first point.
    t.TrybSkalowanie1 = t.TrybSkalowanie2 = 0;
    const double x1 = PunktX1, y1 = PunktY1, x2 = wx, y2 = wy;
    // The dialog opens with the distance measured at the present scale, so the user sees what is
    // being corrected.
    std::string wartosc = W(Funkcje.Odleglosc(x1, y1, x2, y2));
    if (!PolaczeniaEkranuT.PytanieWprowadz ||
        !PolaczeniaEkranuT.PytanieWprowadz("Wprowadź odległość między wskazanymi punktami", wartosc))
      return;
    double d = 0.0;
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    // two picks closer than 0.01 m give no scale (and would divide by zero)
    if (!Liczba(wartosc, d) || std::max(dx, dy) < 0.01) {
      plat::Questions().ShowMessage("Nieprawidłowa odległość.");
      return;
    }
    // Typed zero, negative and tiny distances become 0.1 m, which keeps the new size positive.
    d = std::max(d, 0.1);
    // Sorting the coordinates makes the pair run from the lower to the higher corner, so the angle
    // does not depend on which point was clicked first or which diagonal they lie on.
    double alfa = Funkcje.AzymutPunktow(static_cast<float>(std::min(x1, x2)),
                                        static_cast<float>(std::min(y1, y2)),
                                        static_cast<float>(std::max(x1, x2)),
                                        static_cast<float>(std::max(y1, y2)));
    if (alfa < 0) alfa = 0;
    // The larger difference is the divisor; it is at least 0.01 after the check above and gives
    // the smaller rounding error. For a scan 1000 m wide, dx = 200, a typed distance of 400 and
    // cos(alfa) = 1, the new width is 2000.
    if (dx > dy) {
      const double w = std::cos(alfa) * d * (wlSkan.x2 - wlSkan.x1) / dx;
      UstawSzerokoscSkanuT(w);
    } else {
      const double h = std::sin(alfa) * d * (wlSkan.y2 - wlSkan.y1) / dy;
      UstawWysokoscSkanuT(h);
    }
    PrzerysujPlan();
  } else if (t.TrybDodajSpadek) {
    const TElementWskazanyT e = Element(x, y);
    TWynikWpisu w;
    if (e.Odleglosc < 10.0) w = DodajSpadek(e.Pik);
    PrzerysujPlan();
    if (w.Ok) t.TrybDodajSpadek = 0;
    Komunikat(w.Komunikat);
  } else if (t.TrybZmienSpadek) {
    const TElementWskazanyT e = Element(x, y);
    const int32_t r = spadki::NajblizszySpadek(static_cast<float>(e.Pik));
    TWynikWpisu w;
    if (e.Odleglosc < 10.0 && r >= 0) w = ZmienSpadek(r);
    if (w.Ok) t.TrybZmienSpadek = 0;
    Komunikat(w.Komunikat);
    PrzerysujPlan();
  } else if (t.TrybDodajRampe) {
    const TElementWskazanyT e = Element(x, y);
    TWynikWpisu w;
    if (e.Odleglosc < 10.0) w = DodajRampe(e.Pik);
    if (w.Ok) t.TrybDodajRampe = 0;
    Komunikat(w.Komunikat);
    PrzerysujPlan();
  } else if (t.TrybUsunSpadek) {
    const TElementWskazanyT e = Element(x, y);
    const int32_t r = spadki::NajblizszySpadek(static_cast<float>(e.Pik));
    TWynikWpisu w;
    // The mode flag is cleared inside UsunSpadek once the user confirms, not here; UsunRampe works
    // the same way.
    if (r >= 0) w = UsunSpadek(r);
    Komunikat(w.Komunikat);
    PrzerysujPlan();
  } else if (t.TrybZmienRampe) {
    const TElementWskazanyT e = Element(x, y);
    // Too far from the route gives -1, which the r >= 1 test rejects together with "no ramp".
    const int32_t r = e.Odleglosc < 100.0 ? spadki::NajblizszaRampa(static_cast<float>(e.Pik)) : -1;
    TWynikWpisu w;
    if (r >= 1) w = ZmienRampe(r);
    if (w.Ok) t.TrybZmienRampe = 0;
    Komunikat(w.Komunikat);
    PrzerysujPlan();
  } else if (t.TrybUsunRampe) {
    const TElementWskazanyT e = Element(x, y);
    const int32_t r = e.Odleglosc < 100.0 ? spadki::NajblizszaRampa(static_cast<float>(e.Pik)) : -1;
    TWynikWpisu w;
    if (r >= 1) w = UsunRampe(r);
    Komunikat(w.Komunikat);
    PrzerysujPlan();
  } else if (t.TrybEdycjaZalomu) {
    // Wipes the hover marks before the dialog opens. The branch leaves the mode flag set, so
    // further vertices can be picked one after another.
    OdswiezEkran();
    EdytujZalom(x, y);
  }
}

// Opens the cross-section near the clicked chainage. It does nothing when the click is 10 or more
// from the route, the table is empty or no section is within reach.
void TEkranT::PokazPrzekroj(int32_t x, int32_t y) const {
  const TElementWskazanyT e = Element(x, y);
  if (!(e.Odleglosc < 10.0) || TabelaPP.empty()) return;
  const int32_t pp = PrzekrojPrzyPik(e.Pik);
  if (pp >= 0 && PolaczeniaEkranuT.PokazPrzekroj) PolaczeniaEkranuT.PokazPrzekroj(pp);
}

void TEkranT::EdytujZalom(int32_t x, int32_t y) const {
  const TElementWskazanyT z = Zalom(x, y);
  if (z.Odleglosc < 10.0 && z.Numer >= 0 &&
      z.Numer < static_cast<int32_t>(ZalomyDane.size()) && PolaczeniaEkranuT.EdytujZalom)
    PolaczeniaEkranuT.EdytujZalom(z.Numer);
}

// ---- click dialogs --------------------------------------------------------------------------

TWynikWpisu TEkranT::DodajSpadek(double pik) const {
  TWynikWpisu wynik;
  const TSpadkiWiersz s = OblRAM.SpadekPoprzeczny(static_cast<float>(pik));
  // The fields open with the falls that apply at this chainage now; a field that cannot be read as
  // a number falls back to the same value below.
  std::vector<std::string> w{L(pik), L(s.SpadekL), L(s.SpadekP)};
  if (!Wprowadz("Wstaw spadek pik. = " + P(pik) + " spL = " + L(s.SpadekL) + " spP = " +
                    L(s.SpadekP) + "%.",
                {"Pik.  = ", "spadek lewy  ...  [%]", "spadek prawy ...  [%]"}, w))
    return wynik;
  double p = pik, spL = s.SpadekL, spP = s.SpadekP;
  if (!Liczba(w[0], p)) p = pik;
  const float fp = static_cast<float>(p);
  // Checks 5 mm on either side of the typed chainage, which may differ from the clicked one: 100
  // is tested from 99.995 to 100.005. This also sets Ok, which tells the click handler to leave
  // the mode.
  spadki::SprawdzKolizje(wynik, fp - 0.005f, fp + 0.005f);
  if (!wynik.Ok) return wynik;
  if (!Liczba(w[1], spL)) spL = s.SpadekL;
  if (!Liczba(w[2], spP)) spP = s.SpadekP;
  spadki::DodajSpadek("", fp, s.SpadekL, s.SpadekP, static_cast<float>(spL), static_cast<float>(spP));
  wynik.Komunikat = "Dodano spadek pik. = " + P(fp);
  return wynik;
}

TWynikWpisu TEkranT::ZmienSpadek(int32_t r) const {
  TWynikWpisu wynik;
  if (r < 0 || r >= static_cast<int32_t>(SpadT.size())) return wynik;
  // A copy, so the old values stay at hand as fallbacks whatever happens to the table during the
  // dialog and the edit.
  const TSpadkiWiersz s = SpadT[r];
  std::vector<std::string> w{L(s.Pik), L(s.SpadekL), L(s.SpadekP)};
  if (!Wprowadz("Zmień spadek pik. = " + P(s.Pik) + spadki::OpisSpadku(s.SpadekL, s.SpadekP),
                {"Pik. = ", "spadek  lewy  ...  [%]", "spadek  prawy ...  [%]"}, w))
    return wynik;
  double p = s.Pik, spL = s.SpadekL, spP = s.SpadekP;
  if (!Liczba(w[0], p)) p = s.Pik;
  if (!Liczba(w[1], spL)) spL = s.SpadekL;
  if (!Liczba(w[2], spP)) spP = s.SpadekP;
  spadki::ZmienSpadek(r, "", static_cast<float>(p), s.SpadekL, s.SpadekP, static_cast<float>(spL),
                      static_cast<float>(spP), wynik);
  return wynik;
}

TWynikWpisu TEkranT::DodajRampe(double pik) const {
  TWynikWpisu wynik;
  const TSpadkiWiersz s = OblRAM.SpadekPoprzeczny(static_cast<float>(pik));
  std::vector<std::string> w{L(pik), "", "", ""};
  if (!Wprowadz("Wstaw rampę pik. = " + P(pik) + spadki::OpisSpadku(s.SpadekL, s.SpadekP),
                {"Pik. pocz.  = ", "LR = ", "spadek końcowy lewy  ...  [%]",
                 "spadek końcowy prawy ...  [%]"},
                w))
    return wynik;
  double p = pik, spL = s.SpadekL, spP = s.SpadekP;
  if (!Liczba(w[0], p)) p = pik;
  // An empty end fall means "as at the start", because the fallback is the fall that applies at
  // the clicked chainage.
  if (!Liczba(w[2], spL)) spL = s.SpadekL;
  if (!Liczba(w[3], spP)) spP = s.SpadekP;
  // The length is passed on as typed, behind the "LR=" prefix, without being parsed here; an empty
  // field yields just "LR=".
  spadki::DodajRampe("LR=" + w[1], wynik, static_cast<float>(p), s.SpadekL, s.SpadekP,
                     static_cast<float>(spL), static_cast<float>(spP));
  return wynik;
}

TWynikWpisu TEkranT::ZmienRampe(int32_t e) const {
  TWynikWpisu wynik;
  // e is the ramp's end row and e - 1 its start, so row 0 is refused.
  if (e < 1 || e >= static_cast<int32_t>(SpadT.size())) return wynik;
  const TSpadkiWiersz k = SpadT[e];
  const TSpadkiWiersz s = SpadT[e - 1];
  // A negative L is not a usable length, so the length field then starts empty.
  std::vector<std::string> w{L(s.Pik), k.L >= 0 ? L(k.L) : "", L(k.SpadekL), L(k.SpadekP)};
  if (!Wprowadz("Zmień rampę pik. = " + P(s.Pik) + spadki::OpisSpadku(s.SpadekL, s.SpadekP),
                {"Pik. pocz.  = ", "LR (" + L(k.Lmin) + "-" + L(k.Lmax) + ") = ",
                 "spadek końcowy lewy  ...  [%]", "spadek końcowy prawy ...  [%]"},
                w))
    return wynik;
  // Unlike the other dialogs, an unreadable fall here becomes 2 on the left and -2 on the right,
  // not the row's former value.
  double spL = 2.0, spP = -2.0;
  if (!Liczba(w[2], spL)) spL = 2.0;
  if (!Liczba(w[3], spP)) spP = -2.0;
  spadki::ZmienSpadek(e, "LR=" + w[1], s.Pik, s.SpadekL, s.SpadekP, static_cast<float>(spL),
                      static_cast<float>(spP), wynik);
  return wynik;
}

TWynikWpisu TEkranT::UsunSpadek(int32_t r) const {
  TWynikWpisu wynik;
  // Set in advance, so a bad row number and a "no" answer both return the cancelled message.
  wynik.Komunikat = "Anulowano usuń spadek.";
  if (r < 0 || r >= static_cast<int32_t>(SpadT.size())) return wynik;
  if (plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie spadku pik.= " + P(SpadT[r].Pik), ""))) {
    spadki::UsunSpadek(r, wynik);
    TrybyT.TrybUsunSpadek = 0;
  }
  return wynik;
}

TWynikWpisu TEkranT::UsunRampe(int32_t e) const {
  TWynikWpisu wynik;
  wynik.Komunikat = "Anulowano usuń rampa.";
  if (e < 1 || e >= static_cast<int32_t>(SpadT.size())) return wynik;
  if (plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie rampy pik.= " + P(SpadT[e - 1].Pik), ""))) {
    // A transition row right after the ramp's end is removed with it. Rows go from the highest
    // index down, for example 6, 5, 4 for e = 5, so that a removal does not shift the rows still
    // to be deleted.
    if (e + 1 < static_cast<int32_t>(SpadT.size()) && SpadT[e + 1].Przejscie)
      spadki::UsunSpadek(e + 1, wynik);
    spadki::UsunSpadek(e, wynik);
    spadki::UsunSpadek(e - 1, wynik);
    TrybyT.TrybUsunRampe = 0;
  }
  return wynik;
}

}  // namespace tarvo2
