// The section list dialog TfPrzekrojeLista ("Lista przekrojów poprzecznych"): a thin shell over
// the list operations of tarvo2/sections/lista_pp.h. Questions and messages go through the
// program's QuestionPort; the value dialog and the range dialog are replaceable hooks.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvo2 {

class TfPrzekrojeLista : public QDialog {
  Q_OBJECT

 public:
  explicit TfPrzekrojeLista(QWidget* parent = nullptr);

  QListWidget* L_PP = nullptr;
  QLineEdit* E_Pik = nullptr;
  QPushButton* B_DodajPrzekroj = nullptr;
  QPushButton* B_ZmienPrzekroj = nullptr;
  QPushButton* B_UsunPrzekroj = nullptr;
  QPushButton* B_UsunZakres = nullptr;
  QLineEdit* E_PikP = nullptr;
  QLineEdit* E_PikK = nullptr;
  QLineEdit* E_dPik = nullptr;
  QPushButton* B_WstawMaksN = nullptr;
  QPushButton* B_WstawMaksT = nullptr;
  QPushButton* B_DodajPrzekrojKrokl = nullptr;
  QCheckBox* CB_TPIK_Pocz = nullptr;
  QCheckBox* CB_TPIK_PK1 = nullptr;
  QCheckBox* CB_TPIK_PLK = nullptr;
  QCheckBox* CB_TPIK_SLK = nullptr;
  QCheckBox* CB_TPIK_KLK = nullptr;
  QCheckBox* CB_TPIK_KK2 = nullptr;
  QCheckBox* CB_TPIK_Konc = nullptr;
  QPushButton* B_DodajPrzekrojeTrasa = nullptr;
  QPushButton* B_DodajPrzekrojeTeren = nullptr;
  QCheckBox* CB_WstawRzedna0 = nullptr;
  QPushButton* B_Powrot = nullptr;

  // The value dialog: question, the answer text; returns the modal result.
  std::function<int(const std::string& pytanie, std::string& wartosc)> PytanieWprowadz;
  // The two-combo range dialog: the station lines, the two answers; returns the modal result.
  std::function<int(const std::vector<std::string>& stacje, std::string& od, std::string& doPik)>
      PytanieZakres;
  // The main window after closing: the station lines of its list (CB_nrPP), then it shows the
  // current section, redraws the cross-section and profile views and updates its commands.
  std::function<void(const std::vector<std::string>& stacje)> PoZamknieciu;

  void WypelnijListe();
  void DodajPrzekrojClick();
  void ZmienPrzekrojClick();
  void UsunPrzekrojClick();
  void UsunZakresClick();
  void WstawMaksNClick();
  void WstawMaksTClick();
  void DodajPrzekrojKroklClick();
  void DodajPrzekrojeTrasaClick();
  void DodajPrzekrojeTerenClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace tarvo2
