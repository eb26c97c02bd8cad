// Pelago's design handed to Tarvo2: the project file (main profile, terrain line, cross-sections
// with their half-sections, the route block) and the half-section file; and the profiles taken
// back from a project file of Tarvo2.
#pragma once

#include <string>
#include <vector>

#include "pelago/files/czytnik.h"
#include "pelago/files/pola.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago::pliki {

// The lists Tarvo2's project reader takes, at most: vertices of the main profile, points of
// its terrain line, points of each line of a cross-section, and an offset of a cross-section
// point (either side, metres).
inline constexpr int32_t MaxWierzcholkowNiweletyTVR = 300;
inline constexpr int32_t MaxPunktowTerenuTVR = 300;
inline constexpr int32_t MaxPunktowPrzekrojuTVR = 100;
inline constexpr double MaxOdcietejTVR = 10000.0;

// What the last export changed to fit Tarvo2's reader (notes for its message) or could not fit
// (the first such list: nothing is written).
struct TRaportEksportu {
  std::vector<std::string> Uwagi;
  // the cross-sections whose existing ground, whose design line was thinned, the largest hdop
  TPrzerzedzoneLinie Teren{"Teren", "terenu"};
  TPrzerzedzoneLinie Proj{"Projekt", "projektu"};
  std::string Blad;
};
TRaportEksportu& RaportEksportu();

// The profile the export writes as the route's: the one chosen for the route (wlGen.Tekst);
// with none chosen, or a name no profile has, and one profile in the model, that one, which
// becomes the route's. False with the message when the route is not valid, the profile has
// fewer than two points, or several profiles leave the choice open: the message names the form
// and the box where the user chooses it.
bool NiweletaTrasyDoEksportu(std::string& komunikat);
// Writes the project file. An existing file is replaced only after the question "Plik <path>
// istnieje. NADPISAĆ?" is answered yes ("Anulowano eksport." otherwise). Without the route's
// profile or a valid route nothing is written; nor when a list is beyond what Tarvo2 reads and
// cannot be thinned (the message says what to do). A terrain line, a section's existing ground
// or its design line beyond it is thinned from the whole line, and the message says so with the
// tolerance.
bool EksportTVR(const std::string& sciezka, std::string& komunikat);
// The whole project file's lines.
void ZbudujEksportTVR(PisarzLinii& w);
void EksportNiwelety(PisarzLinii& w);
void EksportPrzekrojow(PisarzLinii& w);
void EksportPrzekroju(PisarzLinii& w, int32_t i);
void EksportPolowkiL(PisarzLinii& w, float pik);
void EksportPolowkiP(PisarzLinii& w, float pik);

// The half-section file: each definition the cross-sections use, once.
bool EksportPolowekTVR(const std::string& sciezka, std::string& komunikat);
// true when a definition of that name sharing one whole row (within 0.009, same letters and
// layer index) was written already; otherwise it is added to the written list.
bool DodajPolowkeUnikalna(const TPolowkaEksport& d);
void WyczyscPolowkiZapisane();

// The definition interpolated at the chainage over (od, do): through the hook when installed,
// otherwise each cell between its start and end values (kind letters and G values as stored).
TPolowkaEksport InterpolujPolowke(const DefinicjaPolowki& d, char strona, float od, float do_, float pik);

// Profiles from a project file of Tarvo2. The main profile becomes a new XYRO profile called
// `nazwa` (every main-profile section adds one); false with the message when the file cannot be
// read.
bool WczytajGNiwTVR(const std::string& sciezka, const std::string& nazwa, std::string& komunikat);
// The user chooses one additional XYRO / XY profile of the file, read into the current one.
bool WczytajNNiwTVR(const std::string& sciezka, std::string& komunikat);
bool WczytajDNiwTVR(const std::string& sciezka, std::string& komunikat);

}  // namespace pelago::pliki
