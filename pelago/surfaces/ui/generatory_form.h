// The forms of one grid (TfGSia, "Generowanie terenów (siatka)"), one centre node (TfGCen) and
// one design triangle (TfGTro): each shows a record, is shown modally by ZmianaDanych and reads
// the record back on acceptance. The lists and their operations are pelago/surfaces/generatory.h.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>

#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/teksty_pokazane.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

class TfGSia : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TfGSia(QWidget* parent = nullptr);

  plat::StringGrid* SG_WspG;
  QAction* Obliczrozmiar1;  // "Oblicz rozmiar" of the grid's pop-up menu
  QComboBox* CB_ileX;
  QComboBox* CB_ileY;
  QLineEdit* E_Rze0;
  QLineEdit* E_sp;
  QLineEdit* E_alfasp;
  QLineEdit* E_dy0;  // beside "dx0=": the shift along the northing
  QLineEdit* E_dx0;  // beside "dy0=": the shift along the easting
  QComboBox* CB_Na;
  QPushButton* B_Wprowadz;  // 6
  QPushButton* B_Rezygnuj;  // 7
  QPushButton* B_InfoTXT;
  QPushButton* B_Podglad;
  // hidden point exports
  QComboBox* CB_Dest;
  QComboBox* CB_AREA;
  QPushButton* B_PktSiaToPP;
  QPushButton* B_PunktyAREA;
  QPushButton* B_UsunPunktyPROJ;

  void WypelnijFormularz(const TGenSiatka& g);
  TGenSiatka CzytajFormularz(const TGenSiatka& od);
  // Edits grid i of the list; "Wprawdzono zmiany" or "Anulowano.".
  void ZmianaDanych(int32_t i, std::string& komunikat);
  void Obliczrozmiar1Click();
  void SG_WspGSelectCell(int32_t col, int32_t row);
  void B_PodgladClick();
  void B_InfoTXTClick();
  void B_UsunPunktyPROJClick();
  void B_PktSiaToPPClick();
  void B_PunktyAREAClick();

  // The modal showing (tests replace it) and the grid list report of the main window.
  std::function<int()> Pokaz = [this] { return exec(); };
  std::function<void()> ListaSiatka;

 private:
  void PokazNaroznik(int32_t row);
  plat::TekstyPokazane pokazane_;  // as WypelnijFormularz filled the controls
};

class TfGCen : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TfGCen(QWidget* parent = nullptr);

  QLabel* L_OpisKrawedz;
  QLabel* L_Srodek;
  plat::StringGrid* SG_Wsp0;   // P0, row "cent."
  plat::StringGrid* SG_Wsp;    // P3, row "wez."
  plat::StringGrid* SG_Wsp12;  // P4, P5
  plat::StringGrid* SG_Z;      // the levels of P1, P2, P3
  QLabel* L_Katy;
  QLineEdit* E_alfa1;
  QLineEdit* E_alfa2;
  QLabel* L_R;
  QLineEdit* E_R;
  QRadioButton* RB_Rzedne;
  QRadioButton* RB_rzeFK;
  QComboBox* CB_Na;
  QPushButton* B_Wprowadz;  // 1
  QPushButton* B_Rezygnuj;  // 7
  QPushButton* B_DodajPROJ;
  QPushButton* B_UsunPROJ;

  void WypelnijFormularz(const TGenCentrum& g);
  TGenCentrum CzytajFormularz(const TGenCentrum& od);
  void PokazRodzajKrawedzi(const TGenCentrum& g);
  void ZmianaDanych(int32_t i, std::string& komunikat);
  void B_DodajPROJClick();
  void B_UsunPROJClick();
  void SG_ZClick(int32_t row);
  void SG_PunktClick(plat::StringGrid* g, int32_t row);
  // A click into E_alfa1, E_alfa2 or E_R: the angle's or the radius's line on the drawing area.
  void E_alfa1Click();
  void E_alfa2Click();
  void E_RClick();

  std::function<int()> Pokaz = [this] { return exec(); };

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  plat::TekstyPokazane pokazane_;  // as WypelnijFormularz filled the controls
  bool luk_ = false;               // RB_rzeFK as filled
};

class TfGTro : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TfGTro(QWidget* parent = nullptr);

  plat::StringGrid* SG_Wsp12;
  plat::StringGrid* SG_Z;
  QComboBox* CB_Na;
  QPushButton* B_Wprowadz;  // 1
  QPushButton* B_Rezygnuj;  // 7

  void WypelnijFormularz(const TGenTrojkat& t);
  TGenTrojkat CzytajFormularz(const TGenTrojkat& od);
  void ZmianaDanych(int32_t i, std::string& komunikat);
  void SG_Wsp12Click(int32_t row);
  void SG_ZClick(int32_t row);

  std::function<int()> Pokaz = [this] { return exec(); };

 private:
  plat::TekstyPokazane pokazane_;  // as WypelnijFormularz filled the controls
};

}  // namespace pelago
