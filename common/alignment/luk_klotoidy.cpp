#include "common/alignment/luk_klotoidy.h"

#include <cmath>

namespace tras {

namespace {

// The rounded constants both programs' routes are computed with.
constexpr double kPI = 3.141592654;
constexpr double k2PI = 6.283185308;
constexpr double kPI2 = 1.570796327;
constexpr double k3PI2 = 4.712388981;

// Direction angle from (x1, y1) to (x2, y2), from +x towards +y, in 0 .. 2pi; a first
// coordinate within 0.01 gives pi/2 or 3pi/2 (0 for coincident points).
double KatKierunku(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < 0.01) {
    if (dy > 0) return kPI2;
    if (dy < 0) return k3PI2;
    return 0.0;
  }
  double a = std::atan(dy / dx);
  if (dx < 0) a += kPI;
  if (dx > 0 && dy < 0) a += k2PI;
  return a;
}

geo::Punkt PunktLuku(const geo::Punkt& s, double r, double t, bool prawy) {
  if (prawy) return geo::Punkt{s.x + r * std::sin(t), s.y + r * std::cos(t)};
  return geo::Punkt{s.x + r * std::sin(k2PI - t), s.y + r * std::cos(k2PI - t)};
}

double Odl(const geo::Punkt& a, double x, double y) {
  return std::sqrt((x - a.x) * (x - a.x) + (y - a.y) * (y - a.y));
}

// Intersection of the line through p along (dx1, dy1) with the line through q along (dx2, dy2).
bool Przeciecie(const geo::Punkt& p, double dx1, double dy1, const geo::Punkt& q, double dx2,
                double dy2, geo::Punkt& wynik) {
  const double m = dx1 * dy2 - dy1 * dx2;
  if (m == 0.0) return false;
  const double t = ((q.x - p.x) * dy2 - (q.y - p.y) * dx2) / m;
  wynik = geo::Punkt{p.x + t * dx1, p.y + t * dy1};
  return true;
}

// The clothoid point at length s from (x0, y0) in direction a, bending left, or right (odwr).
geo::Punkt PunktKlotoidy(double x0, double y0, double a, double A, double s, bool odwr) {
  double x = 0.0, y = 0.0;
  SzeregKlotoidy(A, s, 4, x, y);
  return geo::PunktLokalnyNaGlobalny(x0, y0, x, odwr ? -y : y, a);
}

}  // namespace

double KatNaLuku(const TCechyLuku& c, const geo::Punkt& s, const geo::Punkt& p, bool prawy) {
  const double dx = p.x - s.x, dy = p.y - s.y;
  double t = prawy ? std::atan2(dx, dy) : std::atan2(c.KatLewyMinusZero ? -dx : 0.0 - dx, dy);
  if (t < 0.0) t += k2PI;
  return t;
}

double KatKoncaLuku(const TCechyLuku& c, double t1, double t2) {
  if (c.KatKoncaZaPoczatkiem) return t2 < t1 ? t2 + k2PI : t2;
  double d = t2 - t1;
  while (d > kPI) d -= k2PI;
  while (d <= -kPI) d += k2PI;
  return t1 + d;
}

PrzypadekLuku WybierzPrzypadek(WariantLuku w, double x1, double y1, double xW, double yW,
                               double x4, double y4) {
  PrzypadekLuku p;
  const auto ustaw = [&p](int n, char c, bool z) { p = PrzypadekLuku{n, c, z}; };
  if (w == WariantLuku::Pion1) {
    if (y1 < yW && x4 > xW) ustaw(1, 'S', true);
    if (y1 < yW && x4 < xW) ustaw(2, 'W', false);
    if (y1 > yW && x4 < xW) ustaw(3, 'N', true);
    if (y1 > yW && x4 > xW) ustaw(4, 'E', false);
    return p;
  }
  if (w == WariantLuku::Pion2) {
    if (yW < y4 && x1 < xW) ustaw(1, 'N', false);
    if (yW < y4 && x1 > xW) ustaw(2, 'E', true);
    if (yW > y4 && x1 > xW) ustaw(3, 'S', false);
    if (yW > y4 && x1 < xW) ustaw(4, 'W', true);
    return p;
  }
  const double k1 = geo::ProstaKQPrzezPunkty(x1, y1, xW, yW).k;
  const double k2 = geo::ProstaKQPrzezPunkty(xW, yW, x4, y4).k;
  const bool wieksze = k2 > k1, mniejsze = k2 < k1;
  const bool x4w = x4 > xW, x4m = x4 < xW, x1w = x1 > xW, x1m = x1 < xW;
  if (k1 <= 0 && wieksze && x4w && x1m) ustaw(1, 'N', false);
  if (k1 <= 0 && wieksze && x4m && x1m) ustaw(2, 'W', true);
  if (k1 <= 0 && mniejsze && x4w && x1m) ustaw(3, 'S', true);
  if (k1 <= 0 && mniejsze && x4m && x1m) ustaw(4, 'E', false);
  if (k1 > 0 && mniejsze && x4w && x1m) ustaw(5, 'S', true);
  if (k1 > 0 && wieksze && x4w && x1m) ustaw(6, 'N', false);
  if (k1 > 0 && mniejsze && x4m && x1m) ustaw(7, 'E', false);
  if (k1 > 0 && wieksze && x4m && x1m) ustaw(8, 'W', true);
  if (k1 <= 0 && wieksze && x4w && x1w) ustaw(9, 'E', true);
  if (k1 <= 0 && mniejsze && x4m && x1w) ustaw(10, 'N', true);
  if (k1 <= 0 && wieksze && x4m && x1w) ustaw(11, 'S', false);
  if (k1 <= 0 && mniejsze && x4w && x1w) ustaw(12, 'W', false);
  if (k1 >= 0 && wieksze && x4w && x1w) ustaw(13, 'E', true);
  if (k1 >= 0 && mniejsze && x4m && x1w) ustaw(14, 'N', true);
  if (k1 >= 0 && wieksze && x4m && x1w) ustaw(15, 'S', false);
  if (k1 >= 0 && mniejsze && x4w && x1w) ustaw(16, 'W', false);
  return p;
}

bool UlozLukZKlotoidami(const TCechyLuku& c, const TParametryA& pa, WariantLuku w, double x1,
                        double y1, double xW, double yW, double x4, double y4, double R,
                        double A1, double A2, LukZKlotoidami& z) {
  const PrzypadekLuku p = WybierzPrzypadek(w, x1, y1, xW, yW, x4, y4);
  if (p.Numer == 0) return false;
  z.Przypadek = p;
  z.Etykieta = std::to_string(p.Numer) +
               (w == WariantLuku::Pion1 ? " 1Pion" : (w == WariantLuku::Pion2 ? " 2Pion" : ""));
  const bool prawy = p.Prawy;

  // Unit directions of the straights (one of a vertical variant runs along the second axis
  // exactly) and their normals towards the inner side.
  double dx1 = xW - x1, dy1 = yW - y1, dx2 = x4 - xW, dy2 = y4 - yW;
  if (w == WariantLuku::Pion1) dx1 = 0.0;
  if (w == WariantLuku::Pion2) dx2 = 0.0;
  const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
  dx1 /= l1;
  dy1 /= l1;
  dx2 /= l2;
  dy2 /= l2;
  const double nx1 = prawy ? dy1 : -dy1, ny1 = prawy ? -dx1 : dx1;
  const double nx2 = prawy ? dy2 : -dy2, ny2 = prawy ? -dx2 : dx2;
  const geo::Punkt W{xW, yW};

  // Plain arc: the centre on the inner parallels of both straights, the tangent points the feet.
  geo::Punkt s;
  if (!Przeciecie(geo::Punkt{xW + R * nx1, yW + R * ny1}, dx1, dy1,
                  geo::Punkt{xW + R * nx2, yW + R * ny2}, dx2, dy2, s))
    return true;
  z.Srodek = s;
  z.PLK = geo::Punkt{s.x - R * nx1, s.y - R * ny1};
  z.KLK = geo::Punkt{s.x - R * nx2, s.y - R * ny2};
  z.KatPoczatku = KatNaLuku(c, s, z.PLK, prawy);
  z.KatKonca = KatKoncaLuku(c, z.KatPoczatku, KatNaLuku(c, s, z.KLK, prawy));
  z.SLK = PunktLuku(s, R, (z.KatPoczatku + z.KatKonca) / 2.0, prawy);
  z.T = (c.StycznaPion1DoKonca && w == WariantLuku::Pion1) ? Odl(W, z.KLK.x, z.KLK.y)
                                                            : Odl(W, z.PLK.x, z.PLK.y);
  z.B = Odl(W, s.x, s.y) - R;
  z.Gamma = z.KatKonca - z.KatPoczatku;
  z.DlugoscLuku = R * z.Gamma;

  // Limits of the parameters.
  if (!(A1 > 0.01 && A2 > 0.01)) return true;
  const ZakresParametruA zakres =
      ZakresA(c.Zakres, pa.Przelaczniki, pa.V, static_cast<float>(R), pa.k, pa.p, pa.b, pa.i,
              pa.Hmin, pa.Hmax, static_cast<float>(z.Gamma), static_cast<float>(z.DlugoscLuku));
  if (A1 < zakres.Amin) A1 = zakres.Amin;
  if (A2 < zakres.Amin) A2 = zakres.Amin;
  if (A1 > zakres.Amax) A1 = zakres.Amax;
  if (A2 > zakres.Amax) A2 = zakres.Amax;
  if (zakres.Amin > zakres.Amax) A1 = A2 = 0.0;
  z.JestZakres = true;
  z.Amin = zakres.Amin;
  z.Amax = zakres.Amax;

  // Clothoids: the arc moves inwards along the bisector until both clothoids fit.
  if (!(A1 > 0.01 && A2 > 0.01)) return true;
  z.K1 = TablicaKlotoidy(R, A1);
  z.K2 = TablicaKlotoidy(R, A2);
  double a1 = w == WariantLuku::Pion1 ? (y1 < yW ? kPI2 : k3PI2) : KatKierunku(x1, y1, xW, yW);
  double a2 =
      w == WariantLuku::Pion2 ? (yW < y4 ? k3PI2 : kPI2) : KatKierunku(xW, yW, x4, y4) + kPI;
  if (c.KierunkiPojedyncze) {
    a1 = static_cast<float>(a1);
    a2 = static_cast<float>(a2);
  }
  // The shifted centre seen from each clothoid's start (clothoid 2 traced backwards), turned by
  // the Single directions, or by the straights' own.
  const bool pojedyncze = c.KierunkiPojedyncze;
  const double c1 = pojedyncze ? std::cos(a1) : dx1, s1 = pojedyncze ? std::sin(a1) : dy1;
  const double c2 = pojedyncze ? std::cos(a2) : -dx2, s2 = pojedyncze ? std::sin(a2) : -dy2;
  const double y1s = prawy ? -z.K1.Ys : z.K1.Ys;
  const double y2s = prawy ? z.K2.Ys : -z.K2.Ys;
  const geo::Punkt m1{z.K1.Xs * c1 - y1s * s1, z.K1.Xs * s1 + y1s * c1};
  const geo::Punkt m2{z.K2.Xs * c2 - y2s * s2, z.K2.Xs * s2 + y2s * c2};
  // Provisional clothoid starts at distance T from the vertex; their shifted centres lie on the
  // parallels of the straights at R + H, and the common centre is where those meet.
  const geo::Punkt q1{xW - z.K1.T * c1 + m1.x, yW - z.K1.T * s1 + m1.y};
  const geo::Punkt q2{xW - z.K2.T * c2 + m2.x, yW - z.K2.T * s2 + m2.y};
  geo::Punkt M;
  if (!Przeciecie(q1, dx1, dy1, q2, dx2, dy2, M)) return true;
  z.PK1 = geo::Punkt{M.x - m1.x, M.y - m1.y};
  z.KK2 = geo::Punkt{M.x - m2.x, M.y - m2.y};
  z.KK1 = PunktKlotoidy(z.PK1.x, z.PK1.y, a1, A1, z.K1.L, prawy);
  z.PK2 = PunktKlotoidy(z.KK2.x, z.KK2.y, a2, A2, z.K2.L, !prawy);
  z.Srodek = M;
  z.KatPoczatku = KatNaLuku(c, M, z.KK1, prawy);
  z.KatKonca = KatKoncaLuku(c, z.KatPoczatku, KatNaLuku(c, M, z.PK2, prawy));
  z.DlugoscLuku = R * (z.KatKonca - z.KatPoczatku);
  if (!(c.PunktyLukuTylkoOgolny && w != WariantLuku::Ogolny)) {
    z.PLK = z.KK1;
    z.KLK = z.PK2;
    z.SLK = PunktLuku(M, R, (z.KatPoczatku + z.KatKonca) / 2.0, prawy);
  }
  z.Kierunek1 = a1;
  z.Kierunek2 = a2;
  z.Styczna1 = Odl(W, z.PK1.x, z.PK1.y);
  z.Styczna2 = Odl(W, z.KK2.x, z.KK2.y);
  z.Z = Odl(W, M.x, M.y) - R;
  z.JestKlotoida = true;
  return true;
}

}  // namespace tras
