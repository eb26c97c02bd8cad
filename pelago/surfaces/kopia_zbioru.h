// A model set made current in another (the active surface in the working set after an open or a
// switch of the active surface): the lists shared, not copied.
#pragma once

#include "pelago/core/nmt_typy.h"

namespace pelago {

// cel holds the points, lines and triangles of z and its counts, as after cel = z, in z's own
// storage: the first change of either set's list gives that list storage of its own (a copy of
// a million-point model, 560 MB, is made only when and where the model is changed).
void KopiujZbiorNMT(const TZbiorNMT& z, TZbiorNMT& cel);

// The set the working set takes when the window makes the active surface current: TEREN, or
// the design set in use (the typed design points' model while the surface is made from them).
TZbiorNMT& ZbiorAktywny();

}  // namespace pelago
