#include "tarvo2/route/ui/trasa_forma.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>

#include "common/platform/qt/string_grid.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

namespace {

trasa::TWygladFormyTrasy Wyglad() {
  trasa::TWygladFormyTrasy w;
  w.Spadki = {"-3", "-2,5", "-2", "-1,5", "-1", "0", "1", "1,5", "2,0", "2,5", "3"};
  w.ParametryB = {"2,00", "2,25", "2,50", "2,75", "3,00", "3,25", "3,50",
                  "3,75", "4,00", "5,00", "6,00", "7,00", "8,00"};
  w.PodpisV = "Pręd. proj ....";
  w.PodpisK = "k =";
  w.PodpisP = "p = ";
  w.PodpisB = "b =";
  w.PodpisI = "i = ";
  w.TytulKryteriow = "Dobór parametru A";
  w.Zero = "0.00";
  w.SzerokoscNaglowkow = 3;
  w.PodpisZamknij = "Wprowadź";
  // the settings column scrolls so that the form fits a 1000 px high screen
  w.Przewijanie = true;
  TUstawieniaTrasy& d = DaneUstawieniaTrasy;
  uint8_t* przelaczniki[8] = {nullptr, nullptr, &d.W3, &d.W4, &d.W5, &d.W6, nullptr, &d.W8};
  for (int i = 0; i < 8; ++i) w.Przelaczniki[i] = przelaczniki[i];
  return w;
}

}  // namespace

TfTrasa::TfTrasa(QWidget* parent) : trasa::TfTrasaBaza(Tabela, Wyglad(), parent) {
  SG_Wsp->installEventFilter(this);
  UtworzGrupeDXF(Panel());
  UlozPrzyciski();
  // The controls take the table's texts first: resizing the font copies the controls back into
  // the table, which must not carry the combo boxes' first list items over the defaults.
  ZTabeli();
  UstawRozmiarCzcionki(10);
  ZTabeli();
}

bool TfTrasa::eventFilter(QObject* o, QEvent* e) {
  if (o == SG_Wsp && !wTrakcie_) {
    if (e->type() == QEvent::FocusIn) {
      Tabela.SG_WspEnter();
    } else if (e->type() == QEvent::FocusOut) {
      QWidget* nowy = QApplication::focusWidget();
      if (!nowy || !SG_Wsp->isAncestorOf(nowy)) NaTabeli([this] { Tabela.SG_WspExit(); });
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace tarvo2
