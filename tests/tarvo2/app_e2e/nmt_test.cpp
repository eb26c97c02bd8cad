// A terrain model brought in as a designer does it: the tool button "NMT" opens the dialog, the
// model file is read, the profile's terrain comes from it, and the plan shows the model.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/sections/ui/nmt_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class NMTwProgramie : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700);
    }
    // a route across the fixture's 10 m square
    static void TrasaPrzezModel()
    {
        ZalomyDane.assign(2, {});
        ZalomyDane[0].WspY = 5001.0;
        ZalomyDane[0].WspX = 6004.0;
        ZalomyDane[1].WspY = 5009.0;
        ZalomyDane[1].WspX = 6004.0;
        DaneUstawieniaTrasy.LiczbaZalomow = 2;
        OblTrasa.ObliczTrase();
    }
};

TEST_F(NMTwProgramie, ModelZPlikuDajeTerenNiweletyIWidacGoNaPlanie)
{
    TrasaPrzezModel();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);  // the plan page's commands
    Master->UstawDostepnosc();
    QAction* a = Master->Akcja("TB_NMT");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    ASSERT_TRUE(Master->Akcja("M_NMT")->isEnabled());
    port_->AnswerFile(std::string(DROGI_FIXTURES) + "/nmt/teren.mtp");
    bool otwarty = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfNMT*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        otwarty = true;
        f->WczytajNMT->click();
        EXPECT_EQ(f->I_iWspNMT->text().toStdString(), "5 punktów");
        f->WstawTerenDoNiwelety->click();
        f->B_Zamknij->click();
    });
    a->trigger();
    ASSERT_TRUE(otwarty);
    EXPECT_TRUE(WlasnosciNMT.JestNMT);
    EXPECT_TRUE(kTrasa.rNMT);
    EXPECT_GE(wlTer.Liczba, 2);
    // the plan draws the model's triangles in their surface colours
    Master->Akcja("TB_Wszystko")->trigger();
    int model = 0;
    const plat::Bitmap b = Master->BitmapaT().ToBitmap();
    for (plat::TColor c : b.Pixels())
        if (c == WlasnosciNMT.KolorH || c == WlasnosciNMT.KolorN || c == WlasnosciNMT.KolorG)
            ++model;
    EXPECT_GT(model, 1000);
    // the contour command answers and the test DXF without triangles says so
    PolaczeniaEkranuT.GenerujTrojkatyIWarstwice();
    EXPECT_EQ(PolaczeniaEkranuT.ZapiszTrojkatyDXF(), TrojkatyTrasy.size() < 2
                                                         ? "Brak wygenerowanych trojkątów. Użyj polecenia \"gtw\""
                                                         : "");
}

// "Wczytaj NMT z pliku" (the dialog opens on the plan page) fits the plan to the model and draws
// it once.
TEST_F(NMTwProgramie, WczytanieModeluRysujePlanRaz)
{
    TrasaPrzezModel();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    Master->UstawDostepnosc();
    const auto rysuj = Master->Widoki[kStronaPlan].Przerysuj;
    ASSERT_TRUE(rysuj);
    int rysunki = 0;
    Master->Widoki[kStronaPlan].Przerysuj = [&] {
        ++rysunki;
        rysuj();
    };
    Master->UstawWidok(kStronaPlan, plat::Widok{1e6, 0.0, 0.0});  // far from the model
    port_->AnswerFile(std::string(DROGI_FIXTURES) + "/nmt/teren.mtp");
    bool otwarty = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfNMT*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        otwarty = true;
        rysunki = 0;
        f->WczytajNMT->click();
        EXPECT_EQ(f->I_iWspNMT->text().toStdString(), "5 punktów");
        EXPECT_EQ(rysunki, 1);
        EXPECT_LT(Master->PobierzWidok(kStronaPlan).s, 1e6);  // fitted to the model
        f->B_Zamknij->click();
    });
    Master->Akcja("TB_NMT")->trigger();
    ASSERT_TRUE(otwarty);
    Master->Widoki[kStronaPlan].Przerysuj = rysuj;
}

}  // namespace
}  // namespace tarvo2::app
