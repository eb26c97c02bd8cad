// Pelago's design handed to Tarvo2: the project file (main profile, terrain line, cross-sections
// with their half-sections, the route block) and the half-section file; and the profiles taken
// back from a project file of Tarvo2.
#pragma once

#include <string>
#include <vector>

#include "pelago/files/czytnik.h"
#include "pelago/files/pola.h"
#include "pelago/files/porty_plikow.h"

namespace pelago::pliki {

// Writes the project file. An existing file is replaced only after the question "Plik <path>
// istnieje. NADPISAĆ?" is answered yes ("Anulowano eksport." otherwise). Without the route's
// profile or a valid route nothing is written.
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
