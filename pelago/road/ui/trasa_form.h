// "Trasa współrzędne, parametry podstawowe" (TfTrasa): the route vertex table of the terrain
// editor, the shared form (common/route/ui) over TTabelaTfTrasa with a scrolling settings column
// and the imports under the criteria panel (DXF labels, the DXF polyline of a layer, the route
// and the profiles of a Tarvo2 project file).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "common/route/ui/trasa_forma_baza.h"
#include "pelago/road/trasa_tabela.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace pelago {

class TfTrasa : public trasa::TfTrasaBaza {
  Q_OBJECT

 public:
  explicit TfTrasa(QWidget* parent = nullptr);

  QPushButton* Button2 = nullptr;  // hidden: computes the route only

  // imports
  QPushButton* OtworzDxf = nullptr;        // "Wczytaj dane z DXF r14/r2000"
  QPushButton* B_OdczytPOLYLINE = nullptr; // "Polilinia"
  QCheckBox* CB_WyborWarstwy = nullptr;    // "warstwa?"
  QRadioButton* miejsc2 = nullptr;
  QRadioButton* miejsc3 = nullptr;
  QPushButton* Button1 = nullptr;          // "Wczytaj trasę z pliku Tarvo"

  TTabelaTfTrasa Tabela;

  // The layer question of the polyline import (layer in and out; true on accept).
  std::function<bool(std::string& warstwa)> PytanieWarstwa;

  void OtworzDxfClick();
  void B_OdczytPOLYLINEClick();
  void Button1Click();

  // The imports with a chosen file (the handlers ask the open dialog first).
  void ImportujOpisyDXF(const std::string& sciezka);
  void ImportujPolilinieDXF(const std::string& sciezka);

  // The Tarvo2 file readers behind the command words; each asks for the file and answers the
  // message for the message pane.
  enum class WynikWczytaniaTrasy { Wczytana, Anulowana, Odrzucona };
  WynikWczytaniaTrasy WczytajTrasaTARVO(std::string& komunikat);
  void WczytajGNiwTARVO(const std::string& nazwa, std::string& komunikat);
  void WczytajNXYROTARVO(std::string& komunikat);
  void WczytajNXYTARVO(std::string& komunikat);

 protected:
  void DoTabeli() override;  // also the import precision
};

// The file of a Tarvo2 project (or of its previous generation) chosen in the open dialog.
bool WybierzPlikTARVO(std::string& sciezka);
// A main-profile name: under three characters "NiwZ_" + the file's name; "2" appended for every
// XYRO profile that already has the name.
std::string NazwaNiweletyGlownej(const std::string& nazwa, const std::string& sciezka);

}  // namespace pelago
