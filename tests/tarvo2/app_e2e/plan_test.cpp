// The plan page driven as a designer does: words typed on its command line, clicks on the route
// in the mode a word armed, the dialogs filled through their controls.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "../app/klawisze.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/paint_box.h"
#include "common/text/numbers.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/ui/zalom_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

// Each test starts from a computed three-vertex route shown whole on the plan, acts through the
// command line, mouse events on P_RysT and dialog controls, then checks the shared route state.
// Clicks are given in route coordinates and turned into pixels by EkranT, so they depend on the
// zoom made in SetUp. A modal dialog blocks the call that opens it, so a test first queues its
// answers with a zero timer and sets a flag that it checks afterwards.
class PlanProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700);
        // (5000, 3000) - (5240, 3180) - (5060, 3420): a left turn with R = 100; the first
        // straight runs along (0.8, 0.6)
        ZalomyDane.assign(3, TZalomDane{});
        // Both legs are 300 m long, (240, 180) and (-180, 240), and meet at a right angle. R = 100
        // therefore takes 100 m of tangent from each, which leaves the first straight from
        // chainage 0 to 200; the click at 120 lands on it.
        ZalomyDane[0].WspY = 5000;
        ZalomyDane[0].WspX = 3000;
        ZalomyDane[1].WspY = 5240;
        ZalomyDane[1].WspX = 3180;
        ZalomyDane[1].R = 100;
        ZalomyDane[2].WspY = 5060;
        ZalomyDane[2].WspX = 3420;
        DaneUstawieniaTrasy.LiczbaZalomow = 3;
        DaneUstawieniaTrasy.TrasaAktualna = 0;
        Master->PC_Glowny->setCurrentIndex(kStronaPlan);
        QApplication::processEvents();
        // The zoom has to come before any click, since the click helpers convert route points to
        // pixels with the view that is current then.
        Master->ZoomWszystko();
        QApplication::processEvents();
    }
    void Polecenie(const char* slowo)
    {
        Master->E_PolecenieT->setText(QString::fromUtf8(slowo));
        test::Klawisz(Master->E_PolecenieT, Qt::Key_Return);
        QApplication::processEvents();
    }
    std::string Linia(int n) const
    {
        return Master->RE_PoleceniaT->document()->findBlockByNumber(n).text().toStdString();
    }
    // A left click on the plan at the point of the first straight at chainage s, bok m left.
    void Kliknij(double s, double bok)
    {
        // Goes s along (0.8, 0.6) and bok along its left normal (-0.6, 0.8) from the local start
        // point. For s = 120 and bok = 2 the offset is 96 - 1.2 = 94.8 in x and 72 + 1.6 = 73.6 in
        // y.
        const double x = ZalomyTrasy[0].x + 0.8 * s - 0.6 * bok;
        const double y = ZalomyTrasy[0].y + 0.6 * s + 0.8 * bok;
        const QPointF p(EkranT.EkranXT(x), EkranT.EkranYT(y));
        QMouseEvent wcisnij(QEvent::MouseButtonPress, p, Master->P_RysT->mapToGlobal(p),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Master->P_RysT, &wcisnij);
        QMouseEvent pusc(QEvent::MouseButtonRelease, p, Master->P_RysT->mapToGlobal(p),
                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Master->P_RysT, &pusc);
        QApplication::processEvents();
    }

    // A double click on the plan at a local point (press, release, double click, release).
    void Dwuklik(double x, double y)
    {
        const QPointF p(EkranT.EkranXT(x), EkranT.EkranYT(y));
        const QPointF g = Master->P_RysT->mapToGlobal(p);
        QMouseEvent wcisnij(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(Master->P_RysT, &wcisnij);
        QMouseEvent pusc(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Master->P_RysT, &pusc);
        // Events given to sendEvent are delivered as they are, and Qt does not merge two presses
        // into a double click, so this one is built by hand.
        QMouseEvent dwa(QEvent::MouseButtonDblClick, p, g, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(Master->P_RysT, &dwa);
        QApplication::sendEvent(Master->P_RysT, &pusc);
        QApplication::processEvents();
    }

};

TEST_F(PlanProgram, TypedWordsAnswerUnderTheCommand)
{
    Polecenie("rkr");
    EXPECT_EQ(Linia(0), "rkr");
    EXPECT_EQ(Linia(1), "Włącz/Wyłącz krawężniki.");
    EXPECT_TRUE(kTrasa.rKraw);
    Polecenie("cokolwiek");
    EXPECT_EQ(Linia(0), "cokolwiek");
    EXPECT_EQ(Linia(1), "Nieznane polecenie");
    EXPECT_EQ(Linia(2), "rkr");
    // a blank repeats the last command
    Polecenie(" ");
    EXPECT_EQ(Linia(1), "Nieznane polecenie");
}

TEST_F(PlanProgram, CrossFallAddedByClickingInTheModeOfDsp)
{
    Polecenie("dsp");
    EXPECT_EQ(Linia(1), "Dodaj spadek.");
    ASSERT_TRUE(TrybyT.TrybDodajSpadek);
    bool wypelniono = false;
    std::string pytanie;
    // Queued before the click: the timer fires in the first event loop that runs, which is the
    // dialog's own.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfWprowadz*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, so the test body checks wypelniono itself.
        ASSERT_NE(f, nullptr);
        pytanie = f->Pytanie->text().toStdString();
        f->E_dana2->setText("3");
        f->E_dana3->setText("-3,5");
        wypelniono = true;
        f->B_Wprowadz->click();
    });
    Kliknij(120, 2);
    ASSERT_TRUE(wypelniono);
    EXPECT_EQ(pytanie.rfind("Wstaw spadek pik. = ", 0), 0u) << pytanie;
    ASSERT_EQ(SpadT.size(), 1u);
    // The station went through screen pixels and back, hence the half metre of tolerance.
    EXPECT_NEAR(SpadT[0].Pik, 120.0, 0.5);
    EXPECT_FLOAT_EQ(SpadT[0].SpadekL, 3.0f);
    EXPECT_FLOAT_EQ(SpadT[0].SpadekP, -3.5f);
    // The mode serves one click; another cross-fall needs "dsp" again.
    EXPECT_FALSE(TrybyT.TrybDodajSpadek);
    EXPECT_EQ(Linia(1).rfind("Dodano spadek pik. = ", 0), 0u) << Linia(1);
    EXPECT_TRUE(ProjektZmieniony);
}

TEST_F(PlanProgram, DoubleClickOnAVertexOpensItsDialogAndTheNewRadiusIsComputed)
{
    ASSERT_GE(ZalomyTrasy.size(), 3u);
    bool otwarto = false;
    std::string numer;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TfTZalom*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        otwarto = true;
        numer = f->L_nr_wid->text().toStdString();
        f->E_R->setText("150");
        f->B_Przerys->click();
        // Closes the dialog; until then the double click below does not return.
        f->Button2->click();
    });
    // 3 m beside the vertex
    Dwuklik(ZalomyTrasy[1].x + 3, ZalomyTrasy[1].y);
    ASSERT_TRUE(otwarto);
    // The dialog numbers vertices from 1, so index 1 shows as 2.
    EXPECT_EQ(numer, "2");
    // The radius must reach both the entered data and the route computed from it. With the right
    // angle, R = 150 needs 150 m of each 300 m leg, so the route stays valid.
    EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150.0f);
    EXPECT_FLOAT_EQ(ZalomyTrasy[1].R, 150.0f);
    EXPECT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    // far from every vertex nothing opens
    Dwuklik(ZalomyTrasy[1].x - 40, ZalomyTrasy[1].y - 40);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tarvo2::app
