// The existing-terrain editor TfPTeren ("Teren istniejący") of the current section: a thin shell
// over tarvo2/sections/teren_pp.h. The grid SG_Ter works on a plain table copy for every check
// and commit. The main window hooks redraw the view and show a section.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfPTeren : public QDialog {
  Q_OBJECT

 public:
  explicit TfPTeren(QWidget* parent = nullptr);

  plat::StringGrid* SG_Ter = nullptr;
  QComboBox* CB_Pik = nullptr;
  QCheckBox* CB_DomyslHumus = nullptr;
  QLineEdit* E_DslWarstwa = nullptr;
  QPushButton* B_Przerys = nullptr;
  QPushButton* B_Wprowadz = nullptr;
  QPushButton* BB_Next = nullptr;
  QPushButton* BB_Prev = nullptr;
  QPushButton* PrzekrojeIstnPowrot = nullptr;
  QLabel* SB_Kom = nullptr;
  QLabel* L_OpisRzedne = nullptr;
  QMenu* PM_Teren = nullptr;

  // Redraw of the cross-section view; the main window showing section nr.
  std::function<void()> PrzerysujPP;
  std::function<void(int32_t nr)> UstawBiezacyPrzekroj;

  void WypelnijTabele(int32_t nr);
  void OpisRzednych(int32_t nr);
  void UstawCzcionke(int32_t h);
  // Field checks then commit; the message in a message box (B_Przerys, B_Wprowadz).
  bool PrzerysClick();
  // Table check then commit; the message in the status line. True when committed.
  bool ZatwierdzTabele();
  void Nastepny(int32_t krok);
  void WklejSchowek(const std::string& tekst);
  void WstawKolumne();
  void UsunKolumne();
  void SprawdzPoprawnosc();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Przerysuj();
  bool domyslHumus() const;
  std::string dslWarstwa() const;
  int32_t kolumnaEdytowana_ = -1;
  bool edytowano_ = false;
};

}  // namespace tarvo2
