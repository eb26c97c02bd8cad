// The shape-function form (TfKszta): adds, changes, steps through and deletes central and linear
// shape functions, previewing the edited one on the drawing area. The lists and their
// operations are pelago/surfaces/generatory.h (namespace kszta); the work records are
// EdFunkcjaCentralna and EdFunkcjaLiniowa.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <string>

#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/teksty_pokazane.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

class TfKszta : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TfKszta(QWidget* parent = nullptr);

  plat::StringGrid* SG_Wsp;
  QComboBox* CB_krok;
  QToolButton* I_wXGora;
  QToolButton* I_wXDol;
  QToolButton* I_wYPlus;
  QToolButton* I_wYMinus;
  plat::StringGrid* SG_Lin;
  QRadioButton* RB_Liniowe;    // hidden
  QRadioButton* RB_Centralne;  // hidden
  QLabel* l_nr;                // hidden: the index edited, "-1" for a new function
  QPushButton* B_dodaj;
  QPushButton* B_Zmien;
  QPushButton* B_Usun;
  QPushButton* B_Powrot;
  QPushButton* B_Zoom;
  QPushButton* B_ZoomPlus;
  QPushButton* B_ZoomMinus;
  QToolButton* I_Prev;
  QToolButton* I_Next;

  // The form for a new function of the kind at the work record's point.
  void NowaFunkcja(bool centralna);
  // Function i of the list copied into the work record and the form shown modally.
  void EdytujKsztaCentralna(int32_t i);
  void EdytujKsztaLiniowa(int32_t i);

  void CzytajFormularz();
  void WypelnijFormularzLiniowa();
  void WypelnijFormularzCentralna();
  void UstawPrzyciski();
  void PokazPodglad();
  void FormShow();
  void B_dodajClick();
  void B_ZmienClick();
  void B_UsunClick();
  void I_NextClick();
  void I_PrevClick();
  void Przesun(int32_t kolumna, int32_t znak);
  void B_ZoomClick();
  void B_ZoomPlusClick(bool plus);

  bool Centralna() const { return RB_Centralne->isChecked(); }
  int32_t Nr() const;

  // The modal showing (tests replace it); the last list message.
  std::function<int()> Pokaz = [this] {
    FormShow();
    return exec();
  };
  std::string Komunikat;

 private:
  // The texts the form was last filled with and the function they showed.
  void ZapamietajPokazane();
  plat::TekstyPokazane pokazane_;
  TFunkcjaKsztaltuCentralna pokazanaC_;
  TFunkcjaKsztaltuLiniowa pokazanaL_;
};

}  // namespace pelago
