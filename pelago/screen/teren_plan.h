// The existing ground on the plan: break lines, boundary, point markers and labels (screen
// font or stroke font, and the DXF path of the plan export), the terrain-line points along the
// route and the contour legend. They draw through the plan primitives (pelago/core/ekran_rysowanie.h);
// the main window calls them from its repaint through WarstwyPlanu().
#pragma once

#include <cstdint>
#include <string>

#include "common/platform/color.h"

namespace pelago {

// The colours a surface is drawn in: its chosen colours while it is the active surface,
// greys while the other one is edited.
struct TKoloryRysowania {
  plat::TColor Linie = 0, Granica = 0, LinieUser = 0, Punktu = 0, OpisPunktu = 0, NrPunktu = 0;
};
extern TKoloryRysowania KoloryRysTEREN;

// What the running mouse operations are doing, as the drawing needs to know it (the mouse code
// fills it; without it nothing runs).
struct TTrybyRysowania {
  bool WyborTrojkatow = false;  // a triangle pick is running ("?TROJ", "ZNT"/"ZNP" and its rectangle)
  bool Przesuwanie = false;     // the drawing area is being panned with the mouse
};
TTrybyRysowania& TrybyRysowania();

void UstawKoloryTEREN();
// The TEREN layers; "TEREN : Brak" when TEREN has no points, else "".
std::string RysujTEREN();
void RysujOpisyPunktowEkran();
void RysujOpisyPunktow();
// The terrain-line points along the route and their counts (texts on the drawing).
void RysujPunktyTerenuNiwelety();
// The legend of contour levels with its top-left corner at screen point (x, y). A step of 0 or
// below (equal or falling levels) draws no legend. Gives the y below the legend's box, or y
// when nothing is drawn.
int32_t RysujLegende(int32_t x, int32_t y, double krok, double gora, double dol);

// Installs the layers above (and the map) in WarstwyPlanu().
void PodlaczWarstwyTEREN();

}  // namespace pelago
