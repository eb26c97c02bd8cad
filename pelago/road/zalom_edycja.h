// The route vertex dialog's logic over the terrain editor's route tables (ZalomyDane as typed,
// ZalomyTrasy computed, Rampy): the controls of one vertex, reading them back into a work copy,
// the change test, the admissible range of the clothoid parameter, the nudges, a preview on the
// plan paint box and the apply. The form is the shared TfTZalomBaza (ui/zalom_forma.h).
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
  // The edited easting and northing: the stored values plus the nudges.
  double X = 0.0, Y = 0.0;
  float KrokPrzesuniecia = 0.1f;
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
  void PrzesunY(int32_t znak) override;
  void PrzesunX(int32_t znak) override;
  void UstawKrok(const std::string& tekst) override;
  void Przejdz(int32_t kierunek) override;
  void Wycentruj(int32_t n) override;
  void InfoRampa(int32_t n) override;
  void InfoLukKlotka(int32_t n) override;

  static std::string ZakresATekst(int32_t n);
};

}  // namespace pelago
