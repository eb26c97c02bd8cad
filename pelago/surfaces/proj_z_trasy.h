// The design surface (PROJ) of a road built from the route, the design profile and the
// half-section assignments: bands of the half-sections between neighbouring stations, then
// optionally the slopes run out to the existing ground (the daylight line), all into the NMT
// working set, which finally becomes the PROJ surface.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/surfaces/porty_polowek.h"

namespace pelago {

// The assignment of one side in force: from, to (the next assignment's chainage or the route
// end) and the half-section name. Nothing found: no name, from -1, to -2.
struct TPrzypisanieBiezace {
  float Od = -1.0f;
  float Do = -2.0f;
  std::string Nazwa;
};

// (c(i-1), c(i)] gives entry i - 1, c0 entry 0, beyond the last the last, before c0 nothing.
void PrzypisaniePolowkiLNaPik(float pik, TPrzypisanieBiezace& w);
void PrzypisaniePolowkiPNaPik(float pik, TPrzypisanieBiezace& w);

// The section line at a station: the axis point and the point 10 m to the left (`L`) or the
// right (`P`).
TLiniaPrzekroju LiniaPrzekroju(float pik, char strona);

int32_t GenerujPasyPolowek();
void GenerujSkarpy();
void GenerujSkarpePasa(const TPasSkarpy& pas);
// Adds the parts of the calculation triangles on the kept side of the ground; the number added.
int32_t DodajTrojkatySkarpy(bool nad, bool pod, const TTypNawierzchni& typ);
void PokazPostepGenerowania(int32_t pasy, int32_t skarpy);
void GenerujPROJzTrasy(uint8_t skarpy, std::string& komunikat);

// The triangle count of the working set after the bands (shown and reported).
extern int32_t TrojkatyBezSkarp;

}  // namespace pelago
