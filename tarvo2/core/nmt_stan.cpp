#include "tarvo2/core/nmt_stan.h"

namespace tarvo2 {

TWlasnosciNMT WlasnosciNMT;
std::vector<PunktNMT> PunktyNMT;
std::vector<LiniaNMT> LinieNMT;
std::vector<TrojkatNMT> TrojkatyNMT;
std::vector<PunktProbkowanyNMT> TerenProbkowany;
std::vector<PunktProbkowanyNMT> ZnacznikiNMT1;
std::vector<PunktProbkowanyNMT> ZnacznikiNMT2;

}  // namespace tarvo2
