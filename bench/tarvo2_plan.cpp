// Tarvo2 plan redraw: PrzerysujPlan into a 1600 x 1000 image (offscreen Qt platform) of a route
// of 500 vertices 100 m apart in a zigzag (about 58 km, R = 60 m with clothoids A = 45 at every
// inner vertex), with the plan's default layers and their stroke-font labels, zoomed to all of
// it and to a tenth of its length. Argument 0 draws every shape through Qt (the reference of the
// same run), 1 is the program's way.
//
// BM_PlanNMT*: the plan redraw after "Wczytaj NMT z pliku" of a terrain model of a million survey
// points (strings 10 m apart, a point every 1 m, 3.2 km square, the triangles and break lines
// between them: 2M triangles, 3M lines) with the model's default layers (triangles, break lines, point marks and
// their stroke-font levels), no route, at zoom all and at 1 % of the area, and the first drawing
// after the read (at zoom all, with the plan's indexes and surface letters made again). Argument 0 is the old
// drawing of the model (the reference of the same run: every candidate of the grid, each
// triangle's colour from its text, every stroke of every label), 1 the program's way.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_nmt.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/plan_rysuj.h"

namespace {

using namespace tarvo2;

constexpr int32_t kW = 1600, kH = 1000;

fonts::TabelaLiter czcionka{};

void Przygotuj() {
  static QGuiApplication* app = nullptr;  // to the end of the process
  if (!app) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char nazwa[] = "bench_tarvo2_plan";
    static char* argv[] = {nazwa, nullptr};
    app = new QGuiApplication(argc, argv);
    std::string blad;
    if (!fonts::WczytajCzcionke(std::string(DROGI_DANE) + "/Romans100.Lzs", czcionka, blad)) std::abort();
  }
  ZmienneProg.NowyProjekt();
  TabPdk.assign(1, TParametryProjWiersz{});
  TabPdk[0].Vp = 30.0f;
  ZalomyDane.clear();
  for (int i = 0; i < 500; ++i) {
    TZalomDane z;
    z.WspY = 5600000.0 + i * 100.0;
    z.WspX = 7430000.0 + (i % 2) * 60.0;
    if (i > 0 && i < 499) {
      z.R = 60.0f;
      z.A1 = z.A2 = 45.0f;
    }
    z.KopiujNajazd = 1;
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = 500;
  OblTrasa.ObliczTrase();
  PolaczeniaPlanu = {};
  WarstwyPlanu = {};
  ZainstalujWarstwyOpisowPlanu();
  CzcionkaT = &czcionka;
  ZoomWszystkoT(kW, kH);
}

void Przerysuj(benchmark::State& state, double czesc) {
  Przygotuj();
  SkalaEkranuT *= czesc;
  plat::QtImageCanvas obraz(kW, kH);
  plat::QtCanvas::SetSmallShapeShortcut(state.range(0) != 0);
  // the labels' layouts are made at the first redraw of a zoom: not what a repeated redraw costs
  PrzerysujPlan(obraz, kW, kH);
  for (auto _ : state) PrzerysujPlan(obraz, kW, kH);
  plat::QtCanvas::SetSmallShapeShortcut(true);
  if (DaneUstawieniaTrasy.TrasaPoprawna != 1) state.SkipWithError("the route did not compute");
}

void BM_PlanTrasyWszystko(benchmark::State& s) { Przerysuj(s, 1.0); }
void BM_PlanTrasyZoom10Procent(benchmark::State& s) { Przerysuj(s, 0.1); }
BENCHMARK(BM_PlanTrasyWszystko)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PlanTrasyZoom10Procent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A million survey points in 316 strings of 3165 points (3.2 km square), 10 m apart, with the triangles of the
// strips between neighbouring strings and their edges as break lines; levels of a gentle slope
// with a ripple, surface texts of a few kinds.
void ModelNMT() {
  static std::vector<TPunktModelu> punkty;
  static std::vector<TLiniaModelu> linie;
  static std::vector<TTrojkatModelu> trojkaty;
  if (!punkty.empty()) {
    PunktyNMT = punkty, LinieNMT = linie, TrojkatyNMT = trojkaty;
    WlasnosciNMT = {};
    WlasnosciNMT.JestNMT = true;
    ZmienionoNMT();
    return;
  }
  constexpr int kCiagi = 316, kPunkty = 3165;
  PunktyNMT.clear();
  LinieNMT.clear();
  TrojkatyNMT.clear();
  PunktyNMT.reserve(size_t{kCiagi} * kPunkty);
  for (int c = 0; c < kCiagi; ++c)
    for (int k = 0; k < kPunkty; ++k) {
      TPunktModelu p;
      p.X = k * 1.0 + 0.3 * std::sin(c * 0.7);
      p.Y = c * 10.0;
      p.Z = 120.0 + 0.01 * k + 0.002 * c + 0.4 * std::sin(k * 0.05) * std::cos(c * 0.03);
      PunktyNMT.push_back(p);
    }
  auto nr = [](int c, int k) { return c * kPunkty + k; };
  auto linia = [&](int a, int b) {
    TLiniaModelu l;
    l.Pkt1 = a, l.Pkt2 = b;
    LinieNMT.push_back(l);
  };
  const char* naw[] = {"", "H", "N", "G", "KO", ""};
  auto trojkat = [&](int a, int b, int d, int i) {
    TTrojkatModelu t;
    const TPunktModelu &p = PunktyNMT[static_cast<size_t>(a)], &q = PunktyNMT[static_cast<size_t>(b)],
                       &r = PunktyNMT[static_cast<size_t>(d)];
    t.Pkt1 = a, t.Pkt2 = b, t.Pkt3 = d;
    t.XS = (p.X + q.X + r.X) / 3, t.YS = (p.Y + q.Y + r.Y) / 3;
    t.Naw = naw[(i / 5000) % 6];
    TrojkatyNMT.push_back(t);
  };
  for (int c = 0; c < kCiagi; ++c)
    for (int k = 0; k + 1 < kPunkty; ++k) linia(nr(c, k), nr(c, k + 1));
  for (int c = 0; c + 1 < kCiagi; ++c)
    for (int k = 0; k < kPunkty; ++k) {
      linia(nr(c, k), nr(c + 1, k));
      if (k + 1 < kPunkty) {
        linia(nr(c, k), nr(c + 1, k + 1));
        trojkat(nr(c, k), nr(c, k + 1), nr(c + 1, k + 1), k + c * kPunkty);
        trojkat(nr(c, k), nr(c + 1, k + 1), nr(c + 1, k), k + c * kPunkty);
      }
    }
  punkty = PunktyNMT, linie = LinieNMT, trojkaty = TrojkatyNMT;
  WlasnosciNMT = {};
  WlasnosciNMT.JestNMT = true;
  ZmienionoNMT();
}

void PrzerysujNMT(benchmark::State& state, double czesc, bool pierwszy = false) {
  Przygotuj();
  ZalomyDane.clear();
  DaneUstawieniaTrasy.LiczbaZalomow = 0;
  OblTrasa.ObliczTrase();
  ModelNMT();
  kTrasa.rNMT = true;  // as the read of a model sets it
  PodlaczWarstwyNMT();
  PolaczeniaPlanu.ZakresNMT = [](double& x1, double& y1, double& x2, double& y2) {
    x1 = -0.3, y1 = 0.0, x2 = 3164.3, y2 = 3150.0;
    return true;
  };
  ZoomWszystkoT(kW, kH);
  SkalaEkranuT *= std::sqrt(czesc);
  plat::QtImageCanvas obraz(kW, kH);
  PlanBezSkrotow() = state.range(0) == 0;
  PrzerysujPlan(obraz, kW, kH);  // the model's indexes are built at the first redraw after a read
  for (auto _ : state) {
    if (pierwszy) ZmienionoNMT();  // as after a read: what the plan keeps of the model goes
    PrzerysujPlan(obraz, kW, kH);
  }
  PlanBezSkrotow() = false;
  state.counters["trojkaty"] = static_cast<double>(TrojkatyNMT.size());
}

void BM_PlanNMTWszystko(benchmark::State& s) { PrzerysujNMT(s, 1.0); }
void BM_PlanNMT1Procent(benchmark::State& s) { PrzerysujNMT(s, 0.01); }
// The first drawing after "Wczytaj NMT z pliku": at zoom all, with what the plan makes of a model
// read (its indexes, the surface letters) made again before each drawing.
void BM_PlanNMTPierwszyRysunek(benchmark::State& s) { PrzerysujNMT(s, 1.0, true); }
BENCHMARK(BM_PlanNMTPierwszyRysunek)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PlanNMTWszystko)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PlanNMT1Procent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
