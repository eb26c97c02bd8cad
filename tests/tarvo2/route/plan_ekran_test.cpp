// Plan transforms and drawing primitives: pixels on a recording canvas, DXF entities in a file.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tests/tarvo2/route/dxf_czytnik.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;

// Checks the plan's transforms, lines, arcs, stroke texts and zoom by recording what they draw.
// The drawing functions take their target and view from globals: PlotnoT for the bitmap,
// PlotnoEkranuT for the paint box, and WyjscieDXF_T to send entities to a file instead. SetUp
// points these at two recording canvases and sets a view of 1000 x 600 pixels. Tests then compare
// the recorded points with values worked out by hand, and the DXF test reads its file back with
// CzytajDXF. The zoom test at the end has no fixture and sets up its own state.
class PlanEkran : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    // The view starts centred on the world origin at scale 25, so the origin falls on pixel (500,
    // 300) in the tests that leave it alone.
    UstawWidokPoczatkowyT(1000, 600);
    PlotnoT = &plotno;
    PlotnoEkranuT = &ekran;
    CzcionkaT = nullptr;
    WyjscieDXF_T = 0;
    // The test's name is part of the path, so the tests of one run do not delete each other's
    // files.
    katalog = fs::temp_directory_path() /
              ("plan_ekran_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(katalog);
  }
  void TearDown() override {
    // The globals point at members of this fixture, which are destroyed after this call; left set,
    // they would dangle.
    PlotnoT = nullptr;
    PlotnoEkranuT = nullptr;
    CzcionkaT = nullptr;
    WyjscieDXF_T = 0;
    // With an error code remove_all reports a failure here instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(katalog, ec);
  }
  // In a recorded line points[0] is the start and points[1] the end.
  std::vector<plat::CanvasCall> Linie() const { return plotno.CallsOf(plat::CallKind::LineTo); }
  plat::RecordingCanvas plotno{1000, 600};
  plat::RecordingCanvas ekran{1000, 600};
  fs::path katalog;
};

// A view (scale and centre), a world point, and the pixel column and row expected for it.
struct PrzypadekTransformacji {
  double skala, sx, sy, x, y;
  int32_t kolumna, wiersz;
};

TEST_F(PlanEkran, TransformsTruncateTowardZeroAndRoundTrip) {
  // The column is 500 + (x - sx) * 1000 / skala and the row 300 - (y - sy) * 1000 / skala. For
  // scale 50 and centre (1000, 2000), the point (1010, 1990) gives 500 + 200 = 700 and 300 + 200 =
  // 500.
  const PrzypadekTransformacji przypadki[] = {
      {25, 0, 0, 0, 0, 500, 300},
      {25, 0, 0, 1, 1, 540, 260},            // 1 m is 40 pixels at scale 25
      {25, 0, 0, -12.5, 7.5, 0, 0},          // exactly at the corner
      {1000, 0, 0, -487.1, 0, 12, 300},      // lands at 12.9 pixels -> 12
      {1000, 0, 0, -500.5, 300.5, 0, 0},     // -0.5 pixels -> 0, not -1
      {50, 1000, 2000, 1010, 1990, 700, 500},
      {10, -5, -5, -5.0, -5.0, 500, 300},
  };
  for (const auto& p : przypadki) {
    SkalaEkranuT = p.skala;
    SrodekEkranuXT = p.sx;
    SrodekEkranuYT = p.sy;
    SCOPED_TRACE(p.x);
    EXPECT_EQ(EkranT.EkranXT(p.x), p.kolumna);
    EXPECT_EQ(EkranT.EkranYT(p.y), p.wiersz);
    // back to the world within one pixel
    EXPECT_NEAR(EkranT.EkranNaXT(p.kolumna), p.x, p.skala / 1000.0 + 1e-9);
    // One pixel covers skala / 1000 metres, which is the most that truncation can lose.
    EXPECT_NEAR(EkranT.EkranNaYT(p.wiersz), p.y, p.skala / 1000.0 + 1e-9);
    // a pixel goes to the world and back to itself
    EXPECT_EQ(EkranT.EkranXT(EkranT.EkranNaXT(p.kolumna) + 1e-9), p.kolumna);
  }
}

TEST_F(PlanEkran, FarPointsClampInsteadOfOverflowing) {
  // A metre is a million pixels here, so 1e12 m is far beyond a 32-bit integer. Converting such a
  // value directly would be undefined, and so would converting NaN, which gives 0.
  SkalaEkranuT = 0.001;
  EXPECT_EQ(EkranT.EkranXT(1e12), INT_MAX);
  EXPECT_EQ(EkranT.EkranXT(-1e12), INT_MIN);
  // Rows grow downwards, so a point far up clamps to the smallest integer.
  EXPECT_EQ(EkranT.EkranYT(1e12), INT_MIN);
  EXPECT_EQ(EkranT.EkranXT(std::nan("")), 0);
}

TEST_F(PlanEkran, LineAndRectangleOnTheBitmap) {
  EkranT.RysujLinieT(0, 0, 1, 1);
  auto l = Linie();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].points[0], (plat::Point{500, 300}));
  EXPECT_EQ(l[0].points[1], (plat::Point{540, 260}));
  plotno.ClearCalls();
  EkranT.ProstokatT(0, 0, 1, 2);
  l = Linie();
  ASSERT_EQ(l.size(), 4u);
  // The second side ends at the corner opposite the start: 1 m right is column 540 and 2 m up is
  // row 300 - 80 = 220. The fourth side closes the outline.
  EXPECT_EQ(l[1].points[1], (plat::Point{540, 220}));
  EXPECT_EQ(l[3].points[1], (plat::Point{500, 300}));
}

TEST_F(PlanEkran, ArcRunsTheLongWayWhenTheEndAngleIsSmaller) {
  SkalaEkranuT = 1000;  // 1 m per pixel
  EkranT.LukT(4, 0, 0, 100, 1.5f, 0.5f);
  const auto l = Linie();
  ASSERT_EQ(l.size(), 4u);
  // From 1.5 to 0.5 is -1 radian, so a full turn is added and the sweep is about 5.283, or 1.321
  // for each of the four chords. The second chord therefore ends at about 4.142.
  const double krok = (6.283185308 - 1.0) / 4;
  const double a = 1.5 + 2 * krok;
  EXPECT_EQ(l[1].points[1].x, static_cast<int32_t>(std::trunc(500 + 100 * std::cos(a))));
  EXPECT_EQ(l[1].points[1].y, static_cast<int32_t>(std::trunc(300 - 100 * std::sin(a))));
  plotno.ClearCalls();
  // An arc of zero chords draws nothing.
  EkranT.LukT(0, 0, 0, 100, 0, 1);
  EXPECT_TRUE(plotno.Calls().empty());
}

TEST_F(PlanEkran, CircleIsFifteenChordsOnScreen) {
  EkranT.OkragT(0, 0, 5);
  const auto l = Linie();
  ASSERT_EQ(l.size(), 15u);
  // The radius of 5 m is 200 pixels at scale 25, and the circle starts at angle 0, to the right of
  // its centre.
  EXPECT_EQ(l.front().points[0], (plat::Point{700, 300}));
  // The last chord may end a pixel off, as the angle is a rounded value and the pixel is
  // truncated.
  EXPECT_NEAR(l.back().points[1].x, 700, 1);
}

fonts::TabelaLiter CzcionkaTestowa() {
  fonts::TabelaLiter t{};
  // 'A': one vertical stroke from the base line up 50 units, width 40
  t['A'].count = 1;
  t['A'].width = 40;
  t['A'].x1[0] = 0;
  // Height 17 in glyph units is the base line: a stroke starting there begins on the row of the
  // text's own point.
  t['A'].y1[0] = 17;
  t['A'].x2[0] = 0;
  t['A'].y2[0] = 67;
  // ' ': no strokes, width 30
  t[' '].count = 0;
  t[' '].width = 30;
  return t;
}

TEST_F(PlanEkran, HorizontalStrokeTextFromTheBaseLine) {
  // CzcionkaT holds an address and no copy, so the table has to live as long as text is drawn with
  // it.
  static const fonts::TabelaLiter t = CzcionkaTestowa();
  CzcionkaT = &t;
  // width 25 px, height 10 px: sx = 0.5, sy = 0.2; advance = trunc(0.5*40) + trunc(0.5) = 20
  EkranT.RysujTekstPoziomyT("A A", 0, 0, 25, 10);
  const auto l = Linie();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].points[0], (plat::Point{500, 300}));
  EXPECT_EQ(l[0].points[1], (plat::Point{500, 290}));
  // the blank draws nothing but advances by trunc(0.5 * 30) + 0 = 15
  EXPECT_EQ(l[1].points[0], (plat::Point{535, 300}));
  // The width is the sum of the advances, the last letter's included.
  EXPECT_EQ(EkranT.SzerokoscTekstuT("A A", 25), 20 + 15 + 20);
}

TEST_F(PlanEkran, TextsStartingOutsideThePaintBoxColumnsAreSkipped) {
  static const fonts::TabelaLiter t = CzcionkaTestowa();
  CzcionkaT = &t;
  // One pixel is one metre, so x = -501 starts in column -1 and x = 500 in column 1000, both
  // outside, while -500 and 499 fall on the first and last columns.
  SkalaEkranuT = 1000;
  struct P {
    double x;
    bool rysowany;
  };
  for (const P& p : {P{-501, false}, P{-500, true}, P{499, true}, P{500, false}}) {
    plotno.ClearCalls();
    EkranT.RysujTekstPoziomyT("A", p.x, 0, 25, 10);
    EkranT.RysujTekstT("A", p.x, 0, 25, 10, 30);
    // Two lines, as the letter has one stroke and is drawn once level and once rotated.
    EXPECT_EQ(Linie().size(), p.rysowany ? 2u : 0u) << p.x;
  }
}

// A stroke text is left out only when it cannot reach the paint box's rows: at every angle,
// size and row around the box, the strokes that meet the box are those drawn when nothing is
// left out (the paint box as tall as can be, the view unchanged).
TEST_F(PlanEkran, TextsThatCannotReachThePaintBoxRowsAreLeftOut) {
  fonts::TabelaLiter t{};
  // 'W': strokes to the far corners of the glyph box, width 200; 'i': one short stroke
  t['W'].count = 2;
  t['W'].width = 200;
  t['W'].x1[0] = 0; t['W'].y1[0] = 0; t['W'].x2[0] = 255; t['W'].y2[0] = 255;
  t['W'].x1[1] = 255; t['W'].y1[1] = 0; t['W'].x2[1] = 0; t['W'].y2[1] = 255;
  t['i'].count = 1;
  t['i'].width = 10;
  t['i'].x1[0] = 3; t['i'].y1[0] = 17; t['i'].x2[0] = 3; t['i'].y2[0] = 40;
  CzcionkaT = &t;
  // strokes that meet the paint box of 1000 x 600 pixels
  auto wBoksie = [&] {
    int n = 0;
    for (const auto& c : Linie()) {
      const plat::Point a = c.points[0], b = c.points[1];
      // Samples 65 points along the stroke and counts the stroke once if one of them is inside.
      for (int k = 0; k <= 64; ++k) {
        const double x = a.x + (b.x - a.x) * k / 64.0, y = a.y + (b.y - a.y) * k / 64.0;
        if (x >= 0 && x < 1000 && y >= 0 && y < 600) {
          ++n;
          break;
        }
      }
    }
    return n;
  };
  int pominiete = 0, widoczne = 0;
  for (const char* tekst : {"W", "iWi", "iiiiiiii"})
    for (float rozmiar : {10.0f, 40.0f, 160.0f})
      for (float kat : {0.0f, 30.0f, 90.0f, 180.0f, 250.0f})
        for (int wiersz = -700; wiersz <= 1300; wiersz += 50) {
          // The row transform turned round, so the text starts on pixel row wiersz whatever the
          // scale.
          const double y = -(wiersz - 300) * SkalaEkranuT / 1000.0;
          for (int poziomy = 0; poziomy < 2; ++poziomy) {
            auto rysuj = [&] {
              plotno.ClearCalls();
              if (poziomy)
                EkranT.RysujTekstPoziomyT(tekst, 0, y, rozmiar, rozmiar);
              else
                EkranT.RysujTekstT(tekst, 0, y, rozmiar, rozmiar, kat);
            };
            rysuj();
            const int z = wBoksie();
            const bool nic = Linie().empty();
            // Lifts the row limit for the second drawing. It has to go back to 600 before the next
            // case, or nothing further would be left out and the comparison would lose its
            // meaning.
            WysokoscEkranuT = INT32_MAX / 4;
            rysuj();
            WysokoscEkranuT = 600;
            EXPECT_EQ(z, wBoksie()) << tekst << " " << rozmiar << " " << kat << " " << wiersz;
            // Linie now holds the second drawing: the case counts as left out when the first drew
            // nothing and this one did.
            pominiete += nic && !Linie().empty();
            widoczne += z > 0;
          }
        }
  // both kinds occur
  EXPECT_GT(pominiete, 100);
  // Without both counts the equality above could hold trivially, with no text left out or none in
  // view.
  EXPECT_GT(widoczne, 100);
}

TEST_F(PlanEkran, RotatedTextAtZeroMatchesAndAtNinetyRunsUp) {
  static const fonts::TabelaLiter t = CzcionkaTestowa();
  CzcionkaT = &t;
  EkranT.RysujTekstT("AA", 0, 0, 25, 10, 0);
  auto l = Linie();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].points[1], (plat::Point{500, 290}));
  EXPECT_EQ(l[1].points[0], (plat::Point{520, 300}));
  plotno.ClearCalls();
  EkranT.RysujTekstT("AA", 0, 0, 25, 10, 90);
  l = Linie();
  ASSERT_EQ(l.size(), 2u);
  // the glyph's up direction points left; the second glyph lies 20 px up
  EXPECT_NEAR(l[0].points[1].x, 490, 1);
  // The cosine of 90 degrees is not exactly zero in floating point, and truncation can turn that
  // into a whole pixel.
  EXPECT_NEAR(l[0].points[1].y, 300, 1);
  EXPECT_NEAR(l[1].points[0].x, 500, 1);
  EXPECT_NEAR(l[1].points[0].y, 280, 1);
}

TEST_F(PlanEkran, DxfModeWritesEntitiesWithTheRouteOffsetAndLeavesTheBitmap) {
  DomyslneWarstwyDXF_TT();
  DaneUstawieniaTrasy.PrzesuniecieX = 10000;
  DaneUstawieniaTrasy.PrzesuniecieY = 20000;
  SkalaEkranuT = 40;
  const std::string plik = (katalog / "prymitywy.dxf").string();
  ASSERT_TRUE(DXFNaglowek(plik));
  // Set once the header is written and cleared before DXFKoniec, so the primitives in between go
  // to the file.
  WyjscieDXF_T = 1;
  WarstwaDXF = "TT_OsProste";
  KolorDXF = 5;
  EkranT.RysujLinieT(1, 2, 3, 4);
  EkranT.OkragT(5, 6, 7);
  EkranT.LukT(3, 0, 0, 1, 0, 1);
  WarstwaDXF = "TT_OpisPik";
  KolorDXF = 1;
  EkranT.RysujTekstPoziomyT("Ząb", 1, 1, 20, 10);
  EkranT.RysujTekstT("K", 0, 0, 10, 1, 90);
  WyjscieDXF_T = 0;
  ASSERT_TRUE(DXFKoniec());
  EXPECT_TRUE(plotno.Calls().empty());

  const test::PlikDXF d = test::CzytajDXF(plik);
  ASSERT_TRUE(d.ok) << d.blad;
  // A line, a circle, the arc's three chords as separate lines, and two texts.
  ASSERT_EQ(d.encje.size(), 1u + 1u + 3u + 2u);
  const auto& linia = d.encje[0];
  EXPECT_EQ(linia.typ, "LINE");
  EXPECT_EQ(linia.warstwa, "TT_OsProste");
  EXPECT_EQ(linia.kolor, 5);
  // World x 1 plus the route offset 10000; group 21 is the end's y, 4 plus 20000.
  EXPECT_DOUBLE_EQ(linia.liczby.at(10), 10001);
  EXPECT_DOUBLE_EQ(linia.liczby.at(21), 20004);
  EXPECT_EQ(d.encje[1].typ, "CIRCLE");
  EXPECT_DOUBLE_EQ(d.encje[1].liczby.at(20), 20006);
  EXPECT_DOUBLE_EQ(d.encje[1].liczby.at(40), 7);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(d.encje[i].typ, "LINE");
  // height 10 px at scale 40: H' = 0.5, TEXT height 0.35, 0.25 m above the point
  const auto& tekst = d.encje[5];
  EXPECT_EQ(tekst.typ, "TEXT");
  EXPECT_EQ(tekst.warstwa, "TT_OpisPik");
  // The letter ą survives the way through the file's code page, since the reader turns the text
  // back into UTF-8.
  EXPECT_EQ(tekst.tekst, "Ząb");
  EXPECT_NEAR(tekst.liczby.at(40), 0.35, 1e-9);
  EXPECT_NEAR(tekst.liczby.at(20), 20001.25, 1e-9);
  // The width factor is 0.8 times width over height: 20 and 10 pixels give 1.0 and 0.5, hence 1.6.
  EXPECT_NEAR(tekst.liczby.at(41), 0.8 * 1.0 / 0.5, 1e-9);
  // height 1 px is raised to 0.1; at 90 degrees the point moves to the left
  const auto& obrocony = d.encje[6];
  EXPECT_NEAR(obrocony.liczby.at(40), 0.07, 1e-9);
  // The shift is half the height, 0.1 / 2 = 0.05. Upwards for level text, it points to the left
  // once turned by 90 degrees.
  EXPECT_NEAR(obrocony.liczby.at(10), 10000 - 0.05, 1e-6);
  EXPECT_NEAR(obrocony.liczby.at(50), 90, 1e-9);
}

TEST_F(PlanEkran, ScreenMarksDrawOnThePaintBoxOnly) {
  EkranT.ZnacznikEkranT(100, 100, plat::clRed);
  const auto l = ekran.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].points[1], (plat::Point{95, 105}));
  EXPECT_EQ(l[0].pen.width, 2);
  EXPECT_EQ(l[0].pen.color, plat::clRed);
  // The mark's pen of width 2 is put back, so later drawing is not thickened.
  EXPECT_EQ(ekran.pen.width, 1);
  EkranT.LiniaEkranT(0, 0, 1, 0);
  EkranT.ProstokatObroconyEkranT(0, 0, 2, 1, 0);
  // The canvas was not cleared, so the mark's four lines still count, followed by one line and the
  // four sides of the rectangle.
  EXPECT_EQ(ekran.CallsOf(plat::CallKind::LineTo).size(), 4u + 1u + 4u);
  EXPECT_TRUE(plotno.Calls().empty());
}

}  // namespace
}  // namespace tarvo2

namespace tarvo2 {
namespace {

TEST(ZoomWszystko, FitsTheRouteExtentsOrFallsBack) {
  ZmienneProg.NowyProjekt();
  // Drops the connections, so no scan range is at hand; with no route vertices either, the zoom
  // falls back to scale 25 at the origin.
  PolaczeniaPlanu = {};
  SkalaEkranuT = 7;
  SrodekEkranuXT = 5;
  ZoomWszystkoT(1010, 510);
  EXPECT_DOUBLE_EQ(SkalaEkranuT, 25);
  EXPECT_DOUBLE_EQ(SrodekEkranuXT, 0);
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  DaneUstawieniaTrasy.MinX = 0;
  DaneUstawieniaTrasy.MaxX = 500;
  DaneUstawieniaTrasy.MinY = 100;
  DaneUstawieniaTrasy.MaxY = 200;
  ZoomWszystkoT(1010, 510);
  // Ten pixels come off each dimension, leaving 1000 x 500. The width needs scale 500 and the
  // height 100 * 1000 / 500 = 200, and the larger one shows both.
  EXPECT_DOUBLE_EQ(SkalaEkranuT, 500.0);  // 500 m over 1000 px wins over 100 m over 500 px
  EXPECT_DOUBLE_EQ(SrodekEkranuXT, 250);
  EXPECT_DOUBLE_EQ(SrodekEkranuYT, 150);
  DaneUstawieniaTrasy.MaxX = 0;
  DaneUstawieniaTrasy.MaxY = 100;
  ZoomWszystkoT(5, 5);  // one point in a tiny box: the scale stays usable
  // The extents are zero and the box is smaller than its margin, so no scale can be worked out and
  // the previous 500 remains.
  EXPECT_DOUBLE_EQ(SkalaEkranuT, 500.0);
  DaneUstawieniaTrasy.LiczbaZalomow = 0;
  // With no vertices the scan's range is used: 100 m over 110 - 10 = 100 pixels gives scale 1000.
  PolaczeniaPlanu.ZakresSkanu = [](double& a, double& b, double& c, double& d) {
    a = 0, b = 0, c = 100, d = 50;
    return true;
  };
  ZoomWszystkoT(110, 110);
  EXPECT_DOUBLE_EQ(SkalaEkranuT, 1000.0);
  // The connections are global and no fixture resets them, so the lambda is removed here.
  PolaczeniaPlanu = {};
}

}  // namespace
}  // namespace tarvo2
