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
TKomorkaPolowki TekstNaOdl(std::string_view tekst);
TKomorkaPolowki TekstNaSpadek(std::string_view tekst);

}  // namespace pelago
