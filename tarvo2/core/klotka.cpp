/*
 * Computes clothoid points and the circular arc with transition clothoids at a route vertex,
 * translating between the shared tras and geo routines and Tarvo2's own records. LukZKlotoidami
 * intersects the two straights, picks a variant by which of them is parallel to the y axis, and
 * each variant ends in LukWspolny, which lays the arc and fills the vertex record. The parameter
 * limits come from globals and the route settings, so these must be set before an arc is laid.
 */
#include "tarvo2/core/klotka.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/alignment/klotoida.h"
#include "common/alignment/luk_klotoidy.h"
#include "common/geometry/trasa_geometria.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/core/wiadomosci.h"

namespace tarvo2 {

TOblKlotka OblKlotka;

namespace {

using tras::SzeregKlotoidy;

TElementyKlotoidy Elementy(const tras::ElementyKlotoidy& k) {
  TElementyKlotoidy e;
  e.R = k.R;
  e.A = k.A;
  e.L = k.L;
  e.tau = k.tau;
  e.xk = k.X;
  e.yk = k.Y;
  e.H = k.H;
  e.Xs = k.Xs;
  e.Ys = k.Ys;
  e.T = k.T;
  e.Td = k.Td;
  e.Tk = k.Tk;
  e.N = k.N;
  e.U = k.U;
  e.V = k.V;
  return e;
}

// Tarvo2's arc: the clothoid directions are Singles, the arc points are laid again in every
// variant, the end angle is the start plus the difference brought into (-pi, pi], T is measured
// to the arc's start, and a left-hand angle negates its offset as 0 - dx.
const tras::TCechyLuku kCechyLuku{
    .Zakres = TCechyKlotki::Zakres,
    .KierunkiPojedyncze = true,
    .PunktyLukuTylkoOgolny = false,
    .KatKoncaZaPoczatkiem = false,
    .StycznaPion1DoKonca = false,
    .KatLewyMinusZero = false};

TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }

// Fills z in steps and returns at the first one that has no result. Fields of later steps then
// keep what z held before the call, so a reused record can still show values of an earlier arc.
void LukWspolny(TZalomTrasy& z, double x1, double y1, double xv, double yv, double x4, double y4,
                double R, double A1, double A2, tras::WariantLuku wariant) {
  // Stage 0.
  z.JestKlotoida = 0;
  z.JestLuk = 1;
  z.R = static_cast<float>(R);
  // Only R, A and L are cleared. The rest of each table may date from an earlier call, so read it
  // only when JestKlotoida is 1.
  z.Klotoida1.R = z.Klotoida1.A = z.Klotoida1.L = 0.0;
  z.Klotoida2.R = z.Klotoida2.A = z.Klotoida2.L = 0.0;
  z.x = xv;
  z.y = yv;
  const tras::TParametryA pa{Vp, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax,
                             TCechyKlotki::Przelaczniki()};
  tras::LukZKlotoidami l;
  if (!tras::UlozLukZKlotoidami(kCechyLuku, pa, wariant, x1, y1, xv, yv, x4, y4, R, A1, A2, l))
    return;
  z.Etykieta = l.Etykieta;
  z.Kwadrant = l.Przypadek.Cwiartka;
  z.ZakretWPrawo = l.Przypadek.Prawy ? 1 : 0;
  z.PunktPLK = Pkt(l.PLK);
  z.PunktKLK = Pkt(l.KLK);
  z.PunktSLK = Pkt(l.SLK);
  z.Srodek = Pkt(l.Srodek);
  z.T = l.T;
  z.B = l.B;
  z.KatPoczatku = l.KatPoczatku;
  z.KatKonca = l.KatKonca;
  z.DlugoscLuku = l.DlugoscLuku;
  z.KatZwrotu = l.Gamma;
  if (!l.JestZakres) return;
  z.Amin = l.Amin;
  z.Amax = l.Amax;
  if (!l.JestKlotoida) return;
  z.Klotoida1Odwr = l.Przypadek.Prawy ? 1 : 0;
  z.Klotoida2Odwr = l.Przypadek.Prawy ? 0 : 1;
  z.PunktPK1 = Pkt(l.PK1);
  z.PunktKK1 = Pkt(l.KK1);
  z.PunktPK2 = Pkt(l.PK2);
  z.PunktKK2 = Pkt(l.KK2);
  z.KierunekPK1 = static_cast<float>(l.Kierunek1);
  z.KierunekKK2 = static_cast<float>(l.Kierunek2);
  z.StycznaPK1 = static_cast<float>(l.Styczna1);
  z.StycznaKK2 = static_cast<float>(l.Styczna2);
  z.Klotoida1 = Elementy(l.K1);
  // Must follow the call to Elementy, whose fresh record would overwrite Z with 0. Klotoida2.Z
  // stays 0, so read the value from the first clothoid.
  z.Klotoida1.Z = l.Z;
  z.Klotoida2 = Elementy(l.K2);
  // Raised last, so a 1 means that the clothoid fields above were written in this call.
  z.JestKlotoida = 1;
}

}  // namespace

const tras::TCechyLuku& CechyLukuTrasy() { return kCechyLuku; }

// ============================== clothoid ======================================================

TPunktXY TOblKlotka::PunktKlotoidy(double x0, double y0, double az, double /*R*/, double A,
                                   double s) const {
  if (A == 0.0) return TPunktXY{x0, y0};  // no clothoid without a parameter
  double x = 0, y = 0;
  SzeregKlotoidy(A, s, 4, x, y);
  return PunktLokalnyNaGlobalny(x0, y0, x, y, az);
}

TPunktXY TOblKlotka::PunktKlotoidyOdwr(double x0, double y0, double az, double /*R*/, double A,
                                       double s) const {
  if (A == 0.0) return TPunktXY{x0, y0};
  double x = 0, y = 0;
  SzeregKlotoidy(A, s, 4, x, y);
  // The same local point as in PunktKlotoidy with y negated, so the curve bends to the other side
  // of the starting tangent: local (50, 2) becomes (50, -2).
  return PunktLokalnyNaGlobalny(x0, y0, x, -y, az);
}

void TOblKlotka::PunktWlasnyKlotoidy(double A, double s, double& x, double& y) const {
  tras::PunktWlasnyKlotoidy(A, s, x, y);
}

TElementyKlotoidy TOblKlotka::ElementyKlotoidy(double R, double A) const {
  return Elementy(tras::TablicaKlotoidy(R, A));
}

TPunktXY TOblKlotka::PunktLokalnyNaGlobalny(double x0, double y0, double xl, double yl,
                                            double az) const {
  const geo::Punkt p = geo::PunktLokalnyNaGlobalny(x0, y0, xl, yl, az);
  return TPunktXY{p.x, p.y};
}

namespace {
// Tarvo2's search: the foot always given, moved onto the clothoid itself.
const tras::TCechySzukania kCechySzukania{.Wartownicy = false, .NaKrzywej = true};

TPunktNaKlotoidzie Najblizszy(bool odwr, int32_t n, double px, double py, double x0, double y0,
                              double az, double R, double A) {
  const tras::PunktNaKlotoidzie p =
      tras::NajblizszyPunktKlotoidy(kCechySzukania, odwr, n, px, py, x0, y0, az, R, A);
  TPunktNaKlotoidzie w;
  w.Rodzaj = odwr ? 'L' : 'K';
  w.x = p.x;
  w.y = p.y;
  w.Odleglosc = p.Odleglosc;
  w.Dlugosc = p.Dlugosc;
  w.Dlugosc2 = p.Dlugosc2;
  w.L = p.L;
  return w;
}
}  // namespace

TPunktNaKlotoidzie TOblKlotka::NajblizszyPunktKlotoidy(int32_t n, double px, double py,
                                                       double x0, double y0, double az,
                                                       double R, double A) const {
  return Najblizszy(false, n, px, py, x0, y0, az, R, A);
}

TPunktNaKlotoidzie TOblKlotka::NajblizszyPunktKlotoidyOdwr(int32_t n, double px, double py,
                                                           double x0, double y0, double az,
                                                           double R, double A) const {
  return Najblizszy(true, n, px, py, x0, y0, az, R, A);
}

// ============================== plane helpers =================================================

double TOblKlotka::KatKierunku(double x1, double y1, double x2, double y2) const {
  const double dx = x2 - x1, dy = y2 - y1;
  // A step of less than 0.01 in x counts as parallel to the y axis, which keeps the division below
  // away from zero: (0.005, 3) gives exactly a quarter turn instead of a slope of 600.
  if (std::fabs(dx) < 0.01) {
    if (dy > 0) return PI_POL;
    if (dy < 0) return PI_3POL;
    return 0.0;  // coincident points have no direction
  }
  // atan covers only the right half-plane, so the left half is turned by pi and the fourth quarter
  // by 2 pi to reach [0, 2 pi). For (-1, 1): -0.785 + 3.142 = 2.356; for (1, -1): -0.785 + 6.283 =
  // 5.498.
  double a = std::atan(dy / dx);
  if (dx < 0) a += PI_L;
  if (dx > 0 && dy < 0) a += PI_2;
  return a;
}

double TOblKlotka::Odleglosc(double x1, double y1, double x2, double y2) const {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

TProstaKB TOblKlotka::ProstaKB(double x1, double y1, double x2, double y2) const {
  const geo::ProstaKQ p = geo::ProstaKQPrzezPunkty(x1, y1, x2, y2);
  TProstaKB w;
  w.k = p.k;
  w.b = p.q;
  return w;
}

// A circle of radius R touches a line when its centre lies on a parallel at distance R. Each line
// has two such parallels, and their four crossings are the centres. When the lines do not cross,
// the default TSrodkiLukow comes back without any message.
TSrodkiLukow TOblKlotka::SrodkiLukow(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4, double R) const {
  TSrodkiLukow c;
  const bool pion1 = std::fabs(x1 - x2) < 0.01;
  const bool pion2 = std::fabs(x3 - x4) < 0.01;
  if (pion1 && pion2) return c;  // two lines parallel to the y axis: no tangent circle
  if (pion1 || pion2) {
    const double xv = pion1 ? (x1 + x2) / 2 : (x3 + x4) / 2;
    const TProstaKB p = pion1 ? ProstaKB(x3, y3, x4, y4) : ProstaKB(x1, y1, x2, y2);
    // Moving a line by R at right angles shifts its intercept by R * sqrt(1 + k * k): for k = 0.75
    // and R = 100 that is 125.
    const double s = R * std::sqrt(1 + p.k * p.k);
    const double xm = xv - R, xp = xv + R;
    c.x[0] = xm;
    c.y[0] = p.k * xm + p.b + s;
    c.x[1] = xp;
    c.y[1] = p.k * xp + p.b - s;
    c.x[2] = xm;
    c.y[2] = p.k * xm + p.b - s;
    c.x[3] = xp;
    c.y[3] = p.k * xp + p.b + s;
    return c;
  }
  const TProstaKB p1 = ProstaKB(x1, y1, x2, y2);
  const TProstaKB p2 = ProstaKB(x3, y3, x4, y4);
  if (p1.k == p2.k) return c;  // parallel lines: no tangent circle
  const double s1 = R * std::sqrt(1 + p1.k * p1.k);
  const double s2 = R * std::sqrt(1 + p2.k * p2.k);
  // The index fixes the side of each line, so the order of the signs must not change: 0 is above
  // both lines, 1 below both, 2 below the first and above the second, 3 the reverse.
  const double z1[4] = {s1, -s1, -s1, s1};
  const double z2[4] = {s2, -s2, s2, -s2};
  for (int i = 0; i < 4; ++i) {
    const double b1 = p1.b + z1[i], b2 = p2.b + z2[i];
    // Solves k1 * x + b1 = k2 * x + b2. With k1 = 0, k2 = 0.75, both lines through the origin and
    // R = 100, index 0 gives x = (125 - 100) / -0.75 = -33.33 and y = 100.
    c.x[i] = (b2 - b1) / (p1.k - p2.k);
    c.y[i] = p1.k * c.x[i] + b1;
  }
  return c;
}

TPunktXY TOblKlotka::RzutNaProstaKB(double k, double b, double px, double py) const {
  const geo::Punkt p = geo::RzutNaProstaKQ(k, b, px, py);
  return TPunktXY{p.x, p.y};
}

TPunktXY TOblKlotka::PunktNaLuku(double xc, double yc, double r, double teta) const {
  return TPunktXY{xc + r * std::sin(teta), yc + r * std::cos(teta)};
}

TPunktXY TOblKlotka::PunktNaLukuOdwr(double xc, double yc, double r, double teta) const {
  // sin(2 pi - teta) is -sin(teta), so the angle runs from +y towards -x, the mirror of
  // PunktNaLuku: a quarter turn lands at xc - r.
  return TPunktXY{xc + r * std::sin(PI_2 - teta), yc + r * std::cos(PI_2 - teta)};
}

bool TOblKlotka::PrzeciecieProstychKB(double k1, double b1, double k2, double b2,
                                      TPunktXY& wynik) const {
  // Starts from wynik, which is assigned only on success, so after a false the caller's point is
  // unchanged. The message is issued here, once per failed call.
  geo::Punkt p{wynik.x, wynik.y};
  if (!geo::PrzeciecieProstychKQ(k1, b1, k2, b2, p)) {
    PokazWiadomosc("Proste równoległe");
    return false;
  }
  wynik = TPunktXY{p.x, p.y};
  return true;
}

// ============================== arc with clothoids ============================================

void TOblKlotka::LukZKlotoidami(TZalomTrasy& z, float x1, float y1, float x2, float y2, float x3,
                                float y3, float x4, float y4, float R, float A1,
                                float A2) const {
  const TWynikPrzeciecia v = Funkcje.PrzeciecieProstych(x1, y1, x2, y2, x3, y3, x4, y4);
  const double xv = v.x, yv = v.y;
  if (v.Znaleziono == 0) {
    // Parallel straights have no vertex: only the stage-0 values are written.
    z.JestKlotoida = 0;
    z.JestLuk = 1;
    z.R = R;
    z.Klotoida1.R = z.Klotoida1.A = z.Klotoida1.L = 0.0;
    z.Klotoida2.R = z.Klotoida2.A = z.Klotoida2.L = 0.0;
    z.x = xv;
    z.y = yv;
    return;
  }
  // The outer point of a straight and the vertex share x when that straight is parallel to the y
  // axis. The first straight is tested first and wins if both match: x1 = 100 and xv = 100.004
  // select Pion1.
  if (std::fabs(static_cast<double>(x1) - xv) < 0.01) {
    LukZKlotoidamiPion1(z, x1, y1, xv, yv, x4, y4, R, A1, A2);
  } else if (std::fabs(xv - static_cast<double>(x4)) < 0.01) {
    LukZKlotoidamiPion2(z, x1, y1, xv, yv, x4, y4, R, A1, A2);
  } else {
    LukZKlotoidamiOgolny(z, x1, y1, xv, yv, x4, y4, R, A1, A2);
  }
}

void TOblKlotka::LukZKlotoidamiOgolny(TZalomTrasy& z, double x1, double y1, double xv, double yv,
                                      double x4, double y4, double R, double A1,
                                      double A2) const {
  LukWspolny(z, x1, y1, xv, yv, x4, y4, R, A1, A2, tras::WariantLuku::Ogolny);
}

void TOblKlotka::LukZKlotoidamiPion1(TZalomTrasy& z, double x1, double y1, double xv, double yv,
                                     double x4, double y4, double R, double A1,
                                     double A2) const {
  LukWspolny(z, x1, y1, xv, yv, x4, y4, R, A1, A2, tras::WariantLuku::Pion1);
}

void TOblKlotka::LukZKlotoidamiPion2(TZalomTrasy& z, double x1, double y1, double xv, double yv,
                                     double x4, double y4, double R, double A1,
                                     double A2) const {
  LukWspolny(z, x1, y1, xv, yv, x4, y4, R, A1, A2, tras::WariantLuku::Pion2);
}

// ============================== parameter limits ==============================================

tras::TPrzelacznikiA TCechyKlotki::Przelaczniki() {
  // Read anew on each call, so a changed setting takes effect from the next arc. The initialiser
  // is positional: its order must match the fields of tras::TPrzelacznikiA, and any nonzero value
  // counts as on.
  const auto& d = DaneUstawieniaTrasy;
  return tras::TPrzelacznikiA{d.W3 != 0, d.W4 != 0, d.W5 != 0, d.W6 != 0, d.W8 != 0};
}

}  // namespace tarvo2
