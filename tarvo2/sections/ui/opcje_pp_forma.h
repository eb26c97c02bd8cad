// "Opcje wyświetlania przekrojów": what the cross-section view draws and how (elements and fills,
// neighbours, scales, ordinate-table rows and text sizes, labels, the sheet, every colour and
// line width). The controls mirror the settings; every apply writes all of them back, derives
// the table height, marks the current section for recomputation and redraws the view.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/platform/color.h"
#include "common/platform/printer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace tarvo2 {

class TOpcjeWyswietlaniaPrzekrojow : public QDialog {
  Q_OBJECT
 public:
  explicit TOpcjeWyswietlaniaPrzekrojow(QWidget* parent = nullptr);

  QTabWidget* PC_Opcje = nullptr;
  QComboBox* SkalaPoziom = nullptr;
  QComboBox* SkalaPion = nullptr;
  QScrollBar* SB_WspAkso = nullptr;
  QLabel* L_WspAkso = nullptr;
  QPushButton* L_wlPP_typNasDow = nullptr;
  QLabel* L_OpisArkuszAUTO = nullptr;
  QRadioButton *RB_Humus_m3 = nullptr, *RB_Humus_m2 = nullptr;
  QRadioButton *RB_TerProj = nullptr, *RB_RoznicaWykNas = nullptr, *RB_RoznicaNawPROJ = nullptr;
  QRadioButton *RB_rArkuszAuto = nullptr, *RB_rArkuszUser = nullptr;
  QLineEdit* E_PrOpis = nullptr;
  QPushButton *B_Przerys = nullptr, *B_Zamknij = nullptr;

  // A control by its name (nullptr when none).
  QWidget* Kontrolka(const std::string& nazwa) const;
  plat::TColor KolorPola(const std::string& nazwa) const;

  // The printer's page (default: the current printer); the redraw of the view.
  std::function<plat::PrinterMetrics()> Drukarka;
  std::function<void()> Przerysuj;

  void FormShow();
  void ZastosujOpcje();
  void PokazWypelnienia();
  void PokazArkuszDrukarki();
  void UstawCzarneClick();
  void ZmienKolorResetClick();
  void B_PrzerysClick();
  // "+" / "-" of the value sizes (opisy) or of the titles; the defaults of all five.
  void KrokRozmiarow(bool tytuly, bool wiekszy);
  void RozmiaryDomyslne();
  // Click of a colour swatch: the colour dialog, OK gives the swatch the colour (line colours
  // apply at once).
  void KliknijKolor(const std::string& nazwa);

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void UstawKolor(const std::string& nazwa, plat::TColor k);
  void GrafikiClick();
  void WlaczGrupe();
  std::map<std::string, QWidget*> kontrolki_;
  std::map<std::string, plat::TColor> kolory_;
  std::vector<QWidget*> wypelnieniaGrupy_;
};

}  // namespace tarvo2
