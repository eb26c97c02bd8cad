// "Materiały dla nawierzchni": the material table with the fields of one material, adding or
// changing it, deleting one or every unused material; and "Wstaw materiał", the choice of a
// material for a layer of the catalogue editor.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/platform/color.h"

namespace tarvo2 {

class TfNawMat : public QDialog {
  Q_OBJECT
 public:
  explicit TfNawMat(QWidget* parent = nullptr);

  QListWidget* L_Mat;
  QLineEdit* E_Nazwa;
  QComboBox* CB_typ;
  QLabel* L_IloscMP;
  QLineEdit* E_gr0;
  QPushButton* S_MatKolor;
  QLineEdit *E_Opis1, *E_Opis2, *E_Uwagi1, *E_Uwagi2;
  QPushButton* B_Wprowadz;
  QPushButton* Button1;
  QLabel* StatusBar1;
  plat::TColor Kolor = 0;

  void OdswiezListe();
  void PokazMaterial(int32_t i);
  void WyczyscPola();
  void B_WprowadzClick();
  void UsunMaterial();
  void UsunNieuzywane();
  void DodajStandardowe();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PokazKolor();
};

class TFWstawMat : public QDialog {
  Q_OBJECT
 public:
  explicit TFWstawMat(QWidget* parent = nullptr);
  QListWidget* L_Mat;
  QPushButton* B_Wstaw;
  QPushButton* B_rezygnuj;

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace tarvo2
