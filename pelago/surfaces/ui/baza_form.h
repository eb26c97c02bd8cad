// "fBazaDomiarowa" (TfBazaDomiarowa): the two points of the offset base and whether offset
// points are measured to the route or to the base. Opened by the main window's tool button
// "Baza domiarowa / Trasa ?"; "Wskaż" hands the two-click pick to the main window.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common/platform/qt/string_grid.h"
#include "common/platform/string_table.h"

namespace pelago {

class TfBazaDomiarowa : public QDialog {
  Q_OBJECT
 public:
  explicit TfBazaDomiarowa(QWidget* parent = nullptr);

  // Starts the pick of the base on the drawing area under the command word "BAZA"; after the
  // second click the main window calls PokazBaze... and shows the dialog again.
  std::function<void()> WskazBaze = [] {};

  plat::StringGrid* SG_Baza;
  QRadioButton* RB_DomiarTrasa;  // "Trasy"
  QRadioButton* RB_DomiarBaza;   // "Bazy domiarowej"
  QPushButton* B_Wprowadz;
  QPushButton* Button2;          // "Rezygnuj"
  QPushButton* B_WskazBaza;      // "Wskaż"

  // Fills the grid with the stored base and the radio buttons with the stored flags.
  void WypelnijZBazy();
  void B_WprowadzClick();
  void B_WskazBazaClick();

 private:
  plat::StringTable pokazana_;  // the grid as WypelnijZBazy filled it
};

}  // namespace pelago
