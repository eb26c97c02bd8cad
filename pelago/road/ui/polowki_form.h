// "fPol2" (TfPol2): the half-section editor. The list of definitions, the five-row grid of the
// edited one, its scheme and the half-section file commands; the caption holds the current file
// (".." when none). Shown modally by "POL" and by the assignment form's "Def. połówek".
#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/datetime.h"

namespace pelago {

class TfPol2 : public QDialog {
  Q_OBJECT
 public:
  explicit TfPol2(QWidget* parent = nullptr);

  // The report window (default: the TIN code's report hook); the clock of the entered dates.
  std::function<void(const std::vector<std::string>&)> PokazRaport;
  std::function<txt::TDateTime()> Teraz = [] { return txt::Now(); };

  plat::StringGrid* SG_Pol;
  QLineEdit* E_Nazwa;
  QListWidget* L_Polowki;
  plat::PaintBox* Schemat;
  QLabel* L_Status;
  // The row titles ("DŁUGOŚĆ:", "SPADEK:", ...), each level with its grid row.
  std::vector<QLabel*> EtykietyWierszy;
  QPushButton* Wprowadz;
  QPushButton* B_Nowa;
  QPushButton* B_Zamknij;
  QPushButton* B_Rezygnuj;
  QPushButton* B_NOWY;
  QPushButton* B_Otworz;
  QPushButton* B_Zapisz;
  QPushButton* B_ZapiszJAKO;
  QPushButton* B_Przerys;
  QMenu* PMPolowki;
  QAction *Wstawkolumn1, *Usukolumn1, *Wprowadz1, *Polwkadotxt1, *Pomniejsz2, *Powieksz1;
  QMenu* PM_ListaPolowki;
  QAction *Zmienazw1, *Usu1;

  double Skala = 25.0;
  bool Istniejaca = false;

  // The current file ("" when none).
  std::string Sciezka() const { return sciezka_; }
  void UstawSciezke(const std::string& s);

  // Handlers and routines.
  void FormShow();
  void WprowadzClick();
  void B_ZamknijClick();
  void B_PrzerysClick();
  void B_NowaClick();
  void B_NOWYClick();
  void B_OtworzClick();
  void B_ZapiszClick();
  void B_ZapiszJAKOClick();
  void SG_PolClick();
  void L_PolowkiClick();
  void Usu1Click();
  void Zmienazw1Click();
  void Usukolumn1Click();
  void Wstawkolumn1Click();
  void Polwkadotxt1Click();
  void E_NazwaKeyUp();
  void SG_PolKeyUp(uint16_t key);
  bool OtworzPlikPOL();  // the open dialog, then the file read
  void OdswiezListe();
  void PokazPolowke();
  void PokazStatus();
  // Puts every row title beside its grid row.
  void UlozEtykiety();
  // Empties the name and the grid (and the list when asked); typed rows not entered go only
  // after the question. False when the user keeps them.
  bool NowaPolowka(bool oproznijListe);
  // Rows typed in the grid and not entered since.
  bool WpisaneWiersze() const;
  // Before the model is replaced or closed: rows typed and not entered are asked about. "Tak"
  // enters them (a failed check shows its report, and the command stops), "Nie" drops them, Esc
  // stops the command. False when the command must stop.
  bool ZapytajONiewprowadzonej();
  // After the model was replaced: the list shows the new model's halves, the grid and the name an
  // empty half, the caption no half-section file (the one of the model before).
  void ModelZastapiony();
  void RysujSchemat(int32_t kolPocz = -1, int32_t kolKon = -1);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool Sprawdz(bool pokaz);
  // Checks the grid and enters it (its report shown when the check fails); true when entered.
  bool WprowadzPolowke();
  void Raport(const std::vector<std::string>& l);
  std::string sciezka_;
};

}  // namespace pelago
