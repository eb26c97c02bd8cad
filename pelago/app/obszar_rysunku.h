// A paint box of the main window: shows the part (0, 0, width, height) of an off-screen bitmap
// that the drawing code paints into, and passes the mouse to the view's handlers.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace pelago::app {

class ObszarRysunku : public QWidget {
    Q_OBJECT
public:
    explicit ObszarRysunku(QWidget* parent = nullptr);
    void UstawBitmape(const QImage* bitmap) { bitmapa_ = bitmap; update(); }
    const QImage* Bitmapa() const { return bitmapa_; }

    // Mouse handlers (pixel position in the box, button, keyboard modifiers).
    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp, OnDblClick;
    std::function<void(QWheelEvent*)> OnWheel;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    const QImage* bitmapa_ = nullptr;
};

}  // namespace pelago::app
