// Tarvo2's vertex dialog logic over the shared one (common/route): the vertex record ZalomyDane to
// and from the dialog's values, the work copy and its change test, the admissible range of the
// clothoid parameter, the live preview on the plan paint box and the apply. An optional box is
// empty only for the "not given" mark (widenings are signed), and an empty box stores that mark.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/route/zalom_edycja_baza.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

using trasa::TPolaZalomu;

// ZalomyDane's record as the dialog reads and writes it (WspY the easting, WspX the northing).
struct ZalomDialogu {
  static std::vector<TZalomDane>& Lista();
  static int32_t LiczbaZalomow();
  static decltype(TZalomTrasy::R) Promien(int32_t n);
  static const trasa::TTrasaKryteriowA& TrasaKryteriow();
  static double Wschod(const TZalomDane& z) { return z.WspY; }
  static double Polnoc(const TZalomDane& z) { return z.WspX; }
  static void UstawWspolrzedne(TZalomDane& z, double wschod, double polnoc) {
    z.WspY = wschod;
    z.WspX = polnoc;
  }
  template <typename TZalom>
  static auto Pola(TZalom& d) {
    return std::tie(d.Opis, d.R, d.A1, d.A2, d.PoszerzenieL, d.PoszerzenieP, d.SpadekLuk,
                    d.SpadekNajazdL, d.SpadekNajazdP, d.SpadekZjazdL, d.SpadekZjazdP, d.Rampa1,
                    d.Rampa2, d.WydluzDoKlotoidy1, d.WydluzDoKlotoidy2, d.KopiujNajazd);
  }
};

class TEdycjaZalomu : public trasa::TEdycjaZalomuRekordu<TZalomDane, ZalomDialogu> {
 public:
  TEdycjaZalomu();

  TZalomTrasy ZalomPodglad;

  // Preview of the edited vertex on the plan paint box (opisy: with the labels).
  void RysujPodglad(int32_t n, bool opisy) override;
  // The plan centred on vertex n and redrawn; the ramp report; the curve table in the report
  // window.
  void Wycentruj(int32_t n) override;
  void InfoRampa(int32_t n) override;
  void InfoLukKlotka(int32_t n) override;

 protected:
  trasa::TInfoZalomu InfoZalomu(int32_t n) const override;
  // Stored with the project's changed flag, the ramps computed again, the plan redrawn.
  void ZapiszZalom(int32_t n, bool zmieniony) override;
};

}  // namespace tarvo2
