// The slope definitions form TfSkarpy ("Skarpy"): the list of named slopes, one definition edited
// in one of three modes (start and end distances, a point table, found in the cross-sections),
// the hatch and end-piece settings, the preview on the plan and the rebuild of all slope strokes.
// The checks and computations are in tarvo2/route/skarpy_edycja.h; this form moves the texts.
#pragma once

#include <QDialog>

#include <string>

#include "tarvo2/route/skarpy_edycja.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace plat {
class StringGrid;
}

namespace tarvo2 {

class TfSkarpy : public QDialog {
  Q_OBJECT

 public:
  explicit TfSkarpy(QWidget* parent = nullptr);

  QListWidget* LB_ListaSkarp = nullptr;
  QPushButton* B_nowa = nullptr;
  QLineEdit* E_NazwaSkarpy = nullptr;
  QPushButton* B_WstawOpis = nullptr;
  QRadioButton* RB_PoczKonc = nullptr;
  QRadioButton* RB_Tabela = nullptr;
  QRadioButton* RB_Przekroje = nullptr;
  QComboBox* CB_PikStart = nullptr;
  QComboBox* CB_PikKoniec = nullptr;
  QPushButton* B_PikMaxy = nullptr;
  QComboBox* CB_OdlSkarpaP = nullptr;
  QComboBox* CB_SzerSkarpaP = nullptr;
  QComboBox* CB_OdlSkarpaK = nullptr;
  QComboBox* CB_SzerSkarpaK = nullptr;
  QComboBox* CB_MinSzerSkarpa = nullptr;
  QComboBox* CB_MinSpadSkarpa = nullptr;
  QComboBox* CB_DopPrzesuniecie = nullptr;
  QComboBox* CB_OdcPocz = nullptr;
  QCheckBox* RB_OdcPocz = nullptr;
  QPushButton* B_OpisPrzekroje = nullptr;
  plat::StringGrid* SG_Skarpa = nullptr;
  QRadioButton* RB_ReczKresk = nullptr;
  QComboBox* CB_Odl_Kresk = nullptr;
  QRadioButton* RB_AutoKresk = nullptr;
  QComboBox* CB_Wsp_Kresk = nullptr;
  // end pieces: "Brak", "Wydłuż góra", "Wydluż dół", "Skróć góra", "Skróć dół"
  QRadioButton* KoniecPocz[5] = {};
  QRadioButton* KoniecKon[5] = {};
  QComboBox* CB_LsPocz = nullptr;
  QComboBox* CB_LsKonc = nullptr;
  QPushButton* B_DodajSkarpe = nullptr;
  QPushButton* B_PokazPodglad = nullptr;
  QCheckBox* CB_UstawZoom = nullptr;
  QCheckBox* CB_RysSkarpy = nullptr;
  QPushButton* B_ObliczSkarpyALL = nullptr;
  QLabel* l_IloscKresekSkarp = nullptr;
  QPushButton* B_Powrot = nullptr;

  // The definition being edited; kept between openings.
  DefinicjaSkarpy SkarpaEdytowana;

  // Rebuilds the strokes of every slope and shows their number.
  void PrzeliczKreskiSkarp();
  void NowaSkarpa();
  void PokazSkarpe(const DefinicjaSkarpy& d);
  TWynikWpisu CzytajSkarpe();
  void PokazListe();
  void UstawWidocznosc();

  // Handlers.
  void B_DodajSkarpeClick();
  void B_nowaClick();
  void LB_ListaSkarpDblClick();
  void Ususkarp1Click();
  void Wstawwiersz1Click();
  void Usuwiersz1Click();
  void Wpiszostatniopisprzekroi1Click();
  void B_WstawOpisClick();
  void B_PikMaxyClick();
  void B_OpisPrzekrojeClick();
  void B_PokazPodgladClick();
  void B_ObliczSkarpyALLClick();
  void CB_RysSkarpyClick();
  void B_PowrotClick();
  void FormShow();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  skarpy::Tryb WybranyTryb() const;
  skarpy::TPolaSkarpy Pola() const;
  void UstawPola(const skarpy::TPolaSkarpy& p);
  skarpy::TOpcjeSkarpy Opcje() const;
  QList<QWidget*> odleglosci_, przekroje_, wiersz_;
  // the definition last shown and its texts
  skarpy::TPokazanaSkarpa pokazana_;
  bool jestPokazana_ = false;
};

}  // namespace tarvo2
