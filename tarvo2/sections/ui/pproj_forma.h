// TfPProj: the designed-section editor. Method pages (half-section, surface, normal), moving
// between sections, the half lists of the current half-section file with filters, applying,
// removing, range replacement and updates of halves, the read-only terrain grid and the
// status line. The surface-point grid's checks are hooks set by its own unit.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfPPolowki;

class TfPProj : public QDialog {
  Q_OBJECT

 public:
  explicit TfPProj(TfPPolowki* polowki, QWidget* parent = nullptr);

  QPushButton* BB_Prev = nullptr;
  QComboBox* CB_Pik = nullptr;
  QPushButton* BB_Next = nullptr;
  QCheckBox* CB_Filtry = nullptr;
  QPushButton* B_Filtruj = nullptr;
  QCheckBox* CB_Pocz_LPol = nullptr;
  QComboBox* CB_Filtr_LPol = nullptr;
  QCheckBox* CB_Pocz_PPol = nullptr;
  QComboBox* CB_Filtr_PPol = nullptr;
  QPushButton* B_DefPolowek = nullptr;
  QPushButton* B_WczytajPlikPolowek = nullptr;
  QPushButton* B_PrzerysPOW = nullptr;
  QPushButton* B_Zamknij = nullptr;
  QStatusBar* SB_Kom = nullptr;
  QTabWidget* PC_WyborMetody = nullptr;
  // half-section page
  QListWidget* L_PolLewa = nullptr;
  QListWidget* L_PolPrawa = nullptr;
  QLabel* L_Lewa = nullptr;
  QLabel* L_Prawa = nullptr;
  QPushButton* B_UsunLewa = nullptr;
  QPushButton* B_UsunPrawa = nullptr;
  QPushButton* AktualizacjaPol = nullptr;
  QCheckBox* CBAWszystkie = nullptr;
  QComboBox* CB_PikStart = nullptr;
  QComboBox* CB_PikKoniec = nullptr;
  QComboBox* CB_NazwaAktualna = nullptr;
  QComboBox* CB_NazwaNowa = nullptr;
  QPushButton* B_WstawLewe = nullptr;
  QPushButton* B_WstawPrawe = nullptr;
  QLineEdit* E_dxPol = nullptr;
  // surface page
  plat::StringGrid* SG_Pow = nullptr;
  QGroupBox* GB_Teren = nullptr;
  plat::StringGrid* SG_Ter = nullptr;
  QCheckBox* CB_PokazTerenIst = nullptr;
  QPushButton* B_Nawierzchnie = nullptr;
  QPushButton* B_Wprowadz = nullptr;
  // normal page
  QListWidget* L_NORLewa = nullptr;
  QListWidget* L_NORPrawa = nullptr;
  QLabel* L_NORL = nullptr;
  QLabel* L_NORP = nullptr;
  QPushButton* B_Usun_NORLewa = nullptr;
  QPushButton* B_Usun_NORPrawa = nullptr;
  QPushButton* B_AktualizacjaNORMALNA = nullptr;
  QCheckBox* CB_AktualizacjaNORMALNAALL = nullptr;
  QComboBox* CB_PikMakroS = nullptr;
  QComboBox* CB_PikMakroK = nullptr;
  QComboBox* CB_MakroAktualna = nullptr;
  QComboBox* CB_MakroNowa = nullptr;
  QPushButton* B_WstawMakroLEWE = nullptr;
  QPushButton* B_WstawMakroPRAWE = nullptr;
  QCheckBox* CB_wlPPMakroniwelacja = nullptr;
  QWidget* P_Makro = nullptr;
  QComboBox* CB_MakroLewa = nullptr;
  QComboBox* CB_MakroPrawa = nullptr;
  QComboBox* CB_Makro_dh = nullptr;
  QPushButton* B_MakroNiwelacja = nullptr;

  // Hooks to other units (unset: skipped).
  std::function<bool(std::string& komunikat)> SprawdzTabele;          // surface grid, basic
  std::function<bool(std::string& komunikat)> SprawdzPowierzchniowa;  // surface grid, full
  std::function<void()> WprowadzPowierzchniowa;
  std::function<void()> PokazPowierzchniowa;
  std::function<void()> UstawBiezacyPrzekroj;  // main window
  std::function<std::vector<std::string>()> NazwyMakro;
  std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)>
      ListyGlowne;  // L_LewPOL, L_PraPol
  std::function<void()> OtworzMakro;
  std::function<void()> OtworzNawierzchnie;
  // The main window's message pane.
  std::function<void(const std::string&)> Komunikat;
  // Marks a terrain point on the cross-section view (offset, elevation, layer text).
  std::function<void(double odc, double rze, const std::string& warstwa)> ZaznaczPunktTerenu;

  // Methods used by other parts.
  void WczytajPolowki(std::string& komunikat);
  // False when the chosen file was refused (komunikat says why, with the file and the line): the
  // project's half-section file and the lists stay as they were.
  bool OtworzPlikPolowek(std::string& komunikat);
  void PokazPolowki(int32_t nr);
  void PokazRzedne(int32_t nr);
  void PokazTeren(int32_t nr);
  // Grid font height h in pixels: rows h + 8, default column width trunc((h + 8) * 3.2).
  void UstawCzcionke(int32_t h);
  void ZapamietajFiltry(const std::string& lewy, const std::string& prawy);
  std::string WstawLewaPolowke(const std::string& nazwa);
  std::string WstawPrawaPolowke(const std::string& nazwa);

  // Handlers.
  void FormShow();
  void PC_WyborMetodyChange();
  void BB_NextClick();
  void BB_PrevClick();
  void CB_PikSelect();
  void B_ZamknijClick();
  void B_PrzerysPOWClick();
  void CB_PokazTerenIstClick();
  void SG_TerClick();
  void B_DefPolowekClick();
  void CB_FiltryClick();
  void B_FiltrujClick();
  void B_WstawZakres(bool prawa, bool normalna);
  void Aktualizuj(bool normalna);
  void Usun(bool prawa, bool normalna);

 protected:
  void showEvent(QShowEvent* e) override;
  // FormKeyUp: Enter in any control reads the names again and remembers the filters.
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Przesun(int32_t krok);
  void PokazMakro();
  bool PowierzchniaPrzyjeta();
  TfPPolowki* polowki_;
  bool zmianaStrony_ = false;
};

}  // namespace tarvo2
