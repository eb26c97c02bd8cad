#include "tarvo2/app/widoki.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo2::app {
namespace {

TEST(Przeksztalcenie, ColumnsAndRowsAreCutTowardZeroAndInvert)
{
    const Przeksztalcenie p{Widok{10.0, 5.0, 7.0}, 200.0, 150.0};
    // (x - cx) * 1000 / s + ox: x = 5.0155 -> 201.55 -> 201; x = 2.9845 -> -1.55 -> -1
    EXPECT_EQ(p.Kolumna(5.0155), 201);
    EXPECT_EQ(p.Kolumna(2.9845), -1);
    // oy - (y - cy) * 1000 / s: y = 8.0 -> 50
    EXPECT_EQ(p.Wiersz(8.0), 50);
    EXPECT_DOUBLE_EQ(p.X(300), 6.0);
    EXPECT_DOUBLE_EQ(p.Y(50), 8.0);
}

struct PrzypadekDopasowania {
    Zakres z;
    int32_t w, h, margines;
    double s, cx, cy;
};

TEST(DopasujWidok, LargerOfTheTwoScalesAndTheMiddle)
{
    const Widok poprzedni{33.0, 1.0, 2.0};
    const PrzypadekDopasowania przypadki[] = {
        // 100 across 110 - 10 pixels: 1000 per 1000 pixels; 50 up 60 - 10: 1000
        {{0, 0, 100, 50}, 110, 60, 10, 1000.0, 50.0, 25.0},
        // tall box: the height decides
        {{-10, 0, 10, 400}, 505, 205, 5, 2000.0, 0.0, 200.0},
        // box given upside down: the magnitude counts
        {{22, 28.5, 0, 0}, 1005, 575, 5, 50.0, 11.0, 14.25},
        // a single point keeps the scale it had
        {{3, 4, 3, 4}, 500, 500, 10, 33.0, 3.0, 4.0},
        // a paint box no larger than the margin counts as one pixel
        {{0, 0, 2, 1}, 5, 5, 10, 2000.0, 1.0, 0.5},
    };
    for (const auto& c : przypadki) {
        const Widok v = DopasujWidok(c.z, c.w, c.h, c.margines, poprzedni);
        EXPECT_DOUBLE_EQ(v.s, c.s);
        EXPECT_DOUBLE_EQ(v.cx, c.cx);
        EXPECT_DOUBLE_EQ(v.cy, c.cy);
    }
}

TEST(ZakresNiwelety, SheetBoxWithMarginsAndBandTable)
{
    auto pikNaX = [](double pik) { return 5.0 + pik / 100.0; };
    auto rzednaNaY = [](double rz) { return (rz - 100.0) * 2.0; };
    const Zakres z = ZakresNiwelety(0.0, 1500.0, 101.0, 110.0, 8.0, pikNaX, rzednaNaY);
    EXPECT_DOUBLE_EQ(z.xmin, -1.0);
    EXPECT_DOUBLE_EQ(z.xmax, 22.0);
    EXPECT_DOUBLE_EQ(z.ymin, 2.0 - 8.0 - 10.0);
    EXPECT_DOUBLE_EQ(z.ymax, 22.0);
}

TEST(PrzesunWidok, PictureFollowsThePointer)
{
    const Widok start{10.0, 100.0, 50.0};
    const int32_t h = 300;
    // pressed at (200, 100): row from the bottom 200; pointer moved 100 right and 50 down
    const Widok v = PrzesunWidok(start, 200, h - 100, 300, 150, h);
    // the picture moves with the pointer: the centre moves the other way, 0.01 per pixel
    EXPECT_DOUBLE_EQ(v.cx, 100.0 - 1.0);
    EXPECT_DOUBLE_EQ(v.cy, 50.0 + 0.5);
    EXPECT_DOUBLE_EQ(v.s, 10.0);
}

class ZoomOknemTest : public ::testing::Test {
protected:
    // box 400 x 300, origin in its middle
    Przeksztalcenie p{Widok{10.0, 0.0, 0.0}, 200.0, 150.0};
    std::function<double(int32_t)> X = [this](int32_t k) { return p.X(k); };
    std::function<double(int32_t)> Y = [this](int32_t r) { return p.Y(r); };
};

TEST_F(ZoomOknemTest, PlanClickZoomsToTenPixelsLeftAndBelow)
{
    // click at column 100, row 200 from the top = 100 from the bottom
    const Widok v = ZoomOknem(RodzajWidoku::Plan, p.w, 100, 100, 100, 100, 400, 300, X, Y);
    // columns 90..100, rows from the top 200..210
    EXPECT_DOUBLE_EQ(v.cx, ((90 - 200) + (100 - 200)) / 2.0 * 0.01);
    EXPECT_DOUBLE_EQ(v.cy, ((150 - 210) + (150 - 200)) / 2.0 * 0.01);
    // t = u = 10 * 10 / 1000; not t > u: u * w / h
    EXPECT_NEAR(v.s, 0.1 * 400.0 / 300.0, 1e-12);
}

TEST_F(ZoomOknemTest, SheetWideAndTallRectangles)
{
    // 200 wide, 100 high, corners given in reverse order
    Widok v = ZoomOknem(RodzajWidoku::Arkusz, p.w, 300, 250, 100, 150, 400, 300, X, Y);
    EXPECT_DOUBLE_EQ(v.cx, 0.0);                       // columns 100..300 around 200
    EXPECT_DOUBLE_EQ(v.cy, 0.5);                       // rows from the top 50..150 -> y 0..1
    EXPECT_NEAR(v.s, 2.0 * 300.0 / 400.0, 1e-12);      // t = 2 > u = 1: t * h / w
    v = ZoomOknem(RodzajWidoku::Arkusz, p.w, 100, 100, 150, 250, 400, 300, X, Y);
    EXPECT_NEAR(v.s, 1.5, 1e-12);                      // u = 1.5 > t = 0.5
}

TEST_F(ZoomOknemTest, SheetShortSideWidenedByTwo)
{
    const Widok v = ZoomOknem(RodzajWidoku::Arkusz, p.w, 200, 150, 204, 250, 400, 300, X, Y);
    // width 4 < 5: left edge 2 further left -> columns 198..204
    EXPECT_DOUBLE_EQ(v.cx, (-2 + 4) / 2.0 * 0.01);
    EXPECT_NEAR(v.s, 1.0, 1e-12);  // u = 10 * 100 / 1000
}

TEST_F(ZoomOknemTest, PlanSideOfTwentyIsKept)
{
    const Widok v = ZoomOknem(RodzajWidoku::Plan, p.w, 100, 100, 120, 140, 400, 300, X, Y);
    EXPECT_DOUBLE_EQ(v.cx, (-100 + -80) / 2.0 * 0.01);
    EXPECT_NEAR(v.s, 0.4 * 400.0 / 300.0, 1e-12);
}

TEST(PrzelacznikKolka, EverySecondNotificationActs)
{
    PrzelacznikKolka k;
    int acted = 0;
    for (int i = 0; i < 6; ++i)
        acted += k.Powiadomienie() ? 1 : 0;
    EXPECT_EQ(acted, 3);
    EXPECT_TRUE(k.Powiadomienie());  // the seventh acts again
}

}  // namespace
}  // namespace tarvo2::app
