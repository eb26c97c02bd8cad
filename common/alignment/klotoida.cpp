#include "common/alignment/klotoida.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/plaska.h"
#include "common/geometry/trasa_geometria.h"

namespace tras {

// ---- series --------------------------------------------------------------------------------

void SzeregKlotoidy(double A, double s, int wyrazyX, double& x, double& y) {
  const double t = s * s / (A * A);
  const double t2 = t * t;
  const double t4 = t2 * t2;
  double px = 1.0 - t2 / 40.0 + t4 / 3456.0;
  if (wyrazyX >= 4) px -= t4 * t2 / 599040.0;
  double py = t / 6.0 - t2 * t / 336.0 + t4 * t / 42240.0;
  // Term n of x: (-1)^n t^2n / ((4n+1) (2n)! 4^n); of y: (-1)^n t^(2n+1) / ((4n+3) (2n+1)! 2^(2n+1)).
  // c holds t^k / (k! 2^k) for the power k reached.
  double c = t4 * t2 / (720.0 * 64.0);  // k = 6
  int k = 6;
  int n = 3;
  if (wyrazyX >= 4) {
    c *= t / (7.0 * 2.0);  // k = 7: the y term of n = 3 comes next
    k = 7;
  } else {
    // The fourth x term first, then continue as with four.
    const double wx = -c / 13.0;
    if (std::fabs(wx) > 1e-12 * std::fabs(px)) px += wx;
    c *= t / (7.0 * 2.0);
    k = 7;
  }
  for (; n < 40; ++n) {
    // y term of n (power 2n+1 = k).
    const double wy = ((n % 2) ? -c : c) / (4.0 * n + 3.0);
    py += wy;
    c *= t / ((k + 1) * 2.0);
    ++k;
    // x term of n+1 (power 2n+2 = k).
    const double wx = ((n + 1) % 2 ? -c : c) / (4.0 * (n + 1) + 1.0);
    px += wx;
    c *= t / ((k + 1) * 2.0);
    ++k;
    if (std::fabs(wy) <= 1e-12 * std::fabs(py) && std::fabs(wx) <= 1e-12 * std::fabs(px)) break;
  }
  x = s * px;
  y = s * py;
}

namespace {
// The coefficients of the clothoid series: of x (-1)^n / ((4n+1) (2n)! 4^n), of y
// (-1)^n / ((4n+3) (2n+1)! 2^(2n+1)), so that a point costs multiplications only.
struct WspolczynnikiSzeregu {
  double x[40], y[40];
  WspolczynnikiSzeregu() {
    double silnia = 1.0, potega = 1.0;  // (2n)!, 4^n
    for (int n = 0; n < 40; ++n) {
      const double znak = (n % 2) ? -1.0 : 1.0;
      if (n > 0) {
        silnia *= (2.0 * n - 1.0) * (2.0 * n);
        potega *= 4.0;
      }
      x[n] = znak / ((4.0 * n + 1.0) * silnia * potega);
      y[n] = znak / ((4.0 * n + 3.0) * silnia * (2.0 * n + 1.0) * potega * 2.0);
    }
  }
};
const WspolczynnikiSzeregu kSzereg;
}  // namespace

void PunktWlasnyKlotoidy(double A, double s, double& x, double& y) {
  x = y = 0.0;
  if (A == 0.0) return;
  const double t = s * s / (A * A), t2 = t * t;
  double px = 0.0, py = 0.0, p = 1.0;  // p = t^2n
  for (int n = 0; n < 40; ++n) {
    const double wx = kSzereg.x[n] * p, wy = kSzereg.y[n] * p * t;
    px += wx;
    py += wy;
    if (n >= 3 && std::fabs(wx) <= 1e-12 * std::fabs(px) && std::fabs(wy) <= 1e-12 * std::fabs(py))
      break;
    p *= t2;
  }
  x = s * px;
  y = s * py;
}

ElementyKlotoidy TablicaKlotoidy(double R, double A) {
  ElementyKlotoidy e;
  e.R = R;
  e.A = A;
  if (R == 0.0 || A == 0.0) return e;  // no table without a radius and a parameter
  const double A2 = A * A;
  e.L = A2 / R;
  e.tau = A2 / (2 * R * R);
  SzeregKlotoidy(A, e.L, 4, e.X, e.Y);  // the end point by the same series as every point
  const double st = std::sin(e.tau), ct = std::cos(e.tau), tt = std::tan(e.tau);
  e.H = e.Y + R * ct - R;
  e.Xs = e.X - R * st;
  e.Ys = R * ct + e.Y;
  e.T = e.X + e.Y * tt;
  e.Td = tt != 0.0 ? e.X - e.Y / tt : e.X;
  e.Tk = st != 0.0 ? e.Y / st : 0.0;
  e.N = e.Y / ct;
  e.U = tt != 0.0 ? e.Y / tt : 0.0;
  e.V = e.Y * tt;
  return e;
}

// ---- nearest point ----------------------------------------------------------------------------

namespace {
double Odl(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
}  // namespace

PunktNaKlotoidzie NajblizszyPunktKlotoidy(const TCechySzukania& c, bool odwr, int32_t n,
                                          double px, double py, double x0, double y0, double az,
                                          double R, double A) {
  PunktNaKlotoidzie w;
  if (n < 1) n = 1;
  const double L = (R != 0.0) ? A * A / R : 0.0;
  const double h = L / n;
  geo::Punkt poprz{x0, y0};
  geo::Punkt pocz = poprz, kon = poprz;
  double najlepszy = c.Wartownicy ? 9999999.0 : std::numeric_limits<double>::infinity();
  double s0 = 0.0;
  const double ca = std::cos(az), sa = std::sin(az);
  for (int32_t i = 1; i <= n; ++i) {
    const double s = i * h;
    geo::Punkt p{x0, y0};
    if (A != 0.0) {
      double xl = 0, yl = 0;
      SzeregKlotoidy(A, s, odwr ? 3 : 4, xl, yl);
      if (odwr) yl = -yl;
      // Turned by az (what the local-to-global placement does for a positive xl).
      p = xl > 0.0 ? geo::Punkt{x0 + xl * ca - yl * sa, y0 + xl * sa + yl * ca}
                   : geo::PunktLokalnyNaGlobalny(x0, y0, xl, yl, az);
    }
    const double wynik = Odl(px, py, poprz.x, poprz.y) + Odl(px, py, p.x, p.y);
    if (wynik < najlepszy) {
      najlepszy = wynik;
      pocz = poprz;
      kon = p;
      s0 = (i - 1) * h;
    }
    poprz = p;
  }
  const geo::Punkt rzut = geo::RzutPunktuNaProsta2P(pocz.x, pocz.y, kon.x, kon.y, px, py);
  w.x = rzut.x;
  w.y = rzut.y;
  if (c.Wartownicy && !(najlepszy < 20.0)) {
    w.Odleglosc = najlepszy;
    w.Dlugosc = odwr ? 111.1111 : 222.1111;
    w.Dlugosc2 = -111.111;
    return w;
  }
  w.Odleglosc = Odl(px, py, rzut.x, rzut.y);
  w.Dlugosc = s0 + Odl(pocz.x, pocz.y, rzut.x, rzut.y);
  if (c.NaKrzywej && A != 0.0 && L > 0.0 && std::isfinite(w.Dlugosc)) {
    double s = std::min(std::max(w.Dlugosc, 0.0), L);
    double poza = s;
    geo::Punkt p{x0, y0};
    for (int i = 0; i < 12; ++i) {
      double xl = 0, yl = 0;
      SzeregKlotoidy(A, s, 4, xl, yl);
      p = geo::PunktLokalnyNaGlobalny(x0, y0, xl, odwr ? -yl : yl, az);
      const double th = s * s / (2.0 * A * A);
      const double kt = az + (odwr ? -th : th);
      const double ds = (px - p.x) * std::cos(kt) + (py - p.y) * std::sin(kt);
      poza = s + ds;
      const double nowa = std::min(std::max(poza, 0.0), L);
      if (std::fabs(nowa - s) < 1e-10) break;
      s = nowa;
    }
    double xl = 0, yl = 0;
    SzeregKlotoidy(A, s, 4, xl, yl);
    p = geo::PunktLokalnyNaGlobalny(x0, y0, xl, odwr ? -yl : yl, az);
    w.x = p.x;
    w.y = p.y;
    w.Odleglosc = Odl(px, py, p.x, p.y);
    // A foot beyond an end keeps its length outside 0..L, so that a pick leaves it to the
    // neighbouring element.
    w.Dlugosc = (poza < -1e-6 || poza > L + 1e-6) ? poza : s;
  }
  w.Dlugosc2 = w.Dlugosc;
  w.L = L;
  return w;
}

// ---- parameter limits ----------------------------------------------------------------------

namespace {

// Root of a non-negative value; 0 for a negative or NaN one.
double Pierwiastek0(double v) { return v > 0.0 ? std::sqrt(v) : 0.0; }

// A criterion's root rounded to a Single: a negative radicand gives 0 under the blocking rule,
// no value (NaN) otherwise.
float Pierwiastek(const TCechyZakresuA& c, double v) {
  return static_cast<float>(c.BrakWartosciBlokuje ? Pierwiastek0(v) : std::sqrt(v));
}

// A lower bound whose divisor is not above 0.
constexpr float kBlokada = 100000.0f;

}  // namespace

float AminDynamiki(const TCechyZakresuA& c, float V, float k) {
  if (!(k > 0.0f) && c.BrakWartosciBlokuje) return kBlokada;
  const double v = V;
  return Pierwiastek(c, v * v * v / (47.0 * k));
}

float AminRampy(const TCechyZakresuA& c, float R, float p, float b, float i) {
  if (!(p > 0.0f) && c.BrakWartosciBlokuje) return kBlokada;
  return Pierwiastek(c, static_cast<double>(R) * b * i / p);
}

float AminEstetyki(const TCechyZakresuA&, float R) { return static_cast<float>(0.33 * R); }

namespace {
float Odsuniecie(const TCechyZakresuA& c, float R, float H) {
  const double r = R;
  const double w = 24.0 * r * r * r * H;
  return c.BrakWartosciBlokuje ? static_cast<float>(Pierwiastek0(Pierwiastek0(w)))
                               : static_cast<float>(std::sqrt(std::sqrt(w)));
}
}  // namespace

float AminOdsuniecia(const TCechyZakresuA& c, float R, float Hmin) {
  return Odsuniecie(c, R, Hmin);
}

float AminProporcji(const TCechyZakresuA& c, float R, float Luk) {
  return Pierwiastek(c, static_cast<double>(R) * Luk / 5.0);
}

float AmaxOdsuniecia(const TCechyZakresuA& c, float R, float Hmax) {
  return Odsuniecie(c, R, Hmax);
}

float AmaxGeometrii(const TCechyZakresuA& c, float R, float gamma) {
  const double g = gamma;
  return static_cast<float>(static_cast<double>(R) *
                            (c.BrakWartosciBlokuje ? Pierwiastek0(g) : std::sqrt(g)));
}

float AmaxProporcji(const TCechyZakresuA& c, float R, float Luk) {
  return Pierwiastek(c, static_cast<double>(R) * Luk / 1.5);
}

ZakresParametruA ZakresA(const TCechyZakresuA& c, const TPrzelacznikiA& w, float V, float R,
                         float k, float p, float b, float i, float Hmin, float Hmax, float gamma,
                         float Luk) {
  ZakresParametruA z{0.0f, 100000.0f};
  // Without the blocking rule a criterion with no finite value is not applied.
  const auto dolna = [&](float v) {
    if ((c.BrakWartosciBlokuje || std::isfinite(v)) && v > z.Amin) z.Amin = v;
  };
  const auto gorna = [&](float v) {
    if ((c.BrakWartosciBlokuje || std::isfinite(v)) && v < z.Amax) z.Amax = v;
  };
  if (c.BrakWartosciBlokuje || k > 0.0f) dolna(AminDynamiki(c, V, k));
  if (c.BrakWartosciBlokuje || p > 0.0f) dolna(AminRampy(c, R, p, b, i));
  if (w.W3) dolna(AminEstetyki(c, R));
  if (w.W4) dolna(AminOdsuniecia(c, R, Hmin));
  if (w.W5) dolna(AminProporcji(c, R, Luk));
  gorna(AmaxGeometrii(c, R, gamma));
  if (w.W6) gorna(AmaxOdsuniecia(c, R, Hmax));
  if (w.W8) gorna(AmaxProporcji(c, R, Luk));
  return z;
}

}  // namespace tras
