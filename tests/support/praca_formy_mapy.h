// What a user does to a DXF map form (either program's) while its reading runs: queued on the
// form, so that the reading's first processing of events runs it once. What the form showed
// then is kept for the test to check.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace drogi_test {

struct TProbyWTrakcie {
  int proby = 0;            // how many times the attempts ran (1: during the one reading)
  bool wlaczony = true;     // "Wprowadź dane" could be clicked
  bool postep = false;      // the progress bar and its text were shown
  bool otwarty = false;     // the form stayed open after Esc and a close
};

// A second click on "Wprowadź dane" and its handler called again, "Pokaż obiekty", Esc and a
// close of the window; then `potem` (what the test looks at while the reading still runs).
template <class Forma>
void ProbujWTrakcieCzytania(Forma& f, TProbyWTrakcie& s, std::function<void()> potem = {}) {
  QMetaObject::invokeMethod(
      &f,
      [&f, &s, potem] {
        ++s.proby;
        s.wlaczony = f.B_Wprowadz->isEnabled();
        s.postep = f.PB_Postep->isVisible() && f.L_Postep->isVisible();
        f.B_Wprowadz->click();
        f.B_WprowadzClick();
        f.B_PokazObiektyClick();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &esc);
        f.close();
        s.otwarty = f.isVisible();
        if (potem) potem();
      },
      Qt::QueuedConnection);
}

}  // namespace drogi_test
