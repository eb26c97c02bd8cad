#include "tarvo2/core/nmt_stan.h"

namespace tarvo2 {

TWlasnosciNMT WlasnosciNMT;
std::vector<TPunktModelu> PunktyNMT;
std::vector<TLiniaModelu> LinieNMT;
std::vector<TTrojkatModelu> TrojkatyNMT;
std::vector<TPunktOdczytuNMT> PunktyOdczytuNMT;
int32_t LiczbaWszystkichNMT = 0;
std::vector<TPunktNiwNMT> PunktyNiwNMT;
std::vector<TPunktNiwNMT> PunktyUsunieteNMT;
int32_t LiczbaNiwNMT = 0;
int32_t LiczbaUsunietychNMT = 0;
int32_t PominieteOdczytuNMT = 0;

namespace {
uint64_t wersja = 1;
}
uint64_t WersjaNMT() { return wersja; }
void ZmienionoNMT() { ++wersja; }

}  // namespace tarvo2
