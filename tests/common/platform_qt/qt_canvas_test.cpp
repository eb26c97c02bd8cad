#include "common/platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <string>

#include "common/platform/overlay.h"

namespace plat {
namespace {

// Pixels of a row as a string: '#' for the colour, '.' for anything else.
std::string Row(QtImageCanvas& c, int y, int x0, int x1, TColor color) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += c.GetPixel(x, y) == color ? '#' : '.';
  return s;
}

TEST(QtImageCanvas, RectangleExcludesRightAndBottomEdge) {
  QtImageCanvas c(40, 40, clWhite);
  c.pen.color = clRed;
  c.pen.width = 1;
  c.brush.color = clBlue;
  c.brush.style = BrushStyle::Solid;
  c.Rectangle(10, 10, 20, 20);
  for (int y = 8; y <= 22; ++y) {
    for (int x = 8; x <= 22; ++x) {
      TColor expected = clWhite;
      if (x >= 10 && x <= 19 && y >= 10 && y <= 19) {
        expected = (x == 10 || x == 19 || y == 10 || y == 19) ? clRed : clBlue;
      }
      EXPECT_EQ(c.GetPixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(QtImageCanvas, RectangleCornersInAnyOrderAndClearBrush) {
  QtImageCanvas c(40, 40, clWhite);
  c.pen.color = clBlack;
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(20, 20, 10, 10);
  EXPECT_EQ(Row(c, 10, 9, 20, clBlack), ".##########.");
  EXPECT_EQ(Row(c, 15, 9, 20, clBlack), ".#........#.");
}

TEST(QtImageCanvas, FillRectCoversExactlyTheRect) {
  QtImageCanvas c(20, 20, clWhite);
  c.brush.color = clGreen;
  c.FillRect({2, 3, 6, 5});
  EXPECT_EQ(Row(c, 3, 0, 7, clGreen), "..####..");
  EXPECT_EQ(Row(c, 4, 0, 7, clGreen), "..####..");
  EXPECT_EQ(Row(c, 5, 0, 7, clGreen), "........");
  EXPECT_EQ(Row(c, 2, 0, 7, clGreen), "........");
}

TEST(QtImageCanvas, LineToLeavesOutTheLastPixel) {
  QtImageCanvas c(30, 30, clWhite);
  c.pen.color = clBlack;
  c.pen.width = 0;  // one pixel, as width 1
  c.MoveTo(2, 5);
  c.LineTo(10, 5);
  EXPECT_EQ(Row(c, 5, 0, 12, clBlack), "..########...");
  EXPECT_EQ(c.PenPos(), (Point{10, 5}));
  c.LineTo(10, 12);  // continues from the pen position, starting at the skipped pixel
  EXPECT_EQ(c.GetPixel(10, 5), clBlack);
  EXPECT_EQ(c.GetPixel(10, 11), clBlack);
  EXPECT_EQ(c.GetPixel(10, 12), clWhite);
  c.MoveTo(20, 20);
  c.LineTo(20, 20);  // no length: nothing
  EXPECT_EQ(c.GetPixel(20, 20), clWhite);
}

TEST(QtImageCanvas, DottedLinePattern) {
  QtImageCanvas c(40, 10, clWhite);
  c.pen.color = clBlack;
  c.pen.style = PenStyle::Dot;
  c.brush.style = BrushStyle::Clear;
  c.MoveTo(0, 3);
  c.LineTo(30, 3);
  // Three pixels on, three off.
  EXPECT_EQ(Row(c, 3, 0, 30, clBlack), "###...###...###...###...###....");
}

TEST(QtImageCanvas, WidePenIsSolidWhateverTheStyle) {
  QtImageCanvas c(40, 10, clWhite);
  c.pen.color = clBlack;
  c.pen.width = 3;
  c.pen.style = PenStyle::Dot;
  c.MoveTo(5, 5);
  c.LineTo(30, 5);
  EXPECT_EQ(Row(c, 5, 5, 29, clBlack), std::string(25, '#'));
  EXPECT_EQ(c.GetPixel(15, 4), clBlack);
  EXPECT_EQ(c.GetPixel(15, 6), clBlack);
}

TEST(QtImageCanvas, XorTwiceRestoresTheImage) {
  QtImageCanvas c(50, 50, RGB(10, 200, 30));
  c.pen.color = clRed;
  c.brush.color = clBlue;
  c.FillRect({0, 0, 25, 50});
  c.brush.style = BrushStyle::Clear;
  const QImage before = c.Image().copy();
  c.pen.mode = PenMode::Xor;
  c.pen.color = clWhite;
  for (int i = 0; i < 2; ++i) {
    c.Rectangle(5, 5, 40, 40);
    c.MoveTo(0, 0);
    c.LineTo(49, 30);
    c.Ellipse(10, 10, 45, 30);
    if (i == 0) {
      EXPECT_NE(c.Image(), before);
      // xor with white inverts: the green background becomes its complement.
      EXPECT_EQ(c.GetPixel(39, 20), RGB(255 - 10, 255 - 200, 255 - 30));
    }
  }
  EXPECT_EQ(c.Image(), before);
}

TEST(QtImageCanvas, NotModeInverts) {
  QtImageCanvas c(10, 10, RGB(1, 2, 3));
  c.pen.mode = PenMode::Not;
  c.MoveTo(0, 0);
  c.LineTo(5, 0);
  EXPECT_EQ(c.GetPixel(2, 0), RGB(254, 253, 252));
}

TEST(QtImageCanvas, TextIsAnchoredAtTopLeftWithBrushBackground) {
  QtImageCanvas c(200, 60, clWhite);
  c.font.height = -20;
  c.font.color = clBlack;
  c.brush.color = clYellow;
  c.brush.style = BrushStyle::Solid;
  const int w = c.TextWidth("HHH");
  const int h = c.TextHeight("HHH");
  EXPECT_GT(w, 20);
  EXPECT_GE(h, 20);
  c.TextOut(10, 10, "HHH");
  EXPECT_EQ(c.PenPos(), (Point{10 + w, 10}));
  // The cell starts at (10, 10): yellow background there, nothing above or left of it.
  EXPECT_EQ(c.GetPixel(10, 10), clYellow);
  EXPECT_EQ(c.GetPixel(10 + w - 1, 10 + h - 1), clYellow);
  EXPECT_EQ(c.GetPixel(9, 10), clWhite);
  EXPECT_EQ(c.GetPixel(10, 9), clWhite);
  EXPECT_EQ(c.GetPixel(10 + w, 10), clWhite);
  // Black glyph pixels lie inside the cell.
  int black = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (c.GetPixel(x, y) == clBlack) {
        ++black;
        EXPECT_TRUE(x >= 10 && x < 10 + w && y >= 10 && y < 10 + h) << x << "," << y;
      }
    }
  }
  EXPECT_GT(black, 20);
  // Clear brush: no background.
  c.Fill(clWhite);
  c.brush.style = BrushStyle::Clear;
  c.TextOut(10, 10, "HHH");
  EXPECT_EQ(c.GetPixel(10, 10), clWhite);
}

TEST(QtImageCanvas, PositiveHeightIsTheCellHeight) {
  QtImageCanvas c(10, 10);
  c.font.height = 30;
  EXPECT_NEAR(c.TextHeight("X"), 30, 1);
  c.font.height = -30;
  EXPECT_GT(c.TextHeight("X"), 30);  // character height plus leading
}

TEST(QtImageCanvas, PixelsBitmapsAndClip) {
  QtImageCanvas c(20, 20, clWhite);
  c.SetPixel(3, 4, clRed);
  EXPECT_EQ(c.GetPixel(3, 4), clRed);
  EXPECT_EQ(c.GetPixel(20, 4), clNone);

  Bitmap b(2, 2, clBlue);
  b.SetPixel(1, 1, clLime);
  c.Draw(5, 5, b);
  EXPECT_EQ(c.GetPixel(5, 5), clBlue);
  EXPECT_EQ(c.GetPixel(6, 6), clLime);
  EXPECT_EQ(c.GetPixel(7, 7), clWhite);
  c.StretchDraw({10, 10, 14, 14}, b);
  EXPECT_EQ(c.GetPixel(10, 10), clBlue);
  EXPECT_EQ(c.GetPixel(13, 13), clLime);
  c.CopyRect({0, 15, 1, 16}, b, {1, 1, 2, 2});
  EXPECT_EQ(c.GetPixel(0, 15), clLime);

  c.SetClipRect({0, 0, 5, 5});
  EXPECT_EQ(c.ClipRect(), (Rect{0, 0, 5, 5}));
  c.brush.color = clBlack;
  c.FillRect({0, 0, 20, 20});
  EXPECT_EQ(c.GetPixel(4, 4), clBlack);
  EXPECT_EQ(c.GetPixel(5, 5), clBlue);
  (void)c.Image();  // ends the painter; the clip holds when drawing resumes
  c.brush.color = clGray;
  c.FillRect({0, 0, 20, 20});
  EXPECT_EQ(c.GetPixel(6, 6), clLime);
  c.ResetClip();
  EXPECT_EQ(c.ClipRect(), (Rect{0, 0, 20, 20}));

  Bitmap back = c.ToBitmap();
  EXPECT_EQ(back.Pixel(6, 6), clLime);
  EXPECT_EQ(back.Pixel(0, 0), clGray);
}

TEST(QtImageCanvas, ResizeKeepsContent) {
  QtImageCanvas c(10, 10, clWhite);
  c.SetPixel(9, 9, clRed);
  c.SetSize(20, 5, clBlue);
  EXPECT_EQ(c.Width(), 20);
  EXPECT_EQ(c.GetPixel(15, 2), clBlue);
  EXPECT_EQ(c.GetPixel(9, 4), clWhite);
}

TEST(QtImageCanvas, ArcRunsCounterClockwiseFromStartToEnd) {
  QtImageCanvas c(41, 41, clWhite);
  c.pen.color = clBlack;
  // Circle box 0..40, centre (20, 20): from east (40, 20) to north (20, 0): the upper right quarter.
  c.Arc(0, 0, 41, 41, 40, 20, 20, 0);
  auto anyBlack = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (c.GetPixel(x, y) == clBlack) return true;
    return false;
  };
  EXPECT_TRUE(anyBlack(30, 0, 40, 10));    // upper right
  EXPECT_FALSE(anyBlack(0, 0, 10, 10));    // upper left
  EXPECT_FALSE(anyBlack(0, 30, 10, 40));   // lower left
  EXPECT_FALSE(anyBlack(30, 30, 40, 40));  // lower right
}

TEST(QtImageCanvas, PolygonFillsWithBrush) {
  QtImageCanvas c(30, 30, clWhite);
  c.pen.color = clBlack;
  c.brush.color = clRed;
  const Point tri[] = {{5, 5}, {25, 5}, {15, 25}};
  c.Polygon(tri);
  EXPECT_EQ(c.GetPixel(15, 10), clRed);
  EXPECT_EQ(c.GetPixel(2, 2), clWhite);
}

TEST(QtImageCanvas, OverlayReplaysOverACopy) {
  QtImageCanvas screen(30, 30, clWhite);
  Overlay o(30, 30);
  o.SetMetricsCanvas(&screen);
  o.pen.mode = PenMode::Xor;
  o.pen.color = clWhite;
  o.brush.style = BrushStyle::Clear;
  o.Rectangle(2, 2, 10, 10);
  QtImageCanvas composite(30, 30, clWhite);
  o.PaintOn(composite);
  EXPECT_EQ(composite.GetPixel(2, 2), clBlack);  // white xor white
  EXPECT_EQ(composite.GetPixel(5, 5), clWhite);
  EXPECT_EQ(composite.pen.mode, PenMode::Copy);
}

TEST(QtPrinterCanvas, PdfJobWritesAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("arkusz.pdf").toStdString();
  QPrinter printer(QPrinter::HighResolution);
  ConfigurePdfPrinter(printer, path, 210, 297, 300);
  {
    QtPrinterCanvas c(printer);
    ASSERT_TRUE(c.Active());
    EXPECT_EQ(c.PixelsPerInchX(), 300);
    Rect page = c.ClipRect();
    EXPECT_NEAR(page.Width(), 2480, 2);
    EXPECT_NEAR(page.Height(), 3508, 2);
    c.pen.width = 4;
    c.Rectangle(100, 100, 1000, 600);
    c.font.height = -60;
    c.TextOut(120, 120, "Przekrój 0+100,00");
    EXPECT_TRUE(c.NewPage());
    c.MoveTo(0, 0);
    c.LineTo(500, 500);
    EXPECT_EQ(c.GetPixel(1, 1), clNone);
    c.EndDoc();
  }
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(4) == "%PDF");
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST(QtImageCanvas, SolidBrushFillsTheGapsOfDottedLines) {
  QtImageCanvas c(40, 10, clWhite);
  c.pen.color = clBlack;
  c.pen.style = PenStyle::Dot;
  c.brush.color = clYellow;
  c.brush.style = BrushStyle::Solid;
  c.MoveTo(0, 3);
  c.LineTo(12, 3);
  std::string row;
  for (int x = 0; x <= 12; ++x) {
    TColor p = c.GetPixel(x, 3);
    row += p == clBlack ? '#' : p == clYellow ? 'y' : '.';
  }
  EXPECT_EQ(row, "###yyy###yyy.");
}

TEST(QtImageCanvas, HatchBrushLeavesBackgroundBetweenLines) {
  QtImageCanvas c(40, 40, clWhite);
  c.brush.color = clRed;
  c.brush.style = BrushStyle::DiagCross;
  c.FillRect({0, 0, 32, 32});
  int red = 0, white = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) (c.GetPixel(x, y) == clRed ? red : white) += 1;
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 300);
  EXPECT_EQ(c.GetPixel(35, 35), clWhite);
}

TEST(QtImageCanvas, RotatedTextTurnsAboutTheAnchor) {
  QtImageCanvas c(100, 100, clWhite);
  c.font.height = -16;
  c.font.orientation = 900;  // reads upwards
  c.brush.style = BrushStyle::Clear;
  const int w = c.TextWidth("HHHH");
  c.TextOut(40, 80, "HHHH");
  int minX = 100, maxX = -1, minY = 100, maxY = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (c.GetPixel(x, y) == clBlack) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0);
  EXPECT_GE(minX, 40);       // the cell's top edge lies on the anchor's column
  EXPECT_LE(maxX, 40 + 20);
  EXPECT_LE(maxY, 80);
  EXPECT_GE(minY, 80 - w - 1);
  EXPECT_GT(maxY - minY, w / 2);  // the text runs vertically
}

TEST(QtImageCanvas, PieFillsOneQuarter) {
  QtImageCanvas c(41, 41, clWhite);
  c.pen.color = clBlack;
  c.brush.color = clBlue;
  // From north (20, 0) counter-clockwise to west (0, 20): the upper left quarter.
  c.Pie(0, 0, 41, 41, 20, 0, 0, 20);
  EXPECT_EQ(c.GetPixel(12, 12), clBlue);
  EXPECT_EQ(c.GetPixel(28, 12), clWhite);
  EXPECT_EQ(c.GetPixel(12, 28), clWhite);
  EXPECT_EQ(c.GetPixel(28, 28), clWhite);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST(QtImageCanvas, EmptyImageIgnoresDrawing) {
  QtImageCanvas c(0, 0);
  c.MoveTo(0, 0);
  c.LineTo(10, 10);
  c.Rectangle(0, 0, 5, 5);
  c.TextOut(0, 0, "x");
  c.SetClipRect({0, 0, 5, 5});
  c.SetPixel(0, 0, clRed);
  EXPECT_EQ(c.GetPixel(0, 0), clNone);
  EXPECT_GT(c.TextWidth("abc"), 0);
  c.SetSize(5, 5);
  c.SetPixel(0, 0, clRed);
  EXPECT_EQ(c.GetPixel(0, 0), clRed);
}

}  // namespace
}  // namespace plat

#include <random>
#include <thread>
#include <vector>

namespace plat {
namespace {

// A mixed drawing of small and larger lines and triangles in several pens and brushes, over
// the whole image and past its edges, with texts between them and a clip for part of it.
void MixedDrawing(QtImageCanvas& c, uint32_t seed) {
  std::mt19937 g(seed);
  auto r = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const TColor kolory[4] = {clRed, clBlue, RGB(10, 200, 30), RGB(120, 100, 100)};
  for (int i = 0; i < 2000; ++i) {
    // the picture taken between shapes (the painter ends and begins again), the image made
    // larger (its pixels kept) and the clip set and taken off
    if (i == 500) (void)c.Image();
    if (i == 1000) c.SetClipRect({13, 7, 61, 45});
    if (i == 1200) c.SetSize(90, 66);
    if (i == 1500) c.ResetClip();
    c.pen.color = kolory[r(0, 3)];
    c.pen.style = r(0, 9) == 0 ? PenStyle::Dot : PenStyle::Solid;
    c.pen.mode = r(0, 19) == 0 ? PenMode::Xor : PenMode::Copy;
    c.brush.color = kolory[r(0, 3)];
    c.brush.style = r(0, 3) == 0 ? BrushStyle::Clear : BrushStyle::Solid;
    const int x = r(-4, 84), y = r(-4, 64), d = r(0, 9) == 0 ? 8 : 2;
    switch (r(0, 3)) {
      case 0: {
        // lines up to the longest written straight and a little past it
        const int dl = r(0, 2) == 0 ? 2 : r(0, 3) == 0 ? 66 : 64;
        c.MoveTo(x, y);
        c.LineTo(x + r(-dl, dl), y + r(-dl, dl));
        break;
      }
      case 1:
      case 2: {
        const Point p[3] = {{x, y}, {x + r(-d, d), y + r(-d, d)}, {x + r(-d, d), y + r(-d, d)}};
        c.Polygon(p);
        break;
      }
      default:
        if (r(0, 49) == 0) c.TextOut(x, y, "Ab");
        break;
    }
  }
}

// Triangles of up to 3 x 3 pixels and lines of up to 64 pixels each way are written straight
// into the image: the picture is the one Qt draws for the same calls, pixel for pixel, with
// pens, brushes, pen modes, clips and the image's size changing between the shapes, at the
// image's edges as well as inside.
TEST(QtImageCanvas, SmallShapesDrawnStraightGiveQtsPixels) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    QtImageCanvas a(80, 60, clWhite), b(80, 60, clWhite);
    QtCanvas::SetSmallShapeShortcut(false);
    MixedDrawing(a, seed);
    QtCanvas::SetSmallShapeShortcut(true);
    MixedDrawing(b, seed);
    const QImage& ia = a.Image();
    const QImage& ib = b.Image();
    int rozne = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) rozne += ia.pixel(x, y) != ib.pixel(x, y);
    EXPECT_EQ(rozne, 0) << "seed " << seed;
  }
}

// Whether every pixel of an image that is not white and not at (skip) lies within a pixel of the
// box of the points (the image canvas writes the shapes within a pixel of the clip's edge
// straight on that ground).
bool WithinAPixelOfTheBox(const QImage& im, std::initializer_list<Point> p, Point skip) {
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  for (const Point& q : p) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (im.pixel(x, y) != qRgb(255, 255, 255) && !(x == skip.x && (y == skip.y || y == skip.y + 1)) &&
          (x < x0 - 1 || x > x1 + 1 || y < y0 - 1 || y > y1 + 1))
        return false;
  return true;
}

// Every line written straight, in each of its directions, gives Qt's pixels: from one point to
// each point up to 64 pixels away each way (and a little past, drawn by Qt), one line a picture.
TEST(QtImageCanvas, EveryLineWrittenStraightGivesQtsPixels) {
  QtImageCanvas a(144, 144, clWhite), b(144, 144, clWhite);
  int rozne = 0, pozaPudlem = 0;
  for (int dy = -66; dy <= 66; ++dy)
    for (int dx = -66; dx <= 66; ++dx) {
      a.Fill(clWhite);
      b.Fill(clWhite);
      for (QtImageCanvas* c : {&a, &b}) {
        QtCanvas::SetSmallShapeShortcut(c == &b);
        // (the pixels are written straight once the image's painter is active: a first
        // pixel through Qt begins it)
        c->pen.color = clGreen;
        c->MoveTo(143, 0);
        c->LineTo(143, 1);
        c->pen.color = clBlue;
        c->MoveTo(70, 71);
        c->LineTo(70 + dx, 71 + dy);
      }
      QtCanvas::SetSmallShapeShortcut(true);
      if (a.Image() != b.Image()) ++rozne;
      if (!WithinAPixelOfTheBox(a.Image(), {{70, 71}, {70 + dx, 71 + dy}}, {143, 0})) ++pozaPudlem;
    }
  EXPECT_EQ(rozne, 0);
  EXPECT_EQ(pozaPudlem, 0);
}

// Lines and triangles just past the edge of the clip (the image's, one set on it, a band's),
// across it or just inside it, at each distance up to 7 pixels from each of its four sides, give
// Qt's pixels: those wholly outside it draw nothing, as Qt's.
TEST(QtImageCanvas, ShapesJustPastTheClipGiveQtsPixels) {
  struct Ksztalt {
    std::vector<Point> p;  // two ends or three corners, the box from (0, 0)
  };
  const std::vector<Ksztalt> ksztalty = {{{{0, 0}, {3, 1}}}, {{{0, 3}, {0, 0}}}, {{{2, 2}, {0, 0}}},
                                         {{{0, 0}, {3, 1}, {1, 3}}}, {{{0, 0}, {6, 0}, {3, 1}}}};
  int rozne = 0;
  for (int obciecie = 0; obciecie < 3; ++obciecie) {
    const Rect r = obciecie == 0 ? Rect{0, 0, 48, 36} : obciecie == 1 ? Rect{14, 11, 34, 25} : Rect{0, 12, 48, 24};
    for (int bok = 0; bok < 4; ++bok)
      for (int odl = -10; odl <= 7; ++odl)
        for (const Ksztalt& k : ksztalty) {
          QtImageCanvas a(48, 36, clWhite), b(48, 36, clWhite);
          for (QtImageCanvas* c : {&a, &b}) {
            QtCanvas::SetSmallShapeShortcut(c == &b);
            c->pen.color = clGreen;
            c->MoveTo(47, 0);
            c->LineTo(47, 1);
            std::unique_ptr<QtCanvas> pas;
            Canvas* cel = c;
            if (obciecie == 1) c->SetClipRect(r);
            if (obciecie == 2) {
              pas = c->Band(r.top, r.bottom);
              ASSERT_NE(pas, nullptr);
              cel = pas.get();
            }
            int32_t w = 0, h = 0;
            for (const Point& q : k.p) {
              w = std::max(w, q.x);
              h = std::max(h, q.y);
            }
            // the box's top-left corner: `odl` pixels past the side (below 0: over it, or inside
            // the clip by -odl - 1 - the box's size), mid-way along it
            const int32_t sx = (r.left + r.right - w) / 2, sy = (r.top + r.bottom - h) / 2;
            const Point o = bok == 0   ? Point{r.left - 1 - odl - w, sy}
                            : bok == 1 ? Point{r.right + odl, sy}
                            : bok == 2 ? Point{sx, r.top - 1 - odl - h}
                                       : Point{sx, r.bottom + odl};
            std::vector<Point> q;
            for (const Point& z : k.p) q.push_back({o.x + z.x, o.y + z.y});
            cel->pen.color = clBlue;
            cel->brush.color = clRed;
            if (q.size() == 2) {
              cel->MoveTo(q[0].x, q[0].y);
              cel->LineTo(q[1].x, q[1].y);
              cel->Lines(q, std::vector<TColor>{clBlue});
            } else {
              cel->Polygon(q);
              cel->Triangles(q, std::vector<TColor>{clRed});
            }
            pas.reset();
            c->ResetClip();
          }
          QtCanvas::SetSmallShapeShortcut(true);
          if (a.Image() != b.Image()) {
            ++rozne;
            ADD_FAILURE() << "clip " << obciecie << " side " << bok << " distance " << odl << " shape " << k.p.size();
          }
        }
  }
  EXPECT_EQ(rozne, 0);
}

// Triangles of up to 64 x 64 pixels are filled and outlined straight into the image: each of a
// table of triangles (thin, tall, slivers, flat tops and bottoms, long and short edges in every
// direction, shared edges, corners on negative coordinates and past the image's edges, where
// Qt draws them) and many random ones up to 32 and up to 64 pixels each way (the long triangles
// between survey strings 10 m apart at a third of a metre a pixel), in each corner order, filled
// or not, in one colour or in two, gives Qt's pixels, on the whole image and on a band of its
// rows.
TEST(QtImageCanvas, TrianglesFilledStraightGiveQtsPixels) {
  struct Trojkat {
    Point a, b, c;
  };
  std::vector<Trojkat> tabela = {
      {{10, 10}, {11, 10}, {10, 26}},   // thin and tall
      {{10, 10}, {12, 42}, {11, 41}},   // a sliver
      {{10, 10}, {42, 11}, {41, 12}},   // a flat sliver
      {{10, 10}, {26, 10}, {18, 20}},   // flat top
      {{10, 20}, {26, 20}, {18, 10}},   // flat bottom
      {{10, 10}, {20, 20}, {30, 10}},   // diagonal edges
      {{10, 10}, {13, 19}, {16, 28}},   // three in a line
      {{10, 10}, {11, 20}, {9, 30}},    // nearly in a line
      {{20, 10}, {10, 20}, {20, 30}},   // a corner pointing left
      {{10, 10}, {30, 13}, {17, 41}},   // a box of 32 pixels
      {{-5, 3}, {8, -4}, {6, 12}},      // past the top-left corner
      {{70, 50}, {90, 55}, {75, 70}},   // past the bottom-right corner
      {{-20, -20}, {-5, -9}, {-12, -1}},  // wholly outside
      {{10, 10}, {12, 10}, {11, 11}},   // small (the sampled shapes)
  };
  std::mt19937 g(11);
  auto r = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  for (int i = 0; i < 250; ++i) {
    const int x = r(2, 40), y = r(2, 25), d = r(3, 32);
    tabela.push_back({{x, y}, {x + r(0, d), y + r(0, d)}, {x + r(0, d), y + r(0, d)}});
  }
  // two corners in one pixel (points closer than a pixel at zoom all), the third anywhere
  for (int dy = -32; dy <= 32; ++dy)
    for (int dx = -32; dx <= 32; ++dx) tabela.push_back({{40, 30}, {40, 30}, {40 + dx, 30 + dy}});
  // on a larger image: the largest box, a tall thin one, random ones of 33 - 64 pixels, two
  // corners in one pixel and the third up to 64 pixels away
  std::vector<Trojkat> duze = {
      {{10, 10}, {74, 13}, {17, 74}},  // the largest box
      {{40, 5}, {43, 5}, {41, 69}},    // a thin one 64 pixels tall
      {{5, 40}, {69, 41}, {69, 42}},   // a flat sliver 64 pixels long
  };
  for (int i = 0; i < 200; ++i) {
    const int x = r(2, 60), y = r(2, 40), d = r(33, 64);
    duze.push_back({{x, y}, {x + r(0, d), y + r(0, d)}, {x + r(0, d), y + r(0, d)}});
  }
  for (int dy = -64; dy <= 64; dy += 4)
    for (int dx = -64; dx <= 64; dx += 5) duze.push_back({{80, 66}, {80, 66}, {80 + dx, 66 + dy}});
  int rozne = 0;
  auto sprawdz = [&](const std::vector<Trojkat>& trojkaty, int szer, int wys) {
  QtImageCanvas a(szer, wys, clWhite), b(szer, wys, clWhite);
  for (size_t t = 0; t < trojkaty.size(); ++t) {
    const Trojkat& tr = trojkaty[t];
    const Point kolejnosci[6][3] = {{tr.a, tr.b, tr.c}, {tr.a, tr.c, tr.b}, {tr.b, tr.a, tr.c},
                                    {tr.b, tr.c, tr.a}, {tr.c, tr.a, tr.b}, {tr.c, tr.b, tr.a}};
    for (int k = 0; k < 6; ++k)
      for (int wariant = 0; wariant < 4; ++wariant) {
        a.Fill(clWhite);
        b.Fill(clWhite);
        for (QtImageCanvas* c : {&a, &b}) {
          QtCanvas::SetSmallShapeShortcut(c == &b);
          // (the pixels are written straight once the image's painter is active: a first
          // pixel through Qt begins it)
          c->pen.color = clGreen;
          c->MoveTo(szer - 1, 0);
          c->LineTo(szer - 1, 1);
          c->pen.color = clRed;
          c->brush.color = wariant == 1 ? clRed : clBlue;
          c->brush.style = wariant == 2 ? BrushStyle::Clear : BrushStyle::Solid;
          if (wariant == 3) {
            // a band of rows crossing the triangle
            auto pas = c->Band(wys / 4 + 1, wys / 4 + 10);
            ASSERT_NE(pas, nullptr);
            pas->Polygon(kolejnosci[k]);
          } else {
            c->Polygon(kolejnosci[k]);
          }
        }
        QtCanvas::SetSmallShapeShortcut(true);
        if (a.Image() != b.Image()) {
          ++rozne;
          ADD_FAILURE() << szer << "x" << wys << " triangle " << t << " order " << k << " variant " << wariant;
        }
        if (wariant == 0 && k == 0 && !WithinAPixelOfTheBox(a.Image(), {tr.a, tr.b, tr.c}, {szer - 1, 0})) {
          ++rozne;
          ADD_FAILURE() << szer << "x" << wys << " triangle " << t << ": Qt's pixels beyond a pixel of its box";
        }
      }
    if (rozne > 5) break;
  }
  };
  sprawdz(tabela, 80, 60);
  sprawdz(duze, 160, 132);
  EXPECT_EQ(rozne, 0);
  // two triangles sharing an edge cover it once, as Qt's do
  QtImageCanvas a(80, 60, clWhite), b(80, 60, clWhite);
  for (QtImageCanvas* c : {&a, &b}) {
    QtCanvas::SetSmallShapeShortcut(c == &b);
    c->Fill(clWhite);
    c->pen.color = clGreen;
    c->MoveTo(79, 0);
    c->LineTo(79, 1);
    c->pen.color = c->brush.color = clRed;
    const Point p1[3] = {{10, 10}, {30, 14}, {15, 35}}, p2[3] = {{30, 14}, {15, 35}, {38, 33}};
    c->Polygon(p1);
    c->pen.color = c->brush.color = clBlue;
    c->Polygon(p2);
  }
  QtCanvas::SetSmallShapeShortcut(true);
  EXPECT_TRUE(a.Image() == b.Image());
}

// A copy of the image taken between drawings keeps its pixels: the shortcut never writes into
// pixels shared with a copy.
TEST(QtImageCanvas, SmallShapesLeaveACopyOfTheImageAlone) {
  QtImageCanvas c(20, 20, clWhite);
  c.pen.color = clRed;
  const QImage kopia = c.Image();
  c.MoveTo(10, 10);
  c.LineTo(11, 10);
  EXPECT_EQ(c.GetPixel(10, 10), clRed);
  EXPECT_EQ(kopia.pixel(10, 10), qRgb(255, 255, 255));
}

// Lines short and long (written straight and through Qt), triangles small and large, dotted
// lines and ellipses, over the whole image and past its edges, in several pens and brushes.
void ShapesOverTheImage(Canvas& c, uint32_t seed) {
  std::mt19937 g(seed);
  auto r = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const TColor kolory[4] = {clRed, clBlue, RGB(10, 200, 30), RGB(120, 100, 100)};
  for (int i = 0; i < 3000; ++i) {
    c.pen.color = kolory[r(0, 3)];
    c.pen.style = r(0, 19) == 0 ? PenStyle::Dot : PenStyle::Solid;
    c.brush.color = kolory[r(0, 3)];
    c.brush.style = r(0, 3) == 0 ? BrushStyle::Clear : BrushStyle::Solid;
    const int x = r(-30, 230), y = r(-30, 180);
    const int d = r(0, 2) == 0 ? 2 : r(0, 1) == 0 ? 64 : 150;
    switch (r(0, 4)) {
      case 0:
      case 1:
        c.MoveTo(x, y);
        c.LineTo(x + r(-d, d), y + r(-d, d));
        break;
      case 2:
      case 3: {
        const Point p[3] = {{x, y}, {x + r(-d, d), y + r(-d, d)}, {x + r(-d, d), y + r(-d, d)}};
        c.Polygon(p);
        break;
      }
      default:
        c.Ellipse(x, y, x + r(0, 30), y + r(0, 30));
        break;
    }
  }
}

// The pixels that differ between two images of one size, and those of the first that are not
// white (the drawing).
std::pair<int, int> Porownaj(const QImage& a, const QImage& b) {
  int rozne = 0, rysunek = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      rozne += a.pixel(x, y) != b.pixel(x, y);
      rysunek += a.pixel(x, y) != qRgb(255, 255, 255);
    }
  return {rozne, rysunek};
}

// The bands of an image drawn at once on threads of their own, each clipped to its rows, give
// the picture of drawing on the whole image, pixel for pixel: shapes crossing the bands' edges
// (clipped by Qt, or written straight where they lie within a band) included, with and without a
// clip of the image's own; the band takes the image's pen, brush and pen position.
TEST(QtImageCanvas, BandsDrawnOnThreadsGiveThePictureOfTheWholeImage) {
  for (const int pasy : {2, 7, 37}) {
    for (const bool obciety : {false, true}) {
      QtImageCanvas a(200, 150, clWhite), b(200, 150, clWhite);
      if (obciety) {
        a.SetClipRect({11, 9, 187, 141});
        b.SetClipRect({11, 9, 187, 141});
      }
      ShapesOverTheImage(a, 5);
      std::vector<std::unique_ptr<QtCanvas>> pas;
      for (int k = 0; k < pasy; ++k) {
        pas.push_back(b.Band(150 * k / pasy, 150 * (k + 1) / pasy));
        ASSERT_NE(pas.back(), nullptr);
      }
      std::vector<std::thread> watki;
      for (auto& c : pas) watki.emplace_back([&c] { ShapesOverTheImage(*c, 5); });
      for (auto& w : watki) w.join();
      pas.clear();
      const auto [rozne, rysunek] = Porownaj(a.Image(), b.Image());
      EXPECT_EQ(rozne, 0) << pasy << " bands, clip " << obciety;
      EXPECT_GT(rysunek, 10000);
    }
  }
  QtImageCanvas c(20, 20, clWhite);
  c.pen.color = clRed;
  c.brush.color = clBlue;
  c.MoveTo(3, 4);
  auto pas = c.Band(0, 10);
  ASSERT_NE(pas, nullptr);
  EXPECT_EQ(pas->pen.color, clRed);
  EXPECT_EQ(pas->brush.color, clBlue);
  EXPECT_EQ(pas->PenPos().x, 3);
  EXPECT_EQ(pas->PenPos().y, 4);
  pas.reset();
  // a copy of the image taken before keeps its pixels
  const QImage kopia = c.Image();
  auto drugi = c.Band(0, 10);
  ASSERT_NE(drugi, nullptr);
  drugi->MoveTo(0, 1);
  drugi->LineTo(5, 1);
  drugi.reset();
  EXPECT_EQ(c.GetPixel(2, 1), clRed);
  EXPECT_EQ(kopia.pixel(2, 1), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// Lines and triangles drawn many at once give the pixels of drawing them one by one through Qt,
// and leave the pen, the brush and the pen position as that leaves them: shapes of one pixel
// (lines of no length, triangles with all corners in one pixel) and of up to 3 x 3, 32 x 32
// and 64 x 64 pixels, larger ones, across and past the image's edges, in changing colours, with a
// solid and a clear brush, a dotted pen, a clip of the image and on a band of its rows.
TEST(QtImageCanvas, ShapesDrawnManyAtOnceGiveQtsPixels) {
  struct Przypadek {
    const char* nazwa;
    BrushStyle pedzel;
    PenStyle pioro;
    bool obciety, pas;
  };
  const Przypadek przypadki[] = {
      {"solid brush", BrushStyle::Solid, PenStyle::Solid, false, false},
      {"clear brush", BrushStyle::Clear, PenStyle::Solid, false, false},
      {"dotted pen", BrushStyle::Solid, PenStyle::Dot, false, false},
      {"clip", BrushStyle::Solid, PenStyle::Solid, true, false},
      {"band", BrushStyle::Solid, PenStyle::Solid, false, true},
      {"band and clip", BrushStyle::Clear, PenStyle::Solid, true, true},
  };
  const TColor kolory[3] = {RGB(210, 210, 210), clRed, RGB(120, 100, 100)};
  for (const Przypadek& p : przypadki)
    for (const bool trojkaty : {false, true}) {
      std::mt19937 g(7);
      auto r = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
      const int rogi = trojkaty ? 3 : 2;
      std::vector<Point> punkty;
      std::vector<TColor> kolor;
      for (int i = 0; i < 3000; ++i) {
        const int x = r(-6, 126), y = r(-6, 86);
        const int d = r(0, 3) != 0 ? r(0, 2) : r(0, 3) != 0 ? 32 : r(0, 1) == 0 ? 64 : 66;
        punkty.push_back({x, y});
        for (int k = 1; k < rogi; ++k) punkty.push_back({x + r(-d, d), y + r(-d, d)});
        kolor.push_back(kolory[r(0, 5) == 0 ? r(1, 2) : 0]);
      }
      QtImageCanvas a(120, 80, clWhite), b(120, 80, clWhite);
      std::unique_ptr<QtCanvas> pas;
      for (QtImageCanvas* c : {&a, &b}) {
        QtCanvas::SetSmallShapeShortcut(c == &b);
        // (the pixels are written straight once the image's painter is active: a first pixel
        // through Qt begins it)
        c->pen.color = clGreen;
        c->MoveTo(119, 0);
        c->LineTo(119, 1);
        if (p.obciety) c->SetClipRect({9, 5, 111, 73});
        c->pen.color = clBlue;
        c->pen.style = p.pioro;
        c->brush.color = clBlue;
        c->brush.style = p.pedzel;
      }
      QtCanvas* na = &b;
      if (p.pas) {
        pas = b.Band(23, 61);
        ASSERT_NE(pas, nullptr);
        na = pas.get();
        a.SetClipRect(IntersectRect(p.obciety ? Rect{9, 5, 111, 73} : Rect{0, 0, 120, 80}, {0, 23, 120, 61}));
      }
      QtCanvas::SetSmallShapeShortcut(false);
      for (size_t k = 0; k < kolor.size(); ++k) {
        const std::span<const Point> s(punkty.data() + k * rogi, static_cast<size_t>(rogi));
        if (trojkaty) {
          a.brush.color = kolor[k];
          a.Polygon(s);
        } else {
          a.pen.color = kolor[k];
          a.MoveTo(s[0].x, s[0].y);
          a.LineTo(s[1].x, s[1].y);
        }
      }
      QtCanvas::SetSmallShapeShortcut(true);
      // in batches of several sizes, as a drawing loop gives them
      for (size_t od = 0, krok = 1; od < kolor.size(); od += krok, krok = krok * 3 % 700 + 1) {
        const size_t ile = std::min(krok, kolor.size() - od);
        const std::span<const Point> s(punkty.data() + od * rogi, ile * rogi);
        const std::span<const TColor> k(kolor.data() + od, ile);
        if (trojkaty)
          na->Triangles(s, k);
        else
          na->Lines(s, k);
      }
      EXPECT_EQ(na->pen, a.pen) << p.nazwa;
      EXPECT_EQ(na->brush, a.brush) << p.nazwa;
      EXPECT_EQ(na->PenPos(), a.PenPos()) << p.nazwa;
      pas.reset();
      const auto [rozne, rysunek] = Porownaj(a.Image(), b.Image());
      EXPECT_EQ(rozne, 0) << p.nazwa << (trojkaty ? ", triangles" : ", lines");
      EXPECT_GT(rysunek, 1000) << p.nazwa;
    }
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// Every triangle with its corners in a 3 x 3 pixel box (drawn from Qt's own pixels) and every
// one in a box of 4 x 8 pixels (the scanline's pixels kept for each shape), drawn many at once
// over a ground whose neighbouring pixels all differ, gives Qt's pixels and leaves every other
// pixel of the ground as it was (the batch writes such a triangle's rows whole), filled and
// outlined only.
TEST(QtImageCanvas, EverySmallTriangleOfABatchKeepsTheGroundAroundIt) {
  struct Pudelko {
    int kolumny, wiersze;
  };
  for (const Pudelko pud : {Pudelko{3, 3}, Pudelko{4, 8}})
    for (const BrushStyle pedzel : {BrushStyle::Solid, BrushStyle::Clear}) {
      const int miejsca = pud.kolumny * pud.wiersze, ile = miejsca * miejsca * miejsca;
      // a cell for each triangle, its box and two pixels around it; 8 pixels of border
      const int krokX = pud.kolumny + 2, krokY = pud.wiersze + 2, naWiersz = 128;
      const int szer = 16 + naWiersz * krokX, wys = 16 + (ile + naWiersz - 1) / naWiersz * krokY;
      std::vector<Point> rogi;
      for (int k = 0; k < ile; ++k) {
        const int x = 8 + (k % naWiersz) * krokX, y = 8 + (k / naWiersz) * krokY;
        for (const int r : {k / (miejsca * miejsca), k / miejsca % miejsca, k % miejsca})
          rogi.push_back({x + r % pud.kolumny, y + r / pud.kolumny});
      }
      const std::vector<TColor> kolory(static_cast<size_t>(ile), RGB(200, 180, 20));
      QtImageCanvas a(szer, wys, clWhite), b(szer, wys, clWhite);
      for (QtImageCanvas* c : {&a, &b}) {
        QtCanvas::SetSmallShapeShortcut(false);
        // the ground: a colour for each column, every other row one of its own over them
        for (int x = 0; x < szer; ++x) {
          c->pen.color = RGB(x * 5 % 256, 255 - x * 3 % 256, 90);
          c->MoveTo(x, 0);
          c->LineTo(x, wys);
        }
        for (int y = 0; y < wys; y += 2) {
          c->pen.color = RGB(40, y * 7 % 256, 255 - y % 256);
          c->MoveTo(0, y);
          c->LineTo(szer, y);
        }
        c->pen.color = clBlue;
        c->brush.style = pedzel;
      }
      for (int k = 0; k < ile; ++k) {
        a.brush.color = kolory[static_cast<size_t>(k)];
        a.Polygon(std::span<const Point>(rogi.data() + 3 * k, 3));
      }
      QtCanvas::SetSmallShapeShortcut(true);
      b.Triangles(rogi, kolory);
      const auto [rozne, rysunek] = Porownaj(a.Image(), b.Image());
      EXPECT_EQ(rozne, 0) << pud.kolumny << " x " << pud.wiersze << (pedzel == BrushStyle::Solid ? " filled" : " outlined");
      EXPECT_GT(rysunek, 1000);
    }
}

}  // namespace
}  // namespace plat
