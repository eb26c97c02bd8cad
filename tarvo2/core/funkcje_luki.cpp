#include "tarvo2/core/funkcje_luki.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/stale.h"

namespace tarvo2 {

TFunkcjeLUKI FunkcjeLUKI;

namespace {

constexpr int N = 0, S = 1, W = 2, E = 3;
constexpr char kLitery[4] = {'N', 'S', 'W', 'E'};

// arctan(a / b); a tangent point level with the centre (b = 0) gives +-pi/2 instead of a
// division by zero.
double AtanIlorazu(double a, double b) {
  if (b == 0.0) return a > 0 ? PI_POL : (a < 0 ? -PI_POL : 0.0);
  return std::atan(a / b);
}

double KatPunktu(const TPunktXY& c, const TPunktXY& p) { return AtanIlorazu(c.x - p.x, c.y - p.y); }

// Shift of three coordinates by whole steps of 10000: down while all exceed 9999, then up while
// all are below 9999.
double PrzesuniecieTrzech(double a, double b, double c) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0.0;
  double p = 0.0;
  double mn = std::min(a, std::min(b, c));
  double mx = std::max(a, std::max(b, c));
  if (mn > 9999.0) {
    double n = std::floor((mn - 9999.0) / 10000.0);
    if (n > 1) p -= (n - 1) * 10000.0;  // jump close, then step exactly
    while (mn + p > 9999.0) p -= 10000.0;
  }
  if (mx + p < 9999.0) {
    double n = std::floor((9999.0 - (mx + p)) / 10000.0);
    if (n > 1) p += (n - 1) * 10000.0;
    while (mx + p < 9999.0) p += 10000.0;
  }
  return p;
}

// Fills the points, lengths and centre once the case has given C, the tangent points and the
// two angles.
void Wypelnij(TLukZalomu& w, const TPunktXY& c, const TPunktXY& a, const TPunktXY& b, double R,
              double x2, double y2) {
  w.Srodek = c;
  w.PunktPLK = a;
  w.PunktKLK = b;
  const double sr = (w.KatPoczatku + w.KatKonca) / 2;
  w.PunktSLK = w.ZakretWPrawo ? OblKlotka.PunktNaLuku(c.x, c.y, R, sr)
                              : OblKlotka.PunktNaLukuOdwr(c.x, c.y, R, sr);
  w.T = Funkcje.Odleglosc(a.x, a.y, x2, y2);
  w.B = Funkcje.Odleglosc(c.x, c.y, x2, y2) - R;
  w.DlugoscLuku = R * (w.KatKonca - w.KatPoczatku);
}

}  // namespace

void TFunkcjeLUKI::LukMiedzyProstymi(TLukZalomu& wynik, double x1, double y1, double x2,
                                     double y2, double x3, double y3, double R) const {
  const double px = PrzesuniecieTrzech(x1, x2, x3);
  const double py = PrzesuniecieTrzech(y1, y2, y3);
  x1 += px;
  x2 += px;
  x3 += px;
  y1 += py;
  y2 += py;
  y3 += py;
  wynik.Etykieta.clear();
  if (std::fabs(x1 - x2) < 0.01) {
    LukPierwszaPionowa(wynik, x1, y1, x2, y2, x3, y3, R);
  } else if (std::fabs(x2 - x3) >= 0.01) {
    LukOgolny(wynik, x1, y1, x2, y2, x3, y3, R);
  } else {
    LukDrugaPionowa(wynik, x1, y1, x2, y2, x3, y3, R);
  }
  if (wynik.Etykieta.empty()) return;  // no case: only R was written
  for (TPunktXY* p : {&wynik.Srodek, &wynik.PunktPLK, &wynik.PunktKLK, &wynik.PunktSLK}) {
    p->x -= px;
    p->y -= py;
  }
}

void TFunkcjeLUKI::LukOgolny(TLukZalomu& wynik, double x1, double y1, double x2, double y2,
                             double x3, double y3, double R) const {
  wynik.R = static_cast<float>(R);
  const TProstaKB p1 = OblKlotka.ProstaKB(x1, y1, x2, y2);
  const TProstaKB p2 = OblKlotka.ProstaKB(x2, y2, x3, y3);
  const TSrodkiLukow c = OblKlotka.SrodkiLukow(x1, y1, x2, y2, x2, y2, x3, y3, R);
  const double k1 = p1.k, k2 = p2.k;
  const bool kw = k2 > k1, km = k2 < k1;
  const bool x3w = x3 > x2, x3m = x3 < x2;
  const bool x1m = x1 < x2, x1w = x1 > x2;
  int nr = 0;
  // Tried in table order; a later match overwrites an earlier one.
  if (k1 <= 0 && kw && x3w && x1m) nr = 1;
  if (k1 <= 0 && kw && x3m && x1m) nr = 2;
  if (k1 <= 0 && km && x3w && x1m) nr = 3;
  if (k1 <= 0 && km && x3m && x1m) nr = 4;
  if (k1 > 0 && km && x3w && x1m) nr = 5;
  if (k1 > 0 && kw && x3w && x1m) nr = 6;
  if (k1 > 0 && km && x3m && x1m) nr = 7;
  if (k1 > 0 && kw && x3m && x1m) nr = 8;
  if (k1 <= 0 && kw && x3w && x1w) nr = 9;
  if (k1 <= 0 && km && x3m && x1w) nr = 10;
  if (k1 <= 0 && kw && x3m && x1w) nr = 11;
  if (k1 <= 0 && km && x3w && x1w) nr = 12;
  if (k1 >= 0 && kw && x3w && x1w) nr = 13;
  if (k1 >= 0 && km && x3m && x1w) nr = 14;
  if (k1 >= 0 && kw && x3m && x1w) nr = 15;
  if (k1 >= 0 && km && x3w && x1w) nr = 16;
  if (nr == 0) return;

  static const int kSrodek[17] = {0, N, W, S, E, S, N, E, W, E, N, S, W, E, N, S, W};
  static const bool kPrawy[17] = {false, false, true, true, false, true, false, false, true,
                                  true,  true,  false, false, true, true, false, false};
  const int idx = kSrodek[nr];
  const TPunktXY C{c.x[idx], c.y[idx]};
  const TPunktXY A = OblKlotka.RzutNaProstaKB(k1, p1.b, C.x, C.y);
  const TPunktXY B = OblKlotka.RzutNaProstaKB(k2, p2.b, C.x, C.y);
  const double t1 = KatPunktu(C, A), t2 = KatPunktu(C, B);
  const double a1 = std::atan(k1), a2 = std::atan(k2);
  double kp = 0, kk = 0, kz = 0;
  switch (nr) {
    case 1: kp = std::fabs(t1 - PI_L); kk = std::fabs(t2 - PI_L); kz = a2 - a1; break;
    case 2: kp = std::fabs(t1); kk = std::fabs(t2 + PI_L); kz = PI_L + a1 - a2; break;
    case 3: kp = std::fabs(t1); kk = std::fabs(t2); kz = a1 - a2; break;
    case 4: kp = PI_L - t1; kk = PI_2 - t2; kz = PI_L + a2 - a1; break;
    case 5: kp = t1; kk = t2; kz = a1 - a2; break;
    case 6: kp = std::fabs(t1 - PI_L); kk = std::fabs(t2 - PI_L); kz = a2 - a1; break;
    case 7: kp = PI_L - t1; kk = PI_2 - t2; kz = PI_L + a2 - a1; break;
    case 8: kp = t1; kk = t2 + PI_L; kz = PI_L + a1 - a2; break;
    case 9: kp = t1 + PI_L; kk = t2 + PI_2; kz = PI_L + a1 - a2; break;
    case 10: kp = t1 + PI_L; kk = t2 + PI_L; kz = a1 + std::fabs(a2); break;
    case 11: kp = -t1; kk = -t2; kz = a2 - a1; break;
    case 12: kp = -t1; kk = PI_L - t2; kz = PI_L + a2 - a1; break;
    case 13: kp = t1 + PI_L; kk = t2 + PI_2; kz = PI_L + a1 - a2; break;
    case 14: kp = t1 + PI_L; kk = t2 + PI_L; kz = a1 - a2; break;
    case 15: kp = -t1; kk = std::fabs(t2); kz = a2 - a1; break;
    default: kp = -t1; kk = PI_L - t2; kz = PI_L + a2 - a1; break;  // 16
  }
  wynik.Etykieta = txt::IntToStr(nr);
  wynik.Kwadrant = kLitery[idx];
  wynik.ZakretWPrawo = kPrawy[nr] ? 1 : 0;
  wynik.KatPoczatku = kp;
  wynik.KatKonca = kk;
  wynik.KatZwrotu = kz;
  Wypelnij(wynik, C, A, B, R, x2, y2);
}

void TFunkcjeLUKI::LukDrugaPionowa(TLukZalomu& wynik, double x1, double y1, double x2,
                                   double y2, double x3, double y3, double R) const {
  wynik.R = static_cast<float>(R);
  const TProstaKB p1 = OblKlotka.ProstaKB(x1, y1, x2, y2);
  const TSrodkiLukow c = OblKlotka.SrodkiLukow(x1, y1, x2, y2, x2, y2, x3, y3, R);
  int nr = 0;
  if (y2 < y3) {
    if (x1 < x2) nr = 1;
    if (x1 > x2) nr = 2;
  } else if (y3 < y2) {
    if (x1 > x2) nr = 3;
    if (x1 < x2) nr = 4;
  }
  if (nr == 0) return;
  static const int kSrodek[5] = {0, N, E, S, W};
  const int idx = kSrodek[nr];
  const TPunktXY C{c.x[idx], c.y[idx]};
  const TPunktXY A = OblKlotka.RzutNaProstaKB(p1.k, p1.b, C.x, C.y);
  const double t1 = KatPunktu(C, A);
  const double a1 = std::atan(p1.k);
  TPunktXY B;
  switch (nr) {
    case 1:
      B = {C.x + R, C.y};
      wynik.ZakretWPrawo = 1;
      wynik.KatPoczatku = PI_POL;
      wynik.KatKonca = t1 + PI_L;
      wynik.KatZwrotu = PI_POL - a1;
      break;
    case 2:
      B = {C.x - R, C.y};
      wynik.ZakretWPrawo = 0;
      wynik.KatPoczatku = PI_POL;
      wynik.KatKonca = PI_L - t1;
      wynik.KatZwrotu = a1 + PI_POL;
      break;
    case 3:
      B = {C.x - R, C.y};
      wynik.ZakretWPrawo = 1;
      wynik.KatPoczatku = -PI_POL;
      wynik.KatKonca = t1;
      wynik.KatZwrotu = PI_POL - a1;
      break;
    default:
      B = {C.x + R, C.y};
      wynik.ZakretWPrawo = 0;
      wynik.KatPoczatku = PI_3POL;
      wynik.KatKonca = PI_2 - t1;
      wynik.KatZwrotu = a1 + PI_POL;
      break;
  }
  wynik.Etykieta = txt::IntToStr(nr) + " 2Pion";
  wynik.Kwadrant = kLitery[idx];
  Wypelnij(wynik, C, A, B, R, x2, y2);
}

void TFunkcjeLUKI::LukPierwszaPionowa(TLukZalomu& wynik, double x1, double y1, double x2,
                                      double y2, double x3, double y3, double R) const {
  wynik.R = static_cast<float>(R);
  const TProstaKB p2 = OblKlotka.ProstaKB(x2, y2, x3, y3);
  const TSrodkiLukow c = OblKlotka.SrodkiLukow(x1, y1, x2, y2, x2, y2, x3, y3, R);
  int nr = 0;
  if (y1 < y2) {
    if (x3 > x2) nr = 1;
    if (x3 < x2) nr = 2;
  } else if (y2 < y1) {
    if (x3 < x2) nr = 3;
    if (x3 > x2) nr = 4;
  }
  if (nr == 0) return;
  static const int kSrodek[5] = {0, S, W, N, E};
  const int idx = kSrodek[nr];
  const TPunktXY C{c.x[idx], c.y[idx]};
  const TPunktXY B = OblKlotka.RzutNaProstaKB(p2.k, p2.b, C.x, C.y);
  const double t2 = KatPunktu(C, B);
  const double a2 = std::atan(p2.k);
  TPunktXY A;
  switch (nr) {
    case 1:
      A = {C.x - R, C.y};
      wynik.ZakretWPrawo = 1;
      wynik.KatPoczatku = -PI_POL;
      wynik.KatKonca = t2;
      wynik.KatZwrotu = PI_POL - a2;
      break;
    case 2:
      A = {C.x + R, C.y};
      wynik.ZakretWPrawo = 0;
      wynik.KatPoczatku = PI_3POL;
      wynik.KatKonca = PI_2 - t2;
      wynik.KatZwrotu = a2 + PI_POL;
      break;
    case 3:
      A = {C.x + R, C.y};
      wynik.ZakretWPrawo = 1;
      wynik.KatPoczatku = PI_POL;
      wynik.KatKonca = t2 + PI_L;
      wynik.KatZwrotu = PI_POL - a2;
      break;
    default:
      A = {C.x - R, C.y};
      wynik.ZakretWPrawo = 0;
      wynik.KatPoczatku = PI_POL;
      wynik.KatKonca = PI_L - t2;
      wynik.KatZwrotu = a2 + PI_POL;
      break;
  }
  wynik.Etykieta = txt::IntToStr(nr) + " 1Pion";
  wynik.Kwadrant = kLitery[idx];
  Wypelnij(wynik, C, A, B, R, x2, y2);
}

}  // namespace tarvo2
