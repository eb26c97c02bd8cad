// Cut and fill of Pelago: existing ground and design surface of n triangles each over the same
// area (grids cut along opposite diagonals, the design shifted by half a cell, so that edges
// cross everywhere), the whole calculation (overlay, volumes, sums, outlines).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/troj2z.h"

namespace {

using namespace pelago;

// A grid of k x k cells of side a from (x0, y0), two triangles a cell, level f(x, y).
template <class F>
void Siatka(TZbiorNMT& z, int k, double a, double x0, double y0, bool przekatna, F f) {
  z.Oproznij();
  for (int j = 0; j <= k; ++j) {
    for (int i = 0; i <= k; ++i) {
      TPunktNMT p;
      p.X = x0 + i * a;
      p.Y = y0 + j * a;
      p.Z = f(p.X, p.Y);
      z.DodajPunkt(p);
    }
  }
  auto n = [k](int i, int j) { return j * (k + 1) + i; };
  z.Trojkaty.reserve(static_cast<size_t>(2 * k * k));
  auto troj = [&z](int a1, int a2, int a3) {
    TTrojkatNMT t;
    const TPunktNMT &p1 = z.Punkty[static_cast<size_t>(a1)], &p2 = z.Punkty[static_cast<size_t>(a2)],
                    &p3 = z.Punkty[static_cast<size_t>(a3)];
    t.Punkt1 = a1;
    t.Punkt2 = a2;
    t.Punkt3 = a3;
    t.X1 = p1.X; t.Y1 = p1.Y; t.Z1 = p1.Z;
    t.X2 = p2.X; t.Y2 = p2.Y; t.Z2 = p2.Z;
    t.X3 = p3.X; t.Y3 = p3.Y; t.Z3 = p3.Z;
    z.DodajTrojkat(t);
  };
  for (int j = 0; j < k; ++j) {
    for (int i = 0; i < k; ++i) {
      if (przekatna) {
        troj(n(i, j), n(i + 1, j), n(i + 1, j + 1));
        troj(n(i, j), n(i + 1, j + 1), n(i, j + 1));
      } else {
        troj(n(i, j), n(i + 1, j), n(i, j + 1));
        troj(n(i + 1, j), n(i + 1, j + 1), n(i, j + 1));
      }
    }
  }
}

// FNV-1a over the bytes of the results (calculation triangles, outlines, extent, sums without
// the durations): a change of any result changes it. 52 bits, to fit a counter.
uint64_t SumaKontrolna() {
  uint64_t h = 1469598103934665603ull;
  auto dodaj = [&h](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  for (const TTroj2Z& t : Troj2Z) {
    dodaj(t.P.data(), sizeof(t.P));
    const float f[7] = {t.ObjNasyp, t.ObjWykop, t.PoleNasyp, t.PoleWykop, t.Pole, t.TypT.Wartosc, t.TypP.Wartosc};
    dodaj(f, sizeof(f));
    const int32_t n[2] = {t.IloscNasyp, t.IloscWykop};
    dodaj(n, sizeof(n));
    dodaj(t.Przypadek.data(), t.Przypadek.size());
  }
  for (const TOdcinek3D& o : LinieWykopu) dodaj(&o, sizeof(o));
  for (const TOdcinek3D& o : LinieNasypu) dodaj(&o, sizeof(o));
  dodaj(&ZakresTroj2Z, sizeof(ZakresTroj2Z));
  TSumyTroj2Z s = SumyTroj2Z;
  s.CzasPrzeciec = s.CzasCaly = 0;
  dodaj(&s, sizeof(s));
  dodaj(&wlpro.PoleOdrzucone, sizeof(wlpro.PoleOdrzucone));
  return h & ((uint64_t{1} << 52) - 1);
}

void BM_ObliczTroj2Z(benchmark::State& st) {
  ZmienneProg.DaneDomyslne();
  const int k = static_cast<int>(std::sqrt(static_cast<double>(st.range(0)) / 2.0));
  const double a = 5.0;
  Siatka(TEREN, k, a, 0, 0, true, [](double x, double y) { return 100 + 0.5 * std::sin(x / 40) + 0.3 * std::cos(y / 30); });
  Siatka(WspP, k, a, a / 2, a / 2, false, [](double x, double y) { return 100 + 0.001 * (x - y); });
  for (auto _ : st) {
    std::string k2;
    ObliczTroj2Z(k2);
    benchmark::DoNotOptimize(k2);
  }
  st.counters["trojkaty"] = static_cast<double>(TEREN.IloscTrojkatow + WspP.IloscTrojkatow);
  st.counters["Troj2Z"] = static_cast<double>(Troj2Z.Ilosc);
  st.counters["przeciecia_s"] = SumyTroj2Z.CzasPrzeciec;
  st.counters["linie_wykopu"] = static_cast<double>(LinieWykopu.Ilosc);
  st.counters["linie_nasypu"] = static_cast<double>(LinieNasypu.Ilosc);
  st.counters["objetosc_nasypu"] = SumyTroj2Z.ObjNasyp;
  st.counters["suma_kontrolna"] = static_cast<double>(SumaKontrolna());
}
// Parts of the calculation run on worker threads: the CPU time is the whole process's.
BENCHMARK(BM_ObliczTroj2Z)
    ->Arg(20000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
