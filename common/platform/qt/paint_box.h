// A drawing area: owns the off-screen screen bitmap of a view (sized to the widget), paints it
// and the overlay of marks over it, and passes mouse events on as VCL handlers receive them.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

#include "common/platform/input.h"
#include "common/platform/overlay.h"
#include "common/platform/qt/qt_canvas.h"

namespace plat {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);
  ~PaintBox() override;

  // The view's off-screen bitmap; drawing code draws the whole picture here.
  QtImageCanvas& BitmapCanvas() { return bitmap_; }
  // The canvas for marks drawn outside the repaint (hints, rubber bands, progress texts).
  Overlay& OverlayCanvas() { return overlay_; }

  // Copies the bitmap to the window again: clears the overlay and repaints when the event loop
  // runs; in a calculation that has kept the loop from running for `odstepMalowaniaMs`, at once
  // (at most once in that time), so that its progress reaches the screen.
  void ShowBitmap();
  int odstepMalowaniaMs = 40;

  // When on (default), the bitmap follows the widget's size (new parts white).
  bool autoSizeBitmap = true;

  std::function<void(MouseButton, ShiftState, int32_t x, int32_t y)> onMouseDown;
  std::function<void(ShiftState, int32_t x, int32_t y)> onMouseMove;
  std::function<void(MouseButton, ShiftState, int32_t x, int32_t y)> onMouseUp;
  // Double click: onDblClick, then onMouseDown with ssDouble (VCL order).
  std::function<void(ShiftState, int32_t x, int32_t y)> onDblClick;
  // Wheel: delta in eighths of a degree (120 per notch, positive away from the user);
  // returns true when handled.
  std::function<bool(ShiftState, int32_t delta, int32_t x, int32_t y)> onMouseWheel;
  // After the bitmap has been resized with the widget.
  std::function<void()> onResize;
  // At the start of every paint, before the bitmap is shown.
  std::function<void()> onPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QtImageCanvas bitmap_;
  Overlay overlay_;
  bool wMalowaniu_ = false;      // inside paintEvent
  QElapsedTimer odMalowania_;    // since the last painting at once
};

}  // namespace plat
