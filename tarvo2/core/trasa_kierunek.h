// The route's design data under a change of chainage: a shift (every chainage + d) and a reversal
// of the direction of travel (every chainage s becomes L - s, the left side becomes the right).
//
// The tables kept by chainage are the edge-offset lists KrawLT and KrawPT, the cross-fall rows
// SpadT, the design-parameter rows TabPdk (all but the first, the default row) and the slope
// definitions SkarpyT. A reversal also turns everything that belongs to the direction: entry and
// exit values of the vertices, the two sides, and the signs of the cross-falls (a cross-fall is
// positive where the carriageway falls to the left of the direction of travel, so the mirrored
// value of the other side is its negation).
#pragma once

#include <functional>
#include <vector>

#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// Passes every chainage of the edge-offset lists through f.
void ZmienPikietazeKrawedzi(const std::function<float(float)>& f);
// Passes every chainage of the cross-fall rows, the design-parameter rows but the first and the
// slope definitions (their range and all 31 rows of their tables) through f.
void ZmienPikietazeTabel(const std::function<float(float)>& f);

// A cross-fall given for one side as the other side sees it driving the other way (negated);
// a value below -998 means "not given" and stays as it is.
float SpadekOdwrocony(float spadek);

// The vertices as the route runs the other way: the records in reverse order, entry and exit
// values exchanged (clothoids, ramp lengths, ramp extensions, cross-falls), left and right
// exchanged (widenings, cross-falls, mirrored by SpadekOdwrocony).
void OdwrocZalomy(std::vector<TZalomDane>& zalomy);

// The route's chainage tables and its side defaults mirrored about L/2 for the route driven the
// other way, so that the widths, cross-falls and design parameters found at a chainage s before
// are found at L - s after, the sides exchanged, before the first row and after the last row too
// (what lay after the last row becomes the default). Transitions run backwards: a cross-fall
// transition whose sides change unequally is laid as two rows. A step of the values that lay
// just before a row comes 0.01 m after it (the tables hold from a row on). The kerb returns of
// the two ends change places. Reversing twice restores every table.
void OdwrocTabeleTrasy(float L);

}  // namespace tarvo2
