// Plane-geometry routines that Tarvo2 and Pelago share where they behave the same. Coordinates
// are plan metres (first coordinate the easting, second the northing); angles are radians with
// the rounded constants below, on which the routes and arcs of both programs depend. Each
// routine keeps its own tolerance.
#pragma once

#include <cstdint>

namespace geo {

inline constexpr double PI_POL = 1.570796327;   // pi / 2
inline constexpr double PI_L = 3.141592654;     // pi
inline constexpr double PI_3POL = 4.712388981;  // 3 pi / 2
inline constexpr double PI_2 = 6.283185308;     // 2 pi

struct Punkt {
  double x = 0.0;
  double y = 0.0;
};

// The line a*x + b*y + c = 0.
struct ProstaABC {
  double a = 0.0, b = 0.0, c = 0.0;
};

// An intersection: znaleziono 1 when the point is valid.
struct Przeciecie {
  uint8_t znaleziono = 0;
  double x = 0.0;
  double y = 0.0;
};

// A circle arc through three points; r = -1 when there is none (collinear points).
struct Luk {
  double xs = 0.0, ys = 0.0;
  double r = -1.0;
  double katPocz = 0.0, katKon = 0.0;
};

double Odleglosc(double x1, double y1, double x2, double y2);
// Half the absolute cross product.
double PoleTrojkata(double x1, double y1, double x2, double y2, double x3, double y3);

// Direction from point 1 to point 2, counter-clockwise from the first axis, in [0, 2pi):
// abs(dx) < 0.0001 gives pi/2 for dy > 0, else 3pi/2 (coincident points too).
double Azymut(double x1, double y1, double x2, double y2);
// As Azymut with exact axis values: both differences below 0.0001 give 0; abs(dy) < 0.0001 with
// dx < 0 gives pi.
double AzymutPunktow(double x1, double y1, double x2, double y2);
// Azimuth clockwise from the second axis: abs(dy) < 0.01 gives pi/2 for dx > 0, else 3pi/2.
double KatProstej(double x1, double y1, double x2, double y2);
// As KatProstej with -dx in place of dx: from the second axis towards the negative first axis.
double KatProstejEkran(double x1, double y1, double x2, double y2);

// Perpendicular bisector: a = x2 - x1, b = y2 - y1, c = -(a*xm + b*ym).
ProstaABC SymetralnaOdcinka(double x1, double y1, double x2, double y2);
// det = a1*b2 - a2*b1; abs(det) <= 1e-5 gives znaleziono 0 at (0, 0).
Przeciecie PrzeciecieProstychABC(const ProstaABC& p1, const ProstaABC& p2);
// Lines through (1, 2) and (3, 4), tolerance 0.001: a pair closer than 0.001 gives nothing; both
// lines within 0.001 of the second axis direction give (1e9, 1e8), znaleziono 0; slopes closer
// than 0.00001 give znaleziono 0.
Przeciecie PrzeciecieProstych(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4);
// PrzeciecieProstych after moving all first coordinates by the whole multiple of 10000 that
// brings their mean into [-9999.99, 9999.99], and the second coordinates likewise; the point is
// moved back (also when znaleziono is 0).
Przeciecie PrzeciecieProstychPrzesun(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4);
// Foot of the perpendicular from P on the line through 1 and 2; abs(x2 - x1) < 0.001 gives
// (mean x, py), abs(y2 - y1) < 0.001 gives (px, mean y).
Punkt RzutPunktuNaProsta2P(double x1, double y1, double x2, double y2, double px, double py);
// Distance of P from the line of the segment; 10000 when P lies outside the segment's box
// widened by 10 (by `margines` in general).
double OdlegloscOdOdcinka(double x1, double y1, double x2, double y2, double px, double py,
                          double margines = 10.0);
// The arc through three points: the centre where the bisectors of 1-2 and 2-3 meet, the radius to
// point 2, start and end angles by KatProstejEkran (end + 2pi when below the start).
Luk LukPrzez3Punkty(double x1, double y1, double x2, double y2, double x3, double y3);
// Tolerance 0.01: both first-coordinate differences below 0.01: collinear; either at most 0.01:
// not; else the slopes differ by less than 0.01.
bool PunktyWspolliniowe(double x1, double y1, double x2, double y2, double x3, double y3);
// The smaller / larger second coordinate of the circle at first coordinate x, computed with
// single-precision intermediates (0 offset outside the circle).
double RzednaOkreguDolna(double cx, double cy, double r, double x);
double RzednaOkreguGorna(double cx, double cy, double r, double x);
// Centre of the circle of radius r tangent to y = k1*x + b1 and y = k2*x + b2: both lines moved by
// -r*sqrt(1 + k^2) (version 1, below) or + (version 2, above) and intersected. Parallel lines
// give (1e9, 1e8).
Punkt SrodekLukuStycznego1(double k1, double k2, double b1, double b2, double r);
Punkt SrodekLukuStycznego2(double k1, double k2, double b1, double b2, double r);

// The crosses of a plan grid of step krok over the extent (x1, y1)-(x2, y2): columns from
// krok * trunc(x1 / krok) by krok while below x2 + krok (x0 .. xk), rows likewise (y0 .. yk).
// With a view box (the world box that can show on screen, the arms included) the columns and
// rows outside it are skipped, keeping the steps of the whole grid. False when nothing is to be
// drawn: a step that is not positive, an extent that is not finite, or a grid of more than
// 4 million crosses (a step far too fine for its extent).
struct ZakresSiatki {
  double x0 = 0.0, y0 = 0.0, xk = 0.0, yk = 0.0;
};
struct OknoWidoku {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
bool ObliczZakresSiatki(double x1, double y1, double x2, double y2, double krok,
                        const OknoWidoku* widok, ZakresSiatki& z);

}  // namespace geo
