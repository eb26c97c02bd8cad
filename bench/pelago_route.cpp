// Pelago's route: a 50 km route of 500 vertices with clothoids computed, then 100,000 chainages
// asked for the point, the direction and the station record.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace {

using namespace pelago;

// A zigzag of 500 vertices 100 m apart along the first axis, 60 m across: every inner vertex
// turns by about 62 degrees with R = 60 and A1 = A2 = 45 (design speed 30 km/h).
void DlugaTrasa() {
  ZmienneProg.NowyModel();
  TabPdk.Oproznij();
  TParametryProjWiersz w;
  w.V = 30.0f;
  TabPdk.Dodaj(w);
  ZalomyDane.clear();
  for (int i = 0; i < 500; ++i) {
    TZalomDane z;
    z.X = 7430000.0 + i * 100.0;
    z.Y = 5600000.0 + (i % 2) * 60.0;
    if (i > 0 && i < 499) {
      z.R = 60.0f;
      z.A1 = z.A2 = 45.0f;
    }
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.IloscZalomow = 500;
  DaneUstawieniaTrasy.PrzesX1 = 7430000.0;
  DaneUstawieniaTrasy.PrzesY1 = 5600000.0;
}

std::vector<double> Piki() {
  const double dl = DaneUstawieniaTrasy.PikKon;
  std::vector<double> piki(100000);
  for (std::size_t i = 0; i < piki.size(); ++i)
    // a station's chainage is a Single: the point, the direction and the station record are
    // asked of the same value
    piki[i] = static_cast<float>(dl * static_cast<double>((i * 7919) % 100000) / 100000.0);
  return piki;
}

void BM_PelagoObliczTrase(benchmark::State& state) {
  DlugaTrasa();
  for (auto _ : state) {
    OblTrasa.ObliczTrase();
    benchmark::DoNotOptimize(ZalomyTrasy.Dane.data());
  }
  if (DaneUstawieniaTrasy.TrasaPoprawna != 1 || ZalomyTrasy[1].JestKlotoida != 1)
    state.SkipWithError("the route did not compute with clothoids");
}
BENCHMARK(BM_PelagoObliczTrase)->Unit(benchmark::kMillisecond);

// The whole task: compute, then per chainage the point, the direction and the station record.
void BM_PelagoTrasaIZapytania(benchmark::State& state) {
  DlugaTrasa();
  OblTrasa.ObliczTrase();
  const std::vector<double> piki = Piki();
  for (auto _ : state) {
    OblTrasa.ObliczTrase();
    for (double s : piki) {
      benchmark::DoNotOptimize(OblTrasa.PunktTrasyNaPik(s));
      benchmark::DoNotOptimize(OblTrasa.AzymutTrasyNaPik(s));
      benchmark::DoNotOptimize(OblTrasa.DaneNaPik(static_cast<float>(s)));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * piki.size()));
}
BENCHMARK(BM_PelagoTrasaIZapytania)->Unit(benchmark::kMillisecond);

void BM_PelagoPunktTrasyNaPik(benchmark::State& state) {
  DlugaTrasa();
  OblTrasa.ObliczTrase();
  const std::vector<double> piki = Piki();
  for (auto _ : state)
    for (double s : piki) benchmark::DoNotOptimize(OblTrasa.PunktTrasyNaPik(s));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * piki.size()));
}
BENCHMARK(BM_PelagoPunktTrasyNaPik)->Unit(benchmark::kMillisecond);

}  // namespace
