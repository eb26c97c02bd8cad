// TIN generation of Pelago on survey-like point sets (random, about one point per 100 m2,
// default settings, basic method), both halves, beside a Delaunay triangulation of the same
// points by CGAL when it is installed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/obl_nmt.h"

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
BENCHMARK(BM_GenerowanieNMT)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
