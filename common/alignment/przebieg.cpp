/*
 * Reckons a vertex's main chainages forward from the start of its curve, and finds a clothoid
 * point in local axes before turning it into the route's.
 */
#include "common/alignment/przebieg.h"

#include "common/geometry/trasa_geometria.h"

namespace tras {

PikietazeGlowne PikietazeZalomu(const TCechyPrzebiegu& c, bool luk, bool klotoida, double pikW,
                                double T, double T1, double L1, double dlLuku, double L2) {
  const auto koniec = [&c](double v) {
    return c.PikietazePojedyncze ? static_cast<double>(static_cast<float>(v)) : v;
  };
  PikietazeGlowne p;
  if (luk && klotoida) {
    // With Singles, PLK inherits the rounding of KK1, while KLK stays a Double and KK2 is reckoned
    // from it, not from the rounded PK2.
    p.PK1 = koniec(pikW - T1);
    p.KK1 = koniec(p.PK1 + L1);
    p.PLK = p.KK1;
    p.KLK = p.PLK + dlLuku;
    p.SLK = (p.PLK + p.KLK) / 2.0;
    p.PK2 = koniec(p.KLK);
    p.KK2 = koniec(p.KLK + L2);
  } else if (luk) {
    p.PLK = pikW - T;
    p.PK1 = p.KK1 = koniec(p.PLK);
    p.KLK = p.PLK + dlLuku;
    p.SLK = (p.PLK + p.KLK) / 2.0;
    p.PK2 = p.KK2 = koniec(p.KLK);
  } else {
    p.PLK = p.SLK = p.KLK = pikW;
    p.PK1 = p.KK1 = p.PK2 = p.KK2 = koniec(pikW);
  }
  return p;
}

geo::Punkt PunktKlotoidy(double x0, double y0, double az, double A, double l, bool odwr) {
  if (A == 0.0) return geo::Punkt{x0, y0};  // no clothoid without a parameter
  double x = 0.0, y = 0.0;
  SzeregKlotoidy(A, l, 4, x, y);
  // The mirroring must come before the rotation by az, while y is still the offset from the start
  // tangent.
  return geo::PunktLokalnyNaGlobalny(x0, y0, x, odwr ? -y : y, az);
}

}  // namespace tras
