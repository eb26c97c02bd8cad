// The catalogue pavement built under one element of the normal method: one polygon per layer
// under the element's top line, lower layers stepped out and bevelled at the element's marked
// ends, cut along the kerbs beside it (ObrysL, ObrysP); drawn in the materials' colours, summed
// by material, and the bottom line of the structure returned. Over existing pavement ("N" in
// TerenMakro) only the two top courses are laid.
#pragma once

#include <cstdint>

#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/sections/elementy_pp.h"

namespace tarvo2::makro {

// The full structure of pavement indeks between the left point (xl, zl) and the right one
// (xr, zr); lewa / prawa: the layers step out at that end. Returns the bottom line (zeros for
// a pavement without used layers or an index outside the catalogue).
TOdcinek WarstwyElementu(bool lewa, bool prawa, int32_t indeks, bool sumuj, bool rysuj, float xl,
                         float zl, float xr, float zr);
// The overlay: the first two used layers as plain bands under the top line.
void WarstwyNakladki(bool rysuj, bool sumuj, int32_t indeks, float xl, float zl, float xr,
                     float zr);
// Whether a segment of TerenMakro with the letter "N" lies under the span (false when either
// end lies in no segment).
bool JestIstniejacaN(float xl, float xr);
// The element cut at the TerenMakro points within it: the overlay over "N" segments, the full
// structure elsewhere (the element's own edge marks only at its two ends).
void WarstwyNaIstniejacej(bool lewa, bool prawa, int32_t indeks, bool sumuj, bool rysuj, float xl,
                          float zl, float xr, float zr);

}  // namespace tarvo2::makro
