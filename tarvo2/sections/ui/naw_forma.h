// "Nawierzchnie": the pavement and kerb catalogue editor. The pavement page types a pavement as a
// grid of layers, checks it, draws it and adds it under its type and number; the kerb page types
// a kerb or edging by its centimetre sizes; the file menu opens and saves pavement ("naw") and
// kerb ("kra") libraries. The logic lives in edytor_naw.h and schemat_naw.h; this is its window.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/platform/qt/qt_canvas.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/sections/edytor_naw.h"
#include "tarvo2/sections/schemat_naw.h"

namespace tarvo2 {

class TfNawMat;
class TFWstawMat;

class TfNaw : public QDialog {
  Q_OBJECT
 public:
  explicit TfNaw(QWidget* parent = nullptr);
  ~TfNaw() override;

  QTabWidget* PC_Typ;
  QLabel* Schemat;
  QPushButton* B_Materialy;
  QPushButton* B_ListaMatrialow;
  QPushButton* B_Przerys;
  QPushButton* Button1;
  QLabel* ST_PlikNieZapisany;
  QLabel* sBar;
  QMenuBar* M_Nawierzchnie;
  QAction *m_loadNaw, *m_saveNaw, *m_saveasNaw, *m_DodajPodatawoweKra, *m_loadKra, *m_saveKra,
      *m_saveasKra;
  // pavement page
  QListWidget* L_Naw;
  QComboBox* CB_typ;
  QLineEdit* E_nr;
  QLineEdit* E_Nazwa;
  QCheckBox* CB_Schodkowanie;
  plat::StringGrid* SG_Naw;
  QListWidget* L_Materialy;
  QListWidget* L_MaterialyOds;
  QPushButton* B_NowaNaw;
  QPushButton* B_NawDoOpis;
  QPushButton* B_DodajNawierzchnie;
  QMenu* PM_Naw;
  QMenu* PM_LNaw;
  // kerb page
  QListWidget* L_Kra;
  QComboBox* CB_TypKO;
  QLineEdit* E_nrKO;
  QLineEdit* E_NazwaKO;
  QLineEdit* E_dy;
  QCheckBox* CB_KrawSciek;
  QCheckBox* CB_KrawPlask;
  std::map<std::string, QLineEdit*> E_Kraw;  // "ks1" ... "sph1"
  QPushButton* B_NowyKraw;
  QPushButton* B_domyslny_Kra;
  QPushButton* B_DodajKraw;
  QMenu* PM_LKra;

  // The text question of the renaming and choosing commands (false: cancelled), the choice of
  // a material (an index of the material table, -1: none chosen, -2: cancelled) and the report
  // window. Tests replace them.
  std::function<bool(const std::string& pytanie, std::string& odpowiedz)> Wprowadz;
  std::function<int32_t()> WybierzMaterial;
  std::function<void(const std::vector<std::string>&)> Raport;
  // The material form and the material choice, made with the window.
  TfNawMat* fNawMat = nullptr;
  TFWstawMat* fWstawMat = nullptr;

  // ---- operations ----
  void CzytajSiatke();
  void PokazNawierzchnie();
  void OdswiezListeNawierzchni();
  void OdswiezListeKraweznikow();
  void OdswiezMaterialy();
  void UstawSiatke(bool schodkowanie);
  void UstawPrzyciskDodaj();
  void UstawPolaKraw();
  void RysujSchematNawierzchni();
  // Every catalogue pavement described in the report window (the half-section editor's list);
  // the work pavement is left holding the last one.
  void OpisWszystkichNawierzchni();
  // The schematic as last drawn.
  plat::Bitmap ObrazSchematu() const;
  void RysujSchematKraw();
  void Przerysuj();
  void Status(const std::string& s);
  void PokazNiezapisany(bool tak);
  // A catalogue changed since its library file was last opened or saved: "Plik nawierzchni
  // niezapisany. Zapisać?" (the file of the page shown is saved on "Tak"). False when the user
  // stays (cancelled, or the save did not happen). Closing the window asks it, and so does
  // every command that replaces the project, whose reset empties the catalogue.
  bool ZapytajONiezapisanym();
  // After the project was replaced: the fields show the new project's working pavement and kerb
  // (both empty), and nothing of the catalogue before is marked as unsaved.
  void ProjektZastapiony();

  // ---- handlers ----
  void L_NawClick();
  void B_NowaNawClick();
  void B_DodajNawierzchnieClick();
  void B_NawDoOpisClick();
  void B_ListaMatrialowClick();
  void OperacjaSiatki(const std::string& nazwa);  // the PM_Naw items by caption
  void UsunNawierzchnie();
  void UsunWszystkieNawierzchnie();
  void ZmienTypNawierzchni();
  void ZmienNumerNawierzchni();
  void L_KraClick();
  void B_NowyKrawClick();
  void B_domyslny_KraClick();
  void B_DodajKrawClick();
  void UsunKraweznik();
  void UsunWszystkieKrawezniki();
  void KraweznikiPodstawowe();
  void OtworzNawierzchnie();
  void OtworzKrawezniki();
  void ZapiszPlikNawierzchni();
  void ZapiszPlikKraweznikow();
  void ZapiszJakoNawierzchnie();
  void ZapiszJakoKrawezniki();
  void ZawartoscPliku();
  void DodajWskazanaNawierzchnie();
  void DodajNawierzchnieALL();
  void PC_TypChange();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Closing asks about an unsaved catalogue ("Plik nawierzchni niezapisany. Zapisać?").
  void done(int r) override;

 private:
  edytornaw::PolaNawierzchni Pola();
  void UstawPola(const edytornaw::PolaNawierzchni& p);
  edytornaw::PolaKraweznika PolaKraw();
  void UstawPolaKrawZ(const edytornaw::PolaKraweznika& p);
  void PokazSchemat();
  bool PlikDoOdczytu(bool kra, std::string& plik);
  // Saving the pavement library (kra false) or the kerb library (true).
  void ZapiszPlikBiblioteki(bool kra);
  void ZapiszJakoBiblioteke(bool kra);

  // The kerb a click on the list showed, while no other was shown.
  std::optional<edytornaw::PokazanyKraweznik> krawPokazany_;
  std::unique_ptr<plat::QtImageCanvas> obraz_;
  TSchemat schemat_;
};

}  // namespace tarvo2
