// The computed main route as the terrain line along it samples it: its start and end with their
// chainages and the chords of its pieces in order (each straight one chord, each clothoid 50
// chords of equal length, each arc a chord at every 0.5 degrees of central angle).
#pragma once

#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

// The chords of the valid computed route (ZalomyTrasy); empty when the route is not valid.
TOsTrasy OsObliczonejTrasy();

}  // namespace pelago
