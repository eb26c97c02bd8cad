// The two profile table forms: TEdycjaNiwXYROpis (main grade line and XYRO profiles) and
// TEdycjaNiweletXY (terrain line and XY profiles). Both show one line at a time in SG_Niw, mark
// edited rows, take the marked rows point by point through the profile edits, and manage the
// list of additional profiles with their drawing properties. The grid logic is
// tarvo2/profile/tabele_niwelet.h; the forms are shells over it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <functional>
#include <string>

#include "common/platform/color.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/profile/tabele_niwelet.h"

namespace tarvo2 {

// Shared body of the two forms.
class TEdycjaNiwBaza : public QDialog {
  Q_OBJECT

 public:
  TEdycjaNiwBaza(bool xyro, QWidget* parent);
  ~TEdycjaNiwBaza() override;

  // The name input form (question, text in and out); true when accepted. Tests replace it.
  static std::function<bool(const std::string& pytanie, std::string& tekst)> PytanieWprowadz;

  plat::StringGrid* SG_Niw;
  plat::StringGrid* SG_Dodatkowa;
  QPushButton* B_Wprowadz;
  QStatusBar* SB_Kom;
  QLabel* L_Numer;
  QLabel* L_Nazwa;
  QListWidget* LB_Lista;
  QPushButton* Button3;  // "Poprzednia"
  QPushButton* Button4;  // "Nastepna"
  QPushButton* B_NowaNiwel;
  QPushButton* B_Powrot;
  QGroupBox* GB_Wlasciwosci;
  QCheckBox* CB_Rysuj;
  QCheckBox* CB_PiszSpadki;
  QCheckBox* CB_PiszRzedne;
  QCheckBox* CB_PiszPik;
  QPushButton* ShapeNiw;
  QLineEdit* E_GrNiw;
  QCheckBox* CB_PokazInna;
  QComboBox* CB_NazwaInna;
  QMenu* PM_Siatka;

  int32_t Indeks() const { return indeks_; }
  LiniaTabeli Linia() const;

  void UstawTabele(int32_t h);
  void PokazNiwelete(int32_t i);
  TWynikWpisu SprawdzLiczby();
  TWynikWpisu SprawdzDane();
  void WprowadzZmiany();
  void WypelnijListy();
  void UsunNiwelete(int32_t j);
  void ZapiszWlasciwosci();

  // Handlers shared by both forms.
  void SG_NiwKeyPress();
  void SG_NiwKeyUp(uint16_t key);
  void SG_NiwSelectCell(int32_t row);
  void SG_NiwEnter();
  void SG_NiwExit();
  void B_WprowadzClick();
  void WstawWiersz();
  void UsunWiersz();
  void WstawSchowekKolumna();
  void PrzepiszDaneDoTekstu();
  void SprawdzPoprawnosc();
  // "Wstaw rzędne terenu z przekrojów" (false) / "Wstaw rzędne projektowane z przekrojów" (true).
  void RzedneZPrzekrojow(bool projektowane);
  void Button3Click();
  void Button4Click();
  void WybierzZListy(int32_t pozycja);  // mouse down in the profile list
  void M_UsunClick();
  void M_ZmienNazweClick();
  void B_PowrotClick();
  void CB_NazwaInnaChange();
  void CB_RysujMouseUp();
  void ShapeNiwMouseDown();
  virtual void B_NowaNiwelClick() = 0;

  // Status panel 0.
  std::string Status() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  virtual void DodajProfil() = 0;
  virtual int32_t LiczbaProfili() const = 0;
  void Przejdz(int32_t nowy);
  void UstawStatus(const std::string& s);
  void WypelnijWlasciwosci();

  bool xyro_;
  int32_t indeks_ = -1;
  int32_t wiersz_ = -1;   // pending-row tracker
  bool brudny_ = false;
  bool zamykanie_ = false;
  std::string status_;
  plat::TColor kolor_ = 0;  // colour of the swatch
  int32_t h_ = 14;          // grid font height
  QMetaObject::Connection fokus_;
};

class TEdycjaNiwXYROpis : public TEdycjaNiwBaza {
  Q_OBJECT

 public:
  explicit TEdycjaNiwXYROpis(QWidget* parent = nullptr);
  QLabel*& L_NazwaNiwXYRO = L_Nazwa;
  QListWidget*& LB_NiwXYRO = LB_Lista;
  // Asks a name and appends a new XYRO profile (also from the main window, form hidden).
  void DodajNiweleteXYRO();
  void B_NowaNiwelClick() override;

 protected:
  void DodajProfil() override { DodajNiweleteXYRO(); }
  int32_t LiczbaProfili() const override;
};

class TEdycjaNiweletXY : public TEdycjaNiwBaza {
  Q_OBJECT

 public:
  explicit TEdycjaNiweletXY(QWidget* parent = nullptr);
  QLabel*& L_NazwaNiwXY = L_Nazwa;
  QListWidget*& LB_NiwXY = LB_Lista;
  void DodajNiweleteXY();
  void B_NowaNiwelClick() override;

 protected:
  void DodajProfil() override { DodajNiweleteXY(); }
  int32_t LiczbaProfili() const override;
};

}  // namespace tarvo2
