// "Opcje wyświetlania niweleta" (TOpcjeN): every display setting of the profile sheet. Controls
// carry the names of the settings' controls; each showing reloads them from the settings and an
// apply (Zastosuj) reads them back with their conversions and limits, then redraws.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/platform/printer.h"

namespace tarvo2 {

class TOpcjeN : public QDialog {
  Q_OBJECT
 public:
  explicit TOpcjeN(QWidget* parent = nullptr);

  // Pages of PC_WlasciwosciRysNiw.
  enum Strona { sTabelka = 0, sElementy = 1, sOpisy = 2, sKolory = 3 };
  QTabWidget* PC_WlasciwosciRysNiw;
  // Shows the form modally, first turning to the given page (other numbers keep the page shown
  // last); returns the modal result.
  int PokazNaStronie(int strona = -1);

  // Number fields by control name (QComboBox editable or QLineEdit).
  QWidget* Pole(const std::string& nazwa) const;
  QString Tekst(const std::string& nazwa) const;
  void UstawTekst(const std::string& nazwa, const QString& t);
  QCheckBox* Przelacznik(const std::string& nazwa) const;

  QComboBox* SkalaPion;
  QComboBox* SkalaPoziom;
  QComboBox* CB_kGNiw_hYPP;
  QComboBox* CB_LTab;
  QComboBox* CB_hTabWierzcholek;
  QLineEdit* E_PPRecznie;
  QRadioButton* RB_PPAuto;
  QRadioButton* RB_PPRecznie;
  QRadioButton* RB_PPZmienny;  // the variable reference level, a switch beside AUTO / typed
  QCheckBox* CB_BezGrubosciEkran;
  QCheckBox* CB_DowPik;
  QRadioButton* RB_ArkuszUser;
  QRadioButton* RB_ArkuszAuto;
  QLabel* L_PP;
  QLabel* L_OpisArkuszAUTO;
  QComboBox* CB_Dow1;
  QComboBox* CB_Dow2;
  QLabel* L_Dow1;
  QLabel* L_Dow2;
  QTableWidget* SG_PP;
  QMenu* PopupMenuPP;       // the grid's pop-up menu
  QAction* Wstawwiersz1;    // "Wstaw wiersz"
  QAction* Usuwiersz1;      // "Usuń wiersz"
  // Step buttons by name (B_powieksz_xo, B_PomniejszOpisy, ...).
  std::map<std::string, QPushButton*> PrzyciskiKrokow;
  QPushButton* B_WprowadzPP;
  QPushButton* Powrot;
  QPushButton* B_Przerys;
  QPushButton* Button1;            // "Wartości domyślne"
  QPushButton* ZmienKolorReset;    // "Kolory domyślne"
  QPushButton* UstawCzarne;        // "Wszystkie czarne"
  // Colour samples by name (S_kNiw, sKra, Shape_RzeNiw, ...): the colour they show.
  std::map<std::string, int32_t> Probki;
  // The sample buttons by name; a click opens the colour choice preset with the sample's colour.
  std::map<std::string, QPushButton*> PrzyciskiProbek;
  // Colour choice (default: the Qt colour dialog); false when the user cancels.
  std::function<bool(int32_t& kolor)> WybierzKolor;
  void KliknijProbke(const std::string& nazwa);
  void PokazProbki();

  // Printer metrics for the automatic sheet label; the profile redraw after an apply.
  std::function<plat::PrinterMetrics()> Drukarka;
  std::function<void()> PrzerysujNiwelete;

  void FormShow();
  void Zastosuj();
  void PokazTabelePP();
  void PrzyjmijTabelePP();
  void PokazDowol1();
  void PokazDowol2();
  void CB_Dow1Change();
  void CB_Dow2Change();
  void Krok(const std::string& przycisk);  // step buttons by name
  void Wstawwiersz1Click();
  void Usuwiersz1Click();
  void PokazPP();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::map<std::string, QWidget*> pola_;
  std::map<std::string, QCheckBox*> przelaczniki_;
};

}  // namespace tarvo2
