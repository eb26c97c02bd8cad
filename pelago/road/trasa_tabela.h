// The route vertex table of the terrain editor as text: the grid of TfTrasa (10 x 201), its
// check, the two-pass write-back into the vertex list, the refill, the row commands of the
// pop-up menu and the clothoid criteria panel, all without windows. The form is a thin shell
// over TTabelaTrasy.
//
// Column 0 holds the row marker: the vertex number after a refill, "n*" once typed into, "*"
// alone for a new row. A row is in use when its X or its Y cell is not empty. Column "X" is the
// northing (the vertex's Y), column "Y" the easting (the vertex's X), both as entered (global).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/route/trasa_tabela_baza.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// Vertex list edits; each clears the route-valid and computed flags.
void ZmienWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP);
void WstawWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP);
void UsunWierzcholek(int32_t indeks);
void DodajWierzcholek(std::string_view opis, double x, double y, float R, float A1, float A2,
                      float spadek, float poszL, float poszP);
void PrzeliczTrase();
// Selects the vertices whose computed position lies inside the selection window; returns
// licznik plus the number selected.
int32_t ZaznaczWOknie(int32_t licznik);
// Moves the selected vertices by (dx, dy), recomputes and clears every selection; returns
// licznik plus the number moved.
int32_t PrzesunZaznaczone(int32_t licznik, double dx, double dy);
// A 10 m cross on every selected vertex.
void RysujZaznaczone();

// What the table asks of the main window; each may be empty.
struct TPolaczeniaTfTrasa {
  std::function<void()> Przerysuj;            // the plan redraw (the route layers)
  std::function<void(int32_t)> PokazZalom;    // the vertex dialog on vertex index i (modal)
  std::function<void()> UsunZaznaczenie;      // clears the selection flags of every list
};
TPolaczeniaTfTrasa& PolaczeniaTfTrasa();

// The texts of the route-wide defaults and of the default design parameters, as the form shows
// them first.
trasa::TPolaUstawienTrasy PolaTfTrasaDomyslne();

// The terrain editor's computed vertices and its design parameters table, as the criteria panel
// and the vertex dialog read them.
const trasa::TTrasaKryteriowA& TrasaKryteriowA();

using trasa::kKolumnyTrasy;
using trasa::kWierszeTrasy;
using TPolaTfTrasa = trasa::TPolaUstawienTrasy;
using TWarunkiA = trasa::TKryteriaA;
inline constexpr const char* kTabelaPelna = trasa::kTabelaTrasyPelna;

// Pelago's table: the vertex list ZalomyDane (column "X" the northing, column "Y" the easting);
// a changed row's marker becomes its vertex number after the store; "Wstaw wiersz" refuses while
// the last row is in use; the reversal shows the rows only (the store then overwrites every
// vertex with its reversed row); the questions carry the caption "Tarvo. Pytanie?".
class TTabelaTfTrasa : public trasa::TTabelaTrasyBaza {
 public:
  TTabelaTfTrasa();

  bool& Zmieniona = WierszZmieniony;  // the row-changed flag under this form's name
  bool TrzyMiejsca = true;  // import precision: "3 miejsca" (else " 2 ")

  void WypelnijTabele() override;
  // Row i + 1 from vertex i of the vertex list.
  void WypelnijWiersz(int32_t i);
  void PobierzUstawienia();
  void PobierzParametryProjektowe();
  TWynikWpisu SprawdzTabele() { return SprawdzTabeleJako<TWynikWpisu>(); }
  void ZapiszTabele() override;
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
  void UstawUstawienia(const trasa::TUstawieniaTrasyLiczby& u) override;
  void UstawParametry(const trasa::TParametryTrasyLiczby& p) override;
  const trasa::TTrasaKryteriowA& TrasaKryteriow() const override;
};

}  // namespace pelago
