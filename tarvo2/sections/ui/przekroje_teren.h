// The existing-terrain editor TfPTeren ("Teren istniejący") of the current section: a thin shell
// over tarvo2/sections/teren_pp.h. The grid SG_Ter works on a plain table copy for every check
// and commit. The main window hooks redraw the view and show a section.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/sections/teren_pp.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QAction;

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
  // Terrain from the imported model and its sampling settings (shown with a model and a route).
  QPushButton* B_DaneZNMT = nullptr;
  QPushButton* B_UstawNMT = nullptr;
  QLabel* SB_Kom = nullptr;
  QLabel* L_OpisRzedne = nullptr;
  QMenu* PM_Teren = nullptr;

  QWidget* P_Siatka = nullptr;  // the grid with its row labels, placed by UstawCzcionke
  QLabel* L_Odc = nullptr;
  QLabel* L_Rze = nullptr;
  QLabel* L_War = nullptr;

  // Redraw of the cross-section view; the main window showing section nr.
  std::function<void()> PrzerysujPP;
  std::function<void(int32_t nr)> UstawBiezacyPrzekroj;
  // The one-line input (question, text); default: a Qt text input.
  terenpp::PytanieTekstu PytanieWartosci;
  // The combo input of "Zmień wpisy z ... na ... " (items of the first box, its text, the new
  // text); default: a small two-box dialog.
  std::function<bool(const std::vector<std::string>& pozycje, std::string& aktualny,
                     std::string& nowy)>
      PytanieZamiany;
  // A command put at the top of the view's command history and executed ("cPP", "vTT").
  std::function<void(const std::string& polecenie)> WykonajPolecenie;
  // A line of the main window's message history.
  std::function<void(const std::string& linia)> DodajDoHistorii;
  // The point mark of a grid column on the view (the view copy is restored first; Brak leaves
  // only that).
  std::function<void(const terenpp::ZnacznikTerenu& m)> ZaznaczPunkt;
  // The levelling-survey form, modally.
  std::function<void()> DaneZPomiaru;
  // The notes window with these lines; true when left with "Kontynuacja". Empty: continue.
  std::function<bool(const std::vector<std::string>& linie)> Notki;
  // The section list, modally; default: TfPrzekrojeLista.
  std::function<void()> ListaPrzekrojow;
  // Zoom of the view: extents, in, out.
  std::function<void()> ZoomWszystko, Powieksz, Pomniejsz;

  // The pop-up item with this text (nullptr when none).
  QAction* Pozycja(const std::string& tekst) const;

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
  void PrzepiszDoTekstu();
  void WstawPoprzedni();
  void Polecenie(const std::string& polecenie);
  void PrzesunOdciete();
  void ZmienRzedne();
  void ZmienWpisy();
  void GenerujTeren();
  void DaneZPomiaruClick();
  // "Dane z NMT": the current section's line sampled from the model, shown, then written.
  void DaneZNMTClick();
  void UstawNMTClick();
  void ListaPrzekrojowClick();
  void SG_TerClick();
  // Leaving the grid: commits when the table check passes, else nothing.
  void SG_TerExit();
  // The opening steps: stations into CB_Pik, the grid of the current section, a redraw.
  void Otwarcie();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Przerysuj();
  bool domyslHumus() const;
  std::string dslWarstwa() const;
  int32_t kolumnaEdytowana_ = -1;
  bool edytowano_ = false;
  int32_t wysokoscCzcionki_ = 13;
  bool sprawdzTabeleCalosci(terenpp::TWynikTerenu& w);
};

}  // namespace tarvo2
