// Half-section definitions and the design section at a station: the lookups and the entering of
// a definition into the list, its evaluation at a station, the left and right halves of the
// design section built over the existing-ground line across the route, and the design-surface
// triangles of one side between two stations.
//
// Two rules differ on purpose between the sections and the triangles: a "G" distance adds the
// road's width to the current offset in a section, but ends the segment at that width from the
// axis in the triangles; a section keeps the start cells of a stretch shorter than 0.01, the
// triangles below 0.001 (Funkcje.InterpolujLiniowo).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pelago/core/zmienne.h"
#include "pelago/road/linie_przekroju.h"

namespace pelago {

inline constexpr int32_t MaxSegmentowPolowki = 51;
inline constexpr int32_t MaxPunktowPolowki = 100;

struct SegmentNaPik {
  TKomorkaPolowki Odl, Spadek;
  TTypNawierzchni Nawierzchnia;
};

// A definition evaluated at one station.
struct PolowkaNaPik {
  std::string Nazwa;
  int32_t Ilosc = 0;
  std::array<SegmentNaPik, 51> Segmenty{};
};

// A fixed list of 100 section points with its count (the halves and the terrain line).
struct TPunktyPolowki {
  std::array<PktPrzekroju, 100> P{};
  int32_t Ilosc = 0;
};

// The definition in the editor; the halves and the terrain line of the last PolowkiNaPik.
extern DefinicjaPolowki EdytowanaPolowka;
extern TPunktyPolowki PunktyPolowkiL, PunktyPolowkiP, PunktyTerenuPik;
// Set whenever a definition is entered into the list (the editor clears it on a key).
extern bool PolowkaWprowadzona;

void ZerujPolowke();
// The last definition of that name as a definition holds it (case-sensitive; a longer name is held
// cut to MaksDlugoscNazwyPolowki characters); -1 when none.
int32_t IndeksPolowki(const std::string& nazwa);
// A generous width of definition `indeks` of Polowki (for the terrain line); 0 outside.
float SzerokoscPolowki(int32_t indeks);
// Overwrites the last definition of the same name or appends it; same-named entries of the
// design-surface copies (Pol_PROJ) are overwritten too.
void ZapiszPolowkeNaLiscie(const DefinicjaPolowki& d);
// Polowki by name (bytes), stable.
void SortujPolowki();

// The definition at station s of a stretch s1 .. s2 on side 'L' or 'P'.
PolowkaNaPik InterpolujPolowke(const DefinicjaPolowki& d, char strona, double s, double s1,
                               double s2);

// The halves and the terrain line of the design section at station s.
void PolowkiNaPik(double s);
// The terrain line across station s from offset oL to oP into PunktyTerenuPik: the section's
// ground, thinned by a fitting tolerance found by halving when it has more points than the line
// holds.
void ProfilTerenuNaPik(double s, double oL, double oP);
float RzednaTerenuNaOdl(double x);

// A plan segment across the route: from the axis point (X1, Y1) outward to (X2, Y2).
struct TOdcinekPoprzeczny {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};
TPunktXYZ PunktNaPoprzecznej(const TOdcinekPoprzeczny& o, double d);
void DodajPasSkarpy(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                    const TPunktXYZ& p4, float dZ1, float dZ2, const TTypNawierzchni& typ);
// The triangles of one side between stations s1 < s2 added to the NMT working set; their count.
int32_t TrojkatyPolowki(const TOdcinekPoprzeczny& pierwszy, const TOdcinekPoprzeczny& drugi,
                        char strona, const DefinicjaPolowki& d, double s1, double s2, double z1,
                        double z2, double sa, double sb);

}  // namespace pelago
