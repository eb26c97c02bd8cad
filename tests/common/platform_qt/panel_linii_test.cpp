// The read-only pane of lines: its text, its painting of the lines in view, its selection and copy.
#include "common/platform/qt/panel_linii.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/qt/praca_formy.h"

namespace plat {
namespace {

// A survey map's preview lines: every seventh one empty, Polish letters in the rest.
std::vector<std::string> Mapa(size_t n) {
  std::vector<std::string> l;
  // Counting starts at 0, so the first line is an empty one, and tests that copy or read back from
  // the top cover that case.
  for (size_t i = 0; i < n; ++i)
    l.push_back(i % 7 ? "LINIA (Łąki) X1= " + std::to_string(7500000 + i) + ".125 Y1= 5800000.5" : "");
  return l;
}

// Joins lines od up to but not including do_, with a newline between them and none after the last,
// which is the form the pane gives to toPlainText() and the clipboard.
std::string Razem(const std::vector<std::string>& l, size_t od, size_t do_) {
  std::string t;
  for (size_t i = od; i < do_; ++i) t += (i > od ? "\n" : "") + l[i];
  return t;
}

// A pane shown with room for about ten lines.
class PanelLinii : public ::testing::Test {
 protected:
  // The frame and the horizontal scroll bar are added to the height so that they do not eat into
  // the ten lines; the mouse test counts on row 9 being in view and row 12 being below it.
  void SetUp() override {
    pole.resize(300, 10 * pole.WysokoscLinii() + 2 * pole.frameWidth() + pole.horizontalScrollBar()->sizeHint().height());
    pole.show();
  }
  // Here wiersz counts from the top of the view, not of the text, and the half line aims at the
  // middle of the row. The event goes to the viewport, where a scroll area receives its mouse
  // input. On release no button is held any more, hence NoButton.
  void Mysz(QEvent::Type typ, size_t wiersz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    const QPointF p(20, (static_cast<double>(wiersz) + 0.5) * pole.WysokoscLinii());
    QMouseEvent e(typ, p, pole.viewport()->mapToGlobal(p), Qt::LeftButton,
                  typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mod);
    QCoreApplication::sendEvent(pole.viewport(), &e);
  }
  void Klawisz(int k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, mod);
    QCoreApplication::sendEvent(&pole, &e);
  }
  // grab() paints at once, without waiting for the event loop, so the count read next belongs to
  // this painting.
  size_t Rysuj() {
    pole.viewport()->grab();
    return pole.Narysowane();
  }
  TPanelLinii pole;
};

TEST_F(PanelLinii, TakesItsLinesAtOnceAndGivesThemBackLineForLine) {
  for (const size_t n : {size_t{0}, size_t{3}, size_t{20000}}) {
    // Old text is put in first, so that setting zero lines has something to clear.
    pole.setPlainText("stary tekst");
    const std::vector<std::string> linie = Mapa(n);
    using Raporty = std::vector<std::pair<size_t, size_t>>;
    Raporty raporty;
    UstawLinie(&pole, linie, [&](size_t z, size_t w) { raporty.emplace_back(z, w); });
    EXPECT_EQ(pole.Linie(), linie) << n;
    EXPECT_EQ(pole.toPlainText().toStdString(), Razem(linie, 0, n)) << n;
    // Progress is reported once, as done and total, and not at all for an empty list.
    const Raporty oczekiwane = n ? Raporty{{n, n}} : Raporty{};
    EXPECT_EQ(raporty, oczekiwane) << n;
  }
  pole.setPlainText(QString::fromUtf8("a\n\nŁ"));
  pole.appendPlainText("b");
  EXPECT_EQ(pole.Linie(), (std::vector<std::string>{"a", "", "Ł", "b"}));
  pole.clear();
  EXPECT_TRUE(pole.toPlainText().isEmpty());
}

TEST_F(PanelLinii, PaintsOnlyTheLinesInViewAndScrollsByLinesAndKeys) {
  const size_t n = 100000;
  pole.UstawLinie(Mapa(n));
  const size_t wiersze = static_cast<size_t>(pole.viewport()->height() / pole.WysokoscLinii());
  // One more than the whole lines that fit, for a line cut by the bottom edge.
  EXPECT_LE(Rysuj(), wiersze + 1);
  EXPECT_GE(Rysuj(), wiersze);
  EXPECT_GT(pole.horizontalScrollBar()->maximum(), 0);  // the lines are wider than the pane
  struct Krok {
    int klawisz;
    Qt::KeyboardModifiers mod;
    size_t pierwsza;
  };
  // Each step starts where the one before it ended: Down goes to 1, PageDown adds a page to give 1
  // + wiersze, Up takes one off. Reordering the rows changes the expected values.
  const Krok kroki[] = {
      {Qt::Key_Down, Qt::NoModifier, 1},       {Qt::Key_PageDown, Qt::NoModifier, 1 + wiersze},
      {Qt::Key_Up, Qt::NoModifier, wiersze},   {Qt::Key_End, Qt::ControlModifier, n - wiersze},
      {Qt::Key_PageUp, Qt::NoModifier, n - 2 * wiersze}, {Qt::Key_Home, Qt::ControlModifier, 0},
      {Qt::Key_End, Qt::NoModifier, n - wiersze},         {Qt::Key_Home, Qt::NoModifier, 0},
  };
  for (const Krok& k : kroki) {
    Klawisz(k.klawisz, k.mod);
    EXPECT_EQ(pole.PierwszaWidoczna(), k.pierwsza) << k.klawisz;
  }
  pole.verticalScrollBar()->setValue(50000);
  EXPECT_EQ(pole.PierwszaWidoczna(), 50000u);
  EXPECT_LE(Rysuj(), wiersze + 1);
  Klawisz(Qt::Key_Right);
  EXPECT_GT(pole.horizontalScrollBar()->value(), 0);
}

TEST_F(PanelLinii, LinesSelectedByTheMouseOrAllAreCopied) {
  const std::vector<std::string> linie = Mapa(1000);
  pole.UstawLinie(linie);
  pole.verticalScrollBar()->setValue(100);
  // a drag from the third to the sixth line in view
  Mysz(QEvent::MouseButtonPress, 2);
  Mysz(QEvent::MouseMove, 5);
  Mysz(QEvent::MouseButtonRelease, 5);
  EXPECT_EQ(pole.ZaznaczenieOd(), 102u);
  EXPECT_EQ(pole.ZaznaczenieDo(), 106u);
  Klawisz(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Razem(linie, 102, 106));
  // Shift+click stretches it from where it began, upwards too
  Mysz(QEvent::MouseButtonPress, 0, Qt::ShiftModifier);
  Mysz(QEvent::MouseButtonRelease, 0, Qt::ShiftModifier);
  EXPECT_EQ(pole.ZaznaczenieOd(), 100u);
  EXPECT_EQ(pole.ZaznaczenieDo(), 103u);
  // a drag past the bottom edge carries the view along
  Mysz(QEvent::MouseButtonPress, 9);
  Mysz(QEvent::MouseMove, 12);
  // One move below the edge scrolls by one line, from 100 to 101.
  EXPECT_EQ(pole.PierwszaWidoczna(), 101u);
  // The selection reaches the row at the viewport's last pixel. With a viewport exactly ten lines
  // high that is row 9, so the end is 101 + 9 + 1 = 111.
  EXPECT_EQ(pole.ZaznaczenieDo(), 101 + static_cast<size_t>((pole.viewport()->height() - 1) / pole.WysokoscLinii()) + 1);
  Mysz(QEvent::MouseButtonRelease, 12);
  Klawisz(Qt::Key_A, Qt::ControlModifier);
  Klawisz(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Razem(linie, 0, linie.size()));
  // new lines drop the selection: Ctrl+C leaves the clipboard as it was
  pole.UstawLinie({"x"});
  // Nothing is selected now, so the clipboard must still hold the thousand lines copied above and
  // not "x".
  Klawisz(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Razem(linie, 0, linie.size()));
}

}  // namespace
}  // namespace plat
