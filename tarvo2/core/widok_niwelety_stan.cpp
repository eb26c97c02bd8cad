/*
 * Defines the shared profile view settings, which start at their declared defaults.
 */
#include "tarvo2/core/widok_niwelety_stan.h"

namespace tarvo2 {

TStanWidokuN StanWidokuN;
TOpisyTabN wlOpisyTab;
TUstawieniaRysNiw kGNiw;
TUstawieniaMas wlMas;

}  // namespace tarvo2
