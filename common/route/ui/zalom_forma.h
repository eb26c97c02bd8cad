// The route vertex dialog of both programs: one vertex of the route table with its description,
// nudged coordinates, radius, clothoid parameters, widenings, cross-falls and ramp lengths, what
// the route computation derived for it, and a live preview over the plan. The logic is each
// program's TEdycjaZalomuBaza; the form copies its controls to and from it.
#pragma once

#include <QDialog>

#include <functional>

#include "common/route/zalom_edycja_baza.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace trasa {

class TfTZalomBaza : public QDialog {
  Q_OBJECT

 public:
  // The logic lives as long as the form (a member of the derived form).
  TfTZalomBaza(TEdycjaZalomuBaza& edycja, QWidget* parent);

  QToolButton* I_Prev = nullptr;
  QToolButton* I_Next = nullptr;
  QLabel* L_nr_wid = nullptr;
  QLabel* L_nr = nullptr;  // hidden: the 0-based index
  QGroupBox* GroupBox2 = nullptr;
  QLabel* L_X = nullptr;
  QLabel* L_Y = nullptr;
  QToolButton* I_dyPlus = nullptr;
  QToolButton* I_dyMinus = nullptr;
  QToolButton* I_dxMinus = nullptr;
  QToolButton* I_dxPlus = nullptr;
  QLabel* L_dx = nullptr;
  QLabel* L_dy = nullptr;
  QComboBox* CB_Krok = nullptr;
  QCheckBox* CB_UstawZoom = nullptr;
  QCheckBox* CB_RysujOpisy = nullptr;
  QPushButton* B_podglad = nullptr;
  QLineEdit* E_OpisZalom = nullptr;
  QLabel* St_r = nullptr;
  QLineEdit* E_R = nullptr;
  QGroupBox* GB_Najazd = nullptr;
  QLabel* L_spL1 = nullptr;
  QLabel* L_spP1 = nullptr;
  QLineEdit* E_LR1 = nullptr;
  QLabel* L_infoLR1 = nullptr;
  QCheckBox* CB_WydluzK1 = nullptr;
  QGroupBox* GB_Luk = nullptr;
  QLineEdit* E_SpLuk = nullptr;
  QLabel* L_spLuk = nullptr;
  QLineEdit* E_A1 = nullptr;
  QLineEdit* E_A2 = nullptr;
  QLabel* L_InfoA = nullptr;
  QLabel* L_al = nullptr;
  QLabel* L_ap = nullptr;
  QLineEdit* E_poL = nullptr;
  QLabel* L_poL = nullptr;
  QLineEdit* E_poP = nullptr;
  QLabel* L_poP = nullptr;
  QGroupBox* GB_Zjazd = nullptr;
  QCheckBox* CB_KopiujSp1DoSp2 = nullptr;
  QLineEdit* E_spL2 = nullptr;
  QLabel* L_spL2 = nullptr;
  QLineEdit* E_spP2 = nullptr;
  QLabel* L_SpP2 = nullptr;
  QLineEdit* E_LR2 = nullptr;
  QLabel* L_infoLR2 = nullptr;
  QCheckBox* CB_WydluzK2 = nullptr;
  QPushButton* B_InfoRampa = nullptr;
  QPushButton* B_InfoLukKlotka = nullptr;
  QPushButton* B_Opcje = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* Button2 = nullptr;

  // The plan display options dialog (B_Opcje); empty: nothing.
  std::function<void()> PokazOpcje;

  void PokazZalom(int32_t n);
  // Handlers.
  void B_PrzerysClick();
  void B_podgladClick();
  void CB_RysujOpisyClick();
  void CB_KrokChange();
  void CB_KopiujSp1DoSp2Click();
  void I_dxMinusClick();
  void I_dxPlusClick();
  void I_dyMinusClick();
  void I_dyPlusClick();
  void I_NextClick();
  void I_PrevClick();
  void B_InfoRampaClick();
  void B_InfoLukKlotkaClick();
  void B_OpcjeClick();

 private:
  TEdycjaZalomuBaza& e_;
  int32_t Nr() const;
  void DoPol();  // controls -> Edycja.Pola
  void ZPol();   // Edycja.Pola -> controls
  void Podglad();
  void Przejdz(int32_t kierunek);
};

}  // namespace trasa
