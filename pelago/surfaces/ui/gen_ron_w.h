// The polygon roundabout form (TfGenRonW): ring vertices, arms, levels, widths, cross-falls and
// surface types of one roundabout; its preview over the plan, its mesh into the design surface
// ("Obl. trójkąty") and its storing ("Wprowadź"). The list operations the main window calls
// (new from picked vertices, edit, delete) live here too.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <string>

#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/teksty_pokazane.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

class TfGenRonW : public QDialog {
  Q_OBJECT
 public:
  explicit TfGenRonW(QWidget* parent = nullptr);

  QLabel* L_NrRonda;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  plat::StringGrid* SG_Wsp;
  QComboBox* CB_krok;
  QCheckBox* CB_WspALL;
  QToolButton* I_Gora;
  QToolButton* I_Dol;
  QToolButton* I_Prev;
  QToolButton* I_Next;
  plat::StringGrid* SG;
  QComboBox* CB_iWW;
  QComboBox* CB_iZ;
  QPushButton* B_PowiekszRondo;
  QPushButton* B_PomniejszRondo;
  QPushButton* B_ObrotPlus;
  QPushButton* B_ObrotMinus;
  plat::StringGrid* SG_RWW;
  plat::StringGrid* SG_Rze;
  QMenu* PopupMenu1;
  QAction* sortuj1;
  QLineEdit* E_l;
  QLineEdit* E_lo;
  QLineEdit* E_Sp;
  QLineEdit* E_Sko;
  QLineEdit* E_Spo;
  QCheckBox* CB_rOpaska1;
  QCheckBox* CB_rRzp;
  QLabel* L_MaxPik;
  QPushButton* B_Rz_Plus;
  QPushButton* B_Rz_Minus;
  QPushButton* B_RoPlus;
  QPushButton* B_RoMinus;
  QComboBox* CB_Na;
  QComboBox* CB_Nao;
  QComboBox* CB_dp;
  QPushButton* B_GenTrojkaty;
  QPushButton* B_Podglad;
  QPushButton* Wprowadz;
  QScrollBar* ScrollBar1;

  // Shows the form modally (tests replace it).
  std::function<int()> Pokaz;

  // ---- record and form
  TRondoW CzytajFormularz() const;
  void WypelnijFormularz(int32_t n, const TRondoW& r);
  void UstawSiatkeWsp();
  void UstawSiatki();
  void RysujStrzalki();
  // Reads the form, computes the work record and draws it over the plan; an arm typed past the
  // ring draws nothing (and says so when asked).
  void RysujPodglad(bool zKomunikatem = true);
  void PokazDaneWlotu(int32_t wiersz, int32_t kolumna);
  void PokazRzednaWlotu(int32_t wiersz, int32_t kolumna);
  void PokazRzednaObwodu(int32_t wiersz);
  // The first arm whose station as read lies past the ring the arm grid's stations were given on,
  // as the refusal; "" when every arm of rows 1..n lies on it.
  std::string WlotPozaObwodem(int32_t n) const;
  // The arm count box shows the count the form made of it (after Tab, Enter or a click
  // elsewhere, and before the form is read).
  void UzgodnijIloscWlotow();

  // ---- list operations
  void NoweRondo(bool rozloz);
  void EdytujRondo(int32_t n, std::string& komunikat);
  void UsunRondo(int32_t n, std::string& komunikat);
  void DodajRondo();

  // ---- handlers
  void FormClose();
  void WprowadzClick();
  void B_PodgladClick();
  // The message of the last "Obl. trójkąty" (empty when the mesh was built).
  std::string B_GenTrojkatyClick();
  void CB_iWWChange();
  void CB_iZChange();
  void I_GoraMouseDown();
  void I_DolMouseDown();
  void I_NextMouseDown();
  void I_PrevMouseDown();
  void SGClick();
  void SG_RWWClick();
  void SG_RzeClick();
  void SG_WspClick();
  void sortuj1Click();
  void B_PowiekszRondoClick();
  void B_PomniejszRondoClick();
  void B_ObrotPlusClick();
  void B_ObrotMinusClick();
  void ScrollBar1Change();

  void done(int r) override;

 private:
  // The form read into the work record, computed, its arms on the ring: the stations of the arm
  // grid were given on the ring last shown, so after an edit of the ring each keeps its share of
  // it; the grid and "Max. pik." then show the stations and the ring as computed. An arm typed
  // past that ring is refused (with the message when asked) and nothing is read.
  bool Czytaj(bool zKomunikatem = true);
  // The same without first setting the arm count box to the count made (its change handler),
  // checking arms 1..sprawdzane.
  bool CzytajWloty(bool zKomunikatem, int32_t sprawdzane);
  void PiszPikiWlotow(double skala);
  double obwodSG_ = 0.0;  // the ring length the arm grid's stations were given on
  void Strzalka(int32_t kolumna, double znak);
  void PowiekszLubObroc(bool obrot, double znak);
  void TekstWierzcholka();
  // The texts WypelnijFormularz filled the controls with and the roundabout they showed: a control
  // not edited keeps its value exactly.
  plat::TekstyPokazane pokazane_;
  TRondoW pokazaneRondo_;
};

}  // namespace pelago
