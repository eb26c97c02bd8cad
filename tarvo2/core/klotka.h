// TOblKlotka: clothoid series, the clothoid element table, placing local points in the plane,
// the nearest point of a clothoid, the small plane helpers of the arc fitting, the arc with two
// clothoids at a route vertex and the clothoid-parameter limits W1..W8 (the shared ones of
// common/alignment under TCechyKlotki). Stateless; reached
// through the one global instance `OblKlotka`.
//
// Angle conventions (radians):
//   direction angle       - from +x towards +y (KatKierunku, clothoid start directions);
//   right-hand arc angle  - from +y towards +x: (xc + r sin t, yc + r cos t)   (PunktNaLuku);
//   left-hand arc angle   - from +y towards -x: (xc - r sin t, yc + r cos t)   (PunktNaLukuOdwr).
#pragma once

#include <cstdint>

#include "common/alignment/klotoida.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tras {
struct TCechyLuku;
}  // namespace tras

namespace tarvo2 {

// Nearest point of a clothoid to a given point.
struct TPunktNaKlotoidzie {
  double x = 0.0;
  double y = 0.0;
  char Rodzaj = ' ';       // 'K' plain form, 'L' mirrored form
  int32_t Rezerwa = 0;     // not changed by the search
  double Odleglosc = 0.0;  // from the given point to the foot
  double Dlugosc = 0.0;    // length along the clothoid to the foot
  double Dlugosc2 = 0.0;   // the same again
  double L = 0.0;          // clothoid length
};

// The four candidate centres of circles tangent to two lines (C1..C4: "N", "S", "W", "E").
struct TSrodkiLukow {
  double x[4] = {0.0, 0.0, 0.0, 0.0};
  double y[4] = {0.0, 0.0, 0.0, 0.0};
};

// Admissible range of the clothoid parameter.
using TZakresA = tras::ZakresParametruA;

// How Tarvo2 evaluates the limits W1..W8 (TOblKlotka takes them from tras::TGraniceA).
struct TCechyKlotki {
  // A criterion with no value cannot be met: a lower bound whose divisor is not above 0 gives
  // 100000 (no clothoid fits), a root of a negative value 0.
  static constexpr tras::TCechyZakresuA Zakres{.BrakWartosciBlokuje = true};
  // W3..W8 as switched in DaneUstawieniaTrasy.
  static tras::TPrzelacznikiA Przelaczniki();
};

// The program's rules of the shared vertex layout (also those its fillets are laid by).
const tras::TCechyLuku& CechyLukuTrasy();

class TOblKlotka : public tras::TGraniceA<TCechyKlotki> {
 public:
  // ---- clothoid ---------------------------------------------------------------------------
  // Point at length s of the clothoid bending left of its start direction az (R not used).
  TPunktXY PunktKlotoidy(double x0, double y0, double az, double R, double A, double s) const;
  // The same bending right (local ordinate negated).
  TPunktXY PunktKlotoidyOdwr(double x0, double y0, double az, double R, double A,
                             double s) const;
  TElementyKlotoidy ElementyKlotoidy(double R, double A) const;
  // Local point (xl along az, yl to its left) to the plane; phi = arctan(yl / xl), so a negative
  // xl places the point reflected through the origin.
  TPunktXY PunktLokalnyNaGlobalny(double x0, double y0, double xl, double yl, double az) const;
  // Point at length s of the clothoid with parameter A in its own frame (x along the start
  // direction, y to its left): the series every clothoid point uses, to the same precision,
  // with its coefficients tabled (the plan pick's search calls it many times).
  void PunktWlasnyKlotoidy(double A, double s, double& x, double& y) const;
  TPunktNaKlotoidzie NajblizszyPunktKlotoidy(int32_t n, double px, double py, double x0,
                                             double y0, double az, double R, double A) const;
  TPunktNaKlotoidzie NajblizszyPunktKlotoidyOdwr(int32_t n, double px, double py, double x0,
                                                 double y0, double az, double R,
                                                 double A) const;

  // ---- plane helpers ----------------------------------------------------------------------
  double KatKierunku(double x1, double y1, double x2, double y2) const;
  double Odleglosc(double x1, double y1, double x2, double y2) const;
  TProstaKB ProstaKB(double x1, double y1, double x2, double y2) const;
  TSrodkiLukow SrodkiLukow(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double R) const;
  TPunktXY RzutNaProstaKB(double k, double b, double px, double py) const;
  TPunktXY PunktNaLuku(double xc, double yc, double r, double teta) const;
  TPunktXY PunktNaLukuOdwr(double xc, double yc, double r, double teta) const;
  // Equal slopes: shows "Proste równoległe" and leaves wynik unchanged (returns false).
  bool PrzeciecieProstychKB(double k1, double b1, double k2, double b2, TPunktXY& wynik) const;

  // ---- arc with two clothoids at a route vertex ------------------------------------------
  void LukZKlotoidami(TZalomTrasy& z, float x1, float y1, float x2, float y2, float x3, float y3,
                      float x4, float y4, float R, float A1, float A2) const;
  void LukZKlotoidamiOgolny(TZalomTrasy& z, double x1, double y1, double xv, double yv,
                            double x4, double y4, double R, double A1, double A2) const;
  void LukZKlotoidamiPion1(TZalomTrasy& z, double x1, double y1, double xv, double yv,
                           double x4, double y4, double R, double A1, double A2) const;
  void LukZKlotoidamiPion2(TZalomTrasy& z, double x1, double y1, double xv, double yv,
                           double x4, double y4, double R, double A1, double A2) const;

  // ---- clothoid parameter limits (single precision) --------------------------------------
  // AminDynamiki (W1) .. AmaxProporcji (W8) and ZakresA: from tras::TGraniceA.
};

extern TOblKlotka OblKlotka;

}  // namespace tarvo2
