// What the XYRO and XY profile editors' windows (TENiwNN, TENiwXY) share: the preview with its
// point panel and status line, the profile chooser, list buttons and scales, the grid with its
// keys and marks, the preview's mouse work (pick through the editor, pan, window and wheel zoom,
// the hover marks and the Shift readout) and the copies of the grid to and from the editor's
// model. Each window adds its own buttons, menus and handlers and tells the base how its grid is
// marked changed, how its panel arrows step and what a click in a pick mode does.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pelago/road/niw_edytor.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace plat {
class StringGrid;
class PaintBox;
}  // namespace plat

namespace pelago {

// How the window is laid out where the two editors differ.
struct UkladFormyNiwelety {
  const char* nazwa;                    // object name of the window
  const char* tytul;                    // caption before a profile is shown
  const char* nazwaWyboru;              // the profile chooser's name
  std::vector<const char*> wartosci;    // the point panel's value labels
  const char* nazwaZamknij;             // the panel's close button
  std::vector<std::pair<const char*, const char*>> lista;  // list buttons: name, text
  std::pair<const char*, const char*> wprowadz;           // the storing button: name, text
  bool autoDomyslne;                    // list and panel buttons take Enter when focused
};

class TFormaNiwelety : public QDialog {
  Q_OBJECT

 public:
  using Tryb = TEdytorNiwelety::Tryb;

  plat::PaintBox* Podglad = nullptr;
  plat::StringGrid* SG_Niw = nullptr;
  QToolButton* I_NiwPREV = nullptr;
  QToolButton* I_NiwNEXT = nullptr;
  QComboBox* SkalaPion = nullptr;
  QComboBox* SkalaPoziom = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_Rezygnuj = nullptr;
  QLabel* StatusBar0 = nullptr;
  QLabel* StatusBar1 = nullptr;
  QWidget* P_Klik = nullptr;
  QLabel* L_X = nullptr;
  QLabel* L_Y = nullptr;
  QPushButton* B_WprowadzKlik = nullptr;
  QMenu* MenuZoom = nullptr;

  // Fills the form from the current profile.
  void WypelnijTabele();
  // The sheet drawn on the paint box's bitmap at its size.
  virtual void RysujPodglad();
  virtual void FormShow() = 0;
  void B_PrzerysClick();
  // After the model was replaced: the preview's terrain line is the new model's, and no pick
  // mode or picked point of a profile of the model before is left (the point panel hidden).
  void ModelZastapiony();
  // The preview's mouse work: pan (menu "Przesuń" or the middle button), window zoom ("Okno").
  bool trybPrzesun = false, trybOkno = false;

 protected:
  TFormaNiwelety(TEdytorNiwelety& e, const UkladFormyNiwelety& u, QWidget* parent);

  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

  // The grid's texts and current cell into the model, and back (the grid's own events quiet).
  void DoModelu();
  void SiatkaZModelu();
  // Everything the form shows of the model: grid, caption, chooser, status line.
  virtual void ZModelu() = 0;
  // The grid typed into: the working copy is no longer the stored one.
  virtual void SiatkaZmieniona() = 0;
  // A key released in the grid beyond the shared ones (F4, Enter, Esc, F10); true when taken.
  virtual bool KlawiszSiatki(uint16_t, unsigned) { return false; }
  // The point panel's arrow (ktora: the value row; znak -1 or 1).
  virtual void StrzalkaPanelu(int ktora, int znak) = 0;
  // A left click on the preview in a pick mode.
  virtual void WskazaniePunktu(int32_t x, int32_t y) = 0;

  // A push button of the form.
  static QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst, bool autoDomyslny);
  // A menu item with its object name and action.
  QAction* Akcja(QMenu* m, const char* nazwa, const char* tekst, std::function<void()> f);
  // The pick-mode items of the preview menu.
  void AkcjaTrybu(QMenu* m, const char* nazwa, const char* tekst, TEdytorNiwelety::Tryb t);
  // "Przesuń", "Okno" and "Wszystko" of the preview menu.
  void AkcjeWidoku(QMenu* m);
  // An action on the grid: the grid into the model, the action, the form from the model (and the
  // sheet redrawn when asked).
  std::function<void()> NaSiatce(std::function<void()> f, bool przerysuj);
  // The arrow's step by the modifiers held: none, Shift, Shift+Ctrl.
  static double KrokStrzalki(double zwykly, double shift, double shiftCtrl);

  QHBoxLayout* wybor_ = nullptr;
  QHBoxLayout* skale_ = nullptr;
  QHBoxLayout* przyciski_ = nullptr;
  QVBoxLayout* prawa_ = nullptr;
  QGridLayout* panel_ = nullptr;
  QComboBox* wyborNiwelety_ = nullptr;         // the profile chooser
  std::vector<QLabel*> wartosciPanelu_;        // the panel's value labels
  std::vector<QPushButton*> przyciskiListy_;   // the list buttons in their order
  QPushButton* zamknijPanel_ = nullptr;
  QPushButton* wprowadz_ = nullptr;
  bool wTrakcie_ = false;

 private:
  void MyszWcisnieta(bool srodkowy, int32_t x, int32_t y);
  void MyszRuch(unsigned stan, int32_t x, int32_t y);
  void MyszPuszczona(int32_t x, int32_t y);

  TEdytorNiwelety& Model_;
  bool przeciaganie_ = false, oknoRozpoczete_ = false;
  int32_t startX_ = 0, startY_ = 0;
  double srodekX0_ = 0.0, srodekY0_ = 0.0;
};

}  // namespace pelago
