// The surface-method point grid of the designed-section editor as a plain table (150 columns,
// row 0 fixed: point numbers and "*" marks; rows 1..3: offset, elevation, layer text): the layer
// texts with catalogue references, the checks, the take of the grid into the section's surface
// points, the single-point operations and the operations of the grid's pop-up menu. The column
// scheme and the list operations are those of the terrain editor (teren_pp.h); the layer check
// is this grid's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::powpp {

using terenpp::TWynikTerenu;

inline constexpr int32_t kKolumnySiatki = 150;

// An empty grid: 150 columns, 4 rows, row 0 fixed.
plat::StringTable NowaSiatka();

// "###0.00" + letter for a plain value; letter, catalogue number and edge suffix ("l", "p",
// "lp") for a catalogue reference.
std::string TypNawierzchniNaTekst(const TTypNawierzchni& t);
// A layer text: a catalogue reference (normalised text in Komunikat) or a value with a letter.
TWynikTerenu SprawdzWarstwe(std::string_view tekst);

// Single-point operations on section nr's surface points (0-based indices).
void DodajPunktPowierzchniowa(int32_t nr, std::string_view warstwa, bool przedRownym,
                              TWynikTerenu& wynik, float rze, float odc);
void ZmienPunktPowierzchniowa(int32_t nr, int32_t a, std::string_view warstwa,
                              TWynikTerenu& wynik, float rze, float odc,
                              plat::StringTable* siatka = nullptr);
void UsunPunktPowierzchniowa(int32_t nr, int32_t a);
int32_t ZamienTypNawierzchni(int32_t nr, const TTypNawierzchni& stary,
                             const TTypNawierzchni& nowy);

// ---- the grid ----
void PokazPowierzchniowa(int32_t nr, plat::StringTable& s);
// The table counts as empty when the header, offset and elevation of its first two columns are.
bool TabelaPusta(const plat::StringTable& s);
TWynikTerenu SprawdzTabele(plat::StringTable& s);
// The basic check and the offset order; pokazWprowadz is set on a decreasing offset.
TWynikTerenu SprawdzPowierzchniowa(plat::StringTable& s, bool* pokazWprowadz = nullptr);
// Takes the (checked) grid into section nr and refills it. A take that would leave more than
// 100 points is refused as a whole ("Maksymalna ilość punktów w przekroju!"): the section and
// the grid stay as they were.
TWynikTerenu WprowadzPowierzchniowa(int32_t nr, plat::StringTable& s);

// ---- pop-up menu ----
// "Wstaw kolumnę": the full check and a take first (when valid), then an empty column at k;
// refused when the last column is in use (its point would be lost).
TWynikTerenu WstawKolumne(int32_t nr, plat::StringTable& s, int32_t k);
// "Usuń kolumnę": a column without a number moves the columns after it left; a point column is
// deleted after the full check and the confirmation.
TWynikTerenu UsunKolumne(int32_t nr, plat::StringTable& s, int32_t k);
// "Wstaw poprzedni".
TWynikTerenu WstawPoprzedni(int32_t nr, plat::StringTable& s);
// "Konwersja Polowki->Powierzchniowa".
TWynikTerenu KonwersjaPolowek(int32_t nr, plat::StringTable& s);
// "Przesuń odcięte" / "Zmień rzedne (+/-)" (value asked through pytaj).
TWynikTerenu PrzesunOdciete(int32_t nr, plat::StringTable& s, const terenpp::PytanieTekstu& pytaj);
TWynikTerenu ZmienRzedne(int32_t nr, plat::StringTable& s, const terenpp::PytanieTekstu& pytaj);
// "Zmień wpisy z .. na ..": the texts offered (distinct layer texts up to the first empty one)
// and the replacement (case ignored), which marks the columns and takes the grid.
std::vector<std::string> WpisyWarstw(const plat::StringTable& s);
TWynikTerenu ZmienWpisy(int32_t nr, plat::StringTable& s, std::string_view aktualny,
                        std::string_view nowy);
// "Sprawdź poprawność wpisów".
TWynikTerenu SprawdzWpisy(plat::StringTable& s);
// "Przerys": the basic check and the take.
TWynikTerenu Przerys(int32_t nr, plat::StringTable& s);

}  // namespace tarvo2::powpp
