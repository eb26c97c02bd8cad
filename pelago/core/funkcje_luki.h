// TFunkcjeLUKI: fillet arcs, plain circular arcs tangent to two straights meeting at a given
// corner (auxiliary route, rounded carriageway edges). Stateless; one global instance
// `FunkcjeLUKI`. The plane helpers are the clothoid unit's under the same names.
//
// Differences from the vertex layout it follows: the coordinates are first moved into the band
// around 10000 (by whole 10000s) and back afterwards; in the variant with the second straight
// along the second axis ZwrotPrawy is always 0 and a clockwise turn is described in the mirrored
// convention from its end (KatPoczatkowy belongs to PunktKLK); R is a Double; a negative
// KatKoncowy lifts both angles by 2pi. Tarvo2's fillet sets ZwrotPrawy for cases 1 and 3.
#pragma once

#include "pelago/core/klotka.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

class TFunkcjeLUKI {
 public:
  // (x1, y1) a point of the first straight, (x2, y2) the corner, (x3, y3) a point of the second.
  // No case (collinear points, equal slopes): the record is left unwritten.
  void LukStyczny(TLukStyczny& luk, double x1, double y1, double x2, double y2, double x3,
                  double y3, double R) const;
  void LukStyczny1Pion(TLukStyczny& luk, double x1, double y1, double x2, double y2, double x3,
                       double y3, double R) const;
  void LukStyczny2Pion(TLukStyczny& luk, double x1, double y1, double x2, double y2, double x3,
                       double y3, double R) const;
  void LukStycznyOgolny(TLukStyczny& luk, double x1, double y1, double x2, double y2, double x3,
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

}  // namespace pelago
