// The vertex dialog's logic without its window: the texts and switches of its controls for one
// route vertex, reading them back into a work copy, the change test with a tolerance per field,
// the admissible range of the clothoid parameter, the coordinate nudges, the live preview on the
// plan paint box and the apply. The dialog (TfTZalom) copies its controls to and from
// TPolaZalomu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/route/zalom_edycja_baza.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

using trasa::TPolaZalomu;

class TEdycjaZalomu : public trasa::TEdycjaZalomuBaza {
 public:
  // The edited coordinates (easting, northing, geodetic): the stored values plus the nudges.
  double WspY = 0.0, WspX = 0.0;
  float KrokPrzesuniecia = 0.1f;
  TZalomDane ZalomEdytowany;
  TZalomTrasy ZalomPodglad;

  // Fills the controls for vertex n (0 <= n < vertex count; else nothing).
  void PokazZalom(int32_t n) override;
  // The controls into ZalomEdytowany, with vertex n's stored values as defaults; a box left as
  // shown keeps the stored value exactly.
  void CzytajPola(int32_t n);
  // ZalomEdytowany differs from vertex n beyond the tolerance of some field.
  bool PorownajZalom(int32_t n) const;
  // Preview of the edited vertex on the plan paint box (opisy: with the labels).
  void RysujPodglad(int32_t n, bool opisy) override;
  // "Wprowadź": the edited vertex stored, the route recomputed with its ramps, the form refilled.
  void Wprowadz() override;
  // Nudges by the step: east (+1) or west (-1); north (+1) or south (-1).
  void PrzesunY(int32_t znak) override;
  void PrzesunX(int32_t znak) override;
  // The step from the combo text (default 0.1, at least 0.01).
  void UstawKrok(const std::string& tekst) override;
  // Next (+1) or previous (-1) vertex; at the ends the vertex stays.
  void Przejdz(int32_t kierunek) override;
  // The plan centred on vertex n and redrawn; the ramp report; the curve table in the report
  // window.
  void Wycentruj(int32_t n) override;
  void InfoRampa(int32_t n) override;
  void InfoLukKlotka(int32_t n) override;

  static std::string ZakresATekst(int32_t n);
};

}  // namespace tarvo2
