// The design-parameters form's logic over its grids: the design-parameter table TabPdk, the left
// and right kerb lists, the cross-fall list and the ramp lengths at the vertices. The list grids
// are edited as text: column 0 holds the row marker (the entry number after a fill, "n*" once
// typed into, "*" alone for a new row); a grid is checked as a whole, then applied in three passes
// (changed rows, deleted rows, new rows) and refilled. What a store brings in is held as the
// project file gives it back (TrasaJakWPliku), so the route computed from it is the reopened one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2::parametry {

// ---- row markers (shared by the list grids) ----
// The entry index a marker names: the number without "*" minus 1; -1 when nothing is left.
int32_t IndeksZnacznika(const std::string& znacznik);
// An entry changed at index n now stands at index m: the pending "k*" markers of the other rows
// follow it so that they still reach their entries.
void Przenumeruj(plat::StringTable& sg, int32_t n, int32_t m);

// ---- design parameters by chainage (TabPdk; row 0 is the default row, never shown) ----
void WypelnijParametry(plat::StringTable& sg);
// The entry fields of "Dodaj": chainage, VP, delta p, k, b, i, Hmax, Hmin.
struct TPolaParametrow {
  std::string Pik, VProj, DeltaP, ParamK, ParamB, ParamI, Hmax, Hmin;
};
void DodajWpis(const TPolaParametrow& p);
// The same where the fields were filled from row `zrodlo` as `pokazane`: a field still holding
// the text it was filled with takes the row's value (digits beyond what the field shows kept).
void DodajWpis(const TPolaParametrow& p, const TPolaParametrow& pokazane,
               const TParametryProjWiersz& zrodlo);
// The entry fields as they show a row (the chainage as the grid shows it).
TPolaParametrow PolaWpisu(const TParametryProjWiersz& w);
// "Wstaw domyślne": the route table's default design values (row 0, which the route table
// writes from its default controls) as those controls show them; without row 0 the controls'
// initial texts. The chainage is left empty: the caller keeps its own.
TPolaParametrow ParametryDomyslne();
// Deletes the selected row r after the question; false with the message when r is no entry.
bool UsunWpis(int32_t r, TWynikWpisu& wynik);

// ---- kerbs ----
void DodajKraw(std::vector<TOdKrawWpis>& lista, float pik, float odl, float r);
void ZmienKraw(std::vector<TOdKrawWpis>& lista, int32_t i, float pik, float odl, float r);
void UsunKraw(std::vector<TOdKrawWpis>& lista, int32_t i);
void WypelnijKraw(plat::StringTable& sg, const std::vector<TOdKrawWpis>& lista);
TWynikWpisu SprawdzKraw(plat::StringTable& sg);
TWynikWpisu SprawdzKolejnoscKraw(plat::StringTable& sg);
void ZapiszKraw(plat::StringTable& sg, std::vector<TOdKrawWpis>& lista);
// The six rounding texts (OdsunP, RLp, RPp, OdsunK, RLk, RPk) into the route settings.
void CzytajWyokraglenia(const std::array<std::string, 6>& teksty);

// ---- cross-falls ----
void WypelnijSpadki(plat::StringTable& sg);
std::vector<float> ObliczPikSpadkow(const plat::StringTable& sg);
TWynikWpisu SprawdzSpadki(plat::StringTable& sg);
TWynikWpisu SprawdzKolejnoscSpadkow(plat::StringTable& sg);
void ZapiszSpadki(plat::StringTable& sg);

// ---- ramp lengths at the vertices ----
void WypelnijRampy(plat::StringTable& sg);
TWynikWpisu SprawdzRampy(plat::StringTable& sg);
// False with the check's message when the grid fails (nothing changes).
bool ZapiszRampy(plat::StringTable& sg, TWynikWpisu& wynik);

}  // namespace tarvo2::parametry
