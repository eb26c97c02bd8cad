// Proposal marks of the one-step terrain edits on the section view: drawn into the view's
// bitmap before the question and shown at once, in the frame of the view's last drawing of the
// current section; they stay until the view's next redraw.
#pragma once

#include <cstdint>

#include "tarvo2/core/geometria_typy.h"

namespace tarvo2::terenpp {

// Rubble strips: short red lines at the pavement zone's edges p and q; for each wanted side the
// strip filled in the rubble colour to the pavement layer's depth, its closing line, the line
// along the terrain and the readouts (offset, level, layer) on yellow ground.
void ZnakiGruzu(int32_t nr, float p, float q, bool lewa, bool prawa, float c, float b);
// Narrowing: a red line at each cut offset from the drawing's reference level to 2 m above the
// section's highest level, "OdlL. = " left of the left one, "OdlP. = " right of the right one,
// on light-red ground.
void ZnakiZwezenia(int32_t nr, bool lewa, bool prawa, float d, float e);
// Point elimination: a red cross at the merged point with its readouts on light-red ground.
void ZnakEliminacji(int32_t nr, float odc, float rze, const TTypNawierzchni& t);
// The bitmap onto the paint box.
void PokazZnaki();

}  // namespace tarvo2::terenpp
