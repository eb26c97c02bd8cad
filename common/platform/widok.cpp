/*
 * Turns pixels back into view units and moves the centre during a drag; rows grow downward and y
 * upward, so Y subtracts the row from the origin.
 */
#include "common/platform/widok.h"

#include "common/text/numbers.h"
#include "common/text/piksele.h"

namespace plat {

double Przeksztalcenie::X(int32_t kolumna) const { return (kolumna - ox) * w.s / 1000.0 + w.cx; }

double Przeksztalcenie::Y(int32_t wiersz) const { return (oy - wiersz) * w.s / 1000.0 + w.cy; }

Widok PrzesunWidok(const Widok& naStarcie, int32_t startKolumna, int32_t startWierszOdDolu,
                   int32_t x, int32_t y, int32_t wysokosc)
{
    Widok v = naStarcie;
    // With s = 25, dragging 40 pixels right lowers cx by 1.
    v.cx = static_cast<double>(startKolumna - x) * naStarcie.s / 1000.0 + naStarcie.cx;
    v.cy = static_cast<double>(startWierszOdDolu + y - wysokosc) * naStarcie.s / 1000.0 +
           naStarcie.cy;
    return v;
}

}  // namespace plat
