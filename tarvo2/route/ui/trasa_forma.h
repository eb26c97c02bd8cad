// The route vertex table form TfTrasa: the grid SG_Wsp over TTabelaTrasy, the route-wide
// defaults, the default design parameters, the clothoid criteria panel and the pop-up commands.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "tarvo2/route/trasa_tabela.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QBoxLayout;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfTrasa : public QDialog {
  Q_OBJECT

 public:
  explicit TfTrasa(QWidget* parent = nullptr);

  plat::StringGrid* SG_Wsp = nullptr;
  QLineEdit* E_PikPocz = nullptr;
  QComboBox* CB_aL = nullptr;
  QComboBox* CB_aP = nullptr;
  QComboBox* CB_SpL = nullptr;
  QComboBox* CB_SpP = nullptr;
  QLineEdit* E_SpDomysl = nullptr;
  QLineEdit* E_PoL_Dsl = nullptr;
  QLineEdit* E_PoP_Dsl = nullptr;
  QComboBox* VP_predkosc = nullptr;
  QComboBox* param_k = nullptr;
  QComboBox* delta_p = nullptr;
  QComboBox* param_b = nullptr;
  QLineEdit* Param_i = nullptr;
  QComboBox* Odsun_Hmin = nullptr;
  QComboBox* Odsun_Hmax = nullptr;
  QLabel* KlotkaW[8] = {};
  QCheckBox* CB_W[8] = {};
  QLabel* AminAmax = nullptr;
  QPushButton* ObliczKlotkiA = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_Zamknij = nullptr;
  QMenu* WspPlanMenu = nullptr;
  QAction* WstawWierszTrasa = nullptr;
  QAction* UsunWierszTrasa = nullptr;
  QAction* Wstawnropisyzprefiksem1 = nullptr;
  QAction* WstawIDzcada1 = nullptr;
  QAction* ZamieXY1 = nullptr;
  QAction* pm_OdwrocWpisy = nullptr;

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

  // The value-input dialog of the numbering command (question; prefix and start number in and
  // out; true on OK). The default shows a small dialog; tests replace it.
  std::function<bool(const std::string& pytanie, std::string& prefiks, std::string& od)>
      PytanieWprowadz;

  // Grid font size (program-wide size and grid margin).
  void UstawRozmiarCzcionki(int32_t rozmiar, int32_t margines = 0);
  void WypelnijTabele();

  // Handlers.
  void FormShow();
  void B_PrzerysClick();
  void B_ZamknijClick();
  void ObliczKlotkiAClick();
  void WstawWierszTrasaClick();
  void UsunWierszTrasaClick();
  void Wstawnropisyzprefiksem1Click();
  void WstawIDzcada1Click();
  void ZamieXY1Click();
  void pm_OdwrocWpisyClick();
  void SG_WspDblClick();
  void B_OdczytPOLYLINEClick();
  void B_OdczytZALOMYClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void DoTabeli();  // grid and edits -> Tabela
  void ZTabeli();   // Tabela -> grid and edits
  void UtworzGrupeDXF(QBoxLayout* rodzic);
  bool wTrakcie_ = false;
  bool enterWSiatce_ = false;
};

}  // namespace tarvo2
