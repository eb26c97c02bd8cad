// What the parts of the mouse work share among themselves: the arc data of the generator
// records, the readouts drawn straight on the drawing area and the window calls.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/generatory_typy.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

// Centre, radius and the start and end angle (radians counter-clockwise from east) of an arc
// band and of a centre node (radius 0: a node line).
struct TLukGeneratora {
  double Xs = 0, Ys = 0, R = 0, A1 = 0, A2 = 0;
};
TLukGeneratora LukGeneratora(const TGenLuk& g);
TLukGeneratora LukCentrum(const TGenCentrum& g);

// The point readout: a square marker at the point and up to three lines beside the cursor on
// yellow (edit) or on grey-red (delete).
void InfoPunktEkran(const TPunktWskazany& p, bool zolty, int32_t x, int32_t y,
                    const std::string& l1, const std::string& l2, const std::string& l3);

// The projection of the cursor on the offset base, kept for the edit panel.
TRzutNaOdcinek& RzutPanelu();

// The description of the cross-fall at a station from its row and ramp answers.
std::string OpisSpadku(const WynikSpadku& zWierszy, const WynikSpadku& zRamp);

// The window calls (nothing without a window).
void KomunikatEkranu(const std::string& t);
void PrzerysujEkran();
void PokazBitmapeEkranu();
void AnulujOperacjeEkranu();

}  // namespace pelago
