// The existing terrain of a section as the terrain editor edits it: point insert, change and
// delete with the change bookkeeping, the layer-text check, layer replacement, and the grid
// of the editor as a plain table (100 columns, row 0 fixed: point numbers and "*" marks,
// rows 1..3: offset, elevation, layer text) with its field check, table check, commit and
// clipboard paste. Point indices are 0-based (point k lives in slot k + 1 of the section list).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::terenpp {

struct TWynikTerenu {
  bool Ok = true;
  std::string Komunikat;  // at most 255 characters
};

inline constexpr int32_t kKolumnySiatki = 100;
inline constexpr int32_t kWierszeSiatki = 4;
inline constexpr std::string_view kDomyslnaWarstwa = "0,30H";

// An empty grid of the editor: 100 columns, 4 rows, row 0 fixed, no fixed column.
plat::StringTable NowaSiatka();

// "###0.00" + letter (a blank when there is none).
std::string TypNawierzchniNaTekst(const TTypNawierzchni& t);
// "#############0.0" .. "#############0.0000" after the profile's precision (1..4).
std::string FormatProjektu();
// Every "." and "," replaced by the program's decimal separator.
std::string PoprawSeparator(std::string_view tekst);

TWynikTerenu SprawdzWarstwe(std::string_view tekst);

// Point operations on section nr. ZmienPunkt takes the editor grid (may be null) so that the
// "*" marks of the columns between the old and the new place follow their points.
void DodajPunkt(int32_t nr, std::string_view warstwa, bool przedRownym, TWynikTerenu& wynik,
                float rze, float odc);
void ZmienPunkt(int32_t nr, int32_t a, std::string_view warstwa, TWynikTerenu& wynik, float rze,
                float odc, plat::StringTable* siatka = nullptr);
void UsunPunkt(int32_t nr, int32_t a);
int32_t ZamienWarstwe(int32_t nr, const TTypNawierzchni& stary, const TTypNawierzchni& nowy);
// The change bookkeeping of point edits ("Zmieniono definicję terenu!").
void ZmianaTerenu(int32_t nr, std::string_view opis = "Zmieniono definicję terenu!");

// The profile's terrain level put in at offset 0 (of the current section, or of every section
// within 0.005 m of the station).
TWynikTerenu DodajRzednaNiwelety(int32_t nr);
TWynikTerenu DodajRzednaNiweletyNaPik(float pik);

// ---- the grid ----
bool KolumnaWUzyciu(const plat::StringTable& s, int32_t k);
bool KolumnaOznaczona(const plat::StringTable& s, int32_t k);
// Appends "*" to row 0 of the column unless it holds one.
void OznaczKolumne(plat::StringTable& s, int32_t k);
void WypelnijTabele(int32_t nr, plat::StringTable& s);
// Field checks; kolumnaBledu receives the column of a bad layer (else -1).
TWynikTerenu SprawdzWpisy(plat::StringTable& s, bool domyslHumus, std::string_view dslWarstwa,
                          int32_t* kolumnaBledu = nullptr);
// Field checks and the offset order; pokazWprowadz is set when an offset decreases.
TWynikTerenu SprawdzTabele(plat::StringTable& s, bool domyslHumus, std::string_view dslWarstwa,
                           bool* pokazWprowadz = nullptr);
// Writes the marked columns into section nr and refills the grid; the result holds the last
// refusal of a column (a bad layer, a full list).
TWynikTerenu WprowadzTabele(int32_t nr, plat::StringTable& s);

// The clipboard text split into single values ("a\tb\tc\n..." -> a, b, c, ...).
std::vector<std::string> PodzielSchowek(std::string_view tekst);
// Pastes the values from the current cell to the right (asking when there are two or more),
// marks the columns, runs the field checks and commits. Values past the last column are
// refused as a whole. Ok false with the paste message on any failure.
TWynikTerenu WklejSchowek(int32_t nr, plat::StringTable& s, std::string_view tekst,
                          bool domyslHumus, std::string_view dslWarstwa);
// "Wstaw kolumnę": refused when the last column is in use (its point would be lost).
TWynikTerenu WstawKolumne(plat::StringTable& s, int32_t k);
// "Usuń kolumnę" of a column without a point number: the grid columns move left.
void UsunKolumneSiatki(plat::StringTable& s, int32_t k);

}  // namespace tarvo2::terenpp
