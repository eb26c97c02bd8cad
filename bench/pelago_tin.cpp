// TIN generation of Pelago on survey-like point sets (random, about one point per 100 m2,
// default settings, basic method), both halves, beside a Delaunay triangulation of the same
// points by CGAL when it is installed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <random>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/warstwice.h"
#include "pelago/surfaces/zapytania.h"

#ifdef DROGI_CGAL
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

namespace {

using namespace pelago;

std::vector<TPunktNMT> Punkty(int64_t n) {
  std::mt19937_64 g(12345);
  const double bok = std::sqrt(static_cast<double>(n) * 100.0);
  std::uniform_real_distribution<double> u(0.0, bok), z(100.0, 120.0);
  std::vector<TPunktNMT> v(static_cast<size_t>(n));
  for (auto& p : v) {
    p.X = u(g);
    p.Y = u(g);
    p.Z = z(g);
  }
  return v;
}

void ZaladujNMT(const std::vector<TPunktNMT>& v) {
  NMT.Oproznij();
  NMT.Punkty = v;
  NMT.IloscPunktow = static_cast<int32_t>(v.size());
  wlNMT = TUstawieniaNMT{};
}

void BM_GenerowanieNMT(benchmark::State& st) {
  const auto v = Punkty(st.range(0));
  for (auto _ : st) {
    st.PauseTiming();
    ZaladujNMT(v);
    st.ResumeTiming();
    OblNMT.GenerujLinie();
    OblNMT.GenerujTrojkaty();
  }
  st.counters["linie"] = NMT.IloscLinii;
  st.counters["trojkaty"] = NMT.IloscTrojkatow;
}
// Parts of generation run on worker threads: the CPU time is the whole process's.
BENCHMARK(BM_GenerowanieNMT)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A grid of n x n cells of 1 m, two triangles each, levels on a wavy surface, in TEREN.
void SiatkaTEREN(int32_t n) {
  TEREN.Oproznij();
  auto z = [](double x, double y) { return 100.0 + 10.0 * std::sin(x / 50.0) * std::cos(y / 70.0); };
  for (int32_t j = 0; j <= n; ++j) {
    for (int32_t i = 0; i <= n; ++i) {
      TPunktNMT p;
      p.X = i;
      p.Y = j;
      p.Z = z(i, j);
      TEREN.DodajPunkt(p);
    }
  }
  auto pkt = [&](int32_t i, int32_t j) { return j * (n + 1) + i; };
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t i = 0; i < n; ++i) {
      for (int k = 0; k < 2; ++k) {
        const int32_t a = pkt(i, j), b = k ? pkt(i + 1, j + 1) : pkt(i + 1, j),
                      c = k ? pkt(i, j + 1) : pkt(i + 1, j + 1);
        TTrojkatNMT t;
        t.Punkt1 = a;
        t.Punkt2 = b;
        t.Punkt3 = c;
        const TPunktNMT &pa = TEREN.Punkty[a], &pb = TEREN.Punkty[b], &pc = TEREN.Punkty[c];
        t.X1 = pa.X; t.Y1 = pa.Y; t.Z1 = pa.Z;
        t.X2 = pb.X; t.Y2 = pb.Y; t.Z2 = pb.Z;
        t.X3 = pc.X; t.Y3 = pc.Y; t.Z3 = pc.Z;
        TEREN.DodajTrojkat(t);
      }
    }
  }
}

// Contours of a 2,000,000-triangle model at 100 levels.
void BM_Warstwice(benchmark::State& st) {
  SiatkaTEREN(1000);
  wlT = DaneUstawieniaWyswietlaniaNMT{};
  std::string k;
  for (auto _ : st) ObliczWarstwiceTEREN(k, 90.0f, 109.8f, 0.2f);
  st.counters["trojkaty"] = TEREN.IloscTrojkatow;
  st.counters["poziomy"] = PoziomyWarstwic.Ilosc;
  st.counters["kreski"] = Warstwice.Ilosc;
}
BENCHMARK(BM_Warstwice)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1,000,000 level queries on the same grid (the grid of triangles built first, included).
void BM_ZapytaniaRzednej(benchmark::State& st) {
  SiatkaTEREN(1000);
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(0.0, 1000.0);
  std::vector<std::pair<double, double>> q(1000000);
  for (auto& p : q) p = {u(g), u(g)};
  double suma = 0;
  for (auto _ : st) {
    const TSiatkaTrojkatow s(TEREN);
    for (const auto& [x, y] : q) {
      const int32_t t = s.OstatniTrojkat(x, y);
      if (t >= 0) suma += RzednaTrojkataTEREN(t, x, y);
    }
  }
  benchmark::DoNotOptimize(suma);
}
BENCHMARK(BM_ZapytaniaRzednej)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef DROGI_CGAL
void BM_DelaunayCGAL(benchmark::State& st) {
  using K = CGAL::Exact_predicates_inexact_constructions_kernel;
  using DT = CGAL::Delaunay_triangulation_2<K>;
  const auto v = Punkty(st.range(0));
  std::vector<K::Point_2> p;
  p.reserve(v.size());
  for (const auto& q : v) p.emplace_back(q.X, q.Y);
  size_t n = 0;
  for (auto _ : st) {
    DT dt;
    dt.insert(p.begin(), p.end());
    n = dt.number_of_faces();
    benchmark::DoNotOptimize(n);
  }
  st.counters["trojkaty"] = static_cast<double>(n);
}
BENCHMARK(BM_DelaunayCGAL)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
