// What a user does to a DXF map form (either program's) while its reading runs: queued on the
// form, so that the reading's first processing of events runs it once. What the form showed
// then is kept for the test to check. And a key or click given so late that it reaches the form
// only after the work.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <vector>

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

// A key or click given late in a work, which the window system still held when the work ended:
// it reaches the application's queue at the first turn of the events after the work and the
// widget only at the turn after that (an X server's key passes the window system's queue first).
// `zdarzenia` makes the events, sent to `cel` in order.
inline void PoDwochKolejkach(QWidget* cel, std::function<std::vector<QEvent*>()> zdarzenia) {
  QMetaObject::invokeMethod(
      cel,
      [cel, zdarzenia] {
        for (QEvent* e : zdarzenia()) QCoreApplication::postEvent(cel, e);
      },
      Qt::QueuedConnection);
}
inline void EscPoDwochKolejkach(QWidget* forma) {
  PoDwochKolejkach(forma, [] {
    return std::vector<QEvent*>{new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier),
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier)};
  });
}
inline void KlikPoDwochKolejkach(QWidget* przycisk) {
  PoDwochKolejkach(przycisk, [przycisk] {
    const QPointF p = QRectF(przycisk->rect()).center();
    const QPointF g = przycisk->mapToGlobal(p);
    return std::vector<QEvent*>{
        new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
        new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier)};
  });
}

// The key and clicks a user gives late in a work: Esc, "Wprowadź dane" and "Zamknij", each by its
// name, for a test to give one through PoDwochKolejkach.
template <class Forma>
struct TPozneDzialanie {
  const char* nazwa;
  std::function<void(Forma&)> daj;
};
template <class Forma>
std::vector<TPozneDzialanie<Forma>> PozneDzialania() {
  return {{"Esc", [](Forma& f) { EscPoDwochKolejkach(&f); }},
          {"Wprowadź dane", [](Forma& f) { KlikPoDwochKolejkach(f.B_Wprowadz); }},
          {"Zamknij", [](Forma& f) { KlikPoDwochKolejkach(f.B_Powrot); }}};
}

}  // namespace drogi_test
