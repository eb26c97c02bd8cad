// The polygon roundabout: a closed ring through two to eight vertices with a fillet arc at each,
// laid as the auxiliary route (trasa_pom.h), with up to five arms leaving it at given ring
// stations. Here: the defaults, the derived geometry (ring, corner arcs of the arms, ring
// stations of the arm edges and arcs, sorted ring levels), the ring level at a station, turning
// and enlarging; the design-surface mesh of the roundabout in the form; the outlines of the
// stored ones, their plan drawing and the pick.
//
// Ring stations run in the order of the vertices; with the vertices anticlockwise the outside
// lies to the right of increasing stations. Offsets from the ring line are positive outside.
// Of the two edges of an arm the lower-station one carries the corner arc LukL (radius Rl), the
// higher-station one LukP (radius Rp). The corner arcs use the drawing convention of angles:
// the point at angle a of a circle lies at (cx - r sin a, cy + r cos a).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pelago/core/generatory_typy.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// The work record (the form, the mesh and the outlines work on it) and the stored list
// (index 0 is roundabout number 1); both are the model state's.
extern TRondoW& RondoWEdytowane;
extern TLista<TRondoW>& ListaRondW;
// The used level rows of the record computed last, sorted by station: (level, station).
extern std::vector<std::pair<double, double>> RzedneObwoduW;

// ---- record and geometry --------------------------------------------------------------------
void UstawDomyslneRondaW();
// The ring of the work record as the auxiliary route, and its station check in StanTrasy.
void ObliczObwodRondaW();
// Every derived field of the work record; leaves its ring in the auxiliary route and its
// levels in RzedneObwoduW.
void ObliczRondoW();
// One corner arc of arm k (0-based) from the ring station s, radius R, arm width W and skew ob;
// the ring station of its ring tangent goes to PikLukP / PikLukL of the arm.
void ObliczLukPrawyW(int32_t k, TLukWlotuW& luk, double s, double R, double W, double ob);
void ObliczLukLewyW(int32_t k, TLukWlotuW& luk, double s, double R, double W, double ob);
// Station where a segment crosses the ring line; -9999 when it does not.
double PikPrzecieciaW(double x1, double y1, double x2, double y2);
// The ring level at a station (periodic in the ring length; -1 without levels).
double RzednaNaPikW(float s);
// After an edit of the work record: its arm stations were given on a ring of length
// `dawnaDlugosc` (0: on the ring it has now). Each arm keeps its share of the ring (station /
// ring length) and every station comes into [0, ring length); the record is computed.
void PolozWlotyNaObwodzieW(double dawnaDlugosc);
void ObrocRondoW(double kat);
void PowiekszRondoW(double d);

// ---- the element pieces of the ring (for drawing, outlines and the mesh) ---------------------
// The straight piece before element i (from the end of the arc of element i-1, for i = 1 of
// the second-last element, to the start of the arc of element i) and its start station.
TOdcinek OdcinekObwodu(int32_t i, double& pikPocz);
// Element i's fillet as an arc in the drawing convention (R <= 0: none), with its stations.
TLukOkregu LukObwodu(int32_t i, double& pikPocz, double& pikKon);

// ---- the mesh ("Obl. trójkąty") --------------------------------------------------------------
// The stations of the ring band, filled by TrojkatyPierscieniaW.
extern std::vector<float> PozycjeObwodu;
void DodajPozycjeW(double s);
void DodajPozycjePosrednieW(int32_t c, double a, double b);
TPunktXYZ PunktJezdniW(double s, double d);
TPunktXYZ PunktOpaskiW(double s, double d);
void TrojkatyPierscieniaW();
// One throat half: n across, m along, axis line M -> P0, edge line R -> P1, stations s1 on the
// axis and s2 at the edge; wyzsza for the higher-station half.
void SiatkaWlotuW(int32_t n, int32_t m, const TPunktXYZ& M, const TPunktXYZ& P0, const TPunktXYZ& R,
                  const TPunktXYZ& P1, double s1, double s2, bool wyzsza, const TTypNawierzchni& naw);
void TrojkatyLukuPrawegoW(int32_t n, const TPunktXYZ& R, const TPunktXYZ& P1, const TLukWlotuW& luk,
                          double sE, double sA, double Zt, const TTypNawierzchni& naw);
void TrojkatyLukuLewegoW(int32_t n, const TPunktXYZ& R, const TPunktXYZ& P1, const TLukWlotuW& luk,
                         double sA, double sE, double Zt, const TTypNawierzchni& naw);
// The mesh of the work record (computed first) into the design surface. A ring whose check
// failed builds nothing: the answer is the check's text and PROJ stays as it was; otherwise
// the answer is empty.
std::string GenerujTrojkatyRondaW();

// ---- outlines, plan drawing and picking ------------------------------------------------------
struct TLukObrysu {
  double XS = 0, YS = 0, R = 0, KatPocz = 0, KatKon = 0;
};
extern std::vector<TOdcinek> KrawedzieRondW;
extern std::vector<TLukObrysu> LukiRondW;
void DodajOdcinekObrysuW(double x1, double y1, double x2, double y2);
void DodajLukObrysuW(double xs, double ys, double r, double a0, double a1);
void DodajObwodMiedzyPikamiW(double a, double b);
void ObliczRondaW();
void RysujRondaW();
void RysujRondoEdytowaneW();
// The stored roundabout whose centroid lies within 50 px of the screen point; -1 when none.
int32_t WskazRondoW(int32_t x, int32_t y);
// The centre snap: the centroid of a stored roundabout less than 20 px from the screen point
// in both directions, when nearer than what p holds.
void NajblizszySrodekRondaW(int32_t x, int32_t y, TPunktWskazany& p);
// The preview of the work record on the drawing area's overlay (the form reads itself first).
void RysujPodgladRondaW();

// A roundabout of the list copied into the work record and computed (the loader's recompute).
void ObliczZapisaneRondoW(TRondoW& r);

}  // namespace pelago
