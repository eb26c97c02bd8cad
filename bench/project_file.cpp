// Saving and opening a Tarvo2 project of a 20 km route with 2,000 cross-sections.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/text/cp1250.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/projekt.h"

namespace {

using namespace tarvo2;

// Fills the global project state by hand and computes nothing: route vertices, the grade line as
// rows of text, and the section table. Counts held apart from their tables are set to match them.
void DuzyProjekt() {
  ZmienneProg.NowyProjekt();
  const int nz = 41;  // 40 legs of 500 m
  ZalomyDane.resize(nz);
  for (int i = 0; i < nz; ++i) {
    auto& z = ZalomyDane[static_cast<size_t>(i)];
    z.Opis = std::to_string(i);
    z.WspY = 5000.0 + 500.0 * i;
    // A leg is sqrt(500^2 + 60^2) = 503.6 m long, so 40 legs make about 20.1 km, and an inner
    // vertex turns by 2 * atan(60 / 500), about 13.7 degrees.
    z.WspX = 6000.0 + ((i % 2) ? 60.0 : 0.0);
    if (i > 0 && i < nz - 1) {
      z.R = 800.0f;
      z.A1 = z.A2 = 200.0f;
    }
  }
  DaneUstawieniaTrasy.LiczbaZalomow = nz;
  ZalomyTrasy.assign(nz, {});
  WierszeNiwelety.clear();
  // 101 rows, from 0 to 20000 m. An even i gets radius 0, so the end rows 0 and 100 carry no
  // curve.
  for (int i = 0; i <= 100; ++i)
    WierszeNiwelety.push_back({std::to_string(i * 200), std::to_string(100 + (i % 3)), "",
                               i % 2 ? "5000" : "0"});
  wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  TabelaPP.assign(2000, DanePrzekroju{});
  for (size_t k = 0; k < TabelaPP.size(); ++k) {
    auto& p = TabelaPP[k];
    p.Pikietaz = 10.0 * static_cast<double>(k);
    p.Teren.Ilosc = 20;
    // Points are numbered from 1 and slot 0 is left as it was: i = 1 gives offset -18, i = 20
    // gives +20.
    for (int i = 1; i <= 20; ++i) p.Teren.Pkt[static_cast<size_t>(i)] = {-20.0f + 2.0f * i, 100.0f, {}};
    p.PktPowierzchniowe.Ilosc = 10;
    for (int i = 1; i <= 10; ++i)
      p.PktPowierzchniowe.Pkt[static_cast<size_t>(i)] = {-5.0f + i, 101.0f, {0.0f, 'N', -1}};
    p.NazwaPolowkiL = p.NazwaPolowkiP = "jezdnia";
    for (size_t r = 0; r < 5; ++r) p.PolowkaL[r] = p.PolowkaP[r] = {"3.50", "-2", "N1"};
  }
  IloscPP = 2000;
}

void BM_ZapisProjektu(benchmark::State& st) {
  DuzyProjekt();
  const std::string plik = (std::filesystem::temp_directory_path() / "bench_projekt.tvr").string();
  for (auto _ : st) benchmark::DoNotOptimize(projekt::ZapiszProjekt(plik, true).Ok);
  std::filesystem::remove(plik);
}
BENCHMARK(BM_ZapisProjektu)->Unit(benchmark::kMillisecond);

// Opening: the file read and put in place (the recomputation belongs to the route, profile and
// section benchmarks).
void BM_OdczytProjektu(benchmark::State& st) {
  DuzyProjekt();
  // Built once, before the loop, so neither composing the text nor disk access is timed.
  const std::string bajty = txt::Utf8ToCp1250(projekt::ZbudujProjekt().Tekst());
  const projekt::HakiProjektu zapisane = projekt::Haki;
  // The hooks are global: emptied so that opening calls none, and put back after the loop for
  // whatever runs next.
  projekt::Haki = {};
  for (auto _ : st) {
    const projekt::WynikOdczytu w = projekt::OdczytajProjektZTekstu(bajty, "b.tvr");
    if (!w.Ok) st.SkipWithError(w.Blad.c_str());  // a project refused measures nothing
    benchmark::DoNotOptimize(w.Ok);
  }
  projekt::Haki = zapisane;
  st.counters["bajty"] = static_cast<double>(bajty.size());
}
BENCHMARK(BM_OdczytProjektu)->Unit(benchmark::kMillisecond);

}  // namespace
