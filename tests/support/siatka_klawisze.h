#pragma once
// A user at a string grid, for the window tests: a mouse click on a cell, typed text and keys go
// where Qt sends them (the open cell editor, else the grid).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <string>

#include "common/platform/qt/string_grid.h"

namespace drogi_test {

// The widget that receives the keys: the open cell editor, else the grid.
inline QWidget* CelKlawiszy(plat::StringGrid* g) {
  for (QLineEdit* e : g->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return g;
}

inline void WyslijKlawisz(QWidget* w, QEvent::Type typ, int klawisz, const QString& tekst,
                          Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(typ, klawisz, mod, tekst);
  QApplication::sendEvent(w, &e);
}

// Press and release of the left button in the middle of the cell.
inline void KliknijKomorke(plat::StringGrid* g, int kol, int wiersz) {
  const QPoint p = g->visualRect(g->model()->index(wiersz, kol)).center();
  QMouseEvent nacisk(QEvent::MouseButtonPress, QPointF(p), g->viewport()->mapToGlobal(QPointF(p)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &nacisk);
  QMouseEvent zwolnienie(QEvent::MouseButtonRelease, QPointF(p),
                         g->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &zwolnienie);
}

// Each character as a key press and release (digits, comma and point by their own keys).
inline void PiszWSiatce(plat::StringGrid* g, const std::string& tekst) {
  for (QChar c : QString::fromStdString(tekst)) {
    const int kod = c.isDigit() ? Qt::Key_0 + c.digitValue()
                    : c == ','  ? Qt::Key_Comma
                    : c == '.'  ? Qt::Key_Period
                                : Qt::Key_A;
    WyslijKlawisz(CelKlawiszy(g), QEvent::KeyPress, kod, QString(c));
    WyslijKlawisz(CelKlawiszy(g), QEvent::KeyRelease, kod, QString(c));
  }
}

inline void KlawiszWSiatce(plat::StringGrid* g, int klawisz) {
  WyslijKlawisz(CelKlawiszy(g), QEvent::KeyPress, klawisz, QString());
  WyslijKlawisz(CelKlawiszy(g), QEvent::KeyRelease, klawisz, QString());
}

}  // namespace drogi_test
