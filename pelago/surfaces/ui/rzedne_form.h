// "Lista rzednych GŁÓWNYCH" (TfLRzed): the main design levels in a grid. Opened by the main
// window's tool button "Dodawanie, edycja rzędne głowne".
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "common/platform/qt/string_grid.h"

namespace pelago {

class TfLRzed : public QDialog {
  Q_OBJECT
 public:
  explicit TfLRzed(QWidget* parent = nullptr);

  plat::StringGrid* SG_Lista;
  QLabel* Label1;
  QPushButton* B_Wprowadz;  // "Wprowadź"
  QPushButton* Button2;     // "Rezygnuj"
  QPushButton* Button1;     // "Przyklad"

  void FormShow();
  void B_WprowadzClick();
  void Button1Click();

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace pelago
