// Tarvo2's route vertex table form TfTrasa: the shared form (common/route/ui) over TTabelaTrasy,
// with the group "Dane z pliku DXF r2000" under the criteria panel, the grid storing the table
// when it loses the focus, and Tarvo2's captions and lists.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "common/route/ui/trasa_forma_baza.h"
#include "tarvo2/route/trasa_tabela.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QBoxLayout;

namespace tarvo2 {

class TfTrasa : public trasa::TfTrasaBaza {
  Q_OBJECT

 public:
  explicit TfTrasa(QWidget* parent = nullptr);

  // "Dane z pliku DXF r2000"
  QPushButton* B_OdczytPOLYLINE = nullptr;
  QPushButton* B_OdczytZALOMY = nullptr;
  QCheckBox* CB_WyborWarstwy = nullptr;
  QRadioButton* miejsc2 = nullptr;
  QRadioButton* miejsc3 = nullptr;

  TTabelaTrasy Tabela;

  // The layer question of the polyline import (question; layer in and out; true on OK). The
  // default shows a small dialog; tests replace it.
  std::function<bool(const std::string& pytanie, std::string& warstwa)> PytanieWarstwa;
  // A line for the plan's message pane; empty: a message box.
  std::function<void(const std::string&)> KomunikatPlanu;

  void B_OdczytPOLYLINEClick();
  void B_OdczytZALOMYClick();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void UtworzGrupeDXF(QBoxLayout* rodzic);
};

}  // namespace tarvo2
