// Section lines: a straight plan segment from A to B cut through the existing ground (TEREN) or
// the design surface (the shown PROJ set, WspP), returned as the points of the surface along it.
// The computation of all cross-sections, the terrain line of the half-sections and the preview
// use them. Both scan their model once per call.
#pragma once

#include <cstdint>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/zmienne.h"

namespace pelago {

// One point of a section line (offset from the axis, level, type of the segment that starts
// here) and one section line of at most 201 points.
using PktPrzekroju = TPunktPP;
using ListaPktPrzekroju = TLiniaPP;

inline constexpr int32_t MaxPunktowLiniiPrzekroju = 200;

// Every point reset to offset 0, level 0, no type; count 0; not present.
void ZerujListe(ListaPktPrzekroju& l);

// A crossing of the section A-B (A at offset s0) with the edge P1 (z1) - P2 (z2): only inside
// both segments by more than 0.0001 m (a crossing at an end point of either does not count).
struct TPrzeciecieKrawedzi {
  bool Jest = false;
  double X = 0.0, Y = 0.0;
  double Odl = 0.0;  // s0 + plan distance from A
  double Rz = 0.0;
};
TPrzeciecieKrawedzi PrzeciecieKrawedzi(const TPunktXY& a, const TPunktXY& b, double s0,
                                       const TPunktXY& p1, double z1, const TPunktXY& p2,
                                       double z2);

// The existing ground from A to B, offsets from s0 at A to s0 + |AB| at B.
void PrzekrojTEREN(ListaPktPrzekroju& l, double s0, const TPunktXY& a, const TPunktXY& b);
// The design surface from A to B, offsets from 0 at A.
void PrzekrojPROJ(ListaPktPrzekroju& l, const TPunktXY& a, const TPunktXY& b);

}  // namespace pelago
