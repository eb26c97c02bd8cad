// TIN generation of Pelago on survey-like point sets (uniform random points, about one per
// 100 m2; survey strings 10 m apart with a point every metre; clusters; straight strings exactly
// north-south and east-west, and the same turned 30 degrees), default settings, basic
// method: both halves, the whole generation command, and the command as the main window runs it
// from its toolbar (progress panel and quick redraws on the drawing area, the plan redrawn at the
// end); beside a Delaunay triangulation of the same points by CGAL when it is installed. Each
// reports the peak resident memory of its run.
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <random>
#include <vector>

#include "common/runtime/watki.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "bench/support/okno_pelago.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/ui/gen_nmt_form.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/warstwice.h"
#include "pelago/surfaces/zapytania.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"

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

// Straight parallel strings at survey coordinates (E 7.5e6, N 5.8e6), 13 - 16 m apart, shots
// 0.3 - 2.5 m apart at irregular spacing; about as long as their band is wide. `kierunek`: 0
// running exactly north-south, 1 exactly east-west (the coordinates swapped; every shot of a
// string at one coordinate across it to the millimetre), 2 the same strings turned 30 degrees
// from east (coordinates on whole millimetres).
std::vector<TPunktNMT> CiagiNaOsi(int64_t n, int kierunek) {
  testy::LosoweZ g(104);
  const double dl = std::sqrt(static_cast<double>(n) * 14.5 * 1.4);
  const double c = std::sqrt(3.0) / 2.0, s = 0.5;
  std::vector<TPunktNMT> v;
  v.reserve(static_cast<size_t>(n) + 1000);
  for (double w = 0; static_cast<int64_t>(v.size()) < n; w += testy::Mm(g.U(13, 16))) {
    for (double t = g.U(0, 1); t < dl && static_cast<int64_t>(v.size()) < n; t += g.U(0.3, 2.5)) {
      const double z = 200.0 + 3.0 * std::sin(t / 50.0) + 0.01 * w;
      const double wsch = kierunek == 0 ? w : kierunek == 1 ? t : c * t - s * w;
      const double pol = kierunek == 0 ? t : kierunek == 1 ? w : s * t + c * w;
      v.push_back(testy::PktMm(7500000.0 + wsch, 5800000.0 + pol, z));
    }
  }
  return v;
}

// The point sets by number: 0 uniform (as `Punkty`), 1 survey strings (10 m apart, a point
// every metre, off by up to 2 cm, about as long as the strings' band is wide), 2 clusters of
// 250 points, 3 and 4 straight strings exactly north-south and east-west, 5 the same strings
// turned 30 degrees (`CiagiNaOsi`).
std::vector<TPunktNMT> Zestaw(int64_t rodzaj, int64_t n) {
  if (rodzaj >= 3 && rodzaj <= 5) return CiagiNaOsi(n, static_cast<int>(rodzaj - 3));
  if (rodzaj == 1) {
    const auto ciagi = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(n) / 10.0)));
    return testy::Ciagi(ciagi, static_cast<int32_t>(n / ciagi), 0.02, 102);
  }
  if (rodzaj == 2) return testy::Skupiska(static_cast<int32_t>(n), 103);
  return Punkty(n);
}

// The peak resident memory of the process since the last reset (Linux: the high-water mark,
// which writing 5 to clear_refs sets back to the present size), in MB.
void ZerujSzczytPamieci() { std::ofstream("/proc/self/clear_refs") << "5"; }
double SzczytPamieciMB() {
  std::ifstream f("/proc/self/status");
  std::string l;
  while (std::getline(f, l)) {
    if (l.rfind("VmHWM:", 0) == 0) return std::stod(l.substr(6)) / 1024.0;
  }
  return 0.0;
}

// FNV-1a over the lines' ends and the triangles' lines and corners of the working set, in order.
uint64_t SumaModelu() {
  uint64_t h = 1469598103934665603ull;
  auto dodaj = [&h](int32_t v) {
    for (int i = 0; i < 4; ++i) h = (h ^ ((static_cast<uint32_t>(v) >> (8 * i)) & 0xffu)) * 1099511628211ull;
  };
  for (const TLiniaNMT& l : NMT.Linie) {
    dodaj(l.PunktA);
    dodaj(l.PunktB);
  }
  for (const TTrojkatNMT& t : NMT.Trojkaty) {
    for (int32_t v : {t.Linia1, t.Linia2, t.Linia3, t.Punkt1, t.Punkt2, t.Punkt3}) dodaj(v);
  }
  return h;
}

void Argumenty(benchmark::internal::Benchmark* b) {
  b->ArgNames({"zestaw", "n"});
  for (int64_t z : {0, 1, 2}) {
    for (int64_t n : {100000, 1000000}) b->Args({z, n});
  }
  for (int64_t z : {3, 4, 5}) {
    for (int64_t n : {100000, 1000000}) b->Args({z, n});
  }
}

// The survey strings of 200,000 and 1,000,000 points: the generator alone, the command and the
// command from the window's toolbar, side by side.
void ArgumentyPolecenia(benchmark::internal::Benchmark* b) {
  b->ArgNames({"zestaw", "n"});
  for (int64_t n : {200000, 1000000}) b->Args({1, n});
}

// The worker threads of generation and the machine's load (1-minute average) when a row ends.
void Obciazenie(benchmark::State& st) {
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) st.counters["obciazenie"] = obc[0];
  st.counters["watki"] = rt::IloscWatkow();
}

void BM_GenerowanieNMT(benchmark::State& st) {
  double szczyt = 0;
  for (auto _ : st) {
    st.PauseTiming();
    // (the points go into the working set, this benchmark keeping no copy of its own, as
    // CGAL's keeps none of the records)
    ZaladujNMT({});
    NMT.Punkty = Zestaw(st.range(0), st.range(1));
    NMT.IloscPunktow = static_cast<int32_t>(NMT.Punkty.size());
    ZerujSzczytPamieci();
    st.ResumeTiming();
    OblNMT.GenerujLinie();
    OblNMT.GenerujTrojkaty();
    st.PauseTiming();
    szczyt = SzczytPamieciMB();
    st.ResumeTiming();
  }
  st.counters["linie"] = NMT.IloscLinii;
  st.counters["trojkaty"] = NMT.IloscTrojkatow;
  st.counters["pamiec_MB"] = szczyt;
  Obciazenie(st);
  // (a checksum of what was made, to compare versions of the generator on the large sets)
  std::fprintf(stderr, "zestaw %d n %d: suma %016llx\n", static_cast<int>(st.range(0)), static_cast<int>(st.range(1)),
               static_cast<unsigned long long>(SumaModelu()));
}
// Parts of generation run on worker threads: the CPU time is the whole process's.
BENCHMARK(BM_GenerowanieNMT)
    ->Apply(Argumenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_GenerowanieNMT)
    ->Args({1, 200000})
    ->ArgNames({"zestaw", "n"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The generation command as the menu, the form's button and the command line run it
// (`TGenNMT.GenerujAKTYWNY` of the existing ground: the surface into the working set, both
// halves, the working set back into the surface), the points in TEREN.
void BM_PolecenieGenerowania(benchmark::State& st) {
  double szczyt = 0;
  for (auto _ : st) {
    st.PauseTiming();
    ZaladujNMT({});
    TEREN.Oproznij();
    TEREN.Punkty = Zestaw(st.range(0), st.range(1));
    TEREN.IloscPunktow = static_cast<int32_t>(TEREN.Punkty.size());
    ZerujSzczytPamieci();
    st.ResumeTiming();
    benchmark::DoNotOptimize(GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{}));
    st.PauseTiming();
    szczyt = SzczytPamieciMB();
    st.ResumeTiming();
  }
  st.counters["linie"] = TEREN.IloscLinii;
  st.counters["trojkaty"] = TEREN.IloscTrojkatow;
  st.counters["pamiec_MB"] = szczyt;
  Obciazenie(st);
  TEREN.Oproznij();
  NMT.Oproznij();
}
BENCHMARK(BM_PolecenieGenerowania)
    ->Apply(ArgumentyPolecenia)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

using Okno = bench::OknoPelago;
Okno& OknoGlowne() { return bench::OknoGlowne("bench_pelago_tin"); }

// CPU time of all the process's threads and wall time, in seconds.
struct Chwila {
  double cpu, wall;
};
Chwila Teraz() {
  timespec c{}, w{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c);
  clock_gettime(CLOCK_MONOTONIC, &w);
  return {static_cast<double>(c.tv_sec) + 1e-9 * static_cast<double>(c.tv_nsec),
          static_cast<double>(w.tv_sec) + 1e-9 * static_cast<double>(w.tv_nsec)};
}

// The user's path from the toolbar: the survey in TEREN shown whole (as after its import), then
// "Gen." opens the generation form and its button "Generuj NMT" runs the command, which shows its
// progress on the drawing area, closes the form and redraws the plan. Timed from the button to
// the plan drawn. Its reference is measured in the same process just before, on the same points
// in a new working set: the generator alone (both halves, no window hooks), as
// BM_GenerowanieNMT; the counters `gen_CPU_s`, `gen_wall_s` and the ratios `CPU_do_gen`,
// `wall_do_gen` compare the two of the same minute on a shared machine.
void BM_PolecenieZOkna(benchmark::State& st) {
  Okno& o = OknoGlowne();
  double szczyt = 0;
  Chwila gen{0, 0};
  // the generator alone, as BM_GenerowanieNMT, in this process
  const auto generator = [&st] {
    ZmienneProg.NowyModel();
    ZaladujNMT({});
    const TPortyNMT zapas = PortyNMT();
    ResetujPortyNMT();
    NMT.Punkty = Zestaw(st.range(0), st.range(1));
    NMT.IloscPunktow = static_cast<int32_t>(NMT.Punkty.size());
    const Chwila a = Teraz();
    OblNMT.GenerujLinie();
    OblNMT.GenerujTrojkaty();
    const Chwila b = Teraz();
    PortyNMT() = zapas;
    ZaladujNMT({});
    return Chwila{b.cpu - a.cpu, b.wall - a.wall};
  };
  for (auto _ : st) {
    st.PauseTiming();
    // the reference: the mean of the generator's runs just before and just after the command
    gen = generator();
    ZmienneProg.NowyModel();
    ZaladujNMT({});
    TEREN.Punkty = Zestaw(st.range(0), st.range(1));
    TEREN.IloscPunktow = static_cast<int32_t>(TEREN.Punkty.size());
    GenNMT.UstawAktywnyTeren("TEREN");
    o.form1->PokazWszystko();
    QApplication::processEvents();
    // the form open, its button pressed at once
    Chwila a{0, 0}, b{0, 0};
    QTimer::singleShot(0, [&] {
      ZerujSzczytPamieci();
      st.ResumeTiming();
      a = Teraz();
      o.formy.GenNMTOkno->B_GenerujNMT->click();
      QApplication::processEvents();
      b = Teraz();
      st.PauseTiming();
    });
    o.form1->Akcja("TB_GenWSP")->trigger();
    szczyt = SzczytPamieciMB();
    const int32_t linie = TEREN.IloscLinii, trojkaty = TEREN.IloscTrojkatow;
    const Chwila po = generator();
    gen = {0.5 * (gen.cpu + po.cpu), 0.5 * (gen.wall + po.wall)};
    st.counters["linie"] = linie;
    st.counters["trojkaty"] = trojkaty;
    st.counters["CPU_do_gen"] = (b.cpu - a.cpu) / gen.cpu;
    st.counters["wall_do_gen"] = (b.wall - a.wall) / gen.wall;
    st.ResumeTiming();
  }
  st.counters["gen_CPU_s"] = gen.cpu;
  st.counters["gen_wall_s"] = gen.wall;
  st.counters["pamiec_MB"] = szczyt;
  Obciazenie(st);
  ZmienneProg.NowyModel();
  o.form1->Przerysuj();
}
BENCHMARK(BM_PolecenieZOkna)
    ->Apply(ArgumentyPolecenia)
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
        TEREN.RogiZPunktow(t);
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
  std::vector<K::Point_2> p;
  {
    const auto v = Zestaw(st.range(0), st.range(1));
    p.reserve(v.size());
    for (const auto& q : v) p.emplace_back(q.X, q.Y);
  }
  NMT.Oproznij();
  TEREN.Oproznij();
  size_t n = 0;
  double szczyt = 0;
  for (auto _ : st) {
    st.PauseTiming();
    ZerujSzczytPamieci();
    st.ResumeTiming();
    DT dt;
    dt.insert(p.begin(), p.end());
    n = dt.number_of_faces();
    benchmark::DoNotOptimize(n);
    st.PauseTiming();
    szczyt = SzczytPamieciMB();
    st.ResumeTiming();
  }
  st.counters["trojkaty"] = static_cast<double>(n);
  st.counters["pamiec_MB"] = szczyt;
}
BENCHMARK(BM_DelaunayCGAL)->Apply(Argumenty)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
#endif

}  // namespace
