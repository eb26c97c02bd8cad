/*
 * Gives the plan view's shared settings and scan data their definitions and start values.
 */
#include "tarvo2/core/plan_stan.h"

namespace tarvo2 {

KoloryTrasa kTrasa;
WlasnosciTGNiw wlTGNiw;
WlasnosciWAR wlWAR;
WlasnosciSkanTrasa wlSkan;
std::vector<WlasnosciSkany> Skany;
int32_t SzerokoscBitmapySkanu = 0;
int32_t WysokoscBitmapySkanu = 0;

}  // namespace tarvo2
