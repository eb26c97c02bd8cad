// The layout of the main window as a user meets it: the cross-section side panel's lists, the
// sheet-mode buttons on a narrow screen, a project named on the command line.
#include "tarvo2/app/master.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>

#include "folder_programu.h"

namespace tarvo2::app {
namespace {

TEST_F(FolderProgramuTest, HalfSectionListsAreLaidOutWhenTheirPageIsShown)
{
    auto m = Nowy();
    m->show();
    m->resize(1200, 800);
    QApplication::processEvents();
    // the cross-section page was hidden until now
    m->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
    QApplication::processEvents();
    const QRect lewa = m->L_LewPOL->geometry(), prawa = m->L_PraPol->geometry();
    EXPECT_GT(lewa.height(), 100);
    EXPECT_GT(prawa.height(), 100);
    EXPECT_GT(lewa.width(), 100);
    // each label above its list, none overlapping another
    const QRect lLewa = m->L_Lewa->geometry(), lPrawa = m->L_Prawa->geometry();
    EXPECT_LE(lLewa.bottom(), lewa.top());
    EXPECT_LE(lewa.bottom(), lPrawa.top());
    EXPECT_LE(lPrawa.bottom(), prawa.top());
    EXPECT_LE(prawa.bottom(), m->P_PrzekrojePP->height());
}

TEST_F(FolderProgramuTest, SheetModeButtonsAreAllVisibleAt1280PixelsWide)
{
    auto m = Nowy();
    m->show();
    m->setWindowState(Qt::WindowNoState);  // started maximised on the (smaller) test screen
    m->resize(1280, 900);
    QApplication::processEvents();
    ASSERT_EQ(m->width(), 1280);
    for (bool profil : {true, false}) {
        m->PC_Glowny->setCurrentIndex(profil ? kStronaNiweleta : kStronaPrzekroje);
        m->TrybArkuszaN = profil;
        m->TrybArkuszaPP = !profil;
        m->UstawDostepnosc();
        QApplication::processEvents();
        QToolBar* pasek = profil ? m->ToolBarArkuszN : m->ToolBarArkuszP;
        ASSERT_TRUE(pasek->isVisible());
        for (QAction* a : pasek->actions()) {
            QWidget* w = pasek->widgetForAction(a);
            ASSERT_NE(w, nullptr) << a->objectName().toStdString();
            EXPECT_TRUE(w->isVisible()) << a->text().toStdString() << " is behind the overflow";
            const QPoint prawy = w->mapTo(m.get(), QPoint(w->width(), 0));
            EXPECT_LE(prawy.x(), 1280) << a->text().toStdString();
        }
    }
    // no tool button of any bar is behind an overflow either
    for (int strona : {kStronaPlan, kStronaNiweleta, kStronaPrzekroje}) {
        m->PC_Glowny->setCurrentIndex(strona);
        QApplication::processEvents();
        for (QToolBar* pasek : m->findChildren<QToolBar*>()) {
            if (!pasek->isVisible() || pasek->parentWidget() != m.get())
                continue;
            for (QAction* a : pasek->actions()) {
                if (!a->isVisible())
                    continue;
                QWidget* w = pasek->widgetForAction(a);
                ASSERT_NE(w, nullptr) << a->objectName().toStdString();
                EXPECT_TRUE(w->isVisible())
                    << a->objectName().toStdString() << " is behind the overflow";
            }
        }
    }
    // out of the sheet modes the sheet bars are gone
    m->TrybArkuszaN = m->TrybArkuszaPP = false;
    m->UstawDostepnosc();
    EXPECT_FALSE(m->ToolBarArkuszN->isVisible());
    EXPECT_FALSE(m->ToolBarArkuszP->isVisible());
}

TEST_F(FolderProgramuTest, ProjectNamedOnTheCommandLineShowsItsProfileAtOnce)
{
    auto m = Nowy({"/projekty/droga.tvr"});
    int rysunki = 0;
    // the reader hands back the plan view saved in the project
    m->OdczytajProjekt = [&](const std::string&) { m->UstawWidok(kStronaPlan, Widok{7.5, 120.0, -30.0}); };
    m->PrzerysujNiwelete = [&] {
        ++rysunki;
        m->BitmapaN().brush.color = plat::clRed;
        m->BitmapaN().brush.style = plat::BrushStyle::Solid;
        m->BitmapaN().FillRect(plat::Rect{0, 0, 50, 50});
    };
    m->show();
    QApplication::processEvents();
    EXPECT_GE(rysunki, 1);  // after the read, which follows the first show
    // the start screen (grey with its texts) was not drawn over the profile
    EXPECT_EQ(m->BitmapaN().ToBitmap().Pixel(5, 5), plat::clRed);
    // and the plan shows where it was saved, not the start view
    const Widok plan = m->PobierzWidok(kStronaPlan);
    EXPECT_DOUBLE_EQ(plan.s, 7.5);
    EXPECT_DOUBLE_EQ(plan.cx, 120.0);
    EXPECT_DOUBLE_EQ(plan.cy, -30.0);
}

}  // namespace
}  // namespace tarvo2::app
