/*
 * Fits a circular arc into the corner between two grade lines and gives levels on it.
 * ObliczLukPionowy turns three profile points into two lines, finds the centre at distance R from
 * both and drops perpendiculars from it to get the curve ends. RzednaNaLuku works from the centre,
 * radius and crest flag stored in the record, so it needs an element with a curve. RzednaOdcinkaXY
 * is independent of them and handles straight segments.
 */
#include "common/geometry/luk_pionowy.h"

#include <cmath>

#include "common/geometry/plaska.h"

namespace geo {

double OdlegloscSH(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

void ProstaPrzez2Punkty(double& k, double& b, double x1, double y1, double x2, double y2) {
  k = (y1 - y2) / (x1 - x2);
  b = y1 - k * x1;
}

void SrodekLukuStycznego(double& xc, double& yc, double k1, double k2, double b1, double b2,
                         double R, bool ponizej) {
  const double s = ponizej ? -1.0 : 1.0;
  // A vertical shift of R * sqrt(1 + k^2) moves a line by R along its normal: 125 for k = 0.75 and
  // R = 100. The shifted lines meet at the centre, so k1 and k2 must differ.
  const double b1p = b1 + s * R * std::sqrt(1.0 + k1 * k1);
  const double b2p = b2 + s * R * std::sqrt(1.0 + k2 * k2);
  xc = (b1p - b2p) / (k2 - k1);
  yc = k1 * xc + b1p;
}

void RzutPunktuNaProsta(double& x, double& y, double k, double b, double px, double py) {
  x = (px + k * py - k * b) / (k * k + 1.0);
  y = k * x + b;
}

void ObliczLukPionowy(ElementNiwelety& e, double x0, double y0, double x1, double y1, double x2,
                      double y2, double R, float g1, float g2) {
  e.Pik = x1;
  e.Rzedna = y1;
  e.R = static_cast<float>(R);
  e.Wypukly = e.Wklesly = e.Ekstremum = false;
  if (g1 > g2) e.Wypukly = true;
  else e.Wklesly = true;
  e.Spadek = g1;
  // Centre, azimuths, T and B keep whatever e held before.
  if (R == 0.0) {
    e.JestLuk = false;
    e.PikPLK = e.PikKLK = x1;
    e.RzednaPLK = e.RzednaKLK = y1;
    return;
  }
  e.JestLuk = true;
  e.Ekstremum = (g1 > 0 && g2 < 0) || (g1 < 0 && g2 > 0);
  double k1, b1, k2, b2;
  ProstaPrzez2Punkty(k1, b1, x0, y0, x1, y1);
  ProstaPrzez2Punkty(k2, b2, x1, y1, x2, y2);
  double xc, yc;
  SrodekLukuStycznego(xc, yc, k1, k2, b1, b2, R, e.Wypukly);
  e.PikSrodka = xc;
  e.RzednaSrodka = yc;
  RzutPunktuNaProsta(e.PikPLK, e.RzednaPLK, k1, b1, xc, yc);
  RzutPunktuNaProsta(e.PikKLK, e.RzednaKLK, k2, b2, xc, yc);
  e.AzymutPLK = static_cast<float>(KatProstej(xc, yc, e.PikPLK, e.RzednaPLK));
  e.AzymutKLK = static_cast<float>(KatProstej(xc, yc, e.PikKLK, e.RzednaKLK));
  e.T = (OdlegloscSH(x1, y1, e.PikKLK, e.RzednaKLK) + OdlegloscSH(x1, y1, e.PikPLK, e.RzednaPLK)) /
        2.0;
  e.B = OdlegloscSH(x1, y1, xc, yc) - R;
}

double RzednaNaLuku(const ElementNiwelety& e, double x) {
  const double R = static_cast<double>(e.R);
  const double d = R * R - (x - e.PikSrodka) * (x - e.PikSrodka);
  // Beyond the circle's reach the root is taken as 0, giving the centre's level instead of NaN.
  const double s = d > 0.0 ? std::sqrt(d) : 0.0;
  return e.Wypukly ? e.RzednaSrodka + s : e.RzednaSrodka - s;
}

void RzednaOdcinkaXY(double x, double s1, double r1, double s2, double r2, double& rzedna,
                     bool& poprawna) {
  const double a = static_cast<float>(s1), b = static_cast<float>(s2);
  const bool jest1 = r1 > -9999.0, jest2 = r2 > -9999.0;
  if (jest1 && jest2) {
    const double h1 = static_cast<float>(r1), h2 = static_cast<float>(r2);
    rzedna = std::fabs(b - a) < 0.001 ? (h1 + h2) / 2.0 : h1 + (h2 - h1) * (x - a) / (b - a);
  } else if (std::fabs(x - s1) <= 0.001 && jest1) {
    rzedna = r1;
  } else if (std::fabs(x - s2) <= 0.001 && jest2) {
    rzedna = r2;
  } else {
    // The flag is only cleared here, never set, so the caller initialises it to true.
    poprawna = false;
    if (!jest1) rzedna = r2;
    if (!jest2) rzedna = r1;
  }
}

}  // namespace geo
