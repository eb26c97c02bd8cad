// Small drawing services of the normal method in section coordinates (offset from the axis and
// elevation, metres): a line, the pen, the drawing style of a layer letter (screen pen colour,
// DXF layer and colour), the outline of a band, a layer without a catalogue pavement, the
// elevation on a line, and the default kerb or edging shape with its element records.
#pragma once

#include <cstdint>

#include "common/platform/color.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::makro {

void LiniaPrzekroju(double x1, double y1, double x2, double y2);
void LiniaPunktow(const PunktMakro& a, const PunktMakro& b);
// Pen colour of the screen drawing (and of the printer while printing).
void UstawKolorPiora(plat::TColor kolor);
// Pen colour and width (mm of the sheet).
void UstawPioro(plat::TColor kolor, double grubosc);
// Screen colour, DXF layer and DXF colour of a layer letter (upper case; any other letter and a
// lower-case one take the humus style).
void UstawWarstwe(char litera);
// The screen colour UstawWarstwe gives a letter.
plat::TColor KolorWarstwy(char litera);
// With rysuj: the top line and the outline of the band of thickness t under it, in kolor.
void ObrysPasa(bool rysuj, plat::TColor kolor, double x1, double y1, double x2, double y2,
               double t);
// A layer without a catalogue pavement: with rysuj its top line in the letter's style and its
// band (thickness t; above 0.005 in kolor, thin); the bottom line is returned either way.
TOdcinek WarstwaProsta(bool rysuj, double x1, double y1, double x2, double y2, double t,
                       plat::TColor kolor, const TypNawierzchniKrawedzie& opis);
// Elevation at x on the line through the two points (the mean of both for points under 0.001
// apart); x may lie beyond them.
double RzednaNaOdcinku(double x1, double y1, double x2, double y2, double x);

// The shape a kerb ("K": 0.25 wide, 0.10 up, 0.30 down) or edging (any other letter: 0.20 wide,
// 0.30 down) without a catalogue number gets at (x, z) on the side strona (+1 right, -1 left):
// standing up from z when the description's value is above 0, else stepping down. Drawn with
// rysuj; its bottom line and top are appended to ElementyOpis2 and TrojkatyOpis. Returns the
// signed width and height in cm.
struct WymiarKraweznika {
  int32_t Szerokosc = 0;
  int32_t Wysokosc = 0;
};
WymiarKraweznika WstawKraweznikDomyslny(bool rysuj, const TypNawierzchniKrawedzie& opis, float x,
                                        float z, float strona);

}  // namespace tarvo2::makro
