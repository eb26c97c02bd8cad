// The XY profile editor TENiwXY: the three-column grid, the profile chooser and list buttons, the
// preview with pick, pan and zoom, and the point panel; a thin shell over TEdytorNiwXY on the
// windows both profile editors share.
#pragma once

#include "pelago/road/niw_xy.h"
#include "pelago/road/ui/niw_forma.h"

class QCheckBox;

namespace pelago {

class TENiwXY : public TFormaNiwelety {
  Q_OBJECT

 public:
  explicit TENiwXY(QWidget* parent = nullptr);

  QComboBox* CB_NazwaXY = nullptr;
  QLabel* ShapeNiw = nullptr;  // the profile's colour
  QPushButton* B_DodajXY = nullptr;
  QPushButton* B_ZmienNazweXY = nullptr;
  QPushButton* B_UsunXY = nullptr;
  QCheckBox* CB_rTeren = nullptr;
  QPushButton* B_Powrot = nullptr;
  QPushButton* B_close = nullptr;
  QMenu* Menu_NiwXY = nullptr;
  // kept hidden: the terrain line along the route; the test data (no action)
  QPushButton* B_GenTerenTG = nullptr;
  QPushButton* B_DaneTestowe = nullptr;

  TEdytorNiwXY& E;

  void FormShow() override;
  void B_PowrotClick();

 protected:
  void ZModelu() override;
  void SiatkaZmieniona() override { E.ZapisanaNXY = 0; }
  // station or level by 0.01, with Shift 0.1, with Shift+Ctrl 1
  void StrzalkaPanelu(int ktora, int znak) override;
  void WskazaniePunktu(int32_t x, int32_t y) override;

 private:
  void Panel();
};

}  // namespace pelago
