// "Dodawanie, edycja obiektów niwelety": the object manager. The kind box, the data rows of the
// kind, the table of the kind's objects (a click shows one for a change; its popup deletes it or
// lists the table as text), "Dodaj", "Zmień" and "Zamknij". The logic is
// tarvo2/profile/menadzer_obiektow.h; every edit is one undo step.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/profile/panel_n.h"

namespace tarvo2 {

class TEdycjaObiekt : public QDialog {
  Q_OBJECT
 public:
  explicit TEdycjaObiekt(QWidget* parent = nullptr);

  QComboBox* CB_Typ;
  QTableWidget* SG_Dane;
  QTableWidget* SG_Obiekt;
  QPushButton* B_Edycja;
  QPushButton* B_Dodaj;
  QPushButton* Rezyguj;
  QLabel* L_Nr;
  QMenu* PM_Obiekt;

  // The profile redrawn; a message box; the report window.
  std::function<void()> Przerysuj;
  std::function<void(const std::string&)> Komunikat;
  std::function<void(const std::vector<std::string>&)> Raport;

  void CB_TypChange();
  void UstawSiatkeDanych();
  void PokazDaneObiektu(int32_t nr);
  void B_DodajClick();
  void B_EdycjaClick();
  void SG_ObiektClick();
  void Usuobiekt1Click();
  void Listadotekstu1Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::vector<WierszPanelu> Wiersze() const;
  void Wiersze(const std::vector<WierszPanelu>& w);
  char Litera() const;
  void Pokaz(const std::string& t);
  bool ukladanie_ = false;
};

}  // namespace tarvo2
