/*
 * Moves the points of the main grade line, the terrain line and the additional profiles between
 * project memory and editable string tables. Filling a table also stores a copy of its cells,
 * which later tells edited cells from untouched ones, so untouched points keep digits the table
 * does not show. A take first compares the table with that copy, then runs the checks, which tidy
 * cells and gather a report, and then replaces the line and registers one undo step. The tables
 * carry the number of the project they were filled from; edits made for another project are
 * dropped by refilling.
 */
#include "tarvo2/profile/dane_tabele.h"

#include <algorithm>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

namespace {

std::string Nr(int32_t r) { return std::to_string(r); }
bool Wyp(const plat::StringTable& t, int32_t c, int32_t r) { return !t.Cells(c, r).empty(); }
// The column count alone tells the two layouts apart: five columns hold number, description,
// chainage, level and radius, three hold number, chainage and level. Changing the column count of
// a table therefore changes how the checks and takes read it.
bool JestXYRO(const plat::StringTable& t) { return t.ColCount() >= 5; }
// Chainage column of either layout; the level column is the next one, so the pairs are 2 and 3
// with five columns, 1 and 2 with three.
int32_t Kp(const plat::StringTable& t) { return JestXYRO(t) ? 2 : 1; }
int32_t Kr(const plat::StringTable& t) { return Kp(t) + 1; }
double Wartosc(const std::string& s) { return txt::StrToFloatDef(s, 0.0); }

std::string KomunikatMaks() {
  return "Maksymalna ilość punktów dla niwelet dodatkowych wynosi " +
         std::to_string(MaxPunktowNiwDod) + "!";
}

void Numeruj(plat::StringTable& t) {
  for (int32_t r = 1; r < t.RowCount(); ++r) t.SetCells(0, r, Nr(r));
}

// The result keeps just the latest message, cut to 255 characters, while the report collects each
// message in full. Calling this again overwrites the earlier Komunikat.
void Niepowodzenie(TWynikWpisu& w, const std::string& m, std::vector<std::string>& raport) {
  w.Ok = 0;
  w.Komunikat = txt::Cut(m, 255);
  raport.push_back(m);
}

// Fills an additional table with the profile named `nazwa`; XY profiles first, then XYRO
// profiles, so that among equal names the XYRO profile is shown and named by the caption.
ProfilTabeli WypelnijInna(plat::StringTable& t, const std::string& nazwa, bool podglad) {
  ProfilTabeli p;
  // The search does not stop at a hit, so among equal names the highest index wins: XY profiles 0
  // and 3 with the same name give {'D', 3}, and an XYRO profile 1 of that name then replaces it
  // with {'N', 1}.
  for (int32_t i = 0; i < IloscNiwXY(); ++i)
    if (NiweletyXY[i].Nazwa == nazwa) p = {'D', i};
  for (int32_t i = 0; i < IloscNiwXYRO(); ++i)
    if (NiweletyXYRO[i].Nazwa == nazwa) p = {'N', i};
  // An unknown name leaves the table as it was; the caller sees it from Jest() on the result.
  if (!p.Jest()) return p;
  const LiniaTabeli l = p.Rodzaj == 'N' ? LiniaTabeli::XYRO : LiniaTabeli::XY;
  const int32_t n = LiczbaPunktowLinii(l, p.Indeks);
  t.SetFixedRows(1);
  t.SetFixedCols(1);
  if (p.Rodzaj == 'N') {
    t.SetColCount(5);
    const int32_t w[5] = {25, 70, 80, 80, 75};
    for (int32_t c = 0; c < 5; ++c) t.SetColWidths(c, w[c]);
  } else {
    t.SetColCount(3);
    const int32_t w[3] = {25, 120, 100};
    for (int32_t c = 0; c < 3; ++c) t.SetColWidths(c, w[c]);
  }
  // A preview has at least 50 rows, header included: 10 points give 50 rows, 60 points give 61.
  // The editable table gets a row for each point an additional profile may hold.
  t.SetRowCount(podglad ? std::max(n + 1, 50) : MaxPunktowNiwDod + 1);
  // The previous profile may have had more points or another layout, so old texts are wiped before
  // the new points are written.
  for (int32_t r = 1; r < t.RowCount(); ++r)
    for (int32_t c = 0; c < t.ColCount(); ++c) t.SetCells(c, r, "");
  if (p.Rodzaj == 'N')
    t.SetRowTexts(0, {"", " Opis", " Pik.", " Rze.", " R."});
  else
    t.SetRowTexts(0, {"", " Pik.", " Rze."});
  WpiszPunktyLinii(t, l, p.Indeks);
  Numeruj(t);
  return p;
}

// A take is one undo step holding the whole line before and after it.
KrokCofki KrokTabeli(const char* nazwa, int32_t indeks = 0) {
  // The profile index travels in the sx field of both halves of the step, so undo and redo can
  // find the profile; the main grade line and the terrain leave it 0.
  KrokCofki k = PustyKrok;
  k.nazwa = nazwa;
  k.PP.sx = k.NN.sx = static_cast<float>(indeks);
  return k;
}

// Common end of the takes. It must run after the new line has been copied into the step, because
// the step is registered here as it stands.
void PoZapisie(const std::string& uwaga, const std::string& komunikat, const KrokCofki& krok) {
  NUndoRedo.DodajKrok(krok);
  wlNiw.Zmieniona = true;
  Porty().PrzekrojeNieaktualne(uwaga);
  PortyTabelNiw().KomunikatOkna(komunikat);
  Porty().ProjektZmieniony();
}

// Pass 1 of the grade-line style checks over a table with (pik, rze, R) columns.
void Przebieg1(plat::StringTable& t, int32_t cp, int32_t cr, int32_t cR, TWynikWpisu& w,
               std::vector<std::string>& raport) {
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    // Only rows empty in both columns are skipped; a half-filled row goes to the check with its
    // blank text.
    if (!Wyp(t, cp, r) && !Wyp(t, cr, r)) continue;
    t.SetCells(cp, r, Funkcje.UsunSpacje(Funkcje.PoprawSeparator(t.Cells(cp, r))));
    t.SetCells(cr, r, Funkcje.UsunSpacje(Funkcje.PoprawSeparator(t.Cells(cr, r))));
    std::string R = "0";
    // Column 0 holds the row number, so cR = 0 can stand for a table without radii; the row check
    // then gets a plain "0".
    if (cR > 0) {
      t.SetCells(cR, r, Funkcje.UsunSpacje(t.Cells(cR, r)));  // no separator fix
      // The default is written back into the table, so the take later finds "0" in the cell too.
      if (t.Cells(cR, r).empty()) t.SetCells(cR, r, "0");
      R = t.Cells(cR, r);
    }
    TWynikWpisu wr;
    SprawdzWierszTabeli(r, t.Cells(cp, r), wr, R, t.Cells(cr, r), raport);
    // Only a failed row is copied to w, so a correct row further down does not wipe out an earlier
    // failure. The loop goes on to report the remaining bad rows as well.
    if (!wr.Ok) w = wr;
  }
}

// Pass 0: the main grade line and its terrain line hold at most MaxPunktowNiw points.
void PrzebiegLimit(const plat::StringTable& t, int32_t cp, int32_t cr, bool teren, TWynikWpisu& w,
                   std::vector<std::string>& raport) {
  int32_t n = 0;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wyp(t, cp, r) && !Wyp(t, cr, r)) continue;
    // Half-filled rows count too. The pass ends at the first row over the limit, giving one
    // message instead of one for each surplus row.
    if (++n > MaxPunktowNiw) {
      Niepowodzenie(w, KomunikatMaksNiw(teren) + "     pozycja " + Nr(r), raport);
      return;
    }
  }
}

// Pass 2: chainage order. scisle: strictly rising; else not falling.
void Przebieg2(plat::StringTable& t, int32_t cp, int32_t cr, bool scisle, TWynikWpisu& w,
               std::vector<std::string>& raport) {
  // Start value far below ordinary chainages, so that the first filled row has nothing to fail
  // against.
  double poprzedni = -1e8;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wyp(t, cp, r) && !Wyp(t, cr, r)) continue;
    const double p = Wartosc(t.Cells(cp, r));
    // For chainages 0, 10, 10 the strict check reports the third row, while the terrain check
    // accepts it, which allows a vertical step in the terrain.
    if (scisle && p <= poprzedni)
      Niepowodzenie(w, "Malejący (lub równy) pikietaż " + t.Cells(cp, r) + " !     pozycja " + Nr(r),
                    raport);
    if (!scisle && p < poprzedni)
      Niepowodzenie(w, "Malejący pikietaż " + t.Cells(cp, r) + " !     pozycja " + Nr(r), raport);
    // Updated after a failure too, so each row is compared with its direct predecessor: 0, 50, 20,
    // 30 reports 20 but not 30.
    poprzedni = p;
  }
}

std::vector<std::string> Tytul(const std::string& t) { return {"", t}; }

namespace {
// Flattens the table row by row, header included, so cell (c, r) lands at r * ColCount + c; in a
// five-column table cell (2, 3) is element 17. KomorkaBezEdycji computes the same index, so the
// two must change together.
std::vector<std::string> Komorki(const plat::StringTable& t) {
  std::vector<std::string> k;
  for (int32_t r = 0; r < t.RowCount(); ++r)
    for (std::string& x : t.RowTexts(r)) k.push_back(std::move(x));
  return k;
}
// Call this last when filling, after the rows are numbered; a number or header written later would
// make the untouched table look edited.
void ZapamietajWypelnienie(DaneStrony& s, TabelaDanych t) {
  s.Wypelnione[static_cast<size_t>(t)] = Komorki(Tabela(s, t));
}
// The takes empty the stored copy, after which this gives false and the next take goes through the
// checks again. An added row also makes the two lists differ.
bool BezEdycji(DaneStrony& s, TabelaDanych t) {
  return Komorki(Tabela(s, t)) == s.Wypelnione[static_cast<size_t>(t)];
}
// Cell (c, r) still shows what it was filled with: the value of the point it was filled from
// (point r - 1 of the line) is taken as it is, with the digits the cell does not show.
bool KomorkaBezEdycji(DaneStrony& s, TabelaDanych t, int32_t c, int32_t r) {
  const plat::StringTable& g = Tabela(s, t);
  const std::vector<std::string>& w = s.Wypelnione[static_cast<size_t>(t)];
  const size_t i = static_cast<size_t>(r) * static_cast<size_t>(g.ColCount()) + static_cast<size_t>(c);
  // The column bound keeps the index from running into the next row's cells, and the size test
  // covers rows added since the fill as well as a stored copy that has been emptied.
  return r >= 1 && c >= 1 && c < g.ColCount() && i < w.size() && g.Cells(c, r) == w[i];
}
}  // namespace

// True means that the line in memory now matches the table, either because nothing was edited or
// because the take succeeded. On a failed check the line and the change flag stay as they were, so
// the edits remain pending; pokaz decides whether the report is shown.
bool SprawdzIWprowadz(DaneStrony& s, TabelaDanych t, bool pokaz) {
  if (!TabeleProjektu(s)) {
    // typed into a project that is gone: they never reach the one in memory
    WejdzNaStrone(s);
    return false;
  }
  // Without a chosen additional profile the table has nothing to agree with, so the shortcut is
  // barred; the call then ends with false, either from the check or from WprowadzTabeleInna.
  if ((t != TabelaDanych::Inna1 || s.Inna1.Jest()) && BezEdycji(s, t)) {
    // the table shows what it was filled with: the profile stays as it is, to the last digit
    if (t == TabelaDanych::GNiw) s.NiwZmieniona = false;
    if (t == TabelaDanych::GTer) s.TerZmieniona = false;
    if (t == TabelaDanych::Inna1) s.Inna1Zmieniona = false;
    return true;
  }
  std::vector<std::string> raport =
      Tytul(t == TabelaDanych::GTer ? "Sprawdzenie teren." : "Sprawdzenie niweleta.");
  TWynikWpisu w;
  switch (t) {
    case TabelaDanych::GNiw: w = SprawdzTabeleGNiw(s, raport); break;
    case TabelaDanych::GTer: w = SprawdzTabeleGTer(s, raport); break;
    default: w = SprawdzTabeleInna(s, raport); break;
  }
  if (!w.Ok) {
    if (pokaz) PortyTabelNiw().PokazOpis(raport);
    return false;
  }
  switch (t) {
    case TabelaDanych::GNiw: WprowadzTabeleGNiw(s); return true;
    case TabelaDanych::GTer: WprowadzTabeleGTer(s); return true;
    default: return WprowadzTabeleInna(s);
  }
}

// Runs the checks without a take: the line stays as it is, but the table's cells may be rewritten,
// since the passes tidy spaces, separators and empty radii in place.
TWynikWpisu PokazSprawdzenie(DaneStrony& s, TabelaDanych t) {
  const bool ter = t == TabelaDanych::GTer;
  std::vector<std::string> raport = {"", ter ? "Sprawdzenie teren." : "Sprawdzenie niweleta.", ""};
  TWynikWpisu w;
  switch (t) {
    case TabelaDanych::GNiw: w = SprawdzTabeleGNiw(s, raport); break;
    case TabelaDanych::GTer: w = SprawdzTabeleGTer(s, raport); break;
    default: w = SprawdzTabeleInna(s, raport); break;
  }
  if (w.Ok)
    Porty().Komunikat(ter ? "Dane terenu poprawne." : "Dane niwelety poprawne.");
  else
    PortyTabelNiw().PokazOpis(raport);
  return w;
}

}  // namespace

std::string PodpisProfilu(const ProfilTabeli& p) {
  if (!p.Jest()) return "...";
  // Indexes count from 0 and captions from 1: {'N', 0} reads "N1".
  return std::string(1, p.Rodzaj) + Nr(p.Indeks + 1);
}
std::string PodpisGNiw(const DaneStrony& s) { return s.NiwZmieniona ? " * Niweleta * " : "Niweleta"; }
std::string PodpisGTer(const DaneStrony& s) { return s.TerZmieniona ? " * Teren * " : "Teren"; }
std::string PodpisInna1(const DaneStrony& s) {
  const std::string p = PodpisProfilu(s.Inna1);
  return s.Inna1Zmieniona ? " * " + p + " * " : p;
}
std::string PodpisInna2(const DaneStrony& s) { return PodpisProfilu(s.Inna2); }

// Reverse of PodpisProfilu: "N12" gives {'N', 11}. The "..." caption of an empty choice, a number
// below 1 and text that is no number give false and leave p unchanged.
bool ProfilZPodpisu(const std::string& podpis, ProfilTabeli& p) {
  const std::string c = Funkcje.UsunGwiazdki(Funkcje.UsunSpacje(podpis));
  if (c.size() < 2 || (c[0] != 'N' && c[0] != 'D')) return false;
  int32_t n = 0;
  if (!txt::TryStrToInt(c.substr(1), n) || n < 1) return false;
  p = {c[0], n - 1};
  return true;
}

plat::StringTable& Tabela(DaneStrony& s, TabelaDanych t) {
  switch (t) {
    case TabelaDanych::GNiw: return s.SG_Niw;
    case TabelaDanych::GTer: return s.SG_Ter;
    case TabelaDanych::Inna1: return s.SG_Inna1;
    default: return s.SG_Inna2;
  }
}

// Inna2 is a preview and has no change flag, so marking it does nothing.
void OznaczZmiane(DaneStrony& s, TabelaDanych t) {
  if (t == TabelaDanych::GNiw) s.NiwZmieniona = true;
  if (t == TabelaDanych::GTer) s.TerZmieniona = true;
  if (t == TabelaDanych::Inna1) s.Inna1Zmieniona = true;
}

bool MaZmiany(const DaneStrony& s) { return s.NiwZmieniona || s.TerZmieniona || s.Inna1Zmieniona; }

// Project takes its number in WejdzNaStrone; once NumerProjektu differs, the tables still show the
// earlier project.
bool TabeleProjektu(const DaneStrony& s) { return s.Projekt == NumerProjektu; }

// ---- filling -----------------------------------------------------------------------------


void WypelnijTabeleGNiw(DaneStrony& s) {
  auto& t = s.SG_Niw;
  const int32_t n = LiczbaPunktowLinii(LiniaTabeli::Niweleta, -1);
  t.SetColCount(5);
  // Leaves room for typing new points: 29 points give 150 rows with 120 free, 30 points give 180
  // rows with 149 free.
  t.SetRowCount(n >= 30 ? n + 150 : 150);
  // Column 0 is left out because Numeruj rewrites it below.
  for (int32_t r = 1; r < t.RowCount(); ++r)
    for (int32_t c = 1; c < 5; ++c) t.SetCells(c, r, "");
  t.SetRowTexts(0, {"Lp.", "  Opis", "  Pik.", "  Rze.", "  R"});
  WpiszPunktyLinii(t, LiniaTabeli::Niweleta, -1);
  Numeruj(t);
  s.NiwZmieniona = false;
  ZapamietajWypelnienie(s, TabelaDanych::GNiw);
}

void WypelnijTabeleGTer(DaneStrony& s) {
  auto& t = s.SG_Ter;
  const int32_t n = LiczbaPunktowLinii(LiniaTabeli::Teren, -1);
  t.SetColCount(3);
  t.SetRowCount(n >= 30 ? n + 150 : 150);
  for (int32_t r = 1; r < t.RowCount(); ++r)
    for (int32_t c = 1; c < 3; ++c) t.SetCells(c, r, "");
  t.SetRowTexts(0, {"Lp.", "  Pik.", "  Rze."});
  WpiszPunktyLinii(t, LiniaTabeli::Teren, -1);
  Numeruj(t);
  s.TerZmieniona = false;
  ZapamietajWypelnienie(s, TabelaDanych::GTer);
}

void WypelnijListyInna(DaneStrony& s) {
  s.ListaInna.clear();
  for (const auto& p : NiweletyXYRO) s.ListaInna.push_back(p.Nazwa);
  for (const auto& p : NiweletyXY) s.ListaInna.push_back(p.Nazwa);
}

void WypelnijTabeleInna1(DaneStrony& s) {
  s.Inna1 = WypelnijInna(s.SG_Inna1, s.TekstInna1, false);
  s.Inna1Zmieniona = false;
  ZapamietajWypelnienie(s, TabelaDanych::Inna1);
}

// No copy of the cells is stored here, because the preview is not taken back into a profile.
void WypelnijTabeleInna2(DaneStrony& s) { s.Inna2 = WypelnijInna(s.SG_Inna2, s.TekstInna2, true); }

// Reloads the four tables from memory and drops whatever was typed in them. The project number is
// set at the end, which makes the tables valid for takes again.
void WejdzNaStrone(DaneStrony& s) {
  WypelnijListyInna(s);
  WypelnijTabeleGTer(s);
  WypelnijTabeleGNiw(s);
  WypelnijTabeleInna1(s);
  WypelnijTabeleInna2(s);
  // The fill just above decides whether the remembered name still exists, so the texts can be
  // cleared only after it.
  if (!s.Inna1.Jest()) s.TekstInna1.clear();
  if (!s.Inna2.Jest()) s.TekstInna2.clear();
  s.Projekt = NumerProjektu;
}

// ---- checks ------------------------------------------------------------------------------

void SprawdzWierszTabeli(int32_t row, const std::string& pik, TWynikWpisu& wynik,
                         const std::string& r, const std::string& rze,
                         std::vector<std::string>& raport) {
  // Starts from success and tests the three texts independently: a row with a bad chainage and a
  // bad level adds two lines to the report, and wynik keeps the later message.
  wynik = {1, ""};
  double v = 0.0;
  if (!LiczbaSystemowa(pik, v))
    Niepowodzenie(wynik, "Błędny pikietaż " + pik + " !    pozycja " + Nr(row), raport);
  if (!LiczbaSystemowa(rze, v))
    Niepowodzenie(wynik, "Błędna rzedna " + rze + " !    pozycja " + Nr(row), raport);
  if (!LiczbaSystemowa(r, v))
    Niepowodzenie(wynik, "Błędny promien " + r + " !    pozycja " + Nr(row), raport);
}

TWynikWpisu SprawdzTabeleGNiw(DaneStrony& s, std::vector<std::string>& raport) {
  TWynikWpisu w{1, ""};
  PrzebiegLimit(s.SG_Niw, 2, 3, false, w, raport);
  // Each pass needs the one before it to succeed: the order check reads unparsable text as 0, so
  // running it on unchecked cells would add misleading messages.
  if (w.Ok) Przebieg1(s.SG_Niw, 2, 3, 4, w, raport);
  if (w.Ok) Przebieg2(s.SG_Niw, 2, 3, true, w, raport);
  return w;
}

TWynikWpisu SprawdzTabeleGTer(DaneStrony& s, std::vector<std::string>& raport) {
  TWynikWpisu w{1, ""};
  PrzebiegLimit(s.SG_Ter, 1, 2, true, w, raport);
  if (w.Ok) Przebieg1(s.SG_Ter, 1, 2, 0, w, raport);
  // Not strict, unlike for the grade line: two terrain points may share a chainage.
  if (w.Ok) Przebieg2(s.SG_Ter, 1, 2, false, w, raport);
  return w;
}

// Has no pass for the number of points; that limit for additional profiles is enforced in the
// takes, before they change anything.
TWynikWpisu SprawdzTabeleInna(DaneStrony& s, std::vector<std::string>& raport) {
  TWynikWpisu w{1, ""};
  auto& t = s.SG_Inna1;
  if (JestXYRO(t)) {
    Przebieg1(t, 2, 3, 4, w, raport);
    if (w.Ok) Przebieg2(t, 2, 3, true, w, raport);
    return w;
  }
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wyp(t, 1, r) && !Wyp(t, 2, r)) continue;
    t.SetCells(1, r, Funkcje.UsunSpacje(Funkcje.PoprawSeparator(t.Cells(1, r))));
    t.SetCells(2, r, Funkcje.UsunSpacje(Funkcje.PoprawSeparator(t.Cells(2, r))));
    TWynikWpisu wr;
    // A level of "-" marks a break in an XY profile. It is checked as "0" so that the number test
    // lets it through, while the cell keeps its "-"; the chainage beside it must still be a
    // number.
    const std::string rze = t.Cells(2, r) == "-" ? "0" : t.Cells(2, r);
    SprawdzWierszTabeli(r, t.Cells(1, r), wr, "0", rze, raport);
    if (!wr.Ok) w = wr;
  }
  if (w.Ok) Przebieg2(t, 1, 2, true, w, raport);
  if (!w.Ok) return w;
  // First and last row with a chainage, found regardless of blank rows around them; both stay -1
  // in an empty table, which then passes the two end tests.
  int32_t pierwszy = -1, ostatni = -1;
  for (int32_t r = 1; r < t.RowCount(); ++r)
    if (Wyp(t, 1, r)) {
      if (pierwszy < 0) pierwszy = r;
      ostatni = r;
    }
  if (pierwszy > 0 && t.Cells(2, pierwszy) == "-")
    Niepowodzenie(w, "Niweleta XY nie może zaczynać się od znacznika przerwy!     pozycja " +
                         Nr(pierwszy), raport);
  if (!w.Ok) return w;
  if (ostatni > 0 && t.Cells(2, ostatni) == "-")
    Niepowodzenie(w, "Niweleta XY nie może konczyć się znacznikiem przerwy!     pozycja " +
                         Nr(ostatni), raport);
  if (!w.Ok) return w;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wyp(t, 1, r) || t.Cells(2, r) != "-") continue;
    // Blank rows do not separate markers: "-" in rows 4 and 7 with 5 and 6 empty counts as
    // adjacent and is reported at row 4. Three markers in a row give two messages.
    int32_t nast = r + 1;
    while (nast < t.RowCount() && !Wyp(t, 1, nast)) ++nast;
    if (nast < t.RowCount() && t.Cells(2, nast) == "-")
      Niepowodzenie(w, "Znaczniki przerwy nie mogą znajdować się obok siebie!   pozycja " + Nr(r),
                    raport);
  }
  return w;
}

TWynikWpisu PokazSprawdzenieGNiw(DaneStrony& s) { return PokazSprawdzenie(s, TabelaDanych::GNiw); }
TWynikWpisu PokazSprawdzenieGTer(DaneStrony& s) { return PokazSprawdzenie(s, TabelaDanych::GTer); }
TWynikWpisu PokazSprawdzenieInna(DaneStrony& s) { return PokazSprawdzenie(s, TabelaDanych::Inna1); }

// ---- takes -------------------------------------------------------------------------------

void WprowadzTabeleGNiw(DaneStrony& s) {
  const std::string uwaga = ObetnijKolumne(s.SG_Niw, 1, files::kMaksOpisPunktu, "Opis");
  const auto& t = s.SG_Niw;
  KrokCofki krok = KrokTabeli("TabelaGNiw");
  // Copied before the line is cleared: it is both the undo image and the source of the texts for
  // cells that were not edited.
  krok.LiniaPP.Niw = WierszeNiwelety;
  WierszeNiwelety.clear();
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wyp(t, 2, r) || !Wyp(t, 3, r)) continue;
    std::string R = t.Cells(4, r).empty() ? "0" : t.Cells(4, r);
    WierszNiwelety w{txt::Cut(t.Cells(2, r), 100), txt::Cut(t.Cells(3, r), 100),
                     txt::Cut(t.Cells(1, r), 100), txt::Cut(R, 100)};
    // The fill put point r - 1 into row r, so row 5 is compared with point 4. This holds while the
    // stored copy of the cells is in place.
    const size_t k = static_cast<size_t>(r - 1);
    if (k < krok.LiniaPP.Niw.size()) {
      const WierszNiwelety& jest = krok.LiniaPP.Niw[k];
      // Decided cell by cell: changing only the level of a point keeps its stored chainage,
      // description and radius.
      auto bez = [&](int32_t c) { return KomorkaBezEdycji(s, TabelaDanych::GNiw, c, r); };
      if (bez(1)) w.Opis = jest.Opis;
      if (bez(2)) w.Pik = jest.Pik;
      if (bez(3)) w.Rze = jest.Rze;
      if (bez(4)) w.R = jest.R;
    }
    WierszeNiwelety.push_back(std::move(w));
  }
  // the ends have no curve (an end kept as it was keeps its own text of a zero radius)
  if (!WierszeNiwelety.empty() && Wartosc(WierszeNiwelety.front().R) != 0.0)
    WierszeNiwelety.front().R = "0";
  if (WierszeNiwelety.size() >= 2 && Wartosc(WierszeNiwelety.back().R) != 0.0)
    WierszeNiwelety.back().R = "0";
  wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  s.NiwZmieniona = false;
  // Blank rows are dropped while packing, so rows and points may no longer match: with row 2
  // empty, row 3 becomes point 1, not 2. Keeping the old copy would pair cells with the wrong
  // points at the next take.
  s.Wypelnione[static_cast<size_t>(TabelaDanych::GNiw)].clear();  // shows the line no more
  krok.LiniaNN.Niw = WierszeNiwelety;
  PoZapisie("Zmieniono definicję niwelety!", "Wprowadzono dane niwelety głównej.", krok);
  if (!uwaga.empty()) Porty().Komunikat(uwaga);
}

void WprowadzTabeleGTer(DaneStrony& s) {
  const auto& t = s.SG_Ter;
  KrokCofki krok = KrokTabeli("TabelaGTer");
  krok.LiniaPP.Ter = WierszeTerenu;
  WierszeTerenu.clear();
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wyp(t, 1, r) || !Wyp(t, 2, r)) continue;
    // Typed terrain texts are cut to 12 characters; the lines below put back the full stored text
    // for cells left unedited.
    WierszTerenu w{txt::Cut(t.Cells(1, r), 12), txt::Cut(t.Cells(2, r), 12)};
    const size_t k = static_cast<size_t>(r - 1);
    if (k < krok.LiniaPP.Ter.size()) {
      if (KomorkaBezEdycji(s, TabelaDanych::GTer, 1, r)) w.Pik = krok.LiniaPP.Ter[k].Pik;
      if (KomorkaBezEdycji(s, TabelaDanych::GTer, 2, r)) w.Rze = krok.LiniaPP.Ter[k].Rze;
    }
    WierszeTerenu.push_back(std::move(w));
  }
  wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
  s.TerZmieniona = false;
  s.Wypelnione[static_cast<size_t>(TabelaDanych::GTer)].clear();
  krok.LiniaNN.Ter = WierszeTerenu;
  PoZapisie("Zmieniono definicję Terenu!", "Wprowadzono dane terenu.", krok);
}

bool WprowadzTabeleInna(DaneStrony& s) {
  if (!s.Inna1.Jest()) return false;
  return s.Inna1.Rodzaj == 'N' ? WprowadzTabeleInnaXYRO(s, s.Inna1.Indeks)
                               : WprowadzTabeleInnaXY(s, s.Inna1.Indeks);
}

bool WprowadzTabeleInnaXYRO(DaneStrony& s, int32_t i) {
  const auto& t = s.SG_Inna1;
  // The layout test matters as much as the index: on a three-column table the columns read below
  // would hold other values or not exist.
  if (i < 0 || i >= IloscNiwXYRO() || !JestXYRO(t)) return false;
  // Rows are gathered and counted before anything changes, so a refusal leaves the profile and the
  // undo list alone, and the writes below cannot pass MaxPunktowNiwDod points.
  std::vector<int32_t> wiersze;
  for (int32_t r = 1; r < t.RowCount(); ++r)
    if (Wyp(t, 2, r) && Wyp(t, 3, r)) wiersze.push_back(r);
  if (static_cast<int32_t>(wiersze.size()) > MaxPunktowNiwDod) {
    Porty().Komunikat(KomunikatMaks());
    return false;
  }
  const std::string uwaga = ObetnijKolumne(s.SG_Inna1, 1, files::kMaksOpisPunktu, "Opis");
  NiweletaXYRO& p = NiweletyXYRO[i];
  KrokCofki krok = KrokTabeli("TabelaNiwXYRO", i);
  // The clamp keeps the copied range inside the array even if the stored count is out of range.
  krok.LiniaPP.XYRO.assign(p.Wierzcholki.begin(),
                           p.Wierzcholki.begin() + std::clamp(p.Liczba, 0, MaxPunktowNiwDod));
  p.Liczba = 0;
  for (int32_t r : wiersze) {
    PunktNiwelety& v = p.Wierzcholki[p.Liczba++];
    const size_t k = static_cast<size_t>(r - 1);
    // The old point must come from the step's copy: the profile's own array is being overwritten
    // in this loop.
    const PunktNiwelety* jest = k < krok.LiniaPP.XYRO.size() ? &krok.LiniaPP.XYRO[k] : nullptr;
    // The parameter p is a pointer to a member and hides the profile p inside this lambda. A
    // stored 12.3456 shown as 12.346 stays 12.3456 unless its cell was edited.
    auto pole = [&](int32_t c, double PunktNiwelety::*p) {
      return jest && KomorkaBezEdycji(s, TabelaDanych::Inna1, c, r) ? jest->*p
                                                                     : Wartosc(t.Cells(c, r));
    };
    v.Opis = jest && KomorkaBezEdycji(s, TabelaDanych::Inna1, 1, r) ? jest->Opis
                                                                   : txt::Cut(t.Cells(1, r), 100);
    v.Pik = pole(2, &PunktNiwelety::Pik);
    v.Rze = pole(3, &PunktNiwelety::Rze);
    v.R = pole(4, &PunktNiwelety::R);
  }
  // The ends have no curve, so a radius typed there is dropped; with a single point this first
  // line alone applies.
  if (p.Liczba >= 1) p.Wierzcholki[0].R = 0.0;
  if (p.Liczba >= 2) p.Wierzcholki[p.Liczba - 1].R = 0.0;
  p.DoPrzeliczenia = true;
  s.Inna1Zmieniona = false;
  s.Wypelnione[static_cast<size_t>(TabelaDanych::Inna1)].clear();
  // Taken after the end radii are zeroed, so redo brings back the line as stored and not as typed.
  krok.LiniaNN.XYRO.assign(p.Wierzcholki.begin(), p.Wierzcholki.begin() + p.Liczba);
  PoZapisie("Zmieniono definicję niwelety dodatkowej!", "Wprowadzono dane niwelety " + p.Nazwa + ".",
            krok);
  if (!uwaga.empty()) Porty().Komunikat(uwaga);
  return true;
}

bool WprowadzTabeleInnaXY(DaneStrony& s, int32_t i) {
  const auto& t = s.SG_Inna1;
  if (i < 0 || i >= IloscNiwXY() || JestXYRO(t)) return false;
  std::vector<int32_t> wiersze;
  for (int32_t r = 1; r < t.RowCount(); ++r)
    if (Wyp(t, 1, r) && Wyp(t, 2, r)) wiersze.push_back(r);
  if (static_cast<int32_t>(wiersze.size()) > MaxPunktowNiwDod) {
    Porty().Komunikat(KomunikatMaks());
    return false;
  }
  NiweletaXY& p = NiweletyXY[i];
  KrokCofki krok = KrokTabeli("TabelaNiwXY", i);
  krok.LiniaPP.XY.assign(p.Punkty.begin(),
                         p.Punkty.begin() + std::clamp(p.Liczba, 0, MaxPunktowNiwDod));
  p.Liczba = 0;
  for (int32_t r : wiersze) {
    PunktNiweletyXY& v = p.Punkty[p.Liczba++];
    const size_t k = static_cast<size_t>(r - 1);
    const PunktNiweletyXY* jest = k < krok.LiniaPP.XY.size() ? &krok.LiniaPP.XY[k] : nullptr;
    v.Pik = jest && KomorkaBezEdycji(s, TabelaDanych::Inna1, 1, r) ? jest->Pik
                                                                  : Wartosc(t.Cells(1, r));
    // The order of the cases matters: an unedited cell keeps its stored level, break value
    // included, and a typed "-" becomes PrzerwaXY. Without the middle case "-" would parse as 0
    // and turn the break into a point at level 0.
    v.Rze = jest && KomorkaBezEdycji(s, TabelaDanych::Inna1, 2, r) ? jest->Rze
            : t.Cells(2, r) == "-"                                ? PrzerwaXY
                                                                  : Wartosc(t.Cells(2, r));
  }
  // Must come before the copy into the step below, since it may adjust the points and redo has to
  // restore the adjusted ones.
  ZakresNiweletyXYNr(i);  // the points as the file holds them, and the range
  s.Inna1Zmieniona = false;
  s.Wypelnione[static_cast<size_t>(TabelaDanych::Inna1)].clear();
  krok.LiniaNN.XY.assign(p.Punkty.begin(), p.Punkty.begin() + p.Liczba);
  PoZapisie("Zmieniono definicję niwelety dodatkowej!", "Wprowadzono dane niwelety " + p.Nazwa + ".",
            krok);
  return true;
}

bool WprowadzGNiw(DaneStrony& s) { return SprawdzIWprowadz(s, TabelaDanych::GNiw, true); }
bool WprowadzGTer(DaneStrony& s) { return SprawdzIWprowadz(s, TabelaDanych::GTer, true); }
bool WprowadzInna(DaneStrony& s) { return SprawdzIWprowadz(s, TabelaDanych::Inna1, true); }

bool OpuscStrone(DaneStrony& s) {
  if (!MaZmiany(s)) return true;
  // The edits belong to a project that is no longer loaded, so they are discarded and leaving is
  // allowed.
  if (!TabeleProjektu(s)) {
    WejdzNaStrone(s);
    return true;
  }
  bool wszystkie = true;
  // The call stands before "&& wszystkie" so that each changed table is tried even after another
  // has failed; the other way round, a bad grade line would leave good terrain edits untaken. The
  // reports are suppressed here.
  if (s.NiwZmieniona) wszystkie = SprawdzIWprowadz(s, TabelaDanych::GNiw, false) && wszystkie;
  if (s.TerZmieniona) wszystkie = SprawdzIWprowadz(s, TabelaDanych::GTer, false) && wszystkie;
  if (s.Inna1Zmieniona) wszystkie = SprawdzIWprowadz(s, TabelaDanych::Inna1, false) && wszystkie;
  return wszystkie;
}

bool WybierzInna1(DaneStrony& s, const std::string& nazwa) {
  // If pending edits cannot be taken, the choice is refused and the current profile stays in the
  // table with its edits.
  if (s.Inna1Zmieniona && !SprawdzIWprowadz(s, TabelaDanych::Inna1, true)) return false;
  s.TekstInna1 = nazwa;
  WypelnijTabeleInna1(s);
  return true;
}

void WybierzInna2(DaneStrony& s, const std::string& nazwa) {
  s.TekstInna2 = nazwa;
  WypelnijTabeleInna2(s);
}

// ---- rows, clipboard, listings -----------------------------------------------------------

void WstawWierszTabeli(DaneStrony& s, TabelaDanych tt, int32_t y) {
  auto& t = Tabela(s, tt);
  if (tt == TabelaDanych::Inna2 || y < 1 || y >= t.RowCount()) return;
  const int32_t ost = t.RowCount() - 1;
  bool ostatniZajety = false;
  for (int32_t c = 1; c < t.ColCount(); ++c) ostatniZajety = ostatniZajety || Wyp(t, c, ost);
  // The table grows if shifting would push a filled last row out. The grade line and terrain
  // tables also grow when row y holds a point, so inserting there keeps their spare rows: 150 rows
  // become 151.
  const bool rosnie = ostatniZajety || (tt != TabelaDanych::Inna1 &&
                                        (Wyp(t, Kp(t), y) || Wyp(t, Kr(t), y)));
  if (rosnie) t.SetRowCount(t.RowCount() + 1);
  // Goes from the bottom up so that each row is copied before it is overwritten.
  for (int32_t r = t.RowCount() - 1; r > y; --r)
    for (int32_t c = 1; c < t.ColCount(); ++c) t.SetCells(c, r, t.Cells(c, r - 1));
  for (int32_t c = 1; c < t.ColCount(); ++c) t.SetCells(c, y, "");
  Numeruj(t);
}

bool UsunWierszTabeli(DaneStrony& s, TabelaDanych tt, int32_t y) {
  auto& t = Tabela(s, tt);
  if (tt == TabelaDanych::Inna2 || y < 1 || y >= t.RowCount()) return false;
  // Asks only when the row holds a chainage or a level; a row with just a description goes without
  // a question.
  if (Wyp(t, Kp(t), y) || Wyp(t, Kr(t), y)) {
    if (!Porty().PytanieTakNie("Potwierdź usunięcie  pik.=" + t.Cells(Kp(t), y) + " rzed.=" +
                               t.Cells(Kr(t), y)))
      return false;
  }
  // Moves rows up from the top and then blanks the last one, so the row count stays the same.
  for (int32_t r = y; r < t.RowCount() - 1; ++r)
    for (int32_t c = 1; c < t.ColCount(); ++c) t.SetCells(c, r, t.Cells(c, r + 1));
  for (int32_t c = 1; c < t.ColCount(); ++c) t.SetCells(c, t.RowCount() - 1, "");
  Numeruj(t);
  OznaczZmiane(s, tt);
  return true;
}

bool WstawSchowekTabeli(DaneStrony& s, TabelaDanych tt, int32_t y, int32_t x,
                        const std::string& tekst) {
  if (tt == TabelaDanych::Inna2) return false;
  auto& t = Tabela(s, tt);
  const int32_t pojemnosc = tt == TabelaDanych::Inna1 ? MaxPunktowNiwDod : MaxPunktowNiw;
  // The row comes before the column in this function's parameters, but the call takes the column
  // first. Any result other than Wklejono leaves the change flag alone.
  if (WstawSchowekKolumna(t, x, y, tekst, false, pojemnosc) != WynikWklejenia::Wklejono)
    return false;
  Numeruj(t);  // rows the paste added
  OznaczZmiane(s, tt);
  return true;
}

std::vector<std::string> PrzepiszTabele(DaneStrony& s, TabelaDanych tt) {
  const auto& t = Tabela(s, tt);
  std::vector<BlokListy> b;
  const bool piec = JestXYRO(t);
  if (piec)
    b = {{"Pik.", "koniec pik.", {}}, {"Rze.", "koniec rze.", {}}, {"R=", "koniec R", {}},
         {"Opis", "koniec opis", {}}};
  else
    b = {{"Pik.", "koniec pik.", {}}, {"Rze.", "koniec rze.", {}}};
  const int32_t cp = Kp(t), cr = Kr(t);
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    // Only complete points are listed, and a row adds to all the lists at once, so the n-th
    // entries of the lists belong to the same point.
    if (!Wyp(t, cp, r) || !Wyp(t, cr, r)) continue;
    b[0].Wartosci.push_back(t.Cells(cp, r));
    b[1].Wartosci.push_back(t.Cells(cr, r));
    if (piec) {
      b[2].Wartosci.push_back(t.Cells(4, r));
      b[3].Wartosci.push_back(t.Cells(1, r));
    }
  }
  return UlozListe(tt == TabelaDanych::GTer ? "Teren" : "Niweleta", b);
}

// ---- table fonts ---------------------------------------------------------------------------

UkladTabeli UkladTabeliGNiw(int32_t h, int32_t dx) {
  const int32_t r = h + 8;
  // Widths follow the row height r: h = 12 gives r = 20, columns 30, 80, 80, 60 and 60, and a
  // total of 310 + dx + 27. For odd r the first width is truncated, so r = 21 gives 31.
  UkladTabeli u{r, {static_cast<int32_t>(txt::Trunc(1.5 * r)), 4 * r, 4 * r, 3 * r, 3 * r}, 0};
  for (int32_t w : u.Kolumny) u.Szerokosc += w;
  u.Szerokosc += dx + 27;
  return u;
}

UkladTabeli UkladTabeliGTer(int32_t h, int32_t dx) {
  const int32_t r = h + 8;
  UkladTabeli u{r, {static_cast<int32_t>(txt::Trunc(1.5 * r)), 4 * r, 3 * r}, 0};
  for (int32_t w : u.Kolumny) u.Szerokosc += w;
  u.Szerokosc += dx + 25;
  return u;
}

// Here the column widths come from the table and do not scale with the font; h affects only the
// row height. The three-column widths set by WypelnijInna add up to 245, giving 269 + dx.
UkladTabeli UkladTabeliInna(const plat::StringTable& t, int32_t h, int32_t dx) {
  UkladTabeli u{h + 8, {}, 0};
  for (int32_t c = 0; c < t.ColCount(); ++c) {
    u.Kolumny.push_back(t.ColWidths(c));
    u.Szerokosc += t.ColWidths(c);
  }
  u.Szerokosc += dx + (t.ColCount() >= 5 ? 28 : 24);
  return u;
}

}  // namespace tarvo2
