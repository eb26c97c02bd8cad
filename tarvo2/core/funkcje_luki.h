// TFunkcjeLUKI: the fillet arc of a given radius in the corner of two straight legs P1-P2 and
// P2-P3 (kerb lines of the route edges). Stateless; reached through the one global instance
// `FunkcjeLUKI`. The result has the fields of the arc part of a computed route vertex.
//
// ZakretWPrawo = 1: angles from +y towards +x, the arc is C + R (sin t, cos t);
// ZakretWPrawo = 0: angles from +y towards -x, the arc is C + R (-sin t, cos t);
// KatKonca > KatPoczatku in both.
#pragma once

#include "common/alignment/luk_styczny.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

class TFunkcjeLUKI {
 public:
  // The legs must not lie on one line nor both be parallel to the y axis; R > 0. For legs
  // where no case applies only R is written. Laid by the shared fillet (luk_styczny.h).
  void LukMiedzyProstymi(TLukZalomu& wynik, double x1, double y1, double x2, double y2,
                         double x3, double y3, double R) const;
};

extern TFunkcjeLUKI FunkcjeLUKI;

// Tarvo2's fillet: an arc along the second axis at its end is described from its end in the
// opposite convention, the angles are each case's own form of its table, and the deflection is
// the angle between the straights.
const tras::TCechyLukuStycznego& CechyLukuStycznego();
// The shared fillet's result l of radius R as Tarvo2's record.
void KopiujLukStyczny(const tras::LukStyczny& l, double R, TLukZalomu& wynik);

}  // namespace tarvo2
