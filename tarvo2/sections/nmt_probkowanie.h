// Terrain sampling from the imported terrain model: a section line or the route axis through the
// model's break lines and triangles, the sorting and repeat removal of the samples, the thinning
// of section and profile samples, and the writing of the samples into a section's terrain or the
// profile's terrain line. The samples live in PunktyOdczytuNMT (nmt_stan.h).
//
// A line is read where it crosses the model's break lines and where it passes their ends, as
// Pelago reads its own ground (geo::PowierzchniaNaOdcinku); a place (an end of a section, the
// axis point) from the triangle holding it. Every answer is the one a scan of all lines and
// triangles gives: a place takes the last triangle of the list that holds it. The scans run over
// grids of the triangles and of the lines (rebuilt when the model changes), which only narrow
// the candidates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/geometry/powierzchnia_odcinka.h"
#include "common/platform/string_table.h"
#include "tarvo2/core/nmt_stan.h"

namespace tarvo2::nmt {

// Edges and vertices count as inside.
bool PunktWTrojkacieXY(double x, double y, double x1, double y1, double x2, double y2, double x3,
                       double y3);

struct TPlaszczyzna {
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
};
// The plane through three model points (indices into PunktyNMT).
TPlaszczyzna PlaszczyznaTrojkata(int32_t p1, int32_t p2, int32_t p3);
// Triangles whose plane is below this in |C| stand on edge (collinear in plan): they hold no
// place and give no level.
inline constexpr double kMinC = 1e-9;
// The level of triangle t's plane at (x, y).
double RzednaWTrojkacie(int32_t t, double x, double y);

// A found sample: flag, place, level, distance along the sampled line and surface text.
struct TPunktZnaleziony {
  bool Jest = false;
  double x = 0.0, y = 0.0, z = 0.0;
  double Odl = 0.0;
  std::string Naw;
};

// The triangle that decides at (x, y) (the last in list order that holds it), or -1.
int32_t TrojkatNaModelu(double x, double y);
void PunktNaModelu(TPunktZnaleziony& p, double odl, double x, double y);
bool DodajPunktNaModelu(double odl, double x, double y);
void DodajPunktOdczytu(const TPunktZnaleziony& p);

// How a section line takes the surface: crossings and points more than 1e-7 m inside each half
// of the line (its ends and the axis point are sampled by the triangles holding them).
inline constexpr geo::RegulyOdcinka kRegulyPrzekrojuNMT{1e-7, false};
// Appends the surface along the segment from (ex1, ey1) to its reference end (ex2, ey2): the
// crossing of every break line near it (a line held twice once) and every end of theirs lying on
// it, by the rules r; each distance is baza + the distance from the reference end, made minus
// its absolute value with ujemne.
void PrzecieciaOdcinka(bool ujemne, double baza, double ex1, double ey1, double ex2, double ey2,
                       const geo::RegulyOdcinka& r = kRegulyPrzekrojuNMT);

// Chords of a curve of the computed route: from chainage od to do_ in kroki equal steps (a
// clothoid: 50), each chord's distances counted from its end of the lower chainage; the model's
// points at a chord's ends count (geo::kRegulyOsi).
void PrzecieciaKlotoidy(int32_t kroki, double od, double do_);
// An arc of radius R from chainage od to do_ in chords of 0.5 degree, the last one reaching do_.
void PrzecieciaLuku(double od, double do_, double R);

// Samples the line of section nr between the left and the right limit (normally odcMin, odcMax).
// A section beyond the route's ends gets no samples.
void OdczytajPrzekroj(int32_t nr, double lewa, double prawa);
// Whether the last section sampling gave a terrain line (two samples at least); without one the
// section keeps its terrain and the user is told kBezOdczytuNMT.
bool JestOdczytPrzekroju();
inline constexpr const char* kBezOdczytuNMT = "Bez odczytu z NMT (poza trasą lub modelem), teren bez zmian";
// Samples the route axis; postep(v) after each computed vertex v (may be empty).
void OdczytajOsTrasy(const std::function<void(int32_t)>& postep = {});
void SortujOdczyt();
void EliminujOdczytPrzekroju(float hdop, float lmax);
// The profile's thinning: PunktyNiwNMT kept, PunktyUsunieteNMT removed. A line the elimination
// leaves longer than the profile's terrain line holds is then thinned over its whole length,
// from all the samples, by the same elimination with a fitting tolerance found by halving
// (HdopLimituNMT), so that it reaches the route's end.
void EliminujOdczytNiwelety(float hdop, float lmax);
// The section samples thinned as the settings ask (EliminujOdczytPrzekroju when EliminacjaPP);
// samples still more than a section holds are then thinned over the whole section line, from
// all of them, with a fitting tolerance found by halving, a change of surface text staying where
// it is (but when the changes alone pass the limit). Returns that tolerance (HdopLimituNMT; 0
// when none was needed).
double PrzerzedzOdczytPrzekroju();
// What a thinning to the limit tells of its tolerance: "przerzedzono cały teren z hdop = ..."
std::string OpisLimituNMT(double hdop);
// The samples become section nr's terrain: at most 100 of them (the smallest offsets); returns
// how many were left out.
int32_t OdczytDoPrzekroju(int32_t nr);
// The profile's kept samples become its terrain line (at most its capacity; returns how many were
// left out); with konce and a main profile without vertices, its two end vertices are made.
int32_t OdczytDoTerenuNiwelety(bool konce);

// ---- the sampling settings dialog (TfUstawNMT) ----
struct TUstawieniaNMTTekst {
  std::string OdcMin;               // the two combo texts
  std::string OdcMax;
  std::vector<std::string> Lista;   // the cells of the offsets' grid row
  int32_t Tryb = 0;                 // 0 RB_Auto, 1 RB_AutoWskaz, 2 RB_Wskaz
};
// The farthest offsets of automatic sampling: odcMin is kept within -1000..0 and odcMax within
// 1..1000, so that the dialog's boxes show every stored value whole.
inline constexpr double kOdcMaxNMT = 1000.0;
// The widest text of a stored offset in the dialog's boxes ("-1000,00" with the separator of the
// moment).
std::string NajszerszaOdcietaNMT();
TUstawieniaNMTTekst PokazUstawienia();
void ZapiszUstawienia(const TUstawieniaNMTTekst& t);

// The lines of the notes window of "Dane z NMT" for section nr (after its sampling).
std::vector<std::string> NotkaDanychZNMT(int32_t nr);

}  // namespace tarvo2::nmt
