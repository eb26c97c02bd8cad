// The plan view of the terrain editor's drawing area: its centre, scale and half sizes, the
// world <-> screen transform, and the view arithmetic of zoom, wheel, zoom to all and zoom
// window. World x grows to the right (east), y upwards (north); screen rows grow downwards.
#pragma once

#include <cstdint>

#include "common/platform/canvas.h"
#include "common/platform/widok.h"

namespace pelago {

// World point at the centre of the drawing area.
extern double SrodekWidokuX;
extern double SrodekWidokuY;
// Metres per 1000 pixels (25 at start).
extern double SkalaWidoku;
// Half the width and height of the drawing area in pixels (set by every plan repaint).
extern double PolSzerokosci;
extern double PolWysokosci;
// Letter scale of stroke-font texts (100 / SkalaWidoku after a plan repaint).
extern float CzynnikLiter;

// The current view as the shared view record and transform.
inline plat::Widok WidokPlanu() { return {SkalaWidoku, SrodekWidokuX, SrodekWidokuY}; }
void UstawWidokPlanu(const plat::Widok& w);
inline plat::Przeksztalcenie PrzeksztalceniePlanu() { return {WidokPlanu(), PolSzerokosci, PolWysokosci}; }

// Column and row of a world point, cut toward zero after clamping to the int32 range (inline:
// the plan converts millions of corners a repaint).
inline int32_t EkranX(double x) { return PrzeksztalceniePlanu().Kolumna(x); }
inline int32_t EkranY(double y) { return PrzeksztalceniePlanu().Wiersz(y); }
inline plat::Point EkranXY(double x, double y)
{
    const plat::Przeksztalcenie t = PrzeksztalceniePlanu();
    return {t.Kolumna(x), t.Wiersz(y)};
}
// World x of a column and world y of a row.
double EkranNaX(int32_t kolumna);
double EkranNaY(int32_t wiersz);

// ---- view arithmetic ----------------------------------------------------------------------

// Zoom steps: buttons and pop-up menu (the same on both), and one wheel notch.
inline constexpr double kPowieksz = 0.7;
inline constexpr double kPomniejsz = 1.4;
inline constexpr double kKolkoWDol = 1.1;
inline constexpr double kKolkoWGore = 0.9;

// Collects wheel deltas (120 per notch, smaller steps on touchpads) and gives whole notches.
class KolkoMyszy {
public:
    // Adds a delta (positive away from the user); returns the number of whole notches it
    // completes, positive up (away), negative down.
    int32_t Dodaj(int32_t delta);

private:
    int32_t reszta_ = 0;
};

// Zoom to all: the centre in the middle of the box; dx = (xmax - xmin) * 1000 / (width - 5)
// and dy likewise over the height, each as a 32-bit float; the scale is the larger (dx when
// equal). A drawing area of 5 pixels or less counts as one pixel.
plat::Widok WidokWszystko(double xmin, double ymin, double xmax, double ymax, int32_t szerokosc,
                          int32_t wysokosc);

// Zoom window of the plan between two corners given as (column, row counted from the bottom):
// the corners are put in order; a side under 50 pixels becomes 25 pixels ending at the first
// corner; u, v = side * scale / 1000 (32-bit floats); the centre is the middle of the corners
// through the transform t (rows counted from the top); the scale is u when u > v, else
// v * width / height.
plat::Widok WidokOkna(const plat::Przeksztalcenie& t, int32_t k1, int32_t y1, int32_t k2,
                      int32_t y2, int32_t szerokosc, int32_t wysokosc);

}  // namespace pelago
