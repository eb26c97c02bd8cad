// Number masks, separator fixing, number parsers with defaults and text cleaners that Tarvo2 and
// Pelago share (their TFunkcje objects call these).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txt {

// A listing box shows its first lines and, for those left out, a closing line "... (jeszcze N
// wierszy)": a box of a million lines takes seconds to fill and nobody reads that far.
constexpr size_t kWierszeListy = 2000;
// The lines joined by line ends, and the closing line where `pominiete` lines were left out.
std::string TekstListy(const std::vector<std::string>& wiersze, size_t pominiete);

std::string LiczbaNaTekst(double v);          // "############0.00"
std::string LiczbaNaTekstZwiezle(double v);   // "############0.##"
std::string LiczbaNaTekst4(double v);         // "############0.00##"

// Every '.' and ',' replaced by the process decimal separator.
std::string PoprawSeparator(std::string_view tekst);
// The text after PoprawSeparator as a number; `domyslna` when it is not one.
double TekstNaLiczbe(std::string_view tekst, double domyslna);
// The same as a Single; `domyslna` also when the value lies outside the Single range.
float TekstNaLiczbeS(std::string_view tekst, float domyslna);
bool CzyLiczba(std::string_view tekst);
// An integer (no separator handling); `domyslna` when the text is not one.
int32_t TekstNaCalkowita(std::string_view tekst, int32_t domyslna);

// Every blank removed (runs vanish whole).
std::string UsunSpacje(std::string_view tekst);
// Trailing blanks removed; an all-blank text gives "".
std::string UsunSpacjeKoncowe(std::string_view tekst);
// Every '*' removed.
std::string UsunGwiazdki(std::string_view tekst);
// The run of digits, '.' and ',' that follows the keyword (such as "X=") in the upper-cased
// text; "" when the keyword is absent or no digit follows; a minus sign ends the run.
std::string LiczbaPoSlowie(std::string_view tekst, std::string_view slowo);

}  // namespace txt
