// "Parametry projektowe przekroje": the repair parameters of the cross-sections. The global
// values (entry 0 of the repair table: minimum milling depth, wearing and binding course) or the
// local table by chainage; table edits take effect at once, the global values and the mode when
// the form closes.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfParametryProj : public QDialog {
  Q_OBJECT
 public:
  explicit TfParametryProj(QWidget* parent = nullptr);

  QTabWidget* PageControl = nullptr;
  QRadioButton* RB_RemontGlob = nullptr;
  QLineEdit* E_minFrez = nullptr;
  QLineEdit* E_GrScie = nullptr;
  QLineEdit* E_GrWiaz = nullptr;
  QRadioButton* RB_RemontLokal = nullptr;
  plat::StringGrid* SG_TabelaRemonty = nullptr;
  QLineEdit* E_Pik = nullptr;
  QLineEdit* E_Frez = nullptr;
  QLineEdit* E_Scie = nullptr;
  QLineEdit* E_Wiaz = nullptr;
  QPushButton* B_DodajPozycje = nullptr;
  QPushButton* B_UsunWpis = nullptr;
  QPushButton* B_Powrot = nullptr;

  void FormShow();
  void PokazTabele();
  void B_DodajPozycjeClick();
  void B_UsunWpisClick();
  void SG_TabelaRemontyDblClick();
  void OznaczZmiane();  // a global field edited or the mode switched
  void FormClose();
  void B_PowrotClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
};

}  // namespace tarvo2
