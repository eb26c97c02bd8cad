/*
 * Paints a bitmap held by pointer, not owned, over a white ground and hands mouse events to
 * whichever handlers are set.
 */
#include "pelago/app/obszar_rysunku.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace pelago::app {

ObszarRysunku::ObszarRysunku(QWidget* parent) : QWidget(parent)
{
    // Without tracking Qt reports moves only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // Qt no longer clears the background, so paintEvent must cover the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 50);
}

void ObszarRysunku::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (bitmapa_)
        p.drawImage(QPoint(0, 0), *bitmapa_, QRect(0, 0, width(), height()));
}

void ObszarRysunku::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e);
}

void ObszarRysunku::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e);
}

void ObszarRysunku::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(e);
}

void ObszarRysunku::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (OnDblClick)
        OnDblClick(e);
}

void ObszarRysunku::wheelEvent(QWheelEvent* e)
{
    if (OnWheel)
        OnWheel(e);
}

}  // namespace pelago::app
