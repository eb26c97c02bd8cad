// The plan display options dialog TOpcjeT: five tabs of controls built from the table of option
// fields, colour shapes, the works chainages, the contour bounds and the size buttons.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "common/platform/color.h"
#include "common/platform/qt/teksty_pokazane.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace tarvo2 {

class TBitmapyT;

class TOpcjeT : public QDialog {
  Q_OBJECT

 public:
  explicit TOpcjeT(QWidget* parent = nullptr);

  QTabWidget* PC_Opcje = nullptr;
  QPushButton* B_Zamknij = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_KoloryDomyslne = nullptr;
  QLineEdit* E_PikPoczOpra = nullptr;
  QLineEdit* E_PikKoncOpra = nullptr;
  QLineEdit* E_hmin = nullptr;
  QLineEdit* E_hmax = nullptr;
  QRadioButton* RB_wspOpisZTabeli = nullptr;
  QRadioButton* RB_WspOznaczenie = nullptr;
  QRadioButton* RB_KolorLegenda = nullptr;
  QRadioButton* RB_KolorStaly = nullptr;
  QScrollBar* SB_wlNMT_hpkt = nullptr;
  TBitmapyT* Bitmapy = nullptr;  // the "Bitmapy" tab

  // Control of an option field by its name (nullptr when none).
  QWidget* Kontrolka(const std::string& nazwa) const;
  // Shape colour (taken into its field at the next apply).
  plat::TColor KolorKsztaltu(const std::string& nazwa) const;

  // The scan tab's store of the current scan (Part of the scans); empty: nothing.
  std::function<void()> ZapamietajSkan;

  void WypelnijKontrolki();
  void ZapiszOpcje();
  void KoloryDomyslne();
  void PokazOpcjeOpisuZalomow(bool pokaz);
  // Click of a colour shape: the colour dialog, OK gives the shape the colour.
  void KliknijKsztalt(const std::string& nazwa);
  // The +/- buttons by name (factor 1.05 for B_Powieksz..., 0.95 for B_Pomniejsz...).
  void PrzyciskRozmiaru(const std::string& nazwa);
  void B_PrzerysClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The texts the edits were last filled with: an edit still holding its text is not read back,
  // so that a store with no edit keeps the project's values (digits beyond the edit's, an
  // unset contour range) as they are.
  plat::TekstyPokazane pokazane_;
  void UstawKsztalt(const std::string& nazwa, plat::TColor k);
  void ZastosujIPrzerysuj();
  std::map<std::string, QWidget*> kontrolki_;
  std::map<std::string, plat::TColor> ksztalty_;
  double krokPrzyciskow_ = 0.05;
};

}  // namespace tarvo2
