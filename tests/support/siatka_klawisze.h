#pragma once
// A user at a string grid, for the window tests: a mouse click on a cell, typed text and keys go
// where Qt sends them (the open cell editor, else the grid).
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <string>

#include "common/platform/dialogs.h"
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

// The key event a keyboard with the Polish (programmer's) layout gives for a character, as Qt
// reports it on X11: a letter's key is its capital (Qt::Key_A, or the capital's code point for a
// Polish letter, typed with AltGr, which Qt shows as no modifier), punctuation its own key, Shift
// held for capitals and the upper signs of the keys.
struct KlawiszZnaku {
  int klawisz;
  Qt::KeyboardModifiers mod;
};
inline KlawiszZnaku KlawiszDlaZnaku(QChar c) {
  static const QString gorne = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
  const bool shift = c.isUpper() || gorne.contains(c);
  const Qt::KeyboardModifiers mod = shift ? Qt::ShiftModifier : Qt::NoModifier;
  if (c == ' ') return {Qt::Key_Space, mod};
  return {static_cast<int>(c.toUpper().unicode()), mod};
}

// Each character as a key press and release of the key that types it.
inline void PiszWSiatce(plat::StringGrid* g, const std::string& tekst) {
  for (QChar c : QString::fromStdString(tekst)) {
    const KlawiszZnaku k = KlawiszDlaZnaku(c);
    WyslijKlawisz(CelKlawiszy(g), QEvent::KeyPress, k.klawisz, QString(c), k.mod);
    WyslijKlawisz(CelKlawiszy(g), QEvent::KeyRelease, k.klawisz, QString(c), k.mod);
  }
}

// Every Polish letter, small and capital, and all printable ASCII (a Polish letter first, the key
// that opens the cell's editor).
inline std::string WszystkieZnaki() {
  std::string t = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  for (char c = ' '; c <= '~'; ++c) t += c;
  return t;
}

inline void KlawiszWSiatce(plat::StringGrid* g, int klawisz) {
  WyslijKlawisz(CelKlawiszy(g), QEvent::KeyPress, klawisz, QString());
  WyslijKlawisz(CelKlawiszy(g), QEvent::KeyRelease, klawisz, QString());
}

// Each message a real modal box that the user closes by pressing Return in it: the release of that
// Return comes to the control the focus goes back to. After `dosc` messages the releases stop
// coming, so that a control which brings the box back at every release ends.
class KomunikatZamknietyEnterem : public plat::ScriptedQuestionPort {
 public:
  explicit KomunikatZamknietyEnterem(size_t dosc = 3) : dosc_(dosc) {}
  void ShowMessage(std::string_view text, plat::MessageKind kind, std::string_view caption) override {
    plat::ScriptedQuestionPort::ShowMessage(text, kind, caption);
    const QPointer<QWidget> przed = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Warning, "", QString::fromUtf8(text.data(), int(text.size())),
                    QMessageBox::Ok, QApplication::activeWindow());
    QTimer::singleShot(0, &box, [&box] {
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
      WyslijKlawisz(cel, QEvent::KeyPress, Qt::Key_Return, "\r");
      if (box.isVisible()) box.button(QMessageBox::Ok)->click();
    });
    box.exec();
    if (Messages().size() >= dosc_) return;
    QTimer::singleShot(0, [przed] {
      QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : przed.data();
      if (cel) WyslijKlawisz(cel, QEvent::KeyRelease, Qt::Key_Return, "\r");
    });
  }

 private:
  size_t dosc_;
};

}  // namespace drogi_test
