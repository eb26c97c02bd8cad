// The element lists the normal method leaves for the section it computed last: the bottom lines
// of its pavements and kerbs (ElementyOpis2), their top descriptors (TrojkatyOpis) and the gutter
// top lines of kerbs with a gutter (ElementyOpis1); and the placing of a catalogue kerb as one
// element: drawn in section coordinates, mirrored by the side, its records appended.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/obrysy_kraw.h"

namespace tarvo2 {

// A point in section coordinates: offset (negative to the left) and elevation, m.
struct PunktMakro {
  double X = 0.0;
  double Y = 0.0;
};

inline constexpr int32_t MaxLiniaMakro = 26;   // slots of the macro line
inline constexpr int32_t MaxTerenMakro = 101;  // slots of the terrain with the macro line put in

// The macro line of the section computed last, from its left end to its right end (slots
// 0 .. IloscLiniaMakro-1).
extern std::array<PunktMakro, MaxLiniaMakro> LiniaMakro;
extern int32_t IloscLiniaMakro;
// The terrain of the section computed last with the macro line put in (slots
// 0 .. IloscTerenMakro-1); without macro-levelling a copy of the section's terrain. Typ of a
// point is the surface type of the segment that starts at it.
extern std::array<PktPrzekroju, MaxTerenMakro> TerenMakro;
extern int32_t IloscTerenMakro;
// Empties the macro line and the macro terrain (all slots zero).
void WyczyscMakro();
// Copies the terrain of section nr into TerenMakro (at most MaxTerenMakro points).
void TerenMakroZTerenu(int32_t nr);

struct OdcinekOpis {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
  TTypNawierzchni Typ;
};
struct TrojkatOpis {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0, X3 = 0.0, Y3 = 0.0;
  TTypNawierzchni Typ;
  bool KoniecL = false, KoniecP = false;
};
extern std::vector<OdcinekOpis> ElementyOpis1;
extern std::vector<OdcinekOpis> ElementyOpis2;
extern std::vector<TrojkatOpis> TrojkatyOpis;
// Empties the three lists.
void WyczyscElementyOpis();

// A line of a placed kerb part in section coordinates with the part's screen colour; the normal
// method's drawing passes it on to its line routine. Empty: nothing is drawn.
using LiniaElementu =
    std::function<void(plat::TColor kolor, double x1, double y1, double x2, double y2)>;

// Screen colours of the kerb parts.
plat::TColor KolorCzesciKraweznika(const CzescKraweznika& c, const DaneKraweznika& k);

// Draws the outline (a line from each point to the next) placed at (odc, rze) with the side
// factor; returns its insertion point unchanged (cm).
PunktCm RysujObrys(const tablica& t, float odc, float rze, float strona, const LiniaElementu& l);
// The kerb's variant placed at (odc, rze, strona): with rysuj every part is drawn in its colour;
// the body's insertion point (cm) comes back either way.
PunktCm RysujKraweznik(const DaneKraweznika& k, bool rysuj, float odc, float rze, float strona,
                       const LiniaElementu& l);
// The bench bottom of catalogue kerb indeks in section coordinates (zeros for a bad index).
SpodKrawedzi SpodKraweznikaNaPrzekroju(int32_t indeks, float odc, float rze, float strona);
// Places catalogue kerb indeks as an element (value > 0: facing the side; otherwise reversed
// with its top back corner at the point) and appends its records; returns the body's insertion
// point (its y negated for a reversed kerb). A bad index places nothing and returns (0, 0).
PunktCm WstawKraweznik(int32_t indeks, bool rysuj, float odc, float rze, float strona,
                       const TTypNawierzchni& element, const LiniaElementu& l);

}  // namespace tarvo2
