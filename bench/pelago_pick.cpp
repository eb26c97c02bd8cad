// The picks of one mouse move on Pelago's drawing area over 1,000,000 triangles: the nearest
// point, the nearest break line, the triangle under the cursor and the TEREN point snap, at
// 10,000 cursor positions with the whole model in view and with 1 % of it; and the rebuild of
// the indexes after a change. Figures in bench/README.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "common/runtime/wolne_watki.h"

#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/indeks_ekranu.h"
#include "pelago/screen/indeks_rysunku.h"

namespace {

using namespace pelago;

// 500 x 1000 cells of 2 m x 1 m, two triangles each: 1,000,000 triangles, about 1,500,000 lines.
void Model(TZbiorNMT& z) {
  if (z.IloscTrojkatow == 1000000) return;
  z.Oproznij();
  const int n = 500, m = 1000;
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i <= n; ++i) {
      TPunktNMT p;
      p.X = 2.0 * i;
      p.Y = j;
      p.Z = 100.0 + 0.01 * i;
      z.DodajPunkt(p);
    }
  auto k = [n](int i, int j) { return j * (n + 1) + i; };
  auto linia = [&](int a, int b) {
    TLiniaNMT l;
    l.PunktA = a;
    l.PunktB = b;
    z.KonceZPunktow(l);
    z.DodajLinie(l);
  };
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < n; ++i) {
      linia(k(i, j), k(i + 1, j));
      linia(k(i, j), k(i, j + 1));
      linia(k(i, j), k(i + 1, j + 1));
      TTrojkatNMT t;
      t.Punkt1 = k(i, j);
      t.Punkt2 = k(i + 1, j);
      t.Punkt3 = k(i + 1, j + 1);
      z.RogiZPunktow(t);
      z.DodajTrojkat(t);
      t.Punkt2 = k(i + 1, j + 1);
      t.Punkt3 = k(i, j + 1);
      z.DodajTrojkat(t);
    }
}

void Przygotuj(double skala) {
  Model(NMT);
  if (TEREN.IloscPunktow != NMT.IloscPunktow) {  // the snap's TEREN points
    TEREN.Oproznij();
    TEREN.Punkty = NMT.Punkty;
    TEREN.IloscPunktow = NMT.IloscPunktow;
  }
  SrodekWidokuX = 500;
  SrodekWidokuY = 500;
  SkalaWidoku = skala;
  PolSzerokosci = 500;
  PolWysokosci = 500;
  wlpro.rTEREN = 1;
  wlpro.rPROJ = 0;
  wlpro.rMapa = 0;
  Pomoce.Snapy = 1;
}

void Ruchy(benchmark::State& state, double skala) {
  Przygotuj(skala);
  std::mt19937 g(7);
  std::uniform_int_distribution<int32_t> px(0, 999);
  std::vector<std::pair<int32_t, int32_t>> kursory(10000);
  for (auto& c : kursory) c = {px(g), px(g)};
  TPunktWskazany p;
  TLiniaWskazana l;
  TTrojkatWskazany t;
  EkranEdit.NajblizszyPunktNMT(0, 0, p);  // the indexes are built before the timing
  EkranEdit.NajblizszaLiniaNMT(0, 0, l);
  EkranEdit.TrojkatNMTPodKursorem(0, 0, t);
  SzukajSnapu(0, 0);
  for (auto _ : state) {
    for (const auto& [x, y] : kursory) {
      EkranEdit.NajblizszyPunktNMT(x, y, p);
      EkranEdit.NajblizszaLiniaNMT(x, y, l);
      EkranEdit.TrojkatNMTPodKursorem(x, y, t);
      SzukajSnapu(x, y);
      benchmark::DoNotOptimize(p);
      benchmark::DoNotOptimize(l);
      benchmark::DoNotOptimize(t);
    }
  }
  state.counters["us_na_ruch"] =
      benchmark::Counter(static_cast<double>(kursory.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

void BM_RuchWszystko(benchmark::State& state) { Ruchy(state, 1000.0); }
void BM_RuchZoom1Procent(benchmark::State& state) { Ruchy(state, 100.0); }

void BM_PrzebudowaIndeksow(benchmark::State& state) {
  Przygotuj(1000.0);
  TPunktWskazany p;
  TLiniaWskazana l;
  TTrojkatWskazany t;
  for (auto _ : state) {
    UniewaznijIndeksyEkranu();
    EkranEdit.NajblizszyPunktNMT(500, 500, p);
    EkranEdit.NajblizszaLiniaNMT(500, 500, l);
    EkranEdit.TrojkatNMTPodKursorem(500, 500, t);
    benchmark::DoNotOptimize(t);
  }
}

void Obciazenie(benchmark::State& state) {
  double obc[3];
  if (getloadavg(obc, 3) > 0) state.counters["obciazenie"] = obc[0];
  state.counters["watki"] = rt::WolneWatki();  // the threads the plan's index may take
}

// The plan's indexes of the model's triangles, lines and points as its first drawing after an
// open makes them (fresh lists); argument 1: with the grid that the first view of part of the
// model makes (1 % of the area).
void BM_IndeksyPlanu(benchmark::State& state) {
  Przygotuj(1000.0);
  const bool siatka = state.range(0) == 1;
  std::vector<int32_t> w;
  for (auto _ : state) {
    TIndeksyPlanu ix;
    const TIndeksRysunku& t = IndeksTrojkatow(NMT, ix.TrojkatyTEREN);
    const TIndeksRysunku& l = IndeksLinii(NMT, ix.LinieTEREN);
    const TIndeksRysunku& p = IndeksPunktow(NMT, ix.PunktyTEREN);
    if (siatka) {
      t.WWidoku(450, 450, 550, 550, w);
      l.WWidoku(450, 450, 550, 550, w);
      p.WWidoku(450, 450, 550, 550, w);
    }
    benchmark::DoNotOptimize(w);
  }
  Obciazenie(state);
}

// Limit: the boxes of the same records read once (the points of every line and triangle),
// folded into the model's extent, nothing kept.
void BM_LimitPudelek(benchmark::State& state) {
  Przygotuj(1000.0);
  const TZbiorNMT& z = NMT;
  for (auto _ : state) {
    double a = 1e300, b = -1e300;
    for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
      const TRogiNMT r = z.Rogi(i);
      a = std::min({a, r.X1, r.X2, r.X3, r.Y1, r.Y2, r.Y3});
      b = std::max({b, r.X1, r.X2, r.X3, r.Y1, r.Y2, r.Y3});
    }
    for (int32_t i = 0; i < z.IloscLinii; ++i) {
      const TKonceNMT k = z.Konce(i);
      a = std::min({a, k.XA, k.XB, k.YA, k.YB});
      b = std::max({b, k.XA, k.XB, k.YA, k.YB});
    }
    for (int32_t i = 0; i < z.IloscPunktow; ++i) {
      const TPunktNMT& q = std::as_const(z.Punkty)[static_cast<size_t>(i)];
      a = std::min({a, q.X, q.Y});
      b = std::max({b, q.X, q.Y});
    }
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
  Obciazenie(state);
}

BENCHMARK(BM_RuchWszystko)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuchZoom1Procent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrzebudowaIndeksow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndeksyPlanu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LimitPudelek)->Unit(benchmark::kMillisecond);

}  // namespace
