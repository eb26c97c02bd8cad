/*
 * Computes plane geometry on bare coordinates: distances, direction angles, intersections,
 * projections, circles and arcs, and the bounds of a drawing grid. The functions keep no state, so
 * they may be called in any order. Larger results are built from smaller ones: an arc intersects
 * two bisectors, then turns its centre and end points into angles. Degenerate input shows in the
 * result, for instance as a flag left at 0, a radius left at -1 or a far-off point.
 */
#include "common/geometry/plaska.h"

#include <algorithm>
#include <cmath>

namespace geo {

namespace {

// Number of whole steps of 10000 that bring the value within [-granica, granica]. The loops
// only mend the rounding of n by a step or two: a value so large that a step of 10000 is lost in
// its precision (a damaged file's 1e50) would never leave them, and gets the shift of n alone.
double PrzesuniecieDoZakresu(double srednia, double granica) {
  double przes = 0.0;
  if (!std::isfinite(srednia)) return 0.0;
  constexpr int kPoprawki = 4;
  if (srednia > granica) {
    // ceil gives the fewest steps that reach the range: 25000 with granica 9999.99 gives n = 2, a
    // shift of -20000 and a mean of 5000.
    const double n = std::ceil((srednia - granica) / 10000.0);
    przes = -n * 10000.0;
    for (int i = 0; i < kPoprawki && srednia + przes > granica; ++i) przes -= 10000.0;
    for (int i = 0; i < kPoprawki && srednia + przes + 10000.0 <= granica; ++i) przes += 10000.0;
  } else if (srednia < -granica) {
    const double n = std::ceil((-granica - srednia) / 10000.0);
    przes = n * 10000.0;
    for (int i = 0; i < kPoprawki && srednia + przes < -granica; ++i) przes += 10000.0;
    for (int i = 0; i < kPoprawki && srednia + przes - 10000.0 >= -granica; ++i) przes -= 10000.0;
  }
  return przes;
}

float PierwiastekOkregu(double cx, double r, double x) {
  // Subtract in double and narrow afterwards: near 5 500 000 a float steps by 0.5, so narrowing x
  // and cx first would lose the offset.
  const float dx = static_cast<float>(x - cx);
  const float rf = static_cast<float>(r);
  const float d = rf * rf - dx * dx;
  return d > 0.0f ? std::sqrt(d) : 0.0f;
}

Punkt SrodekStyczny(double k1, double k2, double b1, double b2, double r, double znak) {
  if (k1 == k2) return Punkt{1e9, 1e8};
  // A vertical shift of r * sqrt(1 + k^2) moves a line of slope k by r at right angles. With k1 =
  // 0, k2 = 1, b1 = b2 = 0, r = 1 and znak = 1 the centre is (-0.414, 1), at distance 1 from both
  // lines.
  const double s1 = znak * r * std::sqrt(1 + k1 * k1);
  const double s2 = znak * r * std::sqrt(1 + k2 * k2);
  Punkt p;
  p.x = (b1 - b2 + s1 - s2) / (k2 - k1);
  p.y = b1 + k1 * p.x + s1;
  return p;
}

}  // namespace

double Odleglosc(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double PoleTrojkata(double x1, double y1, double x2, double y2, double x3, double y3) {
  return std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

double Azymut(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < 0.0001) return dy > 0 ? PI_POL : PI_3POL;
  double t = std::atan(dy / dx);
  // atan covers only the right half-plane, so the signs restore the quadrant: dx = -1, dy = 1
  // gives -0.785 + pi = 2.356.
  if (dx < 0) t += PI_L;
  if (dx > 0 && dy < 0) t += PI_2;
  return t;
}

double AzymutPunktow(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  // Must precede the call to Azymut, which would give 3pi/2 for coincident points.
  if (std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001) return 0.0;
  if (std::fabs(dy) < 0.0001 && dx < 0) return PI_L;
  return Azymut(x1, y1, x2, y2);
}

double KatProstej(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dy) < 0.01) return dx > 0 ? PI_POL : PI_3POL;
  double t = std::atan(dx / dy);
  if (dy < 0) t += PI_L;
  if (dy > 0 && dx < 0) t += PI_2;
  return t;
}

double KatProstejEkran(double x1, double y1, double x2, double y2) {
  // Mirrors point 2 in the vertical through point 1, so the angle grows counter-clockwise: a point
  // due east gives 3pi/2, not pi/2.
  return KatProstej(x1, y1, x1 - (x2 - x1), y2);
}

ProstaABC SymetralnaOdcinka(double x1, double y1, double x2, double y2) {
  ProstaABC p;
  p.a = x2 - x1;
  p.b = y2 - y1;
  // Puts the midpoint on the line: (0, 0) and (4, 0) give 4x - 8 = 0, that is x = 2. Coincident
  // points give all zeros, which PrzeciecieProstychABC rejects by its determinant.
  p.c = -(p.a * (x1 + x2) / 2 + p.b * (y1 + y2) / 2);
  return p;
}

Przeciecie PrzeciecieProstychABC(const ProstaABC& p1, const ProstaABC& p2) {
  Przeciecie w;
  const double det = p1.a * p2.b - p2.a * p1.b;
  // The coefficients are not normalised: for two bisectors det is the product of both chord
  // lengths and the sine of the angle between them, so short chords also fall under the limit.
  if (std::fabs(det) <= 1e-5) return w;
  w.x = (p1.b * p2.c - p2.b * p1.c) / det;
  w.y = (p2.a * p1.c - p1.a * p2.c) / det;
  w.znaleziono = 1;
  return w;
}

Przeciecie PrzeciecieProstych(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4) {
  constexpr double e = 0.001;
  Przeciecie w;
  if (Odleglosc(x1, y1, x2, y2) < e || Odleglosc(x3, y3, x4, y4) < e) return w;
  const double dx1 = x1 - x2;
  const double dx2 = x3 - x4;
  // Has to come before the single-vertical cases, each of which divides by the other line's dx.
  if (std::fabs(dx1) <= e && std::fabs(dx2) <= e) {
    w.x = 1e9;
    w.y = 1e8;
    return w;
  }
  if (std::fabs(dx1) <= e) {
    const double k2 = (y3 - y4) / dx2;
    w.x = x1;
    w.y = k2 * x1 + (y3 - k2 * x3);
    w.znaleziono = 1;
    return w;
  }
  if (std::fabs(dx2) <= e) {
    const double k1 = (y1 - y2) / dx1;
    w.x = x3;
    w.y = k1 * x3 + (y1 - k1 * x1);
    w.znaleziono = 1;
    return w;
  }
  const double k1 = (y1 - y2) / dx1;
  const double k2 = (y3 - y4) / dx2;
  const double b1 = y1 - k1 * x1;
  const double b2 = y3 - k2 * x3;
  if (k1 == k2) return w;
  w.x = (b2 - b1) / (k1 - k2);
  w.y = k2 * w.x + b2;
  // The computed point stays in w although znaleziono is 0, so callers must go by the flag and not
  // by the coordinates.
  if (std::fabs(k1 - k2) < 0.01 * e) return w;
  w.znaleziono = 1;
  return w;
}

Przeciecie PrzeciecieProstychPrzesun(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4) {
  // Smaller coordinates keep more digits in the intercepts y - k * x. Only the mean is brought
  // into range; single points may still lie outside it.
  const double px = PrzesuniecieDoZakresu((x1 + x2 + x3 + x4) / 4, 9999.99);
  const double py = PrzesuniecieDoZakresu((y1 + y2 + y3 + y4) / 4, 9999.99);
  Przeciecie w = PrzeciecieProstych(x1 + px, y1 + py, x2 + px, y2 + py, x3 + px, y3 + py,
                                    x4 + px, y4 + py);
  // A rejected result moves too: with px = -20000 an x of 0 comes back as 20000.
  w.x -= px;
  w.y -= py;
  return w;
}

Punkt RzutPunktuNaProsta2P(double x1, double y1, double x2, double y2, double px, double py) {
  if (std::fabs(x2 - x1) < 0.001) return Punkt{(x1 + x2) / 2, py};
  if (std::fabs(y2 - y1) < 0.001) return Punkt{px, (y1 + y2) / 2};
  const double dx = x2 - x1, dy = y2 - y1;
  // Both differences are at least 0.001 here, so the divisor is not zero. t is not clamped, and
  // the foot may lie beyond either end.
  const double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
  return Punkt{x1 + t * dx, y1 + t * dy};
}

double OdlegloscOdOdcinka(double x1, double y1, double x2, double y2, double px, double py,
                          double margines) {
  // Inside the widened box the distance is to the infinite line, not to the nearer end: for (0,
  // 0)-(10, 0) and P = (15, 3) it is 3.
  if (px < std::min(x1, x2) - margines || px > std::max(x1, x2) + margines ||
      py < std::min(y1, y2) - margines || py > std::max(y1, y2) + margines) {
    return 10000.0;
  }
  if (std::fabs(x2 - x1) < 0.001) return std::fabs((x1 + x2) / 2 - px);
  if (std::fabs(y2 - y1) < 0.001) return std::fabs((y1 + y2) / 2 - py);
  const double k = (y1 - y2) / (x1 - x2);
  const double b = y1 - k * x1;
  return std::fabs(py - k * px - b) / std::sqrt(1 + k * k);
}

Luk LukPrzez3Punkty(double x1, double y1, double x2, double y2, double x3, double y3) {
  Luk l;
  const Przeciecie w =
      PrzeciecieProstychABC(SymetralnaOdcinka(x1, y1, x2, y2), SymetralnaOdcinka(x2, y2, x3, y3));
  if (w.znaleziono == 0) return l;
  l.xs = w.x;
  l.ys = w.y;
  l.r = Odleglosc(w.x, w.y, x2, y2);
  l.katPocz = KatProstejEkran(w.x, w.y, x1, y1);
  l.katKon = KatProstejEkran(w.x, w.y, x3, y3);
  // Keeps katKon at or above katPocz, so the sweep is never negative: start 5.5 and end 0.5 become
  // 5.5 and 6.783.
  if (l.katKon < l.katPocz) l.katKon += PI_2;
  return l;
}

bool PunktyWspolliniowe(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double d12 = std::fabs(x1 - x2), d23 = std::fabs(x2 - x3);
  if (d12 < 0.01 && d23 < 0.01) return true;
  // One steep pair beside a flatter one counts as a bend; this also keeps the slope divisors below
  // above 0.01.
  if (d12 <= 0.01 || d23 <= 0.01) return false;
  const double k1 = (y1 - y2) / (x1 - x2);
  const double k2 = (y2 - y3) / (x2 - x3);
  return std::fabs(k1 - k2) < 0.01;
}

double RzednaOkreguDolna(double cx, double cy, double r, double x) {
  return cy - PierwiastekOkregu(cx, r, x);
}

double RzednaOkreguGorna(double cx, double cy, double r, double x) {
  return cy + PierwiastekOkregu(cx, r, x);
}

Punkt SrodekLukuStycznego1(double k1, double k2, double b1, double b2, double r) {
  return SrodekStyczny(k1, k2, b1, b2, r, -1.0);
}

Punkt SrodekLukuStycznego2(double k1, double k2, double b1, double b2, double r) {
  return SrodekStyczny(k1, k2, b1, b2, r, 1.0);
}

bool ObliczZakresSiatki(double x1, double y1, double x2, double y2, double krok,
                        const OknoWidoku* widok, ZakresSiatki& z) {
  if (!(krok > 0) || !std::isfinite(krok) || !std::isfinite(x1) || !std::isfinite(x2) ||
      !std::isfinite(y1) || !std::isfinite(y2))
    return false;
  // trunc rounds towards zero: with krok 10, x1 = 25 starts at 20 and x1 = -25 at -20.
  z.x0 = krok * std::trunc(x1 / krok);
  z.y0 = krok * std::trunc(y1 / krok);
  z.xk = x2 + krok;
  z.yk = y2 + krok;
  if (widok) {
    // Skips whole steps only, so crosses stay put as the view moves: x0 = 20, krok = 10 and a view
    // edge at 57 give 50.
    if (widok->x1 > z.x0) z.x0 += krok * std::floor((widok->x1 - z.x0) / krok);
    if (widok->y1 > z.y0) z.y0 += krok * std::floor((widok->y1 - z.y0) / krok);
    z.xk = std::min(z.xk, widok->x2 + krok);
    z.yk = std::min(z.yk, widok->y2 + krok);
  }
  if (z.xk <= z.x0 || z.yk <= z.y0) return false;
  // Counted in double, so a huge grid cannot overflow an integer. By now z is filled even if the
  // answer is false.
  return (z.xk - z.x0) / krok * (z.yk - z.y0) / krok <= 4.0e6;
}

}  // namespace geo
