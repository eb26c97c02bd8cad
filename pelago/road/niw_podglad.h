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
#include "pelago/core/trasa_typy.h"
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

// The sheet's grey under a black frame over the whole paint box.
void TloPodgladu(plat::Canvas& c, const TWidokProfilu& v);
// A line between two points of the profile (station, level) in the current pen.
void LiniaProfilu(plat::Canvas& c, const TWidokProfilu& v, double s1, double h1, double s2, double h2);

// Kilometre and hectometre markers between two stations at the table bottom y: circles at
// y + dy, numbers at y + dyTekst.
void RysujKilometraz(plat::Canvas& c, const TWidokProfilu& v, double s0, double s1, double y,
                     double dy, double dyTekst);

// The level label of a profile point at paper (x, y): the level with two decimals 0.1 right of
// the point and a small triangle of three lines with its apex at the point.
void OpisRzednejProfilu(plat::Canvas& c, const TWidokProfilu& v, double x, double y, double rze,
                        plat::TColor kolor, double piorMM);

// ---- marks drawn over the sheet (on the paint box, erased by the next copy of the bitmap)

// Black text on yellow at a pixel.
void TekstNaZoltym(plat::Canvas& c, int32_t x, int32_t y, std::string_view tekst);
// The point of n vertices nearest to pixel (x, y) on paper, within 1 cm; the first on ties;
// -1 for none.
int32_t NajblizszyPunktProfilu(const TWidokProfilu& v, const std::vector<TWierzcholekXYRO>& punkty,
                               int32_t n, int32_t x, int32_t y);
// The pick mark of the edit (usun false) or delete mode: the found vertex framed by a square of
// 5 pixels half size, pen 2, yellow or red, with its station and level beside it; without one
// the mode's hint at the mouse.
void ZnaczWskazanie(plat::Canvas& c, const TWidokProfilu& v, const TWierzcholekXYRO* w, bool usun,
                    int32_t x, int32_t y);
// The hint of the add mode at the mouse.
void PodpowiedzDodawania(plat::Canvas& c, int32_t x, int32_t y);
// A cross of kolor at pixel (x, y), r pixels each way.
void KrzyzEkranu(plat::Canvas& c, int32_t x, int32_t y, int32_t r, plat::TColor kolor);
// The messages of the last check: line i (from 1) at (10, 15 i) on the sheet's grey; with
// znaczniki, " i. " on a brown-red background at each message's station and level.
void RysujKomunikaty(plat::Canvas& c, const TWidokProfilu& v,
                     const std::vector<TKomunikat>& komunikaty, bool znaczniki);

}  // namespace pelago
