/*
 * Checks drawing without a screen: font size arithmetic, a pixel bitmap, rectangle helpers, a
 * canvas that records its calls and an overlay built on such records. A test sets the public pen,
 * brush and font fields first and draws next, because a recorded call carries the state in force
 * when it was made. The record is then read through Calls() or CallsOf(), or handed to another
 * canvas by Replay() or PaintOn(). The expected text widths rest on the recording canvas's fixed
 * metrics, so they do not depend on installed fonts.
 */
#include "common/platform/canvas.h"
#include "common/platform/overlay.h"
#include "common/platform/recording_canvas.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// A negative height is a character height and pairs with a positive point size; a positive height
// is a cell height and pairs with a negative size. Points and pixels convert by dpi / 72.
TEST(Font, SizeAndHeightFollowVclSignRule) {
  Font f;
  f.SetSize(8, 96);
  EXPECT_EQ(f.height, -11);  // 8 * 96 / 72 = 10.67 -> 11
  f.SetSize(10, 300);
  EXPECT_EQ(f.height, -42);  // 41.67
  f.SetHeight(-12, 96);
  EXPECT_EQ(f.size, 9);
  // 16 * 72 / 96 = 12, negated because the height was positive.
  f.SetHeight(16, 96);
  EXPECT_EQ(f.size, -12);  // a cell height gives a negative size
  EXPECT_EQ(FontPixelHeight(f), 16);
  // Written straight to the field, so size still holds -12 here; the pixel height comes from
  // height alone while that is not zero.
  f.height = -11;
  EXPECT_EQ(FontPixelHeight(f), 11);
  // With a zero height the size decides: 12 * 96 / 72 = 16.
  f.height = 0;
  f.size = 12;
  EXPECT_EQ(FontPixelHeight(f, 96), 16);
}

TEST(Bitmap, ResizeKeepsOverlapAndGuardsBounds) {
  Bitmap b(3, 2, clRed);
  b.SetPixel(2, 1, clBlue);
  b.SetPixel(3, 0, clGreen);  // outside: ignored
  EXPECT_EQ(b.Pixel(3, 0), clNone);
  EXPECT_EQ(b.Pixel(-1, 0), clNone);
  // Growing from 3x2 to 4x3 adds column 3 and row 2 in the fill colour. Pixel (3, 0) reads white,
  // not green, so the earlier write outside the bitmap left no trace.
  b.SetSize(4, 3, clWhite);
  EXPECT_EQ(b.Pixel(2, 1), clBlue);
  EXPECT_EQ(b.Pixel(0, 0), clRed);
  EXPECT_EQ(b.Pixel(3, 0), clWhite);
  EXPECT_EQ(b.Pixel(0, 2), clWhite);
  b.SetSize(-5, 2);
  EXPECT_TRUE(b.Empty());
}

TEST(Rect, NormalizeAndIntersect) {
  EXPECT_EQ(NormalizedRect(20, 5, 10, 15), (Rect{10, 5, 20, 15}));
  EXPECT_EQ(IntersectRect({0, 0, 10, 10}, {5, 5, 20, 20}), (Rect{5, 5, 10, 10}));
  // Right and bottom edges are exclusive: rectangles that merely share the edge x = 10 have no
  // pixel in common.
  EXPECT_TRUE(IntersectRect({0, 0, 10, 10}, {10, 0, 20, 10}).IsEmpty());
  Rect r{10, 10, 20, 20};
  EXPECT_TRUE(r.Contains(19, 19));
  EXPECT_FALSE(r.Contains(20, 10));
}

// A small drawing as the sheet code draws a filled rectangle and a label.
TEST(RecordingCanvas, RecordsCallsWithState) {
  RecordingCanvas c(200, 100);
  c.pen.color = clRed;
  c.pen.width = 3;
  c.MoveTo(10, 20);
  c.LineTo(50, 20);
  c.LineTo(50, 60);
  c.brush.color = clYellow;
  c.brush.style = BrushStyle::Solid;
  c.pen.mode = PenMode::Xor;
  c.Rectangle(1, 2, 30, 40);
  c.font.height = -10;
  c.brush.style = BrushStyle::Clear;
  c.TextOut(5, 6, "Łuk");
  const Point tri[] = {{0, 0}, {10, 0}, {5, 8}};
  c.Polygon(tri);

  const auto& calls = c.Calls();
  // One MoveTo, two LineTo, a Rectangle, a TextOut and a Polygon; changing pen, brush or font adds
  // no entry of its own.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, CallKind::MoveTo);
  EXPECT_EQ(calls[1].kind, CallKind::LineTo);
  // A LineTo entry holds both ends, the start being where the previous call left the pen.
  EXPECT_EQ(calls[1].points, (std::vector<Point>{{10, 20}, {50, 20}}));
  EXPECT_EQ(calls[2].points, (std::vector<Point>{{50, 20}, {50, 60}}));
  EXPECT_EQ(calls[2].pen.color, clRed);
  EXPECT_EQ(calls[2].pen.width, 3);
  EXPECT_EQ(calls[3].kind, CallKind::Rectangle);
  EXPECT_EQ(calls[3].pen.mode, PenMode::Xor);
  EXPECT_EQ(calls[3].brush.color, clYellow);
  EXPECT_EQ(calls[4].kind, CallKind::TextOut);
  EXPECT_EQ(calls[4].text, "Łuk");
  EXPECT_EQ(calls[4].font.height, -10);
  EXPECT_EQ(calls[4].brush.style, BrushStyle::Clear);
  EXPECT_EQ(calls[5].points.size(), 3u);
  // TextOut moves the pen to the end of the text: 3 characters of 6 pixels.
  EXPECT_EQ(c.PenPos(), (Point{5 + 18, 6}));
  EXPECT_EQ(c.CallsOf(CallKind::LineTo).size(), 2u);
}

// The expected widths fit six tenths of the height for each character: 10 gives 6, so three
// characters take 18. The Polish letters take two bytes each in UTF-8, and counting bytes would
// give 36.
TEST(RecordingCanvas, FixedMetricsCountCharactersNotBytes) {
  RecordingCanvas c;
  c.font.height = -10;
  EXPECT_EQ(c.TextWidth("abc"), 18);
  EXPECT_EQ(c.TextWidth("ąęł"), 18);
  EXPECT_EQ(c.TextHeight("x"), 10);
  c.font.height = 20;
  EXPECT_EQ(c.TextWidth("ab"), 24);
  c.font.height = -1;
  EXPECT_EQ(c.TextWidth("ab"), 2);  // never below one pixel per character
}

TEST(RecordingCanvas, PixelsAndClip) {
  RecordingCanvas c(10, 10);
  c.SetPixel(3, 4, clRed);
  EXPECT_EQ(c.GetPixel(3, 4), clRed);
  EXPECT_EQ(c.GetPixel(4, 4), clWhite);
  EXPECT_EQ(c.GetPixel(10, 4), clNone);
  // The clip is cut to the 10x10 canvas, so 50 becomes 10.
  c.SetClipRect({5, 5, 50, 50});
  EXPECT_EQ(c.ClipRect(), (Rect{5, 5, 10, 10}));
  c.ResetClip();
  EXPECT_EQ(c.ClipRect(), (Rect{0, 0, 10, 10}));
}

TEST(RecordingCanvas, ReplayReproducesCallsAndRestoresState) {
  RecordingCanvas a;
  a.pen.color = clBlue;
  a.MoveTo(1, 1);
  a.LineTo(5, 5);
  a.brush.style = BrushStyle::DiagCross;
  a.Ellipse(0, 0, 9, 9);
  a.Arc(0, 0, 10, 10, 10, 5, 0, 5);
  a.TextOut(2, 3, "x");
  a.SetClipRect({0, 0, 5, 5});

  RecordingCanvas b;
  b.pen.color = clGreen;
  Replay(a.Calls(), b);
  EXPECT_EQ(b.pen.color, clGreen);
  EXPECT_EQ(b.ClipRect(), (Rect{0, 0, 1000, 1000}));  // the replayed clip is lifted
  // b has the same drawing calls (MoveTo precedes each replayed LineTo).
  std::vector<CanvasCall> drawn;
  // Moves are left out on both sides because Replay adds its own before lines, and ResetClip
  // because Replay lifts the clip when it ends.
  for (const auto& c : b.Calls()) {
    if (c.kind != CallKind::MoveTo && c.kind != CallKind::ResetClip) drawn.push_back(c);
  }
  std::vector<CanvasCall> orig;
  for (const auto& c : a.Calls()) {
    if (c.kind != CallKind::MoveTo) orig.push_back(c);
  }
  // Must stop the test on a mismatch, since the loop below indexes both lists by the length of
  // one.
  ASSERT_EQ(drawn.size(), orig.size());
  for (size_t i = 0; i < orig.size(); ++i) EXPECT_TRUE(drawn[i].SameAs(orig[i])) << i;
}

TEST(Overlay, XorRubberBandDrawnTwiceLeavesNothing) {
  Overlay o(100, 100);
  int changes = 0;
  o.onChanged = [&] { ++changes; };
  o.pen.mode = PenMode::Xor;
  o.brush.style = BrushStyle::Clear;
  // Each mouse move: undraw the old band, draw the new one.
  o.Rectangle(10, 10, 20, 20);
  // The first call repeats the band left by the previous pass and cancels it, the second leaves a
  // new one. After the last pass, i = 39, one rectangle remains.
  for (int i = 21; i < 40; ++i) {
    o.Rectangle(10, 10, i - 1, i - 1);
    o.Rectangle(10, 10, i, i);
  }
  ASSERT_EQ(o.Calls().size(), 1u);
  EXPECT_EQ(o.Calls()[0].points[1], (Point{39, 39}));
  o.MoveTo(0, 0);
  o.LineTo(10, 10);
  o.MoveTo(0, 0);
  o.LineTo(10, 10);
  // The second line cancelled the first, so the count is still the one rectangle.
  EXPECT_EQ(o.Calls().size(), 1u);
  EXPECT_GT(changes, 0);
}

TEST(Overlay, CopyModeMarksAccumulateUntilCleared) {
  Overlay o(100, 100);
  o.brush.color = clYellow;
  o.TextOut(5, 5, "H=12,50");
  o.MoveTo(0, 0);
  o.LineTo(10, 10);
  o.MoveTo(0, 0);
  o.LineTo(10, 10);
  EXPECT_EQ(o.Calls().size(), 3u);  // copy-mode lines are not erased by repetition
  RecordingCanvas screen;
  o.PaintOn(screen);
  EXPECT_EQ(screen.CallsOf(CallKind::TextOut).size(), 1u);
  EXPECT_EQ(screen.CallsOf(CallKind::LineTo).size(), 2u);
  o.Clear();
  EXPECT_TRUE(o.Empty());
}

TEST(Overlay, MeasuresWithTheMetricsCanvas) {
  Overlay o(100, 100);
  o.font.height = -10;
  EXPECT_EQ(o.TextWidth("ab"), 12);
  RecordingCanvas big;
  o.SetMetricsCanvas(&big);
  big.font.height = -50;
  // Two characters at height 10 give 12; the other canvas's own height of 50 would give 60.
  EXPECT_EQ(o.TextWidth("ab"), 12);  // overlay's own font, measured on the other canvas
  EXPECT_EQ(big.font.height, -50);
}

}  // namespace
}  // namespace plat
