// The cut-and-fill result on the plan: the progress display of the calculation, the hatched
// cut and fill areas with their legend lines, and the outlines (zero line and the triangle
// edges that bound the cut or the fill area), built once after each calculation.
#pragma once

#include <cstdint>
#include <vector>

#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

void PokazPostepTroj2Z(float ulamek);
void RysujWykopNasyp(bool nasyp, bool wykop);
void RysujTroj2ZLinie();
// The plan repaint's layer: hatches and outlines with the display switches of wlP.
void RysujWarstweObliczen();

void ObliczLinieWykop();
void ObliczLinieNasyp();
// Both, with the level grids of the edge test built once (or, with `siatkiZbudowane`, those
// ZbudujSiatkiKrawedzi has just built).
void ObliczLinieWykopNasyp(bool siatkiZbudowane = false);
// Builds the level grids of the edge test (when `potrzebne`: the test is on and there will be
// calculation triangles) ahead of ObliczLinieWykopNasyp(true): they depend on the two surfaces
// alone, so the calculation builds them on a thread of their own while it joins its list and
// shows its progress. Nothing else may use the edge test meanwhile.
void ZbudujSiatkiKrawedzi(bool potrzebne);
void DodajLinieWykop(const TPunktXYZ& a, const TPunktXYZ& b);
void DodajLinieNasyp(const TPunktXYZ& a, const TPunktXYZ& b);
// Appends the edge A-B when the boundary-edge test with the reference point R says that the
// area on the other side is not in cut (fill).
void DodajKrawedzWykop(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry);
void DodajKrawedzNasyp(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry);
// The level under the layer of set `z` at each point as the boundary-edge test finds it through
// its grid (built once for all the points): jest 1 when some triangle holds the point, and the
// level (what RzednaSpodu{TEREN,PROJ} give by scanning the whole set). Each point's search
// tries first the triangle that held the point before (as the edge test does), or with
// `podpowiedzi` the triangle given for it (-1: none).
void RzedneSpoduKrawedzi(const TZbiorNMT& z, const std::vector<TPunktXY>& punkty, std::vector<uint8_t>& jest,
                         std::vector<double>& rz, const std::vector<int32_t>* podpowiedzi = nullptr);

}  // namespace pelago
