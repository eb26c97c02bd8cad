// Pelago plan repaint, TForm1::RysujPlan of the main window at 1600 x 1000 pixels (offscreen Qt
// platform), on two models of TEREN:
// - a grid: 1,000,000 triangles (a 1000 m x 1000 m grid of 2 m x 1 m cells, each split in two),
//   drawn filled and outlined;
// - a survey: 1,000,000 random points, one per 100 m2 (10 km x 10 km), triangulated by Pelago's
//   own TIN generator (about 3,000,000 break lines and 2,000,000 triangles), drawn with the
//   default switches: filled triangles, break lines, boundary, point levels in the stroke font;
// - survey strings: 999,824 points on 316 strings 10 m apart, a point every metre (3.2 km x
//   3.2 km; the generation tests' set), triangulated and drawn the same way;
// each zoomed to all of it, to 1 % of its area (a tenth of each side) and to 0.01 %; the survey
// also one wheel notch in from all of it and moved by a step of a pan at zoom all.
// The plan's index of each list is built at the first repaint of a model, zoomed to all of it
// as a model opened is (counters "indeks_ms", the wall time of that repaint, and
// "indeks_cpu_ms", the CPU time of all threads in it), the grids of the indexes at the first
// repaint of a part of it, 1 % of the area ("siatka_ms", "siatka_cpu_ms").
// Argument 0 draws as the plan did before its indexes (every item of every list, every shape
// through Qt, one thread), the reference of the same run; 1 is the program's way (the heavy
// layers drawn in bands of rows on the worker threads); 2 is the program's way with every shape
// through Qt (the image canvas's small-shape shortcut off), which measures the shortcut alone;
// 3 is the program's way on one thread (no bands); 4 is the program's way in as many bands as
// the pool has threads whatever the load (the program takes only the threads that the load
// leaves idle, so on a busy machine 1 is 3); where a layer draws most of a long list (the
// triangles and break lines at zoom all) 1 and 4 draw it in contiguous pieces of the list, one
// a thread, instead of bands. Counters: "threads", the bands of a layer (1
// without them), "load", the load average of the last minute before the benchmark.
// BM_SiatkaOdczyt, BM_PomiarOdczyt and BM_CiagiOdczyt, the practical limit of a repaint at zoom all on one
// thread: the records it reads (triangles' corners and colours, lines' ends, points) read in
// list order as the repaint reads them (each point turned into its pixel once), nothing drawn.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <ctime>
#include <thread>
#include <algorithm>
#include <vector>

#include "bench/support/okno_pelago.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"
#include "pelago/app/form1.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/indeks_rysunku.h"
#include "pelago/surfaces/obl_nmt.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"

namespace {

using namespace pelago;

enum class Model { Brak, Siatka, Pomiar, Ciagi };

// The side of the square each model covers, metres.
double Bok(Model m) { return m == Model::Siatka ? 1000.0 : m == Model::Pomiar ? 10000.0 : 3164.0; }
Model zaladowany = Model::Brak;
double indeksMs = 0, indeksCpuMs = 0, siatkaMs = 0, siatkaCpuMs = 0;

double CzasCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

pelago::app::TForm1& Okno()
{
    return *bench::OknoGlowne("bench_pelago_plan").form1;
}

void ZaladujSiatke()
{
    TEREN.Oproznij();
    TEREN.Trojkaty.reserve(1000000);
    for (int i = 0; i < 500; ++i)
        for (int j = 0; j < 1000; ++j) {
            const double x = i * 2.0, y = j * 1.0;
            TTrojkatNMT t;
            TEREN.UstawRogi(t, {x, y, 0, x + 2, y, 0, x + 2, y + 1, 0});
            TEREN.DodajTrojkat(t);
            TEREN.UstawRogi(t, {x, y, 0, x + 2, y + 1, 0, x, y + 1, 0});
            TEREN.DodajTrojkat(t);
        }
}

void ZaladujPomiar(Model m)
{
    const int64_t n = 1000000;
    std::mt19937_64 g(12345);
    const double bok = std::sqrt(static_cast<double>(n) * 100.0);
    std::uniform_real_distribution<double> u(0.0, bok), z(100.0, 120.0);
    NMT.Oproznij();
    if (m == Model::Ciagi) {
        NMT.Punkty = testy::Ciagi(316, 3164, 0.02, 102);
    } else {
        NMT.Punkty.resize(static_cast<size_t>(n));
        for (auto& p : NMT.Punkty) {
            p.X = u(g);
            p.Y = u(g);
            p.Z = z(g);
        }
    }
    NMT.IloscPunktow = static_cast<int32_t>(NMT.Punkty.size());
    wlNMT = TUstawieniaNMT{};
    OblNMT.GenerujLinie();
    OblNMT.GenerujTrojkaty();
    TEREN = NMT;
    NMT.Oproznij();
}

// The model in TEREN and the view of a part of it: `czesc` of each side, centred, moved by
// (dx, dy) pixels as a pan moves it.
pelago::app::TForm1& Przygotuj(Model m, double czesc, int32_t dx = 0, int32_t dy = 0)
{
    auto& f = Okno();
    if (zaladowany != m) {
        if (m == Model::Siatka)
            ZaladujSiatke();
        else
            ZaladujPomiar(m);
        ++LicznikZmianDanych;
        zaladowany = m;
        wlpro.AktywnyTeren = 1;
        wlpro.rTEREN = 1;
        wlT.rTrojkaty = 1;
        const double b = Bok(m);
        // the first repaint of a model, zoomed to all of it as a model opened is, builds the
        // plan's indexes; the first of a part of it their grids
        auto zmierz = [&](double czesc, double& ms, double& cpuMs) {
          SrodekWidokuX = SrodekWidokuY = b / 2;
          SkalaWidoku = (b * 1.01 * czesc) * 1000.0 / std::min(f.RysT->width(), f.RysT->height());
          const auto t0 = std::chrono::steady_clock::now();
          const double c0 = CzasCpuMs();
          f.RysujPlan();
          cpuMs = CzasCpuMs() - c0;
          ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        };
        zmierz(1.0, indeksMs, indeksCpuMs);
        zmierz(0.1, siatkaMs, siatkaCpuMs);
    }
    const double bok = Bok(m);
    SkalaWidoku = (bok * 1.01 * czesc) * 1000.0 / std::min(f.RysT->width(), f.RysT->height());
    SrodekWidokuX = bok / 2 - dx * SkalaWidoku / 1000.0;
    SrodekWidokuY = bok / 2 + dy * SkalaWidoku / 1000.0;
    return f;
}

void Przerysuj(benchmark::State& state, Model m, double czesc, int32_t dx = 0, int32_t dy = 0)
{
    auto& f = Przygotuj(m, czesc, dx, dy);
    const int64_t tryb = state.range(0);
    PlanTylkoWidok() = tryb != 0;
    plat::QtCanvas::SetSmallShapeShortcut(tryb != 0 && tryb != 2);
    PlanWPasach() = tryb == 1 || tryb == 2 || tryb == 4;
    PlanIloscPasow() = tryb == 4 ? rt::IloscWatkow() : 0;
    double obciazenie = 0;
    if (getloadavg(&obciazenie, 1) != 1) obciazenie = 0;
    for (auto _ : state)
        f.RysujPlan();
    PlanTylkoWidok() = true;
    plat::QtCanvas::SetSmallShapeShortcut(true);
    PlanWPasach() = true;
    PlanIloscPasow() = 0;
    // (the program's choice of bands, as the window makes it)
    const int32_t wolne =
        std::clamp(static_cast<int32_t>(std::lround(rt::IloscWatkow() + 1 - obciazenie)), 1, rt::IloscWatkow());
    state.counters["threads"] = tryb == 4 ? rt::IloscWatkow() : tryb == 1 || tryb == 2 ? wolne : 1;
    state.counters["load"] = obciazenie;
    state.counters["triangles"] = static_cast<double>(TEREN.IloscTrojkatow);
    state.counters["lines"] = static_cast<double>(TEREN.IloscLinii);
    state.counters["indeks_ms"] = indeksMs;
  state.counters["indeks_cpu_ms"] = indeksCpuMs;
  state.counters["siatka_ms"] = siatkaMs;
  state.counters["siatka_cpu_ms"] = siatkaCpuMs;
}

// The practical limit of a repaint of the whole model: the records the repaint reads (the
// triangles' corners and colours, the lines' ends, the points), each point turned into its pixel
// once and the corners read from those pixels (the pixels of the records 16 ahead asked for
// early), as the repaint reads them, and nothing drawn. A record with corners of its own is read
// from them.
int64_t OdczytajRaz(const plat::Przeksztalcenie& t)
{
    int64_t suma = 0;
    std::vector<plat::Point> p(TEREN.Punkty.size());
    for (size_t i = 0; i < p.size(); ++i) p[i] = {t.Kolumna(TEREN.Punkty[i].X), t.Wiersz(TEREN.Punkty[i].Y)};
    auto wczesniej = [&p](int32_t i) {
        if (static_cast<uint32_t>(i) < p.size()) __builtin_prefetch(p.data() + i);
    };
    auto piksel = [&p](int32_t i) { return static_cast<uint32_t>(i) < p.size() ? p[static_cast<size_t>(i)] : plat::Point{}; };
    const int32_t nt = TEREN.IloscTrojkatow, nl = TEREN.IloscLinii;
    for (int32_t i = 0; i < nt; ++i) {
        if (i + 16 < nt) {
            const TTrojkatNMT& d = TEREN.Trojkaty[static_cast<size_t>(i + 16)];
            wczesniej(d.Punkt1);
            wczesniej(d.Punkt2);
            wczesniej(d.Punkt3);
        }
        const TTrojkatNMT& o = TEREN.Trojkaty[static_cast<size_t>(i)];
        if (o.Wlasne >= 0) {
            const TRogiNMT r = TEREN.Rogi(o);
            suma += t.Kolumna(r.X1) + t.Wiersz(r.Y1) + t.Kolumna(r.X2) + t.Wiersz(r.Y2) + t.Kolumna(r.X3) +
                    t.Wiersz(r.Y3);
        } else {
            const plat::Point a = piksel(o.Punkt1), b = piksel(o.Punkt2), c = piksel(o.Punkt3);
            suma += a.x + a.y + b.x + b.y + c.x + c.y;
        }
        suma += o.Kolor + o.DoUsuniecia;
    }
    for (int32_t i = 0; i < nl; ++i) {
        if (i + 16 < nl) {
            const TLiniaNMT& d = TEREN.Linie[static_cast<size_t>(i + 16)];
            wczesniej(d.PunktA);
            wczesniej(d.PunktB);
        }
        const TLiniaNMT& l = TEREN.Linie[static_cast<size_t>(i)];
        if (l.Wlasne >= 0) {
            const TKonceNMT k = TEREN.Konce(l);
            suma += t.Kolumna(k.XA) + t.Wiersz(k.YA) + t.Kolumna(k.XB) + t.Wiersz(k.YB);
        } else {
            const plat::Point a = piksel(l.PunktA), b = piksel(l.PunktB);
            suma += a.x + a.y + b.x + b.y;
        }
        suma += l.Uzytkownika;
    }
    return suma;
}

void Odczyt(benchmark::State& state, Model m)
{
    Przygotuj(m, 1.0);
    const plat::Przeksztalcenie t = PrzeksztalceniePlanu();
    double obciazenie = 0;
    if (getloadavg(&obciazenie, 1) != 1) obciazenie = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(OdczytajRaz(t));
    state.counters["threads"] = 1;
    state.counters["load"] = obciazenie;
}

// The first view of a part of the survey after an open: the model's lists new (their
// signatures changed, as a model read gives them), the plan drawn at zoom all (its indexes'
// boxes made), then, timed, the view of 1 % of it: `/0` at once, `/1` after the designer has
// looked at the first picture for a second (the grids made in the background meanwhile). The
// counter "pierwszy_ms" is the wall time of the zoom-all drawing before it, "tlo_cpu_ms" (/1) the
// CPU time of all threads in that second: the grids made in the background.
void BM_PomiarPierwszyZoom(benchmark::State& state)
{
    auto& f = Przygotuj(Model::Pomiar, 1.0);
    double obciazenie = 0;
    if (getloadavg(&obciazenie, 1) != 1) obciazenie = 0;
    double pierwszyMs = 0, tloCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++LicznikZmianDanych;
        Przygotuj(Model::Pomiar, 1.0);
        const auto t0 = std::chrono::steady_clock::now();
        f.RysujPlan();
        pierwszyMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (state.range(0) == 1) {
            const double c0 = CzasCpuMs();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            tloCpuMs += CzasCpuMs() - c0;
        }
        Przygotuj(Model::Pomiar, 0.1);
        state.ResumeTiming();
        f.RysujPlan();
    }
    state.counters["pierwszy_ms"] = pierwszyMs / static_cast<double>(state.iterations());
    if (state.range(0) == 1) state.counters["tlo_cpu_ms"] = tloCpuMs / static_cast<double>(state.iterations());
    state.counters["threads"] = rt::WolneWatki();
    state.counters["load"] = obciazenie;
}

void BM_SiatkaWszystko(benchmark::State& s) { Przerysuj(s, Model::Siatka, 1.0); }
void BM_SiatkaZoom1Procent(benchmark::State& s) { Przerysuj(s, Model::Siatka, 0.1); }
void BM_SiatkaZoom001Procent(benchmark::State& s) { Przerysuj(s, Model::Siatka, 0.01); }
void BM_PomiarWszystko(benchmark::State& s) { Przerysuj(s, Model::Pomiar, 1.0); }
void BM_PomiarZoom1Procent(benchmark::State& s) { Przerysuj(s, Model::Pomiar, 0.1); }
void BM_PomiarZoom001Procent(benchmark::State& s) { Przerysuj(s, Model::Pomiar, 0.01); }
// One wheel notch in from zoom all (the view's scale times 0.9), about the view's centre.
void BM_PomiarKolko(benchmark::State& s) { Przerysuj(s, Model::Pomiar, kKolkoWGore); }
// A step of a pan with the middle button at zoom all: the view moved by 200 x 100 pixels.
void BM_PomiarPrzesuniecie(benchmark::State& s) { Przerysuj(s, Model::Pomiar, 1.0, 200, 100); }
void BM_SiatkaOdczyt(benchmark::State& s) { Odczyt(s, Model::Siatka); }
void BM_PomiarOdczyt(benchmark::State& s) { Odczyt(s, Model::Pomiar); }
void BM_CiagiWszystko(benchmark::State& s) { Przerysuj(s, Model::Ciagi, 1.0); }
void BM_CiagiZoom1Procent(benchmark::State& s) { Przerysuj(s, Model::Ciagi, 0.1); }
void BM_CiagiOdczyt(benchmark::State& s) { Odczyt(s, Model::Ciagi); }
BENCHMARK(BM_SiatkaOdczyt)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PomiarOdczyt)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SiatkaWszystko)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SiatkaZoom1Procent)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SiatkaZoom001Procent)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PomiarWszystko)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PomiarZoom1Procent)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PomiarKolko)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PomiarPrzesuniecie)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PomiarPierwszyZoom)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PomiarZoom001Procent)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// (the strings last: each change of model generates it anew)
BENCHMARK(BM_CiagiOdczyt)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_CiagiWszystko)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_CiagiZoom1Procent)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
