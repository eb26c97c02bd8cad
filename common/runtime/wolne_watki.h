// How many threads a job may take without slowing the machine's other work.
#pragma once

#include <cstdint>

namespace rt {

// IloscWatkow() less the machine's load (the runnable threads of the last minute, the caller
// among them; see WolneWatkiPrzy), at least 1. Where no core is idle, pieces on several threads cost more CPU than
// one thread's pass (each reads its part of the lists, which the memory serves slower than one
// pass in order) for no less wall time. All of IloscWatkow() while UstawMinimumKawalka holds
// (tests asking for pieces on several threads).
int32_t WolneWatki();

// Tests: WolneWatki() gives n whatever the load and the cores, before UstawMinimumKawalka's rule
// (0 goes back to them): work that chooses its way by the free cores takes each way on any
// machine.
void UstawWolneWatki(int32_t n);

// The same for n threads of a process that may run on n of the machine's `rdzenie` cores at
// a load of `obciazenie`: n + 1 - the load when n covers every core; a process bound to fewer
// cores (a CPU set, a container) counts only its share of the others' load, which the load
// average counts over the whole machine.
int32_t WolneWatkiPrzy(int32_t n, int32_t rdzenie, double obciazenie);

}  // namespace rt
