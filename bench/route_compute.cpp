// Route computation and queries on a long route: 500 vertices with clothoids (about 58 km).
#include <benchmark/benchmark.h>

#include <vector>

#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"

namespace {

using namespace tarvo2;

// A zigzag of 500 vertices 100 m apart along x, 60 m across: every inner vertex turns by about
// 62 degrees with R = 60 and A1 = A2 = 45 (design speed 30 km/h).
void DlugaTrasa() {
  ZmienneProg.NowyProjekt();
  TabPdk.assign(1, TParametryProjWiersz{});
  TabPdk[0].Vp = 30.0f;
  ZalomyDane.clear();
  for (int i = 0; i < 500; ++i) {
    TZalomDane z;
    z.WspY = 5600000.0 + i * 100.0;
    z.WspX = 7430000.0 + (i % 2) * 60.0;
    if (i > 0 && i < 499) {
      // A clothoid is A^2 / R = 45^2 / 60 = 33.75 m long, which makes each tangent about 53 m. Two
      // of them fit in a leg of sqrt(100^2 + 60^2) = 116.6 m, so neighbouring curves do not
      // overlap.
      z.R = 60.0f;
      z.A1 = z.A2 = 45.0f;
    }
    z.KopiujNajazd = 1;
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = 500;
}

void BM_ObliczTrase(benchmark::State& state) {
  DlugaTrasa();
  for (auto _ : state) {
    OblTrasa.ObliczTrase();
    benchmark::DoNotOptimize(ZalomyTrasy.data());
  }
  // Vertex 0 is an end without a curve, so vertex 1 is the first that can show a clothoid.
  if (DaneUstawieniaTrasy.TrasaPoprawna != 1 || ZalomyTrasy[1].JestKlotoida != 1) {
    state.SkipWithError("the route did not compute with clothoids");
  }
}
BENCHMARK(BM_ObliczTrase)->Unit(benchmark::kMillisecond);

// 100,000 chainages spread over the whole route, one query per chainage.
template <typename Zapytanie>
void Zapytania(benchmark::State& state, Zapytanie z) {
  // The route must be computed before the chainages are made, as they are scaled by its end
  // chainage.
  DlugaTrasa();
  OblTrasa.ObliczTrase();
  const double dl = DaneUstawieniaTrasy.PikKoncowy;
  std::vector<double> piki(100000);
  // 7919 shares no factor with 100000, so each of the 100,000 positions comes up once, in
  // scattered order: i = 1 gives 0.07919 of the length, i = 13 gives 0.02947. The end itself is
  // not reached.
  for (size_t i = 0; i < piki.size(); ++i) piki[i] = dl * static_cast<double>((i * 7919) % 100000) / 100000.0;
  for (auto _ : state) {
    for (double s : piki) z(s);
  }
  // One iteration is a full pass over the chainages, so 1 ms per iteration means 10 ns per query.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * piki.size()));
}

void BM_PunktTrasyNaPik(benchmark::State& state) {
  Zapytania(state, [](double s) { benchmark::DoNotOptimize(OblTrasa.PunktTrasyNaPik(s)); });
}
BENCHMARK(BM_PunktTrasyNaPik)->Unit(benchmark::kMillisecond);

void BM_KierunekTrasyNaPik(benchmark::State& state) {
  Zapytania(state, [](double s) { benchmark::DoNotOptimize(OblTrasa.KierunekTrasyNaPik(s)); });
}
BENCHMARK(BM_KierunekTrasyNaPik)->Unit(benchmark::kMillisecond);

void BM_SzerokoscCalkowita(benchmark::State& state) {
  Zapytania(state, [](double s) {
    // The cast rounds the chainage: beyond 32768 m a float has steps of about 4 mm.
    benchmark::DoNotOptimize(OblRAM.SzerokoscCalkowitaL(static_cast<float>(s)));
  });
}
BENCHMARK(BM_SzerokoscCalkowita)->Unit(benchmark::kMillisecond);

void BM_SpadekPoprzeczny(benchmark::State& state) {
  Zapytania(state, [](double s) {
    benchmark::DoNotOptimize(OblRAM.SpadekPoprzeczny(static_cast<float>(s)));
  });
}
BENCHMARK(BM_SpadekPoprzeczny)->Unit(benchmark::kMillisecond);

}  // namespace
