// Cross-section computation: the checking driver over 2000 sections of 60 terrain points with
// two half templates, and the earthwork table of them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/tabele_pp.h"

namespace {

using namespace tarvo2;

// Projekt rebuilds the shared section state and its ports, so each benchmark calls it once before
// its timed loop. The first benchmark times ObliczPrzekroje; the second runs that computation once
// untimed, then times only PiszTabeleRobotZiemnych, whose output goes to an in-memory report
// attached through PortyPP().
void Projekt(int32_t ile) {
  ResetujStanPrzekrojow();
  PrzywrocDomyslnePortyPP();
  PortyPP().RzednaNiweletyGlownej = [](WynikRzednej& w, double pik) {
    w.Poprawna = true;
    w.Pik = pik;
    w.Rzedna = 100.0 + 0.002 * pik;
  };
  PortyPP().RzednaTerenuNiwelety = [](WynikRzednej& w, double) { w.Poprawna = false; };
  // This level stays 1.5 m below the main grade line, since both rise by 0.002: at station 1000
  // they give 100.5 and 102.
  PortyPP().RzednaNiweletyXYNr = [](int32_t, WynikRzednej& w, double pik) {
    w.Poprawna = true;
    w.Rzedna = 98.5 + 0.002 * pik;
  };
  wlPP.Polowkowa = 1;
  for (int32_t i = 0; i < ile; ++i) {
    DanePrzekroju p;
    p.Pikietaz = 20.0 * i;
    p.Teren.Ilosc = 60;
    for (int32_t k = 1; k <= 60; ++k) {
      // Points are numbered from 1, and 60 points leave 59 gaps, so x runs from -30 at k = 1 to 30
      // at k = 60.
      const float x = -30.0f + (k - 1) * (60.0f / 59.0f);
      p.Teren.Pkt[static_cast<size_t>(k)].Odc = x;
      p.Teren.Pkt[static_cast<size_t>(k)].Rze =
          static_cast<float>(100.0 + 0.002 * p.Pikietaz + 1.5 * std::sin(0.2 * x + 0.01 * i));
      p.Teren.Pkt[static_cast<size_t>(k)].Typ =
          TTypNawierzchni{0.2f, (k % 7 == 0) ? 'N' : 'H', -1};
    }
    const WierszParametru w[] = {{"odlTG", "spTG", "0.5N"}, {"1.0", "-4%", "0.3D"},
                                 {"0.0", "-0.15K", ""},     {"R", "1:1.5", ""},
                                 {"1.0", "0", ""},          {"T", "1:1.5", "0.2H"}};
    for (size_t r = 0; r < 6; ++r) p.PolowkaL[r] = p.PolowkaP[r] = w[r];
    TabelaPP.push_back(p);
  }
  // push_back does not touch this separate count, so it is set here to match the rows added.
  IloscPP = ile;
  NrBiezacegoPP = 0;
}

void BM_ObliczPrzekroje2000(benchmark::State& state) {
  Projekt(2000);
  for (auto _ : state) {
    WynikObliczenPP w;
    OblPP.ObliczPrzekroje(0, w);
    benchmark::DoNotOptimize(w.Ok);
  }
  state.counters["sections"] = 2000;
}
BENCHMARK(BM_ObliczPrzekroje2000)->Unit(benchmark::kMillisecond);

void BM_TabelaRobotZiemnych2000(benchmark::State& state) {
  Projekt(2000);
  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(0, w);
  TekstWPamieci raport;
  PortyPP().Raport = &raport;
  for (auto _ : state) {
    PObliczenia.PiszTabeleRobotZiemnych(false);
    benchmark::DoNotOptimize(raport.Linie.size());
  }
  // raport is local, so the port has to drop its address before the function returns.
  PortyPP().Raport = nullptr;
}
BENCHMARK(BM_TabelaRobotZiemnych2000)->Unit(benchmark::kMillisecond);

}  // namespace
