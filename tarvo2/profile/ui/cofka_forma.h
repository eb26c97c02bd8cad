// "Cofka niweleta": the listing of the profile's undo journal (the journal itself is
// TNUndoRedo, NUndoRedo). The memo lists the steps newest first; the two labels show the
// position of the newest applied step and the step count. "Odśwież" lists again, "Powrót" closes.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvo2 {

class TNUndoRedoForma : public QDialog {
  Q_OBJECT
 public:
  explicit TNUndoRedoForma(QWidget* parent = nullptr);

  QPlainTextEdit* Memo;
  QLabel* L_CofkaPoz;
  QLabel* L_CofkaIlosc;
  QPushButton* B_Regen;
  QPushButton* Button1;

  // The listing of the journal as it is now (on showing and on "Odśwież").
  void FormShow();
  void B_RegenClick();
  void Button1Click();

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace tarvo2
