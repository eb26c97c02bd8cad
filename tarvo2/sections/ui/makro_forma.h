// TfPMakro: the macro-levelling form. Half templates typed in a 10-column grid (length and slope
// of each segment), named, stored and listed for the program run; the starter templates; the
// default left and right template and dh the sections fall back on; the macro fills switch; and
// "Przerys Makro", which computes the current section's macro line and redraws the view.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfPMakro : public QDialog {
  Q_OBJECT

 public:
  explicit TfPMakro(QWidget* parent = nullptr);

  QLineEdit* E_Nazwa = nullptr;
  plat::StringGrid* SG_MPol = nullptr;
  QMenu* M_MPol = nullptr;
  QListWidget* L_MPol = nullptr;
  QComboBox* CB_MakroLewa = nullptr;
  QComboBox* CB_MakroPrawa = nullptr;
  QLineEdit* E_dh = nullptr;
  QCheckBox* CB_WykopNasyp = nullptr;
  QPushButton* B_Nowa = nullptr;
  QPushButton* B_DodajZmien = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* B_info = nullptr;
  QPushButton* B_ObliczMakro = nullptr;
  QPushButton* B_Wyjscie = nullptr;
  QStatusBar* StatusBar1 = nullptr;

  // Redraw of the cross-section view (unset: none); opening a help document of the program
  // folder ("IPdfs/MAKRO.pdf").
  std::function<void()> Przerysuj;
  std::function<void(const std::string& plik)> OtworzPomoc;

  void FormShow();
  void FormClose();
  void B_ObliczMakroClick();
  void B_NowaClick();
  void L_MPolClick();
  void B_DodajZmienClick();
  void Button1Click();
  void WstawKOLClick();
  void UsunKolClick();
  void OdswiezListe();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  // What an insert pushed past the grid's last column; the next delete brings it back.
  std::array<std::string, 2> zaKrawedzia_{};
};

}  // namespace tarvo2
