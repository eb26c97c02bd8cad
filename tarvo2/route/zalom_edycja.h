// The vertex dialog's logic without its window: the texts and switches of its controls for one
// route vertex, reading them back into a work copy, the change test with a tolerance per field,
// the admissible range of the clothoid parameter, the coordinate nudges, the live preview on the
// plan paint box and the apply. The dialog (TfTZalom) copies its controls to and from
// TPolaZalomu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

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

class TEdycjaZalomu {
 public:
  int32_t Nr = 0;
  TPolaZalomu Pola;       // the controls now
  TPolaZalomu Pokazane;   // as PokazZalom filled them
  // The edited coordinates (easting, northing, geodetic): the stored values plus the nudges.
  double WspY = 0.0, WspX = 0.0;
  float KrokPrzesuniecia = 0.1f;
  TZalomDane ZalomEdytowany;
  TZalomTrasy ZalomPodglad;

  // Fills the controls for vertex n (0 <= n < vertex count; else nothing).
  void PokazZalom(int32_t n);
  // The controls into ZalomEdytowany, with vertex n's stored values as defaults; a box left as
  // shown keeps the stored value exactly.
  void CzytajPola(int32_t n);
  // ZalomEdytowany differs from vertex n beyond the tolerance of some field.
  bool PorownajZalom(int32_t n) const;
  // Preview of the edited vertex on the plan paint box (opisy: with the labels).
  void RysujPodglad(int32_t n, bool opisy);
  // "Wprowadź": the edited vertex stored, the route recomputed with its ramps, the form refilled.
  void Wprowadz();
  // Nudges by the step: east (+1) or west (-1); north (+1) or south (-1).
  void PrzesunY(int32_t znak);
  void PrzesunX(int32_t znak);
  // The step from the combo text (default 0.1, at least 0.01).
  void UstawKrok(const std::string& tekst);
  // Next (+1) or previous (-1) vertex; at the ends the vertex stays.
  void Przejdz(int32_t kierunek);
  // Switches the exit cross-falls between the labels (copy the entry) and the edits.
  void KopiujNajazd(bool zaznaczone);

  static std::string ZakresATekst(int32_t n);
};

}  // namespace tarvo2
