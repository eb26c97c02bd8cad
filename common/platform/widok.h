// Scale and centre of a drawing view and its pixel <-> unit transform, shared by the views of
// both programs. Plain functions without windows.
//
// A view shows the point (x, y) at column (x - cx) * 1000 / s + ox and row oy - (y - cy) * 1000 / s,
// both cut toward zero (clamped to the int32 range first); (ox, oy) is the origin pixel. The scale
// s is the number of view units across 1000 pixels: a larger s shows more.
#pragma once

#include <cstdint>

#include "common/text/piksele.h"

namespace plat {

// Scale and centre of one view.
struct Widok {
    double s = 25.0;
    double cx = 0.0;
    double cy = 0.0;
};

// The view's pixel <-> unit transform with its origin pixel.
struct Przeksztalcenie {
    Widok w;
    double ox = 0.0, oy = 0.0;
    // inline: the drawing loops convert millions of corners a repaint
    int32_t Kolumna(double x) const { return txt::PikselTrunc((x - w.cx) * 1000.0 / w.s + ox); }
    int32_t Wiersz(double y) const { return txt::PikselTrunc(oy - (y - w.cy) * 1000.0 / w.s); }
    double X(int32_t kolumna) const;
    double Y(int32_t wiersz) const;
};

// Pan by drag: the centre for the pointer at (x, y) given the start point (column, row counted
// from the bottom of the paint box), the centre at the start and the paint-box height.
Widok PrzesunWidok(const Widok& naStarcie, int32_t startKolumna, int32_t startWierszOdDolu,
                   int32_t x, int32_t y, int32_t wysokosc);

}  // namespace plat
