// The additional-profile editors: TENiwNN ("Edytor niwelety XYRO") and TENiwXY (XY profiles).
// Each shows the profile open in it in SG_Niw beside the preview sheet Podglad, with the name
// box, the profile arrows, add, rename and delete, the grid menu, the preview menu with zoom,
// pan, the zoom rectangle and the pointing modes, and the point panel P_Klik. The logic is
// tarvo2/profile/edytory_niwelet.h and podglad_edytora.h; the forms are shells over it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <string>

#include "common/platform/jeden_zapis.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/profile/podglad_edytora.h"

namespace tarvo2 {

class TEdytorNiwBaza : public QDialog {
  Q_OBJECT

 public:
  TEdytorNiwBaza(bool xy, QWidget* parent);

  plat::StringGrid* SG_Niw;
  QComboBox* CB_Nazwa;
  QPushButton* I_NiwPREV;
  QPushButton* I_NiwNEXT;
  QPushButton* B_Dodaj;
  QPushButton* B_ZmienNazwe;
  QPushButton* B_Usun;
  QPushButton* B_Przerys;
  QPushButton* B_Wprowadz;  // "Wprowadź (wyjście)"
  QPushButton* B_Rezygnuj;
  QCheckBox* CB_rTeren;
  QCheckBox* CB_rGNiw;
  QComboBox* SkalaPoziom;
  QComboBox* SkalaPion;
  plat::PaintBox* Podglad;
  QStatusBar* StatusBar1;
  QLabel* Panel0;
  QLabel* Panel1;
  QMenu* Menu_Niw;
  QMenu* MenuZoom;
  QWidget* P_Klik;
  QLabel* L_X;
  QLabel* L_Y;
  QLabel* L_R;
  QPushButton* I_Prev;
  QPushButton* I_Next;
  QPushButton* I_Dol;
  QPushButton* I_Gora;
  QPushButton* I_RDol;
  QPushButton* I_RGora;
  QPushButton* B_WprowadzKlik;
  QPushButton* Button1;
  QMenu* PM_Klik = nullptr;  // XYRO: levels of the profile and the terrain at the panel's chainage

  TPodgladEdytora& PodgladStan() { return podglad_; }
  bool Zsynchronizowana() const { return zsynchronizowana_; }

  // Before showing: the first profile made current, the grid filled, the range computed.
  void Przygotuj();
  void WypelnijTabele();
  void Rysuj();
  // Handlers.
  void B_PrzerysClick();
  void B_WprowadzClick();
  void B_DodajClick();
  void B_ZmienNazweClick();
  void B_UsunClick();
  void ZmienNiwelete(int32_t nowy);
  void SG_NiwKeyUp(uint16_t key);
  void WstawWiersz();
  void UsunWiersz();
  void WstawSchowek(const std::string& tekst);
  void PrzepiszDaneDoTekstu();
  void SprawdzPoprawnosc();
  void ZrobKopie();
  // The preview's mouse work (pixels of the paint box).
  void MyszDol(plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y);
  void MyszRuch(plat::ShiftState s, int32_t x, int32_t y);
  void MyszGora(plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y);
  // The pointing modes of MenuZoom (1 add, 2 edit, 3 delete).
  void Wskazywanie(int32_t tryb);
  // The point panel: arrow k (0 prev, 1 next, 2 down, 3 up, 4 radius down, 5 radius up).
  void Strzalka(int32_t k, plat::ShiftState s);
  void B_WprowadzKlikClick();
  void UsunPunkt(int32_t k, bool pytaj);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  int32_t Biezacy() const;
  int32_t Ilosc() const;
  void Wybierz(int32_t i);
  void WypelnijNazwy();
  TWynikWpisu Wprowadz(plat::StringTable& t);
  bool Zapisz();
  void Status1(const std::string& t);
  void PokazPunkt();

  bool xy_;
  bool zsynchronizowana_ = true;
  // The keys that store (Enter, F4) handed to the buttons act on their release only when pressed
  // on the button too (the grid keeps that rule itself).
  plat::WcisnieteKlawisze klawiszePrzyciskow_;
  TPodgladEdytora podglad_;
  int32_t okno_x_ = 0, okno_y_ = 0;
  QHBoxLayout* rzadProfili_ = nullptr;
};

class TENiwNN : public TEdytorNiwBaza {
  Q_OBJECT
 public:
  explicit TENiwNN(QWidget* parent = nullptr);
  QComboBox*& CB_NazwaNN = CB_Nazwa;
  QPushButton*& B_DodajNN = B_Dodaj;
  QPushButton*& B_ZmienNazweNN = B_ZmienNazwe;
  QPushButton*& B_UsunNN = B_Usun;
  QPushButton* s_kolor;
};

class TENiwXY : public TEdytorNiwBaza {
  Q_OBJECT
 public:
  explicit TENiwXY(QWidget* parent = nullptr);
  QComboBox*& CB_NazwaXY = CB_Nazwa;
  QPushButton*& B_DodajXY = B_Dodaj;
  QPushButton*& B_ZmienNazweXY = B_ZmienNazwe;
  QPushButton*& B_UsunXY = B_Usun;
  QPushButton*& B_Powrot = B_Wprowadz;
  QPushButton* ShapeNiw;
};

}  // namespace tarvo2
