// The route vertex dialog's logic over the terrain editor's route tables (ZalomyDane as typed,
// ZalomyTrasy computed, Rampy) over the shared one (common/route): the vertex record to and from
// the dialog's values, the work copy and its change test, the admissible range of the clothoid
// parameter, a preview on the plan paint box and the apply. A negative optional value shows an
// empty box; an empty arc cross-fall stores -1. The form is the shared TfTZalomBaza.
//
// The terrain editor keeps a vertex as (X easting, Y northing); the dialog shows the northing
// as "X(N)=" and the easting as "Y(E)=", as the route table does.
#pragma once

#include <cstdint>
#include <string>

#include "common/route/zalom_edycja_baza.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

class TEdycjaZalomu : public trasa::TEdycjaZalomuBaza {
 public:
  TEdycjaZalomu();

  // Wschod, Polnoc: the edited X (easting) and Y (northing).
  TZalomDane ZalomEdytowany;
  TZalomTrasy ZalomPodglad;

  void PokazZalom(int32_t n) override;
  // The controls into ZalomEdytowany, with vertex n's stored values as defaults; a box left as
  // shown keeps the stored value exactly.
  void CzytajPola(int32_t n);
  // ZalomEdytowany differs from vertex n beyond the tolerance of some field.
  bool PorownajZalom(int32_t n) const;
  void RysujPodglad(int32_t n, bool opisy) override;
  void Wprowadz() override;
  void Wycentruj(int32_t n) override;
  void InfoRampa(int32_t n) override;
  void InfoLukKlotka(int32_t n) override;

  static std::string ZakresATekst(int32_t n);

 protected:
  int32_t LiczbaZalomow() const override;
};

}  // namespace pelago
