// Pelago's DXF output: the plan export of a labelled TEREN model and the triangles as 3D
// polylines (ZPDXF). Figures in bench/README.md.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/teren_plan.h"

namespace {

using namespace pelago;

// A grid of (n + 1) x (m + 1) points 1 m apart with two triangles a cell: its edges as lines
// (boundary edges with a triangle on one side) and 2 n m triangles.
void Model(TZbiorNMT& z, int n, int m) {
  z.Oproznij();
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i <= n; ++i) {
      TPunktNMT p;
      p.X = i;
      p.Y = j;
      p.Z = 100.0 + 0.01 * i + 0.02 * j;
      p.Opis = "p";
      z.DodajPunkt(p);
    }
  auto k = [n](int i, int j) { return j * (n + 1) + i; };
  auto linia = [&](int a, int b, bool obie) {
    TLiniaNMT l;
    l.PunktA = a;
    l.PunktB = b;
    l.XA = z.Punkty[a].X;
    l.YA = z.Punkty[a].Y;
    l.XB = z.Punkty[b].X;
    l.YB = z.Punkty[b].Y;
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
        tr.X1 = z.Punkty[a].X; tr.Y1 = z.Punkty[a].Y; tr.Z1 = z.Punkty[a].Z;
        tr.X2 = z.Punkty[b].X; tr.Y2 = z.Punkty[b].Y; tr.Z2 = z.Punkty[b].Z;
        tr.X3 = z.Punkty[c].X; tr.Y3 = z.Punkty[c].Y; tr.Z3 = z.Punkty[c].Z;
        z.DodajTrojkat(tr);
      }
    }
}

std::string Plik() { return (std::filesystem::temp_directory_path() / "bench_pelago.dxf").string(); }

// The plan export of a 100,000-triangle TEREN (250 x 200 cells) with levels, numbers and
// descriptions written as texts; no bitmap (the canvas side costs nothing here).
void BM_EksportPlanuTEREN(benchmark::State& s) {
  ZmienneProg.NowyModel();
  Model(TEREN, 250, 200);
  wlT.rRzedne = wlT.rNumery = wlT.rOpisy = 1;
  Ekran() = {};
  PodlaczDXFEkranu();
  std::string k;
  for (auto _ : s) {
    if (!EksportPlanuDXF(Plik(), [] { RysujTEREN(); }, k)) s.SkipWithError(k.c_str());
  }
  s.counters["trojkaty"] = TEREN.IloscTrojkatow;
  std::filesystem::remove(Plik());
}
BENCHMARK(BM_EksportPlanuTEREN)->Unit(benchmark::kMillisecond);

// ZPDXF without its dialog: 100,000 triangles as closed 3D polylines.
void BM_TrojkatyDXF(benchmark::State& s) {
  ZmienneProg.NowyModel();
  Model(WspP, 250, 200);
  for (auto _ : s) {
    if (!ZapiszTrojkaty3D(WspP, Plik())) s.SkipWithError("zapis");
  }
  s.counters["trojkaty"] = WspP.IloscTrojkatow;
  std::filesystem::remove(Plik());
}
BENCHMARK(BM_TrojkatyDXF)->Unit(benchmark::kMillisecond);

}  // namespace
