// The assignment of named half-section definitions to the left and the right side of the road,
// each from a chainage on, and the design list Pol_PROJ of copies of the assigned definitions:
// the logic of the form TfPolZ (ui/polz_form.h) over the model state, with the lookups the
// cross-section display and the export use, the status of the four inputs of the design
// surface from the route, and the readiness report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "pelago/core/punkty_typy.h"

namespace pelago {

// ---- lookups: [c(i), c(i+1)) gives entry i; elsewhere the last entry (up to the route end),
// or nothing when the last entry lies beyond the route end.
void ZakresPolowkiL(double pik, double& od, double& do_);
void ZakresPolowkiP(double pik, double& od, double& do_);
void NazwaPolowkiL(double pik, std::string& nazwa);
void NazwaPolowkiP(double pik, std::string& nazwa);

// ---- editing (side 'L' or 'P') -------------------------------------------------------------
void DodajWpisL(const std::string& nazwa, float pik, std::string& komunikat);
void DodajWpisP(const std::string& nazwa, float pik, std::string& komunikat);
void Dodaj_POL_PROJ(const std::string& nazwa, std::string& komunikat);
void UsunNieuzywane(std::string& komunikat);
// Empty when the chainage text is a number and the editor's list holds the name.
void SprawdzWpis(const std::string& pikTekst, const std::string& nazwa, std::string& komunikat);
// Changes entry `nr` (from 0) to the chainage and the name after SprawdzWpis: the message for
// a modal box (not empty: nothing changed) in `blad`, the message-pane line in `komunikat`.
void ZmienWpis(char strona, int32_t nr, const std::string& pikTekst, const std::string& nazwa,
               std::string& blad, std::string& komunikat);
// Removes entry `nr` (from 0); removing a left entry invalidates the design data.
void UsunWpis(char strona, int32_t nr);
void SortujListy();
std::vector<TPrzypisaniePolowki>& ListaPolowek(char strona);

// The grid of one side: max(16, count + 1) rows of number, chainage and name.
void PokazListe(char strona, plat::StringTable& t);
// Texts of the characteristic chainages of the computed route.
std::vector<std::string> ListaPikCharakterystycznych();
// Names of the editor's definitions, in list order.
std::vector<std::string> NazwyPolowek();

// ---- status and report ---------------------------------------------------------------------
struct TStanDanychPolZ {
  std::string Teren, Trasa, Niweleta, Polowki;
  bool TerenBlad = false, TrasaBlad = false, NiweletaBlad = false, PolowkiBlad = false;
};
TStanDanychPolZ SprawdzDane();
std::vector<std::string> RaportPolZ();

// The slope width from its field (at least 0; unreadable text keeps the old value) and the
// design profile's name.
void ZapiszUstawienia(const std::string& skarpy, const std::string& niweleta);

}  // namespace pelago
