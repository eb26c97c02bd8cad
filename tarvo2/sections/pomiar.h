// The levelling survey of a cross-section (the logic of the dialog TfPomiar): the benchmark
// level and reading, a grid of offsets (row 0) and staff readings (row 1) in metres, centimetres
// or millimetres, its checks, and the conversion into the current section's terrain and back.
#pragma once

#include <cstdint>
#include <string>

#include "common/platform/string_table.h"

namespace tarvo2::pomiar {

inline constexpr int32_t kKolumny = 101;

struct Wynik {
  bool Ok = true;
  std::string Komunikat;  // at most 255 characters
};

// An empty survey grid: 101 columns, 2 rows, nothing fixed.
plat::StringTable NowaSiatka();

// The benchmark fields are cleaned in place (blanks out, the program's decimal separator).
Wynik SprawdzReper(std::string& reper, std::string& baza);
// The benchmark check, then the grid: cleaned, compacted, paired, converted, offsets not falling.
Wynik SprawdzPomiar(std::string& reper, std::string& baza, plat::StringTable& s);
// The survey becomes section nr's terrain (layer H): level = reper - (reading - baza) / dzielnik.
// More points than the section holds are refused as a whole.
Wynik PomiarDoTerenu(int32_t nr, std::string& reper, std::string& baza, int32_t dzielnik,
                     plat::StringTable& s);
// Section nr's terrain back into readings; the dialog caption in tytul.
Wynik TerenDoPomiaru(int32_t nr, std::string& reper, std::string& baza, int32_t dzielnik,
                     plat::StringTable& s, std::string& tytul);
void WstawKolumne(plat::StringTable& s, int32_t k);
void UsunKolumne(plat::StringTable& s, int32_t k);

}  // namespace tarvo2::pomiar
