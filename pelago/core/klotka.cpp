/*
 * Computes the plan geometry of a route: points on clothoids, lines and circles, and the arc with
 * its clothoids at a vertex. The clothoid series, the nearest-point search and the laying of the
 * arc are left to the shared tras code, which gets Pelago's variants and settings and whose
 * results are copied into Pelago's records. LukZKlotoidami finds the vertex, picks a variant by
 * whether a straight is vertical and goes on to Luk, which fills a TZalomTrasy in stages. The
 * design parameters and switches are read at that moment, so they have to be set before.
 */
#include "pelago/core/klotka.h"

#include <cmath>

#include "common/alignment/klotoida.h"
#include "common/alignment/luk_klotoidy.h"
#include "common/geometry/trasa_geometria.h"
#include "common/platform/dialogs.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

TOblKlotka OblKlotka;

namespace {

tras::WariantLuku WariantWspolny(TOblKlotka::Wariant w) {
  return w == TOblKlotka::Wariant::Pion1   ? tras::WariantLuku::Pion1
         : w == TOblKlotka::Wariant::Pion2 ? tras::WariantLuku::Pion2
                                           : tras::WariantLuku::Ogolny;
}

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
  // m is the cross product of the two directions; crossing p + t*d1 = q + s*d2 with d2 removes s
  // and leaves t. From (0, 0) along (1, 0) and (5, 5) along (0, -1), m is -1 and t is 5, so the
  // lines meet at (5, 0).
  const double m = dx1 * dy2 - dy1 * dx2;
  // Only exactly parallel or zero-length directions stop here, with wynik untouched; nearly
  // parallel ones give a point very far away.
  if (m == 0.0) return false;
  const double t = ((q.X - p.X) * dy2 - (q.Y - p.Y) * dx2) / m;
  wynik = Plus(p, t, dx1, dy1);
  return true;
}

// The elements into the record, its last three fields left as they were.
void Przepisz(const tras::ElementyKlotoidy& k, TParametryKlotoidy& w) {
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

}  // namespace

// ---- clothoid ---------------------------------------------------------------------------------

void TOblKlotka::TablicaKlotoidy(double R, double A, TParametryKlotoidy& w) const {
  Przepisz(tras::TablicaKlotoidy(R, A), w);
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
  // The curve follows from A alone, since R*L = A*A along a clothoid, so R is accepted but not
  // used. The series works in the curve's own axes, and the result is then carried into the plan.
  double x = 0.0, y = 0.0;
  Szereg(A, s, true, x, y);
  return PunktLokalnyNaGlobalny(x0, y0, x, y, a);
}

TPunktXY TOblKlotka::PunktKlotoidyOdwr(double x0, double y0, double a, double /*R*/, double A,
                                       double s) const {
  double x = 0.0, y = 0.0;
  Szereg(A, s, true, x, y);
  // The minus mirrors the curve in its starting tangent, so it bends to the other side with the
  // same A and s.
  return PunktLokalnyNaGlobalny(x0, y0, x, -y, a);
}

namespace {

// Pelago's search: sentinels kept unless the best chord measure is below 20, the foot on the
// chord.
const tras::TCechySzukania kCechySzukania{.Wartownicy = true, .NaKrzywej = false};

TNajblizszyPunktKlotoidy Najblizszy(bool odwr, int32_t n, double px, double py, double x0,
                                    double y0, double a, double R, double A) {
  const tras::PunktNaKlotoidzie p =
      tras::NajblizszyPunktKlotoidy(kCechySzukania, odwr, n, px, py, x0, y0, a, R, A);
  TNajblizszyPunktKlotoidy w;
  w.Znak = odwr ? 'L' : 'K';
  w.X = p.x;
  w.Y = p.y;
  w.Odleglosc = p.Odleglosc;
  w.Dlugosc = p.Dlugosc;
  w.Dlugosc2 = p.Dlugosc2;
  w.L = p.L;
  return w;
}

}  // namespace

TNajblizszyPunktKlotoidy TOblKlotka::NajblizszyPunktKlotoidy(int32_t n, double px, double py,
                                                             double x0, double y0, double a,
                                                             double R, double A) const {
  return Najblizszy(false, n, px, py, x0, y0, a, R, A);
}

TNajblizszyPunktKlotoidy TOblKlotka::NajblizszyPunktKlotoidyOdwr(int32_t n, double px,
                                                                 double py, double x0,
                                                                 double y0, double a, double R,
                                                                 double A) const {
  return Najblizszy(true, n, px, py, x0, y0, a, R, A);
}

// ---- limits of A --------------------------------------------------------------------------------

tras::TPrzelacznikiA TCechyKlotki::Przelaczniki() {
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  // The values are matched by position and all are bools, so a changed order would still compile.
  // They are read at each call, so a new setting acts from the next arc on.
  return tras::TPrzelacznikiA{d.WarunekW3 != 0, d.WarunekW4 != 0, d.WarunekW5 != 0,
                              d.WarunekW6 != 0, d.WarunekW8 != 0};
}

// ---- plane helpers --------------------------------------------------------------------------------

double TOblKlotka::Azymut(double x1, double y1, double x2, double y2) const {
  const double d1 = x2 - x1, d2 = y2 - y1;
  if (std::fabs(d1) < 0.01) {
    if (d2 > 0.0) return kPI2;
    if (d2 < 0.0) return k3PI2;
  }
  // atan covers only the right half-plane, so the other quadrants are shifted to give an angle
  // counter-clockwise from the x axis. Towards (-1, 1) it gives -45 degrees and half a turn makes
  // 135; towards (1, -1) a full turn makes 315.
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
  // sin(k2PI - a) equals -sin(a), so the angle runs counter-clockwise from the y axis: a quarter
  // turn at radius 10 gives (cx - 10, cy). PunktNaOkreguWprost runs clockwise and gives (cx + 10,
  // cy).
  return TPunktXY{cx + r * std::sin(k2PI - a), cy + r * std::cos(k2PI - a)};
}

TPunktXY TOblKlotka::PunktNaOkreguWprost(double cx, double cy, double r, double a) const {
  return TPunktXY{cx + r * std::sin(a), cy + r * std::cos(a)};
}

bool TOblKlotka::PrzeciecieProstych(double k1, double q1, double k2, double q2,
                                    TPunktXY& wynik) const {
  geo::Punkt p{wynik.X, wynik.Y};
  if (!geo::PrzeciecieProstychKQ(k1, q1, k2, q2, p)) {
    // Unlike PrzeciecieKierunkow, a failure here also speaks to the user, so the method does not
    // suit silent trials; wynik keeps its old value.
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
    // How far a line of slope k moves along y when its parallel is drawn at distance r; the sum
    // equals r * sqrt(1 + k*k). For k 0.75 and r 10, s is 1.25 and the parts are 8 and 4.5,
    // together 12.5.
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
      // x is where the two shifted lines have the same y, so the slopes must differ. For y = 0, y
      // = x and r 1, candidate 0 gets x = 1 - 1.414 = -0.414 and y = 1, at distance 1 from both.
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
  const tras::PrzypadekLuku p = tras::WybierzPrzypadek(WariantWspolny(w), x1, y1, xW, yW, x4, y4);
  return Przypadek{p.Numer, p.Cwiartka, static_cast<uint8_t>(p.Prawy ? 1 : 0)};
}

namespace {

// Pelago's arc: the clothoid directions are Doubles, the vertical variants keep the plain arc's
// points, the end angle has a full turn added while it is below the start, T of a vertical
// incoming straight is measured to the arc's end, and a left-hand angle negates its offset as
// -dx.
const tras::TCechyLuku kCechyLuku{.Zakres = TCechyKlotki::Zakres,
                                  .KierunkiPojedyncze = false,
                                  .PunktyLukuTylkoOgolny = true,
                                  .KatKoncaZaPoczatkiem = true,
                                  .StycznaPion1DoKonca = true,
                                  .KatLewyMinusZero = true};

TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }


}  // namespace

const tras::TCechyLuku& CechyLukuTrasy() { return kCechyLuku; }

void TOblKlotka::Luk(TZalomTrasy& z, Wariant w, double x1, double y1, double xW, double yW,
                     double x4, double y4, double R, double A1, double A2) const {
  // Cleared at once and set again only in the last line, so it is 1 only when both clothoids,
  // their points and tangents have been written.
  z.JestKlotoida = 0;
  z.JestLuk = 1;
  z.R = R;
  // A record may be filled again with other data, so the old clothoid sizes are wiped; the
  // remaining clothoid fields change only when a clothoid is laid.
  z.Klotoida1.R = z.Klotoida1.A = z.Klotoida1.L = 0.0;
  z.Klotoida2.R = z.Klotoida2.A = z.Klotoida2.L = 0.0;
  z.X = xW;
  z.Y = yW;
  const tras::TParametryA pa{VProj, ParamK, ParamP, ParamB, ParamI, OdsunHmin, OdsunHmax,
                             TCechyKlotki::Przelaczniki()};
  tras::LukZKlotoidami l;
  // On failure the record holds just the vertex, R, the flags and the zeroed sizes from above; its
  // centre, points and angles stay as they were before the call.
  if (!tras::UlozLukZKlotoidami(kCechyLuku, pa, WariantWspolny(w), x1, y1, xW, yW, x4, y4, R, A1,
                                A2, l))
    return;
  z.Etykieta = l.Etykieta;
  z.Cwiartka = l.Przypadek.Cwiartka;
  z.ZwrotPrawy = l.Przypadek.Prawy ? 1 : 0;
  z.XS = l.Srodek.x;
  z.YS = l.Srodek.y;
  z.PunktPLK = Pkt(l.PLK);
  z.PunktKLK = Pkt(l.KLK);
  z.PunktSLK = Pkt(l.SLK);
  z.KatPoczatkowy = l.KatPoczatku;
  z.KatKoncowy = l.KatKonca;
  z.T = l.T;
  z.B = l.B;
  z.L = l.DlugoscLuku;
  z.Gamma = l.Gamma;
  // Without a range for A the arc stands alone, and Amin and Amax keep what they held. With a
  // range they are stored even if no clothoid follows.
  if (!l.JestZakres) return;
  z.Amin = l.Amin;
  z.Amax = l.Amax;
  if (!l.JestKlotoida) return;
  Przepisz(l.K1, z.Klotoida1);
  Przepisz(l.K2, z.Klotoida2);
  z.PunktPK1 = Pkt(l.PK1);
  z.PunktKK1 = Pkt(l.KK1);
  z.PunktPK2 = Pkt(l.PK2);
  z.PunktKK2 = Pkt(l.KK2);
  // The two flags are opposite: a right-hand vertex has 1 and 0, a left-hand one 0 and 1.
  z.ZwrotK1 = l.Przypadek.Prawy ? 1 : 0;
  z.ZwrotK2 = l.Przypadek.Prawy ? 0 : 1;
  z.AzymutK1 = l.Kierunek1;
  z.AzymutK2 = l.Kierunek2;
  z.T1 = l.Styczna1;
  z.T2 = l.Styczna2;
  // Przepisz does not copy Z, so it is set separately, and only in the first clothoid.
  z.Klotoida1.Z = l.Z;
  z.JestKlotoida = 1;
}

void TOblKlotka::LukZKlotoidami1Pion(TZalomTrasy& z, double x1, double y1, double xW, double yW,
                                     double x4, double y4, double R, double A1,
                                     double A2) const {
  // The named variants do not test the geometry: the caller must know that the incoming straight
  // is vertical here, and the outgoing one for LukZKlotoidami2Pion.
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
  // Points 2 and 3 only give directions; points 1 and 4 and the vertex go on to the arc. For (0,
  // 0)-(0, 50) and (50, 100)-(100, 100) t is 2 and the vertex (0, 100). Parallel lines leave z
  // exactly as passed.
  if (!PrzeciecieKierunkow(TPunktXY{x1, y1}, double(x2) - x1, double(y2) - y1, TPunktXY{x3, y3},
                           double(x4) - x3, double(y4) - y3, W))
    return;
  // A straight counts as vertical when its ends differ in x by less than 0.01. In the example
  // above x1 equals W.X, so the first variant is taken.
  if (std::fabs(x1 - W.X) < 0.01)
    LukZKlotoidami1Pion(z, x1, y1, W.X, W.Y, x4, y4, R, A1, A2);
  else if (std::fabs(W.X - x4) < 0.01)
    LukZKlotoidami2Pion(z, x1, y1, W.X, W.Y, x4, y4, R, A1, A2);
  else
    LukZKlotoidamiOgolny(z, x1, y1, W.X, W.Y, x4, y4, R, A1, A2);
}

}  // namespace pelago
