// Cut and fill of Pelago on surfaces of a million triangles each: the calculation itself
// (`ObliczTroj2Z`: overlay, volumes, extents, sums, outlines; the first of a process and a
// repeated one), the same as the designer runs it from the menu of the main window (the
// command, its message and the plan drawn again), and a reference measured in the same run:
// one pass reading both surfaces' triangles.
//
// Two pairs of surfaces:
//  0 grids: existing ground and design surface as grids of 5 m cells cut along opposite
//    diagonals, the design shifted by half a cell, so that edges cross everywhere;
//  1 survey strings: the existing ground triangulated between survey strings 10 m apart with a
//    point every metre (long thin triangles, as a TIN of strings has them), against a design
//    surface of square cells over the same area that lies partly above, partly below it.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/runtime/watki.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "bench/support/okno_pelago.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/troj2z.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"

namespace {

using namespace pelago;

void DodajTrojkat(TZbiorNMT& z, int32_t a1, int32_t a2, int32_t a3) {
  TTrojkatNMT t;
  t.Punkt1 = a1;
  t.Punkt2 = a2;
  t.Punkt3 = a3;
  z.RogiZPunktow(t);
  z.DodajTrojkat(t);
}

// A grid of k x k cells of side a from (x0, y0), two triangles a cell, level f(x, y).
template <class F>
void Siatka(TZbiorNMT& z, int k, double a, double x0, double y0, bool przekatna, F f) {
  z.Oproznij();
  z.Punkty.reserve(static_cast<size_t>(k + 1) * static_cast<size_t>(k + 1));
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
  for (int j = 0; j < k; ++j) {
    for (int i = 0; i < k; ++i) {
      if (przekatna) {
        DodajTrojkat(z, n(i, j), n(i + 1, j), n(i + 1, j + 1));
        DodajTrojkat(z, n(i, j), n(i + 1, j + 1), n(i, j + 1));
      } else {
        DodajTrojkat(z, n(i, j), n(i + 1, j), n(i, j + 1));
        DodajTrojkat(z, n(i + 1, j), n(i + 1, j + 1), n(i, j + 1));
      }
    }
  }
}

// The existing ground from survey strings (the strings of the TIN benchmark's survey set: gently
// curving, 10 m apart, a point every metre off by up to 2 cm, levels of a smooth surface),
// triangulated strip by strip between neighbouring strings (each step joins the next point of
// the string whose next point lies further back along the strings); about n triangles.
void TerenZCiagow(TZbiorNMT& z, int64_t n, double& dlugosc, double& szerokosc) {
  z.Oproznij();
  const auto ciagi = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(n) / 20.0)));
  const auto naCiagu = static_cast<int32_t>(n / (2 * (ciagi - 1))) + 1;
  z.Punkty = testy::Ciagi(ciagi, naCiagu, 0.02, 102);
  z.IloscPunktow = static_cast<int32_t>(z.Punkty.size());
  z.Trojkaty.reserve(static_cast<size_t>(2 * (ciagi - 1)) * static_cast<size_t>(naCiagu));
  for (int32_t j = 0; j + 1 < ciagi; ++j) {
    const int32_t a0 = j * naCiagu, b0 = (j + 1) * naCiagu;
    int32_t i = 0, k = 0;
    while (i + 1 < naCiagu || k + 1 < naCiagu) {
      const bool dolny = k + 1 >= naCiagu ||
                         (i + 1 < naCiagu && z.Punkty[static_cast<size_t>(a0 + i + 1)].X <=
                                                 z.Punkty[static_cast<size_t>(b0 + k + 1)].X);
      if (dolny) {
        DodajTrojkat(z, a0 + i, a0 + i + 1, b0 + k);
        ++i;
      } else {
        DodajTrojkat(z, a0 + i, b0 + k + 1, b0 + k);
        ++k;
      }
    }
  }
  dlugosc = naCiagu - 1;
  szerokosc = 10.0 * (ciagi - 1);
}

// The two surfaces of set `zestaw` with about n triangles each.
void Zestaw(int64_t zestaw, int64_t n) {
  ZmienneProg.NowyModel();
  ZmienneProg.DaneDomyslne();
  if (zestaw == 0) {
    const int k = static_cast<int>(std::sqrt(static_cast<double>(n) / 2.0));
    const double a = 5.0;
    Siatka(TEREN, k, a, 0, 0, true, [](double x, double y) { return 100 + 0.5 * std::sin(x / 40) + 0.3 * std::cos(y / 30); });
    Siatka(WspP, k, a, a / 2, a / 2, false, [](double x, double y) { return 100 + 0.001 * (x - y); });
    return;
  }
  double dl = 0, sz = 0;
  TerenZCiagow(TEREN, n, dl, sz);
  // The design: square cells over the strings' band (inside it by 2 m), a road-like surface
  // rising along the strings with a cross-fall, cutting through the ground's waves.
  const int k = static_cast<int>(std::sqrt(static_cast<double>(n) / 2.0));
  const double a = std::min(dl, sz) / k - 4.0 / k;
  Siatka(WspP, k, a, 2.0, 2.0, false,
         [](double x, double y) { return 100.5 + 0.0005 * x + 0.01 * y + 0.3 * std::sin(y / 90.0); });
}

// FNV-1a over the bytes of the results (calculation triangles, outlines, extent, sums without
// the durations; the sum of the rejected slivers' areas, added piece by piece, is a counter of
// its own): a change of any result changes it. 52 bits, to fit a counter.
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
  return h & ((uint64_t{1} << 52) - 1);
}

// The worker threads and the machine's load (1-minute average) when a row ends.
void Obciazenie(benchmark::State& st) {
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) st.counters["obciazenie"] = obc[0];
  st.counters["watki"] = rt::IloscWatkow();
}

void Wyniki(benchmark::State& st) {
  st.counters["trojkaty"] = static_cast<double>(TEREN.IloscTrojkatow + WspP.IloscTrojkatow);
  st.counters["Troj2Z"] = static_cast<double>(Troj2Z.Ilosc);
  st.counters["przeciecia_s"] = SumyTroj2Z.CzasPrzeciec;
  st.counters["linie"] = static_cast<double>(LinieWykopu.Ilosc + LinieNasypu.Ilosc);
  st.counters["objetosc_nasypu"] = SumyTroj2Z.ObjNasyp;
  st.counters["objetosc_wykopu"] = SumyTroj2Z.ObjWykop;
  const uint64_t suma = SumaKontrolna();
  st.counters["suma_kontrolna"] = static_cast<double>(suma);
  std::fprintf(stderr, "zestaw %d n %d: suma %013llx\n", static_cast<int>(st.range(0)), static_cast<int>(st.range(1)),
               static_cast<unsigned long long>(suma));
  st.counters["odrzucone_m2"] = wlpro.PoleOdrzucone;
  Obciazenie(st);
}

void Argumenty(benchmark::internal::Benchmark* b) {
  b->ArgNames({"zestaw", "n"});
  for (int64_t z : {0, 1})
    for (int64_t n : {20000, 1000000}) b->Args({z, n});
}

// The calculation as the command calls it. Parts of it run on worker threads: the CPU time is
// the whole process's.
void BM_ObliczTroj2Z(benchmark::State& st) {
  Zestaw(st.range(0), st.range(1));
  for (auto _ : st) {
    std::string k;
    ObliczTroj2Z(k);
    benchmark::DoNotOptimize(k);
  }
  Wyniki(st);
}
BENCHMARK(BM_ObliczTroj2Z)
    ->Apply(Argumenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same calculation repeated, as the designer runs it again after a change: one calculation
// before the timed ones, so that the list of calculation triangles has its memory (the first
// calculation of a process pays for the kernel's clearing of its fresh pages).
void BM_ObliczTroj2ZPonownie(benchmark::State& st) {
  Zestaw(st.range(0), st.range(1));
  std::string pierwszy;
  ObliczTroj2Z(pierwszy);
  for (auto _ : st) {
    std::string k;
    ObliczTroj2Z(k);
    benchmark::DoNotOptimize(k);
  }
  Wyniki(st);
}
BENCHMARK(BM_ObliczTroj2ZPonownie)
    ->Apply(Argumenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The reference: one pass over both surfaces' triangles as they lie in memory, each one's
// prism volume above level 0 (area x mean level) summed, on one thread: reading the input once,
// what no overlay can go below.
void BM_JedenPrzebieg(benchmark::State& st) {
  Zestaw(st.range(0), st.range(1));
  for (auto _ : st) {
    double v = 0;
    for (const TZbiorNMT* z : {&TEREN, &WspP}) {
      for (const TTrojkatNMT& tr : z->Trojkaty) {
        const TRogiNMT t = z->Rogi(tr);
        const double a = 0.5 * std::fabs((t.X2 - t.X1) * (t.Y3 - t.Y1) - (t.X3 - t.X1) * (t.Y2 - t.Y1));
        v += (z == &TEREN ? -a : a) * (t.Z1 + t.Z2 + t.Z3) / 3.0;
      }
    }
    benchmark::DoNotOptimize(v);
    st.counters["roznica_objetosci"] = v;
  }
  st.counters["trojkaty"] = static_cast<double>(TEREN.IloscTrojkatow + WspP.IloscTrojkatow);
  Obciazenie(st);
}
BENCHMARK(BM_JedenPrzebieg)
    ->Apply(Argumenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

using Okno = bench::OknoPelago;
Okno& OknoGlowne() { return bench::OknoGlowne("bench_pelago_cut_fill"); }

// FNV-1a over the pixels of the plan's bitmap, to compare the pictures of two builds (written
// to stderr with the results' checksum).
void SumaObrazu(benchmark::State& st, Okno& o) {
  const QImage& im = o.form1->BitmapaRysunku().Image();
  uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < im.height(); ++y) {
    const uchar* r = im.constScanLine(y);
    for (qsizetype i = 0; i < im.bytesPerLine(); ++i) h = (h ^ r[i]) * 1099511628211ull;
  }
  std::fprintf(stderr, "zestaw %d n %d: obraz %dx%d %013llx\n", static_cast<int>(st.range(0)), static_cast<int>(st.range(1)),
               im.width(), im.height(), static_cast<unsigned long long>(h & ((uint64_t{1} << 52) - 1)));
}

// The designer's path: both surfaces in the model, the plan showing all of it, then the menu
// item "Obliczenia (nasyp,wykop ...)": the command with its progress on the drawing area, its
// message and log line, and the plan drawn again with the hatches and outlines. Timed from the
// menu item to the plan drawn.
void BM_PolecenieZMenu(benchmark::State& st) {
  Okno& o = OknoGlowne();
  Zestaw(st.range(0), st.range(1));
  o.form1->PokazWszystko();
  QApplication::processEvents();
  for (auto _ : st) {
    o.form1->Akcja("m_Obl")->trigger();
    QApplication::processEvents();
  }
  Wyniki(st);
  SumaObrazu(st, o);
  ZmienneProg.NowyModel();
  o.form1->Przerysuj();
}
BENCHMARK(BM_PolecenieZMenu)
    ->Apply(Argumenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The plan drawn again after a calculation, the whole model in view as in BM_PolecenieZMenu:
// what the menu item adds to the calculation beside its progress display, mostly the cut and
// fill hatches of every calculation triangle and the outlines.
void BM_PlanZObliczeniami(benchmark::State& st) {
  Okno& o = OknoGlowne();
  Zestaw(st.range(0), st.range(1));
  o.form1->PokazWszystko();
  QApplication::processEvents();
  o.form1->Akcja("m_Obl")->trigger();
  QApplication::processEvents();
  for (auto _ : st) o.form1->RysujPlan();
  Wyniki(st);
  SumaObrazu(st, o);
  ZmienneProg.NowyModel();
  o.form1->Przerysuj();
}
BENCHMARK(BM_PlanZObliczeniami)
    ->Apply(Argumenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
