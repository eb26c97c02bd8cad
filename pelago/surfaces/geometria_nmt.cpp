/*
 * Passes the larger plane-geometry routines of the TIN code on to the shared Funkcje object, so
 * that both use the same calculations and tolerances.
 */
#include "pelago/surfaces/geometria_nmt.h"

#include "pelago/core/funkcje.h"

namespace pelago::nmtgeo {

double AzymutPunktow(double x1, double y1, double x2, double y2) {
  return Funkcje.AzymutPunktow(x1, y1, x2, y2);
}

bool PrzeciecieOdcinkowNMT(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4) {
  // Only whether the segments cross is kept; the rest of the result is dropped.
  return Funkcje.PrzeciecieOdcinkowNMT(x1, y1, x2, y2, x3, y3, x4, y4).Znaleziony != 0;
}

double OdlegloscOdOdcinkaScisle(double x1, double y1, double x2, double y2, double px,
                                double py) {
  return Funkcje.OdlegloscOdOdcinkaScisle(x1, y1, x2, y2, px, py);
}

bool PunktWewnatrzTrojkata(double px, double py, double x1, double y1, double x2, double y2,
                           double x3, double y3) {
  return Funkcje.PunktWewnatrzTrojkata(px, py, x1, y1, x2, y2, x3, y3);
}

double RzednaPlaszczyzny(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                         double x, double y) {
  // The plane is built anew on each call. Three points in one vertical plane give -1000000, not a
  // level.
  return RzednaNaPlaszczyznie(Funkcje.PlaszczyznaZ3Punktow(p1, p2, p3), x, y);
}

}  // namespace pelago::nmtgeo
