// The terrain model and the route contours on the plan: the model's triangles coloured by
// surface, its break lines and point levels (never in a plan DXF), the route-surface triangles
// and the contour lines (these reach the DXF), and the marks of the profile's sampled terrain
// points. Only what lies in the view is drawn of the model (a grid of its triangles, lines and
// points, rebuilt when the model changes, geo::TIndeksRysunku as Pelago's plan): at zoom all no
// item is looked up, and each triangle's fill comes from its surface letter found once with the
// index. With PlanBezSkrotow (plan_ekran.h) the items come from the candidates of a
// geo::SiatkaProstokatow and each fill from the triangle's text, as the plan drew them before.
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
