// Logic of the designed-section editor that needs no window: the method page, moving between
// sections, the nearest section to a typed station, the status line and the terrain grid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/string_table.h"

namespace tarvo2::pproj {

// Pages: 0 half-section method, 1 surface method, 2 normal method.
inline constexpr int32_t kStronaPolowkowa = 0;
inline constexpr int32_t kStronaPowierzchniowa = 1;
inline constexpr int32_t kStronaNormalna = 2;

// The page of the stored method (normal before half before surface).
int32_t StronaMetody();
// Choosing a page: sets the method flags (turning to the normal method also switches on the
// drawing of its elements, layers and material legend), clears the current section's recompute
// flag, asks the profiles to recompute and redraws the view.
void WybierzStrone(int32_t strona);

// Stations of all sections formatted "############0.00".
std::vector<std::string> TekstyPikietazy();

// The section nearest to the station text (first of equal candidates); -1 when the text is
// not a number or there are no sections.
int32_t NajblizszyPrzekroj(std::string_view tekst);

// One step to the next (+1) or previous (-1) section, kept within the table; the new index.
// Clears the recompute flag of the section that becomes current and redraws.
int32_t PrzesunPrzekroj(int32_t krok);
// Makes section nr current, clears its flag and redraws.
void UstawPrzekroj(int32_t nr);

// The status line: "Rzędne: Niweleta = ...; Teren = ..."; empty for a negative index.
std::string TekstRzednych(int32_t nr);

// Terrain grid: one column per terrain point (offset, elevation, type value and letter); the
// grid grows to hold every point of the section.
void PokazTeren(int32_t nr, plat::StringTable& t);

// The halves' offset text of a section ("##################0.00").
std::string TekstOdsuniecia(int32_t nr);
// Offset from the text (0 when it is not a number) into section nr, flag cleared.
void UstawOdsuniecie(int32_t nr, std::string_view tekst);

// Macro dh text: "############0.00" above -900, else empty.
std::string TekstMakroDh(int32_t nr);

}  // namespace tarvo2::pproj
