// Key presses for driving forms in tests (press and release sent to the widget, as typing does).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tarvo2::app::test {

inline void Klawisz(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

}  // namespace tarvo2::app::test
