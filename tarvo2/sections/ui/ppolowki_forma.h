// TfPPolowki: the half-section template editor. A thin shell over the template logic: the
// 50 x 3 grid `pol` (distance, slope and layer rows), the name, the sorted list of the halves of
// the current half-section file, save/load/delete, new half and new file, column edits and
// text replacement. The preview draws the check message; the schematic itself is drawn by the
// hook `RysujSchemat` when one is set.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "tarvo2/sections/polowki_szablon.h"

class QAction;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace plat {
class PaintBox;
class StringGrid;
}  // namespace plat

namespace tarvo2 {

class TfPPolowki : public QDialog {
  Q_OBJECT

 public:
  explicit TfPPolowki(QWidget* parent = nullptr);

  plat::StringGrid* pol = nullptr;
  QLineEdit* E_NazwaPolowki = nullptr;
  QListWidget* L_Polowki = nullptr;
  plat::PaintBox* Schemat = nullptr;
  QLabel* Zapisano = nullptr;
  std::vector<QLabel*> EtykietyWierszy;  // DŁUGOŚĆ, SPADEK, WARSTWA beside the grid rows
  QCheckBox* CB_PokazKlik = nullptr;
  QLineEdit* E_ZmienZ = nullptr;
  QLineEdit* E_ZmienNA = nullptr;
  QCheckBox* CB_Dlugosc = nullptr;
  QCheckBox* CB_Spadek = nullptr;
  QCheckBox* CB_Warstwa = nullptr;
  QPushButton* BZapiszPolowke = nullptr;
  QPushButton* BPrzerys = nullptr;
  QPushButton* BWyczyscWpisy = nullptr;
  QPushButton* UsunPolowke = nullptr;
  QPushButton* Zmien = nullptr;
  QPushButton* B_NowyPlikPolowek = nullptr;
  QPushButton* B_ZmienPlik = nullptr;
  QPushButton* B_Nawierzchnie = nullptr;
  QPushButton* B_ListaNaw = nullptr;
  QPushButton* BPowrot = nullptr;
  QMenu* PMPolowki = nullptr;
  QAction* Wstawkolumn1 = nullptr;
  QAction* Usukolumn1 = nullptr;
  QAction* Nowapowka1 = nullptr;
  QAction* Zapisz1 = nullptr;

  // Names of the halves of the current file in file order (the list shows them sorted).
  const std::vector<std::string>& NazwyPolowek() const { return nazwy_; }
  void UstawNazwyPolowek(std::vector<std::string> nazwy);
  // Selects the list entry equal to the name field (none when there is none).
  void ZaznaczBiezaca();
  // Caption = the current file path.
  void UstawTytul();

  // Checks (and normalises) the grid; a failure is written on the preview.
  polowki::WynikSprawdzeniaPolowki SprawdzPolowke();
  // Checks and redraws; kolumna -1: no highlighted row.
  void RysujPolowke(int32_t kolumna);
  void WyczyscPolowke();
  // The last check message written on the preview ("" after a passed check).
  const std::string& KomunikatSchematu() const { return komunikatSchematu_; }

  // The template in the grid: its name and its rows up to the first empty distance.
  polowki::PolowkaPliku Biezaca() const;
  // Whether the grid holds a template that is not in the file as it was last loaded, saved or
  // emptied (an empty grid without a name holds none).
  bool Niezapisana() const;
  // Before the project is replaced or closed: a template not saved belongs to the project's
  // half-section file, so the user is asked whether to save it there. False when the command
  // must stop (cancelled, or the save did not happen: the template stays).
  bool ZapytajONiezapisanej();
  // After the project was replaced: the form shows the new project's half-section file and an
  // empty template.
  void ProjektZastapiony();

  // The schematic of the half (optional): canvas, grid rows, highlighted column.
  std::function<void(plat::Canvas&, const std::vector<polowki::WierszPolowki>&, int32_t)>
      RysujSchemat;
  // Buttons that open other windows (pavement catalogue and its list).
  std::function<void()> OtworzNawierzchnie;
  std::function<void()> ListaNawierzchni;
  // Pop-up items of the preview: zoom out, zoom in, pavement picture, diagnostic report.
  std::function<void()> Pomniejsz;
  std::function<void()> Powieksz;
  std::function<void()> PodgladNawierzchni;
  std::function<void()> Reset;

  void BPrzerysClick();
  void BZapiszPolowkeClick();
  void UsunPolowkeClick();
  void B_NowyPlikPolowekClick();
  void B_ZmienPlikClick();
  void L_PolowkiClick();
  void BWyczyscWpisyClick();
  void Wstawkolumn1Click();
  void Usukolumn1Click();
  void ZmienClick();
  void polClick();
  void polKeyUp(uint16_t key);
  void BPowrotClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void OdswiezListe();
  void UlozEtykietyWierszy();
  QVBoxLayout* ukladEtykiet_ = nullptr;
  std::vector<std::string> nazwy_;
  std::string komunikatSchematu_;
  polowki::PolowkaPliku wFormie_;  // the template as last loaded, saved or emptied
};

}  // namespace tarvo2
