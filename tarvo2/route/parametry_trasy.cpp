/*
 * Moves route data between text grids or entry fields and the global route state: TabPdk, the kerb
 * lists, SpadT, ZalomyDane and DaneUstawieniaTrasy. The Wypelnij functions write a grid from that
 * state, the Sprawdz functions tidy and test its text, and the Zapisz functions read it back
 * through the add, change and delete helpers. ZapiszRampy runs its own check, while ZapiszKraw and
 * ZapiszSpadki convert whatever the cells hold, so the caller has to check those grids first.
 * Edits to the stored lists raise ProjektZmieniony, and the stores call TrasaJakWPliku before
 * anything is refilled or recomputed from the result.
 */
#include "tarvo2/route/parametry_trasy.h"

#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/route/spadki_edycja.h"

namespace tarvo2::parametry {

namespace {

const char* const kMaskaListy = "##########0.00";

std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }
// Text that is no number becomes 0 without any report, so a grid must have passed its check before
// its cells are read this way.
float Liczba(const std::string& s) { return Funkcje.TekstNaLiczbeS(s, 0.0f); }
bool JestGwiazdka(const std::string& s) { return s.find('*') != std::string::npos; }
// A number of a row as the grids' checks take it: one that the project file holds (a number
// beyond the file's limit would be saved into a project that does not open again).
bool LiczbaWiersza(const std::string& s) {
  double v = 0.0;
  return txt::TryStrToFloat(Funkcje.PoprawSeparator(s), v) && WZakresieUstawien(v);
}

// Last row with a non-empty cell in column c; 0 when none.
int32_t OstatniWiersz(const plat::StringTable& sg, int32_t c) {
  // Searches from the bottom, so empty cells between filled rows do not end the search early. Row
  // 0 holds the headings and is not looked at.
  for (int32_t r = sg.RowCount() - 1; r >= 1; --r)
    if (!sg.Cells(c, r).empty()) return r;
  return 0;
}

void BezSpacji(plat::StringTable& sg, int32_t od, int32_t do_) {
  for (int32_t r = 1; r < sg.RowCount(); ++r)
    for (int32_t c = od; c <= do_; ++c) sg.SetCells(c, r, Funkcje.UsunSpacje(sg.Cells(c, r)));
}

// Bubble sort by Pik from index od on; entries before od keep their place. The strict comparison
// leaves entries of equal Pik in their order. With od = 1 and Pik values 0, 30, 10, 20 the first
// pass gives 0, 10, 20, 30 and a second pass without swaps ends the loop.
template <typename T>
void Sortuj(std::vector<T>& v, size_t od) {
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (size_t j = od + 1; j < v.size(); ++j)
      if (v[j - 1].Pik > v[j].Pik) {
        std::swap(v[j - 1], v[j]);
        zamiana = true;
      }
  }
}

}  // namespace

// ---- markers ---------------------------------------------------------------------------------

int32_t IndeksZnacznika(const std::string& znacznik) {
  std::string s;
  for (char c : znacznik)
    if (c != '*') s += c;
  s = Funkcje.UsunSpacje(s);
  if (s.empty()) return -1;
  // "3*" gives 2. Text that is no number falls back to 0 and so also ends as -1, which callers
  // treat as no entry.
  return Funkcje.TekstNaCalkowita(s, 0) - 1;
}

// Moving one entry shifts those between its old and new place by one, the other way. With n = 1
// and m = 3 the markers "3*" and "4*" become "2*" and "3*"; with n = 3 and m = 1, "2*" and "3*"
// become "3*" and "4*". Rows without a star have no pending change and a lone "*" names no entry
// yet, so both are skipped.
void Przenumeruj(plat::StringTable& sg, int32_t n, int32_t m) {
  if (n == m) return;
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    const std::string z = sg.Cells(0, r);
    if (!JestGwiazdka(z) || z == "*") continue;
    const int32_t k = IndeksZnacznika(z) + 1;
    if (n < m && n < k - 1 && k - 1 <= m)
      sg.SetCells(0, r, std::to_string(k - 1) + "*");
    else if (m < n && m <= k - 1 && k - 1 < n)
      sg.SetCells(0, r, std::to_string(k + 1) + "*");
  }
}

// ---- design parameters -----------------------------------------------------------------------

void WypelnijParametry(plat::StringTable& sg) {
  const int32_t ile = static_cast<int32_t>(TabPdk.size());
  sg.SetColCount(8);
  // Grid row r shows TabPdk[r]: the heading takes the place of the default row, so no index shift
  // is needed. Five table rows still give 21 grid rows, 25 give 25.
  sg.SetRowCount(ile >= 20 ? ile : 21);
  const char* naglowki[8] = {"  Pik.   [m]", "   VP [km/h]", "  delta p", "   k",
                             "   b",          "   i",           "  Hmin",    "  Hmax"};
  for (int32_t c = 0; c < 8; ++c) sg.SetCells(c, 0, naglowki[c]);
  // Blanks the rows first, so that those past the last entry keep no text from an earlier fill.
  for (int32_t r = 1; r < sg.RowCount(); ++r)
    for (int32_t c = 0; c < 8; ++c) sg.SetCells(c, r, "");
  for (int32_t r = 1; r < ile; ++r) {
    const TParametryProjWiersz& w = TabPdk[r];
    sg.SetCells(0, r, F("#############0.00", w.Pik));
    sg.SetCells(1, r, F("#############0", w.Vp));
    sg.SetCells(2, r, F("#########0.000", w.DeltaP));
    sg.SetCells(3, r, F("###########0.0", w.ParamK));
    sg.SetCells(4, r, F("##########0.00", w.ParamB));
    sg.SetCells(5, r, F("##########0.00", w.ParamI));
    sg.SetCells(6, r, F("###########0.0", w.Hmin));
    sg.SetCells(7, r, F("###########0.0", w.Hmax));
  }
}

// Uses the same masks as WypelnijParametry. The exact texts matter: the second DodajWpis compares
// fields with them to find out what the user changed.
TPolaParametrow PolaWpisu(const TParametryProjWiersz& w) {
  TPolaParametrow p;
  p.Pik = F("#############0.00", w.Pik);
  p.VProj = F("#############0", w.Vp);
  p.DeltaP = F("#########0.000", w.DeltaP);
  p.ParamK = F("###########0.0", w.ParamK);
  p.ParamB = F("##########0.00", w.ParamB);
  p.ParamI = F("##########0.00", w.ParamI);
  p.Hmax = F("###########0.0", w.Hmax);
  p.Hmin = F("###########0.0", w.Hmin);
  return p;
}

TPolaParametrow ParametryDomyslne() {
  TPolaParametrow p;
  if (TabPdk.empty()) {
    const TPolaUstawienTrasy d = PolaUstawienTrasyDomyslne();
    p.VProj = d.VP_predkosc;
    p.DeltaP = d.delta_p;
    p.ParamK = d.param_k;
    p.ParamB = d.param_b;
    p.ParamI = d.Param_i;
    p.Hmax = d.Odsun_Hmax;
    p.Hmin = d.Odsun_Hmin;
    return p;
  }
  p = PolaWpisu(TabPdk[0]);
  p.Pik.clear();
  return p;
}

namespace {

// Builds a complete row whatever the fields hold, with no error report. Pik falls back to the
// route's starting chainage and has no minimum; the other fields pass their own default and
// minimum, such as 50 and 10 for VProj.
TParametryProjWiersz WierszWpisu(const TPolaParametrow& p) {
  // a number beyond what the project file holds is taken as no number: the field's default
  auto wPliku = [](float v, float domyslna) { return WZakresieUstawien(v) ? v : domyslna; };
  auto liczba = [&](const std::string& t, float domyslna, float minimum) {
    return wPliku(Funkcje.TekstNaLiczbeMin(t, domyslna, minimum), domyslna);
  };
  TParametryProjWiersz w;
  w.Pik = wPliku(Funkcje.TekstNaLiczbeS(p.Pik, DaneUstawieniaTrasy.PikPoczatkowy),
                 DaneUstawieniaTrasy.PikPoczatkowy);
  w.Vp = liczba(p.VProj, 50.0f, 10.0f);
  w.DeltaP = liczba(p.DeltaP, 0.009f, 0.006f);
  w.ParamK = liczba(p.ParamK, 0.6f, 0.3f);
  w.ParamB = liczba(p.ParamB, 3.0f, 0.5f);
  w.ParamI = liczba(p.ParamI, 0.05f, 0.01f);
  w.Hmax = liczba(p.Hmax, 2.5f, 0.01f);
  w.Hmin = liczba(p.Hmin, 0.5f, 0.01f);
  return w;
}

// Chainage identifies an entry: a row whose Pik is less than 0.01 from an existing one replaces
// it, so 100.004 overwrites 100.00, while 100.02 is added beside it.
void WstawWpis(const TParametryProjWiersz& w) {
  // Index 0 is reserved for the default row. Without this line the first entry pushed into an
  // empty table would land there and never be shown.
  if (TabPdk.empty()) TabPdk.emplace_back();  // the default row
  bool nadpisano = false;
  for (size_t r = 1; r < TabPdk.size(); ++r)
    if (std::fabs(TabPdk[r].Pik - w.Pik) < 0.01f) {
      // Compared before the assignment below, so that storing an identical row does not mark the
      // project as changed.
      if (!(TabPdk[r] == w)) ProjektZmieniony = 1;
      TabPdk[r] = w;
      nadpisano = true;
    }
  if (!nadpisano) {
    TabPdk.push_back(w);
    // Sorting from index 1 keeps the default row in front whatever its Pik is.
    Sortuj(TabPdk, 1);
    ProjektZmieniony = 1;
  }
  TrasaJakWPliku();
}

}  // namespace

void DodajWpis(const TPolaParametrow& p) { WstawWpis(WierszWpisu(p)); }

// Parses every field first, then puts back the source value where the text is unchanged. A DeltaP
// of 0.0093 is shown as 0.009; left alone it stays 0.0093 instead of being rounded by the round
// trip. A value put back this way also skips the defaults and minimums of WierszWpisu.
void DodajWpis(const TPolaParametrow& p, const TPolaParametrow& pokazane,
               const TParametryProjWiersz& zrodlo) {
  TParametryProjWiersz w = WierszWpisu(p);
  auto zachowaj = [](const std::string& t, const std::string& s, float& v, float z) {
    if (t == s) v = z;
  };
  zachowaj(p.Pik, pokazane.Pik, w.Pik, zrodlo.Pik);
  zachowaj(p.VProj, pokazane.VProj, w.Vp, zrodlo.Vp);
  zachowaj(p.DeltaP, pokazane.DeltaP, w.DeltaP, zrodlo.DeltaP);
  zachowaj(p.ParamK, pokazane.ParamK, w.ParamK, zrodlo.ParamK);
  zachowaj(p.ParamB, pokazane.ParamB, w.ParamB, zrodlo.ParamB);
  zachowaj(p.ParamI, pokazane.ParamI, w.ParamI, zrodlo.ParamI);
  zachowaj(p.Hmax, pokazane.Hmax, w.Hmax, zrodlo.Hmax);
  zachowaj(p.Hmin, pokazane.Hmin, w.Hmin, zrodlo.Hmin);
  WstawWpis(w);
}

bool UsunWpis(int32_t r, TWynikWpisu& wynik) {
  // Row 0 is refused because it is the default row. The size is cast before the subtraction, so an
  // empty table gives -1 and every r is refused, rather than the unsigned size wrapping round.
  if (r < 1 || r > static_cast<int32_t>(TabPdk.size()) - 1) {
    wynik.Ok = 0;
    wynik.Komunikat = "Wskaż wiersz do usunięcia.";
    return false;
  }
  // Set before the question, so a false return with Ok = 1 and no message means the user declined,
  // while Ok = 0 means r named no entry.
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  if (!plat::IsYes(plat::Questions().AskYesNo(
          "Usuwanie " + F("#############0.00", TabPdk[r].Pik) + ". Potwierdź.", "")))
    return false;
  TabPdk.erase(TabPdk.begin() + r);
  ProjektZmieniony = 1;
  return true;
}

// ---- kerbs -----------------------------------------------------------------------------------

void DodajKraw(std::vector<TOdKrawWpis>& lista, float pik, float odl, float r) {
  size_t k = 0;
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].Pik <= pik) k = i + 1;
  TOdKrawWpis w;
  w.Pik = pik;
  w.Odleglosc = odl;
  w.Promien = r;
  lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(k), w);
  ProjektZmieniony = 1;
}

// The sort may move the entry, so i and other indices held by the caller can be out of date
// afterwards; ZapiszKraw finds the new place and renumbers its markers. An index outside the list
// changes nothing.
void ZmienKraw(std::vector<TOdKrawWpis>& lista, int32_t i, float pik, float odl, float r) {
  if (i < 0 || i >= static_cast<int32_t>(lista.size())) return;
  lista[i].Pik = pik;
  lista[i].Odleglosc = odl;
  lista[i].Promien = r;
  Sortuj(lista, 0);
  ProjektZmieniony = 1;
}

// Later entries move down by one, so several deletions by index must run from the highest index to
// the lowest.
void UsunKraw(std::vector<TOdKrawWpis>& lista, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(lista.size())) return;
  lista.erase(lista.begin() + i);
  ProjektZmieniony = 1;
}

void WypelnijKraw(plat::StringTable& sg, const std::vector<TOdKrawWpis>& lista) {
  const int32_t n = static_cast<int32_t>(lista.size());
  // Leaves blank rows for new entries: up to 10 entries give 30 rows under the heading, and 25
  // entries give 44 rows in all, 18 of them spare.
  sg.SetRowCount(n <= 10 ? 31 : n + 19);
  for (int32_t r = 1; r < sg.RowCount(); ++r)
    for (int32_t c = 0; c <= 3; ++c) sg.SetCells(c, r, "");
  for (int32_t i = 0; i < n; ++i) {
    sg.SetCells(0, i + 1, std::to_string(i + 1));
    sg.SetCells(1, i + 1, F(kMaskaListy, lista[i].Pik));
    sg.SetCells(2, i + 1, F(kMaskaListy, lista[i].Odleglosc));
    sg.SetCells(3, i + 1, F(kMaskaListy, lista[i].Promien));
  }
}

// Rewrites the cells without spaces and with the decimal separator put right, so later reads see
// the tidied text. A row with an empty chainage is skipped, since it is either unused or marked
// for deletion. The loop does not stop at a fault, so the message names the last one found.
TWynikWpisu SprawdzKraw(plat::StringTable& sg) {
  TWynikWpisu w;
  w.Ok = 1;
  BezSpacji(sg, 1, 3);
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    if (sg.Cells(1, r).empty()) continue;
    for (int32_t c = 1; c <= 3; ++c) sg.SetCells(c, r, Funkcje.PoprawSeparator(sg.Cells(c, r)));
    const std::string nr = std::to_string(r);
    if (!LiczbaWiersza(sg.Cells(1, r))) {
      w.Ok = 0;
      w.Komunikat = "Błędny pik. pozycja " + nr;
    }
    if (!LiczbaWiersza(sg.Cells(2, r))) {
      w.Ok = 0;
      w.Komunikat = "Błędna odległość pozycja " + nr;
    }
    if (sg.Cells(3, r).empty()) {
      // An empty radius counts as 0 and is written into the cell, because ZapiszKraw passes over
      // rows whose radius cell is empty.
      sg.SetCells(3, r, "0");
    } else if (!LiczbaWiersza(sg.Cells(3, r))) {
      w.Ok = 0;
      w.Komunikat = "Błędny promień " + nr;
    }
  }
  return w;
}

// Chainages must rise strictly from row to row in grid order. A failing row does not become the
// new reference: for 100, 50, 60 both 50 and 60 fail against 100, and the message names the third
// row.
TWynikWpisu SprawdzKolejnoscKraw(plat::StringTable& sg) {
  TWynikWpisu w = SprawdzKraw(sg);
  if (!w.Ok) return w;
  double poprzedni = -1000000000.0;
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    if (sg.Cells(1, r).empty()) continue;
    const double c = Liczba(sg.Cells(1, r));
    if (c > poprzedni) {
      poprzedni = c;
    } else {
      w.Ok = 0;
      w.Komunikat = "Malejący (równy) pikietaż poz. " + std::to_string(r);
    }
  }
  return w;
}

// The order of the passes matters. Markers name entries by index, so changes come first with
// renumbering after each, then deletions, and new rows last, since an insertion would shift the
// indices that pending markers still name. Rows without a star are not read back, so their entries
// keep digits beyond the two decimals shown.
void ZapiszKraw(plat::StringTable& sg, std::vector<TOdKrawWpis>& lista) {
  const int32_t wiersze = sg.RowCount();
  for (int32_t r = 1; r < wiersze; ++r) {
    const std::string z = sg.Cells(0, r);
    if (!JestGwiazdka(z) || sg.Cells(1, r).empty()) continue;
    const int32_t n = IndeksZnacznika(z);
    if (n < 0 || sg.Cells(2, r).empty() || sg.Cells(3, r).empty()) continue;
    const float pik = Liczba(sg.Cells(1, r)), odl = Liczba(sg.Cells(2, r));
    ZmienKraw(lista, n, pik, odl, Liczba(sg.Cells(3, r)));
    // Replaces the star marker with a plain number, so that the renumbering and the later passes
    // leave this finished row alone.
    sg.SetCells(0, r, std::to_string(r));
    // Finds where the sort in ZmienKraw put the entry, by chainage and distance within 0.001. If
    // several match, the last one counts.
    int32_t m = 0;
    for (size_t i = 0; i < lista.size(); ++i)
      if (std::fabs(lista[i].Pik - pik) < 0.001f && std::fabs(lista[i].Odleglosc - odl) < 0.001f)
        m = static_cast<int32_t>(i);
    Przenumeruj(sg, n, m);
  }
  // Runs upwards so that the remaining indices stay valid. With "2*" and "4*" both cleared, index
  // 3 goes first and index 1 still names the right entry; the other way round, index 3 would by
  // then name the entry that had been fifth.
  for (int32_t r = wiersze - 1; r >= 1; --r) {
    const std::string z = sg.Cells(0, r);
    if (!JestGwiazdka(z)) continue;
    const int32_t n = IndeksZnacznika(z);
    if (n >= 0 && sg.Cells(1, r).empty()) UsunKraw(lista, n);
  }
  for (int32_t r = 1; r < wiersze; ++r) {
    if (sg.Cells(0, r) != "*" || sg.Cells(1, r).empty() || sg.Cells(2, r).empty() ||
        sg.Cells(3, r).empty())
      continue;
    DodajKraw(lista, Liczba(sg.Cells(1, r)), Liczba(sg.Cells(2, r)), Liczba(sg.Cells(3, r)));
  }
  TrasaJakWPliku();
  WypelnijKraw(sg, lista);
}

// OdsunP and OdsunK fall back to 3.5 and the four R values to 6.0, without a message. The position
// in the array alone decides which setting a text reaches.
void CzytajWyokraglenia(const std::array<std::string, 6>& t) {
  TUstawieniaTrasy& u = DaneUstawieniaTrasy;
  // (a number beyond what the project file holds is no number to them)
  u.OdsunP = LiczbaUstawien(t[0], 3.5f);
  u.RLp = LiczbaUstawien(t[1], 6.0f);
  u.RPp = LiczbaUstawien(t[2], 6.0f);
  u.OdsunK = LiczbaUstawien(t[3], 3.5f);
  u.RLk = LiczbaUstawien(t[4], 6.0f);
  u.RPk = LiczbaUstawien(t[5], 6.0f);
  TrasaJakWPliku();
}

// ---- cross-falls -----------------------------------------------------------------------------

namespace {

// The cross-falls before row r (the route defaults in row 1, else the cells of the row above)
// and after it (its own cells).
void SpadkiWiersza(const plat::StringTable& sg, int32_t r, float& lp, float& pp, float& la,
                   float& pa) {
  // Above row 1 there is only the heading, whose text holds no cross-falls, so the route defaults
  // stand in.
  if (r <= 1) {
    lp = DaneUstawieniaTrasy.SpL;
    pp = DaneUstawieniaTrasy.SpP;
  } else {
    lp = Liczba(sg.Cells(2, r - 1));
    pp = Liczba(sg.Cells(3, r - 1));
  }
  la = Liczba(sg.Cells(2, r));
  pa = Liczba(sg.Cells(3, r));
}

}  // namespace

void WypelnijSpadki(plat::StringTable& sg) {
  const int32_t n = static_cast<int32_t>(SpadT.size());
  sg.SetRowCount(n <= 10 ? 30 : n + 19);
  for (int32_t r = 1; r < sg.RowCount(); ++r)
    for (int32_t c = 0; c <= 3; ++c) sg.SetCells(c, r, "");
  for (int32_t i = 0; i < n; ++i) {
    const TSpadkiWiersz& w = SpadT[i];
    sg.SetCells(0, i + 1, std::to_string(i + 1));
    // Column 1 carries either a ramp or a chainage, in the form the other functions read back. A
    // negative LZadana gives a bare "LR=", whose length is computed; a positive one with Przejscie
    // gives "LR=" and the length L; everything else, zero included, shows the chainage.
    std::string k;
    if (w.LZadana < 0)
      k = "LR=";
    else if (w.LZadana > 0 && w.Przejscie)
      k = "LR=" + F(kMaskaListy, w.L);
    else
      k = F(kMaskaListy, w.Pik);
    sg.SetCells(1, i + 1, k);
    sg.SetCells(2, i + 1, F(kMaskaListy, w.SpadekL));
    sg.SetCells(3, i + 1, F(kMaskaListy, w.SpadekP));
  }
}

// Returns chainages indexed by grid row, with element 0 unused, up to the last row filled in
// column 1. A running value p is set by a plain chainage, increased by a ramp's length and carried
// over an empty cell. Rows "100", a ramp whose L comes out as 20, and an empty cell before further
// rows give 100, 120, 120.
std::vector<float> ObliczPikSpadkow(const plat::StringTable& sg) {
  const int32_t ostatni = OstatniWiersz(sg, 1);
  if (ostatni < 1) return {};
  std::vector<float> pik(static_cast<size_t>(ostatni) + 1, 0.0f);
  float p = DaneUstawieniaTrasy.PikPoczatkowy;
  for (int32_t r = 1; r <= ostatni; ++r) {
    const std::string t = sg.Cells(1, r);
    if (spadki::MaZnacznikRampy(t)) {
      float lp, pp, la, pa;
      SpadkiWiersza(sg, r, lp, pp, la, pa);
      p += spadki::WierszRampy(p, lp, pp, la, pa, spadki::DlugoscZadana(t)).L;
    } else if (!t.empty()) {
      p = Liczba(t);
    }
    pik[r] = p;
  }
  return pik;
}

TWynikWpisu SprawdzSpadki(plat::StringTable& sg) {
  TWynikWpisu w;
  w.Ok = 1;
  // A ramp starts at the chainage of the row above, which the first row does not have.
  if (spadki::MaZnacznikRampy(sg.Cells(1, 1))) {
    w.Ok = 0;
    w.Komunikat = "Nie można deklarować rampy na pierwszej pozycji!";
  }
  BezSpacji(sg, 1, 3);
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    if (sg.Cells(1, r).empty()) continue;
    for (int32_t c = 1; c <= 3; ++c) sg.SetCells(c, r, Funkcje.PoprawSeparator(sg.Cells(c, r)));
    const std::string t = sg.Cells(1, r);
    const std::string nr = std::to_string(r);
    bool pikOk;
    if (spadki::MaZnacznikRampy(t)) {
      // The position is found in an upper-case copy but the rest is cut from the original, so
      // "lr=12.5" leaves "12.5". A bare "LR=" is valid and asks for a computed length.
      const size_t p = txt::UpperCase(t).find("LR=");
      const std::string reszta = t.substr(p + 3);
      pikOk = reszta.empty() || LiczbaWiersza(reszta);
    } else {
      pikOk = LiczbaWiersza(t);
    }
    if (!pikOk) {
      w.Ok = 0;
      w.Komunikat = "Błędny pik. pozycja " + nr;
    }
    // Both cross-falls are required; an empty cell is not filled in here as the kerb radius is.
    if (!LiczbaWiersza(sg.Cells(2, r)) || !LiczbaWiersza(sg.Cells(3, r))) {
      w.Ok = 0;
      w.Komunikat = "Błędny spadek pozycja " + nr;
    }
  }
  return w;
}

TWynikWpisu SprawdzKolejnoscSpadkow(plat::StringTable& sg) {
  TWynikWpisu w = SprawdzSpadki(sg);
  if (!w.Ok) return w;
  double poprzedni = -1000000000.0;
  float p = DaneUstawieniaTrasy.PikPoczatkowy;
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    const std::string t = sg.Cells(1, r);
    if (t.empty()) continue;
    if (spadki::MaZnacznikRampy(t)) {
      const float d = spadki::DlugoscZadana(t);
      if (d >= 0) {
        p += d;
      } else {
        float lp, pp, la, pa;
        SpadkiWiersza(sg, r, lp, pp, la, pa);
        const float lmax = spadki::WierszRampy(p, lp, pp, la, pa, -1).Lmax;
        // A ramp without a stated length is tested with its greatest length. If that is not
        // positive, a step of 0.01 stands in, so 100 becomes 100.01 and the row is not refused as
        // equal. A stated length of 0 adds nothing and does fail the test below.
        p += lmax > 0 ? lmax : 0.01f;
      }
    } else {
      p = Liczba(t);
    }
    if (p <= poprzedni) {
      w.Ok = 0;
      w.Komunikat = "Malejący (równy) pikietaż poz. " + std::to_string(r);
    }
    // Set even after a fault, unlike in the kerb check: for 100, 50, 60 only the second row fails.
    poprzedni = p;
  }
  return w;
}

void ZapiszSpadki(plat::StringTable& sg) {
  // Computed once for all passes. They alter only column 0 until the refill, so these chainages
  // stay in step with the cells.
  const std::vector<float> pik = ObliczPikSpadkow(sg);
  auto pikWiersza = [&](int32_t r) -> float {
    if (r >= 1 && r < static_cast<int32_t>(pik.size())) return pik[r];
    return DaneUstawieniaTrasy.PikPoczatkowy;
  };
  // For "100" followed by a ramp of length 20, the ramp row gives 100 here, although its own
  // chainage in pik is 120.
  auto pikZmiany = [&](int32_t r) {
    // a ramp starts at the row above; a row without a chainage stands at the row above's
    if (spadki::MaZnacznikRampy(sg.Cells(1, r)) || sg.Cells(1, r).empty())
      return r <= 1 ? DaneUstawieniaTrasy.PikPoczatkowy : pikWiersza(r - 1);
    return pikWiersza(r);
  };
  const int32_t wiersze = sg.RowCount();
  for (int32_t r = 1; r < wiersze; ++r) {
    const std::string z = sg.Cells(0, r);
    if (!JestGwiazdka(z) || sg.Cells(1, r).empty()) continue;
    const int32_t n = IndeksZnacznika(z);
    if (n < 0 || sg.Cells(2, r).empty() || sg.Cells(3, r).empty()) continue;
    float lp, pp, la, pa;
    SpadkiWiersza(sg, r, lp, pp, la, pa);
    TWynikWpisu w;
    spadki::ZmienSpadek(n, sg.Cells(1, r), pikZmiany(r), lp, pp, la, pa, w);
    // A change that ZmienSpadek turns down keeps its marker, and no other markers are renumbered
    // for it.
    if (!w.Ok) continue;
    sg.SetCells(0, r, std::to_string(r));
    // where the stored row went after the sort
    const float szukany = spadki::MaZnacznikRampy(sg.Cells(1, r))
                              ? spadki::WierszRampy(pikZmiany(r), lp, pp, la, pa,
                                                    spadki::DlugoscZadana(sg.Cells(1, r)))
                                    .Pik
                              : pikZmiany(r);
    int32_t m = n;
    for (size_t i = 0; i < SpadT.size(); ++i)
      if (SpadT[i].Pik == szukany && SpadT[i].SpadekL == la && SpadT[i].SpadekP == pa)
        m = static_cast<int32_t>(i);
    Przenumeruj(sg, n, m);
  }
  // Upwards, as for kerbs, so that a deletion does not shift the entries still to be deleted.
  for (int32_t r = wiersze - 1; r >= 1; --r) {
    const std::string z = sg.Cells(0, r);
    if (!JestGwiazdka(z)) continue;
    const int32_t n = IndeksZnacznika(z);
    TWynikWpisu w;
    if (n >= 0 && sg.Cells(1, r).empty()) spadki::UsunSpadek(n, w);
  }
  for (int32_t r = 1; r < wiersze; ++r) {
    // Column 1 is not required here, unlike for kerbs: a new row without a chainage is added at
    // that of the row above, through pikZmiany.
    if (sg.Cells(0, r) != "*" || sg.Cells(2, r).empty() || sg.Cells(3, r).empty()) continue;
    float lp, pp, la, pa;
    SpadkiWiersza(sg, r, lp, pp, la, pa);
    spadki::DodajSpadek(sg.Cells(1, r), pikZmiany(r), lp, pp, la, pa);
  }
  TrasaJakWPliku();
  WypelnijSpadki(sg);
}

// ---- ramp lengths ----------------------------------------------------------------------------

namespace {

// A ramp length as its cell shows it: empty when not given (negative).
std::string TekstRampy(float v) {
  // A stored 0 shows as "0.00" and so stays distinct from a length that is not given, which shows
  // as an empty cell.
  return v > -0.01f ? txt::FormatFloat("#####0.00", v) : std::string();
}

}  // namespace

void WypelnijRampy(plat::StringTable& sg) {
  // Bounded by both the vertex count and the data present, so that ZalomyDane is not read past its
  // end.
  const int32_t n = std::min<int32_t>(DaneUstawieniaTrasy.LiczbaZalomow,
                                      static_cast<int32_t>(ZalomyDane.size()));
  sg.SetColCount(6);
  sg.SetRowCount(n >= 30 ? n + 2 : 30);
  const char* naglowki[6] = {"Lp", " ZALOM", " Rampa1 (min,max)", " Rampa2 (min,max)", " LR1=",
                             " LR2="};
  for (int32_t c = 0; c < 6; ++c) sg.SetCells(c, 0, naglowki[c]);
  for (int32_t r = 1; r < sg.RowCount(); ++r)
    for (int32_t c = 1; c <= 5; ++c) sg.SetCells(c, r, "");
  auto G = [](double v) { return txt::FormatFloat("##########0.##", v); };
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = i + 1;
    sg.SetCells(0, r, std::to_string(i + 1));
    const TZalomDane& d = ZalomyDane[i];
    // RampyT may hold fewer rows than there are vertices; a vertex without a valid ramp still gets
    // its row and its editable lengths.
    const bool ok = i < static_cast<int32_t>(RampyT.size()) && RampyT[i].Ok;
    if (ok) {
      const TRampa& p = RampyT[i];
      const bool klot = i < static_cast<int32_t>(ZalomyTrasy.size()) && ZalomyTrasy[i].JestKlotoida;
      // With a clothoid the upper limit shown is the clothoid's length, otherwise the greater of
      // the two sides' limits. The lower limit is the greater of the two minimums: 12 and 15 show
      // as 15.
      const double max1 = klot ? ZalomyTrasy[i].Klotoida1.L : std::max(p.LmaxP1, p.LmaxL1);
      const double max2 = klot ? ZalomyTrasy[i].Klotoida2.L : std::max(p.LmaxP2, p.LmaxL2);
      sg.SetCells(1, r, txt::Cut(d.Opis + " ", 16) +
                            txt::FormatFloat("##########0.0", std::fabs(p.SpadekLuk)) + "[%]");
      sg.SetCells(2, r, "L[m] = " + txt::FormatFloat("##########0.0#", p.L1) + " (" +
                            G(std::max(p.LminP1, p.LminL1)) + ";" + G(max1) + ")");
      sg.SetCells(3, r, "L[m] = " + txt::FormatFloat("##########0.0#", p.L2) + " (" +
                            G(std::max(p.LminP2, p.LminL2)) + ";" + G(max2) + ")");
    } else {
      sg.SetCells(1, r, d.Opis);
      sg.SetCells(2, r, "Brak ramp.");
    }
    sg.SetCells(4, r, TekstRampy(d.Rampa1));
    sg.SetCells(5, r, TekstRampy(d.Rampa2));
  }
}

TWynikWpisu SprawdzRampy(plat::StringTable& sg) {
  TWynikWpisu w;
  w.Ok = 1;
  for (int32_t r = 1; r < sg.RowCount(); ++r)
    for (int32_t c = 4; c <= 5; ++c)
      sg.SetCells(c, r, Funkcje.UsunSpacje(Funkcje.PoprawSeparator(sg.Cells(c, r))));
  for (int32_t r = 1; r < sg.RowCount() && !sg.Cells(1, r).empty(); ++r)
    for (int32_t c = 4; c <= 5; ++c)
      if (!sg.Cells(c, r).empty() && !LiczbaWiersza(sg.Cells(c, r))) {
        w.Ok = 0;
        w.Komunikat = "Wymagana wartość liczbowa RAMPY (wiersz " + std::to_string(r) +
                      "; kolumna " + std::to_string(c) + " ) !";
      }
  return w;
}

bool ZapiszRampy(plat::StringTable& sg, TWynikWpisu& wynik) {
  wynik = SprawdzRampy(sg);
  if (!wynik.Ok) return false;
  const int32_t n = std::min<int32_t>(DaneUstawieniaTrasy.LiczbaZalomow,
                                      static_cast<int32_t>(ZalomyDane.size()));
  for (int32_t i = 0; i < n; ++i) {
    TZalomDane& d = ZalomyDane[i];
    // a cell left as the fill wrote it keeps the stored length: a "not given" mark of its own
    // (any negative value shows an empty cell) and the digits beyond the cell's two
    auto dlugosc = [](const std::string& t, float zapisana) {
      // A stored 12.346 shows as "12.35"; an untouched cell returns 12.346, so the comparison
      // below finds no difference and the project is not marked as changed.
      if (t == TekstRampy(zapisana)) return zapisana;
      return t.empty() ? NieZadano : Liczba(t);
    };
    const float r1 = dlugosc(sg.Cells(4, i + 1), d.Rampa1);
    const float r2 = dlugosc(sg.Cells(5, i + 1), d.Rampa2);
    if (r1 != d.Rampa1 || r2 != d.Rampa2) ProjektZmieniony = 1;
    d.Rampa1 = r1;
    d.Rampa2 = r2;
  }
  // Must come before ObliczRampy, so that the ramps are computed from the lengths as the project
  // file gives them back.
  TrasaJakWPliku();
  OblRAM.ObliczRampy();
  return true;
}

}  // namespace tarvo2::parametry
