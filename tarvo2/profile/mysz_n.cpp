/*
 * Turns pointer pixels into hits on the profile and reacts to them according to the mode returned
 * by AktywnyTrybN(). RuchMyszy and ZwolnienieMyszy both run a Znajdz* search, store its result in
 * WskazanyPunktN through Zapisz and index the object lists with the number found. The first then
 * draws marks or a hint, while the second edits, deletes or opens a panel. The release searches
 * again instead of relying on the last hover, so its number fits the lists at that moment. Drawing
 * goes through C(), which can be null, and the window hooks in ZnacznikiN() are tested before use.
 */
#include "tarvo2/profile/mysz_n.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

// The one shared instance, built on first use and returned by reference, so a hook or canvas
// assigned by a caller takes effect at the next mouse event without any registration step.
TZnacznikiN& ZnacznikiN() {
  static TZnacznikiN z;
  return z;
}
// Assigning a fresh struct drops all the hooks at once and sets Plotno back to null. After that
// the drawing methods return early and the hook calls are skipped.
void PrzywrocDomyslneZnacznikiN() { ZnacznikiN() = TZnacznikiN{}; }

// The precision is read from wlNiw at each call, so a changed Dokladnosc shows in the next
// readout. Insertion also uses these texts as its input, which makes this more than display
// formatting.
std::string LiczbaD(double v) { return LiczbaNaTekstNiw(v, wlNiw.Dokladnosc); }

namespace {

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);
constexpr plat::TColor kJasnoszary = plat::RGB(220, 220, 220);
constexpr plat::TColor kOstrzezenie = plat::RGB(210, 120, 120);
constexpr plat::TColor kPodpowiedzPP = plat::RGB(230, 200, 200);

// Null until a canvas is assigned, so each drawing routine has to test the result before touching
// pen or brush.
plat::Canvas* C() { return ZnacznikiN().Plotno; }
void Pasek(int32_t panel, const std::string& t) {
  if (ZnacznikiN().PasekStanu) ZnacznikiN().PasekStanu(panel, t);
}
void Przerysuj() {
  if (PortyPolecen().Przerysuj) PortyPolecen().Przerysuj();
}
// The letter tells the receiver which list nr indexes: 'X' a block, 'A' a line, 'O' a description,
// 'N' a grade line vertex, 'T' a terrain point. Profile objects pass their own Rodzaj, whose
// pickable letters do not clash with these five.
void PokazObiekt(int32_t nr, char rodzaj) {
  if (PortyPolecen().PokazObiekt) PortyPolecen().PokazObiekt(nr, rodzaj);
}
// The question hook of the commands takes precedence and the general port is the fallback. With
// neither set the answer is no, so an object or block is not deleted without a confirmation.
bool Pytanie(const std::string& t) {
  const auto& p = PortyPolecen().PytanieTakNie ? PortyPolecen().PytanieTakNie : Porty().PytanieTakNie;
  return p && p(t);
}

// Sheet point of the cursor (with the variable reference level's shift at its column).
double KursorX(int32_t x) { return EkranNaX(x); }
double KursorY(int32_t x, int32_t y) { return EkranNaYZmiennyPP(y, x); }

// The nearest of n points by a distance; found below the tolerance.
template <typename F>
WynikWskazania Najblizszy(int32_t n, double tolerancja, F odleglosc) {
  // Nr holds the nearest index even when Znaleziony is false, and stays 0 for an empty list, so
  // callers must test the flag before indexing. With distances 4.0, 0.6, 0.6 and a tolerance of
  // 1.0 the result is Nr 1, found; with a tolerance of 0.5 it is still Nr 1, but not found.
  WynikWskazania w;
  double min = 10000.0;
  for (int32_t i = 0; i < n; ++i) {
    const double d = odleglosc(i);
    // The strict comparison keeps the first of several equally near points, so with duplicates at
    // one position the lower index wins.
    if (d < min) {
      min = d;
      w.Nr = i;
    }
  }
  w.Znaleziony = min < tolerancja;
  return w;
}

// Misses are stored as well, so WskazanyPunktN describes the latest search and not the latest hit.
// Readers of Nr have to look at Znaleziony first.
void Zapisz(const WynikWskazania& w) {
  WskazanyPunktN.Znaleziony = w.Znaleziony ? 1 : 0;
  WskazanyPunktN.Nr = w.Nr;
}

// Ties the letter of an object kind to its Pas switch. A letter not listed here gives false, so a
// new kind cannot be picked by ZnajdzObiekt until it gets a case.
bool RodzajWlaczony(char r) {
  switch (r) {
    case 'K': return Pas(pKrat);
    case 'Z': return Pas(pZjaz);
    case 'S': return Pas(pSkrz);
    case 'B': return Pas(pBudn);
    case 'M': return Pas(pMost);
    case 'I': return Pas(pInne);
    case 'P': return Pas(pPrze);
    default: return false;
  }
}

std::string PikRze(double pik, double rze) {
  return "Pik.=" + LiczbaD(pik) + "[m]; Rzed.=" + LiczbaD(rze) + "[m].";
}

// Mind the argument order: rze comes before pik here and in the Zaznacz* methods, while PikRze
// takes pik first. All are doubles, so swapped values would still compile.
void Zaznacz(int32_t x, int32_t y, bool usun, const std::string& t, double rze, double pik) {
  if (usun) EkranN.ZaznaczDoUsuniecia(x, y, t, rze, pik);
  else EkranN.ZaznaczDoWyboru(x, y, t, rze, pik);
}

// Asks the hook anew at each call and hands back a separate vector. A number from ZnajdzBlok is
// therefore valid only as long as the hook keeps returning the same blocks in the same order.
std::vector<BlokNaProfilu> Bloki() {
  return ZnacznikiN().BlokiN ? ZnacznikiN().BlokiN() : std::vector<BlokNaProfilu>{};
}

// Element k: the first from the second whose curve end is at or beyond s.
int32_t ElementDla(double s) {
  // The search starts at 1 because the caller also needs element k - 1 as the start of the
  // straight. With PikKLK values 0, 120, 300 a position of 120 gives 1, 121 gives 2 and 301 gives
  // -1; fewer than two elements also give -1. The elements must be in ascending order for this to
  // hold.
  const int32_t n = static_cast<int32_t>(ElementyNiwelety.size());
  for (int32_t k = 1; k < n; ++k)
    if (ElementyNiwelety[static_cast<size_t>(k)].PikKLK >= s) return k;
  return -1;
}

WierszNiwelety Podglad(int32_t x, int32_t y, bool spadek) {
  EkranN.OdswiezEkran();
  // The starting texts are all shorter than two characters, which is what Wstaw refuses. Returning
  // this row unchanged is thus the way to say that nothing can be inserted at this position.
  WierszNiwelety wynik{"", "", "", "0"};
  const double s = EkranNaPik(x);
  if (!wlNiw.Poprawna || s < wlNiw.PikPoczatkowy || s > wlNiw.PikKoncowy) return wynik;
  const int32_t k = ElementDla(s);
  if (k < 1) return wynik;
  const ElementNiwelety& Ek = ElementyNiwelety[static_cast<size_t>(k)];
  const ElementNiwelety& Ep = ElementyNiwelety[static_cast<size_t>(k - 1)];
  // ElementDla guarantees s <= PikKLK, so a position past PikPLK lies on the vertical curve of
  // element k, where a vertex may not be added.
  if (s > Ek.PikPLK) {
    EkranN.TekstOstrzezenie(x + 20, y - 35, "Nie można wprowadzać punktu na łuku pionowym!");
    return wynik;
  }
  // The free straight runs from the end of the previous curve to the start of the next one.
  // Lengths and grades in the preview are measured from these tangent points, not from the
  // vertices.
  const double Ax = Ep.PikKLK, Ay = Ep.RzednaKLK, Bx = Ek.PikPLK, By = Ek.RzednaPLK;
  // Next to a curve the new point is put on the existing grade line: its elevation comes from
  // RzednaNiweletyGlownej, while the pointer's height and the spadek flag have no effect.
  if (Ep.JestLuk || Ek.JestLuk) {
    EkranN.TekstZolty(x + 20, y - 60, "UWAGA! Wprowadzenie punktu tylko");
    EkranN.TekstZolty(x + 20, y - 45, " na prostej pomiędzy łukami.");
    WynikRzednej r;
    RzednaNiweletyGlownej(r, s);
    EkranN.TekstZolty(x + 20, y - 15, "Pik=" + LiczbaD(s) + "; Rze=" + LiczbaD(r.Rzedna) + "[m]");
    const int32_t w = EkranY(RzednaNaY(r.Rzedna));
    // A cross with arms of 20 pixels. LiniaPiksele expects y2 before x2, hence w + 20 ahead of x
    // here and w ahead of x + 20 in the next call.
    EkranN.LiniaPiksele(x, w - 20, 1, kCzerwony, w + 20, x);
    EkranN.LiniaPiksele(x - 20, w, 1, kCzerwony, w, x + 20);
    wynik.Pik = LiczbaD(s);
    wynik.Rze = LiczbaD(r.Rzedna);
    return wynik;
  }
  double z = EkranNaRzedna(y, x);
  double p = s;
  // A grade shown as "-" where its length is 0 (at a tangent point).
  auto spadekTekst = [](double dz, double dl) {
    // Converts to percent, for example a rise of 1.5 over 60 gives 2.5.
    return dl == 0.0 ? std::string("-") : LiczbaD(dz / dl * 100.0);
  };
  std::string i1, l1, i2, l2;
  if (spadek) {
    double g = wlNiw.SpadekWstawiania / 100.0;
    // The grade is a divisor when p is computed below, so a value under 0.01 % is replaced by 20 %
    // to keep the division meaningful.
    if (std::fabs(g) < 0.0001) g = 0.2;
    const double d1 = s - Ax;
    // The pointer's height only chooses the side: above the start point the line rises by the set
    // grade, otherwise it falls.
    z = z > Ay ? Ay + g * d1 : Ay - g * d1;
    const double m = std::pow(10.0, wlNiw.Dokladnosc);
    // The elevation is cut to the displayed decimals first and the position is then recomputed, so
    // that the rounded pair still fits the grade. With 2 %, Ax = 100, Ay = 50, s = 130.3 and two
    // decimals, z is 50.606, cut to 50.60, and p becomes 0.60 / 0.02 + 100 = 130.
    z = std::trunc(z * m) / m;
    p = std::fabs(z - Ay) / g + Ax;
    i1 = LiczbaD(g * 100.0);
    l1 = LiczbaD(d1);
  } else {
    i1 = spadekTekst(z - Ay, s - Ax);
    l1 = LiczbaD(s - Ax);
  }
  i2 = spadekTekst(By - z, Bx - p);
  l2 = LiczbaD(Bx - p);
  // Both legs are given in sheet coordinates through LiniaEkranN, not in pixels, so the preview is
  // shifted by the variable reference level in the same way as the profile.
  EkranN.LiniaEkranN(kCzerwony, 0.1f, PikNaX(Ax), RzednaNaY(Ay), PikNaX(p), RzednaNaY(z));
  EkranN.LiniaEkranN(kCzerwony, 0.1f, PikNaX(p), RzednaNaY(z), PikNaX(Bx), RzednaNaY(By));
  EkranN.TekstZolty(x + 20, y - 60, "i1=" + i1 + "%; l1=" + l1 + "[m]");
  EkranN.TekstZolty(x + 20, y - 45, "i2=" + i2 + "%; l2=" + l2 + "[m]");
  EkranN.TekstZolty(x + 20, y - 15, "Pik=" + LiczbaD(p) + "; Rze=" + LiczbaD(z) + "[m]");
  // The row carries the same texts the user has just read beside the pointer. Wstaw builds the
  // vertex from them, so the inserted point has the displayed precision and not the raw pointer
  // position.
  wynik.Pik = LiczbaD(p);
  wynik.Rze = LiczbaD(z);
  return wynik;
}

bool Wstaw(const WierszNiwelety& w) {
  // Separates a real preview row from the untouched one that Podglad returns outside the grade
  // line or on a curve. Both callers ignore the result and redraw in either case.
  if (txt::Length(w.Pik) < 2 || txt::Length(w.Rze) < 2) return false;
  PunktNiwelety p;
  PunktGNiwZTekstu(w, p);
  return DodajPunktGNiwRek(p);
}

// The vertex-move dialog for the picked vertex (radius mode or not).
void PrzesunWierzcholek(int32_t x, int32_t y, TrybN tryb, bool promien) {
  const WynikWskazania w = EkranN.ZnajdzWierzcholek(x, y);
  // The pick has to be stored before the dialog hook runs, because the hook takes no arguments and
  // works on WskazanyPunktN.
  Zapisz(w);
  UstawTrybN(tryb, false);
  // Tells the dialog whether the radius or the position is being edited. Unlike trybPrzesuwaniaN,
  // which is cleared at the end, this flag keeps its value after the dialog closes.
  WidokN.trybPromieniaN = promien;
  WidokN.trybPrzesuwaniaN = true;
  if (w.Znaleziony) {
    // A missing hook and a hook returning false are treated alike: the user gets the message that
    // the command is not available.
    if (!ZnacznikiN().PrzesunWierzcholek || !ZnacznikiN().PrzesunWierzcholek())
      Porty().Komunikat(NiedostepnePolecenie("Przesuwanie wierzchołka"));
  }
  WidokN.trybPrzesuwaniaN = false;
}

}  // namespace

// ---- pick searches --------------------------------------------------------------------------

WynikWskazania TEkranN::ZnajdzObiekt(int32_t x, int32_t y) {
  // The pointer is moved into sheet coordinates with the reference level shift already taken out,
  // so the objects can be compared through plain PikNaX and RzednaNaY. The tolerance of 1.0 is
  // therefore in sheet units, not pixels.
  const double cx = KursorX(x), cy = KursorY(x, y);
  WynikWskazania w;
  double min = 10000.0;
  bool wlaczony = false;
  for (int32_t i = 0; i < IloscObiektowN(); ++i) {
    const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
    const double d = Funkcje.Odleglosc(PikNaX(o.Pik), RzednaNaY(o.Rze), cx, cy);
    if (d < min) {
      min = d;
      w.Nr = i;
      // The switch is remembered for the nearest object alone. If a disabled kind lies at 0.3 and
      // an enabled one at 0.8, the result is not found, because the disabled object is the
      // nearest.
      wlaczony = RodzajWlaczony(o.Rodzaj);
    }
  }
  w.Znaleziony = min < 1.0 && wlaczony;
  return w;
}

WynikWskazania TEkranN::ZnajdzBlok(int32_t x, int32_t y) {
  const double cx = KursorX(x), cy = KursorY(x, y);
  // One snapshot serves the whole search, so the size and the indexed entries belong together even
  // though the hook builds a new vector at each call.
  const std::vector<BlokNaProfilu> b = Bloki();
  return Najblizszy(static_cast<int32_t>(b.size()), 1.0, [&](int32_t i) {
    const BlokNaProfilu& k = b[static_cast<size_t>(i)];
    return Funkcje.Odleglosc(PikNaX(k.Pik), RzednaNaY(k.Rze), cx, cy);
  });
}

WynikWskazania TEkranN::ZnajdzWierzcholek(int32_t x, int32_t y) {
  const double cx = KursorX(x), cy = KursorY(x, y);
  return Najblizszy(static_cast<int32_t>(ElementyNiwelety.size()), 1.0, [&](int32_t i) {
    const ElementNiwelety& e = ElementyNiwelety[static_cast<size_t>(i)];
    return Funkcje.Odleglosc(PikNaX(e.Pik), RzednaNaY(e.Rzedna), cx, cy);
  });
}

WynikWskazania TEkranN::ZnajdzPunktTerenu(int32_t x, int32_t y) {
  const double cx = KursorX(x), cy = KursorY(x, y);
  return Najblizszy(static_cast<int32_t>(PunktyTerenuN.size()), 1.0, [&](int32_t i) {
    const PunktTerenuN& p = PunktyTerenuN[static_cast<size_t>(i)];
    return Funkcje.Odleglosc(PikNaX(p.Pik), RzednaNaY(p.Rze), cx, cy);
  });
}

WynikWskazania TEkranN::ZnajdzLinie(int32_t x, int32_t y) {
  // Lines and descriptions are compared in screen pixels, hence the tolerance of 10 instead of
  // 1.0. Each end gets the shift of its own column, and the distance is measured to the segment,
  // so a line can be picked anywhere along its length.
  return Najblizszy(IloscLiniiN(), 10.0, [&](int32_t i) {
    const LiniaNiwelety& l = LinieN[static_cast<size_t>(i)];
    return Funkcje.OdlegloscOdOdcinka(PikNaEkranX(l.Pik1), RzednaNaEkranY(l.Pik1, l.Rze1),
                                      PikNaEkranX(l.Pik2), RzednaNaEkranY(l.Pik2, l.Rze2), x, y);
  });
}

WynikWskazania TEkranN::ZnajdzOpis(int32_t x, int32_t y) {
  // Measures to the anchor point of the description, not to the drawn text, so pointing at the far
  // end of a long text can miss it.
  return Najblizszy(IloscOpisowN(), 10.0, [&](int32_t i) {
    const OpisNiwelety& o = OpisyN[static_cast<size_t>(i)];
    return Funkcje.Odleglosc(PikNaEkranX(o.Pik), RzednaNaEkranY(o.Pik, o.Rze), x, y);
  });
}

// ---- marks ----------------------------------------------------------------------------------

void TEkranN::OdswiezEkran() {
  if (ZnacznikiN().OdswiezEkran) ZnacznikiN().OdswiezEkran();
}

void TEkranN::TekstKolor(int32_t x, int32_t y, plat::TColor kolor, const std::string& tekst) {
  plat::Canvas* c = C();
  if (!c) return;
  // The colour fills the background behind the letters; the font colour is left as it was. The
  // brush stays solid afterwards, so later code that needs a clear brush must set it itself.
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = kolor;
  c->TextOut(x, y, tekst);
}
void TEkranN::TekstZolty(int32_t x, int32_t y, const std::string& tekst) {
  TekstKolor(x, y, kZolty, tekst);
}
void TEkranN::TekstOstrzezenie(int32_t x, int32_t y, const std::string& tekst) {
  TekstKolor(x, y, kOstrzezenie, tekst);
}

void TEkranN::LiniaEkranN(plat::TColor kolor, float grubosc, double x1, double y1, double x2,
                          double y2) {
  plat::Canvas* c = C();
  if (!c || !WyjscieEkran()) return;
  c->pen.color = kolor;
  c->pen.width = GruboscPioraEkran(grubosc);
  c->pen.style = plat::PenStyle::Solid;
  auto odcinek = [c](double xa, double ya, double xb, double yb) {
    c->MoveTo(EkranX(xa), EkranY(ya));
    c->LineTo(EkranX(xb), EkranY(yb));
  };
  // Without a variable reference level one shift-free segment is enough, and the cutting below is
  // skipped.
  if (!PPZmienny() || ListaZmiennyPP.empty()) {
    odcinek(x1, y1, x2, y2);
    return;
  }
  // cut at the table's positions between the ends, each piece lowered by its entry's shift
  if (x2 < x1) {
    // The cut test and the interpolation go from left to right, so the ends are swapped together
    // to keep each x with its y.
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  std::vector<double> ciecia = {x1};
  // Entries at or beyond the ends are left out, which avoids empty pieces. The cuts are taken in
  // table order, so ListaZmiennyPP must be ascending in X.
  for (const auto& w : ListaZmiennyPP)
    if (w.X > x1 && w.X < x2) ciecia.push_back(w.X);
  ciecia.push_back(x2);
  auto yNa = [&](double x) { return x2 == x1 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  for (size_t i = 0; i + 1 < ciecia.size(); ++i) {
    const double xa = ciecia[i], xb = ciecia[i + 1];
    // The shift is looked up in the middle of the piece, where it is clear which entry applies; at
    // a cut two entries meet. A line from x = 10 to 30 with an entry at 20 gives pieces 10-20 and
    // 20-30, shifted by the values at 15 and 25.
    const double d = PrzesuniecieZmiennyPP((xa + xb) / 2.0);
    odcinek(xa, yNa(xa) - d, xb, yNa(xb) - d);
  }
}

// Works in raw pixels with no reference level shift. The end point is passed as y2, x2, the
// reverse of the start point, so check the order when adding a call.
void TEkranN::LiniaPiksele(int32_t x1, int32_t y1, int32_t grubosc, plat::TColor kolor,
                           int32_t y2, int32_t x2) {
  plat::Canvas* c = C();
  if (!c) return;
  c->pen.color = kolor;
  c->pen.width = grubosc;
  c->pen.style = plat::PenStyle::Solid;
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

void TEkranN::PodpisKursora(int32_t c, int32_t r, const std::string& tekst) {
  if (plat::Canvas* k = C()) {
    // A clear brush leaves whatever lies under the caption visible. A caller that wants a filled
    // background, as RuchMyszy does for the object panel, has to paint it beforehand.
    k->brush.style = plat::BrushStyle::Clear;
    k->TextOut(c + 10, r - 20, tekst);
    k->pen.width = 1;
  }
  // Outside the canvas test, so the status bar gets the text even when there is no overlay.
  Pasek(2, tekst);
}

void TEkranN::PodpowiedzEkran(int32_t c, int32_t r, const std::string& tekst) {
  plat::Canvas* k = C();
  if (!k) return;
  k->pen.color = plat::clBlack;
  k->pen.width = 1;
  k->pen.style = plat::PenStyle::Solid;
  k->brush.style = plat::BrushStyle::Solid;
  k->brush.color = 0xB4B4B4;
  // The font height can be negative by platform convention, hence the abs. With a height of -12
  // the box runs from r - 3 to r + 16.
  k->Rectangle(c - 3, r - 3, c + k->TextWidth(tekst) + 4, r + std::abs(k->font.height) + 4);
  k->TextOut(c, r, tekst);
}

void TEkranN::RamkaEkranowa(int32_t c, int32_t r, const std::string& s1, const std::string& s2,
                            const std::string& s3, const std::string& s4) {
  plat::Canvas* k = C();
  if (!k) return;
  k->pen.color = plat::clBlack;
  k->pen.width = 0;
  k->pen.style = plat::PenStyle::Solid;
  k->brush.style = plat::BrushStyle::Solid;
  k->brush.color = 0x00FFFF;
  const int32_t lh = std::abs(k->font.height);
  // The box height follows from the number of filled texts, but each text has a fixed row, so s2,
  // s3 and s4 must be filled in that order without gaps. With a line height of 12 and s2 and s3
  // given, n is 2 and the box spans r - 15 to r + 29.
  const int32_t n = (!s2.empty()) + (!s3.empty()) + (!s4.empty());
  const int32_t tw =
      std::max({k->TextWidth(s1), k->TextWidth(s2), k->TextWidth(s3), k->TextWidth(s4)});
  k->Rectangle(c - 5, r - lh - 3, c + tw + 3, r + n * lh + 5);
  k->TextOut(c, r - lh, s1);
  if (!s2.empty()) k->TextOut(c, r, s2);
  if (!s3.empty()) k->TextOut(c, r + lh, s3);
  if (!s4.empty()) k->TextOut(c, r + 2 * lh, s4);
}

namespace {
// The square over a picked point with the object's text beside the cursor; the two marks differ
// in their pen and text-background colours.
void ZnacznikWskazania(plat::Canvas* k, int32_t x, int32_t y, int32_t c, int32_t r,
                       const std::string& tekst, plat::TColor pioro, plat::TColor tlo) {
  if (!k) return;
  k->pen.width = 2;
  k->pen.color = pioro;
  k->pen.style = plat::PenStyle::Solid;
  // The clear brush keeps the picked point visible inside the square; the brush is made solid
  // again below so that the text gets its background.
  k->brush.style = plat::BrushStyle::Clear;
  k->Rectangle(x - 6, y - 6, x + 6, y + 6);
  k->brush.style = plat::BrushStyle::Solid;
  k->brush.color = tlo;
  k->TextOut(c + 10, r - 20, tekst);
  k->pen.width = 1;
}
}  // namespace

void TEkranN::ZaznaczDoWyboru(int32_t c, int32_t r, const std::string& tekst, double rze,
                              double pik) {
  ZnacznikWskazania(C(), PikNaEkranX(pik), RzednaNaEkranY(pik, rze), c, r, tekst, 0x00FFFF,
                    0x00FFFF);
  Pasek(2, tekst + " Naciśnij LEWY klawisz myszy aby wybrać.");
}

void TEkranN::ZaznaczDoUsuniecia(int32_t c, int32_t r, const std::string& tekst, double rze,
                                 double pik) {
  ZnacznikWskazania(C(), PikNaEkranX(pik), RzednaNaEkranY(pik, rze), c, r, tekst, 255, 0x6464C8);
  Pasek(2, tekst + " Naciśnij LEWY klawisz myszy aby USUNĄĆ.");
}

namespace {
void KwadratyLinii(int32_t nr, plat::TColor kolor) {
  plat::Canvas* k = C();
  // The number is checked against the current list, so a stale or negative one draws nothing
  // instead of reading outside LinieN.
  if (!k || nr < 0 || nr >= IloscLiniiN()) return;
  const LiniaNiwelety& l = LinieN[static_cast<size_t>(nr)];
  k->pen.width = 2;
  k->pen.color = kolor;
  k->pen.style = plat::PenStyle::Solid;
  k->brush.style = plat::BrushStyle::Clear;
  for (const auto& [p, z] : {std::pair{l.Pik1, l.Rze1}, std::pair{l.Pik2, l.Rze2}}) {
    const int32_t x = EkranN.PikNaEkranX(p), y = EkranN.RzednaNaEkranY(p, z);
    k->Rectangle(x - 6, y - 6, x + 6, y + 6);
  }
  k->pen.width = 1;
}
}  // namespace

void TEkranN::ZaznaczLinieEdycja(int32_t nr) { KwadratyLinii(nr, 0x00FFFF); }
void TEkranN::ZaznaczLinieUsun(int32_t nr) { KwadratyLinii(nr, 255); }

void TEkranN::ZaznaczWierzcholek(int32_t c, int32_t r, int32_t nr, double rze, double pik) {
  plat::Canvas* k = C();
  if (!k || nr < 0 || nr >= static_cast<int32_t>(ElementyNiwelety.size())) return;
  k->pen.width = 2;
  k->pen.color = 255;
  k->pen.style = plat::PenStyle::Solid;
  k->brush.style = plat::BrushStyle::Clear;
  const int32_t x = PikNaEkranX(pik), y = RzednaNaEkranY(pik, rze);
  k->Rectangle(x - 6, y - 6, x + 6, y + 6);
  k->pen.width = 1;
  // The square is placed from the rze and pik arguments, but the frame shows the values of element
  // nr. The caller must pass the coordinates of that same element for the two to agree.
  const ElementNiwelety& e = ElementyNiwelety[static_cast<size_t>(nr)];
  const int32_t d = wlNiw.Dokladnosc;
  auto f = [d](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, d); };
  RamkaEkranowa(c - 25, r - 70, "Pik = " + f(e.Pik), "Rze = " + f(e.Rzedna), "R = " + f(e.R), "");
}

// ---- previews -------------------------------------------------------------------------------

WierszNiwelety TEkranN::PodgladWstawWskazanie(int32_t x, int32_t y) { return Podglad(x, y, false); }
WierszNiwelety TEkranN::PodgladWstawSpadek(int32_t x, int32_t y) { return Podglad(x, y, true); }

// ---- events ---------------------------------------------------------------------------------

void TEkranN::NacisniecieMyszy(int32_t, int32_t) {}

void TEkranN::RuchMyszy(int32_t x, int32_t y) {
  // status panel 1 follows the variable reference level under the pointer
  if (PPZmienny()) RzednaNaEkranY(EkranNaPik(x), EkranNaRzedna(y, x));
  auto brak = [&](const char* t) {
    PodpowiedzEkran(x + 20, y + 50, t);
  };
  // The order matters: the pick is stored, the old marks are wiped, and only then does the caller
  // draw the new mark or hint. Without the wipe the marks would pile up along the pointer's path.
  auto pokaz = [&](const WynikWskazania& w) {
    Zapisz(w);
    OdswiezEkran();
    return w.Znaleziony;
  };
  const int32_t tryb = AktywnyTrybN();
  switch (tryb) {
    case trybZmienBlokN:
    case trybUsunBlokN: {
      const WynikWskazania w = ZnajdzBlok(x, y);
      if (pokaz(w)) {
        // Taken by value because Bloki() returns a temporary vector; a reference into it would
        // dangle after this statement.
        const BlokNaProfilu b = Bloki()[static_cast<size_t>(w.Nr)];
        Zaznacz(x, y, tryb == trybUsunBlokN, b.Nazwa + "  " + PikRze(b.Pik, b.Rze), b.Rze, b.Pik);
      } else {
        brak(tryb == trybUsunBlokN ? "Wskaż obiekt do usunięcia!" : "Wskaż blok do edycji!");
      }
      return;
    }
    case trybZmienObiektN:
    case trybUsunObiektN: {
      const WynikWskazania w = ZnajdzObiekt(x, y);
      if (pokaz(w)) {
        const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(w.Nr)];
        // The length limit is applied to the description and its label before the numbers are
        // appended, so a long description cannot cut off the position or the elevation.
        const std::string t = txt::Cut(o.Opis + "  Pik.=", 107) + LiczbaD(o.Pik) + "[m]; Rzed.=" +
                              LiczbaD(o.Rze) + "[m].";
        Zaznacz(x, y, tryb == trybUsunObiektN, t, o.Rze, o.Pik);
      } else {
        brak(tryb == trybUsunObiektN ? "Wskaż obiekt do usunięcia!" : "Wskaż obiekt do edycji!");
      }
      return;
    }
    case trybZmienWierzcholekN:
    case trybUsunWierzcholekN:
    case trybZmienPunktNPanel:
    case trybZmienPromienN: {
      const WynikWskazania w = ZnajdzWierzcholek(x, y);
      if (pokaz(w)) {
        const ElementNiwelety& e = ElementyNiwelety[static_cast<size_t>(w.Nr)];
        if (tryb == trybZmienWierzcholekN)
          ZaznaczWierzcholek(x, y, w.Nr, e.Rzedna, e.Pik);
        else if (tryb == trybUsunWierzcholekN)
          ZaznaczDoUsuniecia(x, y, "Pik.=" + LiczbaD(e.Pik) + "[m]; Rzed.=" + LiczbaD(e.Rzedna) +
                                       "[m]. USUŃ?", e.Rzedna, e.Pik);
        else if (tryb == trybZmienPunktNPanel)
          ZaznaczDoWyboru(x, y, PikRze(e.Pik, e.Rzedna), e.Rzedna, e.Pik);
        else
          ZaznaczDoWyboru(x, y, "R = " + LiczbaD(e.R) + "[m]", e.Rzedna, e.Pik);
      } else {
        brak(tryb == trybZmienWierzcholekN   ? "Wskaż wierzchołek do edycji!"
             : tryb == trybUsunWierzcholekN ? "Wskaż wierzchołek do usunięcia!"
             : tryb == trybZmienPunktNPanel ? "Wskaż wierzchołek niwelety do edycji!"
                                            : "Wskaż wierzchołek do edycji R!");
      }
      return;
    }
    case trybZmienLinieN:
    case trybUsunLinieN: {
      const WynikWskazania w = ZnajdzLinie(x, y);
      if (pokaz(w)) {
        if (tryb == trybZmienLinieN) ZaznaczLinieEdycja(w.Nr);
        else ZaznaczLinieUsun(w.Nr);
      } else {
        brak(tryb == trybZmienLinieN ? "Wskaż linię do edycji!" : "Wskaż linię do usunięcia!");
      }
      return;
    }
    case trybZmienOpisN:
    case trybUsunOpisN: {
      const WynikWskazania w = ZnajdzOpis(x, y);
      if (pokaz(w)) {
        const OpisNiwelety& o = OpisyN[static_cast<size_t>(w.Nr)];
        if (tryb == trybZmienOpisN) ZaznaczDoWyboru(x, y, o.Tekst, o.Rze, o.Pik);
        else ZaznaczDoUsuniecia(x, y, o.Tekst + " USUŃ?", o.Rze, o.Pik);
      } else {
        brak(tryb == trybZmienOpisN ? "Wskaż opis do edycji!" : "Wskaż opis do usunięcia!");
      }
      return;
    }
    case trybUsunPunktTerenuN:
    case trybZmienWierzcholekTerenuN:
    case trybZmienPunktTerenuPanel: {
      const WynikWskazania w = ZnajdzPunktTerenu(x, y);
      if (pokaz(w)) {
        const PunktTerenuN& p = PunktyTerenuN[static_cast<size_t>(w.Nr)];
        if (tryb == trybUsunPunktTerenuN)
          ZaznaczDoUsuniecia(x, y, "Pik.=" + LiczbaD(p.Pik) + "[m]; Rzed.=" + LiczbaD(p.Rze) +
                                       "[m]. USUŃ?", p.Rze, p.Pik);
        else
          ZaznaczDoWyboru(x, y, PikRze(p.Pik, p.Rze), p.Rze, p.Pik);
      } else {
        brak(tryb == trybUsunPunktTerenuN ? "Wskaż wierzchołek teren do usunięcia!"
                                          : "Wskaż wierzchołek teren do edycji!");
      }
      return;
    }
    // The returned row is dropped here, since moving the pointer just draws. Podglad wipes the old
    // marks itself, and WskazanyPunktN is left alone because nothing is being picked.
    case trybDodajWierzcholekN: PodgladWstawWskazanie(x, y); return;
    case trybDodajWierzcholekSpadekN: PodgladWstawSpadek(x, y); return;
    default: break;
  }
  // Reached when the mode has no case above, as all those cases return. The pointer then offers
  // its position to the open object panel.
  if (ZnacznikiN().PanelObiektuWidoczny && ZnacznikiN().PanelObiektuWidoczny()) {
    OdswiezEkran();
    plat::Canvas* k = C();
    if (!k) return;
    const std::string t1 = "Pik.= " + LiczbaD(EkranNaPik(x)) + "   Klik ->";
    k->pen.color = kJasnoszary;
    k->brush.style = plat::BrushStyle::Solid;
    k->brush.color = kJasnoszary;
    // Has to be painted before the captions, which are drawn with a clear brush. They land at y +
    // 30 and y + 45, inside the box from y + 29 to y + 63.
    k->Rectangle(x + 5, y + 29, x + k->TextWidth(t1) + 10, y + 63);
    PodpisKursora(x, y + 50, t1);
    PodpisKursora(x, y + 65, "Rze.= " + LiczbaD(EkranNaRzedna(y, x)));
  }
}

void TEkranN::ZwolnienieMyszy(int32_t x, int32_t y) {
  const int32_t tryb = AktywnyTrybN();
  switch (tryb) {
    case trybZmienObiektN: {
      const WynikWskazania w = ZnajdzObiekt(x, y);
      Zapisz(w);
      if (w.Znaleziony) {
        UstawTrybN(trybZmienObiektN, false);
        PokazObiekt(w.Nr, ObiektyN[static_cast<size_t>(w.Nr)].Rodzaj);
      }
      return;
    }
    case trybZmienBlokN: {
      const WynikWskazania w = ZnajdzBlok(x, y);
      Zapisz(w);
      UstawTrybN(trybZmienBlokN, false);
      // The number is passed on even if the nearest block lies beyond the tolerance. The test for
      // an empty list is needed because Nr would then be 0 without any block behind it.
      if (!Bloki().empty()) PokazObiekt(w.Nr, 'X');
      return;
    }
    case trybZmienLinieN:
    case trybZmienOpisN: {
      const WynikWskazania w = tryb == trybZmienLinieN ? ZnajdzLinie(x, y) : ZnajdzOpis(x, y);
      Zapisz(w);
      if (w.Znaleziony) {
        UstawTrybN(static_cast<TrybN>(tryb), false);
        PokazObiekt(w.Nr, tryb == trybZmienLinieN ? 'A' : 'O');
      }
      return;
    }
    case trybUsunWierzcholekN: {
      const WynikWskazania w = ZnajdzWierzcholek(x, y);
      Zapisz(w);
      UstawTrybN(trybUsunWierzcholekN, false);
      // No question is asked at this point, unlike for objects and blocks. The redraw below also
      // runs after a miss and so removes the hover marks.
      if (w.Znaleziony) UsunPunktGNiw(w.Nr, true);
      Przerysuj();
      return;
    }
    case trybUsunPunktTerenuN: {
      const WynikWskazania w = ZnajdzPunktTerenu(x, y);
      Zapisz(w);
      UstawTrybN(trybUsunPunktTerenuN, false);
      if (w.Znaleziony) UsunPunktGTer(w.Nr, true);
      Przerysuj();
      return;
    }
    case trybZmienWierzcholekTerenuN: {
      // The release just records the point and redraws; it neither opens a panel nor changes the
      // terrain.
      Zapisz(ZnajdzPunktTerenu(x, y));
      UstawTrybN(trybZmienWierzcholekTerenuN, false);
      Przerysuj();
      return;
    }
    case trybZmienPunktNPanel:
    case trybZmienPunktTerenuPanel: {
      const bool niw = tryb == trybZmienPunktNPanel;
      const WynikWskazania w = niw ? ZnajdzWierzcholek(x, y) : ZnajdzPunktTerenu(x, y);
      Zapisz(w);
      UstawTrybN(static_cast<TrybN>(tryb), false);
      if (w.Znaleziony) PokazObiekt(w.Nr, niw ? 'N' : 'T');
      Przerysuj();
      return;
    }
    case trybUsunObiektN: {
      const WynikWskazania w = ZnajdzObiekt(x, y);
      Zapisz(w);
      // A miss leaves before the mode call, the question and the redraw, so clicking beside an
      // object costs nothing and the user can try again.
      if (!w.Znaleziony) return;
      UstawTrybN(trybUsunObiektN, false);
      if (Pytanie(PytanieUsunObiekt(ObiektyN[static_cast<size_t>(w.Nr)])))
        EdycjaObiektN.UsunObiekt(w.Nr);
      Przerysuj();
      return;
    }
    case trybUsunBlokN: {
      const WynikWskazania w = ZnajdzBlok(x, y);
      Zapisz(w);
      if (!w.Znaleziony) return;
      UstawTrybN(trybUsunBlokN, false);
      // The copy keeps the name and position for the question text independent of the block list.
      const BlokNaProfilu b = Bloki()[static_cast<size_t>(w.Nr)];
      if (Pytanie("Potwierdz usuń blok " + b.Nazwa + " pik.=" + LiczbaD(b.Pik) + "[m]; Rzed.=" +
                  LiczbaD(b.Rze) + "[m].") &&
          ZnacznikiN().UsunBlokN)
        ZnacznikiN().UsunBlokN(w.Nr);
      Przerysuj();
      return;
    }
    case trybUsunLinieN:
    case trybUsunOpisN: {
      const bool linia = tryb == trybUsunLinieN;
      const WynikWskazania w = linia ? ZnajdzLinie(x, y) : ZnajdzOpis(x, y);
      Zapisz(w);
      // Wiped on a miss too, where no redraw follows, so the hover mark does not remain on the
      // overlay.
      OdswiezEkran();
      if (w.Znaleziony) {
        if (linia) EdycjaObiektN.UsunLinia(w.Nr);
        else EdycjaObiektN.UsunOpis(w.Nr);
        Przerysuj();
      }
      return;
    }
    case trybDodajWierzcholekN: {
      // The preview is computed again at the release point, and its row goes straight to Wstaw.
      // What is inserted is thus what was drawn last, not the row of an earlier move.
      Wstaw(PodgladWstawWskazanie(x, y));
      Przerysuj();
      return;
    }
    case trybDodajWierzcholekSpadekN: {
      const WierszNiwelety w = PodgladWstawSpadek(x, y);
      UstawTrybN(trybDodajWierzcholekSpadekN, false);
      Wstaw(w);
      Przerysuj();
      return;
    }
    case trybZmienWierzcholekN: PrzesunWierzcholek(x, y, trybZmienWierzcholekN, false); return;
    case trybZmienPromienN: PrzesunWierzcholek(x, y, trybZmienPromienN, true); return;
    default: return;
  }
}

// Does the work of the release in trybZmienObiektN whatever mode is active, and switches to that
// mode only after a hit.
void TEkranN::EdytujObiekt(int32_t x, int32_t y) {
  const WynikWskazania w = ZnajdzObiekt(x, y);
  Zapisz(w);
  if (w.Znaleziony) {
    UstawTrybN(trybZmienObiektN, false);
    PokazObiekt(w.Nr, ObiektyN[static_cast<size_t>(w.Nr)].Rodzaj);
  }
}

// ---- readouts -------------------------------------------------------------------------------

void TEkranN::InfoKursor(int32_t x, int32_t y) {
  OdswiezEkran();
  const double s = EkranNaPik(x);
  WynikRzednej n, t;
  RzednaNiweletyGlownej(n, s);
  RzednaTerenuNiwelety(t, s);
  const std::string pik = Funkcje.PikietazNaTekst(s);
  TekstZolty(x + 50, y - 15, "Pik. = " + pik);
  if (n.Poprawna) {
    TekstZolty(x + 50, y + 5, "NIW.   Rze. = " + LiczbaD(n.Rzedna));
    // The arms of the cross are in profile units, 2 up and down and 3 to each side, so its size on
    // screen follows the scales of the sheet.
    LiniaEkranN(kCzerwony, 0.1f, PikNaX(s), RzednaNaY(n.Rzedna - 2), PikNaX(s),
                RzednaNaY(n.Rzedna + 2));
    LiniaEkranN(kCzerwony, 0.1f, PikNaX(s - 3), RzednaNaY(n.Rzedna), PikNaX(s + 3),
                RzednaNaY(n.Rzedna));
  }
  if (t.Poprawna) TekstZolty(x + 50, y + 25, "TER.   Rze. = " + LiczbaD(t.Rzedna));
  std::string info;
  InfoNiweletyPik(info, s);
  TekstZolty(x + 50, y + 45, info);
  std::string st = "Pik. = " + pik;
  if (n.Poprawna) st += "; N. = " + LiczbaD(n.Rzedna);
  if (t.Poprawna) st += "; T. = " + LiczbaD(t.Rzedna);
  Pasek(0, st);
  TekstKolor(20, 5, kGNiw.kTlo, "PIK = " + pik);
  TekstZolty(250, 5, "N.= " + LiczbaD(n.Rzedna));
  TekstZolty(350, 5, "T.= " + LiczbaD(t.Rzedna));
  // The row counter is shared by both loops below, so the second list continues under the first.
  // Rows are 20 pixels apart; the third one has its text at y = 65 and its colour bar at y = 72.
  int32_t h = 0;
  auto wiersz = [&](plat::TColor kolor, const std::string& nazwa, double rze) {
    LiniaPiksele(5, 32 + 20 * h, 3, kolor, 32 + 20 * h, 15);
    TekstKolor(20, 25 + 20 * h, kGNiw.kTlo, nazwa);
    TekstZolty(150, 25 + 20 * h, "rze = " + LiczbaD(rze));
    // The main grade line minus the compared one, so a positive value means the main line is
    // higher: 101.50 against 100.20 shows 1.30. The next line does the same for the terrain.
    if (n.Poprawna) TekstZolty(250, 25 + 20 * h, LiczbaD(n.Rzedna - rze));
    if (t.Poprawna) TekstZolty(350, 25 + 20 * h, LiczbaD(t.Rzedna - rze));
    ++h;
  };
  for (int32_t i = 0; i < IloscNiwXYRO(); ++i) {
    const NiweletaXYRO& d = NiweletyXYRO[static_cast<size_t>(i)];
    if (!d.Rysowana || !d.Poprawna) continue;
    WynikRzednej r;
    RzednaNiweletyNr(i, r, s);
    // The label uses the position in the list, not the row, so a line keeps its number when others
    // are hidden. Both lists count from D1.
    if (r.Poprawna) wiersz(d.Kolor, "D" + txt::IntToStr(i + 1) + "  " + d.Nazwa, r.Rzedna);
  }
  for (int32_t i = 0; i < IloscNiwXY(); ++i) {
    const NiweletaXY& d = NiweletyXY[static_cast<size_t>(i)];
    if (!d.Rysowana) continue;
    WynikRzednej r;
    RzednaNiweletyXYNr(i, r, s);
    if (r.Poprawna) wiersz(d.Kolor, "D" + txt::IntToStr(i + 1) + "  " + d.Nazwa, r.Rzedna);
  }
  if (DaneUstawieniaTrasy.TrasaPoprawna) {
    const float sf = static_cast<float>(s);
    const TSpadkiWiersz sp = OblRAM.SpadekPoprzeczny(sf);
    const double aL = OblRAM.OdKrawLNaPik(sf), aP = OblRAM.OdKrawPNaPik(sf);
    // The widening is taken as a magnitude, because it is added to the edge distance below
    // whatever its sign. Values up to 0.01 are not written out but still count in the drawn width.
    const double wL = std::fabs(OblRAM.PoszerzenieLNaPik(sf));
    const double wP = std::fabs(OblRAM.PoszerzeniePNaPik(sf));
    TekstZolty(x - 25, y - 110, "TRASA:");
    TekstZolty(x - 65, y - 60, "spL = " + Funkcje.LiczbaNaTekst(sp.SpadekL));
    TekstZolty(x + 25, y - 60, "spP = " + Funkcje.LiczbaNaTekst(sp.SpadekP));
    TekstZolty(x - 60, y - 40, "aL =" + Funkcje.LiczbaNaTekst(aL) +
                                   (wL > 0.01 ? " (+" + Funkcje.LiczbaNaTekst(wL) + ")" : ""));
    TekstZolty(x + 30, y - 40, "aP =" + Funkcje.LiczbaNaTekst(aP) +
                                   (wP > 0.01 ? " (+" + Funkcje.LiczbaNaTekst(wP) + ")" : ""));
    // Sketch of the cross-section, 30 pixels per unit of width. With aP = 3.5, wP = 0.5 and
    // SpadekP = 2 the right end lies 120 pixels to the side and 8 higher. The left half uses the
    // opposite sign, so equal values of spL and spP give one straight line.
    LiniaPiksele(x, y - 80, 1, kCzerwony,
                 txt::ClampTruncToInt(y - 80 - (aP + wP) * sp.SpadekP),
                 txt::ClampTruncToInt(x + (aP + wP) * 30));
    LiniaPiksele(x, y - 80, 1, kCzerwony,
                 txt::ClampTruncToInt(y - 80 + (aL + wL) * sp.SpadekL),
                 txt::ClampTruncToInt(x - (aL + wL) * 30));
  }
}

namespace {
// The last cross-section within 10 m of s, -1 when none.
int32_t PrzekrojBlisko(const std::vector<double>& p, double s) {
  // Later matches overwrite earlier ones, so the result is the last in list order, not the
  // nearest. For sections at 100 and 112 and s = 105 both are within range and index 1 is
  // returned.
  int32_t nr = -1;
  for (size_t i = 0; i < p.size(); ++i)
    if (std::fabs(p[i] - s) < 10.0) nr = static_cast<int32_t>(i);
  return nr;
}
std::vector<double> Przekroje() {
  return Porty().PikietazePrzekrojow ? Porty().PikietazePrzekrojow() : std::vector<double>{};
}
}  // namespace

void TEkranN::InfoPrzekroj(int32_t x, int32_t y) {
  OdswiezEkran();
  const double s = EkranNaPik(x);
  // Tested after the wipe, so moving the pointer off the grade line clears the previous readout
  // instead of leaving it in place.
  if (s < wlNiw.PikPoczatkowy || s > wlNiw.PikKoncowy) return;
  WynikRzednej n;
  RzednaNiweletyGlownej(n, s);
  LiniaEkranN(kCzerwony, 0.1f, PikNaX(s), RzednaNaY(n.Rzedna - 2), PikNaX(s),
              RzednaNaY(n.Rzedna + 2));
  LiniaEkranN(kCzerwony, 0.1f, PikNaX(s - 3), RzednaNaY(n.Rzedna), PikNaX(s + 3),
              RzednaNaY(n.Rzedna));
  TekstZolty(x + 15, y - 140, "PIK.  " + Funkcje.PikietazNaTekst(s));
  const std::vector<double> p = Przekroje();
  const int32_t nr = PrzekrojBlisko(p, s);
  if (nr >= 0)
    TekstKolor(x + 15, y - 20, kPodpowiedzPP,
               "PP =" + Funkcje.PikietazNaTekst(p[static_cast<size_t>(nr)]) +
                   " podwójne kliknięcie");
  // Index of the section that closes the interval around s. For sections at 0, 50, 100 and s = 60
  // it is 2, which shows 50 - 100. Both comparisons are strict, so exactly at s = 50 no interval
  // is shown.
  int32_t i0 = -1;
  for (size_t i = 1; i < p.size(); ++i)
    if (p[i - 1] < s && s < p[i]) i0 = static_cast<int32_t>(i);
  if (i0 > 0)
    TekstZolty(x + 15, y - 120, "( " + Funkcje.PikietazNaTekst(p[static_cast<size_t>(i0 - 1)]) +
                                    "   -   " + Funkcje.PikietazNaTekst(p[static_cast<size_t>(i0)]) +
                                    " )");
}

void TEkranN::PokazPrzekroj(int32_t x) {
  OdswiezEkran();
  // Uses the same search as the double-click prompt in InfoPrzekroj, so at the same position the
  // section opened is the one the prompt names. Keep the two on one function.
  const int32_t nr = PrzekrojBlisko(Przekroje(), EkranNaPik(x));
  if (nr >= 0 && ZnacznikiN().PokazPrzekrojNr) ZnacznikiN().PokazPrzekrojNr(nr);
}

}  // namespace tarvo2
