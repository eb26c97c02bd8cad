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
#include <tuple>
#include <vector>

#include "common/route/zalom_edycja_baza.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

// ZalomyDane's record as the dialog reads and writes it (X the easting, Y the northing).
struct ZalomDialogu {
  static std::vector<TZalomDane>& Lista();
  static int32_t LiczbaZalomow();
  static decltype(TZalomTrasy::R) Promien(int32_t n);
  static const trasa::TTrasaKryteriowA& TrasaKryteriow();
  static double Wschod(const TZalomDane& z) { return z.X; }
  static double Polnoc(const TZalomDane& z) { return z.Y; }
  static void UstawWspolrzedne(TZalomDane& z, double wschod, double polnoc) {
    z.X = wschod;
    z.Y = polnoc;
  }
  template <typename TZalom>
  static auto Pola(TZalom& d) {
    return std::tie(d.Opis, d.R, d.A1, d.A2, d.PoszL, d.PoszP, d.SpLuk, d.SpL1, d.SpP1, d.SpL2,
                    d.SpP2, d.LR1, d.LR2, d.WydluzK1, d.WydluzK2, d.KopiujSp1DoSp2);
  }
};

class TEdycjaZalomu : public trasa::TEdycjaZalomuRekordu<TZalomDane, ZalomDialogu> {
 public:
  TEdycjaZalomu();

  TZalomTrasy ZalomPodglad;

  void RysujPodglad(int32_t n, bool opisy) override;
  void Wycentruj(int32_t n) override;
  void InfoRampa(int32_t n) override;
  void InfoLukKlotka(int32_t n) override;

 protected:
  trasa::TInfoZalomu InfoZalomu(int32_t n) const override;
  // Stored with the model's save flag, the route computed with its kerbs and ramps, the plan
  // redrawn.
  void ZapiszZalom(int32_t n, bool zmieniony) override;
};

}  // namespace pelago
