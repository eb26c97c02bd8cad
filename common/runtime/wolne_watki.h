// How many threads a job may take without slowing the machine's other work.
#pragma once

#include <cstdint>

namespace rt {

// IloscWatkow() less the machine's load (the runnable threads of the last minute, the caller
// among them), at least 1. Where no core is idle, pieces on several threads cost more CPU than
// one thread's pass (each reads its part of the lists, which the memory serves slower than one
// pass in order) for no less wall time. All of IloscWatkow() while UstawMinimumKawalka holds
// (tests asking for pieces on several threads).
int32_t WolneWatki();

}  // namespace rt
