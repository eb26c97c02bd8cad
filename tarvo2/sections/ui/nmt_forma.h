// The terrain-model dialog TfNMT ("NMT"): reading a Pelago model (and its route), the model's
// information panes, and its work on the profile's terrain line and the sections' terrain; and
// the sampling settings dialog TfUstawNMT ("Ustawienia generowania punktów NMT"). Thin shells
// over tarvo2/project/nmt_plik.h and tarvo2/sections/nmt_probkowanie.h; the windows the dialog
// opens (notes, report, section list, the plan) are hooks the program installs.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/project/nmt_plik.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace tarvo2 {

class TfUstawNMT : public QDialog {
  Q_OBJECT

 public:
  explicit TfUstawNMT(QWidget* parent = nullptr);

  QRadioButton* RB_Auto = nullptr;
  QRadioButton* RB_AutoWskaz = nullptr;
  QRadioButton* RB_Wskaz = nullptr;
  QComboBox* CB_OdcMin = nullptr;
  QComboBox* CB_OdcMax = nullptr;
  QTableWidget* SG_ListaOdc = nullptr;
  QPushButton* B_Zamknij = nullptr;

  void PokazUstawienia();
  void ZapiszUstawienia();
  void UstawCzcionke(int32_t h);
  // Every box as wide as the values it may show: the offsets' combos for the widest stored
  // value and their own text, each column of the list for its value.
  void DopasujSzerokosci();
  void DopasujKolumne(int k);

 protected:
  void done(int r) override;
};

class TfNMT : public QDialog {
  Q_OBJECT

 public:
  explicit TfNMT(QWidget* parent = nullptr);

  // ---- information and reading ----
  QLabel* L_SciezkaDoPliku = nullptr;
  QLabel* I_iWspNMT = nullptr;
  QLabel* L_iLinieNMT = nullptr;
  QLabel* L_iTroNMT = nullptr;
  QLabel* LabMinX = nullptr;
  QLabel* LabMaxX = nullptr;
  QLabel* LabMinY = nullptr;
  QLabel* LabMaxY = nullptr;
  QLabel* LabMinZ = nullptr;
  QLabel* LabMaxZ = nullptr;
  QPlainTextEdit* WczytanePunkty = nullptr;
  QLabel* TMinX = nullptr;
  QLabel* TMaxX = nullptr;
  QLabel* TMinY = nullptr;
  QLabel* TMaxY = nullptr;
  QLabel* OpisWspol = nullptr;
  QPlainTextEdit* WczytanaTrasa = nullptr;
  QPushButton* WczytajNMT = nullptr;
  QPushButton* Button2 = nullptr;
  QCheckBox* CB_zTrasa = nullptr;
  QPushButton* B_OdswiezNMT = nullptr;

  // ---- profile ----
  QGroupBox* GB_Niweleta = nullptr;
  QPushButton* WstawTerenDoNiwelety = nullptr;
  QCheckBox* CB_NiwEliminacja = nullptr;
  QPushButton* B_PokazPodgladNiwel = nullptr;
  QPushButton* B_PokazListaNiwel = nullptr;
  QCheckBox* CB_WstawPoczKoncGNiw = nullptr;
  QLabel* ST_N1 = nullptr;
  QLabel* ST_N2 = nullptr;
  QLabel* L_hdop = nullptr;
  QLabel* L_Lmax = nullptr;
  QScrollBar* SB_hdop = nullptr;
  QScrollBar* SB_lmax = nullptr;

  // ---- sections ----
  QGroupBox* GB_Przekroje = nullptr;
  QPushButton* B_WstawPP = nullptr;
  QLabel* L_NMTUstawienia1 = nullptr;
  QLabel* L_NMTUstawienia2 = nullptr;
  QPushButton* B_UstawNMT = nullptr;
  QCheckBox* CB_PP_Eliminacja = nullptr;
  QLabel* ST_PP1 = nullptr;
  QLabel* ST_PP2 = nullptr;
  QLabel* l_PP_Hdop = nullptr;
  QLabel* l_PP_lmax = nullptr;
  QScrollBar* SB_PP_hdop = nullptr;
  QScrollBar* SB_PP_lmax = nullptr;
  QCheckBox* CB_AllPP = nullptr;
  QLabel* ST_Pik1 = nullptr;
  QComboBox* CB_PikStart = nullptr;
  QLabel* ST_Pik2 = nullptr;
  QComboBox* CB_PikKoniec = nullptr;
  QPushButton* B_PikMaxy = nullptr;
  QPushButton* B_PokazListePP = nullptr;
  QPushButton* B_ListaPP = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* L_Progress = nullptr;
  QPushButton* B_Zamknij = nullptr;

  // ---- what the program does for the dialog (each may be empty) ----
  // The notes window with these lines; true when left with "Kontynuacja".
  std::function<bool(const std::vector<std::string>& linie)> Notki;
  // The report window: lines, font name and height; shown modally.
  std::function<void(const std::vector<std::string>& linie, const std::string& czcionka,
                     int32_t wysokosc)>
      Raport;
  std::function<void()> PrzerysujPlan;
  std::function<void()> ZoomWszystko;
  std::function<void()> PrzeliczNiwelety;
  std::function<void()> ListaPrzekrojow;
  // The project name and the main window's caption for the report headers.
  std::function<std::string()> NazwaProjektu;
  std::function<std::string()> TytulOkna;

  // ---- handlers ----
  void WczytajNMTClick();
  void Button2Click();
  void B_OdswiezNMTClick();
  void PokazDaneNMT();
  void UstawWidok();
  void PokazZakresPP(bool widoczny);
  void Otwarcie();  // FormShow
  void WstawTerenDoNiweletyClick();
  void B_PokazPodgladNiwelClick();
  void B_PokazListaNiwelClick();
  void B_WstawPPClick();
  void B_PokazListePPClick();
  void B_PikMaxyClick();
  void B_UstawNMTClick();
  void B_ListaPPClick();
  void SB_hdopChange();
  void SB_PP_hdopChange();
  // The scroll bars after a read that brought thinning options.
  void UstawOpcjeZPliku(const nmtplik::OpcjeNMT& o, bool starszy);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool CzytajTeren(const std::string& sciezka, const std::string& rodzaj);
  bool CzytajTrase(const std::string& sciezka, const std::string& rodzaj);
  void Zakres(double& od, double& do_, double& lewa, double& prawa) const;
  void WypelnijZakresy();
  void Postep(bool widoczny, int32_t maks = 0);
};

}  // namespace tarvo2
