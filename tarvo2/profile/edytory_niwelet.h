// Logic of the two additional-profile editors (XYRO profiles with vertical curves, XY polylines
// with gaps) over plain tables of strings: grid layout, filling, normalising, checking and taking
// the grid into the profile open in the editor, the name rules, adding, copying, renaming,
// storing and deleting profiles, and the grid edits of the point panel. The forms of
// tarvo2/profile/ui are shells over these functions.
//
// Grid layout: row 0 headers, column 0 the row number, data from row 1, one row per point
// (MaxPunktowNiwDod rows, the grid grows when a row is pushed into a full grid).
//   XYRO editor: 1 description, 2 chainage, 3 level, 4 radius.
//   XY editor:   1 chainage, 2 level ("-" for a gap).
//
// Every change of the project's profile list (store, add, copy, rename, delete) marks the
// project as changed; a store or deletion of whole profiles empties the undo journal, whose
// steps address profiles by position.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/profile/niweleta_obl.h"

namespace tarvo2 {

// The XY editor's message list (no place: -10000, -10000), filled by its grid check.
extern std::vector<KomunikatNiwelety> KomunikatyXY;

struct PortyEdytorowNiwelet {
  // The value-input form (question, text in and out); true when confirmed. Default: not
  // confirmed.
  std::function<bool(const std::string& pytanie, std::string& tekst)> PytanieWprowadz;
};
PortyEdytorowNiwelet& PortyEdytorow();
void PrzywrocDomyslnePortyEdytorow();

// The capacity message of the additional profiles.
std::string KomunikatLimituPunktow();

// ---- grids ------------------------------------------------------------------------------

// Header, MaxPunktowNiwDod numbered rows ("1.", "2.", ...), data cells emptied.
void UlozSiatkeXYRO(plat::StringTable& t);
void UlozSiatkeXY(plat::StringTable& t);
// A data row has a chainage or a level.
bool WierszDanychXYRO(const plat::StringTable& t, int32_t r);
bool WierszDanychXY(const plat::StringTable& t, int32_t r);

// The grid from the profile open in the editor (NiweletaXYROBiezaca / NiweletaXYBiezaca).
void WypelnijTabeleXYRO(plat::StringTable& t);
void WypelnijTabeleXY(plat::StringTable& t);

// Blanks removed from the numbers, either separator accepted, an empty radius "0,00".
void PoprawTabeleXYRO(plat::StringTable& t);

// Checks (and normalises) the grid. Every failure goes to the editor's message list; the result
// carries the last one. Cells are checked before they are converted.
TWynikWpisu SprawdzTabeleXYRO(plat::StringTable& t);
TWynikWpisu SprawdzTabeleXY(plat::StringTable& t);

// Checks the grid and takes it into the profile open in the editor (XYRO: elements computed).
// A failing grid changes nothing.
TWynikWpisu WprowadzTabeleXYRO(plat::StringTable& t);
TWynikWpisu WprowadzTabeleXY(plat::StringTable& t);

// "Wstaw wiersz" at row r: the grid grows when its last row holds data or row r does, then row
// r is emptied (nothing typed is pushed out). kolumny: the data columns (4 or 2).
void WstawWierszEdytora(plat::StringTable& t, int32_t r, int32_t kolumny);
// "Usuń wiersz" at row r: the rows below move up, the last row is emptied.
void UsunWierszEdytora(plat::StringTable& t, int32_t r, int32_t kolumny);
// "Wprowadź   -> " in add mode: the row whose chainage lies within 0.009 of pik is changed,
// else a row is inserted in chainage order (the grid grows when it is full). False with the
// capacity message when the profile already holds MaxPunktowNiwDod points and a row would be
// added.
bool WpiszPunktXYRO(plat::StringTable& t, double pik, double rze, double r, std::string& komunikat);
bool WpiszPunktXY(plat::StringTable& t, double pik, double rze, std::string& komunikat);

// "Przepisz dane do tekstu".
std::vector<std::string> ListaTabeliXYRO(const plat::StringTable& t);
std::vector<std::string> ListaTabeliXY(const plat::StringTable& t);

// ---- the profile list -------------------------------------------------------------------

// Exact (case-sensitive) name among the profiles of the kind.
bool IstniejeNazwaXYRO(const std::string& nazwa);
bool IstniejeNazwaXY(const std::string& nazwa);
// The rename check: no other profile (by index) holds the name, at least 3 characters.
TWynikWpisu SprawdzNazwe(bool xyro, const std::string& nazwa, int32_t biezacy);

// Appends a profile: zrodlo -1 empty, -2 a copy of the open profile, k >= 0 a copy of profile k
// (XYRO only). A name shorter than 2 characters is asked for. Does not make it current.
TWynikWpisu DodajNiweleteXYRO(std::string nazwa, int32_t zrodlo);
TWynikWpisu DodajNiweleteXY(std::string nazwa, int32_t zrodlo);

// "Zmień nazwę": asks (preset text given), checks and renames the open profile and its list
// entry. The result carries the status text.
TWynikWpisu ZmienNazweNiwelety(bool xyro, const std::string& preset);
// The grid-menu rename of the XY editor: a text under 3 characters gives "NiwXY D" + number;
// only the open profile is renamed.
void PodajNazweXY();

// The open profile copied into the list at the current index. False when the index is not
// valid.
bool ZapiszBiezacaXYRO();
bool ZapiszBiezacaXY();
// Deletes profile i of the list; false when there is none.
bool UsunNiweleteXYRO(int32_t i);
bool UsunNiweleteXY(int32_t i);

}  // namespace tarvo2
