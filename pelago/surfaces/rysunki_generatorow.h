// Generator objects on the plan: central and linear shape functions, grids and design
// triangles (outline, divisions, arrows, labels). They draw through the plan primitives, so
// their lines and texts also reach the plan DXF; they set no DXF layer. Line bands, arc bands
// and centres are drawn by their generators' own code.
#pragma once

#include "common/platform/color.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

void RysujFunkcjeKsztaltuCentralna(const TFunkcjaKsztaltuCentralna& f);
void RysujFunkcjeKsztaltuCentralne();
void RysujFunkcjeKsztaltuLiniowa(const TFunkcjaKsztaltuLiniowa& f, plat::TColor kolor);
void RysujFunkcjeKsztaltuLiniowe();
// Outline colour, division colour; the zero-point shift (dx0, dy0) of the grid labels its arrows.
void RysujSiatke(const TGenSiatka& s, plat::TColor obrys, plat::TColor podzial, float dx0 = 0.0f,
                 float dy0 = 0.0f);
void RysujGTro(const TGenTrojkat& t);

}  // namespace pelago
