// Pelago plan repaint: a model of 1,000,000 TEREN triangles (a 1000 m x 1000 m grid of 2 m
// squares, each split in two), drawn filled and outlined into the screen bitmap of the main
// window, zoomed to 1 % of the model's area and zoomed to all of it.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "pelago/app/form1.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace {

pelago::app::TForm1& Okno()
{
    static std::unique_ptr<QApplication> app;
    static std::unique_ptr<pelago::app::TForm1> okno;
    if (!okno) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char nazwa[] = "bench_pelago_plan";
        static char* argv[] = {nazwa, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        const auto folder = std::filesystem::temp_directory_path() / "bench_pelago_plan";
        std::filesystem::create_directories(folder / "Dane");
        okno = std::make_unique<pelago::app::TForm1>(folder.string() + "/");
        okno->show();
        QApplication::processEvents();
        // the model: 500 x 1000 squares of 2 m x 1 m, two triangles each
        using namespace pelago;
        TEREN.Oproznij();
        TEREN.Trojkaty.reserve(1000000);
        for (int i = 0; i < 500; ++i)
            for (int j = 0; j < 1000; ++j) {
                const double x = i * 2.0, y = j * 1.0;
                TTrojkatNMT t;
                t.X1 = x; t.Y1 = y; t.X2 = x + 2; t.Y2 = y; t.X3 = x + 2; t.Y3 = y + 1;
                TEREN.DodajTrojkat(t);
                t.X2 = x + 2; t.Y2 = y + 1; t.X3 = x; t.Y3 = y + 1;
                TEREN.DodajTrojkat(t);
            }
        wlpro.AktywnyTeren = 1;
        wlpro.rTEREN = 1;
        wlT.rTrojkaty = 1;
    }
    return *okno;
}

void BM_PlanZoom1Procent(benchmark::State& state)
{
    auto& f = Okno();
    // a tenth of each side: 100 m x 100 m in the middle
    pelago::SrodekWidokuX = 500.0;
    pelago::SrodekWidokuY = 500.0;
    pelago::SkalaWidoku = 100.0 * 1000.0 / std::max(f.RysT->width(), 1);
    for (auto _ : state)
        f.RysujPlan();
    state.counters["triangles"] = static_cast<double>(pelago::TEREN.IloscTrojkatow);
}
BENCHMARK(BM_PlanZoom1Procent)->Unit(benchmark::kMillisecond);

void BM_PlanWszystko(benchmark::State& state)
{
    auto& f = Okno();
    pelago::SrodekWidokuX = 500.0;
    pelago::SrodekWidokuY = 500.0;
    pelago::SkalaWidoku = 1010.0 * 1000.0 / std::max(std::min(f.RysT->width(), f.RysT->height()), 1);
    for (auto _ : state)
        f.RysujPlan();
}
BENCHMARK(BM_PlanWszystko)->Unit(benchmark::kMillisecond);

}  // namespace
