/*
 * Holds the two shared hook tables, their hooks empty until assigned.
 */
#include "pelago/core/ekran_okno.h"

namespace pelago {

TOknoGlowne& OknoGlowne()
{
    static TOknoGlowne o;
    return o;
}

TWarstwyPlanu& WarstwyPlanu()
{
    static TWarstwyPlanu w;
    return w;
}

}  // namespace pelago
