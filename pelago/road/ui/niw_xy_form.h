// The XY profile editor TENiwXY: the three-column grid, the profile chooser and list buttons, the
// preview with pick, pan and zoom, and the point panel; a thin shell over TEdytorNiwXY.
#pragma once

#include <QDialog>

#include "pelago/road/niw_xy.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace plat {
class StringGrid;
class PaintBox;
}  // namespace plat

namespace pelago {

class TENiwXY : public QDialog {
  Q_OBJECT

 public:
  explicit TENiwXY(QWidget* parent = nullptr);

  plat::PaintBox* Podglad = nullptr;
  plat::StringGrid* SG_Niw = nullptr;
  QComboBox* CB_NazwaXY = nullptr;
  QLabel* ShapeNiw = nullptr;  // the profile's colour
  QToolButton* I_NiwPREV = nullptr;
  QToolButton* I_NiwNEXT = nullptr;
  QPushButton* B_DodajXY = nullptr;
  QPushButton* B_ZmienNazweXY = nullptr;
  QPushButton* B_UsunXY = nullptr;
  QComboBox* SkalaPion = nullptr;
  QComboBox* SkalaPoziom = nullptr;
  QCheckBox* CB_rTeren = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_Powrot = nullptr;
  QPushButton* B_Rezygnuj = nullptr;
  QLabel* StatusBar0 = nullptr;
  QLabel* StatusBar1 = nullptr;
  QWidget* P_Klik = nullptr;
  QLabel* L_X = nullptr;
  QLabel* L_Y = nullptr;
  QPushButton* B_WprowadzKlik = nullptr;
  QPushButton* B_close = nullptr;
  QMenu* Menu_NiwXY = nullptr;
  QMenu* MenuZoom = nullptr;
  // kept hidden: the terrain line along the route; the test data (no action)
  QPushButton* B_GenTerenTG = nullptr;
  QPushButton* B_DaneTestowe = nullptr;

  TEdytorNiwXY& E;

  void WypelnijTabele();
  void RysujPodglad();
  void FormShow();
  void B_PrzerysClick();
  void B_PowrotClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void DoModelu();
  void ZModelu();
  void Panel();
  bool wTrakcie_ = false;
  bool przesun_ = false, okno_ = false, przeciaganie_ = false, oknoStart_ = false;
  int32_t sx_ = 0, sy_ = 0;
  double cx_ = 0.0, cy_ = 0.0;
};

}  // namespace pelago
