// The normal method: the two templates of a section walked outward from the axis, each row an
// element (strip, kerb or edging, footway, shoulder, slope, ditch) placed with its pavement
// built under it, drawn and summed when asked and recorded in the element lists.
#pragma once

#include <cstdint>

#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::makro {

// One side of section nr from the start elevation z0. The left side runs first: it clears both
// ditch-bottom marks and leaves the element lists reversed, so that after the right side they
// run from the left edge to the right edge.
void NormalnaStronaL(int32_t nr, bool rysuj, double z0, bool sumuj);
void NormalnaStronaP(int32_t nr, bool rysuj, double z0, bool sumuj);

// The row's horizontal and vertical descriptors (form '?' = undetermined).
struct Przesuniecie {
  double dx = 0.0;
  double dz = 0.0;
};
Przesuniecie ElementNormalnejL(TSpadekOpis poziomy, TSpadekOpis pionowy, double x, double z,
                               const TypNawierzchniKrawedzie& ten,
                               const TypNawierzchniKrawedzie& poprzedni,
                               const TypNawierzchniKrawedzie& nastepny, bool rysuj, bool sumuj);
Przesuniecie ElementNormalnejP(TSpadekOpis poziomy, TSpadekOpis pionowy, double x, double z,
                               const TypNawierzchniKrawedzie& ten,
                               const TypNawierzchniKrawedzie& poprzedni,
                               const TypNawierzchniKrawedzie& nastepny, bool rysuj, bool sumuj);

// Where a slope from (x, z) meets TerenMakro outward (kierunek 1 right, 0 left): a rising
// crossing wins over a falling one.
struct WynikSkarpy {
  bool Znaleziono = false;
  double x = 0.0;
  double z = 0.0;
};
WynikSkarpy SkarpaDoTerenu(int32_t kierunek, double x, double z, double spadek);

// The section's normal method without macro-levelling: TerenMakro from the terrain, both sides
// with sums (ObliczNormalnaPodstawowa) or with neither drawing nor sums (ProjektNormalnejPodstawowy).
void ObliczNormalnaPodstawowa(int32_t nr);
void ProjektNormalnejPodstawowy(int32_t nr);
// Extents of the element lists (largest offset, highest, smallest offset, lowest); false when
// both lists are empty.
bool ZakresElementowOpisu(double& maxOdc, double& maxRze, double& minOdc, double& minRze);
// A top line of these letters (N, D, H, C, blank) belongs to the design line.
bool GoraLiczona(char litera);
// The section's design points from the element lists: both ends of every counting top line,
// ordered by offset, a point dropped when offset and elevation both lie within 0.01 of the
// point before (at most the list's 100 points, the rest logged).
void ProjektZElementow(int32_t nr);
// Installs the normal method on the section computation's hooks.
void ZainstalujNormalna();

}  // namespace tarvo2::makro
