// "Rondo" (TfGenRondo): the circular roundabout in the form: centre, entries, radii, falls and
// levels; the preview over the plan, the mesh into the design surface ("Obl. trójkąty") and the
// store into the list ("Wprowadź"). Opened by the words DRON (a click gives the centre), ERON
// and a double click on a roundabout.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <string>

#include "common/platform/color.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/teksty_pokazane.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

class TfGenRondo : public QDialog {
  Q_OBJECT
 public:
  explicit TfGenRondo(QWidget* parent = nullptr);

  plat::StringGrid* SG_Wsp;
  QComboBox* CB_iWW;
  QLineEdit *E_Rz, *E_Rw, *E_Ro, *E_Sp, *E_Spo, *E_Sko;
  QPushButton *B_Rz_Plus, *B_Rz_Minus, *B_Rw_Plus, *B_Rw_Minus, *B_RoPlus, *B_RoMinus;
  QComboBox* CB_krok;
  QToolButton *I_Gora, *I_Dol, *I_Prev, *I_Next;
  plat::StringGrid* SG;
  plat::StringGrid* SG_RWW;
  plat::StringGrid* SG_Rze;
  QAction* sortuj1;  // pop-up menu of SG_Rze: "sortuj"
  QCheckBox* CB_rRzp;
  QCheckBox* CB_rOpaska1;
  QComboBox *CB_Na, *CB_Nao;
  QComboBox* CB_dp;
  QPushButton* B_Podglad;
  QPushButton* B_ObliczTroj;
  QPushButton* Wprowadz;
  QPushButton* Button1;  // hidden level test
  QLabel* l_nr;          // index of the roundabout edited, "-1" for a new one

  // How the form is shown (modally; tests show it without a loop).
  std::function<void()> PokazModalnie;

  // Called by the main window.
  void NoweRondo(double x, double y);
  void EdytujRondo(int32_t indeks, std::string& komunikat);
  void UsunRondo(int32_t indeks, std::string& komunikat);

  void CzytajFormularz(TRondo& r) const;
  void WypelnijFormularz(int32_t numer, const TRondo& r);
  void PokazPodglad(plat::TColor kolor);

  void WprowadzClick();
  void B_ObliczTrojClick();
  void B_PodgladClick();
  void CB_iWWChange();
  void sortuj1Click();
  void Button1Click();
  void PokazDaneWlotu();
  void PokazRzednaWlotu(int32_t wiersz, int32_t kolumna);
  void PokazRzednaObwodu(int32_t wiersz);
  // The entry count box shows the count the form made of it (after Tab, Enter or a click
  // elsewhere, and before the form is read).
  void UzgodnijIloscWlotow();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Promien(QLineEdit* e, double zmiana);
  void Przesun(int32_t kolumna, double znak);
  void UstawWiersze(int32_t iWW);
  // The form into RondoEdytowane, computed. An entry's direction is any angle in degrees, taken
  // as typed (460 is 100, -90 is 270).
  void Czytaj();
  // The texts WypelnijFormularz filled the controls with and the roundabout they showed: a control
  // not edited keeps its value exactly.
  plat::TekstyPokazane pokazane_;
  TRondo pokazaneRondo_;
};

}  // namespace pelago
