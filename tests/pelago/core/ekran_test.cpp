#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"

namespace pelago {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A plan of 1000 x 600 pixels centred on (100, 200) at the start scale, drawn on recording
// canvases, with a stroke font whose letter 'A' is one stroke (0,0)-(10,20) and 10 units wide.
class Ekran1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        SrodekWidokuX = 100.0;
        SrodekWidokuY = 200.0;
        SkalaWidoku = 25.0;
        PolSzerokosci = 500.0;
        PolWysokosci = 300.0;
        CzynnikLiter = 4.0f;
        litery_ = {};
        litery_['A'].count = 1;
        litery_['A'].width = 10.0f;
        litery_['A'].x2[0] = 10;
        litery_['A'].y2[0] = 20;
        skalowane_ = litery_;
        skalowane_[0].width = -1.0f;
        Ekran() = {&bitmapa_, &podglad_, 1000, 600, &litery_, &skalowane_, {}, {}};
        DXFEkranu() = {};
    }
    void TearDown() override
    {
        Ekran() = {};
        DXFEkranu() = {};
    }
    std::vector<plat::CanvasCall> Linie() const { return bitmapa_.CallsOf(plat::CallKind::LineTo); }

    plat::RecordingCanvas bitmapa_{1000, 600};
    plat::RecordingCanvas podglad_{1000, 600};
    fonts::TabelaLiter litery_{};
    fonts::TabelaLiter skalowane_{};
};

TEST_F(Ekran1, TransformCutsTowardZeroAndReturnsWithinHalfAPixel)
{
    EXPECT_EQ(EkranX(100.0), 500);
    EXPECT_EQ(EkranY(200.0), 300);
    EXPECT_EQ(EkranX(101.0), 540);  // one metre is 40 pixels at scale 25
    EXPECT_EQ(EkranY(201.0), 260);
    // 0.7 and 1.3 pixels left of the left edge
    EXPECT_EQ(EkranX(100.0 - (500.0 + 0.7) * 0.025), 0);
    EXPECT_EQ(EkranX(100.0 - (500.0 + 1.3) * 0.025), -1);
    for (double x : {-3.3, 0.0, 12.345, 99.99})
        EXPECT_LT(std::fabs(EkranNaX(EkranX(x)) - x), 0.025);
    EXPECT_DOUBLE_EQ(EkranNaY(260), 201.0);
    // far away points clamp instead of overflowing
    EXPECT_EQ(EkranX(1e300), INT32_MAX);
}

TEST(WidokPlanu, ZoomStepsAndWheel)
{
    double s = 25.0;
    s *= kPowieksz;
    s *= kPowieksz;
    EXPECT_NEAR(s / 25.0, 0.49, 1e-12);
    s = 25.0;
    KolkoMyszy k;
    // touchpad steps: one notch only after 120 units
    EXPECT_EQ(k.Dodaj(-60), 0);
    EXPECT_EQ(k.Dodaj(-60), -1);
    EXPECT_EQ(k.Dodaj(120), 1);
    EXPECT_EQ(k.Dodaj(240), 2);
    s *= kKolkoWDol;
    s *= kKolkoWGore;
    EXPECT_NEAR(s / 25.0, 0.99, 1e-12);
    EXPECT_DOUBLE_EQ(kPomniejsz, 1.4);
}

TEST(WidokPlanu, ZoomToAll)
{
    const plat::Widok w = WidokWszystko(-20.0, 5.0, 80.0, 15.0, 1005, 505);
    EXPECT_DOUBLE_EQ(w.s, 100.0);
    EXPECT_DOUBLE_EQ(w.cx, 30.0);
    EXPECT_DOUBLE_EQ(w.cy, 10.0);
    // taller than wide: the vertical figure wins
    EXPECT_DOUBLE_EQ(WidokWszystko(0, 0, 10, 100, 1005, 505).s, 200.0);
}

TEST(WidokPlanu, ZoomWindowBothWaysAndSingleClick)
{
    const plat::Przeksztalcenie t{{25.0, 100.0, 200.0}, 500.0, 300.0};
    const int32_t W = 1000, H = 600;
    // corners (100, row 100) and (300, row 200), rows given from the bottom
    const plat::Widok a = WidokOkna(t, 100, H - 100, 300, H - 200, W, H);
    const plat::Widok b = WidokOkna(t, 300, H - 200, 100, H - 100, W, H);
    EXPECT_DOUBLE_EQ(a.s, b.s);
    EXPECT_DOUBLE_EQ(a.cx, b.cx);
    EXPECT_DOUBLE_EQ(a.cy, b.cy);
    EXPECT_NEAR(a.cx, 100.0 + (200.0 - 500.0) * 0.025, 1e-9);
    EXPECT_NEAR(a.cy, 200.0 + (300.0 - 150.0) * 0.025, 1e-9);
    EXPECT_NEAR(a.s, 200 * 0.025, 1e-6);  // 200 px wide, 100 px high: the width decides
    // one click at (400, row 350): a 25 x 25 pixel window ending at the click
    const plat::Widok c = WidokOkna(t, 400, H - 350, 400, H - 350, W, H);
    EXPECT_NEAR(c.cx, 100.0 + (400.0 - 12.5 - 500.0) * 0.025, 1e-9);
    EXPECT_NEAR(c.cy, 200.0 + (300.0 - (350.0 + 12.5)) * 0.025, 1e-9);
    EXPECT_NEAR(c.s, 25 * 0.025 * W / H, 1e-6);
}

TEST_F(Ekran1, StrokeTextCutsEveryEndTowardZero)
{
    // stroke (0,0)-(10,20) with W 0.55, H 0.33 at (10.9, 50.9): ends (10.9, 50.9) and
    // (16.4, 44.3)
    TekstLitery("AA", 0.55f, 0.33f, 10.9f, 50.9f);
    const auto l = Linie();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].points[0], (plat::Point{10, 50}));
    EXPECT_EQ(l[0].points[1], (plat::Point{16, 44}));
    // the second letter starts 5.5 further
    EXPECT_EQ(l[1].points[0], (plat::Point{16, 50}));
    EXPECT_EQ(l[1].points[1], (plat::Point{21, 44}));
}

TEST_F(Ekran1, StrokeTextStartTest)
{
    TekstLitery("A", 1, 1, -20.0f, 50.0f);
    EXPECT_TRUE(Linie().empty());
    TekstLitery("AAAA", 1, 1, -19.0f, 50.0f);
    EXPECT_EQ(Linie().size(), 4u);  // the whole string once the start passes
    bitmapa_.ClearCalls();
    TekstLitery("A", 1, 1, 50.0f, 601.0f);
    TekstLitery("", 1, 1, 50.0f, 50.0f);
    EXPECT_TRUE(Linie().empty());
}

TEST_F(Ekran1, TekstChoosesUprightUpwardOrTurnedRule)
{
    // h 1 m at letter scale 4: H' = W' = 4
    Tekst("A", 100.0, 200.0, 1.0, 1.0, 90.0);
    auto l = Linie();
    ASSERT_EQ(l.size(), 1u);
    // upward: x = 500 - y1 H, row = 300 - x1 W
    EXPECT_EQ(l[0].points[1], (plat::Point{500 - 80, 300 - 40}));
    bitmapa_.ClearCalls();
    Tekst("A", 100.0, 200.0, 1.0, 1.0, 90.0001);
    l = Linie();
    ASSERT_EQ(l.size(), 1u);
    const double a = 90.0001 * 0.0174532;
    EXPECT_EQ(l[0].points[1].x, static_cast<int32_t>(std::trunc(500 + 40 * std::cos(a) - 80 * std::sin(a))));
    EXPECT_EQ(l[0].points[1].y, static_cast<int32_t>(std::trunc(300 - 40 * std::sin(a) - 80 * std::cos(a))));
    EXPECT_EQ(bitmapa_.pen.width, 1);
}

TEST_F(Ekran1, TekstTooSmallBecomesATick)
{
    CzynnikLiter = 0.05f;
    bitmapa_.pen.width = 3;
    Tekst("AAA", 100.0, 200.0, 1.0, 1.0, 0.0);
    const auto l = Linie();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].points[0], (plat::Point{500, 300}));
    EXPECT_EQ(l[0].points[1], (plat::Point{516, 300}));  // 0.4 m at 40 px/m
    EXPECT_EQ(bitmapa_.pen.width, 1);
}

TEST_F(Ekran1, TekstWritesDxfInsteadOfDrawing)
{
    struct T {
        std::string s;
        double x, y, h, w, a;
    };
    std::vector<T> teksty;
    std::vector<std::array<double, 4>> linie;
    DXFEkranu().ZapisDXF = [] { return true; };
    DXFEkranu().DXFTekstGlob = [&](const std::string& s, double x, double y, double h, double w,
                                   double a) { teksty.push_back({s, x, y, h, w, a}); };
    DXFEkranu().DXFLiniaGlob = [&](double a, double b, double c, double d) { linie.push_back({a, b, c, d}); };
    bitmapa_.pen.width = 3;
    Tekst("AB", 10.0, 20.0, 2.0, 1.0, 30.0);
    EXPECT_TRUE(bitmapa_.Calls().empty());
    EXPECT_EQ(bitmapa_.pen.width, 3);
    ASSERT_EQ(teksty.size(), 1u);
    const double H = 10.0, W = 7.0, al = 30.0 * kPi / 180.0;
    EXPECT_NEAR(teksty[0].x, 10.0 - 0.2 * H * std::sin(al), 1e-9);
    EXPECT_NEAR(teksty[0].y, 20.0 + 0.2 * H * std::cos(al) + 0.2 * H * std::sin(al), 1e-9);
    EXPECT_NEAR(teksty[0].h, 7.0, 1e-12);
    EXPECT_NEAR(teksty[0].w, 0.8 * W / H, 1e-12);
    EXPECT_EQ(teksty[0].a, 30.0);
    // a line goes to both
    Linia(1, 2, 3, 4);
    EXPECT_EQ(Linie().size(), 1u);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0], (std::array<double, 4>{1, 2, 3, 4}));
}

TEST_F(Ekran1, RamkaInfoWithOneLine)
{
    bitmapa_.font.height = -10;
    RamkaInfo(100, 50, "abc");
    const auto r = bitmapa_.CallsOf(plat::CallKind::Rectangle);
    ASSERT_EQ(r.size(), 1u);
    const int32_t w = bitmapa_.TextWidth("abc");
    EXPECT_EQ(r[0].points[0], (plat::Point{95, 37}));
    EXPECT_EQ(r[0].points[1], (plat::Point{100 + w + 3, 55}));
    EXPECT_EQ(r[0].brush.color, plat::RGB(255, 255, 0));
    const auto t = bitmapa_.CallsOf(plat::CallKind::TextOut);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].points[0], (plat::Point{100, 40}));
    // an s4 keeps its own row when s3 is empty
    bitmapa_.ClearCalls();
    RamkaInfo(100, 50, "a", "b", "", "d");
    const auto t2 = bitmapa_.CallsOf(plat::CallKind::TextOut);
    ASSERT_EQ(t2.size(), 3u);
    EXPECT_EQ(t2[2].points[0], (plat::Point{100, 70}));
    EXPECT_EQ(bitmapa_.CallsOf(plat::CallKind::Rectangle)[0].points[1].y, 50 + 2 * 10 + 5);
}

TEST_F(Ekran1, ArcChords)
{
    // centred on the view so that no end falls on a pixel boundary
    SrodekWidokuX = 0.01;
    SrodekWidokuY = 0.01;
    Luk(36, 0.0f, 0.0f, 10.0f, 0.0f, static_cast<float>(2 * kPi));
    auto l = Linie();
    // 36 chords of 10 degrees, the first from north (0, 10) toward the west; the running angle
    // held as a 32-bit float may leave a closing chord of no length after them
    ASSERT_GE(l.size(), 36u);
    ASSERT_LE(l.size(), 37u);
    int32_t dlugie = 0;
    for (const auto& c : l)
        if (c.points[0] != c.points[1])
            ++dlugie;
    EXPECT_EQ(dlugie, 36);
    EXPECT_EQ(l[0].points[0], (plat::Point{EkranX(0.0), EkranY(10.0)}));
    EXPECT_EQ(l[0].points[1], (plat::Point{EkranX(-10.0 * std::sin(kPi / 18)), EkranY(10.0 * std::cos(kPi / 18))}));
    bitmapa_.ClearCalls();
    Luk(36, 0.0f, 0.0f, 10.0f, 1.0f, 0.5f);
    l = Linie();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].points[1], (plat::Point{EkranX(-10.0 * std::sin(0.5f)), EkranY(10.0 * std::cos(0.5f))}));
}

TEST_F(Ekran1, AxisSymbolAndScaledTextBeforeRescaling)
{
    SymbolOsiXY();
    const auto p = bitmapa_.CallsOf(plat::CallKind::Polyline);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].points[3], (plat::Point{28, 600 - 63}));
    EXPECT_EQ(p[1].points[3], (plat::Point{63, 600 - 28}));
    EXPECT_EQ(p[0].font.height, -12);
    bitmapa_.ClearCalls();
    TekstSkalowany("A", 100.0, 200.0);  // size tag -1 after loading: a tick
    const auto l = Linie();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].points[1], (plat::Point{516, 300}));
}

}  // namespace
}  // namespace pelago
