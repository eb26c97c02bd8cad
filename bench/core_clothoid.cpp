// Clothoid point and arc with two clothoids at a vertex: the inner loops of the route
// computation, the plan drawing of clothoids and the element pick.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tarvo2/core/klotka.h"
#include "tarvo2/core/trasa_stan.h"

// Heap allocations are counted (the replaced global new/delete pair is malloc/free, which the
// compiler cannot see through).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Heap allocations are counted so that each benchmark reports them per call ("alloc").
std::atomic<long> g_alokacje{0};

void* operator new(std::size_t n) {
  g_alokacje.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace tarvo2;

void ZapiszAlokacje(benchmark::State& state, long przed) {
  state.counters["alloc"] = benchmark::Counter(
      static_cast<double>(g_alokacje.load() - przed) / static_cast<double>(state.iterations()));
}

void BM_PunktKlotoidy(benchmark::State& state) {
  double s = 0.0;
  const long przed = g_alokacje.load();
  for (auto _ : state) {
    s += 0.37;
    if (s > 75.0) s = 0.0;
    TPunktXY p = OblKlotka.PunktKlotoidy(837.932, 0.0, 0.3, 300.0, 150.0, s);
    benchmark::DoNotOptimize(p);
  }
  ZapiszAlokacje(state, przed);
}
BENCHMARK(BM_PunktKlotoidy);

void BM_ElementyKlotoidy(benchmark::State& state) {
  double A = 100.0;
  const long przed = g_alokacje.load();
  for (auto _ : state) {
    A = A > 200.0 ? 100.0 : A + 0.5;
    TElementyKlotoidy e = OblKlotka.ElementyKlotoidy(300.0, A);
    benchmark::DoNotOptimize(e);
  }
  ZapiszAlokacje(state, przed);
}
BENCHMARK(BM_ElementyKlotoidy);

void BM_LukZKlotoidami(benchmark::State& state) {
  Vp = 50;
  ParamK = 0.5f;
  DeltaP = 0.009f;
  ParamB = 3;
  ParamI = 0.05f;
  Hmin = 0.5f;
  Hmax = 2.5f;
  TZalomTrasy z;
  float y4 = 1000.0f;
  const long przed = g_alokacje.load();
  for (auto _ : state) {
    y4 = y4 > 1200.0f ? 800.0f : y4 + 1.0f;
    OblKlotka.LukZKlotoidami(z, 0, 0, 1000, 0, 1000, 0, 2000, y4, 300, 150, 150);
    benchmark::DoNotOptimize(z);
  }
  ZapiszAlokacje(state, przed);
}
BENCHMARK(BM_LukZKlotoidami);

void BM_NajblizszyPunktKlotoidy(benchmark::State& state) {
  const long przed = g_alokacje.load();
  for (auto _ : state) {
    TPunktNaKlotoidzie w =
        OblKlotka.NajblizszyPunktKlotoidy(50, 870.0, 2.0, 837.932, 0.0, 0.0, 300.0, 150.0);
    benchmark::DoNotOptimize(w);
  }
  ZapiszAlokacje(state, przed);
}
BENCHMARK(BM_NajblizszyPunktKlotoidy);

}  // namespace
