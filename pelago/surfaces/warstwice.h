// Contours of the existing ground (TEREN) or of the design surface (WspP): one straight piece
// per triangle and level, from a minimum to a maximum in a fixed step, optionally only over
// triangles of chosen surface types; each level with its colour and DXF colour index.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/nmt_typy.h"

namespace pelago {

// The contour command: asks for the range through the value dialog, then computes for the
// active surface.
void ObliczWarstwice(std::string& komunikat);
void ObliczWarstwiceTEREN(std::string& komunikat, float min, float max, float krok);
void ObliczWarstwicePROJ(std::string& komunikat, float min, float max, float krok);
// Appends the piece of the triangle with corners t at one level (0 or 1 piece).
void WarstwicaWTrojkacie(const TRogiNMT& t, int32_t poziom, float z);

}  // namespace pelago
