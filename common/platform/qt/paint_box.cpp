#include "common/platform/qt/paint_box.h"

#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include "common/platform/qt/qt_input.h"

namespace plat {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  overlay_.SetMetricsCanvas(&bitmap_);
  overlay_.onChanged = [this] { update(); };
}

PaintBox::~PaintBox() { overlay_.onChanged = nullptr; }

void PaintBox::ShowBitmap() {
  overlay_.Clear();
  // Long calculations show their progress by drawing into the bitmap without returning to the
  // event loop, so the window is painted at once; at most about 25 times a second (a screen
  // copy of the whole bitmap for every step would take longer than the steps), the other
  // calls leaving the paint to the event loop, which then shows the last picture.
  if (!wMalowaniu_ && isVisible() && (!odMalowania_.isValid() || odMalowania_.elapsed() >= odstepMalowaniaMs)) {
    odMalowania_.start();
    repaint();
  } else {
    update();
  }
}

void PaintBox::paintEvent(QPaintEvent*) {
  wMalowaniu_ = true;
  const struct Koniec {
    bool& b;
    ~Koniec() { b = false; }
  } koniec{wMalowaniu_};
  if (onPaint) onPaint();
  QPainter wp(this);
  const QImage& image = bitmap_.Image();
  if (image.width() < width() || image.height() < height()) wp.fillRect(rect(), Qt::white);
  if (overlay_.Empty()) {
    wp.drawImage(QPoint(0, 0), image);
    return;
  }
  QImage composite = image.copy();
  {
    QPainter cp(&composite);
    QtCanvas canvas(&cp);
    overlay_.PaintOn(canvas);
  }
  wp.drawImage(QPoint(0, 0), composite);
}

void PaintBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (autoSizeBitmap) bitmap_.SetSize(width(), height(), clWhite);
  overlay_.SetSize(width(), height());
  if (onResize) onResize();
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown) {
    const QPoint p = e->position().toPoint();
    onMouseDown(ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
  }
}

void PaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (onMouseMove) {
    const QPoint p = e->position().toPoint();
    onMouseMove(ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
  }
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e) {
  if (onMouseUp) {
    const QPoint p = e->position().toPoint();
    onMouseUp(ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
  }
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const ShiftState s = ShiftFromQt(e->modifiers(), e->buttons());
  if (onDblClick) onDblClick(s, p.x(), p.y());
  if (onMouseDown) onMouseDown(ButtonFromQt(e->button()), s | ssDouble, p.x(), p.y());
}

void PaintBox::wheelEvent(QWheelEvent* e) {
  const QPoint p = e->position().toPoint();
  if (onMouseWheel && onMouseWheel(ShiftFromQt(e->modifiers(), e->buttons()), e->angleDelta().y(), p.x(), p.y())) {
    e->accept();
    return;
  }
  QWidget::wheelEvent(e);
}

}  // namespace plat
