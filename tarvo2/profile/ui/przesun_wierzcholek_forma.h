// "Przesuwanie wierzchołka niwelety": the vertex-move dialog. No control takes the focus, so
// the form receives every key and hands it to TPrzesuwanieWierzcholka; the labels show its
// texts after each key.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/profile/przesun_wierzcholek.h"

namespace tarvo2 {

class TPrzesunWierzcholek : public QDialog {
  Q_OBJECT
 public:
  explicit TPrzesunWierzcholek(QWidget* parent = nullptr);

  QLabel* Krok;
  QLabel* L_PikRze;
  QLabel* Komunikat;
  QLabel* Image1;
  QLabel* I_Prev;
  QLabel* I_Next;
  QLabel* L_Pomoc;
  QStatusBar* StatusBar1;

  // The key as the logic sees it (Num Lock decides whether a keypad digit is a digit).
  static KlawiszPW Klawisz(int key, Qt::KeyboardModifiers m);
  // Shows the logic's texts.
  void Pokaz();
  // Places the dialog beside the edited vertex (a point of the screen), clear of it and of the
  // data boxes the sheet writes round it, inside the screen that holds the point.
  void UstawObokPunktu(const QPoint& globalny);
  // The part of the screen round the vertex at `globalny` that the dialog leaves free.
  static QRect OtoczenieWierzcholka(const QPoint& globalny);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool zamkniety_ = false;
};

}  // namespace tarvo2
