// What the two profile editors' preview sheets share: the stroke-font text placed in paper
// centimetres, the band table under the profile (reference level, scales, bands of labels) and
// the kilometre and hectometre markers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/canvas.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/road/niw_xyro.h"

namespace pelago {

// A stroke-font text at the paper point (px, py): width and height factors in cm, angle in
// degrees, pen in mm. Skipped when its start pixel lies left of -10 or beyond the paint box.
void TekstWektorowy(plat::Canvas& c, const TWidokProfilu& v, std::string_view tekst,
                    plat::TColor kolor, double piorMM, double kat, double w, double h, double py,
                    double px);

// One band of the table: title, height (cm), its labels (written vertically with two decimals and
// a tick at their point) or its own drawing (given the band's top paper y).
struct TPasProfilu {
  std::string Tytul;
  double Wysokosc = 1.0;
  const std::vector<TEtykietaPodgladu>* Opisy = nullptr;
  std::function<void(double gora)> Rysuj;
};

// The table from paper x of pikMin - 0.5 to pikMax + 0.5 under the reference level; answers the
// paper y of its bottom.
double RysujPasyProfilu(plat::Canvas& c, const TWidokProfilu& v, double pikMin, double pikMax,
                        const std::vector<TPasProfilu>& pasy);

// Kilometre and hectometre markers between two stations at the table bottom y: circles at
// y + dy, numbers at y + dyTekst.
void RysujKilometraz(plat::Canvas& c, const TWidokProfilu& v, double s0, double s1, double y,
                     double dy, double dyTekst);

}  // namespace pelago
