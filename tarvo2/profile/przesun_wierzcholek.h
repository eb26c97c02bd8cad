// The vertex-move dialog's logic: a short working copy of the grade line around the picked
// vertex (NiweletaRobocza) is moved or its radius changed by keys, recomputed after every
// change, and written back into the grade line as one undo step by Enter. The form
// (tarvo2/profile/ui) shows these texts and hands every key here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvo2 {

// The profile sheet writes the edited vertex's data while the dialog is open (key O).
inline bool opisPrzesuwaniaN = false;

enum class KlawiszPW {
  Inny, Plus, Minus, Num8, Num2, Num6, Num4, PgUp, PgDn, Gora, Dol, Lewo, Prawo,
  Enter, Esc, F1, O, R, W, Z, X
};

class TPrzesuwanieWierzcholka {
 public:
  // Steps of the run (kept between openings).
  float KrokPromienia = 100.0f;
  float KrokWierzcholka = 0.01f;
  // What the form shows.
  std::string Krok = "0,01";      // the step in use, as shown
  std::string Komunikat;          // the readout line
  bool KomunikatCzerwony = false;
  std::string L_PikRze;           // the edited vertex
  // The edited vertex's chainage, level and radius as the mode image shows them beside its
  // captions "Pik=", "Rze=" and "R=" (the numbers of L_PikRze).
  std::string OdczytPik, OdczytRze, OdczytR;
  std::string Status;             // status panel 0
  // Hooks: the profile page redrawn; the help lines shown.
  std::function<void()> Przerysuj;
  std::function<void(const std::vector<std::string>&)> Pomoc;

  // FormShow: the working copy around WskazanyPunktN, the readout.
  void FormShow();
  // One key; true when the dialog closes.
  bool FormKeyDown(KlawiszPW k);
  // The mode image clicked: the other mode.
  void Image1MouseDown();
  void I_PrevMouseDown();
  void I_NextMouseDown();
  // FormClose: trybPrzesuwaniaN cleared, the page redrawn.
  void FormClose();

  void PrzygotujNiweleteRobocza();
  void PokazDane();
  void PoprzedniWierzcholek();
  void NastepnyWierzcholek();
  void PokazTrybPromienia();
  void PokazTrybWierzcholka();
  static std::vector<std::string> LiniePomocy();

 private:
  void Odswiez();
  std::string TekstPromienia() const;
  std::string TekstDlugosci() const;
};
extern TPrzesuwanieWierzcholka PrzesuwanieWierzcholka;

}  // namespace tarvo2
