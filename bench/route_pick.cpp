// The plan pick: the element and chainage of a point (NajblizszyElementT) on a long route, and
// the split of a large pasted block into profile table cells.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"

namespace {

using namespace tarvo2;

// The zigzag of route_compute: 500 vertices 100 m apart, R = 60, A1 = A2 = 45.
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
      z.R = 60.0f;
      z.A1 = z.A2 = 45.0f;
    }
    z.KopiujNajazd = 1;
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = 500;
  OblTrasa.ObliczTrase();
}

// 100,000 picks at points 3.5 m beside the axis, spread over the route; one pixel is a
// millimetre, the view centred on the route's start.
void BM_NajblizszyElementT100k(benchmark::State& state) {
  DlugaTrasa();
  SkalaEkranuT = 1.0;
  PolowaSzerokosciEkranu = 0;
  PolowaWysokosciEkranu = 0;
  SrodekEkranuXT = 0.0;
  SrodekEkranuYT = 0.0;
  const double dl = DaneUstawieniaTrasy.PikKoncowy;
  std::vector<std::pair<int32_t, int32_t>> piksele(100000);
  for (size_t i = 0; i < piksele.size(); ++i) {
    const double s = dl * static_cast<double>((i * 7919) % 100000) / 100000.0;
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
    piksele[i] = {static_cast<int32_t>(p.x * 1000.0), static_cast<int32_t>(-(p.y + 3.5) * 1000.0)};
  }
  size_t znalezione = 0;
  for (auto _ : state) {
    znalezione = 0;
    for (const auto& [k, w] : piksele) {
      TElementWskazanyT e;
      NajblizszyElementT(k, w, e);
      znalezione += e.Rodzaj != ' ';
    }
  }
  if (znalezione < piksele.size() * 9 / 10) state.SkipWithError("picks not found");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * piksele.size()));
}
BENCHMARK(BM_NajblizszyElementT100k)->Unit(benchmark::kMillisecond);

// The reference of the same run: 100,000 points of the axis at the picks' chainages
// (PunktTrasyNaPik: the element found by the chainage, a clothoid's point by its series).
void BM_PunktTrasyNaPik100k(benchmark::State& state) {
  DlugaTrasa();
  const double dl = DaneUstawieniaTrasy.PikKoncowy;
  std::vector<double> piki(100000);
  for (size_t i = 0; i < piki.size(); ++i) piki[i] = dl * static_cast<double>((i * 7919) % 100000) / 100000.0;
  double suma = 0.0;
  for (auto _ : state) {
    for (double s : piki) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
      suma += p.x + p.y;
    }
    benchmark::DoNotOptimize(suma);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * piki.size()));
}
BENCHMARK(BM_PunktTrasyNaPik100k)->Unit(benchmark::kMillisecond);

// A pasted block of 50,000 rows of three cells (150,000 cells).
void BM_PodzielSchowek150k(benchmark::State& state) {
  std::string tekst;
  for (int i = 0; i < 50000; ++i) tekst += std::to_string(i) + ",00\t101,25\t0,5\r\n";
  std::vector<std::string> w;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PodzielSchowek(tekst, w));
  }
  if (w.size() != 150000) state.SkipWithError("wrong cell count");
}
BENCHMARK(BM_PodzielSchowek150k)->Unit(benchmark::kMillisecond);

}  // namespace
