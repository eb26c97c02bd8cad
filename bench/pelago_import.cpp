// Pelago's survey import as a designer runs it: "Wczytaj dane" of the existing ground, the file
// chosen in the dialog (preview, counts, level range, the quiet test), "Test" and "Wprowadź dane"
// (the points entered, the range and the working sets updated), on a survey of 1,000,000 points:
// 1000 strings 10 m apart, a point every 1 m, "number easting northing level" blank-separated.
// The practical limits measured beside it: the file's bytes read, and read with every number
// converted by strtod. Figures in bench/README.md.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "bench/support/aplikacja.h"
#include "common/files/linie_danych.h"
#include "common/platform/dialogs.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/teren.h"
#include "pelago/surfaces/ui/wczytanie_form.h"

namespace {

using namespace pelago;

constexpr int kCiagi = 1000, kNaCiag = 1000;

void Aplikacja() { bench::AplikacjaOffscreen("bench_pelago_import"); }

// The survey: "nr easting northing level" with three decimals, CR LF, absolute coordinates.
const std::string& Pomiar() {
  static std::string sciezka;
  if (!sciezka.empty()) return sciezka;
  sciezka = (std::filesystem::temp_directory_path() / "bench_pomiar_1m.txt").string();
  std::ofstream f(sciezka, std::ios::binary);
  std::string bufor;
  char linia[96];
  int nr = 0;
  for (int j = 0; j < kCiagi; ++j)
    for (int i = 0; i < kNaCiag; ++i) {
      const double x = 5600000.0 + i * 1.0, y = 6010000.0 + j * 10.0;
      const double z = 100.0 + 0.013 * i + 0.007 * j + 0.001 * ((i * 7 + j * 3) % 11);
      const int n = std::snprintf(linia, sizeof linia, "%d %.3f %.3f %.3f\r\n", ++nr, x, y, z);
      bufor.append(linia, static_cast<size_t>(n));
      if (bufor.size() > (1u << 20)) {
        f << bufor;
        bufor.clear();
      }
    }
  f << bufor;
  return sciezka;
}

void Liczniki(benchmark::State& s) {
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) s.counters["obciazenie"] = obc[0];
  s.counters["watki"] = 1;
  s.counters["rdzenie"] = std::thread::hardware_concurrency();
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(Pomiar())) / 1e6;
}

// A fresh model and the import dialog made for `plik`; when shown, its preview is read and
// "Test" run, as the designer clicks them.
std::unique_ptr<TWczytanieDanych> NowyDialogImportu(plat::ScriptedQuestionPort& pytania,
                                                    const std::string& plik) {
  PrzywrocDomyslnePortyZm();
  ZmienneProg.NowyModel();
  GenNMT.UstawAktywnyTeren("TEREN");
  auto f = std::make_unique<TWczytanieDanych>();
  pytania.AnswerFile(plik);
  TWczytanieDanych* d = f.get();
  f->Pokaz = [d] {
    d->B_WczytajPodglad->click();
    d->Test->click();
    return plat::mrOk;
  };
  return f;
}

// The whole dialog path: choose the file, "Test", "Wprowadź dane" into an empty existing ground.
void ImportPomiaru(benchmark::State& s) {
  Aplikacja();
  const std::string plik = Pomiar();
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz(pytania);
  for (auto _ : s) {
    s.PauseTiming();
    auto f = NowyDialogImportu(pytania, plik);
    s.ResumeTiming();
    std::string k;
    f->WczytajDane(k);
    s.PauseTiming();
    if (TEREN.IloscPunktow != kCiagi * kNaCiag) s.SkipWithError(k.c_str());
    f.reset();
    s.ResumeTiming();
  }
  s.counters["punkty"] = TEREN.IloscPunktow;
  Liczniki(s);
}
// The first import of the process (as in a freshly started program: the heap and the file's
// pages not yet touched), then imports repeated after "Nowy".
void BM_ImportPomiaruPierwszy(benchmark::State& s) { ImportPomiaru(s); }
BENCHMARK(BM_ImportPomiaruPierwszy)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);
void BM_ImportPomiaru(benchmark::State& s) { ImportPomiaru(s); }
BENCHMARK(BM_ImportPomiaru)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// The designer's first edit after the import: a point typed into the existing ground (the
// repeat scan, the point appended, the working set brought level). After the import the working
// set shares the ground's lists, so this edit makes the copy the import made before. Argument 0:
// the working set given its own copy before the edit (as the import left it before it shared),
// the reference; 1: as the import leaves it now.
void BM_PierwszaZmianaPoImporcie(benchmark::State& s) {
  Aplikacja();
  const std::string plik = Pomiar();
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz(pytania);
  int wspolne = 0;
  for (auto _ : s) {
    s.PauseTiming();
    auto f = NowyDialogImportu(pytania, plik);
    NMT.Punkty = TListaPunktowNMT();  // no room of its own, as in a fresh program or after "Nowy"
    std::string k;
    f->WczytajDane(k);
    if (s.range(0) == 0) NMT.Punkty.Wlasny();
    wspolne = NMT.Punkty.WspolnaZ(TEREN.Punkty) ? 1 : 0;
    s.ResumeTiming();
    TWynikWpisu w;
    dTEREN.DodajPunktTEREN("nowy", false, 5600000.5 - DaneUstawieniaTrasy.PrzesX2,
                           6010005.0 - DaneUstawieniaTrasy.PrzesY2, 100.0, false, true, w);
    s.PauseTiming();
    if (!w.Ok || NMT.IloscPunktow != kCiagi * kNaCiag + 1) s.SkipWithError(w.Komunikat.c_str());
    f.reset();
    s.ResumeTiming();
  }
  s.counters["wspolne_przed"] = wspolne;
  Liczniki(s);
}
BENCHMARK(BM_PierwszaZmianaPoImporcie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// Limit: the file's bytes into memory.
void BM_LimitOdczytBajtow(benchmark::State& s) {
  const std::string plik = Pomiar();
  for (auto _ : s) {
    std::string b;
    files::CzytajBajtyPliku(plik, b);
    benchmark::DoNotOptimize(b.data());
  }
  Liczniki(s);
}
BENCHMARK(BM_LimitOdczytBajtow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

// Limit: the bytes read and every number of every line converted by strtod (the name skipped).
void BM_LimitOdczytIStrtod(benchmark::State& s) {
  const std::string plik = Pomiar();
  for (auto _ : s) {
    std::string b;
    files::CzytajBajtyPliku(plik, b);
    double suma = 0;
    const char* p = b.c_str();
    const char* const k = p + b.size();
    while (p < k) {
      while (p < k && *p != ' ') ++p;  // the name
      char* e = nullptr;
      for (int i = 0; i < 3; ++i) {
        suma += std::strtod(p, &e);
        p = e;
      }
      while (p < k && *p != '\n') ++p;
      ++p;
    }
    benchmark::DoNotOptimize(suma);
  }
  Liczniki(s);
}
BENCHMARK(BM_LimitOdczytIStrtod)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

}  // namespace
