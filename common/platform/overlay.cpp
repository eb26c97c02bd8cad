/*
 * Keeps the drawing calls made on it as a list that PaintOn replays on another canvas. Repeating
 * the last call in a pen mode other than Copy takes it off the list instead of adding to it. A
 * change of the list fires onChanged, while measuring and pixel reads go to metrics_ when it is
 * set.
 */
#include "common/platform/overlay.h"

namespace plat {
namespace {

bool SelfInverse(const CanvasCall& c) {
  if (c.pen.mode == PenMode::Copy) return false;
  switch (c.kind) {
    case CallKind::LineTo:
    case CallKind::Polyline:
    case CallKind::Polygon:
    case CallKind::Rectangle:
    case CallKind::Ellipse:
    case CallKind::Arc:
    case CallKind::Pie:
      return true;
    default:
      return false;
  }
}

}  // namespace

Overlay::Overlay(int32_t width, int32_t height)
    : RecordingCanvas(width, height), width_(width), height_(height) {}

void Overlay::SetSize(int32_t width, int32_t height) {
  // Recorded calls stay as they are and onChanged is not fired.
  width_ = width;
  height_ = height;
}

void Overlay::Clear() {
  if (calls_.empty()) return;
  calls_.clear();
  if (onChanged) onChanged();
}

void Overlay::PaintOn(Canvas& target) const { Replay(calls_, target); }

void Overlay::Record(CanvasCall call) {
  // Moves draw nothing; line calls carry their own start point.
  if (call.kind == CallKind::MoveTo) return;
  // Only the last call is compared: A, A leaves nothing, but A, B, A stays three calls.
  if (SelfInverse(call) && !calls_.empty() && calls_.back().SameAs(call)) {
    calls_.pop_back();
  } else {
    calls_.push_back(std::move(call));
  }
  if (onChanged) onChanged();
}

int32_t Overlay::TextWidth(std::string_view text) {
  if (metrics_ == nullptr) return RecordingCanvas::TextWidth(text);
  // The text must be measured in this overlay's font, so the font of metrics_ is swapped and then
  // put back.
  Font saved = metrics_->font;
  metrics_->font = font;
  int32_t w = metrics_->TextWidth(text);
  metrics_->font = saved;
  return w;
}

int32_t Overlay::TextHeight(std::string_view text) {
  if (metrics_ == nullptr) return RecordingCanvas::TextHeight(text);
  Font saved = metrics_->font;
  metrics_->font = font;
  int32_t h = metrics_->TextHeight(text);
  metrics_->font = saved;
  return h;
}

TColor Overlay::GetPixel(int32_t x, int32_t y) {
  if (metrics_ != nullptr) return metrics_->GetPixel(x, y);
  return RecordingCanvas::GetPixel(x, y);
}

Rect Overlay::ClipRect() const {
  if (metrics_ != nullptr) return metrics_->ClipRect();
  return {0, 0, width_, height_};
}

}  // namespace plat
