/*
 * Computes the centre and scale of a view, either from a range of coordinates or from a rectangle
 * drawn in the window. ZakresNiwelety builds a range of the kind that DopasujWidok turns into a
 * view. No state is kept between calls; the earlier view comes in as a parameter.
 */
#include "tarvo2/app/widoki.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"

namespace tarvo2::app {

Widok DopasujWidok(const Zakres& z, int32_t szerokosc, int32_t wysokosc, int32_t margines,
                   const Widok& poprzedni)
{
    const double w = std::max(szerokosc - margines, 1);
    const double h = std::max(wysokosc - margines, 1);
    Widok v;
    v.cx = (z.xmin + z.xmax) / 2.0;
    v.cy = (z.ymin + z.ymax) / 2.0;
    // The larger ratio wins so that both directions fit: 200 units over 1000 pixels and 50 over
    // 500 give 200 and 100, so 200.
    v.s = std::max(std::fabs(z.xmax - z.xmin) * 1000.0 / w, std::fabs(z.ymax - z.ymin) * 1000.0 / h);
    // A single point gives 0, and the negated test also catches NaN; the earlier scale then stays.
    if (!(v.s > 0.0) || !std::isfinite(v.s))
        v.s = poprzedni.s;
    if (!std::isfinite(v.cx) || !std::isfinite(v.cy)) {
        v.cx = poprzedni.cx;
        v.cy = poprzedni.cy;
    }
    return v;
}

Zakres ZakresNiwelety(double pikMin, double pikMax, double rzednaMin, double rzednaMax,
                      double wysokoscTabeli, const std::function<double(double)>& PikNaX,
                      const std::function<double(double)>& RzednaNaY)
{
    Zakres z;
    z.xmax = PikNaX(pikMax) + 2.0;
    z.xmin = PikNaX(pikMin) - 6.0;
    z.ymax = RzednaNaY(rzednaMax) + 2.0;
    z.ymin = RzednaNaY(rzednaMin) - wysokoscTabeli - 10.0;
    return z;
}

Widok ZoomOknem(RodzajWidoku rodzaj, const Widok& w, int32_t k1, int32_t r1, int32_t k2,
                int32_t r2, int32_t szerokosc, int32_t wysokosc,
                const std::function<double(int32_t)>& X, const std::function<double(int32_t)>& Y)
{
    int32_t lewa = std::min(k1, k2), prawa = std::max(k1, k2);
    int32_t dol = std::min(r1, r2), gora = std::max(r1, r2);
    const bool plan = rodzaj == RodzajWidoku::Plan;
    const int32_t minimum = plan ? 20 : 5;
    const int32_t krok = plan ? 10 : 2;
    // A click without dragging would give scale 0; moving one edge makes it 10 pixels wide in the
    // plan, 2 elsewhere.
    if (prawa - lewa < minimum)
        lewa -= krok;
    if (gora - dol < minimum)
        dol -= krok;
    Widok v = w;
    v.cx = (X(lewa) + X(prawa)) / 2.0;
    v.cy = (Y(wysokosc - dol) + Y(wysokosc - gora)) / 2.0;
    const double t = w.s * (prawa - lewa) / 1000.0;
    const double u = w.s * (gora - dol) / 1000.0;
    const double sz = std::max(szerokosc, 1);
    const double wy = std::max(wysokosc, 1);
    // In a plan window of 1000 by 500, t = 40 and u = 60 give 60 * 2 = 120.
    if (plan)
        v.s = t > u ? t : u * (sz / wy);
    else
        v.s = t > u ? t * (wy / sz) : u;
    return v;
}

}  // namespace tarvo2::app
