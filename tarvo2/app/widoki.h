// Scale and centre arithmetic of the three drawing views (plan, profile, cross-sections): fit to
// a box, stepped and wheel zoom, pan by drag, zoom by window. Plain functions without windows.
//
// A view shows the point (x, y) at column (x - cx) * 1000 / s + ox and row oy - (y - cy) * 1000 / s,
// both cut toward zero; (ox, oy) is the origin pixel. The scale s is the number of view units
// across 1000 pixels: a larger s shows more.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/platform/widok.h"

namespace tarvo2::app {

// The view, its transform and the pan are shared with the terrain editor.
using plat::Przeksztalcenie;
using plat::PrzesunWidok;
using plat::Widok;

// A box in view units.
struct Zakres {
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

// Centre = the middle of the box; s = the larger of |dx| * 1000 / (width - margin) and
// |dy| * 1000 / (height - margin). A box without extent (s not above 0) keeps the scale of
// `poprzedni`; a paint box no larger than the margin counts as one pixel.
Widok DopasujWidok(const Zakres& z, int32_t szerokosc, int32_t wysokosc, int32_t margines,
                   const Widok& poprzedni);

// The profile's box from its data extents through the sheet transforms: x from PikNaX(smallest
// station) - 6 to PikNaX(largest) + 2, y from RzednaNaY(lowest level) - band height - 10 to
// RzednaNaY(highest level) + 2.
Zakres ZakresNiwelety(double pikMin, double pikMax, double rzednaMin, double rzednaMax,
                      double wysokoscTabeli, const std::function<double(double)>& PikNaX,
                      const std::function<double(double)>& RzednaNaY);

// The default sheet box of the profile and of a cross-section page without a current section.
inline constexpr Zakres kZakresDomyslnyN{0.0, 0.0, 22.0, 28.5};

enum class RodzajWidoku { Plan, Arkusz };

// Zoom by window. The corners are the start point and the release point, each as (column, row
// counted from the bottom). The rectangle is put in order; a side shorter than 20 (plan) or 5
// (sheets) pixels moves its first edge 10 (plan) or 2 (sheets) pixels left or down. The centre
// is the middle of the rectangle in view units through X and Y (row counted from the top);
// t = s * width / 1000, u = s * height / 1000; plan: s = t when t > u, else u * w / h; sheets:
// s = t * h / w when t > u, else u.
Widok ZoomOknem(RodzajWidoku rodzaj, const Widok& w, int32_t k1, int32_t r1, int32_t k2,
                int32_t r2, int32_t szerokosc, int32_t wysokosc,
                const std::function<double(int32_t)>& X, const std::function<double(int32_t)>& Y);

// The wheel handlers act on every second notification.
struct PrzelacznikKolka {
    bool stan = false;
    // Flips the toggle; true when this notification is acted on.
    bool Powiadomienie()
    {
        const bool dzialaj = !stan;
        stan = !stan;
        return dzialaj;
    }
};

}  // namespace tarvo2::app
