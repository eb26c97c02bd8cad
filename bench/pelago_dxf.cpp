// Pelago's DXF output: the plan export of a labelled TEREN model and the triangles as 3D
// polylines (ZPDXF), on the model of a survey of 1,000,000 points (1000 strings 10 m apart, a
// point every 1 m), with the practical limit of writing the same number of bytes; and "EKSP" as
// the main window runs it (offscreen Qt platform, drawing area 1600 x 1000, zoomed to all).
// Figures in bench/README.md.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "common/files/linie_danych.h"
#include "common/files/plik_wyjsciowy.h"
#include "bench/support/limit_zapisu.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/teren_plan.h"

namespace {

using namespace pelago;

// A grid of (n + 1) x (m + 1) points, 1 m apart along a string and 10 m between the strings, with
// two triangles a cell: its edges as lines
// (boundary edges with a triangle on one side) and 2 n m triangles.
void Model(TZbiorNMT& z, int n, int m) {
  z.Oproznij();
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i <= n; ++i) {
      TPunktNMT p;
      p.X = i;
      p.Y = j * 10.0;
      p.Z = 100.0 + 0.01 * i + 0.02 * j;
      p.Opis = std::to_string(j * (n + 1) + i + 1) + "_pomiar";
      z.DodajPunkt(p);
    }
  auto k = [n](int i, int j) { return j * (n + 1) + i; };
  auto linia = [&](int a, int b, bool obie) {
    TLiniaNMT l;
    l.PunktA = a;
    l.PunktB = b;
    // the ends on the plan only (levels 0)
    z.UstawKonce(l, {z.Punkty[a].X, z.Punkty[a].Y, 0.0, z.Punkty[b].X, z.Punkty[b].Y, 0.0});
    l.StronaUjemna = 1;
    l.StronaDodatnia = obie;
    z.DodajLinie(l);
  };
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i < n; ++i) linia(k(i, j), k(i + 1, j), j > 0 && j < m);
  for (int j = 0; j < m; ++j)
    for (int i = 0; i <= n; ++i) linia(k(i, j), k(i, j + 1), i > 0 && i < n);
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < n; ++i) {
      linia(k(i, j), k(i + 1, j + 1), true);
      for (int t = 0; t < 2; ++t) {
        const int a = k(i, j), b = t ? k(i + 1, j + 1) : k(i + 1, j), c = t ? k(i, j + 1) : k(i + 1, j + 1);
        TTrojkatNMT tr;
        tr.Punkt1 = a;
        tr.Punkt2 = b;
        tr.Punkt3 = c;
        z.RogiZPunktow(tr);
        z.DodajTrojkat(tr);
      }
    }
}

std::string Plik() { return (std::filesystem::temp_directory_path() / "bench_pelago.dxf").string(); }

constexpr int kN = 999;  // 1000 x 1000 points, 1,996,002 triangles

void Liczniki(benchmark::State& s) {
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) s.counters["obciazenie"] = obc[0];
  s.counters["watki"] = 1;
  s.counters["rdzenie"] = std::thread::hardware_concurrency();
  std::error_code ec;
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(Plik(), ec)) / 1e6;
}

// Limit: the bytes of the last export written again in 1 MB writes; argument 0: through the
// file cache (fwrite), 1: as the exports write them (past the cache), the bytes already made.
void LimitZapisBajtow(benchmark::State& s) {
  bench::ZapiszBajtyPonownie(s, Plik(), s.range(0) != 0);
  Liczniki(s);
  if (s.range(0) == 1) std::filesystem::remove(Plik());
}

// The plan export of the TEREN with levels, numbers and descriptions written as texts; no bitmap
// (the canvas side costs nothing here). Argument 0: every byte through the file cache (the
// reference of the same run), 1: the program (whole blocks past the cache); the same for the
// triangles.
void BM_EksportPlanuTEREN(benchmark::State& s) {
  ZmienneProg.NowyModel();
  Model(TEREN, kN, kN);
  wlT.rRzedne = wlT.rNumery = wlT.rOpisy = 1;
  Ekran() = {};
  PodlaczDXFEkranu();
  std::string k;
  files::ZapisPozaPamieciaPodreczna() = s.range(0) != 0;
  for (auto _ : s) {
    if (!EksportPlanuDXF(Plik(), [] { RysujTEREN(); }, k)) s.SkipWithError(k.c_str());
  }
  files::ZapisPozaPamieciaPodreczna() = true;
  s.counters["trojkaty"] = TEREN.IloscTrojkatow;
  Liczniki(s);
  s.counters["watki"] = 2;  // the entities made in one, the file written by a second
}
BENCHMARK(BM_EksportPlanuTEREN)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// The limit beside the plan export (its 1.77 GB).
void BM_LimitZapisPlanu(benchmark::State& s) { LimitZapisBajtow(s); }
BENCHMARK(BM_LimitZapisPlanu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// ZPDXF without its dialog: the triangles as closed 3D polylines.
void BM_TrojkatyDXF(benchmark::State& s) {
  ZmienneProg.NowyModel();
  Model(WspP, kN, kN);
  files::ZapisPozaPamieciaPodreczna() = s.range(0) != 0;
  for (auto _ : s) {
    if (!ZapiszTrojkaty3D(WspP, Plik())) s.SkipWithError("zapis");
  }
  files::ZapisPozaPamieciaPodreczna() = true;
  s.counters["trojkaty"] = WspP.IloscTrojkatow;
  Liczniki(s);
  s.counters["watki"] = 2;  // the entities made in one, the file written by a second
}
BENCHMARK(BM_TrojkatyDXF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// The limit beside the triangles (their 1.12 GB).
void BM_LimitZapisBajtow(benchmark::State& s) { LimitZapisBajtow(s); }
BENCHMARK(BM_LimitZapisBajtow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

// "EKSP" typed in the main window on the survey model in TEREN with the window's drawing
// defaults (levels on), the plan zoomed to all of it as after an open: the command's whole path
// (the file's name, the drawing pass of the plan's layers, the interpreter's redraw after it).
// Argument 1: the command as it is; 0: the export through the whole repaint of the window (the
// plan painted with the lines, then drawn again by the interpreter), the reference of the same
// run.
pelago::app::TForm1& Okno() {
  // never destroyed: the window outlives the benchmarks (Qt torn down among static objects at
  // exit is not what is measured)
  [[maybe_unused]] static QApplication* app = nullptr;
  static pelago::app::TForm1* okno = nullptr;
  if (!okno) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char nazwa[] = "bench_pelago_dxf";
    static char* argv[] = {nazwa, nullptr};
    app = new QApplication(argc, argv);
    const auto folder = std::filesystem::temp_directory_path() / "bench_pelago_dxf";
    std::filesystem::create_directories(folder / "Dane");
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs",
                               std::filesystem::copy_options::overwrite_existing, ec);
    okno = new pelago::app::TForm1(folder.string() + "/");
    pelago::app::UtworzFormularze(okno);
    okno->show();
    okno->RysT->setFixedSize(1600, 1000);
    QApplication::processEvents();
    okno->BitmapaRysunku().SetSize(1600, 1000, plat::clWhite);
  }
  return *okno;
}

void BM_EksportPlanuOkno(benchmark::State& s) {
  auto& f = Okno();
  ZmienneProg.NowyModel();
  Model(TEREN, kN, kN);
  ++LicznikZmianDanych;
  wlpro.AktywnyTeren = 1;
  wldxf.dirAuto = 0;
  wldxf.DirDxf = (std::filesystem::temp_directory_path() / "").string();
  f.PokazWszystko();  // the plan as after an open (its indexes built)
  const std::string sciezka = NazwaPlikuDXF('T', f.windowTitle().toStdString(), f.FolderProgramu);
  std::string k;
  for (auto _ : s) {
    if (s.range(0) == 1) {
      pelago::app::Polecenia().WykonajPolecenie("EKSP");
    } else {
      if (!EksportPlanuDXF(sciezka, [&f] { f.Przerysuj(); }, k)) s.SkipWithError(k.c_str());
      f.Przerysuj();
    }
  }
  s.counters["linie"] = TEREN.IloscLinii;
  double obc[3] = {0, 0, 0};
  if (getloadavg(obc, 3) > 0) s.counters["obciazenie"] = obc[0];
  std::error_code ec;
  s.counters["MB"] = static_cast<double>(std::filesystem::file_size(sciezka, ec)) / 1e6;
  std::filesystem::remove(sciezka, ec);
}
BENCHMARK(BM_EksportPlanuOkno)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

}  // namespace
