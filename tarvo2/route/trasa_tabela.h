// Tarvo2's route vertex table as text over the shared table (common/route): storing into the
// vertex list, refill, reversal and the clothoid criteria panel, all without windows. The form
// TfTrasa is a thin shell over TTabelaTrasy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/route/trasa_tabela_baza.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// Vertex list edits; each sets the project's modified flag and marks the route not computed.
void WstawZalom(int32_t indeks, std::string_view opis, double wspY, double wspX, float R, float A1,
                float A2, float spadekLuk, float poszerzenieL, float poszerzenieP);
void ZmienZalom(int32_t indeks, std::string_view opis, double wspY, double wspX, float R, float A1,
                float A2, float spadekLuk, float poszerzenieL, float poszerzenieP);
void UsunZalom(int32_t indeks);

// The texts of the route-wide defaults and of the default design parameters around the grid,
// as the form shows them first.
trasa::TPolaUstawienTrasy PolaUstawienTrasyDomyslne();

// ZalomyTrasy and the design parameters at a chainage, for the route table's criteria panel and
// the vertex dialog's range of A.
const trasa::TTrasaKryteriowA& TrasaKryteriowA();

using trasa::kKolumnyTrasy;
using trasa::kWierszeTrasy;
using trasa::TKryteriaA;
using trasa::TPolaUstawienTrasy;

// What the table asks of the main window. Each may be empty.
struct TPolaczeniaTabeliTrasy {
  std::function<void()> PokazBledyTrasy;    // route message list (recomputes the route)
  std::function<void()> UstawDostepnosc;    // command states of the main window
  std::function<void()> PrzerysujPlan;      // plan redraw
  std::function<void()> PokazWszystko;      // the plan framed as "Wszystko" does, and redrawn
  std::function<void(int32_t)> PokazZalom;  // vertex dialog on vertex n (modal)
};
extern TPolaczeniaTabeliTrasy PolaczeniaTabeliTrasy;

// Tarvo2's table: the vertex list ZalomyDane; a changed row's marker becomes its row number after
// the store; "Wstaw wiersz" drops the last row; a cell beyond 1e8 is refused. The reversal keeps
// whole records (entry and exit values exchanged) until the next store.
class TTabelaTrasy : public trasa::TTabelaTrasyBaza {
 public:
  TTabelaTrasy();

  // Defaults and design parameters from the texts.
  void CzytajUstawienia();
  void CzytajParametryDomyslne();
  TWynikWpisu SprawdzTabele() { return SprawdzTabeleJako<TWynikWpisu>(); }
  void ZapiszTabele() override;
  void WypelnijTabele() override;
  void WypelnijOdwrotnie() override;

  void SG_WspDblClick() override;

 protected:
  void ZapiszZalom(int32_t indeks, const trasa::TWierszTrasy& w, bool nowy) override;
  void UsunZalomWiersza(int32_t indeks) override;
  bool TrasaPoprawna() const override;
  void PrzeliczTrase() override;
  void Przerysuj() override;
  int32_t LiczbaZalomowDanych() const override;
  void PokazBledyTrasy() override;
  void PoPrzerysowaniu() override;
  void UstawUstawienia(const trasa::TUstawieniaTrasyLiczby& u) override;
  void UstawParametry(const trasa::TParametryTrasyLiczby& p) override;
  const trasa::TTrasaKryteriowA& TrasaKryteriow() const override;

 private:
  // The reversed vertex list waiting for the next store (whole records, entry and exit swapped).
  std::vector<TZalomDane> odwrocone_;
  bool odwroconeCzeka_ = false;
  // A route stored from the table into a plan that held none is framed on the plan, as
  // "Wszystko" frames it, so that the first route is seen where it lies (survey coordinates far
  // from the empty plan's view).
  bool bylaTrasa_ = true;
  bool kadruj_ = false;
  // The project (NumerProjektu) and its default design-parameter row the boxes were last filled
  // from or stored into.
  uint64_t projektParametrow_ = ~uint64_t{0};
  TParametryProjWiersz wierszParametrow_;
};

}  // namespace tarvo2
