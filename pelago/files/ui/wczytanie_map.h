// The DXF underlay-map form (TWczytanieMap): choose a DXF file, list its layers and objects,
// read the lines and arcs of the layers whose name contains the typed text, and set the colour
// and visibility of the map's layers. Opened modally by "LMAPA" and "MAPA".
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/qt/panel_linii.h"
#include "common/platform/qt/praca_formy.h"
#include "common/platform/qt/string_grid.h"
#include "pelago/files/mapa.h"

namespace pelago {

class TWczytanieMap : public QDialog {
  Q_OBJECT
 public:
  explicit TWczytanieMap(QWidget* parent = nullptr);

  QTabWidget* Strony;
  QWidget* Warstwy;   // page "Warstwy"
  QWidget* PlikDxf;   // page "Plik dxf"
  plat::StringGrid* SG_Wa;
  QPushButton* B_WskazPlik;     // "Wskaż plik"
  QPushButton* B_PokazWarstwy;  // "Pokaż warstwy"
  QPushButton* B_PokazObiekty;  // "Pokaż obiekty"
  QPushButton* B_Wprowadz;      // "Wprowadź dane"
  QLineEdit* E_Warstwa;
  QCheckBox* CB_UsunAktualny;   // "Usuń aktualny podklad"
  plat::TPanelLinii* Podglad;
  QPushButton* B_Powrot;  // "Zamknij"
  QPushButton* Button1;   // "Przerys"
  // A reading that runs longer than a second shows its progress here; while one runs the pages
  // and the buttons take no click (a second "Wprowadź dane" starts no second import).
  QLabel* L_Postep;
  QProgressBar* PB_Postep;
  plat::TPracaFormy* Praca;
  TLicznikiMapy Liczniki;

  // The main view's redraw and the extents with re-centring after closing (installed by the
  // program; empty in tests).
  std::function<void()> Przerysuj;
  std::function<void()> PoZamknieciu;

  void FormShow();
  void WypelnijTabeleWarstw();
  void SG_WaClick(int32_t kolumna, int32_t wiersz);
  void B_WskazPlikClick();
  void B_PokazWarstwyClick();
  void B_PokazObiektyClick();
  void B_WprowadzClick();
  void B_PowrotClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Podglad shows these lines (set at once, however many).
  void Pokaz(std::vector<std::string> linie);
  bool FiltrDobry();
  void Odswiez();
  // The progress of a work's stage, filling the bar from `od` to `doKonca`.
  dxf::PostepCzytania Postep(double od, double doKonca);
};

}  // namespace pelago
