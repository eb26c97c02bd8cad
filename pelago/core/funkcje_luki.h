// TFunkcjeLUKI: fillet arcs, plain circular arcs tangent to two straights meeting at a given
// corner (auxiliary route, rounded carriageway edges), laid by the shared fillet
// (common/alignment/luk_styczny.h). Stateless; one global instance `FunkcjeLUKI`. The plane
// helpers are the clothoid unit's under the same names.
//
// Pelago's way of describing the arc: along the second axis at its end a clockwise turn has
// ZwrotPrawy 0 and is described in the mirrored convention from its end (KatPoczatkowy belongs to
// PunktKLK); R is a Double; a negative KatKoncowy lifts both angles by 2pi.
#pragma once

#include "common/alignment/luk_styczny.h"
#include "pelago/core/klotka.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

class TFunkcjeLUKI {
 public:
  // (x1, y1) a point of the first straight, (x2, y2) the corner, (x3, y3) a point of the second.
  // No case (collinear points, equal slopes): the record is left unwritten.
  void LukStyczny(TLukStyczny& luk, double x1, double y1, double x2, double y2, double x3,
                  double y3, double R) const;

  double Odleglosc(double x1, double y1, double x2, double y2) const {
    return OblKlotka.Odleglosc(x1, y1, x2, y2);
  }
  TPunktXY RzutPunktuNaProsta(double k, double q, double px, double py) const {
    return OblKlotka.RzutPunktuNaProsta(k, q, px, py);
  }
  TPunktXY PunktNaOkregu(double cx, double cy, double r, double a) const {
    return OblKlotka.PunktNaOkregu(cx, cy, r, a);
  }
  TPunktXY PunktNaOkreguWprost(double cx, double cy, double r, double a) const {
    return OblKlotka.PunktNaOkreguWprost(cx, cy, r, a);
  }
  TProstaKQ ProstaPrzezPunkty(double x1, double y1, double x2, double y2) const {
    return OblKlotka.ProstaPrzezPunkty(x1, y1, x2, y2);
  }
  TSrodkiLuku SrodkiLukuStycznego(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double r) const {
    return OblKlotka.SrodkiLukuStycznego(x1, y1, x2, y2, x3, y3, x4, y4, r);
  }
};

extern TFunkcjeLUKI FunkcjeLUKI;

// Pelago's fillet: a clockwise arc along the second axis at its end is described from its end in
// the left-hand convention, the angles are those of the layout (a negative end lifting both by a
// full turn), and the deflection is the difference of the arc's angles.
const tras::TCechyLukuStycznego& CechyLukuStycznego();
// The shared fillet's result l of radius R as Pelago's record.
void KopiujLukStyczny(const tras::LukStyczny& l, double R, TLukStyczny& luk);

}  // namespace pelago
