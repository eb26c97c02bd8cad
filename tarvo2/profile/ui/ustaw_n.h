// "Ustawienia druku dla niwelety": the printable sheet (printer page or user sheet), the left
// margin repeated on every sheet and the overlap switch; on close it fixes the printer metrics,
// the sheet size and the sheet count (the list for the main window's CB_ArkuszeN).
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/printer.h"

namespace tarvo2 {

class TUstawN : public QDialog {
  Q_OBJECT
 public:
  explicit TUstawN(QWidget* parent = nullptr);

  QRadioButton* RB_ArkuszUser;
  QRadioButton* RB_ArkuszAuto;
  QLineEdit* E_ArkuszX_User;
  QLineEdit* E_ArkuszY_User;
  QLineEdit* E_DxZakladDruk;
  QCheckBox* CB_ZakladDruk;
  QLabel* L_OpisArkuszAUTO;
  QPushButton* Powrot;
  QPushButton* Ustawienia;
  QPushButton* UstawieniaN;

  // Printer metrics (default: the current printer); the printer-setup dialog; the display
  // options dialog. Tests replace them.
  std::function<plat::PrinterMetrics()> Drukarka;
  std::function<void()> UstawieniaDrukarki;
  std::function<void()> OpcjeWyswietlania;
  // Sheet list after the close ("Arkusz 1" ...); the main window fills CB_ArkuszeN from it.
  std::function<void(const std::vector<std::string>&)> ListaArkuszy;

  void FormShow();
  void FormClose();
  void PokazArkuszDrukarki();
  void E_ArkuszY_UserKeyUp();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
};

}  // namespace tarvo2
