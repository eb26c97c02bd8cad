// Pelago's ground along a route over a quarry survey of about 300,000 points (benches with
// near-vertical walls, generated into a TIN by the program's own generator): all cross-sections
// of the route through the existing ground and a design surface, the terrain line of the route,
// and single sections as the preview and the half-sections cut them (no grid).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/text/numbers.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/linie_przekroju.h"
#include "pelago/road/przekroje.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/zapytania.h"
#include "tests/pelago/road/kamieniolom.h"

namespace {

using namespace pelago;

testy::TKamieniolom Kamieniolom() {
  testy::TKamieniolom k;
  k.Dlugosc = 1500.0;
  k.Lawy = 8;
  k.Szerokosc = 30.0;
  k.Krok = 2.0;
  k.Brzeg = 40.0;
  k.Kierunek = 0.35;
  return k;
}

// The model generated once: TEREN from the quarry's shots, the design surface the same
// triangles; a route along the pit (a bend of R = 900 with clothoids) with a section every
// 10 m of +-250 m.
bool Model() {
  static bool gotowy = false;
  static bool ok = false;
  if (gotowy) return ok;
  gotowy = true;
  ZmienneProg.NowyModel();
  const testy::TKamieniolom k = Kamieniolom();
  for (const TPunktNMT& p : k.Punkty()) TEREN.DodajPunkt(p);
  const std::string m = GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  std::fprintf(stderr, "%d points: %s\n", TEREN.IloscPunktow, m.c_str());
  WspP = TEREN;
  const double c = std::cos(k.Kierunek), s = std::sin(k.Kierunek);
  auto punkt = [&](double u, double v) {
    TZalomDane z;
    z.X = k.E0 + u * c - v * s;
    z.Y = k.N0 + u * s + v * c;
    return z;
  };
  TZalomDane z0 = punkt(-1000.0, -20.0), z1 = punkt(0.0, 40.0), z2 = punkt(1000.0, -20.0);
  z1.R = 900.0f;
  z1.A1 = z1.A2 = 200.0f;
  ZalomyDane = {z0, z1, z2};
  DaneUstawieniaTrasy.IloscZalomow = 3;
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  TabPdk.Oproznij();
  TParametryProjWiersz w;
  w.V = 80.0f;
  TabPdk.Dodaj(w);
  OblTrasa.ObliczTrase();
  if (DaneUstawieniaTrasy.TrasaPoprawna != 1) return false;
  wlPP.SzerL = -250.0f;
  wlPP.SzerP = 250.0f;
  wlpro.DomiarTrasa = 1;
  std::string blad;
  DodajPrzekrojeKrok("10", txt::FloatToStr(DaneUstawieniaTrasy.PikKon - 10.0f), "10", blad);
  std::fprintf(stderr, "route %.1f m, %d sections\n", DaneUstawieniaTrasy.PikKon, Przekroje.Ilosc);
  ok = Przekroje.Ilosc > 100;
  return ok;
}

void BM_ObliczPrzekroje(benchmark::State& state) {
  if (!Model()) {
    state.SkipWithError("no model");
    return;
  }
  int64_t punkty = 0;
  for (auto _ : state) {
    std::string k;
    ObliczPrzekroje(k, true, true, false);
    punkty = 0;
    for (const PrzekrojPoprzeczny& p : Przekroje) punkty += p.Teren.Ilosc + p.Proj.Ilosc;
  }
  state.counters["przekroje"] = Przekroje.Ilosc;
  state.counters["punkty"] = static_cast<double>(punkty);
}
BENCHMARK(BM_ObliczPrzekroje)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TerenNiwelety(benchmark::State& state) {
  if (!Model()) {
    state.SkipWithError("no model");
    return;
  }
  wlNMT.Eliminacja = 0;
  for (auto _ : state) {
    TWynikWpisu w;
    ObliczTerenNiweletyTrasa(0, w);
  }
  state.counters["punkty"] = TerenNiwelety.Ilosc;
}
BENCHMARK(BM_TerenNiwelety)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// 20 sections one by one without the grid, as the preview cuts its line.
void BM_PrzekrojPojedynczy(benchmark::State& state) {
  if (!Model()) {
    state.SkipWithError("no model");
    return;
  }
  int64_t punkty = 0;
  for (auto _ : state) {
    punkty = 0;
    for (int32_t i = 0; i < 20; ++i) {
      const float pik = Przekroje[i * 10].Pik;
      const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(pik, -250.0), b = OblTrasa.PunktOdsunietyNaPik(pik, 250.0);
      ListaPktPrzekroju t, p;
      PrzekrojTEREN(t, 0.0, a, b);
      PrzekrojPROJ(p, a, b);
      punkty += t.Ilosc + p.Ilosc;
    }
  }
  state.counters["punkty"] = static_cast<double>(punkty);
}
BENCHMARK(BM_PrzekrojPojedynczy)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
