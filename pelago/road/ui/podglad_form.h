// "PrzekrojPodglad" (TPrzekrojPodglad, "Podgląd"): the modal preview of one cross-section in one
// of four views (podglad_pp.h): station stepping of the half-section view, the elimination of
// the profile view, the distance coefficient of the parallel view, zoom and pan.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "common/platform/qt/paint_box.h"
#include "pelago/core/geometria_typy.h"

namespace pelago {

class TPrzekrojPodglad : public QDialog {
  Q_OBJECT
 public:
  explicit TPrzekrojPodglad(QWidget* parent = nullptr);

  // Shows the window modally (tests replace it).
  std::function<void()> PokazModalnie = [this] { exec(); };
  // The station report of the route ("Info").
  std::function<void()> InfoTrasa;

  plat::PaintBox* Rys;
  QPushButton* Powrot;
  QLabel *Status1, *Status2;
  QWidget* P_Polowki;
  QComboBox* CB_Pik;
  QPushButton *B_Prev_PIK, *B_Next_PIK, *B_InfoTrasa;
  QComboBox* CB_KrokPolowki;
  QRadioButton *RB_ZPolowek, *RB_ZTrojPROJ;
  QWidget* P_Niweleta;
  QCheckBox* CB_NiwEliminacja;
  QScrollBar *SB_hdop, *SB_lmax;
  QLabel *L_HElim, *L_LElim;
  QPushButton* B_Odswiez;
  QWidget* P_ISTN;
  QScrollBar* SB_WspOdl;
  QLabel* L_wspodl;

  // Entry points of the main window.
  void PokazOkno();
  void PokazPrzekrojPolowek(double s);
  void PokazLinie(const TPunktXY& a, const TPunktXY& b, bool rownolegle);
  void Przerysuj();
  void PokazPanele();
  void B_Next_PIKClick();
  void B_Prev_PIKClick();
  void CB_PikSelect();

 private:
  bool przesuwanie_ = false;
  int32_t startX_ = 0, startY_ = 0;
  double startCX_ = 0, startCY_ = 0;
};

// The half-section view at station s (the main window's station pick).
void PokazPolowkiNaPik(TPrzekrojPodglad& okno, double s);

}  // namespace pelago
