// "GenerowanieNMT" (TGenNMT): the settings of TIN generation, "Generuj NMT", the model check,
// the removal of lines and triangles. A shell over TGenNMTLogika; the main window sets
// `Komunikat` (its message pane) and shows the form from its tool button.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>

#include "common/platform/qt/teksty_pokazane.h"
#include "pelago/surfaces/gen_nmt.h"

namespace pelago {

class TGenNMT : public QDialog {
  Q_OBJECT
 public:
  explicit TGenNMT(QWidget* parent = nullptr);

  // The message pane of the main window (TForm1.Komunikat).
  std::function<void(const std::string&)> Komunikat = [](const std::string&) {};

  QTabWidget* PC_Metoda;
  QRadioButton* RB_standard;  // "Metoda podstawowa"
  std::array<QRadioButton*, 4> RB_Metoda;  // "Metoda 2" .. "Metoda 5"
  QScrollBar* ScrollBar1;
  QLabel* OdlegloscPrzeszukiwania;
  std::array<QComboBox*, 4> CB_L;          // CB_L1 .. CB_L4
  std::array<QCheckBox*, 4> CB_WSzukaj;    // CB_WSzukaj1 .. CB_WSzukaj4
  QCheckBox* CB_WSzukaj5;                  // the last pass: always on
  QComboBox* CB_Aktualny;
  QPushButton* B_GenerujNMT;
  QPushButton* B_SprawdzNMT;
  QCheckBox* CB_UsunBledy;
  QPushButton* B_UsunLinieTrojNMT;
  QCheckBox* CB_UsunLinieUzytkownika;
  QPushButton* B_RysPodzialALL;  // "Pokaż podział": the cell division on the plan
  QPushButton* Button1;          // hidden: "usuń troj<0.01"
  QPushButton* B_Powrot;

  // The settings as the controls hold them.
  TUstawieniaFormyNMT Ustawienia() const;

  void FormShow();
  void ScrollBar1Change();
  void B_GenerujNMTClick();
  void B_SprawdzNMTClick();
  void B_UsunLinieTrojNMTClick();
  void CB_AktualnySelect();
  void Button1Click();
  void B_RysPodzialALLClick();
  void B_PowrotClick();
  void RB_standardClick() {}

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The texts FormShow filled the lengths and the search distance with: a setting left as shown
  // is given on exactly (the texts round it).
  plat::TekstyPokazane pokazane_;
  std::string odlegloscPokazana_;
};

}  // namespace pelago
