// Forms made once and shown many times open as they opened the first time. Qt gives a window
// back the focus it had when it was hidden, so a form whose user last clicked "Nie" would open
// again with "Nie" as the button Enter presses. The filter notes where the focus stood at a
// form's first showing (the widget its code chose, else none: Qt's first widget in tab order)
// and puts it there again at every later showing, before the form's own show handler runs.
#pragma once

class QApplication;
class QWidget;

namespace plat {

// Installed once by each program at start (and by the window tests, as the programs run).
void ZainstalujPoczatekPokazuForm(QApplication& app);

// The first widget of the window okno in tab order that can take the focus, where Qt starts an
// activated fresh form; nullptr when there is none.
QWidget* PierwszyWKolejnosciFokusu(QWidget* okno);

// The start of a later showing of the form w (a top-level dialog): the focus as at its first
// showing; exposed for the tests.
void PoczatekKolejnegoPokazu(QWidget* w);

}  // namespace plat
