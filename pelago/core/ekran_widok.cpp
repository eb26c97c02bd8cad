/*
 * Keeps the plan view in plain globals and works out new views from a box or a dragged window.
 * UstawWidokPlanu replaces only scale and centre; half sizes and letter scale stay as they were
 * until something else sets them. EkranNaX and EkranNaY build a fresh transform from these globals
 * on each call, so they follow every change at once. WidokWszystko and WidokOkna change nothing
 * themselves: the view they return counts only once it is passed to UstawWidokPlanu.
 */
#include "pelago/core/ekran_widok.h"

#include <algorithm>

namespace pelago {

double SrodekWidokuX = 0.0;
double SrodekWidokuY = 0.0;
double SkalaWidoku = 25.0;
double PolSzerokosci = 0.0;
double PolWysokosci = 0.0;
float CzynnikLiter = 4.0f;

void UstawWidokPlanu(const plat::Widok& w)
{
    SkalaWidoku = w.s;
    SrodekWidokuX = w.cx;
    SrodekWidokuY = w.cy;
}

double EkranNaX(int32_t kolumna) { return PrzeksztalceniePlanu().X(kolumna); }
double EkranNaY(int32_t wiersz) { return PrzeksztalceniePlanu().Y(wiersz); }

int32_t KolkoMyszy::Dodaj(int32_t delta)
{
    reszta_ += delta;
    // Division cuts toward zero, so the remainder keeps its sign: three deltas of -50 give 0, 0
    // and -1 and leave -30.
    const int32_t notches = reszta_ / 120;
    reszta_ -= notches * 120;
    return notches;
}

plat::Widok WidokWszystko(double xmin, double ymin, double xmax, double ymax, int32_t szerokosc,
                          int32_t wysokosc)
{
    plat::Widok w;
    w.cx = xmin + (xmax - xmin) * 0.5;
    w.cy = ymin + (ymax - ymin) * 0.5;
    const double sz = std::max(szerokosc - 5, 1);
    const double wy = std::max(wysokosc - 5, 1);
    const float dx = static_cast<float>((xmax - xmin) * 1000.0 / sz);
    const float dy = static_cast<float>((ymax - ymin) * 1000.0 / wy);
    w.s = dx >= dy ? dx : dy;
    return w;
}

plat::Widok WidokOkna(const plat::Przeksztalcenie& t, int32_t k1, int32_t y1, int32_t k2,
                      int32_t y2, int32_t szerokosc, int32_t wysokosc)
{
    if (k1 > k2)
        std::swap(k1, k2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (k2 - k1 < 50) {
        k1 -= 25;
        k2 = k1 + 25;
    }
    if (y2 - y1 < 50) {
        y1 -= 25;
        y2 = y1 + 25;
    }
    const float u = static_cast<float>((k2 - k1) * t.w.s / 1000.0);
    const float v = static_cast<float>((y2 - y1) * t.w.s / 1000.0);
    const double xa = t.X(k1), xb = t.X(k2);
    const double ya = t.Y(wysokosc - y1), yb = t.Y(wysokosc - y2);
    plat::Widok w = t.w;
    w.cx = xa + (xb - xa) * 0.5;
    w.cy = ya + (yb - ya) * 0.5;
    w.s = u > v ? u : v * static_cast<double>(szerokosc) / std::max(wysokosc, 1);
    return w;
}

}  // namespace pelago
