/*
 * Lays a plain arc in a corner by giving UlozLukZKlotoidami zero clothoid parameters, then
 * restates the answer in the caller's conventions. The corner is first moved near 10000 and the
 * layout picked from the moved x values. An arc to be read from its other end is restated while
 * still in moved coordinates; the points go back next, and whole turns are settled last.
 */
#include "common/alignment/luk_styczny.h"

#include <algorithm>
#include <cmath>

namespace tras {

namespace {

constexpr double k2PI = 6.283185308;

geo::Punkt PunktLuku(const geo::Punkt& s, double r, double t, bool prawy) {
  if (prawy) return geo::Punkt{s.x + r * std::sin(t), s.y + r * std::cos(t)};
  return geo::Punkt{s.x + r * std::sin(k2PI - t), s.y + r * std::cos(k2PI - t)};
}

// The whole turns the case table of PostacKatow::TabelaPrzypadkow takes off the start angle
// the layout gives, by layout and case (index 0 unused).
int ObrotyTabeli(WariantLuku w, int nr) {
  // Case numbers index these directly, so the general layout may yield at most 16 and the other
  // two at most 4.
  static const int kOgolny[17] = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0};
  static const int kPion1[5] = {0, 1, 0, 0, 0};
  static const int kPion2[5] = {0, 0, 0, 1, 0};
  switch (w) {
    case WariantLuku::Pion1: return kPion1[nr];
    case WariantLuku::Pion2: return kPion2[nr];
    case WariantLuku::Ogolny: break;
  }
  return kOgolny[nr];
}

}  // namespace

// Three coordinates around 35000 go down by 30000 to 5000, then up by 10000: the shift is -20000
// and they end near 15000.
double PrzesuniecieDoPasma(double a, double b, double c) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0.0;
  double p = 0.0;
  const double mn = std::min({a, b, c});
  const double mx = std::max({a, b, c});
  if (mn > 9999.0) {
    const double n = std::floor((mn - 9999.0) / 10000.0);
    if (n > 1) p -= (n - 1) * 10000.0;  // jump close, then step exactly
    while (mn + p > 9999.0) p -= 10000.0;
  }
  if (mx + p < 9999.0) {
    const double n = std::floor((9999.0 - (mx + p)) / 10000.0);
    if (n > 1) p += (n - 1) * 10000.0;
    while (mx + p < 9999.0) p += 10000.0;
  }
  return p;
}

bool UlozLukStyczny(const TCechyLukuStycznego& c, double x1, double y1, double x2, double y2,
                    double x3, double y3, double R, LukStyczny& wynik) {
  const double px = PrzesuniecieDoPasma(x1, x2, x3);
  const double py = PrzesuniecieDoPasma(y1, y2, y3);
  x1 += px;
  x2 += px;
  x3 += px;
  y1 += py;
  y2 += py;
  y3 += py;
  const WariantLuku w = std::fabs(x1 - x2) < 0.01   ? WariantLuku::Pion1
                        : std::fabs(x2 - x3) >= 0.01 ? WariantLuku::Ogolny
                                                     : WariantLuku::Pion2;
  LukZKlotoidami l;
  if (!UlozLukZKlotoidami(c.Luk, TParametryA{}, w, x1, y1, x2, y2, x3, y3, R, 0.0, 0.0, l))
    return false;
  LukStyczny& z = wynik;
  z.Przypadek = l.Przypadek;
  z.Etykieta = l.Etykieta;
  z.Prawy = l.Przypadek.Prawy;
  z.Srodek = l.Srodek;
  z.PLK = l.PLK;
  z.SLK = l.SLK;
  z.KLK = l.KLK;
  z.T = l.T;
  z.B = l.B;
  z.Gamma = l.Gamma;
  if (c.ZwrotZProstych) {
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x3 - x2, dy2 = y3 - y2;
    // The absolute cross product drops the side of the turn, giving 0 to pi: legs (10, 0) and (0,
    // 10) give atan2(100, 0) = pi/2.
    z.Gamma = std::atan2(std::fabs(dx1 * dy2 - dy1 * dx2), dx1 * dx2 + dy1 * dy2);
  }
  z.KatPoczatku = l.KatPoczatku;
  z.KatKonca = l.KatKonca;
  z.DlugoscLuku = l.DlugoscLuku;
  if (w == WariantLuku::Pion2 && (c.Pion2 == OpisPion2::KazdyOdKonca || z.Prawy)) {
    // Traversed from its end in the opposite convention.
    z.Prawy = !z.Prawy;
    // The flag is flipped first because KatNaLuku measures in that convention. KLK now supplies
    // the start angle and PLK the end, but the two points keep their names.
    z.KatPoczatku = KatNaLuku(c.Luk, z.Srodek, z.KLK, z.Prawy);
    z.KatKonca = KatKoncaLuku(c.Luk, z.KatPoczatku, KatNaLuku(c.Luk, z.Srodek, z.PLK, z.Prawy));
    z.SLK = PunktLuku(z.Srodek, R, (z.KatPoczatku + z.KatKonca) / 2.0, z.Prawy);
    z.DlugoscLuku = R * (z.KatKonca - z.KatPoczatku);
  }
  for (geo::Punkt* p : {&z.Srodek, &z.PLK, &z.SLK, &z.KLK}) {
    p->x -= px;
    p->y -= py;
  }
  if (c.Postac == PostacKatow::PelnyObrot) {
    if (z.KatKonca < 0.0) {
      z.KatPoczatku += k2PI;
      z.KatKonca += k2PI;
    }
  } else {
    // The layout's own case number selects the entry, even for a reversed arc; both angles move
    // together, so the arc's length still holds.
    const double o = ObrotyTabeli(w, z.Przypadek.Numer) * k2PI;
    z.KatPoczatku -= o;
    z.KatKonca -= o;
  }
  return true;
}

}  // namespace tras
