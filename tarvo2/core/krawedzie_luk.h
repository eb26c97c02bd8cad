// The fillet that the kerbs use (internal to the route edges): the arc of radius R in the corner
// (x2, y2) of the legs (x1, y1)-(x2, y2) and (x2, y2)-(x3, y3).
#pragma once

#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

void ZaokraglenieNaroznika(TLukZalomu& luk, double x1, double y1, double x2, double y2, double x3,
                           double y3, double R);

}  // namespace tarvo2
