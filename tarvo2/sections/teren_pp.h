// The existing terrain of a section as the terrain editor edits it: point insert, change and
// delete with the change bookkeeping, the layer-text check, layer replacement, and the grid
// of the editor as a plain table (100 columns, row 0 fixed: point numbers and "*" marks,
// rows 1..3: offset, elevation, layer text) with its field check, table check, commit and
// clipboard paste. Point indices are 0-based (point k lives in slot k + 1 of the section list).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
// The same for a design point of the surface method (the layer checked as a terrain layer).
void DodajPunktProj(int32_t nr, std::string_view warstwa, bool przedRownym, TWynikTerenu& wynik,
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

// ---- point lists and grid columns shared with the surface-point grid ----
// Reads a layer text into a surface type; false when the text is refused.
using CzytnikWarstwy = std::function<bool(std::string_view tekst, TTypNawierzchni& t)>;
// Checks a layer text of a grid cell.
using SprawdzenieWarstwy = std::function<bool(std::string_view tekst)>;
// A point put into a sorted list by its offset (after an equal offset, or before it with
// przedRownym); refused with "Maksymalna ilość punktów w przekroju!" on a full list and with
// "Nieprawidłowy opis warstwy" when the reader refuses the layer.
void WstawPunktListy(ListaPktPrzekroju& l, std::string_view warstwa, bool przedRownym,
                     TWynikTerenu& wynik, float rze, float odc, const CzytnikWarstwy& czytaj);
// Point a (0-based) takes the values, the list is sorted again (equal offsets keep their order)
// and the marked grid columns between the old and the new place follow their points.
void ZmienPunktListy(ListaPktPrzekroju& l, int32_t a, std::string_view warstwa,
                     TWynikTerenu& wynik, float rze, float odc, plat::StringTable* siatka,
                     const CzytnikWarstwy& czytaj);
// False for an index outside the list.
bool UsunPunktListy(ListaPktPrzekroju& l, int32_t a);
int32_t ZamienTypListy(ListaPktPrzekroju& l, const TTypNawierzchni& stary,
                       const TTypNawierzchni& nowy);
// One grid column per point: number, offset, elevation (FormatProjektu) and layer text.
void WypelnijKolumny(const ListaPktPrzekroju& l, plat::StringTable& s,
                     const std::function<std::string(const TTypNawierzchni&)>& tekstWarstwy);
// Field checks of the used columns (blanks, separators, numbers, the upper-cased layers through
// the given check); domyslHumus fills empty layers of filled columns with dslWarstwa first.
TWynikTerenu SprawdzKomorki(plat::StringTable& s, const SprawdzenieWarstwy& warstwa,
                            bool domyslHumus, std::string_view dslWarstwa,
                            int32_t* kolumnaBledu = nullptr);
// Offsets decreasing by more than 0.01 ("Malejąca odcięta na poz. "); pokazWprowadz is set.
TWynikTerenu SprawdzKolejnosc(const plat::StringTable& s, bool* pokazWprowadz = nullptr);
// The three passes of a take: changed columns (first to last), emptied marked columns deleted
// (last to first), new columns ("*" only) added with the before-equal rule. The result holds the
// last refusal.
struct OperacjeKolumn {
  std::function<void(int32_t a, const std::string& warstwa, TWynikTerenu& w, float rze,
                     float odc)>
      Zmien;
  std::function<void(int32_t a)> Usun;
  std::function<void(const std::string& warstwa, bool przedRownym, TWynikTerenu& w, float rze,
                     float odc)>
      Dodaj;
};
TWynikTerenu WprowadzKolumny(plat::StringTable& s, const OperacjeKolumn& op);
// Points the take would leave in a list of n points (deleted columns less, new columns more).
int32_t IloscPoWprowadzeniu(const plat::StringTable& s, int32_t n);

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

// ---- whole-table operations of the editor's pop-up menu ----

// Asks a one-line text (question, the text to edit); false when cancelled.
using PytanieTekstu = std::function<bool(const std::string& pytanie, std::string& tekst)>;

// "Przepisz dane do tekstu": the lines of the listing (an empty line, "Przekrój " + station
// text, a rule, offsets, elevations and layer texts of the consecutive filled cells from the
// first column, each value followed by a tab, a closing rule).
std::vector<std::string> TekstDanych(const plat::StringTable& s, std::string_view pik);

// "Wstaw poprzedni": section nr takes the whole terrain of section nr - 1 (all slots and the
// count), asking first when the first two grid columns hold anything; the grid is refilled.
// Ok false with an empty message when the user declines.
TWynikTerenu WstawPoprzedni(int32_t nr, plat::StringTable& s);

// "Przesuń odciete" / "Zmień rzedne (+/-)" after the table check: asks the value, adds it to
// every offset (directly) or every elevation (point by point, each with its own layer text),
// books the change and refills the grid (also when cancelled or refused).
TWynikTerenu PrzesunOdcinki(int32_t nr, plat::StringTable& s, const PytanieTekstu& pytaj);
TWynikTerenu ZmienRzedne(int32_t nr, plat::StringTable& s, const PytanieTekstu& pytaj);

// "Zmień wpisy z ... na ... ": the layer texts the first box lists (those of the columns from
// the first up to the first empty layer cell, without repeats); the box starts with the
// current column's layer text.
std::vector<std::string> WpisyWarstw(const plat::StringTable& s);
// Replaces every layer cell equal to aktualny by nowy, marks those columns and commits.
TWynikTerenu ZmienWpisy(int32_t nr, plat::StringTable& s, std::string_view aktualny,
                        std::string_view nowy);

// Settings of the terrain generation: offset step and height tolerance [m] are kept in
// wlPP.GenerujDOdc and wlPP.GenerujDWys (commands GDO( and GDH(); a new project: 0.05 and 0.08).
// Back to those values:
void ResetujGenerowanieTerenu();

// The interpolation of section nr's terrain between sections nr - 1 and nr + 1 by station:
// first and last points, and the points where the interpolated ground bends by more than the
// height tolerance (at most 99 points, all without a layer). No checks, no bookkeeping.
void InterpolujTeren(int32_t nr);
// "Generuj teren": the neighbour checks, the replace question, the interpolation and the
// change bookkeeping ("Zmieniono definicję przekroju").
void GenerujTeren(int32_t nr, TWynikTerenu& wynik);
// The rubble zone of section nr: from the first point whose segment is rubble ('G') to the end
// of the last such segment (points 0..n-2 looked at); false when there is none.
bool StrefaGruzu(int32_t nr, int32_t& z0, int32_t& z1);
// The rubble zone of section nr (already interpolated) carried over from the neighbour whose
// zone has more points, scaled to the interpolated zone edges ("ver 1": the previous section).
void GenerujGruz(int32_t nr, TWynikTerenu& wynik);
// GGRU: the checks of GenerujTeren, the rubble checks, the replace question, the interpolation,
// the rubble zone and the change bookkeeping.
void GenerujTerenGruz(int32_t nr, TWynikTerenu& wynik);

// ---- one-step edits (asked through the question port) ----
// Rubble strips of width c (left) and b (right) at the edges of the zone of letter naw: the
// strips get the letter gruz, a point closes each strip. Refused (with the message box) when no
// side can be done; a declined question changes nothing.
TWynikTerenu WstawGruz(int32_t nr, char naw, char gruz, float b, float c);
void ZamienLitereWarstwy(int32_t nr, char stara, char nowa);
// Cuts the terrain off left of e and/or right of d (each only strictly inside the section's
// extents), after the question.
TWynikTerenu ZwezPrzekroj(int32_t nr, bool lewa, bool prawa, float d, float e);
void ZwezLewa(int32_t nr, float x);
void ZwezPrawa(int32_t nr, float x);
// Merges the groups of points closer than dx whose levels lie within dh (walk from the right
// end; a group reaching the left end stays), after the question.
TWynikTerenu EliminujPunkty(int32_t nr, float dx, float dh);

// The point mark on the view for one grid column (offset, elevation and layer cells).
struct ZnacznikTerenu {
  enum class Rodzaj { Brak, Krzyz, Pozioma, Pionowa };
  Rodzaj rodzaj = Rodzaj::Brak;
  float Odc = 0.0f;
  float Rze = 0.0f;
  std::string OpisOdc;  // "Odc. =" + offset "#####0.00"
  std::string OpisRze;  // "Rze. =" + elevation "#####0.00"
  std::string OpisWar;  // "Wa. =" + layer cell
};
ZnacznikTerenu ZnacznikPunktu(std::string_view odc, std::string_view rze, std::string_view war);

// Layout of the grid and its labels for the font height h and the form's width.
struct UkladSiatki {
  int32_t WysokoscWiersza = 0;
  int32_t WysokoscSiatki = 0;
  int32_t SzerokoscKolumny = 0;
  int32_t LewaSiatki = 0;
  int32_t SzerokoscSiatki = 0;
  std::array<int32_t, 3> GoryEtykiet{};  // offsets from the grid top: ODC., RZĘ., WAR.
  int32_t WysokoscFormy = 0;
};
UkladSiatki Uklad(int32_t h, int32_t szerokoscFormy);

}  // namespace tarvo2::terenpp
