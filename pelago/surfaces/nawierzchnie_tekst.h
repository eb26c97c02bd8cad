// The surface-type cell of the half-sections and the generators: "#####0.00" of the number
// followed by the letter unless it is blank ("0,20H", "0,00"), and its reading, which looks for
// the letters H N G D B C S K O P in this order, converts the text before the first found as the
// number and never fails: a number that does not convert gives (0, '.', -1), and so does one
// beyond a Single's range (which a file would get back as "INF"): the editors refuse the cell by
// its letter '.', the readers refuse it by the `poza` of its reading.
#pragma once

#include <string>
#include <string_view>

#include "pelago/core/nmt_typy.h"

namespace pelago {

std::string WartoscZnakNaTekst(const TTypNawierzchni& t);
TTypNawierzchni TekstNaKod(std::string_view tekst);
// The same; poza tells a cell whose number converts but lies beyond a Single's range, or names no
// finite number (txt::NieskonczonaLiczba: "NaNH").
TTypNawierzchni TekstNaKod(std::string_view tekst, bool& poza);
// The cell names no finite number, alone or before its last letter ("NaN", "INFH", "NaNN"); a
// word that only begins so ("Informacja") does not.
bool KodNieskonczony(std::string_view tekst);

}  // namespace pelago
