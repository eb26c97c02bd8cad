#include "tarvo2/core/przekroje_stan.h"

namespace tarvo2 {

TUstawieniaWidokuPP wlPPWidok;
TKoloryPrzekrojow kPP;
std::array<TSchowekPP, 3> SchowkiPP;

}  // namespace tarvo2
