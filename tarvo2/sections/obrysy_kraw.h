// Outlines of the kerb catalogue's kerbs and edgings and of a pavement's stepped edge. A kerb is
// built in whole centimetres in its own frame (x from the road towards the back of the kerb, y up,
// origin at the reference point by which it is placed, top at y = dy) from up to five parts: the
// body, its bedding, the concrete bench, and for a kerb with a gutter the gutter and its bedding.
// The cut lines part a kerb from the pavement in front of it and the ground behind it; the
// bottom line is the underside of its bench. Placing in metres mirrors by the side factor.
#pragma once

#include <cstdint>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2 {

// An outline in centimetres and the point by which it is placed (0, 0 for parts without one,
// -1, -1 for cut lines without one).
struct PunktCm {
  int32_t x = 0, y = 0;
  bool operator==(const PunktCm&) const = default;
};
struct tablica {
  std::vector<PunktCm> Punkty;
  int32_t WstawX = 0, WstawY = 0;
};
// An outline in metres.
struct Punkt2D {
  double x = 0.0, y = 0.0;
};
struct tablica2D {
  std::vector<Punkt2D> Punkty;
  int32_t Pole1 = 0, Pole2 = 0;
};

// ---- part generators (points shifted by x0, y0) ----
void ObrysKrawStojacy(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);
void ObrysKrawPlaski(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);
void ObrysObrzeza(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);
void ObrysPodsypki(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);
void ObrysPodsypkiSkos(const DaneKraweznika& k, int32_t x0, int32_t y0, int32_t przod, tablica& t);
void ObrysLawy(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);
void ObrysLawyZOporem(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);
void ObrysPodsypkiScieku(const DaneKraweznika& k, int32_t x0, int32_t y0, int32_t przod,
                         tablica& t);
void ObrysScieku(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t);

// One part of a kerb with the cross-section layer slot (WarstwaPP) it is drawn on.
struct CzescKraweznika {
  tablica Obrys;
  int32_t Warstwa = 0;
  bool Korpus = false;  // the kerb or edging body
};
// The parts of the kerb's variant in drawing order, in the kerb frame with its own dy.
std::vector<CzescKraweznika> CzesciKraweznika(const DaneKraweznika& k);

// ---- cut lines and bench bottoms (kerb frame, rise dy) ----
tablica LiniaCieciaLKraw(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaLKrawSciek(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaLKrawPlaski(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaLKrawPlaskiSciek(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaLObrzeze(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaPKraw(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaPKrawPlaski(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaPObrzeze(const DaneKraweznika& k, int32_t dy);
// The cut line the kerb gets: left by type, gutter and flatness; right by type and flatness.
tablica LiniaCieciaL(const DaneKraweznika& k, int32_t dy);
tablica LiniaCieciaP(const DaneKraweznika& k, int32_t dy);

// The bench bottom: x1..x2 at the depth below the kerb top (cm, y1 = y2 = depth).
struct SpodKrawedzi {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
SpodKrawedzi SpodKraw(const DaneKraweznika& k);
SpodKrawedzi SpodKrawPlaski(const DaneKraweznika& k);
SpodKrawedzi SpodObrzeza(const DaneKraweznika& k);
SpodKrawedzi SpodKraweznika(const DaneKraweznika& k);  // by type and flatness

// A point of the kerb frame placed on a section: (offset + side 0.01 x, elevation + 0.01 y).
Punkt2D NaPrzekroj(const PunktCm& p, float odc, float rze, float strona);

// ---- outline buffers of the kerbs on the left and on the right of a piece ----
extern std::vector<Punkt2D> ObrysL;
extern std::vector<Punkt2D> ObrysP;
// The left cut line with the kerb's reference point at (odc, rze) (an index below 0 or outside
// the catalogue empties the buffer); the Wstaw forms place the right cut line by its insertion
// point, the kerb's top back corner.
void ObrysKrawL(int32_t indeks, float odc, float rze, float strona);
void ObrysKrawWstawL(int32_t indeks, float odc, float rze, float strona);
void ObrysKrawP(int32_t indeks, float odc, float rze, float strona);
void ObrysKrawWstawP(int32_t indeks, float odc, float rze, float strona);

// The stepped edge of pavement indeks of KatalogNawierzchni at (x1, z1) of its top surface line
// through (x1, z1) and (x2, z2), relative to (x1, z1): 2 m up, back to the start, down the layer
// edges (set back by the steps above, slanted by the bevels) and 2 m below the last layer.
tablica2D ObrysNawierzchni(int32_t indeks, float x1, float z1, float x2, float z2, float strona);
tablica2D ObrysNawierzchni(const DaneNawierzchni& n, float x1, float z1, float x2, float z2,
                           float strona);

}  // namespace tarvo2
