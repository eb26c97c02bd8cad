// The window connected to the plan and profile drawing and to the project files.
#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "folder_programu.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/route/plan_ekran.h"

namespace tarvo2::app {
namespace {

class PolaczenieTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        m = Nowy();
        PolaczPodsystemy(*m);
        m->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m.reset();
        FolderProgramuTest::TearDown();
    }
    std::unique_ptr<TMaster> m;
};

TEST_F(PolaczenieTest, ViewStateLivesInTheDrawingUnits)
{
    // first show: plan 25 around (0, 0); the profile fitted into the screen
    EXPECT_DOUBLE_EQ(tarvo2::SkalaEkranuT, 25.0);
    EXPECT_DOUBLE_EQ(tarvo2::WidokN.SrodekWidokuXN, 42.5 / 2);
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    const double s0 = tarvo2::WidokN.SkalaWidokuN;
    m->Akcja("TB_Powieksz")->trigger();
    EXPECT_DOUBLE_EQ(tarvo2::WidokN.SkalaWidokuN, s0 * 0.8);
    EXPECT_DOUBLE_EQ(m->PobierzWidok(kStronaNiweleta).s, s0 * 0.8);
}

TEST_F(PolaczenieTest, PlanZoomToExtentsFitsTheRouteAndDraws)
{
    m->PC_Glowny->setCurrentIndex(kStronaPlan);
    m->ZoomWszystko();
    EXPECT_DOUBLE_EQ(tarvo2::SkalaEkranuT, 25.0);
    // the plan background is drawn into the paint box's bitmap
    EXPECT_EQ(m->BitmapaT().GetPixel(m->P_RysT->width() / 2, m->P_RysT->height() / 2),
              plat::TColor(0xDCDCDC));
    // a route of one vertex: the terrain model is fitted
    tarvo2::DaneUstawieniaTrasy.LiczbaZalomow = 1;
    tarvo2::WlasnosciNMT.Wczytany = true;
    tarvo2::PunktyNMT = {{100, 200, 0, 0}, {300, 260, 0, 0}, {150, 230, 0, 0}};
    m->ZoomWszystko();
    const double w = m->P_RysT->width() - 10, h = m->P_RysT->height() - 10;
    EXPECT_DOUBLE_EQ(tarvo2::SrodekEkranuXT, 200.0);
    EXPECT_DOUBLE_EQ(tarvo2::SrodekEkranuYT, 230.0);
    EXPECT_NEAR(tarvo2::SkalaEkranuT, std::max(200 * 1000 / w, 60 * 1000 / h), 1e-4);
    tarvo2::PunktyNMT.clear();
    tarvo2::WlasnosciNMT = {};
    tarvo2::DaneUstawieniaTrasy = {};
}

TEST_F(PolaczenieTest, UndoButtonsFollowTheJournal)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    tarvo2::cofkaPoz = -1;
    tarvo2::CofkaIlosc = 3;
    m->UstawDostepnosc();
    EXPECT_FALSE(m->Akcja("TB_Cofnij")->isEnabled());
    EXPECT_TRUE(m->Akcja("TB_Przod")->isEnabled());
    tarvo2::cofkaPoz = 2;
    m->UstawDostepnosc();
    EXPECT_TRUE(m->Akcja("TB_Cofnij")->isEnabled());
    EXPECT_FALSE(m->Akcja("TB_Przod")->isEnabled());
    m->TrybArkuszaN = true;  // sheet mode: no profile editing
    m->UstawDostepnosc();
    EXPECT_FALSE(m->Akcja("TB_Cofnij")->isEnabled());
    m->TrybArkuszaN = false;
    tarvo2::cofkaPoz = -1;
    tarvo2::CofkaIlosc = 0;
}

TEST_F(PolaczenieTest, ProfileRedrawPaintsTheBitmap)
{
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    m->BitmapaN().Fill(plat::clFuchsia);
    m->PrzerysujNiwelete();
    EXPECT_NE(m->BitmapaN().GetPixel(1, 1), plat::clFuchsia);
}

TEST_F(PolaczenieTest, SaveAndOpenSetCaptionAndRecentFiles)
{
    const std::string path = Folder() + "proj.tvr";
    m->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    ASSERT_TRUE(m->ZapiszProjekt(path, 0));
    EXPECT_EQ(m->windowTitle().toStdString(), path);
    ASSERT_FALSE(m->OstatniePliki.Wpisy().empty());
    EXPECT_EQ(m->OstatniePliki.Wpisy().front(), path);

    m->setWindowTitle("..");
    m->Komunikat("stare");
    m->OdczytajProjekt(path);
    EXPECT_EQ(m->windowTitle().toStdString(), path);
    EXPECT_FALSE(m->RE_Polecenia->toPlainText().contains("stare"));

    // a file that is not a project changes nothing
    m->setWindowTitle("..");
    m->OdczytajProjekt(Folder() + "x.txt");
    EXPECT_EQ(m->windowTitle(), "..");
}

}  // namespace
}  // namespace tarvo2::app
