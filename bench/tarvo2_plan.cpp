// Tarvo2 plan redraw: PrzerysujPlan into a 1600 x 1000 image (offscreen Qt platform) of a route
// of 500 vertices 100 m apart in a zigzag (about 58 km, R = 60 m with clothoids A = 45 at every
// inner vertex), with the plan's default layers and their stroke-font labels, zoomed to all of
// it and to a tenth of its length. Argument 0 draws every shape through Qt (the reference of the
// same run), 1 is the program's way.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "common/fonts/stroke_font.h"
#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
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

}  // namespace
