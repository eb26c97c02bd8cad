// The "Bitmapy" tab of the plan display options: the list of raster scans (add, make current,
// delete, change file), the switches of the scan layer and the placement of the current scan
// (insertion point, frame corners, width and height, moves). The arithmetic is in
// tarvo2/route/plan_skany.h; this tab moves the texts.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarvo2 {

class TBitmapyT : public QWidget {
  Q_OBJECT

 public:
  explicit TBitmapyT(QWidget* parent = nullptr);

  QPushButton* B_DodajSkan = nullptr;
  QListWidget* LB_ListaSkany = nullptr;
  QAction* M_UsunSkan = nullptr;
  QAction* M_WskazPlik = nullptr;
  QLabel* L_Sciezka = nullptr;
  QCheckBox* CB_Pokaz = nullptr;
  QCheckBox* CB_rRamki = nullptr;
  QCheckBox* CB_rPktWstaw = nullptr;
  QGroupBox* GB_Wlasciwosci = nullptr;
  QGroupBox* GB_Ustawienia = nullptr;
  QLabel* L_wlSkan_x1 = nullptr;
  QLabel* L_wlSkan_y1 = nullptr;
  QLabel* L_wlSkan_x2 = nullptr;
  QLabel* L_wlSkan_y2 = nullptr;
  QLabel* L_wlSkan_xb = nullptr;
  QLabel* L_wlSkan_yb = nullptr;
  QLabel* L_WidthHeight = nullptr;
  QLabel* L_Rozmiar = nullptr;
  QPushButton* B_WskazPunkt = nullptr;
  QPushButton* B_SkalaOdleglosc = nullptr;
  QPushButton* B_ZmienPunkt = nullptr;
  QPushButton* B_ZmienLD = nullptr;
  QPushButton* B_ZmienPG = nullptr;
  QPushButton* B_Szerokosc = nullptr;
  QPushButton* B_Wysokosc = nullptr;
  QPushButton* B_Resetuj = nullptr;
  QComboBox* CB_KrokWsp = nullptr;
  QPushButton* B_XPlus = nullptr;
  QPushButton* B_XMinus = nullptr;
  QPushButton* B_YPlus = nullptr;
  QPushButton* B_YMinus = nullptr;
  QComboBox* CB_wSkala = nullptr;
  QPushButton* B_PowiekszSkaluj = nullptr;
  QPushButton* B_PomniejszSkaluj = nullptr;

  // Closes the options dialog (picks on the plan follow).
  std::function<void()> Zamknij;

  // Fills the tab from the scan state.
  void Pokaz();
  void PokazDaneSkanu();
  void PokazGrupySkanu();
  void WypelnijListeSkanow();
  void DodajSkan();
  void WybierzZListy();
  void UsunSkan();
  void WskazPlik();
  void ZmienPunktWstawienia();
  void ZmienNaroznik(bool lewyDolny);
  void ZmienSzerokosc(bool szerokosc);
  void Resetuj();
  void Przesun(int dx, int dy);
  void Skaluj(bool powieksz);

 private:
  void Przerysuj();
};

}  // namespace tarvo2
