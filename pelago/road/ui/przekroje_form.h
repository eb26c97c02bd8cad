// "fPrzekroje" (TfPrzekroje): the list of cross-section stations: single, stepped and route adds,
// change, delete, default widths. Opened by "LPP" (the tool button "Menadżer przekroje.").
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/platform/qt/string_grid.h"

namespace pelago {

class TfPrzekroje : public QDialog {
  Q_OBJECT
 public:
  explicit TfPrzekroje(QWidget* parent = nullptr);

  QListWidget* ListaPP;
  QLineEdit* E_Pik;
  QPushButton *B_DodajPrzekroj, *B_ZmienPrzekroj, *B_UsunPrzekroj;
  QComboBox *CB_PikOd, *CB_PikDo;
  QLineEdit* E_Krok;
  QPushButton* DodajPrzekrojeNiwel;
  QCheckBox *CB_TPIK_pocz, *CB_TPIK_PK1, *CB_TPIK_PLK, *CB_TPIK_SLK, *CB_TPIK_KLK, *CB_TPIK_KK2,
      *CB_TPIK_konc;
  QPushButton* DodajPrzekrojeTrasa;
  QComboBox *CB_szerL, *CB_szerP;
  plat::StringGrid* SG_ListaPP;
  QPushButton* Button1;
  QPushButton* PowrotPrzekroj;

  void FormShow();
  void OdswiezListe();
  void B_DodajPrzekrojClick();
  void B_ZmienPrzekrojClick();
  void B_UsunPrzekrojClick();
  void ListaPPClick();
  void DodajPrzekrojeNiwelClick();
  void DodajPrzekrojeTrasaClick();
  void CB_szerLChange();
  void CB_szerPChange();
  void Button1Click();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PrzyciskiZwykle();
};

}  // namespace pelago
