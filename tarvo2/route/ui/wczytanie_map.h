// The underlay map dialog TWczytanieMap: the table of underlay layers (colour and visibility) and
// the reading of a DXF file: its layer names, a preview of the entities a layer filter takes, and
// the import. The reading itself is in tarvo2/dxf/podklad_dxf.h; this form moves the texts.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "common/dxf/czytnik_par.h"

class QCheckBox;
class QProgressBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace plat {
class StringGrid;
class TPanelLinii;
class TPracaFormy;
}

namespace tarvo2 {

class TWczytanieMap : public QDialog {
  Q_OBJECT

 public:
  explicit TWczytanieMap(QWidget* parent = nullptr);

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Warstwy"
  QWidget* TabSheet2 = nullptr;  // "Plik dxf"
  plat::StringGrid* SG_Wa = nullptr;
  QPushButton* B_WskazPlik = nullptr;
  QPushButton* B_PokazWarstwy = nullptr;
  QLabel* ST_warstwa = nullptr;
  QLineEdit* E_Warstwa = nullptr;
  QPushButton* B_PokazObiekty = nullptr;
  QCheckBox* CB_UsunAktualny = nullptr;
  QPushButton* B_Wprowadz = nullptr;
  plat::TPanelLinii* Podglad = nullptr;
  QPushButton* B_Powrot = nullptr;
  // A reading that runs longer than a second shows its progress here; while one runs the pages
  // and the buttons take no click (a second "Wprowadź dane" starts no second import).
  QLabel* L_Postep = nullptr;
  QProgressBar* PB_Postep = nullptr;
  plat::TPracaFormy* Praca = nullptr;

  // The file the buttons work on (the caption; ".." until one is chosen).
  std::string Plik() const;
  // Lines of the preview pane.
  std::vector<std::string> LiniePodgladu() const;

  void OdswiezWarstwy();
  void B_WskazPlikClick();
  void B_PokazWarstwyClick();
  void B_PokazObiektyClick();
  void B_WprowadzClick();
  void SG_WaClick(int32_t kolumna, int32_t wiersz);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Pokaz(std::vector<std::string> linie);
  bool FiltrPoprawny();
  // The progress of a work's stage, filling the bar from `od` to `doKonca`.
  dxf::PostepCzytania Postep(double od, double doKonca);
};

}  // namespace tarvo2
