// The section list: adding 2,000 sections through the list's commands (by step, and one by one
// in increasing and in shuffled order of stations).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"

namespace {

using namespace tarvo2;

void Puste(benchmark::State& state) {
  state.PauseTiming();
  TabelaPP.clear();
  IloscPP = 0;
  state.ResumeTiming();
}

// "Dodaj przekroje" from 0 to 19,990 every 10 m: 2,000 sections.
void BM_DodajPrzekrojeKrokiem2000(benchmark::State& state) {
  ZmienneProg.NowyProjekt();
  for (auto _ : state) {
    Puste(state);
    int32_t n = 0;
    listapp::DodajPrzekrojeKrokiem("0", "19990", "10", false, &n);
    if (n != 2000) state.SkipWithError("wrong count");
  }
}
BENCHMARK(BM_DodajPrzekrojeKrokiem2000)->Unit(benchmark::kMillisecond);

// "Dodaj" 2,000 times, the stations in the given order.
void Pojedynczo(benchmark::State& state, bool wymieszane) {
  ZmienneProg.NowyProjekt();
  std::vector<std::string> teksty;
  for (int i = 0; i < 2000; ++i) {
    const int k = wymieszane ? (i * 7919) % 2000 : i;
    teksty.push_back(txt::FormatFloat("0.00", 10.0 * k));
  }
  for (auto _ : state) {
    Puste(state);
    for (const std::string& t : teksty) listapp::DodajZTekstu(t, false);
    if (TabelaPP.size() != 2000) state.SkipWithError("wrong count");
  }
}
void BM_Dodaj2000Rosnaco(benchmark::State& state) { Pojedynczo(state, false); }
void BM_Dodaj2000Wymieszane(benchmark::State& state) { Pojedynczo(state, true); }
BENCHMARK(BM_Dodaj2000Rosnaco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dodaj2000Wymieszane)->Unit(benchmark::kMillisecond);

}  // namespace
