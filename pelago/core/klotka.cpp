#include "pelago/core/klotka.h"

#include <cmath>

#include "common/alignment/klotoida.h"
#include "common/geometry/trasa_geometria.h"
#include "common/platform/dialogs.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

TOblKlotka OblKlotka;

namespace {

// The clothoid series (common/alignment): three or four terms of x to begin with, then as many
// as still count, so that the long clothoids of sharp bends stay on the curve.
void Szereg(double A, double s, bool czteryX, double& x, double& y) {
  tras::SzeregKlotoidy(A, s, czteryX ? 4 : 3, x, y);
}

TPunktXY Plus(const TPunktXY& a, double t, double dx, double dy) {
  return TPunktXY{a.X + t * dx, a.Y + t * dy};
}

// Intersection of the line through p along (dx1, dy1) with the line through q along (dx2, dy2).
bool PrzeciecieKierunkow(const TPunktXY& p, double dx1, double dy1, const TPunktXY& q,
                         double dx2, double dy2, TPunktXY& wynik) {
  const double m = dx1 * dy2 - dy1 * dx2;
  if (m == 0.0) return false;
  const double t = ((q.X - p.X) * dy2 - (q.Y - p.Y) * dx2) / m;
  wynik = Plus(p, t, dx1, dy1);
  return true;
}

// Angle of point p seen from centre c in the arc convention of the turn, in 0 .. 2pi.
double KatNaLuku(double cx, double cy, const TPunktXY& p, bool prawy) {
  const double dx = p.X - cx, dy = p.Y - cy;
  double t = prawy ? std::atan2(dx, dy) : std::atan2(-dx, dy);
  if (t < 0.0) t += k2PI;
  return t;
}

}  // namespace

// ---- clothoid ---------------------------------------------------------------------------------

void TOblKlotka::TablicaKlotoidy(double R, double A, TParametryKlotoidy& w) const {
  const tras::ElementyKlotoidy k = tras::TablicaKlotoidy(R, A);
  w.R = k.R;
  w.A = k.A;
  w.L = k.L;
  w.Tau = k.tau;
  w.X = k.X;
  w.Y = k.Y;
  w.Xs = k.Xs;
  w.Ys = k.Ys;
  w.H = k.H;
  w.V = k.V;
  w.U = k.U;
  w.T = k.T;
  w.Td = k.Td;
  w.Tk = k.Tk;
  w.N = k.N;
}

TParametryKlotoidy TOblKlotka::TablicaKlotoidy(double R, double A) const {
  TParametryKlotoidy w;
  TablicaKlotoidy(R, A, w);
  return w;
}

TPunktXY TOblKlotka::PunktLokalnyNaGlobalny(double x0, double y0, double u, double v,
                                            double a) const {
  const geo::Punkt p = geo::PunktLokalnyNaGlobalny(x0, y0, u, v, a);
  return TPunktXY{p.x, p.y};
}

TPunktXY TOblKlotka::PunktKlotoidy(double x0, double y0, double a, double /*R*/, double A,
                                   double s) const {
  double x = 0.0, y = 0.0;
  Szereg(A, s, true, x, y);
  return PunktLokalnyNaGlobalny(x0, y0, x, y, a);
}

TPunktXY TOblKlotka::PunktKlotoidyOdwr(double x0, double y0, double a, double /*R*/, double A,
                                       double s) const {
  double x = 0.0, y = 0.0;
  Szereg(A, s, true, x, y);
  return PunktLokalnyNaGlobalny(x0, y0, x, -y, a);
}

namespace {

TNajblizszyPunktKlotoidy Najblizszy(const TOblKlotka& k, bool odwr, int32_t n, double px,
                                    double py, double x0, double y0, double a, double R,
                                    double A) {
  TNajblizszyPunktKlotoidy w;
  w.Odleglosc = 9999999.0;
  w.Dlugosc = odwr ? 111.1111 : 222.1111;
  w.Dlugosc2 = -111.111;
  w.Znak = odwr ? 'L' : 'K';
  if (n < 1) n = 1;
  const double L = A * A / R;
  const double h = L / n;
  TPunktXY poprz{x0, y0};
  TPunktXY c1 = poprz, c2 = poprz;
  double sPocz = 0.0;
  for (int32_t j = 1; j <= n; ++j) {
    const double s = j * h;
    double x = 0.0, y = 0.0;
    Szereg(A, s, !odwr, x, y);
    const TPunktXY q = k.PunktLokalnyNaGlobalny(x0, y0, x, odwr ? -y : y, a);
    const double d = Funkcje.Odleglosc(px, py, poprz.X, poprz.Y) +
                     Funkcje.Odleglosc(px, py, q.X, q.Y);
    if (d < w.Odleglosc) {
      w.Odleglosc = d;
      c1 = poprz;
      c2 = q;
      sPocz = s - h;
    }
    poprz = q;
  }
  const TPunktXY f = Funkcje.RzutPunktuNaProsta2P(c1.X, c1.Y, c2.X, c2.Y, px, py);
  w.X = f.X;
  w.Y = f.Y;
  if (w.Odleglosc < 20.0) {
    w.Odleglosc = Funkcje.Odleglosc(px, py, f.X, f.Y);
    w.Dlugosc = sPocz + Funkcje.Odleglosc(c1.X, c1.Y, f.X, f.Y);
    w.Dlugosc2 = w.Dlugosc;
    w.L = L;
  }
  return w;
}

}  // namespace

TNajblizszyPunktKlotoidy TOblKlotka::NajblizszyPunktKlotoidy(int32_t n, double px, double py,
                                                             double x0, double y0, double a,
                                                             double R, double A) const {
  return Najblizszy(*this, false, n, px, py, x0, y0, a, R, A);
}

TNajblizszyPunktKlotoidy TOblKlotka::NajblizszyPunktKlotoidyOdwr(int32_t n, double px,
                                                                 double py, double x0,
                                                                 double y0, double a, double R,
                                                                 double A) const {
  return Najblizszy(*this, true, n, px, py, x0, y0, a, R, A);
}

// ---- limits of A --------------------------------------------------------------------------------
// A criterion with no finite value (k or p not above 0) is left out of the range.

const tras::TCechyZakresuA kCechyZakresuA{.BrakWartosciBlokuje = false};

float TOblKlotka::AminDynamiki(float V, float k) const {
  return tras::AminDynamiki(kCechyZakresuA, V, k);
}
float TOblKlotka::AminRampy(float R, float p, float b, float i) const {
  return tras::AminRampy(kCechyZakresuA, R, p, b, i);
}
float TOblKlotka::AminEstetyki(float R) const { return tras::AminEstetyki(kCechyZakresuA, R); }
float TOblKlotka::AminOdsuniecia(float R, float Hmin) const {
  return tras::AminOdsuniecia(kCechyZakresuA, R, Hmin);
}
float TOblKlotka::AminProporcji(float R, float Luk) const {
  return tras::AminProporcji(kCechyZakresuA, R, Luk);
}
float TOblKlotka::AmaxOdsuniecia(float R, float Hmax) const {
  return tras::AmaxOdsuniecia(kCechyZakresuA, R, Hmax);
}
float TOblKlotka::AmaxGeometrii(float R, float gamma) const {
  return tras::AmaxGeometrii(kCechyZakresuA, R, gamma);
}
float TOblKlotka::AmaxProporcji(float R, float Luk) const {
  return tras::AmaxProporcji(kCechyZakresuA, R, Luk);
}

TZakresA TOblKlotka::ZakresA(float V, float R, float k, float p, float b, float i, float Hmin,
                             float Hmax, float gamma, float Luk) const {
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  const tras::TPrzelacznikiA w{d.WarunekW3 != 0, d.WarunekW4 != 0, d.WarunekW5 != 0,
                               d.WarunekW6 != 0, d.WarunekW8 != 0};
  const tras::ZakresParametruA z =
      tras::ZakresA(kCechyZakresuA, w, V, R, k, p, b, i, Hmin, Hmax, gamma, Luk);
  return TZakresA{z.Amin, z.Amax};
}

// ---- plane helpers --------------------------------------------------------------------------------

double TOblKlotka::Azymut(double x1, double y1, double x2, double y2) const {
  const double d1 = x2 - x1, d2 = y2 - y1;
  if (std::fabs(d1) < 0.01) {
    if (d2 > 0.0) return kPI2;
    if (d2 < 0.0) return k3PI2;
  }
  double t = std::atan(d2 / d1);
  if (d1 < 0.0) t += kPI;
  else if (d1 > 0.0 && d2 < 0.0) t += k2PI;
  return t;
}

double TOblKlotka::Odleglosc(double x1, double y1, double x2, double y2) const {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

TProstaKQ TOblKlotka::ProstaPrzezPunkty(double x1, double y1, double x2, double y2) const {
  const geo::ProstaKQ p = geo::ProstaKQPrzezPunkty(x1, y1, x2, y2);
  return TProstaKQ{p.k, p.q};
}

TPunktXY TOblKlotka::RzutPunktuNaProsta(double k, double q, double px, double py) const {
  const geo::Punkt p = geo::RzutNaProstaKQ(k, q, px, py);
  return TPunktXY{p.x, p.y};
}

TPunktXY TOblKlotka::PunktNaOkregu(double cx, double cy, double r, double a) const {
  return TPunktXY{cx + r * std::sin(k2PI - a), cy + r * std::cos(k2PI - a)};
}

TPunktXY TOblKlotka::PunktNaOkreguWprost(double cx, double cy, double r, double a) const {
  return TPunktXY{cx + r * std::sin(a), cy + r * std::cos(a)};
}

bool TOblKlotka::PrzeciecieProstych(double k1, double q1, double k2, double q2,
                                    TPunktXY& wynik) const {
  geo::Punkt p{wynik.X, wynik.Y};
  if (!geo::PrzeciecieProstychKQ(k1, q1, k2, q2, p)) {
    plat::Questions().ShowMessage("Proste równoległe");
    return false;
  }
  wynik = TPunktXY{p.x, p.y};
  return true;
}

TSrodkiLuku TOblKlotka::SrodkiLukuStycznego(double x1, double y1, double x2, double y2,
                                            double x3, double y3, double x4, double y4,
                                            double r) const {
  TSrodkiLuku w;
  const auto przesun = [r](double k) {
    const double s = std::sqrt(1.0 + k * k);
    return r / s + k * k * r / s;
  };
  // Parallels: + for candidates 0 and 3 on line 1, 0 and 2 on line 2.
  const double zn1[4] = {1.0, -1.0, -1.0, 1.0};
  const double zn2[4] = {1.0, -1.0, 1.0, -1.0};
  if (std::fabs(x1 - x2) < 0.01) {
    const double xm = (x1 + x2) / 2.0;
    const double k2 = (y3 - y4) / (x3 - x4), q2 = y3 - k2 * x3, e2 = przesun(k2);
    const double xs[4] = {xm - r, xm + r, xm - r, xm + r};
    for (int i = 0; i < 4; ++i) {
      w.X[i] = xs[i];
      w.Y[i] = k2 * xs[i] + q2 + zn2[i] * e2;
    }
  } else if (std::fabs(x3 - x4) < 0.01) {
    const double xm = (x3 + x4) / 2.0;
    const double k1 = (y1 - y2) / (x1 - x2), q1 = y1 - k1 * x1, e1 = przesun(k1);
    const double xs[4] = {xm - r, xm + r, xm - r, xm + r};
    for (int i = 0; i < 4; ++i) {
      w.X[i] = xs[i];
      w.Y[i] = k1 * xs[i] + q1 + zn1[i] * e1;
    }
  } else {
    const double k1 = (y1 - y2) / (x1 - x2), q1 = y1 - k1 * x1, e1 = przesun(k1);
    const double k2 = (y3 - y4) / (x3 - x4), q2 = y3 - k2 * x3, e2 = przesun(k2);
    for (int i = 0; i < 4; ++i) {
      const double x = (q1 - q2 + zn1[i] * e1 - zn2[i] * e2) / (k2 - k1);
      w.X[i] = x;
      w.Y[i] = k1 * x + q1 + zn1[i] * e1;
    }
  }
  return w;
}

// ---- arc with clothoids at a vertex ---------------------------------------------------------------

TOblKlotka::Przypadek TOblKlotka::WybierzPrzypadek(Wariant w, double x1, double y1, double xW,
                                                   double yW, double x4, double y4) const {
  Przypadek p;
  const auto ustaw = [&p](int n, char c, uint8_t z) { p = Przypadek{n, c, z}; };
  if (w == Wariant::Pion1) {
    if (y1 < yW && x4 > xW) ustaw(1, 'S', 1);
    if (y1 < yW && x4 < xW) ustaw(2, 'W', 0);
    if (y1 > yW && x4 < xW) ustaw(3, 'N', 1);
    if (y1 > yW && x4 > xW) ustaw(4, 'E', 0);
    return p;
  }
  if (w == Wariant::Pion2) {
    if (yW < y4 && x1 < xW) ustaw(1, 'N', 0);
    if (yW < y4 && x1 > xW) ustaw(2, 'E', 1);
    if (yW > y4 && x1 > xW) ustaw(3, 'S', 0);
    if (yW > y4 && x1 < xW) ustaw(4, 'W', 1);
    return p;
  }
  const double k1 = ProstaPrzezPunkty(x1, y1, xW, yW).k;
  const double k2 = ProstaPrzezPunkty(xW, yW, x4, y4).k;
  const bool wieksze = k2 > k1, mniejsze = k2 < k1;
  const bool x4w = x4 > xW, x4m = x4 < xW, x1w = x1 > xW, x1m = x1 < xW;
  if (k1 <= 0 && wieksze && x4w && x1m) ustaw(1, 'N', 0);
  if (k1 <= 0 && wieksze && x4m && x1m) ustaw(2, 'W', 1);
  if (k1 <= 0 && mniejsze && x4w && x1m) ustaw(3, 'S', 1);
  if (k1 <= 0 && mniejsze && x4m && x1m) ustaw(4, 'E', 0);
  if (k1 > 0 && mniejsze && x4w && x1m) ustaw(5, 'S', 1);
  if (k1 > 0 && wieksze && x4w && x1m) ustaw(6, 'N', 0);
  if (k1 > 0 && mniejsze && x4m && x1m) ustaw(7, 'E', 0);
  if (k1 > 0 && wieksze && x4m && x1m) ustaw(8, 'W', 1);
  if (k1 <= 0 && wieksze && x4w && x1w) ustaw(9, 'E', 1);
  if (k1 <= 0 && mniejsze && x4m && x1w) ustaw(10, 'N', 1);
  if (k1 <= 0 && wieksze && x4m && x1w) ustaw(11, 'S', 0);
  if (k1 <= 0 && mniejsze && x4w && x1w) ustaw(12, 'W', 0);
  if (k1 >= 0 && wieksze && x4w && x1w) ustaw(13, 'E', 1);
  if (k1 >= 0 && mniejsze && x4m && x1w) ustaw(14, 'N', 1);
  if (k1 >= 0 && wieksze && x4m && x1w) ustaw(15, 'S', 0);
  if (k1 >= 0 && mniejsze && x4w && x1w) ustaw(16, 'W', 0);
  return p;
}

void TOblKlotka::Luk(TZalomTrasy& z, Wariant w, double x1, double y1, double xW, double yW,
                     double x4, double y4, double R, double A1, double A2) const {
  z.JestKlotoida = 0;
  z.JestLuk = 1;
  z.R = R;
  z.Klotoida1.R = z.Klotoida1.A = z.Klotoida1.L = 0.0;
  z.Klotoida2.R = z.Klotoida2.A = z.Klotoida2.L = 0.0;
  z.X = xW;
  z.Y = yW;
  const Przypadek p = WybierzPrzypadek(w, x1, y1, xW, yW, x4, y4);
  if (p.Numer == 0) return;
  z.Etykieta = std::to_string(p.Numer) +
               (w == Wariant::Pion1 ? " 1Pion" : (w == Wariant::Pion2 ? " 2Pion" : ""));
  z.Cwiartka = p.Cwiartka;
  z.ZwrotPrawy = p.ZwrotPrawy;
  const bool prawy = p.ZwrotPrawy != 0;

  // Unit directions of the straights (a straight of a vertical variant runs along the second
  // axis exactly) and their normals towards the inner side.
  double dx1 = xW - x1, dy1 = yW - y1, dx2 = x4 - xW, dy2 = y4 - yW;
  if (w == Wariant::Pion1) dx1 = 0.0;
  if (w == Wariant::Pion2) dx2 = 0.0;
  const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
  dx1 /= l1;
  dy1 /= l1;
  dx2 /= l2;
  dy2 /= l2;
  const double nx1 = prawy ? dy1 : -dy1, ny1 = prawy ? -dx1 : dx1;
  const double nx2 = prawy ? dy2 : -dy2, ny2 = prawy ? -dx2 : dx2;
  const TPunktXY W{xW, yW};

  // Plain arc: the centre on the inner parallels of both straights, the tangent points the feet.
  TPunktXY c;
  if (!PrzeciecieKierunkow(Plus(W, R, nx1, ny1), dx1, dy1, Plus(W, R, nx2, ny2), dx2, dy2, c))
    return;
  z.XS = c.X;
  z.YS = c.Y;
  z.PunktPLK = Plus(c, -R, nx1, ny1);
  z.PunktKLK = Plus(c, -R, nx2, ny2);
  z.KatPoczatkowy = KatNaLuku(c.X, c.Y, z.PunktPLK, prawy);
  z.KatKoncowy = KatNaLuku(c.X, c.Y, z.PunktKLK, prawy);
  if (z.KatKoncowy < z.KatPoczatkowy) z.KatKoncowy += k2PI;
  const auto punktLuku = [&](double t) {
    return prawy ? PunktNaOkreguWprost(z.XS, z.YS, R, t) : PunktNaOkregu(z.XS, z.YS, R, t);
  };
  z.PunktSLK = punktLuku((z.KatPoczatkowy + z.KatKoncowy) / 2.0);
  z.T = (w == Wariant::Pion1) ? Odleglosc(xW, yW, z.PunktKLK.X, z.PunktKLK.Y)
                              : Odleglosc(xW, yW, z.PunktPLK.X, z.PunktPLK.Y);
  z.B = Odleglosc(xW, yW, c.X, c.Y) - R;
  z.L = R * (z.KatKoncowy - z.KatPoczatkowy);
  z.Gamma = z.KatKoncowy - z.KatPoczatkowy;

  if (!(A1 > 0.01 && A2 > 0.01)) return;
  const TZakresA zakres =
      ZakresA(VProj, static_cast<float>(R), ParamK, ParamP, ParamB, ParamI, OdsunHmin,
              OdsunHmax, static_cast<float>(z.Gamma), static_cast<float>(z.L));
  if (A1 < zakres.Amin) A1 = zakres.Amin;
  if (A2 < zakres.Amin) A2 = zakres.Amin;
  if (A1 > zakres.Amax) A1 = zakres.Amax;
  if (A2 > zakres.Amax) A2 = zakres.Amax;
  if (zakres.Amin > zakres.Amax) A1 = A2 = 0.0;
  z.Amin = zakres.Amin;
  z.Amax = zakres.Amax;
  if (!(A1 > 0.01 && A2 > 0.01)) return;
  TablicaKlotoidy(R, A1, z.Klotoida1);
  TablicaKlotoidy(R, A2, z.Klotoida2);
  const TParametryKlotoidy& k1 = z.Klotoida1;
  const TParametryKlotoidy& k2 = z.Klotoida2;

  const double a1 = (w == Wariant::Pion1) ? (y1 < yW ? kPI2 : k3PI2) : Azymut(x1, y1, xW, yW);
  const double a2 =
      (w == Wariant::Pion2) ? (yW < y4 ? k3PI2 : kPI2) : Azymut(xW, yW, x4, y4) + kPI;
  // Provisional clothoid ends on the straights and their arc centres.
  const TPunktXY s1 = Plus(W, -k1.T, dx1, dy1);
  const TPunktXY s2 = Plus(W, k2.T, dx2, dy2);
  const TPunktXY c1 = Plus(Plus(s1, k1.Xs, dx1, dy1), k1.Ys, nx1, ny1);
  const TPunktXY c2 = Plus(Plus(s2, -k2.Xs, dx2, dy2), k2.Ys, nx2, ny2);
  // The common centre: each clothoid slides along its own straight onto it.
  TPunktXY cc;
  if (!PrzeciecieKierunkow(c1, dx1, dy1, c2, dx2, dy2, cc)) return;
  z.PunktPK1 = TPunktXY{s1.X + cc.X - c1.X, s1.Y + cc.Y - c1.Y};
  z.PunktKK2 = TPunktXY{s2.X + cc.X - c2.X, s2.Y + cc.Y - c2.Y};
  z.PunktKK1 = prawy ? PunktKlotoidyOdwr(z.PunktPK1.X, z.PunktPK1.Y, a1, R, A1, k1.L)
                     : PunktKlotoidy(z.PunktPK1.X, z.PunktPK1.Y, a1, R, A1, k1.L);
  z.PunktPK2 = prawy ? PunktKlotoidy(z.PunktKK2.X, z.PunktKK2.Y, a2, R, A2, k2.L)
                     : PunktKlotoidyOdwr(z.PunktKK2.X, z.PunktKK2.Y, a2, R, A2, k2.L);
  z.XS = cc.X;
  z.YS = cc.Y;
  z.KatPoczatkowy = KatNaLuku(cc.X, cc.Y, z.PunktKK1, prawy);
  z.KatKoncowy = KatNaLuku(cc.X, cc.Y, z.PunktPK2, prawy);
  if (z.KatKoncowy < z.KatPoczatkowy) z.KatKoncowy += k2PI;
  z.L = R * (z.KatKoncowy - z.KatPoczatkowy);
  z.ZwrotK1 = prawy ? 1 : 0;
  z.ZwrotK2 = prawy ? 0 : 1;
  z.AzymutK1 = a1;
  z.AzymutK2 = a2;
  z.T1 = Odleglosc(z.PunktPK1.X, z.PunktPK1.Y, xW, yW);
  z.T2 = Odleglosc(z.PunktKK2.X, z.PunktKK2.Y, xW, yW);
  z.Klotoida1.Z = Odleglosc(cc.X, cc.Y, xW, yW) - R;
  z.JestKlotoida = 1;
  if (w == Wariant::Ogolny) {
    z.PunktPLK = z.PunktKK1;
    z.PunktKLK = z.PunktPK2;
    z.PunktSLK = punktLuku((z.KatPoczatkowy + z.KatKoncowy) / 2.0);
  }
}

void TOblKlotka::LukZKlotoidami1Pion(TZalomTrasy& z, double x1, double y1, double xW, double yW,
                                     double x4, double y4, double R, double A1,
                                     double A2) const {
  Luk(z, Wariant::Pion1, x1, y1, xW, yW, x4, y4, R, A1, A2);
}
void TOblKlotka::LukZKlotoidami2Pion(TZalomTrasy& z, double x1, double y1, double xW, double yW,
                                     double x4, double y4, double R, double A1,
                                     double A2) const {
  Luk(z, Wariant::Pion2, x1, y1, xW, yW, x4, y4, R, A1, A2);
}
void TOblKlotka::LukZKlotoidamiOgolny(TZalomTrasy& z, double x1, double y1, double xW,
                                      double yW, double x4, double y4, double R, double A1,
                                      double A2) const {
  Luk(z, Wariant::Ogolny, x1, y1, xW, yW, x4, y4, R, A1, A2);
}

void TOblKlotka::LukZKlotoidami(TZalomTrasy& z, float x1, float y1, float x2, float y2, float x3,
                                float y3, float x4, float y4, float R, float A1,
                                float A2) const {
  // The vertex is where the two lines meet; parallel lines have none and nothing is laid.
  TPunktXY W;
  if (!PrzeciecieKierunkow(TPunktXY{x1, y1}, double(x2) - x1, double(y2) - y1, TPunktXY{x3, y3},
                           double(x4) - x3, double(y4) - y3, W))
    return;
  if (std::fabs(x1 - W.X) < 0.01)
    LukZKlotoidami1Pion(z, x1, y1, W.X, W.Y, x4, y4, R, A1, A2);
  else if (std::fabs(W.X - x4) < 0.01)
    LukZKlotoidami2Pion(z, x1, y1, W.X, W.Y, x4, y4, R, A1, A2);
  else
    LukZKlotoidamiOgolny(z, x1, y1, W.X, W.Y, x4, y4, R, A1, A2);
}

}  // namespace pelago
