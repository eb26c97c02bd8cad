// The data page of the main window ("Dane"): the grade-line, terrain and two additional-profile
// tables in their group boxes, with the profile combos and the pop-up menus. A thin shell over
// DaneStrony (tarvo2/profile/dane_tabele.h): every command copies the grids into the page
// state, runs the table routine and shows the state again.
//
// The main window embeds it and calls Wejdz() when the page is entered and after the project was
// replaced, Opusc() before another page is shown and before the project is replaced,
// UstawCzcionkiTabel() when the grid settings change; it sets
// onDodajNiweleteXY / onDodajNiweleteXYRO to the creation routines of the table forms.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QWidget>
#include <functional>

#include "common/platform/qt/string_grid.h"
#include "tarvo2/profile/dane_tabele.h"

namespace tarvo2 {

class StronaDanych : public QWidget {
  Q_OBJECT

 public:
  explicit StronaDanych(QWidget* parent = nullptr);

  QGroupBox* GB_Niw;
  QGroupBox* GB_Ter;
  QGroupBox* GB_Inna1;
  QGroupBox* GB_Inna2;
  plat::StringGrid* SG_Niw;
  plat::StringGrid* SG_Ter;
  plat::StringGrid* SG_Inna1;
  plat::StringGrid* SG_Inna2;
  QComboBox* CB_Inna1;
  QComboBox* CB_Inna2;
  QMenu* Menu_GNiw;
  QMenu* Menu_GTer;
  QMenu* Menu_Inna1;
  QMenu* PM_Inna2;

  // Menu items by their texts: for Menu_GNiw / Menu_GTer / Menu_Inna1 in menu order.
  QAction* Akcja(QMenu* menu, const QString& tekst) const;

  // Entering and leaving the page; Opusc is true when every edited table was taken.
  void Wejdz();
  bool Opusc();
  // A table was edited and not yet taken.
  bool Edytowana() const { return MaZmiany(dane_); }
  // Grid font height and extra width of the tables.
  void UstawCzcionkiTabel(int32_t h, int32_t dx);

  // Handlers.
  void SG_NiwKeyUp();
  void SG_TerKeyUp();
  void SG_Inna1KeyUp();
  void CB_Inna1Select();
  void CB_Inna2Change();
  void DodajniweletXY1Click();
  void DodajniweletXYRO1Click();

  DaneStrony& Dane() { return dane_; }
  // Grids into the page state and back.
  void DoStanu();
  void ZeStanu();

  std::function<void()> onDodajNiweleteXY;
  std::function<void()> onDodajNiweleteXYRO;

 private:
  void ZbudujMenu(QMenu* menu, TabelaDanych t);
  void Polecenie(TabelaDanych t, const QString& tekst);
  plat::StringGrid* Siatka(TabelaDanych t) const;
  void UstawUklad();

  DaneStrony dane_;
  int32_t h_ = 14;
  int32_t dx_ = 0;
  bool wypelnianie_ = false;
};

}  // namespace tarvo2
