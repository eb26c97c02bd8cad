// The route vertex dialog's logic as the dialog sees it, shared by both programs: the texts and
// switches of its controls for one vertex, and the operations its buttons call. Each program
// derives its own logic over its own vertex tables (reading the controls back, the change test,
// the preview on its plan, the apply and its reports).
#pragma once

#include <cstdint>
#include <string>

#include "common/text/raport.h"

namespace trasa {

// What the controls of the vertex dialog show and hold.
struct TPolaZalomu {
  std::string Tytul;      // form caption
  std::string L_nr_wid;   // 1-based number
  std::string E_OpisZalom, L_X, L_Y, E_A1, E_A2, E_R, E_poL, E_poP, E_SpLuk;
  std::string L_spL1, L_spP1, E_spL2, L_spL2, E_spP2, L_SpP2, E_LR1, E_LR2;
  bool CB_WydluzK1 = false, CB_WydluzK2 = false, CB_KopiujSp1DoSp2 = false;
  // read-only information
  std::string L_spLuk, L_poL, L_poP, L_al, L_ap, L_infoLR1, L_infoLR2, L_InfoA, L_dx, L_dy;
  bool WidocznyL_spLuk = false, WidocznyL_poL = false, WidocznyL_poP = false;
  bool WidoczneWydluz = false;  // CB_WydluzK1, CB_WydluzK2
  bool WidoczneR = false;       // E_R and its caption
  bool WidoczneGrupy = false;   // "Najazd", "Łuk", "Zjazd"
  bool WidoczneDxDy = false;
  int32_t Wysokosc = 142;       // form height
};

// The heading "Info łuk, klotka" writes into the emptied report window before the vertex's curve
// table.
inline void NaglowekParametrowZalomu(txt::TOknoRaportu& o) {
  const std::string kreski(75, '-');
  o.Wyczysc();
  o.Dodaj(kreski);
  o.Dodaj("   Parametry załomu ");
  o.Dodaj(kreski);
  o.Dodaj("");
  o.Dodaj("");
  o.Dodaj(" ELEMENT             OD         DO");
  o.Dodaj("");
}

class TEdycjaZalomuBaza {
 public:
  virtual ~TEdycjaZalomuBaza() = default;

  int32_t Nr = 0;
  TPolaZalomu Pola;       // the controls now
  TPolaZalomu Pokazane;   // as PokazZalom filled them

  // Fills the controls for vertex n (0 <= n < vertex count; else nothing).
  virtual void PokazZalom(int32_t n) = 0;
  // Preview of the edited vertex on the plan paint box (opisy: with the labels).
  virtual void RysujPodglad(int32_t n, bool opisy) = 0;
  // "Wprowadź": the edited vertex stored, the route recomputed, the form refilled.
  virtual void Wprowadz() = 0;
  // Nudges by the step: east (+1) or west (-1); north (+1) or south (-1).
  virtual void PrzesunY(int32_t znak) = 0;
  virtual void PrzesunX(int32_t znak) = 0;
  // The step from the combo text (default 0.1, at least 0.01).
  virtual void UstawKrok(const std::string& tekst) = 0;
  // Next (+1) or previous (-1) vertex; at the ends the vertex stays.
  virtual void Przejdz(int32_t kierunek) = 0;
  // Switches the exit cross-falls between the labels (copy the entry) and the edits.
  void KopiujNajazd(bool zaznaczone) { Pola.CB_KopiujSp1DoSp2 = zaznaczone; }
  // "zoom" after a move: the plan centred on vertex n and redrawn.
  virtual void Wycentruj(int32_t n) = 0;
  // "Info rampa" and "Info łuk, klotka" of vertex n.
  virtual void InfoRampa(int32_t n) = 0;
  virtual void InfoLukKlotka(int32_t n) = 0;
};

}  // namespace trasa
