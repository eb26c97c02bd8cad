// Terrain sampling from an imported model of about a million triangles with break lines: the
// index build, a million point samples, the profile and 2,000 sections of a 20 km route, and the
// read of the model file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "common/text/numbers.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/nmt_plik.h"
#include "tarvo2/sections/nmt_probkowanie.h"

namespace {

using namespace tarvo2;

constexpr int kNx = 2830, kNy = 177;  // 2 x 2829 x 176 = 995,808 triangles
constexpr double kKrok = 7.07;       // 20 km x 1.24 km

double Z(double x, double y) { return 100.0 + 5.0 * std::sin(x / 300.0) + 3.0 * std::cos(y / 200.0); }

// The grid model in local coordinates: a break line along every tenth row and every fiftieth
// column, or (`boki`) every side of every triangle a line, as a generated survey holds them.
void Model(bool boki = false) {
  ZmienneProg.NowyProjekt();
  PunktyNMT.clear();
  TrojkatyNMT.clear();
  LinieNMT.clear();
  PunktyNMT.reserve(static_cast<size_t>(kNx) * kNy);
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i) {
      const double x = i * kKrok, y = j * kKrok - 600.0;
      PunktyNMT.push_back({x, y, Z(x, y), j % 10 == 0});
    }
  auto p = [](int i, int j) { return j * kNx + i; };
  TrojkatyNMT.reserve(2u * (kNx - 1) * (kNy - 1));
  for (int j = 0; j + 1 < kNy; ++j)
    for (int i = 0; i + 1 < kNx; ++i) {
      for (auto [a, b, c] : {std::tuple{p(i, j), p(i + 1, j), p(i + 1, j + 1)},
                             std::tuple{p(i, j), p(i + 1, j + 1), p(i, j + 1)}}) {
        TTrojkatModelu t;
        t.Pkt1 = a, t.Pkt2 = b, t.Pkt3 = c;
        t.Naw = (i / 50) % 2 ? "0,30H" : "0,20N";
        TrojkatyNMT.push_back(std::move(t));
      }
    }
  auto linia = [](int32_t a, int32_t b) {
    TLiniaModelu l;
    l.Pkt1 = a, l.Pkt2 = b;
    LinieNMT.push_back(l);
  };
  if (boki) {
    // row by row: the sides along the row, up the columns and the diagonals
    LinieNMT.reserve(3u * kNx * kNy);
    for (int j = 0; j < kNy; ++j)
      for (int i = 0; i < kNx; ++i) {
        if (i + 1 < kNx) linia(p(i, j), p(i + 1, j));
        if (j + 1 < kNy) linia(p(i, j), p(i, j + 1));
        if (i + 1 < kNx && j + 1 < kNy) linia(p(i, j), p(i + 1, j + 1));
      }
  } else {
    for (int j = 0; j < kNy; j += 10)
      for (int i = 0; i + 1 < kNx; ++i) linia(p(i, j), p(i + 1, j));
    // cross lines: every 50th column
    for (int i = 0; i < kNx; i += 50)
      for (int j = 0; j + 1 < kNy; ++j) linia(p(i, j), p(i, j + 1));
  }
  WlasnosciNMT.JestNMT = true;
  ZmienionoNMT();
}

// A 20 km route over the model: a zigzag of 21 vertices with arcs and clothoids, sections every
// 10 m.
void Trasa() {
  ZalomyDane.clear();
  for (int i = 0; i <= 20; ++i) {
    TZalomDane z;
    z.WspY = 50.0 + i * 990.0;
    z.WspX = (i % 2) * 150.0 - 75.0;
    if (i > 0 && i < 20) {
      z.R = 800.0f;
      z.A1 = z.A2 = 250.0f;
    }
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
  OblTrasa.ObliczTrase();
  TabelaPP.clear();
  for (int k = 0; k < 2000; ++k) {
    DanePrzekroju p;
    p.Pikietaz = DaneUstawieniaTrasy.PikPoczatkowy + 5.0 + k * 9.9;
    TabelaPP.push_back(p);
  }
  IloscPP = static_cast<int32_t>(TabelaPP.size());
}

// The grids a sampling builds at its first question: a place and a segment.
void Indeksy() {
  benchmark::DoNotOptimize(nmt::TrojkatNaModelu(100.0, 10.0));
  nmt::PrzecieciaOdcinka(false, 0.0, 100.0, 10.0, 101.0, 11.0);
  PunktyOdczytuNMT.clear();
}

// Argument 1: every side of every triangle a line. Built once before the timing, so that each
// build timed is the work of the build (its memory as a model of that size leaves it).
void BM_IndeksNMT(benchmark::State& state) {
  Model(state.range(0) != 0);
  Indeksy();
  for (auto _ : state) {
    ZmienionoNMT();
    Indeksy();
  }
  state.counters["trojkaty"] = static_cast<double>(TrojkatyNMT.size());
  state.counters["linie"] = static_cast<double>(LinieNMT.size());
}
BENCHMARK(BM_IndeksNMT)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(0)->Arg(1);

void BM_PunktNaModelu(benchmark::State& state) {
  Model();
  std::mt19937 g(1);
  std::uniform_real_distribution<double> ux(0.0, (kNx - 1) * kKrok), uy(-600.0, (kNy - 1) * kKrok - 600.0);
  std::vector<std::pair<double, double>> m(1000000);
  for (auto& p : m) p = {ux(g), uy(g)};
  nmt::TrojkatNaModelu(0, 0);  // the index
  int64_t znalezione = 0;
  for (auto _ : state) {
    nmt::TPunktZnaleziony p;
    for (const auto& [x, y] : m) {
      nmt::PunktNaModelu(p, 0.0, x, y);
      znalezione += p.Jest;
    }
  }
  if (znalezione == 0) state.SkipWithError("no sample found");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * m.size()));
}
BENCHMARK(BM_PunktNaModelu)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NiweletaIPrzekroje20km(benchmark::State& state) {
  Model(state.range(0) != 0);
  Trasa();
  if (!DaneUstawieniaTrasy.TrasaPoprawna) state.SkipWithError("the route did not compute");
  Indeksy();
  for (auto _ : state) {
    nmt::OdczytajOsTrasy();
    nmt::SortujOdczyt();
    nmt::EliminujOdczytNiwelety(0.01f, 1.0f);
    for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) {
      nmt::OdczytajPrzekroj(i, -10.0, 10.0);
      nmt::SortujOdczyt();
      nmt::EliminujOdczytPrzekroju(0.01f, 1.0f);
      nmt::OdczytDoPrzekroju(i);
    }
  }
  state.counters["probki_osi"] = static_cast<double>(LiczbaWszystkichNMT);
}
BENCHMARK(BM_NiweletaIPrzekroje20km)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

void BM_WczytajMTP(benchmark::State& state) {
  Model();
  const std::string plik = (std::filesystem::temp_directory_path() / "bench_teren.mtp").string();
  {
    std::FILE* f = std::fopen(plik.c_str(), "wb");
    std::string b;
    auto l = [&](const std::string& s) {
      b += s;
      b += "\r\n";
      if (b.size() > (1u << 20)) std::fwrite(b.data(), 1, b.size(), f), b.clear();
    };
    auto n = [&](double v) { l(txt::FormatFloat("0.000", v)); };
    for (int i = 0; i < 8; ++i) l("*");
    l("#Wspolrzedne200TEREN#");
    l(std::to_string(PunktyNMT.size()));
    for (const auto& p : PunktyNMT) n(p.X), n(p.Y), n(p.Z), l(p.wLinii ? "T" : "N"), l("0"), l("");
    l("#Linie200TEREN#");
    l(std::to_string(LinieNMT.size()));
    for (const auto& x : LinieNMT) {
      const TKonceLinii k = KonceLinii(x);
      n(k.X1), n(k.Y1), n(k.Z1), l(std::to_string(x.Pkt1)), n(k.X2), n(k.Y2), n(k.Z2);
      l(std::to_string(x.Pkt2)), l("0"), l("T");
      for (int k = 0; k < 5; ++k) l("N");
    }
    l("#Trojkaty200TEREN#");
    l(std::to_string(TrojkatyNMT.size()));
    for (const auto& t : TrojkatyNMT) {
      for (int k = 0; k < 3; ++k) l("0");
      l(std::to_string(t.Pkt1)), l(std::to_string(t.Pkt2)), l(std::to_string(t.Pkt3));
      n(WierzcholekNMT(t, 0).X), n(WierzcholekNMT(t, 0).Y), l(t.Naw.Tekst()), l("N"), l("clSilver");
    }
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
  for (auto _ : state) {
    const auto w = nmtplik::WczytajTerenMTP(plik);
    if (!w.Ok) state.SkipWithError(w.Blad.c_str());
  }
  std::filesystem::remove(plik);
}
BENCHMARK(BM_WczytajMTP)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
