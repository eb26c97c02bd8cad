// The DXF map imports as their forms run them, offscreen: Pelago's "Wprowadź dane" (the import
// and the preview of one line per entity) and "Pokaż obiekty", Tarvo2's "Pokaż obiekty" and
// "Wprowadź dane", each up to the window painting its result; beside the reference, the
// drawing's group-code pairs read and nothing else. The maps are shaped like a survey map: LINE
// entities (a fiftieth of them repeating a neighbour's, half reversed), POLYLINEs of five
// vertices and TEXTs, at E 7.5e6 N 5.8e6 over 2 km; the argument is the number of LINEs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <cstdlib>

#include "bench/support/aplikacja.h"
#include "common/dxf/czytnik_par.h"
#include "common/files/linie_danych.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/ui/wczytanie_map.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/ui/wczytanie_map.h"

namespace {

// The map of n LINEs, n / 10 POLYLINEs and n / 5 TEXTs, made once per size.
const std::string& Mapa(int64_t n) {
  static std::string sciezki[2];
  std::string& sciezka = sciezki[n > 10000 ? 1 : 0];
  if (!sciezka.empty()) return sciezka;
  sciezka = (std::filesystem::temp_directory_path() / ("bench_mapa_" + std::to_string(n) + ".dxf")).string();
  std::ofstream f(sciezka, std::ios::binary);
  std::mt19937 g(7);
  std::uniform_real_distribution<double> p(0.0, 2000.0), d(-25.0, 25.0);
  const char* warstwy[] = {"MAPA_budynki", "MAPA_drogi", "MAPA_ogrodzenia", "MAPA_uzbrojenie"};
  std::string b;
  char t[96];
  auto para = [&](int kod, double v) {
    const int k = std::snprintf(t, sizeof t, "%3d\r\n%.3f\r\n", kod, v);
    b.append(t, static_cast<size_t>(k));
  };
  b += "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (int64_t i = 0; i < n; ++i) {
    b += "  0\r\nLINE\r\n  5\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n";
    b += warstwy[i % 4];
    b += "\r\n100\r\nAcDbLine\r\n";
    if (i % 50 == 49) {
      // the shared edge of two parcels, drawn again (every other one reversed)
      if (i % 100 == 99) std::swap(x1, x2), std::swap(y1, y2);
    } else {
      x1 = 7500000.0 + p(g), y1 = 5800000.0 + p(g);
      x2 = x1 + d(g), y2 = y1 + d(g);
    }
    para(10, x1), para(20, y1), para(30, 0.0), para(11, x2), para(21, y2), para(31, 0.0);
    if (i % 10 == 0) {
      b += "  0\r\nPOLYLINE\r\n100\r\nAcDbEntity\r\n  8\r\nMAPA_granice\r\n100\r\nAcDb2dPolyline\r\n 66\r\n1\r\n";
      para(10, 0.0), para(20, 0.0), para(30, 0.0);
      for (int v = 0; v < 5; ++v) {
        b += "  0\r\nVERTEX\r\n100\r\nAcDbEntity\r\n  8\r\nMAPA_granice\r\n100\r\nAcDbVertex\r\n";
        para(10, x1 + v * 3.0), para(20, y1 + (v % 2) * 4.0), para(30, 0.0);
      }
      b += "  0\r\nSEQEND\r\n  8\r\nMAPA_granice\r\n";
    }
    if (i % 5 == 0) {
      b += "  0\r\nTEXT\r\n100\r\nAcDbEntity\r\n  8\r\nMAPA_opisy\r\n100\r\nAcDbText\r\n";
      para(10, x2), para(20, y2), para(30, 0.0), para(40, 1.8);
      b += "  1\r\n" + std::to_string(1000 + i) + "/" + std::to_string(i % 7) + "\r\n";
    }
    if (b.size() > (1u << 20)) {
      f << b;
      b.clear();
    }
  }
  b += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  f << b;
  return sciezka;
}

void Liczniki(benchmark::State& s, int64_t n) {
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) s.counters["obciazenie"] = obc[0];
  s.counters["watki"] = 1;
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(Mapa(n))) / 1e6;
}

// The reference: the file's bytes and its group-code pairs, nothing kept.
void BM_ParyDXF(benchmark::State& s) {
  const std::string& plik = Mapa(s.range(0));
  size_t pary = 0;
  for (auto _ : s) {
    std::string bajty;
    files::CzytajBajtyPliku(plik, bajty);
    dxf::CzytnikParDXF c;
    c.Ustaw(std::move(bajty));
    pary = 0;
    while (c.Nastepna()) ++pary;
    benchmark::DoNotOptimize(pary);
  }
  s.counters["pary"] = static_cast<double>(pary);
  Liczniki(s, s.range(0));
}
BENCHMARK(BM_ParyDXF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

// One program's form, shown: "Wprowadź dane" (argument 0) or "Pokaż obiekty" (1) into an empty
// map (`nowy` empties it), up to the window painting the result; `linie`: the map's lines after.
template <class Forma, class Nowy, class Linie>
void Formularz(benchmark::State& s, Nowy nowy, Linie linie) {
  bench::AplikacjaOffscreen("bench_map_import_forms");
  const std::string& plik = Mapa(s.range(0));
  Forma f;
  for (auto _ : s) {
    s.PauseTiming();
    nowy();
    f.show();  // Tarvo2's closes after an import
    f.setWindowTitle(QString::fromStdString(plik));
    f.E_Warstwa->setText("MAPA");
    f.CB_UsunAktualny->setChecked(true);
    f.Podglad->clear();
    QCoreApplication::processEvents();
    s.ResumeTiming();
    (s.range(1) ? f.B_PokazObiekty : f.B_Wprowadz)->click();
    QCoreApplication::processEvents();
  }
  s.counters["podglad"] = static_cast<double>(f.Podglad->Linie().size());
  s.counters["linie"] = static_cast<double>(linie());
  Liczniki(s, s.range(0));
}

void BM_PelagoForma(benchmark::State& s) {
  Formularz<pelago::TWczytanieMap>(s, [] { pelago::ZmienneProg.NowyModel(); },
                                   [] { return pelago::LiniaPodkladu.size(); });
}
BENCHMARK(BM_PelagoForma)->Args({10000, 0})->Args({100000, 0})->Args({10000, 1})->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

void BM_Tarvo2Forma(benchmark::State& s) {
  Formularz<tarvo2::TWczytanieMap>(s, [] { tarvo2::ZmienneProg.NowyProjekt(); },
                                   [] { return tarvo2::LiniePodkladu.size(); });
}
BENCHMARK(BM_Tarvo2Forma)->Args({10000, 0})->Args({100000, 0})->Args({10000, 1})->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

}  // namespace
