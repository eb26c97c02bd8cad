// Pelago's model file with a terrain of 1,000,000 surveyed points and its triangulation: 1000
// survey strings 10 m apart with a point every 1 m (named as the import names them), 1,996,002
// triangles, 4,990,005 lines (five a cell, the shared edges twice): the whole save and the whole
// load, the memory of the model and the peak of the load, and beside them the practical limits
// (the file's bytes read, mapped and written, and read with every number line converted by
// strtod).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/files/linie_danych.h"
#include "common/files/plik_wyjsciowy.h"

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "tarvo2/project/nmt_plik.h"

namespace {

using namespace pelago;

constexpr int kN = 1000;

// A regular grid triangulated cell by cell, with its edges, absolute coordinates near
// 5 600 000 / 6 010 000 (model offset set), as a surveyed model holds them.
void DuzyModel() {
  PrzywrocDomyslnePortyZm();
  ZmienneProg.NowyModel();
  DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = 5600000.0;
  DaneUstawieniaTrasy.PrzesY1 = DaneUstawieniaTrasy.PrzesY2 = 6010000.0;
  TZbiorNMT& z = TEREN;
  z.Oproznij();
  z.Punkty.reserve(kN * kN);
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i)
      z.DodajPunkt({i * 1.0, j * 10.0, 100.0 + 0.013 * i + 0.007 * j + 0.001 * ((i * 7 + j * 3) % 11), 0, -1,
                    std::to_string(j * kN + i + 1) + "_bench_pomi"});
  auto p = [](int i, int j) { return j * kN + i; };
  auto linia = [&](int a, int b) {
    TLiniaNMT l;
    l.PunktA = a;
    l.PunktB = b;
    const TPunktNMT& u = z.Punkty[static_cast<size_t>(a)];
    const TPunktNMT& v = z.Punkty[static_cast<size_t>(b)];
    l.XA = u.X; l.YA = u.Y; l.ZA = u.Z;
    l.XB = v.X; l.YB = v.Y; l.ZB = v.Z;
    l.StronaUjemna = l.StronaDodatnia = 1;
    return z.DodajLinie(l);
  };
  z.Linie.reserve(3 * kN * kN);
  z.Trojkaty.reserve(2 * kN * kN);
  for (int j = 0; j + 1 < kN; ++j)
    for (int i = 0; i + 1 < kN; ++i) {
      const int a = p(i, j), b = p(i + 1, j), c = p(i + 1, j + 1), d = p(i, j + 1);
      const int ab = linia(a, b), bc = linia(b, c), ca = linia(c, a), cd = linia(c, d), da = linia(d, a);
      for (const auto& [p1, p2, p3, l1, l2, l3] : {std::array{a, b, c, bc, ca, ab}, std::array{a, c, d, cd, da, ca}}) {
        TTrojkatNMT t;
        t.Punkt1 = p1; t.Punkt2 = p2; t.Punkt3 = p3;
        t.Linia1 = l1; t.Linia2 = l2; t.Linia3 = l3;
        const TPunktNMT &u = z.Punkty[static_cast<size_t>(p1)], &v = z.Punkty[static_cast<size_t>(p2)],
                        &w = z.Punkty[static_cast<size_t>(p3)];
        t.X1 = u.X; t.Y1 = u.Y; t.Z1 = u.Z;
        t.X2 = v.X; t.Y2 = v.Y; t.Z2 = v.Z;
        t.X3 = w.X; t.Y3 = w.Y; t.Z3 = w.Z;
        t.XS = (u.X + v.X + w.X) / 3;
        t.YS = (u.Y + v.Y + w.Y) / 3;
        z.DodajTrojkat(t);
      }
    }
}

std::string Plik() { return (std::filesystem::temp_directory_path() / "bench_pelago_model.mtp").string(); }

// The process's memory now and its peak since the last reset (Linux: VmRSS, VmHWM in MB).
double PamiecMB(const char* pole) {
  std::ifstream f("/proc/self/status");
  std::string l;
  while (std::getline(f, l))
    if (l.rfind(pole, 0) == 0) return std::atof(l.c_str() + std::strlen(pole)) / 1024.0;
  return 0;
}
void ZerujSzczyt() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Liczniki(benchmark::State& s) {
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) s.counters["obciazenie"] = obc[0];
  s.counters["watki"] = 1;
  s.counters["rdzenie"] = std::thread::hardware_concurrency();
  std::error_code ec;
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(Plik(), ec)) / 1e6;
}

// The memory the lists of a model set hold: the records and the descriptions that do not fit
// into their strings.
double PamiecZbioruMB(const TZbiorNMT& z) {
  double b = static_cast<double>(z.Punkty.capacity() * sizeof(TPunktNMT) + z.Linie.capacity() * sizeof(TLiniaNMT) +
                                 z.Trojkaty.capacity() * sizeof(TTrojkatNMT));
  for (const TPunktNMT& p : z.Punkty)
    if (p.Opis.capacity() > 15) b += static_cast<double>(p.Opis.capacity() + 1);
  return b / 1e6;
}

// The save as the menu's "Zapisz" runs it; argument 0: every byte through the file cache (the
// writes as the standard library makes them, the reference of the same run), 1: the program
// (whole blocks past the cache).
void BM_PelagoZapiszModel(benchmark::State& state) {
  DuzyModel();
  std::string m;
  files::ZapisPozaPamieciaPodreczna() = state.range(0) != 0;
  for (auto _ : state) {
    if (!pliki::ZapiszProjektNMT(Plik(), m)) state.SkipWithError(m.c_str());
  }
  files::ZapisPozaPamieciaPodreczna() = true;
  Liczniki(state);
  state.counters["watki"] = 2;  // the records made in one, the file written by a second
}
BENCHMARK(BM_PelagoZapiszModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

void BM_PelagoWczytajModel(benchmark::State& state) {
  DuzyModel();
  std::string m;
  if (!pliki::ZapiszProjektNMT(Plik(), m)) state.SkipWithError(m.c_str());
  double szczyt = 0, przed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // the open model is a fresh one, as after the program's start
    ZmienneProg.NowyModel();
    TEREN = TZbiorNMT{};
    przed = PamiecMB("VmRSS:");
    ZerujSzczyt();
    state.ResumeTiming();
    if (!pliki::WczytajProjektNMT(Plik(), m)) state.SkipWithError(m.c_str());
    state.PauseTiming();
    szczyt = std::max(szczyt, PamiecMB("VmHWM:") - przed);
    state.ResumeTiming();
  }
  state.counters["trojkaty"] = TEREN.IloscTrojkatow;
  state.counters["model_MB"] = PamiecZbioruMB(TEREN);
  state.counters["pkt_MB"] = static_cast<double>(TEREN.Punkty.capacity() * sizeof(TPunktNMT)) / 1e6;
  state.counters["lin_MB"] = static_cast<double>(TEREN.Linie.capacity() * sizeof(TLiniaNMT)) / 1e6;
  state.counters["troj_MB"] = static_cast<double>(TEREN.Trojkaty.capacity() * sizeof(TTrojkatNMT)) / 1e6;
  state.counters["szczyt_MB"] = szczyt;  // the peak of the load over the memory before it
  Liczniki(state);
}
BENCHMARK(BM_PelagoWczytajModel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// Limit: the file's bytes into memory (read into a string, as the older reader did).
void BM_LimitOdczytBajtow(benchmark::State& s) {
  for (auto _ : s) {
    std::string b;
    files::CzytajBajtyPliku(Plik(), b);
    benchmark::DoNotOptimize(b.data());
  }
  Liczniki(s);
}
BENCHMARK(BM_LimitOdczytBajtow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// Limit: the file mapped as the reader maps it, every byte looked at once (the line count).
void BM_LimitMapowanie(benchmark::State& s) {
  for (auto _ : s) {
    files::BajtyPliku b;
    b.Otworz(Plik());
    const std::string_view d = b.Dane();
    benchmark::DoNotOptimize(std::count(d.begin(), d.end(), '\n'));
  }
  Liczniki(s);
}
BENCHMARK(BM_LimitMapowanie)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// Limit: the file mapped and every line that begins like a number converted by strtod.
void BM_LimitOdczytIStrtod(benchmark::State& s) {
  for (auto _ : s) {
    files::BajtyPliku b;
    b.Otworz(Plik());
    const std::string_view d = b.Dane();
    double suma = 0;
    const char* p = d.data();
    const char* const k = p + d.size();
    while (p < k) {
      if (((*p >= '0' && *p <= '9') || *p == '-') && k - p > 64) {
        char* e = nullptr;
        suma += std::strtod(p, &e);
        p = e;
      }
      const void* n = std::memchr(p, '\n', static_cast<size_t>(k - p));
      p = n != nullptr ? static_cast<const char*>(n) + 1 : k;
    }
    benchmark::DoNotOptimize(suma);
  }
  Liczniki(s);
}
BENCHMARK(BM_LimitOdczytIStrtod)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// Tarvo2's "Wczytaj NMT z pliku" of the same file (the existing ground into Tarvo2's model).
void BM_Tarvo2WczytajNMT(benchmark::State& s) {
  for (auto _ : s) {
    const auto w = tarvo2::nmtplik::WczytajTerenMTP(Plik());
    if (!w.Ok) s.SkipWithError(w.Blad.c_str());
  }
  Liczniki(s);
}
BENCHMARK(BM_Tarvo2WczytajNMT)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// Limit: the same bytes written into a new file in 1 MB writes; argument 0: through the file
// cache (fwrite), 1: as the save writes them (the output file past the cache), the bytes
// already made.
void BM_LimitZapisBajtow(benchmark::State& s) {
  std::string b;
  files::CzytajBajtyPliku(Plik(), b);
  const std::string cel = Plik() + ".kopia";
  for (auto _ : s) {
    if (s.range(0) == 0) {
      std::FILE* f = std::fopen(cel.c_str(), "wb");
      for (size_t i = 0; i < b.size(); i += 1u << 20) std::fwrite(b.data() + i, 1, std::min<size_t>(1u << 20, b.size() - i), f);
      std::fclose(f);
    } else {
      std::fclose(std::fopen(cel.c_str(), "wb"));
      files::PlikWyjsciowy f;
      f.Otworz(cel);
      for (size_t i = 0; i < b.size(); i += 1u << 20) f.Dopisz(std::string_view(b).substr(i, 1u << 20));
      if (!f.Zamknij()) s.SkipWithError("zapis");
    }
  }
  std::filesystem::remove(cel);
  Liczniki(s);
  if (s.range(0) == 1) std::filesystem::remove(Plik());
}
BENCHMARK(BM_LimitZapisBajtow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

}  // namespace
