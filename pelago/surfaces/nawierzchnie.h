// Surface types as text and back, their colours on both surfaces, and the area of the
// existing-ground triangles of one type.
#pragma once

#include <string>
#include <string_view>

#include "pelago/core/nmt_typy.h"

namespace pelago {

// The number with the mask "###0.00" and the letter ("0,25H"); a blank letter ends in a blank.
std::string TypNawierzchniNaTekst(const TTypNawierzchni& t);
// The first of H N G D B C S K O P E found in the text (capitals only) is the letter, the text
// before it the number; no letter gives (0, ' ', -1). A number part that does not convert
// (an empty one too), or lies beyond a Single's range, throws std::invalid_argument for the
// caller's guard.
TTypNawierzchni TekstNaTypNawierzchni(std::string_view tekst);
// Colour of the type from wlT (existing ground) or wlP (design surface): the eight colours in
// the order H N G B O E C K; every other letter grey 0x969696.
int32_t KolorTypuNawierzchniTEREN(const TTypNawierzchni& t);
int32_t KolorTypuNawierzchni(const TTypNawierzchni& t);
// Plan area of the existing-ground triangles of the letter ('A': all).
double PowierzchniaTEREN(char litera);

}  // namespace pelago
