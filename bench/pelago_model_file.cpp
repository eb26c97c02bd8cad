// Pelago's model file with a terrain of 1,000,000 points and its triangulation (1000 x 1000
// grid points, 1,996,002 triangles, 2,997,001 lines): the whole save and the whole load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"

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
      z.DodajPunkt({i * 2.5, j * 2.5, 100.0 + 0.013 * i + 0.007 * j, 0, -1, i % 100 == 0 ? "pkt" : ""});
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

void BM_PelagoZapiszModel(benchmark::State& state) {
  DuzyModel();
  std::string m;
  for (auto _ : state) {
    if (!pliki::ZapiszProjektNMT(Plik(), m)) state.SkipWithError(m.c_str());
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(Plik())) / 1e6;
}
BENCHMARK(BM_PelagoZapiszModel)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PelagoWczytajModel(benchmark::State& state) {
  DuzyModel();
  std::string m;
  if (!pliki::ZapiszProjektNMT(Plik(), m)) state.SkipWithError(m.c_str());
  for (auto _ : state) {
    if (!pliki::WczytajProjektNMT(Plik(), m)) state.SkipWithError(m.c_str());
  }
  state.counters["trojkaty"] = TEREN.IloscTrojkatow;
  std::filesystem::remove(Plik());
}
BENCHMARK(BM_PelagoWczytajModel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
