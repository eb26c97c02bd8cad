// The DXF underlay import: a survey map of 200,000 LINE entities (a tenth of them repeats, half
// of those reversed) read, checked for repeats and stored; and the repeat check alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/podklad_dxf.h"

namespace {

using namespace tarvo2;

// Mapa generates the segments from a fixed seed, so every benchmark works on the same map.
// PlikMapy writes them to a temporary DXF file, which the full import and the CzytajMapeDXF
// reading take as input and remove after timing. The repeat check alone skips the file and feeds
// the segments straight to TImportPodkladu.
struct Odcinek {
  double x1, y1, x2, y2;
};

// 180,000 distinct segments of a 2 km square map plus 20,000 repeats (within 0.005 m).
std::vector<Odcinek> Mapa() {
  std::mt19937 g(11);
  // Each repeated coordinate moves by at most 0.004; rounding both copies to three decimals in the
  // file can add 0.001, which still keeps them within 0.005.
  std::uniform_real_distribution<double> p(0.0, 2000.0), d(-20.0, 20.0), e(-0.004, 0.004);
  std::vector<Odcinek> w;
  w.reserve(200000);
  for (int i = 0; i < 180000; ++i) {
    const double x = 5600000.0 + p(g), y = 7430000.0 + p(g);
    w.push_back({x, y, x + d(g), y + d(g)});
  }
  for (int i = 0; i < 20000; ++i) {
    // The last index is 19999 * 9 = 179991, so the source is always one of the 180,000 originals
    // and none is repeated twice.
    const Odcinek& o = w[static_cast<size_t>(i * 9)];
    if (i % 2)
      w.push_back({o.x2 + e(g), o.y2 + e(g), o.x1 + e(g), o.y1 + e(g)});
    else
      w.push_back({o.x1 + e(g), o.y1 + e(g), o.x2 + e(g), o.y2 + e(g)});
  }
  // The first 1000 originals keep their places; beyond them a repeat can come before the segment
  // it was made from.
  std::shuffle(w.begin() + 1000, w.end(), g);
  return w;
}

std::string PlikMapy() {
  const std::string plik = (std::filesystem::temp_directory_path() / "bench_podklad.dxf").string();
  std::ofstream f(plik, std::ios::binary);
  char b[64];
  auto para = [&](int kod, double v) {
    std::snprintf(b, sizeof b, "%3d\r\n%.3f\r\n", kod, v);
    f << b;
  };
  f << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  for (const Odcinek& o : Mapa()) {
    f << "  0\r\nLINE\r\n  5\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\nMAPA_SYTUACJA\r\n100\r\nAcDbLine\r\n";
    para(10, o.x1);
    para(20, o.y1);
    para(30, 0.0);
    para(11, o.x2);
    para(21, o.y2);
    para(31, 0.0);
  }
  f << "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  // The stream's destructor flushes and closes the file on return, before a caller reads it.
  return plik;
}

void BM_ImportPodkladu200k(benchmark::State& s) {
  const std::string plik = PlikMapy();
  size_t linie = 0;
  for (auto _ : s) {
    s.PauseTiming();
    ZmienneProg.NowyProjekt();
    s.ResumeTiming();
    const TWynikCzytaniaPodkladu w = WczytajPodkladDXF(plik, "MAPA", true);
    if (!w.Ok) s.SkipWithError(w.Przyczyna.c_str());
    linie = LiniePodkladu.size();
  }
  s.counters["linie"] = static_cast<double>(linie);
  std::filesystem::remove(plik);
}
BENCHMARK(BM_ImportPodkladu200k)->Unit(benchmark::kMillisecond);

void BM_PowtorkiLinii200k(benchmark::State& s) {
  const std::vector<Odcinek> m = Mapa();
  size_t linie = 0;
  for (auto _ : s) {
    // A new object for each pass starts the check with no lines kept; the last two arguments equal
    // the corner Mapa adds to its coordinates.
    TImportPodkladu im({}, {}, {}, 5600000.0, 7430000.0);
    for (const Odcinek& o : m) im.DodajLinieMapy(o.x1, o.y1, o.x2, o.y2, 0);
    linie = im.Linie.size();
  }
  s.counters["linie"] = static_cast<double>(linie);
}
BENCHMARK(BM_PowtorkiLinii200k)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_PodgladPodkladu200k(benchmark::State& s) {
  const std::string plik = PlikMapy();
  for (auto _ : s) {
    const TWynikCzytaniaPodkladu w = CzytajMapeDXF(plik, "MAPA", nullptr, false);
    benchmark::DoNotOptimize(w.Liczniki.Linie);
  }
  std::filesystem::remove(plik);
}
BENCHMARK(BM_PodgladPodkladu200k)->Unit(benchmark::kMillisecond);
}  // namespace
