// The terrain model and the route contours on the plan: the model's triangles coloured by
// surface, its break lines and point levels (never in a plan DXF), the route-surface triangles
// and the contour lines (these reach the DXF), and the marks of the profile's sampled terrain
// points. Only what lies in the view is drawn of the model (a grid of its triangles, lines and
// points, geo::TIndeksRysunku as Pelago's plan, made when a view of part of the model first needs
// it after the model changed): a view holding the whole model looks no item up and turns each
// point to pixels once for all the triangles, lines and marks that meet it; each triangle's fill
// comes from its surface letter, found once per model. Level labels under a pixel wide per glyph
// are drawn as one stamp of strokes, the same for every label (RysujRzedneNMT). With
// PlanBezSkrotow (plan_ekran.h) the items come from the candidates of a geo::SiatkaProstokatow,
// each fill from the triangle's text and every stroke of every label, as the plan drew them before.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/platform/color.h"

namespace tarvo2 {

// The fill of a triangle by its surface text: the first of H, N, G, K, O, E, C, B found in it.
plat::TColor KolorTrojkataNMT(std::string_view naw);

void RysujNMT();
void RysujTrojkatyNMT();
void RysujLinieNMT();
void RysujRzedneNMT();
void RysujRzedneNMTStale();
// How many level labels the last RysujRzedneNMT drew as its stamp of a few strokes, the same for
// every label, without making their texts (labels under a pixel wide per glyph; see plan_nmt.cpp).
int64_t RzedneNMTZeStempla();
void RysujTrojkatyWarstwic();
void RysujWarstwice();
// The profile's sampled terrain points: kept ones as yellow circles, removed ones as crosses,
// with the five counts.
void RysujPunktyNaPlanie();

// Puts the layers above into WarstwyPlanu (RysujNMT, RysujTrojkatyTrasy, RysujWarstwice,
// SaPunktyNMT, RysujPunktyNMT).
void PodlaczWarstwyNMT();

}  // namespace tarvo2
