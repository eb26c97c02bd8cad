// The text forms of the half-section cells: the editor grid, the half-section file, the model
// file and the export to Tarvo2 write and read them through these.
#pragma once

#include <string>
#include <string_view>

#include "pelago/core/punkty_typy.h"
#include "pelago/surfaces/nawierzchnie_tekst.h"

namespace pelago {

// Distance cell: "odlTG" for kind G, "#####0.00" of the value for a plain number, otherwise the
// kind letter alone.
std::string OdlNaTekst(const TKomorkaPolowki& k);
// Slope cell by its kind (plain, %, :, K, G, T, R, D, N); any other kind gives "".
std::string SpadekNaTekst(const TKomorkaPolowki& k);
// The inverses. TekstNaOdl and TekstNaSpadek throw std::invalid_argument on a number that does
// not convert (and on a ratio "a:0"). The surface cell (WartoscZnakNaTekst, TekstNaKod) is read
// and written by pelago/surfaces/nawierzchnie_tekst.h, which the generators use too.
// A number beyond a Single's range (which the file would get back as "INF") fails as well.
TKomorkaPolowki TekstNaOdl(std::string_view tekst);
TKomorkaPolowki TekstNaSpadek(std::string_view tekst);

// The largest number of an additional profile a slope cell "N<n>" or "D<n>" names (either sign):
// the profile lists' capacity in the model file. The editor's check and every reader refuse a
// larger one (a Single holds every whole number up to it, so the cell is written back as read).
inline constexpr int32_t MaksNumeruNiwelety = 100000;

// The number of a cell (either separator); false when it is none or lies beyond a Single.
bool LiczbaKomorki(std::string_view tekst, double& v);
// The ratio of a slope "a:b" as stored (a / b); false when a or b is no number, b is 0, or the
// ratio is 0 ("0:1,5", a slip for "1:1,5": 1:n of a level slope has no n) or beyond a Single, or
// so steep that the n of its written form "1:n" would be 0 at four decimals ("111111:2").
// The editor's check and every reader refuse the cell by it.
bool StosunekSpadku(std::string_view tekst, float& v);

}  // namespace pelago
