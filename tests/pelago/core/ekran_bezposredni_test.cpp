#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"

namespace pelago {
namespace {

class Bezposrednio : public ::testing::Test {
 protected:
  void SetUp() override {
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 25.0;  // 40 px a metre
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
    Ekran() = {&bitmapa_, &podglad_, 1000, 600, nullptr, nullptr, {}, {}};
    PrzesuniecieEkranu() = {};
  }
  void TearDown() override {
    Ekran() = {};
    PrzesuniecieEkranu() = {};
  }
  std::vector<plat::CanvasCall> Kreski() const { return podglad_.CallsOf(plat::CallKind::LineTo); }
  std::vector<plat::CanvasCall> Ruchy() const { return podglad_.CallsOf(plat::CallKind::MoveTo); }
  plat::RecordingCanvas bitmapa_{1000, 600};
  plat::RecordingCanvas podglad_{1000, 600};
};

TEST_F(Bezposrednio, ArcChordsNorthBasedWithTheDragOffset) {
  const double pi = 3.14159265358979;
  // a quarter from north towards west (A counter-clockwise from north): ends at (0,10), (-10,0)
  LukEkran(72, 0.0f, 0.0f, 10.0f, 0.0f, static_cast<float>(pi / 2));
  const auto m = Ruchy();
  const auto l = Kreski();
  ASSERT_GE(l.size(), 18u);
  ASSERT_LE(l.size(), 19u);
  EXPECT_NEAR(m.front().points[0].x, EkranX(0.0), 1);
  EXPECT_NEAR(m.front().points[0].y, EkranY(10.0), 1);
  EXPECT_NEAR(l.back().points[1].x, EkranX(-10.0), 1);
  EXPECT_NEAR(l.back().points[1].y, EkranY(0.0), 1);
  for (const auto& c : l) EXPECT_EQ(c.pen.width, 1);
  // A2 below A1: one chord; A1 = A2: a chord of length zero
  podglad_.ClearCalls();
  LukEkran(72, 0.0f, 0.0f, 10.0f, 1.0f, 0.5f);
  EXPECT_EQ(Kreski().size(), 1u);
  podglad_.ClearCalls();
  LukEkran(72, 0.0f, 0.0f, 10.0f, 1.0f, 1.0f);
  ASSERT_EQ(Kreski().size(), 1u);
  EXPECT_EQ(Kreski()[0].points[0], Kreski()[0].points[1]);
  // the drag offset moves LiniaEkran only
  PrzesuniecieEkranu() = {7, -3};
  podglad_.ClearCalls();
  LiniaEkran(0, 0, 1, 0);
  LiniaEkranBezPrzesuniecia(0, 0, 1, 0);
  EXPECT_EQ(Ruchy()[0].points[0], (plat::Point{EkranX(0.0) + 7, EkranY(0.0) - 3}));
  EXPECT_EQ(Ruchy()[1].points[0], (plat::Point{EkranX(0.0), EkranY(0.0)}));
  LukEkran(0, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f);  // n below 1: nothing
  EXPECT_EQ(Kreski().size(), 2u);
}

TEST_F(Bezposrednio, PixelArcShortWayOrComplement) {
  const double pi = M_PI;  // the end points then land on whole pixels (coordinates are truncated)
  LukEkranPx(100, 100, 0.0, pi / 2, 20.0);
  auto l = Kreski();
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back().points[1], (plat::Point{100, 80}));  // counter-clockwise on the screen: up
  EXPECT_GE(l.size(), 13u);  // 7.5 degree steps and the end
  EXPECT_LE(l.size(), 14u);
  podglad_.ClearCalls();
  LukEkranPx(100, 100, 1.0, 0.5, 20.0);  // A2 below A1: one line
  EXPECT_EQ(Kreski().size(), 1u);
  podglad_.ClearCalls();
  LukEkranPx(100, 100, 0.0, 1.5 * pi, 20.0);  // pi or more: the complement, clockwise (down first)
  l = Kreski();
  ASSERT_GE(l.size(), 3u);
  EXPECT_GT(l[2].points[1].y, 100);
  EXPECT_NEAR(l.back().points[1].x, 100, 1);  // the code's 2 pi is 3.141592654 twice
  EXPECT_EQ(l.back().points[1].y, 120);
}

TEST_F(Bezposrednio, PenLeftBehindSignedTextHeightAndSnapMarks) {
  KrzyzykEkran(4, plat::RGB(255, 0, 0), 0.0, 0.0);
  LiniaEkranPx(0, 0, 5, 5);
  EXPECT_EQ(Kreski().back().pen.width, 2);
  ZnacznikKwadrat(10, 0, 0.0, 0.0);
  EXPECT_EQ(podglad_.pen.width, 1);
  const auto r = podglad_.CallsOf(plat::CallKind::Rectangle).back();
  EXPECT_EQ(r.points[0], (plat::Point{EkranX(0.0) - 5, EkranY(0.0) - 5}));
  EXPECT_EQ(r.pen.width, 2);
  // the window's font (height -11): 22 pixels above; after a readout left it at 8: 16 below
  podglad_.font.height = -11;
  TekstEkran("a", 0.0, 0.0);
  podglad_.font.height = 8;
  PodpowiedzEkran(50, 60, "b");
  const auto t = podglad_.CallsOf(plat::CallKind::TextOut);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].points[0], (plat::Point{EkranX(0.0) + 10, EkranY(0.0) - 22}));
  EXPECT_EQ(t[1].points[0], (plat::Point{60, 76}));
  EXPECT_EQ(t[1].brush.color, plat::RGB(255, 255, 0));
  ZnacznikSnapu('x', 1.0, 1.0);
  EXPECT_EQ(podglad_.CallsOf(plat::CallKind::TextOut).back().text, "?");
  ZnacznikSnapu('C', 1.0, 1.0);
  EXPECT_EQ(podglad_.CallsOf(plat::CallKind::Ellipse).back().pen.color, plat::RGB(255, 0, 0));
  EXPECT_TRUE(bitmapa_.Calls().empty());  // nothing of this reaches the bitmap
}

}  // namespace
}  // namespace pelago
