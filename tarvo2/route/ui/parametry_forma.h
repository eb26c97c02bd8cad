// The design-parameters form TfTrasaParametry ("Parametry trasa"): the pages "Oś" (design
// parameters by chainage), "Krawędzie (krawężniki)" (left and right kerbs, rounding at the route
// ends) and "Spadki poprzeczne i rampy" (cross-falls and ramp lengths). The grid logic is in
// tarvo2/route/parametry_trasy.h; this form moves the grids' texts to and from it.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/route/parametry_trasy.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfTrasaParametry : public QDialog {
  Q_OBJECT

 public:
  explicit TfTrasaParametry(QWidget* parent = nullptr);

  QTabWidget* Pages = nullptr;
  // "Oś"
  plat::StringGrid* SG_Tab = nullptr;
  QLineEdit* E_Pik = nullptr;
  QComboBox* CB_VProj = nullptr;
  QComboBox* CB_delta_p = nullptr;
  QComboBox* CB_param_k = nullptr;
  QComboBox* CB_param_b = nullptr;
  QComboBox* CB_Param_i = nullptr;
  QComboBox* CB_Odsun_Hmin = nullptr;
  QComboBox* CB_Odsun_Hmax = nullptr;
  QPushButton* DodajWpis = nullptr;
  QPushButton* Domyslne = nullptr;
  QPushButton* Usun = nullptr;
  // "Krawędzie (krawężniki)"
  plat::StringGrid* SG_KrawL = nullptr;
  plat::StringGrid* SG_KrawP = nullptr;
  QLineEdit* E_OdsunP = nullptr;
  QLineEdit* E_RLp = nullptr;
  QLineEdit* E_RPp = nullptr;
  QLineEdit* E_OdsunK = nullptr;
  QLineEdit* E_RLk = nullptr;
  QLineEdit* E_RPk = nullptr;
  // "Spadki poprzeczne i rampy"
  plat::StringGrid* SG_Spadki = nullptr;
  plat::StringGrid* SG_Rampy = nullptr;
  QPushButton* B_WprowadzSpadki = nullptr;
  QPushButton* B_WprowadzRampy = nullptr;
  QPushButton* Button5 = nullptr;
  // below the pages
  QPushButton* Button6 = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* Button7 = nullptr;

  // The cross-fall and ramp table of the plan ("Tabela spadków"); empty: nothing.
  std::function<void()> TabelaSpadkow;

  // Handlers.
  void FormShow();
  void FormClose();
  void DodajWpisClick();
  void DomyslneClick();
  void UsunClick();
  void B_PrzerysClick();
  void Button6Click();
  void B_WprowadzSpadkiClick();
  void B_WprowadzRampyClick();
  void Button5Click();
  // Enter in a list grid: check, apply, recompute and redraw.
  void EnterKrawL();
  void EnterKrawP();
  void EnterSpadki();
  // Leaving a list grid: check, apply when it passes.
  void OpuscKrawL();
  void OpuscKrawP();
  void OpuscSpadki();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  struct StanSiatki {
    int32_t Edytowany = -1;
    bool Zmieniony = false;
  };
  void PodlaczSiatke(plat::StringGrid* g, StanSiatki& s, bool spadki, std::function<void()> enter,
                     std::function<void()> wybor);
  void Komunikat(const std::string& t);
  std::array<std::string, 6> Wyokraglenia() const;
  // The entry fields of "Dodaj" filled from a design-parameter row (its chainage too, or not).
  void PokazWpis(const TParametryProjWiersz& w, bool zPikiem);
  // The entry fields' values but the chainage.
  void UstawPolaWpisu(const parametry::TPolaParametrow& p);
  StanSiatki stanL_, stanP_, stanS_;
  // What the entry fields were last filled with, the row they were filled from, and the project
  // (NumerProjektu) they were filled in: another project's fill is never taken into this one.
  parametry::TPolaParametrow pokazaneWpisu_;
  TParametryProjWiersz zrodloWpisu_;
  uint64_t projektWpisu_ = ~uint64_t{0};
};

}  // namespace tarvo2
