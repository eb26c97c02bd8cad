// A canvas that draws nothing and records every call with the state it was drawn with.
// Text metrics are fixed so that tests are deterministic: a character is
// CharWidth(font) = max(1, 3 * h / 5) pixels wide (h = FontPixelHeight(font)), a text is h high.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/platform/canvas.h"

namespace plat {

enum class CallKind {
  MoveTo,
  LineTo,
  Polyline,
  Polygon,
  Rectangle,
  FillRect,
  FrameRect,
  Ellipse,
  Arc,
  Pie,
  TextOut,
  TextRect,
  SetPixel,
  Draw,
  StretchDraw,
  CopyRect,
  SetClipRect,
  ResetClip,
};

const char* CallKindName(CallKind k);

// One recorded call. points: MoveTo {to}; LineTo {from, to}; Polyline/Polygon the vertices;
// Rectangle/Ellipse {corner1, corner2}; Arc/Pie {corner1, corner2, start dir, end dir};
// TextOut/TextRect/SetPixel/Draw {position}. rect: FillRect/FrameRect/TextRect/StretchDraw/
// CopyRect (destination)/SetClipRect. src: CopyRect source. color: SetPixel.
struct CanvasCall {
  CallKind kind = CallKind::MoveTo;
  std::vector<Point> points;
  Rect rect{};
  Rect src{};
  std::string text;
  TColor color = clNone;
  Pen pen;
  Brush brush;
  Font font;
  std::shared_ptr<const Bitmap> bitmap;  // Draw, StretchDraw, CopyRect

  // Same drawing (kind, geometry, text, state); bitmaps compare by content.
  bool SameAs(const CanvasCall& o) const;
};

// Character width of the fixed metrics.
int32_t FixedCharWidth(const Font& f);

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int32_t width = 1000, int32_t height = 1000);

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Calls of one kind, in order.
  std::vector<CanvasCall> CallsOf(CallKind k) const;

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polyline(std::span<const Point> points) override;
  void Polygon(std::span<const Point> points) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  using Canvas::Rectangle;
  void FillRect(const Rect& r) override;
  void FrameRect(const Rect& r) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  void TextRect(const Rect& r, int32_t x, int32_t y, std::string_view text) override;
  int32_t TextWidth(std::string_view text) override;
  int32_t TextHeight(std::string_view text) override;
  void SetPixel(int32_t x, int32_t y, TColor c) override;
  // The colour last set at (x, y); the background colour elsewhere inside, clNone outside.
  TColor GetPixel(int32_t x, int32_t y) override;
  void Draw(int32_t x, int32_t y, const Bitmap& bitmap) override;
  void StretchDraw(const Rect& dst, const Bitmap& bitmap) override;
  void CopyRect(const Rect& dst, const Bitmap& bitmap, const Rect& src) override;
  Rect ClipRect() const override;
  void SetClipRect(const Rect& r) override;
  void ResetClip() override;

  TColor background = clWhite;

 protected:
  // Every recorded call passes here; derived classes may filter.
  virtual void Record(CanvasCall call);
  CanvasCall Make(CallKind kind) const;

  std::vector<CanvasCall> calls_;

 private:
  int32_t width_;
  int32_t height_;
  Rect clip_;
  std::map<std::pair<int32_t, int32_t>, TColor> pixels_;
};

// Draws recorded calls onto another canvas with the recorded pen, brush and font (the target's
// own pen, brush and font are restored afterwards, and a clip set by the calls is lifted).
void Replay(const std::vector<CanvasCall>& calls, Canvas& target);

}  // namespace plat
