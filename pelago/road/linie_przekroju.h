// Section lines: a straight plan segment from A to B cut through the existing ground (TEREN) or
// the design surface (the shown PROJ set, WspP), returned as the points of the surface along it.
// The computation of all cross-sections, the terrain line of the half-sections and the preview
// use them. Both scan their model once per call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/zapytania.h"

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

// A grid over the triangles and lines of one model set for many sections: each section then
// looks only at the triangles and lines near it, in list order, with the same answers as the
// scan of the whole set. Valid while the set is unchanged.
class TIndeksPrzekrojow {
 public:
  explicit TIndeksPrzekrojow(const TZbiorNMT& z);
  // Indices (ascending) of the triangles and of the lines whose boxes meet the box.
  void Trojkaty(double xmin, double ymin, double xmax, double ymax, std::vector<int32_t>& w) const;
  void Linie(double xmin, double ymin, double xmax, double ymax, std::vector<int32_t>& w) const;

 private:
  struct Siatka {
    double x0 = 0, y0 = 0, bok = 1;
    int32_t nx = 1, ny = 1;
    std::vector<std::vector<int32_t>> komorki;
    mutable std::vector<uint32_t> znacznik;
    mutable uint32_t biezacy = 0;
  };
  static void Zbuduj(Siatka& s, const std::vector<std::array<double, 4>>& ramki);
  static void Szukaj(const Siatka& s, double xmin, double ymin, double xmax, double ymax,
                     std::vector<int32_t>& w);
  Siatka trojkaty_, linie_;
};

// While it lives, the section builders use these indexes for TEREN and the design surface.
class UzyjIndeksowPrzekrojow {
 public:
  UzyjIndeksowPrzekrojow();
  ~UzyjIndeksowPrzekrojow();
  UzyjIndeksowPrzekrojow(const UzyjIndeksowPrzekrojow&) = delete;
  UzyjIndeksowPrzekrojow& operator=(const UzyjIndeksowPrzekrojow&) = delete;

 private:
  TIndeksPrzekrojow teren_, proj_;
};

// The existing ground from A to B, offsets from s0 at A to s0 + |AB| at B: the model's levels at
// A and B and every crossing with the TEREN lines, ascending in offset (equal offsets in the
// lines' order). When there are more points than the list holds, it gets them thinned by the
// least tolerance that fits (PrzerzedzDoLimitu, its answer returned: Hdop 0 when nothing was
// thinned, Zostaja the indexes kept of the whole ground); `pelny`, when given, receives the
// whole ground with the surface types.
TPrzerzedzenie PrzekrojTEREN(ListaPktPrzekroju& l, double s0, const TPunktXY& a, const TPunktXY& b,
                             std::vector<PktPrzekroju>* pelny = nullptr);
// The design surface from A to B, offsets from 0 at A: the model's levels at A and B and every
// crossing with the edges of its triangles, a crossing of an edge two triangles share once,
// points on a straight stretch of one type closer than 0.5 m left out. When there are still more
// points than the list holds, it gets the whole line thinned as the ground is (the answer as
// PrzekrojTEREN's; when nothing was thinned, Zostaja the indexes kept of the whole line);
// `pelny`, when given, receives the whole line.
TPrzerzedzenie PrzekrojPROJ(ListaPktPrzekroju& l, const TPunktXY& a, const TPunktXY& b,
                            std::vector<PktPrzekroju>* pelny = nullptr);

}  // namespace pelago
