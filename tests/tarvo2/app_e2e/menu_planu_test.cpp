// The route designed as a new user does it: the route table opened from the "Plan" menu, the
// vertices typed into its grid, "Przerys" computes the route and the plan shows it; a route
// whose curve does not fit lists its messages instead.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/route/ui/trasa_forma.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class MenuPlanu : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("tarvo2_menu_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        for (const char* f : {"Romans100.Lzs", "Greeks100.Lzs"}) {
            std::error_code ec;
            fs::copy_file(fs::path(DROGI_DANE) / f, folder_ / "Dane" / f, ec);
        }
        UtworzFormularze(folder_.string() + "/", {});
        PolaczPodsystemy(*Master);
        poprzedni_ = plat::SetQuestionPort(&port_);
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        Master->resize(1000, 700);
        Master->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        plat::SetQuestionPort(poprzedni_);
        ZwolnijFormularze();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The item of a menu of the menu bar by their captions, as a user finds it.
    static QAction* Pozycja(const QString& menu, const QString& pozycja)
    {
        for (QAction* m : Master->menuBar()->actions())
            if (m->text() == menu && m->menu())
                for (QAction* a : m->menu()->actions())
                    if (a->text() == pozycja)
                        return a;
        return nullptr;
    }
    static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst)
    {
        g->SetCol(kol);
        g->SetRow(wiersz);
        g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
    }
    // Opens the route table from the plan menu, types the vertices (E, N, R, A1, A2 per row),
    // clicks "Przerys", then runs `poPrzerysie` and closes the table.
    void WpiszTrase(const std::vector<std::vector<const char*>>& wiersze,
                    const std::function<void()>& poPrzerysie = {})
    {
        Master->PC_Glowny->setCurrentIndex(kStronaPlan);
        QAction* a = Pozycja(QStringLiteral("Plan"), QStringLiteral("Definiowanie trasy"));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        bool otwarta = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            otwarta = true;
            for (size_t w = 0; w < wiersze.size(); ++w)
                for (size_t k = 0; k < wiersze[w].size(); ++k)
                    if (wiersze[w][k][0] != '\0')
                        Wpisz(f->SG_Wsp, static_cast<int>(k) + 2, static_cast<int>(w) + 1, wiersze[w][k]);
            if (poPrzerysie)
                QTimer::singleShot(0, poPrzerysie);
            f->B_Przerys->click();
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        a->trigger();
        ASSERT_TRUE(otwarta);
    }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    plat::QuestionPort* poprzedni_ = nullptr;
};

TEST_F(MenuPlanu, RouteTypedInTheTableOpenedFromThePlanMenuIsComputedAndDrawn)
{
    // a right-angle turn: 300 m east... north, an arc of 150 m with clothoids of 80
    WpiszTrase({{"5000", "3000"}, {"5000", "3300", "150", "80", "80"}, {"5300", "3300"}});
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(DaneUstawieniaTrasy.LiczbaZalomow, 3);
    // two tangents of 300 m shortened by the curve: the route is shorter than 600 m and longer
    // than the chord between its ends (300 * sqrt 2)
    EXPECT_LT(DaneUstawieniaTrasy.PikKoncowy, 600.0);
    EXPECT_GT(DaneUstawieniaTrasy.PikKoncowy, 424.3);
    // the plan shows it after zoom all ("Wszystko")
    Master->Akcja("TB_Wszystko")->trigger();
    int trasa = 0;
    const plat::Bitmap b = Master->BitmapaT().ToBitmap();
    for (plat::TColor c : b.Pixels())
        if (c == kTrasa.kKlotki || c == kTrasa.kLuki || c == kTrasa.kProste)
            ++trasa;
    EXPECT_GT(trasa, 50);
}

TEST_F(MenuPlanu, RouteWhoseCurveDoesNotFitListsItsMessagesOnPrzerys)
{
    bool lista = false;
    std::vector<std::string> linie;
    WpiszTrase({{"0", "0"}, {"0", "50", "5000"}, {"50", "50"}}, [&] {
        lista = Opis->isVisible();
        linie = Opis->Linie();
        Opis->done(mrOk);
    });
    EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
    EXPECT_TRUE(lista);
    EXPECT_FALSE(linie.empty());
}

}  // namespace
}  // namespace tarvo2::app
