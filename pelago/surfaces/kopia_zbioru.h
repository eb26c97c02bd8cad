// A model set copied whole into another (the active surface into the working set after an
// open): the lists and counts an assignment copies, laid into fresh memory in large pages.
#pragma once

#include "pelago/core/nmt_typy.h"

namespace pelago {

// cel takes the points, lines and triangles of z and its counts, as cel = z does. A list that
// does not fit into cel's room is laid into a fresh one in large pages first, as the model
// reader lays its own lists: a copy of a million-point model (560 MB) into fresh memory
// otherwise takes a page fault every 4 kB (measured: 4 s CPU against 0.6 s).
void KopiujZbiorNMT(const TZbiorNMT& z, TZbiorNMT& cel);

// The set the working set takes when the window makes the active surface current: TEREN, or
// the design set in use (the typed design points' model while the surface is made from them).
TZbiorNMT& ZbiorAktywny();

// The lists of porzucany, a set about to be dropped, become the room of cel's empty lists for a
// copy of z that follows (KopiujZbiorNMT), where they hold z's list and at most twice as much:
// the copy then writes into memory the process already has instead of fresh pages, which the
// system must clear first. What is not taken stays in porzucany. cel's contents do not change.
void PrzekazMiejsce(TZbiorNMT& porzucany, const TZbiorNMT& z, TZbiorNMT& cel);

}  // namespace pelago
