// The drawing surface used by all drawing code: a Delphi TCanvas-like interface with GDI
// pixel rules. Implementations: a QPainter on an off-screen image or on the printer
// (common/platform/qt), and RecordingCanvas for tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/color.h"

namespace plat {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A GDI rectangle: right and bottom are one past the last pixel.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Rect with both corners given in any order, normalised so that left <= right, top <= bottom.
Rect NormalizedRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
Rect IntersectRect(const Rect& a, const Rect& b);

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode { Copy, Not, Xor, NotXor };

struct Pen {
  TColor color = clBlack;
  int32_t width = 1;  // pixels; 0 draws a one-pixel line as 1 does
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Brush {
  TColor color = clWhite;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

// A screen font. height follows the VCL sign rule: negative = character height in pixels
// (without internal leading), positive = cell height in pixels (with internal leading),
// 0 = use size. size is in points; SetSize/SetHeight keep the two in step as VCL does.
struct Font {
  std::string name = "Arial";
  int32_t height = -11;
  int32_t size = 8;
  TColor color = clBlack;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int32_t orientation = 0;  // tenths of a degree, counter-clockwise, for rotated text

  // size in points -> height = -size * ppi / 72 (rounded as MulDiv).
  void SetSize(int32_t points, int32_t pixelsPerInch = 96);
  // height in pixels -> size = -height * 72 / ppi (MulDiv; a positive cell height gives a
  // negative size, as VCL).
  void SetHeight(int32_t pixels, int32_t pixelsPerInch = 96);
  friend bool operator==(const Font&, const Font&) = default;
};

// A plain pixel buffer of 0x00BBGGRR colours, row by row from the top-left corner.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int32_t width, int32_t height, TColor fill = clWhite);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  // Resizes; keeps the overlapping part, fills new pixels.
  void SetSize(int32_t width, int32_t height, TColor fill = clWhite);
  void Fill(TColor c);
  // Out-of-range reads give clNone; out-of-range writes are ignored.
  TColor Pixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, TColor c);
  const std::vector<TColor>& Pixels() const { return pixels_; }
  std::vector<TColor>& Pixels() { return pixels_; }
  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<TColor> pixels_;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  // Current pen position (MoveTo, LineTo, Polyline leaves it unchanged as GDI does).
  Point PenPos() const { return penPos_; }

  virtual void MoveTo(int32_t x, int32_t y) { penPos_ = {x, y}; }
  // Line from the pen position to (x, y) without its last pixel; moves the pen there.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Open line through the points (last pixel excluded); pen position unchanged.
  virtual void Polyline(std::span<const Point> points) = 0;
  // Closed outline with the pen, filled with the brush (alternate fill).
  virtual void Polygon(std::span<const Point> points) = 0;
  // Polygon for each of many polygons in turn: sizes[i] corners each, one polygon's corners
  // after another's in points.
  virtual void Polygons(std::span<const Point> points, std::span<const uint8_t> sizes) {
    for (const uint8_t n : sizes) {
      Polygon(points.first(n));
      points = points.subspan(n);
    }
  }
  // Many lines or triangles at once, in order: line k as pen.color = colors[k];
  // MoveTo(ends[2k]); LineTo(ends[2k + 1]), triangle k as brush.color = colors[k];
  // Polygon(corners[3k .. 3k + 2]).
  virtual void Lines(std::span<const Point> ends, std::span<const TColor> colors) {
    const size_t n = std::min(colors.size(), ends.size() / 2);
    for (size_t k = 0; k < n; ++k) {
      pen.color = colors[k];
      MoveTo(ends[2 * k].x, ends[2 * k].y);
      LineTo(ends[2 * k + 1].x, ends[2 * k + 1].y);
    }
  }
  virtual void Triangles(std::span<const Point> corners, std::span<const TColor> colors) {
    const size_t n = std::min(colors.size(), corners.size() / 3);
    for (size_t k = 0; k < n; ++k) {
      brush.color = colors[k];
      Polygon(corners.subspan(3 * k, 3));
    }
  }
  // Outline with the pen, inside with the brush; right and bottom edges excluded.
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  // Brush only, no outline, right/bottom excluded.
  virtual void FillRect(const Rect& r) = 0;
  // One-pixel frame in the brush colour (VCL FrameRect), right/bottom excluded.
  virtual void FrameRect(const Rect& r) = 0;
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Elliptic arc in the box (x1,y1)-(x2,y2) from the direction of (x3,y3) to the direction of
  // (x4,y4), counter-clockwise on screen, as GDI.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) = 0;
  // Arc closed through the centre, filled with the brush.
  virtual void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) = 0;
  // Text (UTF-8) with the top-left corner of its cell at (x, y), in font.color; the cell is
  // filled with the brush colour unless brush.style is Clear. With font.orientation the text
  // turns about (x, y). Moves the pen position to the end of the text as VCL.
  virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
  // Text clipped to r (cell background filled within r unless the brush is clear).
  virtual void TextRect(const Rect& r, int32_t x, int32_t y, std::string_view text) = 0;
  virtual int32_t TextWidth(std::string_view text) = 0;
  virtual int32_t TextHeight(std::string_view text) = 0;
  Size TextExtent(std::string_view text) { return {TextWidth(text), TextHeight(text)}; }

  virtual void SetPixel(int32_t x, int32_t y, TColor c) = 0;
  // clNone outside the surface or where it cannot be read (printer).
  virtual TColor GetPixel(int32_t x, int32_t y) = 0;

  virtual void Draw(int32_t x, int32_t y, const Bitmap& bitmap) = 0;
  virtual void StretchDraw(const Rect& dst, const Bitmap& bitmap) = 0;
  virtual void CopyRect(const Rect& dst, const Bitmap& bitmap, const Rect& src) = 0;

  // The drawable area (clip rectangle) in pixels.
  virtual Rect ClipRect() const = 0;
  // Restricts drawing to r (intersected with the surface); ResetClip lifts it.
  virtual void SetClipRect(const Rect& r) = 0;
  virtual void ResetClip() = 0;

  // Pixels per inch of the surface (96 for screen images, the printer's DPI for printers).
  virtual int32_t PixelsPerInchX() const { return 96; }
  virtual int32_t PixelsPerInchY() const { return 96; }

 protected:
  Point penPos_{};
};

// Cell height in pixels of a font as the canvases compute it with fixed metrics:
// |height| for a negative height, height for a positive one, from size when height is 0.
int32_t FontPixelHeight(const Font& f, int32_t pixelsPerInch = 96);

}  // namespace plat
