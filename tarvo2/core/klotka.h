// TOblKlotka: clothoid series, the clothoid element table, placing local points in the plane,
// the nearest point of a clothoid, the small plane helpers of the arc fitting, the arc with two
// clothoids at a route vertex and the clothoid-parameter limits W1..W8. Stateless; reached
// through the one global instance `OblKlotka`.
//
// Angle conventions (radians):
//   direction angle       - from +x towards +y (KatKierunku, clothoid start directions);
//   right-hand arc angle  - from +y towards +x: (xc + r sin t, yc + r cos t)   (PunktNaLuku);
//   left-hand arc angle   - from +y towards -x: (xc - r sin t, yc + r cos t)   (PunktNaLukuOdwr).
#pragma once

#include <cstdint>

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
struct TZakresA {
  float Amin = 0.0f;
  float Amax = 0.0f;
};

// The program's rules of the shared vertex layout (also those its fillets are laid by).
const tras::TCechyLuku& CechyLukuTrasy();

class TOblKlotka {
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
  float AminDynamiki(float V, float k) const;                   // W1
  float AminRampy(float R, float p, float b, float i) const;    // W2
  float AminEstetyki(float R) const;                            // W3
  float AminOdsuniecia(float R, float Hmin) const;              // W4
  float AminProporcji(float R, float Luk) const;                // W5
  float AmaxOdsuniecia(float R, float Hmax) const;              // W6
  float AmaxGeometrii(float R, float gamma) const;              // W7
  float AmaxProporcji(float R, float Luk) const;                // W8
  TZakresA ZakresA(float V, float R, float k, float p, float b, float i, float Hmin, float Hmax,
                   float gamma, float Luk) const;
};

extern TOblKlotka OblKlotka;

}  // namespace tarvo2
