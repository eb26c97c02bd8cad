/*
 * Defines the two global settings objects of the cross-sections, starting from the header's
 * defaults.
 */
#include "tarvo2/core/przekroje_stan.h"

namespace tarvo2 {

TUstawieniaWidokuPP wlPPWidok;
TKoloryPrzekrojow kPP;

}  // namespace tarvo2
