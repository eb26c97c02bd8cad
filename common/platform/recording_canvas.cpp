/*
 * Turns drawing calls into a list of CanvasCall values instead of painting them, and plays such a
 * list back onto another Canvas. A drawing method takes a call stamped with the current pen, brush
 * and font from Make, adds its own geometry, text or bitmap, and appends it through Record. Pen
 * position, clip rectangle and single pixels are tracked beside the list, so LineTo, ClipRect and
 * GetPixel can answer from them. Replay depends on how many points each method stores for its
 * kind, so the two must change together.
 */
#include "common/platform/recording_canvas.h"

#include <algorithm>

namespace plat {
namespace {

// Counts code points, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
// "żó" is four bytes and gives 2. A combining mark counts as a character of its own.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (char ch : s) {
    if ((static_cast<unsigned char>(ch) & 0xC0u) != 0x80u) ++n;
  }
  return n;
}

}  // namespace

const char* CallKindName(CallKind k) {
  switch (k) {
    case CallKind::MoveTo: return "MoveTo";
    case CallKind::LineTo: return "LineTo";
    case CallKind::Polyline: return "Polyline";
    case CallKind::Polygon: return "Polygon";
    case CallKind::Rectangle: return "Rectangle";
    case CallKind::FillRect: return "FillRect";
    case CallKind::FrameRect: return "FrameRect";
    case CallKind::Ellipse: return "Ellipse";
    case CallKind::Arc: return "Arc";
    case CallKind::Pie: return "Pie";
    case CallKind::TextOut: return "TextOut";
    case CallKind::TextRect: return "TextRect";
    case CallKind::SetPixel: return "SetPixel";
    case CallKind::Draw: return "Draw";
    case CallKind::StretchDraw: return "StretchDraw";
    case CallKind::CopyRect: return "CopyRect";
    case CallKind::SetClipRect: return "SetClipRect";
    case CallKind::ResetClip: return "ResetClip";
  }
  return "?";
}

// Compares by content, and pen, brush and font count for every kind: two equal MoveTo calls made
// under different pens are not the same.
bool CanvasCall::SameAs(const CanvasCall& o) const {
  if (kind != o.kind || points != o.points || rect != o.rect || src != o.src || text != o.text ||
      color != o.color || !(pen == o.pen) || !(brush == o.brush) || !(font == o.font))
    return false;
  // Settles the case of two calls without a bitmap as well as that of a shared one, so the pixels
  // are compared only for two separate bitmaps.
  if (bitmap == o.bitmap) return true;
  if (!bitmap || !o.bitmap) return false;
  return *bitmap == *o.bitmap;
}

// Three fifths of the pixel height in integer division: height 16 gives 48 / 5 = 9. Height 1 would
// give 0, so the result is held at 1 or more.
int32_t FixedCharWidth(const Font& f) { return std::max<int32_t>(1, 3 * FontPixelHeight(f) / 5); }

// Negative sizes become 0. clip_ is built from width_ and height_, so the class must declare it
// after both.
RecordingCanvas::RecordingCanvas(int32_t width, int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), clip_{0, 0, width_, height_} {}

std::vector<CanvasCall> RecordingCanvas::CallsOf(CallKind k) const {
  std::vector<CanvasCall> out;
  for (const auto& c : calls_) {
    if (c.kind == k) out.push_back(c);
  }
  return out;
}

// Copies the drawing state at the moment of the call, so a later change of pen, brush or font
// leaves recorded calls as they were.
CanvasCall RecordingCanvas::Make(CallKind kind) const {
  CanvasCall c;
  c.kind = kind;
  c.pen = pen;
  c.brush = brush;
  c.font = font;
  return c;
}

void RecordingCanvas::Record(CanvasCall call) { calls_.push_back(std::move(call)); }

void RecordingCanvas::MoveTo(int32_t x, int32_t y) {
  CanvasCall c = Make(CallKind::MoveTo);
  c.points = {{x, y}};
  penPos_ = {x, y};
  Record(std::move(c));
}

void RecordingCanvas::LineTo(int32_t x, int32_t y) {
  CanvasCall c = Make(CallKind::LineTo);
  // Both ends are stored, so the line stands on its own even when the MoveTo before it is filtered
  // out, as CallsOf does.
  c.points = {penPos_, {x, y}};
  penPos_ = {x, y};
  Record(std::move(c));
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
  CanvasCall c = Make(CallKind::Polyline);
  c.points.assign(points.begin(), points.end());
  Record(std::move(c));
}

void RecordingCanvas::Polygon(std::span<const Point> points) {
  CanvasCall c = Make(CallKind::Polygon);
  c.points.assign(points.begin(), points.end());
  Record(std::move(c));
}

void RecordingCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  CanvasCall c = Make(CallKind::Rectangle);
  c.points = {{x1, y1}, {x2, y2}};
  Record(std::move(c));
}

void RecordingCanvas::FillRect(const Rect& r) {
  CanvasCall c = Make(CallKind::FillRect);
  c.rect = r;
  Record(std::move(c));
}

void RecordingCanvas::FrameRect(const Rect& r) {
  CanvasCall c = Make(CallKind::FrameRect);
  c.rect = r;
  Record(std::move(c));
}

void RecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  CanvasCall c = Make(CallKind::Ellipse);
  c.points = {{x1, y1}, {x2, y2}};
  Record(std::move(c));
}

void RecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
  CanvasCall c = Make(CallKind::Arc);
  c.points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Record(std::move(c));
}

void RecordingCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
  CanvasCall c = Make(CallKind::Pie);
  c.points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  Record(std::move(c));
}

void RecordingCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  CanvasCall c = Make(CallKind::TextOut);
  c.points = {{x, y}};
  c.text = std::string(text);
  // The pen moves to the end of the text: three characters of width 9 written at x = 10 leave it
  // at 37. TextRect leaves the pen alone.
  penPos_ = {x + TextWidth(text), y};
  Record(std::move(c));
}

void RecordingCanvas::TextRect(const Rect& r, int32_t x, int32_t y, std::string_view text) {
  CanvasCall c = Make(CallKind::TextRect);
  c.rect = r;
  c.points = {{x, y}};
  c.text = std::string(text);
  Record(std::move(c));
}

int32_t RecordingCanvas::TextWidth(std::string_view text) {
  return static_cast<int32_t>(Utf8Length(text)) * FixedCharWidth(font);
}

int32_t RecordingCanvas::TextHeight(std::string_view) { return FontPixelHeight(font); }

void RecordingCanvas::SetPixel(int32_t x, int32_t y, TColor col) {
  CanvasCall c = Make(CallKind::SetPixel);
  c.points = {{x, y}};
  c.color = col;
  // A pixel outside the canvas is still recorded as a call but not stored for GetPixel. The clip
  // rectangle is not consulted.
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[{x, y}] = col;
  Record(std::move(c));
}

// Knows only what SetPixel stored: a FillRect over the same point does not change the answer.
TColor RecordingCanvas::GetPixel(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  auto it = pixels_.find({x, y});
  return it == pixels_.end() ? background : it->second;
}

void RecordingCanvas::Draw(int32_t x, int32_t y, const Bitmap& bitmap) {
  CanvasCall c = Make(CallKind::Draw);
  c.points = {{x, y}};
  // The call keeps its own copy, so the caller may change or destroy the bitmap afterwards; copies
  // of the call share this one.
  c.bitmap = std::make_shared<const Bitmap>(bitmap);
  Record(std::move(c));
}

void RecordingCanvas::StretchDraw(const Rect& dst, const Bitmap& bitmap) {
  CanvasCall c = Make(CallKind::StretchDraw);
  c.rect = dst;
  c.bitmap = std::make_shared<const Bitmap>(bitmap);
  Record(std::move(c));
}

void RecordingCanvas::CopyRect(const Rect& dst, const Bitmap& bitmap, const Rect& src) {
  CanvasCall c = Make(CallKind::CopyRect);
  c.rect = dst;
  c.src = src;
  c.bitmap = std::make_shared<const Bitmap>(bitmap);
  Record(std::move(c));
}

Rect RecordingCanvas::ClipRect() const { return clip_; }

void RecordingCanvas::SetClipRect(const Rect& r) {
  // clip_ is cut to the canvas while the call keeps r as given. On a 100 by 50 canvas, {-10, 0,
  // 40, 80} makes clip_ {0, 0, 40, 50}.
  clip_ = IntersectRect(r, {0, 0, width_, height_});
  CanvasCall c = Make(CallKind::SetClipRect);
  c.rect = r;
  Record(std::move(c));
}

void RecordingCanvas::ResetClip() {
  clip_ = {0, 0, width_, height_};
  Record(Make(CallKind::ResetClip));
}

// Sets the recorded pen, brush and font before every call, so any subset of a recording can be
// played. When t is itself a RecordingCanvas, calls must not be its own list, which would grow
// during the loop. Points are indexed unchecked: a call built by hand needs as many as the
// recording method stores, four for Arc and Pie.
void Replay(const std::vector<CanvasCall>& calls, Canvas& t) {
  const Pen savedPen = t.pen;
  const Brush savedBrush = t.brush;
  const Font savedFont = t.font;
  bool clipped = false;
  for (const auto& c : calls) {
    t.pen = c.pen;
    t.brush = c.brush;
    t.font = c.font;
    const auto& p = c.points;
    switch (c.kind) {
      case CallKind::MoveTo: t.MoveTo(p[0].x, p[0].y); break;
      case CallKind::LineTo:
        // The target's pen may be elsewhere, so the stored start point is set first; on a
        // recording target each LineTo therefore adds a MoveTo too.
        t.MoveTo(p[0].x, p[0].y);
        t.LineTo(p[1].x, p[1].y);
        break;
      case CallKind::Polyline: t.Polyline(p); break;
      case CallKind::Polygon: t.Polygon(p); break;
      case CallKind::Rectangle: t.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y); break;
      case CallKind::FillRect: t.FillRect(c.rect); break;
      case CallKind::FrameRect: t.FrameRect(c.rect); break;
      case CallKind::Ellipse: t.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y); break;
      case CallKind::Arc: t.Arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y); break;
      case CallKind::Pie: t.Pie(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y); break;
      case CallKind::TextOut: t.TextOut(p[0].x, p[0].y, c.text); break;
      case CallKind::TextRect: t.TextRect(c.rect, p[0].x, p[0].y, c.text); break;
      case CallKind::SetPixel: t.SetPixel(p[0].x, p[0].y, c.color); break;
      case CallKind::Draw:
        if (c.bitmap) t.Draw(p[0].x, p[0].y, *c.bitmap);
        break;
      case CallKind::StretchDraw:
        if (c.bitmap) t.StretchDraw(c.rect, *c.bitmap);
        break;
      case CallKind::CopyRect:
        if (c.bitmap) t.CopyRect(c.rect, *c.bitmap, c.src);
        break;
      case CallKind::SetClipRect:
        t.SetClipRect(c.rect);
        clipped = true;
        break;
      case CallKind::ResetClip: t.ResetClip(); break;
    }
  }
  // Keeps a clip set by the list from outliving it. The target ends unclipped, whatever clip it
  // had before; a list that sets none leaves its clip alone unless it holds a ResetClip.
  if (clipped) t.ResetClip();
  t.pen = savedPen;
  t.brush = savedBrush;
  t.font = savedFont;
}

}  // namespace plat
