// Half-section template editing over a plain table of strings: the 50 x 3 grid of the template
// editor (column c is row c+1 of the half; grid rows: distance, slope, layer), its check and
// normal form, new half, column insert/delete, text replacement and the sorted name list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/string_table.h"
#include "tarvo2/sections/dlugosc_wiersza.h"
#include "tarvo2/sections/plik_polowek.h"

namespace tarvo2::polowki {

inline constexpr int32_t kKolumnSiatki = 50;
inline constexpr int32_t kWierszDlugosc = 0;
inline constexpr int32_t kWierszSpadek = 1;
inline constexpr int32_t kWierszWarstwa = 2;

inline constexpr std::string_view kZapisana = "(Połówka zapisana)";
inline constexpr std::string_view kNiezapisana = "(Połówka niezapisana)";

// Result of the template check and of the layer normal form: ok flag and message (or form).
struct WynikSprawdzeniaPolowki {
  uint8_t Ok = 1;
  std::string Komunikat;  // at most 255 characters
};

// A grid of the editor's shape: 50 columns, 3 rows, no fixed cells.
plat::StringTable NowaSiatkaPolowki();

// Layer normal form of an upper-case layer text (ok flag and form; on failure the form names
// what is wrong: "nawierzchni N", "HUMUSU", "WARSTWY", ...).
WynikSprawdzeniaPolowki NormalizujWarstwe(std::string_view warstwa);

// Checks and normalises the template in the grid (texts rewritten in place). On a faulty
// distance number, negative distance or faulty "%"/":" slope the grid's current cell moves to
// that cell. Numbers are written with `dokladnosc` decimals and the program separator.
WynikSprawdzeniaPolowki SprawdzPolowke(plat::StringTable& pol, int32_t dokladnosc);
// The same with the decimals of the main grade line settings.
WynikSprawdzeniaPolowki SprawdzPolowke(plat::StringTable& pol);

// Empties all 50 columns and the name.
void WyczyscPolowke(plat::StringTable& pol, std::string& nazwa);
// "Nowa połówka": with the first two distance texts filled asks "Czy usunąć istniejące
// wpisy?"; the grid is cleared only on "Tak" (a closed question keeps the template). True when
// cleared.
bool NowaPolowka(plat::StringTable& pol, std::string& nazwa);

// Inserts an empty column at the current one (the last column's texts fall off).
void WstawKolumne(plat::StringTable& pol);
// Deletes the current column: at once when it is empty, otherwise after the question (only
// "Tak"). True when deleted.
bool UsunKolumne(plat::StringTable& pol);

// "Zmiana": normalises both texts in place; empty -> message "Pola edycyjne zmiany nie mogą
// być puste." and false. Otherwise whole-text replacement in the chosen rows; true.
bool ZmienTeksty(plat::StringTable& pol, std::string& z, std::string& na, bool dlugosc,
                 bool spadek, bool warstwa);

// Grid <-> rows (rows up to the first empty distance text; at most 50 placed).
std::vector<WierszPolowki> WierszeSiatki(const plat::StringTable& pol);
void UstawWierszeSiatki(plat::StringTable& pol, const std::vector<WierszPolowki>& wiersze);

// A row's cell as a section holds it (w: kWierszDlugosc, kWierszSpadek or kWierszWarstwa) in the
// rows of method m, in a row whose length cell is dlugosc: at most MaxDlugoscKomorki characters; a
// length as that method's computation takes it (BladDlugosci: a code of the method, or a number
// within the files' limit; "t" and "3,5T" are no length of the half method, "3,5T" is a slope to
// the terrain in the normal one); a slope as that method's computation takes it in a row of that
// length (BladSpadku: "spTG" as typed, a code of an elevation in a row of a typed length, or a
// slope it reads as a number; "t", "sptg" and " spTG" in a terrain row are none), or a code of an
// elevation written whole in any row (as Pelago's export writes them), or as the template editor
// stores it; a layer as the template editor reads it: a code, or a number the
// program converts within the files' limit where a number stands (not "NaN", "1E309", "0x10").
// An empty cell is taken, and so is a layer of a number followed by a sign that is no letter
// (Pelago's "0,00."), which the computation takes for no layer. The reason when the cell is none
// of these, empty when it is.
std::string BladKomorki(std::string_view tekst, int32_t w, MetodaPolowki m, std::string_view dlugosc);

// A cell of a file as a section takes it (komorka: its first MaxDlugoscKomorki characters), the
// reason it is refused (empty when taken): a cell BladKomorki refuses, or a longer one whose first
// characters read otherwise than the whole text (a number losing digits, a slope its "%").
std::string KomorkaZPliku(std::string_view tekst, int32_t w, MetodaPolowki m, std::string_view dlugosc,
                          std::string& komorka);

// The order of a sorted list box: case-insensitive, duplicates kept.
std::vector<std::string> PosortujNazwy(std::vector<std::string> nazwy);
// Index of the first entry equal to the name, -1 when none.
int32_t IndeksNazwy(const std::vector<std::string>& lista, std::string_view nazwa);

}  // namespace tarvo2::polowki
