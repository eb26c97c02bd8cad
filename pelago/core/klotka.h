// TOblKlotka: the clothoid geometry of the terrain editor's route: the element table, points from
// the series, placing a local point in the plane, the nearest point of a clothoid, the limits W1
// to W8 of the clothoid parameter, the small plane helpers and the arc with two clothoids at a
// vertex. Stateless; one global instance `OblKlotka`. The limits read the current design
// parameters (VProj .. OdsunHmax) and the switches of DaneUstawieniaTrasy.
//
// The series, the element table, the nearest-point search, the limits and the arc are the shared
// ones of common/alignment (the series go on while their terms count, so sharp bends stay on the
// curve). Differences from Tarvo2, named in the traits records there: the nearest-point search
// keeps its sentinel lengths unless the best chord measure is below 20 and leaves the foot on
// the chord; chainage-side values are Doubles.
#pragma once

#include <cstdint>
#include <string>

#include "common/alignment/klotoida.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/trasa_typy.h"

namespace tras {
struct TCechyLuku;
}  // namespace tras

namespace pelago {

// A line y = k x + q; k = 1e9 marks a line along the second axis.
struct TProstaKQ {
  double k = 0.0;
  double q = 0.0;
};

// Four candidate centres of a circle tangent to two lines: 0 on the + parallels of both, 1 on
// the - parallels, 2 on the - parallel of line 1 and the + of line 2, 3 the reverse.
struct TSrodkiLuku {
  double X[4] = {0.0, 0.0, 0.0, 0.0};
  double Y[4] = {0.0, 0.0, 0.0, 0.0};
};

using TZakresA = tras::ZakresParametruA;

// How Pelago evaluates the limits W1..W8 (TOblKlotka takes them from tras::TGraniceA).
struct TCechyKlotki {
  // A criterion with no finite value (k or p not above 0, say) is left out of the range.
  static constexpr tras::TCechyZakresuA Zakres{.BrakWartosciBlokuje = false};
  // W3..W8 as switched in DaneUstawieniaTrasy.
  static tras::TPrzelacznikiA Przelaczniki();
};

// The program's rules of the shared vertex layout (also those its fillets are laid by).
const tras::TCechyLuku& CechyLukuTrasy();

class TOblKlotka : public tras::TGraniceA<TCechyKlotki> {
 public:
  // ---- clothoid -----------------------------------------------------------------------------
  // Fills R, A, L, Tau, X, Y, H, Xs, Ys, T, Td, Tk, N, U, V; leaves the last three fields.
  void TablicaKlotoidy(double R, double A, TParametryKlotoidy& wynik) const;
  TParametryKlotoidy TablicaKlotoidy(double R, double A) const;
  // Point at length s of the clothoid from (x0, y0) in direction a, ordinate positive (to the
  // left of a). R is not used.
  TPunktXY PunktKlotoidy(double x0, double y0, double a, double R, double A, double s) const;
  // The same with the ordinate negated.
  TPunktXY PunktKlotoidyOdwr(double x0, double y0, double a, double R, double A, double s) const;
  // phi = arctan(v/u) (principal value, 0 for u exactly 0): a negative u lands on the far side.
  TPunktXY PunktLokalnyNaGlobalny(double x0, double y0, double u, double v, double a) const;
  TNajblizszyPunktKlotoidy NajblizszyPunktKlotoidy(int32_t n, double px, double py, double x0,
                                                   double y0, double a, double R,
                                                   double A) const;
  TNajblizszyPunktKlotoidy NajblizszyPunktKlotoidyOdwr(int32_t n, double px, double py,
                                                       double x0, double y0, double a, double R,
                                                       double A) const;

  // ---- limits of A (Single arguments and results) --------------------------------------------
  // AminDynamiki (W1) .. AmaxProporcji (W8) and ZakresA: from tras::TGraniceA.

  // ---- plane helpers -------------------------------------------------------------------------
  double Azymut(double x1, double y1, double x2, double y2) const;
  double Odleglosc(double x1, double y1, double x2, double y2) const;
  TProstaKQ ProstaPrzezPunkty(double x1, double y1, double x2, double y2) const;
  TPunktXY RzutPunktuNaProsta(double k, double q, double px, double py) const;
  TPunktXY PunktNaOkregu(double cx, double cy, double r, double a) const;       // mirrored
  TPunktXY PunktNaOkreguWprost(double cx, double cy, double r, double a) const;  // (sin, cos)
  // Equal slopes: "Proste równoległe" through the question port, wynik unchanged, false.
  bool PrzeciecieProstych(double k1, double q1, double k2, double q2, TPunktXY& wynik) const;
  TSrodkiLuku SrodkiLukuStycznego(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double r) const;

  // ---- arc with clothoids at a vertex ------------------------------------------------------------
  // The vertex is the intersection of the two lines; parallel lines lay nothing. The variant is
  // chosen at 0.01.
  void LukZKlotoidami(TZalomTrasy& z, float x1, float y1, float x2, float y2, float x3, float y3,
                      float x4, float y4, float R, float A1, float A2) const;
  void LukZKlotoidami1Pion(TZalomTrasy& z, double x1, double y1, double xW, double yW, double x4,
                           double y4, double R, double A1, double A2) const;
  void LukZKlotoidami2Pion(TZalomTrasy& z, double x1, double y1, double xW, double yW, double x4,
                           double y4, double R, double A1, double A2) const;
  void LukZKlotoidamiOgolny(TZalomTrasy& z, double x1, double y1, double xW, double yW,
                            double x4, double y4, double R, double A1, double A2) const;

  enum class Wariant { Pion1, Pion2, Ogolny };
  // The case row of a variant: number (0 when none holds), letter and turn flag; a later row
  // that also holds wins.
  struct Przypadek {
    int Numer = 0;
    char Cwiartka = ' ';
    uint8_t ZwrotPrawy = 0;
  };
  Przypadek WybierzPrzypadek(Wariant w, double x1, double y1, double xW, double yW, double x4,
                             double y4) const;

 private:
  void Luk(TZalomTrasy& z, Wariant w, double x1, double y1, double xW, double yW, double x4,
           double y4, double R, double A1, double A2) const;
};

extern TOblKlotka OblKlotka;

}  // namespace pelago
