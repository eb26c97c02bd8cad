/*
 * Holds the state changes and texts of the designed-section editor, working on TabelaPP, the
 * current index NrBiezacegoPP and the method flags in wlPP. Changing the page or the current
 * section follows one path: set the state, clear the section's Obliczony flag, then redraw through
 * the hook in PortyPP, so the redraw finds a section due for recomputing. The text functions only
 * read, and answer an index outside the table with a fixed text.
 */
#include "tarvo2/sections/pproj_edytor.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2::pproj {

namespace {
bool Poprawny(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }
// The hook is tested first because calling an empty std::function throws.
void Przerysuj() {
  if (PortyPP().PrzerysujPP) PortyPP().PrzerysujPP();
}
void Wyczysc(int32_t nr) {
  if (Poprawny(nr)) TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
}
}  // namespace

// Normalna is tested first because WybierzStrone leaves Polowkowa as it was when the normal method
// is chosen, so both flags can be set at once.
int32_t StronaMetody() {
  if (wlPP.Normalna) return kStronaNormalna;
  if (wlPP.Polowkowa) return kStronaPolowkowa;
  return kStronaPowierzchniowa;
}

void WybierzStrone(int32_t strona) {
  if (strona == kStronaPolowkowa) wlPP.Polowkowa = 1;
  if (strona == kStronaPowierzchniowa) wlPP.Polowkowa = 0;
  // Turning to the normal method shows what it builds at once: its elements with the design
  // line and the layers ("RMAN"), and the material legend ("RWA", "RWWA"); the section is
  // computed by the redraw below.
  if (strona == kStronaNormalna && !wlPP.Normalna) {
    // Switched on only when coming from another method; choosing the normal page again keeps the
    // user's own display settings. The test needs the old flag, so Normalna is assigned after it.
    wlPP.rMakroNaw = 1;
    wlPP.rWarstwyNaw = 1;
    wlPP.rWarstwyWart = 1;
  }
  wlPP.Normalna = strona == kStronaNormalna ? 1 : 0;
  Wyczysc(NrBiezacegoPP);
  Przerysuj();
  wlNiw.Zmieniona = true;  // the next profile redraw recomputes with the new method
}

std::vector<std::string> TekstyPikietazy() {
  std::vector<std::string> w;
  w.reserve(TabelaPP.size());
  for (const DanePrzekroju& p : TabelaPP) w.push_back(txt::FormatFloat("############0.00", p.Pikietaz));
  return w;
}

int32_t NajblizszyPrzekroj(std::string_view tekst) {
  double v = 0.0;
  if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(tekst), v)) return -1;
  const auto pik = static_cast<float>(v);
  int32_t wynik = -1;
  double najlepsza = 10000000.0;
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    const double d = std::fabs(TabelaPP[i].Pikietaz - static_cast<double>(pik));
    // The strict comparison keeps the first of equal candidates: for sections at 100 and 120, the
    // text "110" gives 10 twice and the section at 100 wins.
    if (d < najlepsza) {
      najlepsza = d;
      wynik = static_cast<int32_t>(i);
    }
  }
  return wynik;
}

// A step past either end stays on the end section: with 10 sections, index 9 and step +1 give 10,
// cut back to 9. That section is still cleared and redrawn. An empty table returns the current
// index untouched.
int32_t PrzesunPrzekroj(int32_t krok) {
  const auto n = static_cast<int32_t>(TabelaPP.size());
  if (n == 0) return NrBiezacegoPP;
  int32_t nr = NrBiezacegoPP + krok;
  if (nr > n - 1) nr = n - 1;
  if (nr < 0) nr = 0;
  UstawPrzekroj(nr);
  return nr;
}

void UstawPrzekroj(int32_t nr) {
  if (!Poprawny(nr)) return;
  NrBiezacegoPP = nr;
  Wyczysc(nr);
  Przerysuj();
}

std::string TekstRzednych(int32_t nr) {
  if (!Poprawny(nr)) return "";
  const double pik = TabelaPP[static_cast<size_t>(nr)].Pikietaz;
  std::string s = "Rzędne: Niweleta =";
  WynikRzednej w;
  if (PortyPP().RzednaNiweletyGlownej) PortyPP().RzednaNiweletyGlownej(w, pik);
  s += w.Poprawna ? " " + txt::FormatFloat(FormatRzednych, w.Rzedna) : " ---";
  s += "; Teren =";
  WynikRzednej t;
  if (PortyPP().RzednaTerenuNiwelety) PortyPP().RzednaTerenuNiwelety(t, pik);
  s += t.Poprawna ? " " + txt::FormatFloat(FormatRzednych, t.Rzedna) : " ---";
  return s;
}

void PokazTeren(int32_t nr, plat::StringTable& t) {
  // Emptied first because the grid grows but never shrinks here; otherwise columns beyond the last
  // point would keep the previous section's values.
  for (int32_t c = 0; c < t.ColCount(); ++c)
    for (int32_t r = 0; r < 3; ++r) t.SetCells(c, r, "");
  if (!Poprawny(nr)) return;
  const ListaPktPrzekroju& l = TabelaPP[static_cast<size_t>(nr)].Teren;
  const int32_t n = std::clamp<int32_t>(l.Ilosc, 0, MaxPktPrzekroju);  // every point, 1..100
  if (t.ColCount() < n) t.SetColCount(n);
  // Points count from 1 and columns from 0, so point 1 goes to column 0.
  for (int32_t i = 1; i <= n; ++i) {
    const PktPrzekroju& p = l.Pkt[static_cast<size_t>(i)];
    t.SetCells(i - 1, 0, txt::FormatFloat(FormatRzednych, p.Odc));
    t.SetCells(i - 1, 1, txt::FormatFloat(FormatRzednych, p.Rze));
    t.SetCells(i - 1, 2, txt::FormatFloat("####0.00", p.Typ.Wartosc) + std::string(1, p.Typ.Litera));
  }
}

std::string TekstOdsuniecia(int32_t nr) {
  if (!Poprawny(nr)) return "0,00";
  return txt::FormatFloat("##################0.00", TabelaPP[static_cast<size_t>(nr)].OdcOsi);
}

// Only clears the flag; unlike UstawPrzekroj it does not redraw, which is left to the caller.
void UstawOdsuniecie(int32_t nr, std::string_view tekst) {
  if (!Poprawny(nr)) return;
  TabelaPP[static_cast<size_t>(nr)].OdcOsi = OdcOsiPliku(Funkcje.TekstNaLiczbeS(tekst, 0.0f));
  Wyczysc(nr);
}

// Values of -900 and below stand for "not set" and show as an empty text, while an ordinary
// negative such as -0.5 is shown.
std::string TekstMakroDh(int32_t nr) {
  if (!Poprawny(nr)) return "";
  const float dh = TabelaPP[static_cast<size_t>(nr)].MakroDhPrzekroju;
  return dh > -900.0f ? txt::FormatFloat("############0.00", dh) : std::string();
}

}  // namespace tarvo2::pproj
