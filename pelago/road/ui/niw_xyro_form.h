// "Edytor niwelety XYRO" (TENiwNN): the grid of vertices, the profile chooser and list buttons,
// the preview sheet with its mouse work (pick, pan, window and wheel zoom, hover readouts) and the
// point panel; a thin shell over TEdytorNiwNN.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "pelago/road/niw_xyro.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace plat {
class StringGrid;
class PaintBox;
}  // namespace plat

namespace pelago {

class TENiwNN : public QDialog {
  Q_OBJECT

 public:
  explicit TENiwNN(QWidget* parent = nullptr);

  plat::PaintBox* Podglad = nullptr;
  plat::StringGrid* SG_Niw = nullptr;
  QComboBox* CB_NazwaNN = nullptr;
  QToolButton* I_NiwPREV = nullptr;
  QToolButton* I_NiwNEXT = nullptr;
  QPushButton* B_DodajNN = nullptr;
  QPushButton* B_ZmienNazweNN = nullptr;
  QPushButton* B_UsunNN = nullptr;
  QPushButton* B_GenTerenTG = nullptr;
  QComboBox* SkalaPion = nullptr;
  QComboBox* SkalaPoziom = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_Rezygnuj = nullptr;
  QPushButton* B_Wprowadz = nullptr;
  QLabel* StatusBar0 = nullptr;
  QLabel* StatusBar1 = nullptr;
  QWidget* P_Klik = nullptr;
  QLabel* L_X = nullptr;
  QLabel* L_Y = nullptr;
  QLabel* L_R = nullptr;
  QPushButton* B_WprowadzKlik = nullptr;
  QPushButton* B_Close = nullptr;
  QMenu* Menu_NiwXYRO = nullptr;
  QMenu* MenuZoom = nullptr;
  QMenu* PM_Klik = nullptr;
  // The level shift and the test profile: a row kept hidden, shown and hidden again by Ctrl+F12
  // in the grid.
  QWidget* P_Narzedzia = nullptr;
  QLineEdit* E_dh = nullptr;
  QPushButton* B_RzePlus = nullptr;
  QPushButton* B_RzeMinus = nullptr;
  QPushButton* B_GenNiwel = nullptr;

  TEdytorNiwNN& E;

  // Fills the form from the current profile (the callers' WypelnijTabele).
  void WypelnijTabele();
  void RysujPodglad();

  void FormShow();
  void B_PrzerysClick();
  void B_WprowadzClick();
  void B_DodajNNClick();
  void B_UsunNNClick();
  void B_ZmienNazweNNClick();
  void CB_NazwaNNSelect();
  void B_WprowadzKlikClick();
  void Zmieskale1Click();
  void B_GenNiwelClick();

  // The mouse on the preview (pixels of the paint box).
  void PodgladMouseDown(int przycisk, unsigned stan, int32_t x, int32_t y);
  void PodgladMouseMove(unsigned stan, int32_t x, int32_t y);
  void PodgladMouseUp(int32_t x, int32_t y);
  bool trybPrzesun = false, trybOkno = false;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void DoModelu();
  void ZModelu();
  void PanelStrzalka(int ktora, int znak);
  void PokazPanel();
  bool wTrakcie_ = false;
  bool przeciaganie_ = false, oknoRozpoczete_ = false;
  int32_t startX_ = 0, startY_ = 0;
  double srodekX0_ = 0.0, srodekY0_ = 0.0;
};

}  // namespace pelago
