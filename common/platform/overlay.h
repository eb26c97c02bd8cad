// Marks drawn over a view outside its repaint: hints, pick readouts, snap markers, rubber
// bands, progress texts. Views draw on the Overlay as on any canvas while not painting; the
// paint box paints the off-screen bitmap and then replays the overlay over it. Copying the
// bitmap to the window again (ShowBitmap of the paint box) clears the overlay.
#pragma once

#include <functional>

#include "common/platform/recording_canvas.h"

namespace plat {

class Overlay : public RecordingCanvas {
 public:
  explicit Overlay(int32_t width = 0, int32_t height = 0);

  // Canvas that answers text metrics and pixel reads (the view's bitmap canvas), so that
  // hints are measured with the real font. Without one the fixed metrics apply.
  void SetMetricsCanvas(Canvas* c) { metrics_ = c; }
  void SetSize(int32_t width, int32_t height);

  // Drops every mark (the pen, brush and font stay as they were set).
  void Clear();
  bool Empty() const { return calls_.empty(); }
  // Paints the marks in order onto the target (the window's canvas over the bitmap).
  void PaintOn(Canvas& target) const;

  // Called after every change (the paint box schedules a repaint).
  std::function<void()> onChanged;

  int32_t TextWidth(std::string_view text) override;
  int32_t TextHeight(std::string_view text) override;
  TColor GetPixel(int32_t x, int32_t y) override;
  Rect ClipRect() const override;

 protected:
  // A shape drawn in a self-inverse pen mode (Xor, NotXor, Not) identical to the last mark
  // erases it: both are dropped, so rubber bands that are drawn and undrawn on every mouse
  // move leave no growing list behind.
  void Record(CanvasCall call) override;

 private:
  Canvas* metrics_ = nullptr;
  int32_t width_;
  int32_t height_;
};

}  // namespace plat
