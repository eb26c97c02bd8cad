// "Arkusz przekroje": sheet size, margins and gaps, header and footer with fonts and alignment,
// first sheet number, one print job, the title-table switch; on close it places every
// cross-section on numbered sheets by the chosen layout mode and redraws the view.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/printer.h"
#include "tarvo2/sections/ekran_pp_uklad.h"

namespace tarvo2 {

class TfUstawPP : public QDialog {
  Q_OBJECT
 public:
  explicit TfUstawPP(QWidget* parent = nullptr);

  QLineEdit* E_MTop;
  QLineEdit* E_MBot;
  QLineEdit* E_MLef;
  QLineEdit* E_MRht;
  QLineEdit* E_dx;
  QLineEdit* E_dy;
  QRadioButton* RB_AutoArkusz;
  QRadioButton* RB_RecznieArkusz;
  QLineEdit* E_BArkusz;
  QLineEdit* E_HArkusz;
  QLabel* L_OpisArkuszAUTO;
  QCheckBox* CB_DoJedenPlik;
  QLineEdit* E_PoprawkaNR;
  std::array<QLineEdit*, 3> E_Nagl;
  std::array<QLineEdit*, 3> E_Stop;
  QRadioButton *RB_NL, *RB_NC, *RB_NR, *RB_SL, *RB_SC, *RB_SR;
  QPushButton* Button1;  // header font
  QPushButton* Button4;  // footer font
  QPushButton* Button2;  // printer setup
  QPushButton* Button3;  // display options
  QPushButton* Powrot;
  QCheckBox* CB_RysujTab;
  // the sheet title table: the block file's names, its placement and scales
  QComboBox* CB_NazwaTab;
  QPushButton* B_WczytajBlokiLista;
  QPushButton* BWstawBlok;
  QLineEdit* E_odc;
  QLineEdit* E_rzed;
  QComboBox* CB_wspX;
  QComboBox* CB_wspY;
  QRadioButton *RB_JedenPrzek, *RB_DwaPrzek, *RB_MaxKolumna, *RB_Max2Kolumny, *RB_Max;
  QFont FontNagl;
  QFont FontStop;

  // Printer metrics (default: the current printer), the printer setup and display options
  // dialogs, the font dialog, the sheet list of the main window and the redraw. Tests replace
  // them.
  std::function<plat::PrinterMetrics()> Drukarka;
  std::function<void()> UstawieniaDrukarki;
  std::function<void()> OpcjeWyswietlania;
  std::function<bool(QFont&)> WybierzCzcionke;
  std::function<void(const std::vector<std::string>&)> ListaArkuszy;
  // A line for the cross-section page's message pane (each section the layout puts beyond its
  // sheet's frame, before anything is printed).
  std::function<void(const std::string&)> Komunikat;
  std::function<void()> Przerysuj;

  TrybUkladuPP Tryb() const;
  void FormShow();
  void FormClose();
  void ZapiszMarginesy();
  void PokazArkuszDrukarki();
  void B_WczytajBlokiListaClick();
  void BWstawBlokClick();

 private:
  std::string plikTabelki_;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
};

}  // namespace tarvo2
