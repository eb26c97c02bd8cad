// Tarvo2's vertex dialog logic over the shared one (common/route): the vertex record ZalomyDane to
// and from the dialog's values, the work copy and its change test, the admissible range of the
// clothoid parameter, the live preview on the plan paint box and the apply. An optional box is
// empty only for the "not given" mark (widenings are signed), and an empty box stores that mark.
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
  TEdycjaZalomu();

  // Wschod, Polnoc: the edited WspY (easting) and WspX (northing), geodetic.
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
  // The plan centred on vertex n and redrawn; the ramp report; the curve table in the report
  // window.
  void Wycentruj(int32_t n) override;
  void InfoRampa(int32_t n) override;
  void InfoLukKlotka(int32_t n) override;

  static std::string ZakresATekst(int32_t n);

 protected:
  int32_t LiczbaZalomow() const override;
};

}  // namespace tarvo2
