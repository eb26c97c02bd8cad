// "Edytor niwelety XYRO" (TENiwNN): the grid of vertices, the profile chooser and list buttons,
// the preview sheet with its mouse work (pick, pan, window and wheel zoom, hover readouts) and the
// point panel; a thin shell over TEdytorNiwNN on the windows both profile editors share.
#pragma once

#include "pelago/road/niw_xyro.h"
#include "pelago/road/ui/niw_forma.h"

class QLineEdit;

namespace pelago {

class TENiwNN : public TFormaNiwelety {
  Q_OBJECT

 public:
  explicit TENiwNN(QWidget* parent = nullptr);

  QComboBox* CB_NazwaNN = nullptr;
  QPushButton* B_DodajNN = nullptr;
  QPushButton* B_ZmienNazweNN = nullptr;
  QPushButton* B_UsunNN = nullptr;
  QPushButton* B_GenTerenTG = nullptr;
  QPushButton* B_Wprowadz = nullptr;
  QLabel* L_R = nullptr;
  QPushButton* B_Close = nullptr;
  QMenu* Menu_NiwXYRO = nullptr;
  QMenu* PM_Klik = nullptr;
  // The level shift and the test profile: a row kept hidden, shown and hidden again by Ctrl+F12
  // in the grid.
  QWidget* P_Narzedzia = nullptr;
  QLineEdit* E_dh = nullptr;
  QPushButton* B_RzePlus = nullptr;
  QPushButton* B_RzeMinus = nullptr;
  QPushButton* B_GenNiwel = nullptr;

  TEdytorNiwNN& E;

  // The sheet, and the status of the profile under it.
  void RysujPodglad() override;

  void FormShow() override;
  void B_WprowadzClick();
  void B_DodajNNClick();
  void B_UsunNNClick();
  void B_ZmienNazweNNClick();
  void CB_NazwaNNSelect();
  void Zmieskale1Click();
  void B_GenNiwelClick();

 protected:
  void ZModelu() override;
  void SiatkaZmieniona() override { E.ZapisanaNN = 0; }
  // Ctrl+F12: the level shift and test profile row
  bool KlawiszSiatki(uint16_t key, unsigned stan) override;
  // station or level by 0.01 (Shift 0.1, Shift+Ctrl 1), radius by 10 (100, 1000)
  void StrzalkaPanelu(int ktora, int znak) override;
  void WskazaniePunktu(int32_t x, int32_t y) override;

 private:
  void PokazPanel();
};

}  // namespace pelago
