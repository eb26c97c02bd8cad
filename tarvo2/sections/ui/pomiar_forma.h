// The levelling-survey dialog TfPomiar ("Pomiar") of the terrain editor: a thin shell over
// tarvo2/sections/pomiar.h working on the current section.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfPomiar : public QDialog {
  Q_OBJECT

 public:
  explicit TfPomiar(QWidget* parent = nullptr);

  QLineEdit* Reper = nullptr;
  QLineEdit* Baza = nullptr;
  QRadioButton* Metry = nullptr;
  QRadioButton* Centymetry = nullptr;
  QRadioButton* Milimetry = nullptr;
  plat::StringGrid* SG_Pomiar = nullptr;
  QPushButton* B_PomiarDoTeren = nullptr;
  QPushButton* B_WstawTeren = nullptr;
  QPushButton* Powrot = nullptr;
  QMenu* PM_Pomiar = nullptr;

  // After the terrain changed: the editor's grid refilled and the section view redrawn.
  std::function<void()> PoZmianieTerenu;

  void FormShow();
  void B_PomiarDoTerenClick();
  void B_WstawTerenClick();
  void Wstawkolumn1Click();
  void Usukolumn1Click();
  void SprawdzPoprawnowpisw1Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int32_t Dzielnik() const;
};

}  // namespace tarvo2
