// Plane geometry of Pelago. Each routine keeps its own tolerance and sentinel; the ones shared
// with Tarvo2 call common/geometry.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/geometry/plaska.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/przeciecie_odcinkow.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

TWynikPrzeciecia ZGeo(const geo::Przeciecie& p) { return TWynikPrzeciecia{p.znaleziono, p.x, p.y}; }

// Lines through (1, 2) and (3, 4); a line is parallel to the second axis when abs(dx) < e. Both
// such: flag 0 at (1000000000, 100000000); one such: the point on it; slopes closer than
// 0.01 * e: flag 0.
TWynikPrzeciecia PrzeciecieLinii(double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4, double e) {
  TWynikPrzeciecia w;
  const double dx1 = x2 - x1, dx2 = x4 - x3;
  const bool pion1 = std::fabs(dx1) < e, pion2 = std::fabs(dx2) < e;
  if (pion1 && pion2) {
    w.X = 1000000000.0;
    w.Y = 100000000.0;
    return w;
  }
  // The steep line is taken as x = x1 and the other line is evaluated there: (2, 0)-(2, 5) with
  // (0, 1)-(4, 3) has k2 = 0.5 and meets at (2, 2).
  if (pion1) {
    const double k2 = (y4 - y3) / dx2;
    w.X = x1;
    w.Y = y3 + k2 * (x1 - x3);
    w.Znaleziony = 1;
    return w;
  }
  if (pion2) {
    const double k1 = (y2 - y1) / dx1;
    w.X = x3;
    w.Y = y1 + k1 * (x3 - x1);
    w.Znaleziony = 1;
    return w;
  }
  const double k1 = (y2 - y1) / dx1, k2 = (y4 - y3) / dx2;
  // With e = 0.001, slopes less than 0.00001 apart count as parallel, which keeps the division
  // below away from zero. X and Y then stay at their defaults, not at the far point used for two
  // steep lines.
  if (std::fabs(k1 - k2) < 0.01 * e) return w;
  const double q1 = y1 - k1 * x1, q2 = y3 - k2 * x3;
  w.X = (q2 - q1) / (k1 - k2);
  w.Y = k1 * w.X + q1;
  w.Znaleziony = 1;
  return w;
}

// The lines through two point pairs for the TIN test: as PrzeciecieLinii with 0.009, but a line
// within 0.009 of parallel to the second axis is taken through both its points (its first
// coordinate changing along the second), not at its first point's first coordinate: moved
// there, a nearly north-south segment would seem to cross the segments leaving its other end.
// Two such lines meet unless the changes differ by less than 0.01 x 0.009 (as slopes do).
TWynikPrzeciecia PrzeciecieLiniiNMT(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4) {
  constexpr double e = 0.009;
  const double dx1 = x2 - x1, dx2 = x4 - x3;
  const bool pion1 = std::fabs(dx1) < e, pion2 = std::fabs(dx2) < e;
  if (!pion1 && !pion2) return PrzeciecieLinii(x1, y1, x2, y2, x3, y3, x4, y4, e);
  TWynikPrzeciecia w;
  // For a steep line m is the change of x per unit of y, so the line reads x = x1 + m1 * (y - y1).
  // It stays small where the ordinary slope would grow without limit.
  const double m1 = pion1 ? OdwrotneNachylenie(dx1, y2 - y1) : 0.0;
  const double m2 = pion2 ? OdwrotneNachylenie(dx2, y4 - y3) : 0.0;
  if (pion1 && pion2) {
    if (std::fabs(m1 - m2) < 0.01 * e) {
      w.X = 1000000000.0;
      w.Y = 100000000.0;
      return w;
    }
    // Setting x1 + m1 * (y - y1) equal to x3 + m2 * (y - y3) and solving for y - y1 gives this
    // quotient. The test above keeps m1 - m2 from being zero.
    w.Y = y1 + (x3 - x1 + m2 * (y1 - y3)) / (m1 - m2);
    w.X = x1 + m1 * (w.Y - y1);
  } else if (pion1) {
    // One line gives x from y and the other y from x. Putting one into the other leaves (x - x1) *
    // (1 - k2 * m1) on one side, so m is zero just when the two lines are parallel.
    const double k2 = (y4 - y3) / dx2, m = 1.0 - k2 * m1;
    if (m == 0.0) return w;
    w.X = x1 + m1 * ((y3 - y1 + k2 * (x1 - x3)) / m);
    w.Y = y3 + k2 * (w.X - x3);
  } else {
    // The mirror of the branch above, with the second line steep: the solution starts from (x3,
    // y3) and y is then read from the first line.
    const double k1 = (y2 - y1) / dx1, m = 1.0 - k1 * m2;
    if (m == 0.0) return w;
    w.X = x3 + m2 * ((y1 - y3 + k1 * (x3 - x1)) / m);
    w.Y = y1 + k1 * (w.X - x1);
  }
  w.Znaleziony = 1;
  return w;
}

// Along the dominant axis of the segment, for the TIN test.
bool WewnatrzOdcinkaNMT(double px, double py, double x1, double y1, double x2, double y2) {
  constexpr double m = 0.009;
  if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
    return px > std::min(x1, x2) + m && px < std::max(x1, x2) - m;
  }
  return py > std::min(y1, y2) + m && py < std::max(y1, y2) - m;
}

// The box is widened by m and its border counts, so a level or upright segment, whose box has no
// width, still accepts points on it.
bool WPudle(double px, double py, double x1, double y1, double x2, double y2, double m) {
  return px >= std::min(x1, x2) - m && px <= std::max(x1, x2) + m && py >= std::min(y1, y2) - m &&
         py <= std::max(y1, y2) + m;
}

}  // namespace

// ---- points, distances, areas ---------------------------------------------------------------------

TOdcinek TFunkcje::UtworzOdcinek(double x1, double y1, double x2, double y2) const {
  return TOdcinek{x1, y1, x2, y2};
}
TPunktXY TFunkcje::UstawPunkt(double x, double y) const { return TPunktXY{x, y}; }
TPunktXYZ TFunkcje::Punkt3D(const TPunktXY& p, double z) const { return TPunktXYZ{p.X, p.Y, z}; }

double TFunkcje::Odleglosc(double x1, double y1, double x2, double y2) const {
  return geo::Odleglosc(x1, y1, x2, y2);
}

double TFunkcje::PoleTrojkata(double x1, double y1, double x2, double y2, double x3,
                              double y3) const {
  return geo::PoleTrojkata(x1, y1, x2, y2, x3, y3);
}

// The area of the plan projection: the levels Z take no part, so an upright triangle gives zero.
double TFunkcje::PoleTrojkataR(const TPunktXYZ& a, const TPunktXYZ& b, const TPunktXYZ& c) const {
  return geo::PoleTrojkata(a.X, a.Y, b.X, b.Y, c.X, c.Y);
}

TPunktXY TFunkcje::PunktLokalnyNaGlobalny(double kat, double u, double v, double x0,
                                          double y0) const {
  const double d = std::sqrt(u * u + v * v);
  const double a = u == 0.0 ? kat : kat + std::atan(v / u);
  return TPunktXY{x0 + d * std::cos(a), y0 + d * std::sin(a)};
}

// Goes over to distance and direction from C, adds the angle and goes back. For P = (2, 0), C =
// (0, 0) and a quarter turn, d = 2, b = 0 and the result is about (0, 2).
TPunktXY TFunkcje::ObrocPunkt(double px, double py, double cx, double cy, double kat) const {
  const double d = Odleglosc(cx, cy, px, py);
  // A point on the centre has no direction to turn, so it is returned before an azimuth is asked
  // for.
  if (d <= 1e-9) return TPunktXY{px, py};
  const double b = AzymutPunktow(cx, cy, px, py);
  return TPunktXY{cx + d * std::cos(b + kat), cy + d * std::sin(b + kat)};
}

TPunktXY TFunkcje::PunktZDomiaru(double x0, double y0, double x1, double y1, double f,
                                 double e) const {
  const double d1 = x1 - x0, d2 = y1 - y0;
  // Without a usable base direction both measures are ignored and the base point is returned.
  if (std::fabs(d1) < 0.001 && std::fabs(d2) < 0.001) return TPunktXY{x0, y0};
  // Works over the axis with the larger run, so the slope t never exceeds 1 in size and the
  // divisor is never near zero.
  if (std::fabs(d1) > std::fabs(d2)) {
    const double t = d2 / d1, s = std::sqrt(1 + t * t);
    // Dividing by s turns a length along the base into its share on the first axis. From (0, 0)
    // towards (40, 30), t = 0.75 and s = 1.25, so f = 5 gives xp = 4 and yp = 3.
    const double xp = d1 * f >= 0 ? x0 + std::fabs(f) / s : x0 - std::fabs(f) / s;
    const double yp = y0 + t * (xp - x0);
    const double ypp = d1 * e >= 0 ? yp - std::fabs(e) / s : yp + std::fabs(e) / s;
    // A step on y is paired with -t times that step on x, which keeps the offset square to the
    // base and its length |e|. Continuing the example with e = 5: ypp = 3 - 4 = -1 and x = 4 + 3 =
    // 7, five away from (4, 3).
    return TPunktXY{xp - t * (ypp - yp), ypp};
  }
  const double t = d1 / d2, s = std::sqrt(1 + t * t);
  const double yp = d2 * f >= 0 ? y0 + std::fabs(f) / s : y0 - std::fabs(f) / s;
  const double xp = x0 + t * (yp - y0);
  const double xpp = d1 * e >= 0 ? xp - std::fabs(e) / s : xp + std::fabs(e) / s;
  return TPunktXY{xpp, yp - t * (xpp - xp)};
}

// x is not held between x1 and x2, so values outside are extrapolated: from (0, 10) and (4, 18), x
// = 1 gives 12 and x = 6 gives 22. Nodes closer than 0.001 return w1 whatever x is.
double TFunkcje::InterpolujLiniowo(double x1, double w1, double x2, double w2, double x) const {
  if (std::fabs(x2 - x1) < 0.001) return w1;
  return w1 + (x - x1) * (w2 - w1) / (x2 - x1);
}

// Both differences run the same way, so swapping the two points keeps the sign: levels 10 at 0 and
// 12 at 50 give 4 in either order. Stations closer than 1e-7 give a slope of 0.
double TFunkcje::SpadekProcent(double s1, double h1, double s2, double h2) const {
  if (std::fabs(s1 - s2) < 1e-7) return 0.0;
  return (h1 - h2) / (s1 - s2) * 100.0;
}

// A comparison with NaN fails, so a NaN in a is passed over in favour of b, while one in b is
// returned. Max2 behaves the same way, and the versions with more arguments inherit it.
double TFunkcje::Min2(double a, double b) const { return a < b ? a : b; }
double TFunkcje::Min3(double a, double b, double c) const { return Min2(Min2(a, b), c); }
double TFunkcje::Min4(double a, double b, double c, double d) const {
  return Min2(Min3(a, b, c), d);
}
double TFunkcje::Max2(double a, double b) const { return a > b ? a : b; }
double TFunkcje::Max3(double a, double b, double c) const { return Max2(Max2(a, b), c); }
double TFunkcje::Max4(double a, double b, double c, double d) const {
  return Max2(Max3(a, b, c), d);
}

// ---- direction angles ----------------------------------------------------------------------------

double TFunkcje::Azymut(double x1, double y1, double x2, double y2) const {
  return geo::Azymut(x1, y1, x2, y2);
}
double TFunkcje::AzymutPunktow(double x1, double y1, double x2, double y2) const {
  return geo::AzymutPunktow(x1, y1, x2, y2);
}
double TFunkcje::KatProstej(double x1, double y1, double x2, double y2) const {
  return geo::KatProstej(x1, y1, x2, y2);
}
double TFunkcje::KatProstejEkran(double x1, double y1, double x2, double y2) const {
  return geo::KatProstejEkran(x1, y1, x2, y2);
}

double TFunkcje::CosKataMiedzy(double a, double b) const {
  // Cosine repeats with each full turn, so this only keeps the difference from being negative; the
  // result changes by no more than the rounding of k2PI.
  if (b < a) b += k2PI;
  return std::cos(b - a);
}

// ---- lines, offsets, projections -----------------------------------------------------------------

TProstaKierunkowa TFunkcje::ProstaKierunkowa(double x1, double y1, double x2, double y2) const {
  // For a steep line the leading 0 is the only sign of failure. Slope 1000000 and intercept 0 do
  // not describe the line, so the flag has to be read before them.
  if (std::fabs(x2 - x1) < 0.001) return TProstaKierunkowa{0, 1000000.0, 0.0};
  return ProstaKierunkowaBezSprawdzenia(x1, y1, x2, y2);
}

// The caller must make sure that x1 and x2 differ, as the slope is divided out without a test.
// ProstaKierunkowa does this with its 0.001 limit.
TProstaKierunkowa TFunkcje::ProstaKierunkowaBezSprawdzenia(double x1, double y1, double x2,
                                                           double y2) const {
  const double k = (y2 - y1) / (x2 - x1);
  return TProstaKierunkowa{1, k, y1 - k * x1};
}

TProstaABC TFunkcje::SymetralnaOdcinka(double x1, double y1, double x2, double y2) const {
  // The shared bisector with the differences taken first point minus second: the same line.
  const geo::ProstaABC p = geo::SymetralnaOdcinka(x1, y1, x2, y2);
  return TProstaABC{-p.a, -p.b, -p.c};
}

TWynikPrzeciecia TFunkcje::PrzeciecieProstychABC(const TProstaABC& p1,
                                                 const TProstaABC& p2) const {
  return ZGeo(geo::PrzeciecieProstychABC(geo::ProstaABC{p1.A, p1.B, p1.C},
                                         geo::ProstaABC{p2.A, p2.B, p2.C}));
}

TPunktXY TFunkcje::RzutPunktuNaProsta2P(double x1, double y1, double x2, double y2, double px,
                                        double py) const {
  const geo::Punkt p = geo::RzutPunktuNaProsta2P(x1, y1, x2, y2, px, py);
  return TPunktXY{p.x, p.y};
}

TPunktXY TFunkcje::RzutPunktuNaProsta(double k, double q, double px, double py) const {
  // The foot of the perpendicular on y = k * x + q, with a divisor of at least 1. For k = 1, q = 0
  // and the point (2, 0), x = 2 / 2 = 1 and the foot is (1, 1).
  const double x = (px + k * (py - q)) / (1 + k * k);
  return TPunktXY{x, q + k * x};
}

// The foot is taken on the whole line through o, not held to the segment, so the station can be
// negative or greater than the length.
TRzutNaOdcinek TFunkcje::RzutPunktuNaOdcinek(const TOdcinek& o, double px, double py) const {
  TRzutNaOdcinek w;
  const TPunktXY f = RzutPunktuNaProsta2P(o.X1, o.Y1, o.X2, o.Y2, px, py);
  w.XR = f.X;
  w.YR = f.Y;
  w.X = px;
  w.Y = py;
  w.Odsuniecie = Odleglosc(px, py, f.X, f.Y);
  // Distance has no sign, so the side of the line is put back here: a negative StronaPunktu makes
  // the offset negative.
  if (StronaPunktu(px, py, o.X1, o.Y1, o.X2, o.Y2) < 0) w.Odsuniecie = -w.Odsuniecie;
  const double dl = Odleglosc(o.X1, o.Y1, o.X2, o.Y2);
  const double odPocz = Odleglosc(o.X1, o.Y1, f.X, f.Y);
  const double odKon = Odleglosc(o.X2, o.Y2, f.X, f.Y);
  // Only a foot before the start is farther from the end than the length and also nearer to the
  // start. With length 10, a foot 3 before the start has distances 13 and 3 and gives -3; a foot 4
  // past the end has 4 and 14 and gives 14. The second condition matters for feet more than one
  // length past the end, which would otherwise turn negative.
  w.Stacja = (odKon > dl && odKon > odPocz) ? -odPocz : odPocz;
  w.Ok = 1;
  return w;
}

// Both ends get the same shift, so length and direction are kept. A positive d goes to the right
// of the direction: (0, 0)-(10, 0) with d = 2 becomes (0, -2)-(10, -2).
TOdcinek TFunkcje::OdcinekRownolegly(const TOdcinek& o, double d) const {
  const double a = Azymut(o.X1, o.Y1, o.X2, o.Y2);
  const double s = std::sin(a), c = std::cos(a);
  return TOdcinek{o.X1 + d * s, o.Y1 - d * c, o.X2 + d * s, o.Y2 - d * c};
}

namespace {

// Sine and cosine of the azimuth's fixed angles (pi/2 and 3pi/2 as geo::Azymut gives them),
// worked out at run time by the same library calls as the azimuth's own way below makes.
struct KatStaly {
  double S, C;
  explicit KatStaly(double a) {
    // Reading through a volatile keeps the sine and cosine from being folded at build time, where
    // the last bit could differ from the run-time library result that PunktNaOdcinku must match.
    volatile double v = a;
    const double k = v;
    S = std::sin(k);
    C = std::cos(k);
  }
};

// The point (x, y) moved d to the side of the direction of the segment (run dx, rise dy, length
// dl), as the azimuth a of the segment moves it (x + d sin(a), y - d cos(a)), bit for bit, where
// that can be had without the azimuth's arc tangent, sine and cosine; false elsewhere.
// For a run along the first axis of at least 0.0001 the azimuth is the arc tangent of the slope
// plus 0, PI_L or PI_2, i.e. the direction's angle plus the error of the rounded constant (dk:
// PI_L - pi or PI_2 - 2 pi, some 4e-10 and 8e-10) and the roundings (under 2e-15 in all: the
// slope, the arc tangent, the sum, the constants' own representation); with the direction's
// sine and cosine taken from the run and rise over the length, sin(a) and cos(a) are those plus
// dk times the cosine (less dk times the sine), within 2e-15 and dk^2. The offset d times them
// then lies within |d| 8e-15 of what the azimuth gives; where the sum with the point rounds to
// the same double at both ends of that interval, it is the sum the azimuth gives (a rounded sum
// grows with its term). For a steep run the azimuth is one of the fixed angles.
bool WBokBezAzymutu(double x, double y, double dx, double dy, double dl, double d, TPunktXY& p) {
  // Built once, on the first call, and reused for all steep segments.
  static const KatStaly pol(geo::PI_POL), pol3(geo::PI_3POL);
  if (std::fabs(dx) < 0.0001) {
    // A rise of exactly zero also takes pol3, so a base of equal points still yields an offset
    // point, moved by d towards smaller x.
    const KatStaly& k = dy > 0 ? pol : pol3;
    p = TPunktXY{x + d * k.S, y - d * k.C};
    return true;
  }
  // The conditions are negated as a group so that a NaN length, for which every comparison fails,
  // is turned away as well. Such values go to the slower way in the caller.
  if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(d) && dl > 0.0 && dl < 1e150 && std::fabs(d) < 1e150))
    return false;
  double sn = dy / dl, cs = dx / dl;
  // The arc tangent covers only directions with a positive run. A negative run needs the half turn
  // PI_L, a positive run with a falling rise the full turn PI_2, and a rising one nothing, hence
  // no correction in that case.
  if (dx < 0) {
    constexpr double dk = geo::PI_L - std::numbers::pi;
    // The sine is overwritten on the next line, but the correction of the cosine needs its earlier
    // value.
    const double s0 = sn;
    sn += dk * cs;
    cs -= dk * s0;
  } else if (dy < 0) {
    constexpr double dk = geo::PI_2 - 2 * std::numbers::pi;
    const double s0 = sn;
    sn += dk * cs;
    cs -= dk * s0;
  }
  // The added 1e-300 keeps the interval from shrinking to nothing when d is 0.
  const double ws = d * sn, wc = d * cs, e = std::fabs(d) * 8e-15 + 1e-300;
  const double x1 = x + (ws - e), x2 = x + (ws + e);
  const double y1 = y - (wc + e), y2 = y - (wc - e);
  // Equal ends mean that rounding cannot change the sum. Near 1000 neighbouring doubles are about
  // 1.1e-13 apart, while d = 2 gives an interval only 3.2e-14 wide, so the ends mostly agree. Zero
  // is refused because 0.0 and -0.0 compare equal although their bits differ.
  if (!(x1 == x2 && y1 == y2 && x1 != 0.0 && y1 != 0.0)) return false;
  p = TPunktXY{x1, y1};
  return true;
}

}  // namespace

TPunktXY TFunkcje::PunktNaOdcinku(const TOdcinek& o, double s, double d) const {
  const double dl = Odleglosc(o.X1, o.Y1, o.X2, o.Y2);
  double x = o.X1, y = o.Y1;
  // A base of equal points (possible in a file) has no length to divide by: the start.
  if (dl >= 0.001) {
    // s is not limited to the base: a negative value or one above dl gives a point on its
    // extension. On (0, 0)-(10, 0), s = 4 and d = 1 lead to (4, -1).
    x += s / dl * (o.X2 - o.X1);
    y += s / dl * (o.Y2 - o.Y1);
  }
  // Then d to the side of the azimuth a: mostly without taking a (the cut-and-fill outlines ask
  // this of millions of edges).
  if (TPunktXY p; WBokBezAzymutu(x, y, o.X2 - o.X1, o.Y2 - o.Y1, dl, d, p)) return p;
  // Reached only when the shortcut could not settle the rounding; this formula defines the result
  // that the shortcut has to reproduce.
  const double a = Azymut(o.X1, o.Y1, o.X2, o.Y2);
  return TPunktXY{x + d * std::sin(a), y - d * std::cos(a)};
}

TPunktXY TFunkcje::PunktNaOdcinkuXY(double x1, double y1, double x2, double y2, double s,
                                    double d) const {
  return PunktNaOdcinku(TOdcinek{x1, y1, x2, y2}, s, d);
}

TPunktXYZ TFunkcje::PunktNaOdcinkuR(const TOdcinek& o, double s, double d) const {
  const TPunktXY p = PunktNaOdcinku(o, s, d);
  return TPunktXYZ{p.X, p.Y, 0.0};
}

TPunktXY TFunkcje::PunktPodzialuOdcinka(int32_t i, int32_t n, const TOdcinek& o) const {
  if (n <= 0 || Odleglosc(o.X1, o.Y1, o.X2, o.Y2) < 0.001) return TPunktXY{o.X1, o.Y1};
  // The cast prevents integer division, which would give 0 for every i below n. For i = 1, n = 4
  // on (0, 0)-(8, 4), t = 0.25 and the point is (2, 1). Values of i outside 0 to n extend the
  // line.
  const double t = static_cast<double>(i) / n;
  return TPunktXY{o.X1 + t * (o.X2 - o.X1), o.Y1 + t * (o.Y2 - o.Y1)};
}

TPunktXYZ TFunkcje::PunktPodzialuOdcinka3D(int32_t i, int32_t n, const TPunktXYZ& a,
                                           const TPunktXYZ& b) const {
  const double dl = Odleglosc(a.X, a.Y, b.X, b.Y);
  // The limit applies to the plan length, so two points above each other return a even when their
  // levels differ.
  if (n <= 0 || dl < 0.001) return a;
  const TPunktXY p = PunktPodzialuOdcinka(i, n, TOdcinek{a.X, a.Y, b.X, b.Y});
  // The level is shared out by plan distance from a. That distance has no sign, so i has to be 0
  // or more for the point to stay on the line in space.
  return TPunktXYZ{p.X, p.Y, a.Z + Odleglosc(a.X, a.Y, p.X, p.Y) * (b.Z - a.Z) / dl};
}

double TFunkcje::RzednaOkreguDolna(double x, double r, double xs, double ys) const {
  // The shared routine takes the centre first and x last. All arguments are doubles, so a mix-up
  // would compile without a warning.
  return geo::RzednaOkreguDolna(xs, ys, r, x);
}
double TFunkcje::RzednaOkreguGorna(double x, double r, double xs, double ys) const {
  return geo::RzednaOkreguGorna(xs, ys, r, x);
}

TPunktXY TFunkcje::SrodekLukuStycznego1(double r, double k1, double q1, double k2,
                                        double q2) const {
  // Here too the order changes: both slopes, then both intercepts, then the radius, while this
  // method takes the radius first and the lines in pairs.
  const geo::Punkt p = geo::SrodekLukuStycznego1(k1, k2, q1, q2, r);
  return TPunktXY{p.x, p.y};
}
TPunktXY TFunkcje::SrodekLukuStycznego2(double r, double k1, double q1, double k2,
                                        double q2) const {
  const geo::Punkt p = geo::SrodekLukuStycznego2(k1, k2, q1, q2, r);
  return TPunktXY{p.x, p.y};
}

// ---- sides, distances to segments, planes ----------------------------------------------------------

double TFunkcje::StronaPunktu(double px, double py, double xa, double ya, double xb,
                              double yb) const {
  // The namespace prefix is essential: without it the name would resolve to this method, which
  // would then call itself without end.
  return pelago::StronaPunktu(px, py, xa, ya, xb, yb);
}

double TFunkcje::IloczynWektorowy(double xa, double ya, double xb, double yb, double px,
                                  double py) const {
  // The size is twice the area of triangle ABP. For A = (0, 0), B = (0, 10) and P = (1, 5) it is
  // 10 * 1 - 0 = 10, positive for a point on the right.
  return (yb - ya) * (px - xa) - (xb - xa) * (py - ya);
}

double TFunkcje::OdlegloscOdOdcinka(double x1, double y1, double x2, double y2, double px,
                                    double py) const {
  return geo::OdlegloscOdOdcinka(x1, y1, x2, y2, px, py, 10.0);
}

double TFunkcje::OdlegloscOdOdcinkaScisle(double x1, double y1, double x2, double y2, double px,
                                          double py) const {
  return geo::OdlegloscOdOdcinka(x1, y1, x2, y2, px, py, 0.0);
}

// Tests the segment's bounding box widened by t, not the distance to the segment: for (0, 0)-(10,
// 10) the point (9, 1) passes with any t of 0 or more. The comparisons are strict, so with t = 0 a
// level or upright segment accepts nothing.
bool TFunkcje::PunktPrzyOdcinku(double t, double px, double py, double x1, double y1, double x2,
                                double y2) const {
  return px > std::min(x1, x2) - t && px < std::max(x1, x2) + t && py > std::min(y1, y2) - t &&
         py < std::max(y1, y2) + t;
}

// Again a box test, so a point can pass without being near the triangle: with corners (0, 0), (10,
// 0), (0, 10) and t = 0, (9, 9) is accepted.
bool TFunkcje::PunktPrzyTrojkacie(double t, double px, double py, double x1, double y1,
                                  double x2, double y2, double x3, double y3) const {
  return px > Min3(x1, x2, x3) - t && px < Max3(x1, x2, x3) + t && py > Min3(y1, y2, y3) - t &&
         py < Max3(y1, y2, y3) + t;
}

// For each side the point must lie on the same side as the opposite corner. Comparing signs by a
// product makes the order of the corners irrelevant, and >= 0 lets points on the edges count as
// inside.
bool TFunkcje::PunktWTrojkacieXY(double px, double py, double x1, double y1, double x2,
                                 double y2, double x3, double y3) const {
  return StronaPunktu(px, py, x1, y1, x2, y2) * StronaPunktu(x3, y3, x1, y1, x2, y2) >= 0 &&
         StronaPunktu(px, py, x2, y2, x3, y3) * StronaPunktu(x1, y1, x2, y2, x3, y3) >= 0 &&
         StronaPunktu(px, py, x3, y3, x1, y1) * StronaPunktu(x2, y2, x3, y3, x1, y1) >= 0;
}

// Splits the triangle at P into three parts and compares their sum with the whole. For (0, 0), (4,
// 0), (0, 4) and P = (1, 1) the parts 4, 2 and 2 make 8, the full area; P = (3, 3) gives 4 + 6 + 6
// = 16 and fails.
bool TFunkcje::PunktWewnatrzTrojkata(double px, double py, double x1, double y1, double x2,
                                     double y2, double x3, double y3) const {
  const float c = static_cast<float>(PoleTrojkata(x1, y1, x2, y2, x3, y3));
  const float a1 = static_cast<float>(PoleTrojkata(px, py, x2, y2, x3, y3));
  const float a2 = static_cast<float>(PoleTrojkata(x1, y1, px, py, x3, y3));
  const float a3 = static_cast<float>(PoleTrojkata(x1, y1, x2, y2, px, py));
  // Each part must exceed 0.001, so points on or very near an edge count as outside, unlike in
  // PunktWTrojkacieXY. Very small triangles have no inside for the same reason.
  if (!(a1 > 0.001f && a2 > 0.001f && a3 > 0.001f)) return false;
  // The parts add up to the whole within the rounding of the Single areas (a point outside
  // overshoots by twice the part that lies outside).
  const float suma = a1 + a2 + a3;
  // The tolerance grows with the area, as Single rounding does: for an area of 8 it is about
  // 0.0000038.
  return std::fabs(suma - c) <= 4.0f * 1.2e-7f * std::max(suma, c);
}

bool TFunkcje::PunktyWspolliniowe(double x1, double y1, double x2, double y2, double x3,
                                  double y3) const {
  return geo::PunktyWspolliniowe(x1, y1, x2, y2, x3, y3);
}

// (A, B, C) is the cross product of the two edges leaving p1, and D makes p1 satisfy A*x + B*y +
// C*z + D = 0. For (0, 0, 1), (1, 0, 1), (0, 1, 3) this gives 0, -2, 1, -1, that is z = 1 + 2y. C
// is twice the signed plan area, so it vanishes for an upright plane; points on one line make
// every coefficient zero.
TPlaszczyzna TFunkcje::PlaszczyznaZ3Punktow(const TPunktXYZ& p1, const TPunktXYZ& p2,
                                            const TPunktXYZ& p3) const {
  const double ux = p2.X - p1.X, uy = p2.Y - p1.Y, uz = p2.Z - p1.Z;
  const double vx = p3.X - p1.X, vy = p3.Y - p1.Y, vz = p3.Z - p1.Z;
  TPlaszczyzna p;
  p.A = uy * vz - uz * vy;
  p.B = uz * vx - ux * vz;
  p.C = ux * vy - uy * vx;
  p.D = -(p.A * p1.X + p.B * p1.Y + p.C * p1.Z);
  return p;
}

namespace {
TPunktXYZ PunktZbioru(const TZbiorNMT& z, int32_t i) {
  // The range test must come before the cast, which would turn a negative index into a huge one. A
  // bad index gives a default point; two bad ones in a plane give equal points and so a plane with
  // all coefficients zero.
  if (i < 0 || i >= z.IloscPunktow) return TPunktXYZ{};
  const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
  return TPunktXYZ{p.X, p.Y, p.Z};
}
}  // namespace

TPlaszczyzna TFunkcje::PlaszczyznaTEREN(int32_t i1, int32_t i2, int32_t i3) const {
  return PlaszczyznaZ3Punktow(PunktZbioru(TEREN, i1), PunktZbioru(TEREN, i2),
                              PunktZbioru(TEREN, i3));
}

TPlaszczyzna TFunkcje::PlaszczyznaPROJ(int32_t i1, int32_t i2, int32_t i3) const {
  return PlaszczyznaZ3Punktow(PunktZbioru(WspP, i1), PunktZbioru(WspP, i2),
                              PunktZbioru(WspP, i3));
}

// Does not check that (x, y) lies in the triangle: outside it the level of the extended plane is
// returned. A triangle number out of range gives the same -999 as an upright plane, so the two
// cases cannot be told apart.
double TFunkcje::RzednaWTrojkacie(int32_t t, double x, double y) const {
  if (t < 0 || t >= NMT.IloscTrojkatow) return -999.0;
  const TRogiNMT tr = std::as_const(NMT).Rogi(t);
  const TPlaszczyzna p = PlaszczyznaZ3Punktow(TPunktXYZ{tr.X1, tr.Y1, tr.Z1},
                                              TPunktXYZ{tr.X2, tr.Y2, tr.Z2},
                                              TPunktXYZ{tr.X3, tr.Y3, tr.Z3});
  if (p.C == 0.0) return -999.0;
  return -(p.A * x + p.B * y + p.D) / p.C;
}

// Climbs in steps of h from below to the first level not under the target, v or, for dolny, v - h.
// The levels are counted from the whole part of v. With v = 12.7 and h = 0.5 the climb starts at
// 11.5 and ends at 13, or at 12.5 for dolny.
double TFunkcje::PierwszyPoziom(bool dolny, double h, double v) const {
  // A step of zero, below zero or NaN would keep the loop below from ending; v is then returned
  // unchanged.
  if (!(h > 0.0) || !std::isfinite(v) || !std::isfinite(h)) return v;
  double w = std::trunc(v) - h;
  // trunc cuts toward zero, so for a negative v the start could already lie above the target. With
  // v = -3.9, h = 0.5 and dolny the target is -4.4: starting at -4.5 finds -4, while -3.5 would
  // have been returned at once.
  if (v < 0) w -= 1.0;
  const double cel = dolny ? v - h : v;
  // With a tiny step the climb could take millions of rounds. This jumps over whole steps but
  // stops between one and two short of the target, so the loop still picks the final level.
  if ((cel - w) / h > 1e6) w += std::floor((cel - w) / h - 1.0) * h;
  while (w < cel) w += h;
  return w;
}

// ---- intersections ---------------------------------------------------------------------------------

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkow2(double x1, double y1, double x2, double y2,
                                               double x3, double y3, double x4,
                                               double y4) const {
  // Crosses the full lines, so the point may lie outside both segments. PrzeciecieOdcinkow adds
  // the test against the segments.
  return PrzeciecieLinii(x1, y1, x2, y2, x3, y3, x4, y4, 0.001);
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkowNMT(double x1, double y1, double x2, double y2,
                                                 double x3, double y3, double x4,
                                                 double y4) const {
  // Crossing the lines comes first, then the flag is cleared for a shared end or a point not well
  // inside both segments. X and Y keep the crossing of the lines even then, so only the flag tells
  // whether the segments cross.
  TWynikPrzeciecia w = PrzeciecieLiniiNMT(x1, y1, x2, y2, x3, y3, x4, y4);
  if (w.Znaleziony && (WspolnyKoniec(x1, y1, x2, y2, x3, y3, x4, y4) ||
                       !(WewnatrzOdcinkaNMT(w.X, w.Y, x1, y1, x2, y2) &&
                         WewnatrzOdcinkaNMT(w.X, w.Y, x3, y3, x4, y4)))) {
    w.Znaleziony = 0;
  }
  return w;
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkow(double x1, double y1, double x2, double y2,
                                              double x3, double y3, double x4,
                                              double y4) const {
  TWynikPrzeciecia w = PrzeciecieLinii(x1, y1, x2, y2, x3, y3, x4, y4, 0.001);
  // Here touching counts: the point may lie up to 0.001 outside each segment's box. (0, 0)-(5, 0)
  // and (5, 0)-(5, 5) meet at (5, 0), a case PrzeciecieOdcinkowNMT rejects as a shared end.
  if (w.Znaleziony && !(WPudle(w.X, w.Y, x1, y1, x2, y2, 0.001) &&
                        WPudle(w.X, w.Y, x3, y3, x4, y4, 0.001))) {
    w.Znaleziony = 0;
  }
  return w;
}

bool TFunkcje::OdcinkiPrzecinajaSie(double x1, double y1, double x2, double y2, double x3,
                                    double y3, double x4, double y4) const {
  return OdcinkiPrzecinajaSieWewnatrz(x1, y1, x2, y2, x3, y3, x4, y4);
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkowXY(double x1, double y1, double x2, double y2,
                                                double x3, double y3, double x4,
                                                double y4) const {
  // A segment within 0.001 of north-south is taken along its own line; segments sharing an end
  // point meet there, never inside both.
  constexpr double e = 0.001;
  TWynikPrzeciecia w;
  if (std::fabs(x2 - x1) < e && std::fabs(x4 - x3) < e) return w;
  // The crossing is written straight into w, so it can be present in the result while the flag
  // stays 0.
  if (!PrzeciecieProstychWzdluz(x1, y1, x2, y2, x3, y3, x4, y4, e, w.X, w.Y)) return w;
  if (!WspolnyKoniec(x1, y1, x2, y2, x3, y3, x4, y4) &&
      WewnatrzOdcinkaOsi(w.X, w.Y, x1, y1, x2, y2, e, 1e-7) &&
      WewnatrzOdcinkaOsi(w.X, w.Y, x3, y3, x4, y4, e, 1e-7)) {
    w.Znaleziony = 1;
  }
  return w;
}

TWynikPrzeciecia TFunkcje::PrzeciecieDwochOdcinkow(const TOdcinek& a, const TOdcinek& b) const {
  return PrzeciecieOdcinkowXY(a.X1, a.Y1, a.X2, a.Y2, b.X1, b.Y1, b.X2, b.Y2);
}

TPunktXY TFunkcje::PrzeciecieProstychPkt(const TPunktXY& p1, const TPunktXY& p2,
                                         const TPunktXY& p3, const TPunktXY& p4) const {
  return PrzeciecieProstychXY(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
}

// There is no flag in the result: parallel lines are reported by the far point (1000000000,
// 100000000), which callers must test for. Slopes are compared exactly, so nearly parallel lines
// still give a real but distant point. For (0, 0)-(4, 4) and (0, 4)-(4, 0) the slopes 1 and -1
// give x = 4 / 2 = 2 and the point (2, 2).
TPunktXY TFunkcje::PrzeciecieProstychXY(double x1, double y1, double x2, double y2, double x3,
                                        double y3, double x4, double y4) const {
  const double dx1 = x2 - x1, dx2 = x4 - x3;
  const bool pion1 = std::fabs(dx1) < 0.001, pion2 = std::fabs(dx2) < 0.001;
  if (pion1 && pion2) return TPunktXY{1000000000.0, 100000000.0};
  if (pion1) return TPunktXY{x1, y3 + (y4 - y3) / dx2 * (x1 - x3)};
  if (pion2) return TPunktXY{x3, y1 + (y2 - y1) / dx1 * (x3 - x1)};
  const double k1 = (y2 - y1) / dx1, k2 = (y4 - y3) / dx2;
  if (k1 == k2) return TPunktXY{1000000000.0, 100000000.0};
  const double x = (y3 - k2 * x3 - y1 + k1 * x1) / (k1 - k2);
  return TPunktXY{x, y1 + k1 * (x - x1)};
}

TWynikPrzeciecia TFunkcje::PrzeciecieProstychPrzesun(double x1, double y1, double x2, double y2,
                                                     double x3, double y3, double x4,
                                                     double y4) const {
  return ZGeo(geo::PrzeciecieProstychPrzesun(x1, y1, x2, y2, x3, y3, x4, y4));
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkowRownoleglych(const TOdcinek& a, const TOdcinek& b,
                                                          double d) const {
  const TOdcinek pa = OdcinekRownolegly(a, d), pb = OdcinekRownolegly(b, d);
  // The shifted segments need not touch, so their full lines are crossed, which finds the corner
  // of the offset outline. For (0, 0)-(10, 0), (10, 0)-(10, 10) and d = 1 that is (11, -1).
  return PrzeciecieOdcinkow2(pa.X1, pa.Y1, pa.X2, pa.Y2, pb.X1, pb.Y1, pb.X2, pb.Y2);
}

TLukOkregu TFunkcje::LukPrzez3Punkty(double x1, double y1, double x2, double y2, double x3,
                                     double y3) const {
  const geo::Luk g = geo::LukPrzez3Punkty(x1, y1, x2, y2, x3, y3);
  return TLukOkregu{g.xs, g.ys, g.r, g.katPocz, g.katKon};
}

// Puts y = k * x + q into the circle's equation and solves a * x^2 + b * x + c = 0. For radius 5
// about (0, 0) and the segment (-10, 3)-(10, 3), c = 9 - 25 = -16 and D = 64, so x is -4 and 4. As
// a is positive, the first point is the one with the smaller x.
TPrzeciecieZOkregiem TFunkcje::PrzeciecieProstejZOkregiem(const TOdcinek& o, double xs,
                                                          double ys, double r, double alfa,
                                                          double beta) const {
  TPrzeciecieZOkregiem w;
  const double xmin = std::min(o.X1, o.X2), xmax = std::max(o.X1, o.X2);
  if (std::fabs(o.X2 - o.X1) >= 0.001) {
    const double k = (o.Y2 - o.Y1) / (o.X2 - o.X1);
    const double q = o.Y1 - k * o.X1;
    const double a = 1 + k * k;
    const double b = 2 * k * q - 2 * k * ys - 2 * xs;
    const double c = xs * xs + q * q - 2 * q * ys + ys * ys - r * r;
    const double D = b * b - 4 * a * c;
    // On a line that is not steep x alone fixes the position, so y needs no test. The 1e-7 margin
    // leaves out both end points.
    auto wewnatrz = [&](double x) { return x > xmin + 1e-7 && x < xmax - 1e-7; };
    if (D > 0) {
      const double sd = std::sqrt(D);
      w.X1 = (-b - sd) / (2 * a);
      w.X2 = (-b + sd) / (2 * a);
      w.Y1 = k * w.X1 + q;
      w.Y2 = k * w.X2 + q;
      w.Jest1 = wewnatrz(w.X1) ? 1 : 0;
      w.Jest2 = wewnatrz(w.X2) ? 1 : 0;
    } else if (D == 0) {
      // A tangent touches once, so only the first place in the result is filled.
      w.X1 = -b / (2 * a);
      w.Y1 = k * w.X1 + q;
      w.Jest1 = wewnatrz(w.X1) ? 1 : 0;
    }
  } else {
    const double x = o.X1;
    // The strict limits keep the root's argument positive and leave out an upright tangent. In
    // this branch the upper point comes first, and the ends of the segment count as part of it.
    if (xs - r < x && x < xs + r) {
      const double s = std::sqrt(r * r - (x - xs) * (x - xs));
      const double ymin = std::min(o.Y1, o.Y2), ymax = std::max(o.Y1, o.Y2);
      w.X1 = x;
      w.Y1 = ys + s;
      w.X2 = x;
      w.Y2 = ys - s;
      w.Jest1 = (w.Y1 >= ymin && w.Y1 <= ymax) ? 1 : 0;
      w.Jest2 = (w.Y2 >= ymin && w.Y2 <= ymax) ? 1 : 0;
    }
  }
  // Angles are worked out only for points that lie on the segment. The range is a plain comparison
  // with no wrap at the full turn, so alfa must not exceed beta for anything to match.
  if (w.Jest1) {
    w.Kat1 = AzymutPunktow(xs, ys, w.X1, w.Y1);
    w.WZakresie1 = (w.Kat1 >= alfa && w.Kat1 <= beta) ? 1 : 0;
  }
  if (w.Jest2) {
    w.Kat2 = AzymutPunktow(xs, ys, w.X2, w.Y2);
    w.WZakresie2 = (w.Kat2 >= alfa && w.Kat2 <= beta) ? 1 : 0;
  }
  return w;
}

TPrzeciecieZOkregiem TFunkcje::PrzeciecieProstejZLukiem(const TOdcinek& o,
                                                        const TLukOkregu& l) const {
  // Only the points are wanted from this call. The range 0 to 0 is a filler, and its angles and
  // range flags are replaced below.
  TPrzeciecieZOkregiem w = PrzeciecieProstejZOkregiem(o, l.XS, l.YS, l.R, 0.0, 0.0);
  const double a = l.KatPocz, b = l.KatKon;
  // Takes the angle by reference because an arc that ends past the full turn needs it raised; the
  // caller's Kat1 or Kat2 changes with it.
  auto wZakresie = [&](double& kat) -> uint8_t {
    if (b <= k2PI && a >= 0) return (a <= kat && kat <= b) ? 1 : 0;
    // The arc starts below zero, so its first part lies at the top of the turn: for a = -1 and b =
    // 1, an angle of 5.5 passes as it is above 5.283. The angle itself is not lowered.
    if (b <= k2PI) return ((0 <= kat && kat <= b) || (kat <= k2PI && kat > a + k2PI)) ? 1 : 0;
    if (a <= kat && kat <= k2PI) return 1;
    // The arc runs past the full turn. With a = 5 and b = 7 an angle of 0.5 is under 0.717, passes
    // and becomes 6.783, so that it lies between a and b.
    if (0 <= kat && kat <= b - k2PI) {
      kat += k2PI;
      return 1;
    }
    return 0;
  };
  w.WZakresie1 = 0;
  w.WZakresie2 = 0;
  if (w.Jest1) {
    w.Kat1 = KatProstejEkran(l.XS, l.YS, w.X1, w.Y1);
    w.WZakresie1 = wZakresie(w.Kat1);
  }
  if (w.Jest2) {
    w.Kat2 = KatProstejEkran(l.XS, l.YS, w.X2, w.Y2);
    w.WZakresie2 = wZakresie(w.Kat2);
  }
  return w;
}

bool TFunkcje::OdcinekPrzecinaLuk(const TOdcinek& o, const TLukOkregu& l) const {
  const TPrzeciecieZOkregiem w = PrzeciecieProstejZOkregiem(o, l.XS, l.YS, l.R, l.KatPocz,
                                                            l.KatKon);
  // Both conditions must hold for the same point: one on the segment but off the arc does not
  // combine with another.
  return (w.Jest1 && w.WZakresie1) || (w.Jest2 && w.WZakresie2);
}

// ---- window tests ----------------------------------------------------------------------------------

bool TFunkcje::PunktWOknie(const TPunktXY& p) const { return WspWOknie(p.X, p.Y); }

bool TFunkcje::WspWOknie(double x, double y) const {
  const TOkno& o = OknoZaznaczenia;
  // The window's borders count as inside. Min must not exceed Max on either axis, since the
  // corners are not put in order here and no point would pass.
  return o.Min.X <= x && x <= o.Max.X && o.Min.Y <= y && y <= o.Max.Y;
}

namespace {
// The four sides in turn, counter-clockwise from the lower left corner, read from the window as it
// stands at the time of the call.
std::array<TOdcinek, 4> KrawedzieOkna() {
  const TOkno& o = OknoZaznaczenia;
  return {TOdcinek{o.Min.X, o.Min.Y, o.Max.X, o.Min.Y}, TOdcinek{o.Max.X, o.Min.Y, o.Max.X, o.Max.Y},
          TOdcinek{o.Max.X, o.Max.Y, o.Min.X, o.Max.Y}, TOdcinek{o.Min.X, o.Max.Y, o.Min.X, o.Min.Y}};
}
}  // namespace

// Looks only for a crossing with a side, so a segment lying wholly within the window gives false;
// PunktWOknie on an end point covers that case.
bool TFunkcje::OdcinekPrzecinaOkno(const TOdcinek& s) const {
  for (const TOdcinek& k : KrawedzieOkna()) {
    if (OdcinkiPrzecinajaSie(s.X1, s.Y1, s.X2, s.Y2, k.X1, k.Y1, k.X2, k.Y2)) return true;
  }
  return false;
}

// The window's sides play the part of the segment here. As above, an arc entirely within the
// window crosses no side and gives false.
bool TFunkcje::LukPrzecinaOkno(const TLukOkregu& l) const {
  for (const TOdcinek& k : KrawedzieOkna()) {
    if (OdcinekPrzecinaLuk(k, l)) return true;
  }
  return false;
}

// The corners of o may come in any order, but the other rectangle must have its true maxima and
// minima. Rectangles that merely touch count as overlapping.
bool TFunkcje::ProstokatyNakladajaSie(const TOdcinek& o, double xmax, double ymax, double xmin,
                                      double ymin) const {
  return std::min(o.X1, o.X2) <= xmax && std::max(o.X1, o.X2) >= xmin &&
         std::min(o.Y1, o.Y2) <= ymax && std::max(o.Y1, o.Y2) >= ymin;
}

bool TFunkcje::ZakresyNakladajaSie(double a, double b, double c, double d) const {
  const double lo = std::min(a, b), hi = std::max(a, b);
  return (lo <= c && c <= hi) || (lo <= d && d <= hi);
}

// ---- extents ---------------------------------------------------------------------------------------

TZakres TFunkcje::ZakresSuma(const TZakres& a, const TZakres& b) const {
  // The fields are filled by position, with the plan maxima before the minima and the levels last;
  // a swapped pair would still compile.
  return TZakres{std::max(a.Xmax, b.Xmax), std::max(a.Ymax, b.Ymax), std::min(a.Xmin, b.Xmin),
                 std::min(a.Ymin, b.Ymin), std::max(a.Zmax, b.Zmax), std::min(a.Zmin, b.Zmin)};
}

TZakres TFunkcje::ZakresBezPoziomow(double xmax, double ymax, double xmin, double ymin) const {
  // The zeros count as real levels if this extent goes through ZakresSuma: joined with levels 100
  // to 120 it gives Zmin = 0.
  return TZakres{xmax, ymax, xmin, ymin, 0.0, 0.0};
}

}  // namespace pelago
