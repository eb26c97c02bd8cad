// Section lines: a straight plan segment from A to B cut through the existing ground (TEREN) or
// the design surface (the shown PROJ set, WspP), returned as the points of the surface along it.
// The computation of all cross-sections, the terrain line of the half-sections and the preview
// use them. Both look at the lines and triangles near the segment (by a scan of the model, or
// through the grids of UzyjIndeksowPrzekrojow).
#pragma once

#include <cstdint>
#include <vector>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/zapytania.h"
#include "pelago/surfaces/ziemia_odcinka.h"

namespace pelago {

// One point of a section line (offset from the axis, level, type of the segment that starts
// here) and one section line of at most 201 points.
using PktPrzekroju = TPunktPP;
using ListaPktPrzekroju = TLiniaPP;

inline constexpr int32_t MaxPunktowLiniiPrzekroju = 200;

// Every point reset to offset 0, level 0, no type; count 0; not present.
void ZerujListe(ListaPktPrzekroju& l);

// While it lives, the section builders look at TEREN and the design surface through grids of
// their triangles (TIndeksTrojkatow) and of the TEREN lines (TIndeksLinii): each section only at
// the triangles and lines near it.
class UzyjIndeksowPrzekrojow {
 public:
  UzyjIndeksowPrzekrojow();
  ~UzyjIndeksowPrzekrojow();
  UzyjIndeksowPrzekrojow(const UzyjIndeksowPrzekrojow&) = delete;
  UzyjIndeksowPrzekrojow& operator=(const UzyjIndeksowPrzekrojow&) = delete;

 private:
  TIndeksTrojkatow teren_, proj_;
  TIndeksLinii linieTEREN_;
};

// The existing ground from A to B, offsets from s0 at A to s0 + |AB| at B: the model's levels at
// A and B, the crossing of every TEREN line (its level along the line) and every end of a TEREN
// line lying on the segment (its own level), ascending in offset; a model of lines without
// triangles gives its crossings. When there are more points than the list holds, it gets them thinned by
// a fitting tolerance found by halving (PrzerzedzDoLimitu, its answer returned: Hdop 0 when nothing
// was thinned, Zostaja the indexes kept of the whole ground); `pelny`, when given, receives the
// whole ground with the surface types.
TPrzerzedzenie PrzekrojTEREN(ListaPktPrzekroju& l, double s0, const TPunktXY& a, const TPunktXY& b,
                             std::vector<PktPrzekroju>* pelny = nullptr);
// The design surface from A to B, offsets from 0 at A: the model's levels at A and B, every
// crossing with the edges of its triangles and every model point the section passes through
// (within the ground's margin) at its own level, with the surface type beyond it, a record within
// 0.009 m of the one before it in both offset and level left out (an edge two triangles share
// gives one point); points on a straight stretch of one type
// closer than 0.5 m left out. When there are still more points than the list holds, it gets the
// whole line thinned as the ground is (the answer as PrzekrojTEREN's; when nothing was thinned, Zostaja the indexes kept of the whole line);
// `pelny`, when given, receives the whole line, each point but the last with the surface type
// 0.01 m beyond it (so that a line thinned from it keeps its segments' types).
TPrzerzedzenie PrzekrojPROJ(ListaPktPrzekroju& l, const TPunktXY& a, const TPunktXY& b,
                            std::vector<PktPrzekroju>* pelny = nullptr);

}  // namespace pelago
