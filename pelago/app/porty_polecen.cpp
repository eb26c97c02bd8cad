/*
 * Hands out one shared, writable hook set, empty until subsystems install theirs.
 */
#include "pelago/app/porty_polecen.h"

namespace pelago::app {

TPortyPolecen& PortyPolecen()
{
    static TPortyPolecen p;
    return p;
}

}  // namespace pelago::app
