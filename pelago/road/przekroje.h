// The cross-sections of the model (Przekroje, ascending stations): their computation through
// both surfaces with its report, their extents and drawing frames, and the list operations of
// the cross-section list form (add, stepped add, add at the route's main points, change,
// delete, widths) with the surface-type texts of the triangle surface-change commands.
//
// Fields of PrzekrojPoprzeczny as this code names them: Teren/Proj the two lines; SzerL/SzerP
// the limits (below -99999 the defaults wlPP.SzerL/SzerP); OdlMin, OdlMax, RzeMin, RzeMax the
// extents; Lewa, Prawa, Gora, Dol the frame (cm); Wysokosc, Szerokosc its height and width;
// Poziom the reference level; Arkusz, PolX, PolY the placement (sheet, origin in cm).
// Settings of wlPP: OdwrH/OdwrV cm per metre across and up, Wartosc31 the table head width,
// BazaRazy the table height, Wartosc40 the space below the lowest point, Wspolczynnik the row
// height, Baza the number of table rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne.h"

namespace pelago {

// PROJ lines of the sections from the half-sections (1) or from the design triangles (0).
extern uint8_t PrzekrojePROJzPolowek;
// The lines of the last computation's report.
extern std::vector<std::string> RaportPrzekrojow;

// Section transform of the sheet drawing: the section origin on the sheet (cm), the offset drawn
// there and the reference level drawn there.
extern float PrzekrojX0, PrzekrojY0, PrzekrojOdc0, PrzekrojRzOdn;

// Computes the TEREN and/or PROJ lines of every section; the report is shown (through the
// report hook of the TIN code) when asked. The one-line result comes back in `komunikat`. A
// line thinned to fit its list (the ground, or the design from the triangles) is noted on its
// report line with the tolerance against the whole line of that surface, and the one-line result
// counts such sections per surface with the largest tolerance.
void ObliczPrzekroje(std::string& komunikat, bool teren, bool proj, bool pokazRaport);

float MinOdcPrzekroju(int32_t i);
float MaxOdcPrzekroju(int32_t i);
float MinRzednaPrzekroju(int32_t i);
float MaxRzednaPrzekroju(int32_t i);
// Extents, reference level and frame of section i; leaves its transform set.
void ObliczRamkePrzekroju(int32_t i);

// ---- the list ------------------------------------------------------------------------------
void DodajPrzekroj(const std::string& tekst, TWynikWpisu& wynik);
// Sections every `krok` from `od` to `do_` (the end reached within 0.005); refused stations are
// skipped. False with the message when a text cannot be read.
bool DodajPrzekrojeKrok(const std::string& od, const std::string& do_, const std::string& krok,
                        std::string& blad);
struct TPunktyGlowne {
  bool Pocz = true, PK1 = true, PLK = true, SLK = true, KLK = true, KK2 = true, Kon = true;
};
void DodajPrzekrojeTrasa(const TPunktyGlowne& p);
// Deletes section i; the index to select afterwards (-1 when the list is empty).
int32_t UsunPrzekroj(int32_t i);
// Moves section i to the station typed (kept when another section lies within 0.001).
void ZmienPrzekroj(int32_t i, const std::string& tekst);
void SortujPrzekroje();
void WyczyscSzerokosciPrzekrojow();
// The width a text of the form's width boxes gives (its absolute value; 10 for a text that is no
// number or one beyond what the model file holds).
float SzerokoscDomyslnaZTekstu(std::string_view tekst);
// The list lines ("###############0.00" of each station).
std::vector<std::string> LiniePrzekrojow();

// "ZNP" / "ZNT": the surface type applied by the triangle surface-change commands.
void ZmienTypNawierzchniPROJ(const std::string& tekst, TWynikWpisu& wynik);
void ZmienTypNawierzchniTEREN(const std::string& tekst, TWynikWpisu& wynik);

}  // namespace pelago
