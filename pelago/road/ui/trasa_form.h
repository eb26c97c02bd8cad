// "Trasa współrzędne, parametry podstawowe" (TfTrasa): the route vertex table of the terrain
// editor over TTabelaTfTrasa, the route-wide defaults, the default design parameters, the
// clothoid criteria panel, the pop-up row commands, and the imports (DXF labels, the DXF
// polyline of a layer, the route and the profiles of a Tarvo2 project file).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "pelago/road/trasa_tabela.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;

namespace plat {
class StringGrid;
}

namespace pelago {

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
  QPushButton* Button2 = nullptr;  // hidden: computes the route only
  QMenu* WspPlanMenu = nullptr;
  QAction* WstawWierszTrasa = nullptr;
  QAction* UsunWierszTrasa = nullptr;
  QAction* Wstawnropisyzprefiksem1 = nullptr;
  QAction* WstawIDzcada1 = nullptr;
  QAction* ZamieXY1 = nullptr;
  QAction* pm_OdwrocWpisy = nullptr;
  // imports
  QPushButton* OtworzDxf = nullptr;        // "Wczytaj dane z DXF r14/r2000"
  QPushButton* B_OdczytPOLYLINE = nullptr; // "Polilinia"
  QCheckBox* CB_WyborWarstwy = nullptr;    // "warstwa?"
  QRadioButton* miejsc2 = nullptr;
  QRadioButton* miejsc3 = nullptr;
  QPushButton* Button1 = nullptr;          // "Wczytaj trasę z pliku Tarvo"

  TTabelaTfTrasa Tabela;

  // The numbering question (prompt; prefix and start number in and out; true on accept).
  std::function<bool(const std::string& pytanie, std::string& prefiks, std::string& od)>
      PytanieWprowadz;
  // The layer question of the polyline import (layer in and out; true on accept).
  std::function<bool(std::string& warstwa)> PytanieWarstwa;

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
  void OtworzDxfClick();
  void B_OdczytPOLYLINEClick();
  void Button1Click();

  // The imports with a chosen file (the handlers ask the open dialog first).
  void ImportujOpisyDXF(const std::string& sciezka);
  void ImportujPolilinieDXF(const std::string& sciezka);

  // The Tarvo2 file readers behind the command words; each asks for the file and answers the
  // message for the message pane.
  void WczytajTrasaTARVO(std::string& komunikat);
  void WczytajGNiwTARVO(const std::string& nazwa, std::string& komunikat);
  void WczytajNXYROTARVO(std::string& komunikat);
  void WczytajNXYTARVO(std::string& komunikat);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void DoTabeli();
  void ZTabeli();
  bool wTrakcie_ = false;
  bool enterWSiatce_ = false;
};

// The file of a Tarvo2 project (or of its previous generation) chosen in the open dialog.
bool WybierzPlikTARVO(std::string& sciezka);
// A main-profile name: under three characters "NiwZ_" + the file's name; "2" appended for every
// XYRO profile that already has the name.
std::string NazwaNiweletyGlownej(const std::string& nazwa, const std::string& sciezka);

}  // namespace pelago
