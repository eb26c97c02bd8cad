// Logic of the main window's data page ("Dane"): the grade-line table, the terrain table, one
// additional profile to edit and one to view, over plain tables of strings. Filling from the
// model, checks that write their faults to a report, takes that replace a whole line at once
// (and empty the undo journal), row insertion and deletion, clipboard paste and listings.
//
// The page state is explicit: which profile each additional table holds (kind and index) and
// which tables were edited; the group-box captions are derived from it ("Niweleta",
// " * Niweleta * ", "N3", " * D1 * ", "...").
//
// Entry points for the main window:
//   entering the page      WejdzNaStrone
//   leaving the page       OpuscStrone (checks and takes every edited table, silently)
//   key-up in a grid       OznaczZmiane(strona, TabelaDanych::...)
//   "Wprowadź"             WprowadzGNiw / WprowadzGTer / WprowadzInna
//   "Sprawdź poprawność"   PokazSprawdzenieGNiw / ...GTer / ...Inna
//   "Przywróć definicję"   WypelnijTabeleGNiw / WypelnijTabeleGTer / WypelnijTabeleInna1
//   CB_Inna1 / CB_Inna2    WybierzInna1 / WybierzInna2
//   "Wstaw wiersz", "Usuń wiersz", "Wstaw schowek (kolumna)", "Przepisz dane do tekstu":
//                          WstawWierszTabeli, UsunWierszTabeli, WstawSchowekTabeli, PrzepiszTabele
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// The additional profile a page table holds.
struct ProfilTabeli {
  char Rodzaj = ' ';     // 'N' XYRO profile, 'D' XY profile, ' ' none
  int32_t Indeks = -1;   // 0-based index in its list
  bool Jest() const { return Rodzaj == 'N' || Rodzaj == 'D'; }
};

enum class TabelaDanych { GNiw, GTer, Inna1, Inna2 };

struct DaneStrony {
  plat::StringTable SG_Niw{5, 150};
  plat::StringTable SG_Ter{3, 150};
  plat::StringTable SG_Inna1{3, 50};
  plat::StringTable SG_Inna2{3, 50};
  bool NiwZmieniona = false;
  bool TerZmieniona = false;
  bool Inna1Zmieniona = false;
  // Every cell of SG_Niw, SG_Ter and SG_Inna1 as it was filled (empty once the table was taken):
  // "Wprowadź" on a table that still shows what it was filled with takes nothing, and a cell
  // that still shows its point's value keeps that value (its text may show fewer digits than
  // the profile keeps).
  std::array<std::vector<std::string>, 3> Wypelnione;
  ProfilTabeli Inna1, Inna2;
  std::vector<std::string> ListaInna;  // items of CB_Inna1 and CB_Inna2
  std::string TekstInna1, TekstInna2;  // texts of CB_Inna1 and CB_Inna2
  int32_t dxTab = 0;                   // dxTabGlobal
  // NumerProjektu of the project the tables were filled from (WejdzNaStrone): tables of a
  // project no longer in memory are never taken.
  uint64_t Projekt = 0;
};

// Captions of the four group boxes.
std::string PodpisProfilu(const ProfilTabeli& p);  // "N3", "D1", "..."
std::string PodpisGNiw(const DaneStrony& s);
std::string PodpisGTer(const DaneStrony& s);
std::string PodpisInna1(const DaneStrony& s);
std::string PodpisInna2(const DaneStrony& s);
// Kind and number read back from a caption (blanks and "*" removed); false when it names none.
bool ProfilZPodpisu(const std::string& podpis, ProfilTabeli& p);

plat::StringTable& Tabela(DaneStrony& s, TabelaDanych t);
// Key-up in an editable table: the table is marked as edited.
void OznaczZmiane(DaneStrony& s, TabelaDanych t);
// A table is marked as edited and not yet taken.
bool MaZmiany(const DaneStrony& s);
// The tables were filled from the project now in memory.
bool TabeleProjektu(const DaneStrony& s);

// ---- filling -----------------------------------------------------------------------------
void WypelnijTabeleGNiw(DaneStrony& s);
void WypelnijTabeleGTer(DaneStrony& s);
void WypelnijListyInna(DaneStrony& s);
void WypelnijTabeleInna1(DaneStrony& s);
void WypelnijTabeleInna2(DaneStrony& s);
// Lists, terrain, grade line, both additional tables; a combo text that names no profile is
// emptied. Every edit mark is cleared and the tables belong to the project now in memory.
void WejdzNaStrone(DaneStrony& s);

// ---- checks (faults appended to the report) ----------------------------------------------
void SprawdzWierszTabeli(int32_t row, const std::string& pik, TWynikWpisu& wynik,
                         const std::string& r, const std::string& rze,
                         std::vector<std::string>& raport);
TWynikWpisu SprawdzTabeleGNiw(DaneStrony& s, std::vector<std::string>& raport);
TWynikWpisu SprawdzTabeleGTer(DaneStrony& s, std::vector<std::string>& raport);
TWynikWpisu SprawdzTabeleInna(DaneStrony& s, std::vector<std::string>& raport);
// Check with its own report: success message box, else the report window.
TWynikWpisu PokazSprawdzenieGNiw(DaneStrony& s);
TWynikWpisu PokazSprawdzenieGTer(DaneStrony& s);
TWynikWpisu PokazSprawdzenieInna(DaneStrony& s);

// ---- takes (call after a passed check) -----------------------------------------------------
// Tables filled from another project than the one in memory are never taken: the checked takes
// below fill the page again from the project in memory instead and take nothing.
void WprowadzTabeleGNiw(DaneStrony& s);
void WprowadzTabeleGTer(DaneStrony& s);
// False when the table names no profile or holds more points than a profile can.
bool WprowadzTabeleInna(DaneStrony& s);
bool WprowadzTabeleInnaXYRO(DaneStrony& s, int32_t i);
bool WprowadzTabeleInnaXY(DaneStrony& s, int32_t i);

// "Wprowadź": titled report, check, take when it passed, else the report window. True when taken.
bool WprowadzGNiw(DaneStrony& s);
bool WprowadzGTer(DaneStrony& s);
bool WprowadzInna(DaneStrony& s);
// Leaving the page: every edited table is checked and, when it passes, taken; a failing table
// keeps its texts and its mark. True when every edited table was taken (or nothing was pending).
bool OpuscStrone(DaneStrony& s);
// Choosing a profile in CB_Inna1: an edited table is checked and taken first; when its check
// fails the report is shown and the choice is refused (false), keeping the typed table.
bool WybierzInna1(DaneStrony& s, const std::string& nazwa);
void WybierzInna2(DaneStrony& s, const std::string& nazwa);

// ---- rows, clipboard, listings -----------------------------------------------------------
// Inserts an empty row at y (the table grows instead of pushing out a filled last row).
void WstawWierszTabeli(DaneStrony& s, TabelaDanych t, int32_t y);
// Deletes row y (asks first when it holds data). True when deleted.
bool UsunWierszTabeli(DaneStrony& s, TabelaDanych t, int32_t y);
// Pastes the clipboard text into column x from row y. True when pasted.
bool WstawSchowekTabeli(DaneStrony& s, TabelaDanych t, int32_t y, int32_t x,
                        const std::string& tekst);
// Listing lines of a table.
std::vector<std::string> PrzepiszTabele(DaneStrony& s, TabelaDanych t);

// ---- table fonts ---------------------------------------------------------------------------
struct UkladTabeli {
  int32_t WysokoscWiersza = 0;
  std::vector<int32_t> Kolumny;
  int32_t Szerokosc = 0;
};
// Layout of SG_Niw and SG_Ter for font height h and extra width dx; of an additional table
// for its present column widths.
UkladTabeli UkladTabeliGNiw(int32_t h, int32_t dx);
UkladTabeli UkladTabeliGTer(int32_t h, int32_t dx);
UkladTabeli UkladTabeliInna(const plat::StringTable& t, int32_t h, int32_t dx);

}  // namespace tarvo2
