// Grade line of 300 vertices with vertical curves: the whole recompute, and 100,000 level
// queries spread over it (the profile sheet and the cross-sections ask one per drawn point).
#include <benchmark/benchmark.h>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/undo_redo.h"

namespace {

using namespace tarvo2;

// 300 vertices 50 m apart, grades alternating +-2 %, every inner vertex with R = 2000 m.
void Niweleta300() {
  ResetujStanNiwelety();
  WierszeNiwelety.clear();
  double rze = 100;
  for (int i = 0; i < 300; ++i) {
    const double r = (i == 0 || i == 299) ? 0 : 2000;
    WierszeNiwelety.push_back({LiczbaNaTekstNiw(i * 50.0, 2), LiczbaNaTekstNiw(rze, 2), "",
                               LiczbaNaTekstNiw(r, 2)});
    rze += (i % 2 == 0) ? 1.0 : -1.0;
  }
  wlNiw.Liczba = 300;
}

void BM_PrzeliczNiwelety300(benchmark::State& state) {
  Niweleta300();
  for (auto _ : state) {
    PrzeliczNiwelety();
    benchmark::DoNotOptimize(ElementyNiwelety.data());
  }
}
BENCHMARK(BM_PrzeliczNiwelety300)->Unit(benchmark::kMicrosecond);

void BM_RzednaNiweletyGlownej100k(benchmark::State& state) {
  Niweleta300();
  PrzeliczNiwelety();
  const double koniec = 299 * 50.0;
  for (auto _ : state) {
    double suma = 0;
    for (int k = 0; k < 100000; ++k) {
      WynikRzednej w{};
      RzednaNiweletyGlownej(w, koniec * k / 100000.0);
      suma += w.Rzedna;
    }
    benchmark::DoNotOptimize(suma);
  }
}
BENCHMARK(BM_RzednaNiweletyGlownej100k)->Unit(benchmark::kMillisecond);

}  // namespace
