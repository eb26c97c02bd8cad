// The vertex-move dialog driven headless by its keys and its arrow images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/ui/przesun_wierzcholek_forma.h"
#include "tarvo2/profile/undo_redo.h"

using namespace tarvo2;

namespace {

// Sends only the press, straight to the widget, so no focus is needed and the handler has finished
// when the call returns.
void Klawisz(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, k, m);
  QApplication::sendEvent(w, &e);
}

// A press without a release, 5 pixels inside the widget's corner; the global position is mapped
// from the same point so that both agree.
void Klik(QWidget* w) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class PrzesunFormaTest : public ::testing::Test {
 protected:
  // The tested state is global, so each test rebuilds it. The callback is set after the fresh
  // object is assigned, since that assignment would drop it.
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePorty();
    PrzesuwanieWierzcholka = TPrzesuwanieWierzcholka{};
    PrzesuwanieWierzcholka.Przerysuj = [this] { ++przerysowania; };
    // Grades of +2 % and -2 % (4 m over 200 m) with R = 2000 give tangents of about 2000 * 0.04 /
    // 2 = 40 m, which fit the 200 m sides.
    WierszeNiwelety = {{"0,00", "100,00", "", "0,00"},
                       {"200,00", "104,00", "", "2000,00"},
                       {"400,00", "100,00", "", "0,00"}};
    wlNiw.Liczba = 3;
    wlNiw.Zmieniona = true;
    PrzeliczNiwelety();
    // Vertex numbers count from 0 here: 1 is the middle row, the one with the radius.
    WskazanyPunktN = {1, 1};
    WidokN.trybPromieniaN = false;
    WidokN.trybPrzesuwaniaN = true;
  }
  void TearDown() override {
    // The redraw callback captures this fixture, so it must go before the fixture is destroyed.
    PrzesuwanieWierzcholka = TPrzesuwanieWierzcholka{};
    ZmienneProg.NowyProjekt();
  }
  int przerysowania = 0;
};

TEST_F(PrzesunFormaTest, ArrowsMoveTheVertexAndEnterWritesIt) {
  TPrzesunWierzcholek d;
  std::string krok, pikRze, komunikat;
  // exec() blocks, so the keys are queued first and run inside the dialog's event loop. The last
  // key has to close the dialog, otherwise exec() would not return.
  QTimer::singleShot(0, [&] {
    Klawisz(&d, Qt::Key_PageUp);  // step 0.10
    Klawisz(&d, Qt::Key_Up);
    // a keypad digit with Num Lock on moves the view, not the vertex
    const double x = WidokN.SrodekWidokuXN;
    Klawisz(&d, Qt::Key_6, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(WidokN.SrodekWidokuXN, x - 5.0);
    krok = d.Krok->text().toStdString();
    pikRze = d.L_PikRze->text().toStdString();
    komunikat = d.Komunikat->text().toStdString();
    Klawisz(&d, Qt::Key_Return);
  });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  EXPECT_EQ(krok, "0,10");
  EXPECT_EQ(pikRze, "Pik = 200,00  Rze = 104,10  R = 2000,00");
  EXPECT_EQ(komunikat.substr(0, 3), "L1=");
  // The row held 104,00; one step of 0.10 up gives 104,10 and the radius stays.
  EXPECT_EQ(WierszeNiwelety[1].Rze, "104,10");
  EXPECT_EQ(WierszeNiwelety[1].R, "2000,00");
  EXPECT_FALSE(WidokN.trybPrzesuwaniaN);
  EXPECT_GT(przerysowania, 2);
  EXPECT_EQ(d.windowTitle().toStdString(), "Przesuwanie wierzchołka niwelety");
}

TEST_F(PrzesunFormaTest, EscLeavesTheGradeLineAndTheArrowImagesChangeTheVertex) {
  TPrzesunWierzcholek d;
  // -1 is no vertex number, so the check below fails if the queued steps never ran.
  int32_t poKliku = -1;
  std::string trybPoKliku;
  QTimer::singleShot(0, [&] {
    // This edit gives Escape something to discard: the row must still read 104,00 afterwards.
    Klawisz(&d, Qt::Key_Down);
    Klik(d.I_Next);
    poKliku = WskazanyPunktN.Nr;
    Klik(d.I_Prev);
    Klik(d.Image1);  // radius mode
    trybPoKliku = d.Krok->text().toStdString();
    Klawisz(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(d.exec(), QDialog::Rejected);
  EXPECT_EQ(poKliku, 2);
  EXPECT_EQ(trybPoKliku, "100,00");
  // Escape ends the move mode but leaves the radius mode as it was last chosen.
  EXPECT_TRUE(WidokN.trybPromieniaN);
  EXPECT_EQ(WierszeNiwelety[1].Rze, "104,00");
  EXPECT_FALSE(WidokN.trybPrzesuwaniaN);
}

TEST_F(PrzesunFormaTest, TheModeImageShowsTheVertexBesideItsCaptions) {
  TPrzesunWierzcholek d;
  std::string wierzcholek, promien, status;
  QTimer::singleShot(0, [&] {
    Klawisz(&d, Qt::Key_Up);  // one step of 0.01 up
    wierzcholek = d.Image1->accessibleDescription().toStdString();
    status = d.StatusBar1->currentMessage().toStdString();
    Klawisz(&d, Qt::Key_R);
    promien = d.Image1->accessibleDescription().toStdString();
    Klawisz(&d, Qt::Key_Escape);
  });
  d.exec();
  EXPECT_EQ(wierzcholek, "Pik=200,00\nRze=104,01");
  EXPECT_EQ(promien, "R=2000,00");
  // the grade line's own values until Enter
  EXPECT_EQ(status, " Dane aktualne :Pik=200,00;  Rze=104,00  R=2000,00");
}

// The dialog opened for a vertex stands beside it, clear of the vertex and of its data boxes,
// on the screen; wherever on the screen the vertex is.
TEST_F(PrzesunFormaTest, TheDialogStandsBesideTheVertexInsideTheScreen) {
  TPrzesunWierzcholek d;
  QScreen* s = QGuiApplication::primaryScreen();
  ASSERT_NE(s, nullptr);
  // The available area leaves out panels and task bars where the platform reports them.
  const QRect ekran = s->availableGeometry();
  const QPoint punkty[] = {ekran.center(), ekran.topLeft() + QPoint(20, 20),
                           ekran.bottomRight() - QPoint(20, 20),
                           QPoint(ekran.right() - 10, ekran.center().y()),
                           QPoint(ekran.center().x(), ekran.bottom() - 10)};
  for (const QPoint& p : punkty) {
    d.UstawObokPunktu(p);
    // pos() includes the window frame but size() does not, so 16 pixels are added to the width and
    // 40 to the height to allow for it.
    const QRect r(d.pos(), d.size().grownBy(QMargins(8, 32, 8, 8)));
    EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
    EXPECT_TRUE(ekran.contains(r)) << p.x() << "," << p.y();
    // on a screen with room for it beside the vertex, the data boxes stay free as well
    if (ekran.width() >= 2 * r.width() + 420 || ekran.height() >= 2 * r.height() + 260) {
      // Room in one direction is enough: a 316 x 240 rectangle needs a screen 1052 wide or 740
      // high.
      EXPECT_FALSE(r.intersects(TPrzesunWierzcholek::OtoczenieWierzcholka(p)))
          << p.x() << "," << p.y();
    }
  }
}

}  // namespace
