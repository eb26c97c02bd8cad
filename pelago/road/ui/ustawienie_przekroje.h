// "UstawieniePrzekroje" (TUstawieniePrzekroje, "Ustawienia  arkusz"): the sheet size, margins,
// spacings and the placement mode of the cross-section sheets. Closing it in any way frames
// every section and places them on the sheets.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace pelago {

class TUstawieniePrzekroje : public QDialog {
  Q_OBJECT
 public:
  explicit TUstawieniePrzekroje(QWidget* parent = nullptr);

  // The printer page in cm; false when the printer cannot be asked (21 x 28 is used).
  std::function<bool(double& b, double& h)> RozmiarStrony = [](double&, double&) { return false; };
  // "Opcje": the drawing-options dialog on its cross-section page.
  std::function<void()> PokazOpcje;

  QRadioButton *RB_JedenPrzek, *RB_DwaPrzek, *RB_MaxKolumna, *RB_Max2Kolumny, *RB_Max;
  QLineEdit *E_TopMarg, *E_BottomMarg, *E_LeftMarg, *E_RightMarg, *E_dx, *E_dy;
  QRadioButton *RB_AutoArkusz, *RB_RecznieArkusz;
  QLineEdit *E_HArkusz, *E_BArkusz;
  QLabel* OpisArkusz;
  QRadioButton *RB_Kolorowy, *RB_CzarBial;
  QPushButton *Powrot, *Button3, *Button2;

  void PokazRozmiarDrukarki();
  void RozmiescPrzekroje();

 protected:
  void done(int r) override;

 private:
  double b_ = 21, h_ = 28;
};

}  // namespace pelago
