#include "common/platform/qt/paint_box.h"

#include <QAbstractEventDispatcher>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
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

namespace {
// The time since the event loop last ran (woke up or went to wait): a calculation that draws
// its progress without returning to the loop is known by the loop's silence.
QElapsedTimer& OdPetli() {
  static QElapsedTimer t;
  return t;
}
void SledzPetle() {
  static bool sledzona = false;
  if (sledzona) return;
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  if (!d) return;
  sledzona = true;
  OdPetli().start();
  QObject::connect(d, &QAbstractEventDispatcher::awake, [] { OdPetli().start(); });
  QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] { OdPetli().start(); });
}
}  // namespace

void PaintBox::ShowBitmap() {
  overlay_.Clear();
  // Long calculations show their progress by drawing into the bitmap without returning to the
  // event loop: once the loop has not run for the interval, the window is painted at once, and
  // at most once an interval (a screen copy of the whole bitmap for every step would take
  // longer than the steps). Otherwise the paint is left to the event loop, which shows the last
  // picture with the marks drawn after it.
  SledzPetle();
  const int odstep = odstepMalowaniaMs;
  if (!wMalowaniu_ && isVisible() && OdPetli().isValid() && OdPetli().elapsed() >= odstep &&
      (!odMalowania_.isValid() || odMalowania_.elapsed() >= odstep)) {
    odMalowania_.start();
    repaint();
  } else {
    update();
  }
}

void PaintBox::paintEvent(QPaintEvent*) {
  const QScopedValueRollback<bool> wMalowaniu(wMalowaniu_, true);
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
