// TfPolZ "Generowanie  terenu projektowanego z trasy, niwelety oraz połówek przekrojów
// poprzecznych.": the inputs of the design surface from the route (existing ground, route,
// design profile, half-section assignments of both sides) with their status, the subdivision
// lengths and the slope width, the readiness report and the generation; and TfNaPik, the small
// dialog that changes one assignment. A shell over przypisania_polowek.h and proj_z_trasy.h.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/teksty_pokazane.h"

namespace pelago {

class TfNaPik : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TfNaPik(QWidget* parent = nullptr);
  QComboBox* CB_Pik;
  QComboBox* CB_NazwaPol;
  QLabel* L_nr;
  QPushButton* B_Wprowadz;  // "Wprowadź", 6
  QPushButton* B_Rezygnuj;  // "Rezygnuj", 7
  // The chainage box with its decimal separator normalised (done on closing).
  void NormalizujPik();
};

class TfPolZ : public QDialog {
  Q_OBJECT
 public:
  explicit TfPolZ(QWidget* parent = nullptr);

  // Shows TfNaPik modally and answers its result (tests replace it).
  std::function<int(TfNaPik&)> PokazNaPik;

  QGroupBox* p_TEREN;
  QLabel* l_TEREN;
  QPushButton* B_Usun_Pol_PROJ;
  QGroupBox* p_TRASA;
  QLabel* l_TRASA;
  QLabel* L_PodzialPoziom;
  QPushButton* B_UstawPoziom;
  QPushButton* B_ElemTrasa;
  QGroupBox* p_NIWELETA;
  QLabel* l_NIWELETA;
  QLabel* L_PodzialPion;
  QPushButton* B_UstawPion;
  QComboBox* CB_NazwaNiw;
  QPushButton* B_DodajNiw;
  QPushButton* Button1;  // "Wczytaj niw. z *.tvr"
  QPushButton* B_EdycjaNiw;
  QPushButton* B_ElemNiwNN;
  QGroupBox* p_POLOWKI;
  QLabel* l_POLOWKI;
  plat::StringGrid* SG_PolL;
  plat::StringGrid* SG_PolP;
  QComboBox* CB_PikL;
  QComboBox* CB_NazwaPolL;
  QPushButton* B_DodajPolL;
  QComboBox* CB_PikP;
  QComboBox* CB_NazwaPolP;
  QPushButton* B_DodajPolP;
  QPushButton* B_ZmienPolL;
  QPushButton* B_ZmienPolP;
  QPushButton* B_UsunPolL;
  QPushButton* UsunPolP;
  QPushButton* B_DefPolowki;
  QLineEdit* E_lSkarpy;
  QCheckBox* CB_wlaczskarpy;
  QPushButton* B_Raport;
  QPushButton* Button2;  // "Generuj PROJ z trasy"
  QPushButton* B_Zamknij;
  TfNaPik* fNaPik;

  // Fills every control from the model (what showing the form does).
  void Przygotuj();
  void SprawdzDane();
  void PokazListy();
  void PokazPodzial();
  void ZapiszUstawienia();
  void WypelnijNiwelety();

  void p_TERENDblClick();
  void B_DodajPolClick(char strona);
  void B_ZmienPolClick(char strona);
  void B_UsunPolClick(char strona);
  void B_UstawPoziomClick();
  void B_UstawPionClick();
  void B_ElemNiwNNClick();
  void B_DodajNiwClick();
  void B_EdycjaNiwClick();
  void Button1Click();
  void B_DefPolowkiClick();
  void B_RaportClick();
  void Button2Click();
  void B_Usun_Pol_PROJClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The slope width as shown: stored again only when it was edited (its text rounds it).
  std::string SzerokoscSkarpy() const;
  plat::TekstyPokazane pokazane_;
};

}  // namespace pelago
