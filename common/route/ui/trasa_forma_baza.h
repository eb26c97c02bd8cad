// The route vertex table form of both programs: the grid SG_Wsp over the program's route table,
// the route-wide defaults, the default design parameters, the clothoid criteria panel, the
// pop-up row commands and the two buttons. Each program derives its TfTrasa: it adds its import
// group under the criteria panel, then calls UlozPrzyciski and UstawRozmiarCzcionki, and names its
// differences of look in TWygladFormyTrasy.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/jeden_zapis.h"
#include "common/route/trasa_tabela_baza.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace plat {
class StringGrid;
}

namespace trasa {

// What differs between the two programs' forms.
struct TWygladFormyTrasy {
  std::vector<const char*> Spadki;       // items of CB_SpL and CB_SpP
  std::vector<const char*> ParametryB;   // items of param_b
  const char* PodpisV = "";              // caption of VP_predkosc
  const char* PodpisP = "";              // caption of delta_p
  const char* PodpisK = "k";             // caption of param_k
  const char* PodpisB = "b";             // caption of param_b
  const char* PodpisI = "i";             // caption of Param_i
  const char* TytulKryteriow = "";       // the criteria group
  const char* Zero = "";                 // the criteria labels before a computation
  int32_t SzerokoscNaglowkow = 2;        // columns the two group captions of the criteria span
  const char* PodpisZamknij = "";        // caption of B_Zamknij
  // The settings column scrolls (its buttons below it) on screens lower than the form.
  bool Przewijanie = false;
  // The route-wide criterion switches the boxes W1..W8 write (null: a fixed box).
  uint8_t* Przelaczniki[8] = {};
};

class TfTrasaBaza : public QDialog {
  Q_OBJECT

 public:
  // The table lives as long as the form (a member of the derived form); the constructor does not
  // use it yet.
  TfTrasaBaza(TTabelaTrasyBaza& tabela, const TWygladFormyTrasy& wyglad, QWidget* parent);

  plat::StringGrid* SG_Wsp = nullptr;
  QLineEdit* E_PikPocz = nullptr;
  QComboBox* CB_aL = nullptr;
  QComboBox* CB_aP = nullptr;
  QComboBox* CB_SpL = nullptr;
  QComboBox* CB_SpP = nullptr;
  QLineEdit* E_SpDomysl = nullptr;
  QLineEdit* E_PoL_Dsl = nullptr;
  QLineEdit* E_PoP_Dsl = nullptr;
  QComboBox* VP_predkosc = nullptr;
  QComboBox* param_k = nullptr;
  QComboBox* delta_p = nullptr;
  QComboBox* param_b = nullptr;
  QLineEdit* Param_i = nullptr;
  QComboBox* Odsun_Hmin = nullptr;
  QComboBox* Odsun_Hmax = nullptr;
  QLabel* KlotkaW[8] = {};
  QCheckBox* CB_W[8] = {};
  QLabel* AminAmax = nullptr;
  QPushButton* ObliczKlotkiA = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_Zamknij = nullptr;
  QMenu* WspPlanMenu = nullptr;
  QAction* WstawWierszTrasa = nullptr;
  QAction* UsunWierszTrasa = nullptr;
  QAction* Wstawnropisyzprefiksem1 = nullptr;
  QAction* WstawIDzcada1 = nullptr;
  QAction* ZamieXY1 = nullptr;
  QAction* pm_OdwrocWpisy = nullptr;

  // The value-input dialog of the numbering command (question; prefix and start number in and
  // out; true on OK). The default shows a small dialog; tests replace it.
  std::function<bool(const std::string& pytanie, std::string& prefiks, std::string& od)>
      PytanieWprowadz;

  // Grid font size (program-wide size and grid margin).
  void UstawRozmiarCzcionki(int32_t rozmiar, int32_t margines = 0);
  void WypelnijTabele();

  // Handlers.
  void FormShow();
  void B_PrzerysClick();
  void B_ZamknijClick();
  void ObliczKlotkiAClick();
  void WstawWierszTrasaClick();
  void UsunWierszTrasaClick();
  void Wstawnropisyzprefiksem1Click();
  void WstawIDzcada1Click();
  void ZamieXY1Click();
  void pm_OdwrocWpisyClick();
  void SG_WspDblClick();

 protected:
  void showEvent(QShowEvent* e) override;
  // Enter presses the focused button only: Enter in the grid or in a field never presses a
  // button the dialog would take for its default one.
  void keyPressEvent(QKeyEvent* e) override;

  // The settings column, for the program's import group.
  QVBoxLayout* Panel() const { return prawa_; }
  // The two buttons (made here, after the import group, for the tab order) under the settings
  // column.
  void UlozPrzyciski();

  virtual void DoTabeli();  // grid and edits -> the table
  void ZTabeli();           // the table -> grid and edits
  // A command over the table: grid and edits into it, the command, the table back into them. One
  // at a time: while a command stores the table and its message box holds the focus, the grid's
  // focus-out and keys start no second store.
  template <class F>
  void NaTabeli(F&& f) {
    zapis_([&] {
      DoTabeli();
      f();
      ZTabeli();
    });
  }

  TTabelaTrasyBaza& tabela_;
  bool wTrakcie_ = false;
  plat::JedenZapis zapis_;

 private:
  bool przewijanie_ = false;
  const char* podpisZamknij_ = "";
  QVBoxLayout* kolumna_ = nullptr;
  QVBoxLayout* prawa_ = nullptr;
  QScrollArea* przewijanieUstawien_ = nullptr;
  QWidget* panelUstawien_ = nullptr;
};

}  // namespace trasa
