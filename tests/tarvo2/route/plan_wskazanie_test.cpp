// Plan picks, points and directions at a chainage, against an independent construction of the
// route: straights, the symmetric clothoids by Fresnel integrals (Simpson quadrature here) and the
// arc by the circle formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "common/alignment/klotoida.h"
#include "tarvo2/route/indeks_elementow.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Wektor {
  double x, y;
};
Wektor operator+(Wektor a, Wektor b) { return {a.x + b.x, a.y + b.y}; }
Wektor operator-(Wektor a, Wektor b) { return {a.x - b.x, a.y - b.y}; }
Wektor operator*(double k, Wektor a) { return {k * a.x, k * a.y}; }
Wektor Kierunek(double kat) { return {std::cos(kat), std::sin(kat)}; }

// Fresnel integrals of the clothoid with parameter A: x = int cos(u^2 / 2A^2), y = int sin(...)
// from 0 to l, by Simpson's rule.
void Fresnel(double A, double l, double& x, double& y) {
  const int n = 4000;
  const double h = l / n;
  x = y = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double u = i * h;
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double f = u * u / (2.0 * A * A);
    x += w * std::cos(f);
    y += w * std::sin(f);
  }
  x *= h / 3.0;
  y *= h / 3.0;
}

// A vertex with two equal clothoids, built from its definition alone.
struct Luk {
  Wektor V0, V1, V2;
  double teta1;        // direction of the entry straight
  double sigma;        // +1 turning left, -1 turning right
  double R, A, L, alfa;
  double pikPK1, pikKK1, pikPK2, pikKK2, pikKoniec;
  Wektor PK1, KK2, S;  // clothoid ends and the arc's centre

  Luk(Wektor v1, double teta, double alfaStopnie, double sig, double r, double a)
      : V1(v1), teta1(teta), sigma(sig), R(r), A(a) {
    alfa = alfaStopnie * kPi / 180.0;
    const Wektor u1 = Kierunek(teta1), u2 = Kierunek(teta1 + sigma * alfa);
    V0 = V1 - 2000.0 * u1;
    V2 = V1 + 2000.0 * u2;
    L = A * A / R;
    const double tau = L / (2.0 * R);
    double xk = 0, yk = 0;
    Fresnel(A, L, xk, yk);
    const double Xs = xk - R * std::sin(tau);
    const double H = yk - R * (1.0 - std::cos(tau));
    const double T = Xs + (R + H) * std::tan(alfa / 2.0);
    PK1 = V1 - T * u1;
    KK2 = V1 + T * u2;
    S = PK1 + Xs * u1 + sigma * (R + H) * Kierunek(teta1 + kPi / 2);
    pikPK1 = 2000.0 - T;
    pikKK1 = pikPK1 + L;
    pikPK2 = pikKK1 + R * (alfa - 2.0 * tau);
    pikKK2 = pikPK2 + L;
    pikKoniec = pikKK2 + 2000.0 - T;
  }
  // Point and direction of the axis at a chainage.
  void Os(double s, Wektor& p, double& kat) const {
    const Wektor u1 = Kierunek(teta1), u2 = Kierunek(teta1 + sigma * alfa);
    const Wektor n1 = Kierunek(teta1 + kPi / 2), n2 = Kierunek(teta1 + sigma * alfa + kPi / 2);
    double x = 0, y = 0;
    if (s <= pikPK1) {
      p = PK1 - (pikPK1 - s) * u1;
      kat = teta1;
    } else if (s <= pikKK1) {
      const double l = s - pikPK1;
      Fresnel(A, l, x, y);
      p = PK1 + x * u1 + sigma * y * n1;
      kat = teta1 + sigma * l * l / (2 * A * A);
    } else if (s <= pikPK2) {
      const double fi = teta1 + sigma * (L / (2 * R) + (s - pikKK1) / R);  // tangent direction
      p = S - sigma * R * Kierunek(fi + kPi / 2);
      kat = fi;
    } else if (s <= pikKK2) {
      const double l = pikKK2 - s;
      Fresnel(A, l, x, y);
      p = KK2 - x * u2 + sigma * y * n2;
      kat = teta1 + sigma * (alfa - l * l / (2 * A * A));
    } else {
      p = KK2 + (s - pikKK2) * u2;
      kat = teta1 + sigma * alfa;
    }
  }
};

double RoznicaKata(double a, double b) {
  double d = std::fmod(a - b, 2 * kPi);
  if (d > kPi) d -= 2 * kPi;
  if (d < -kPi) d += 2 * kPi;
  return d;
}

class PlanWskazanie : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  static void Oblicz(const Luk& k) {
    // the constructed vertices to a tenth of a millimetre, the decimals of a project of four
    FormatRzednych = "#############0.0000";
    ZalomyDane.assign(3, TZalomDane{});
    const Wektor v[3] = {k.V0, k.V1, k.V2};
    for (int i = 0; i < 3; ++i) {
      ZalomyDane[static_cast<size_t>(i)].WspY = v[i].x;
      ZalomyDane[static_cast<size_t>(i)].WspX = v[i].y;
    }
    ZalomyDane[1].R = static_cast<float>(k.R);
    ZalomyDane[1].A1 = ZalomyDane[1].A2 = static_cast<float>(k.A);
    DaneUstawieniaTrasy.LiczbaZalomow = 3;
    DaneUstawieniaTrasy.PikPoczatkowy = 0.0f;
    // The parameters as given: no design rule bounds them here.
    auto& d = DaneUstawieniaTrasy;
    d.W3 = d.W4 = d.W5 = d.W6 = d.W8 = 0;
    OblTrasa.ObliczTrase();
  }
  // The pick at a world point: the view is centred on it, one pixel is a millimetre.
  static TElementWskazanyT Wskaz(Wektor q) {
    SkalaEkranuT = 1.0;
    PolowaSzerokosciEkranu = 0;
    PolowaWysokosciEkranu = 0;
    SrodekEkranuXT = q.x;
    SrodekEkranuYT = q.y;
    TElementWskazanyT w;
    NajblizszyElementT(0, 0, w);
    return w;
  }
};

struct PrzypadekLuku {
  const char* opis;
  double teta;   // entry direction [degrees]
  double alfa;   // deflection [degrees]
  double sigma;  // +1 left, -1 right
  double R, A;
};

// Arcs through angle 0 and past 2pi in both turning senses, straights parallel to the axes, a
// hairpin whose clothoids bulge out of the box of their ends (tau about 0.9 rad); points on the
// axis and 3.5 m left and right of it, on every element.
TEST_F(PlanWskazanie, PickTableAgainstIndependentProjection) {
  const PrzypadekLuku przypadki[] = {
      {"east, turning left", 0, 60, 1, 150, 100},
      {"east, turning right", 0, 60, -1, 150, 100},
      {"north, left, arc through 0", 90, 70, 1, 120, 90},
      {"north, right, arc through 0", 90, 70, -1, 120, 90},
      {"west, left", 180, 80, 1, 200, 120},
      {"south, right", 270, 80, -1, 200, 120},
      {"north-west, left past 2pi", 135, 100, 1, 100, 80},
      {"south-east, right past 2pi", 315, 100, -1, 100, 80},
      {"south-west, left", 225, 45, 1, 300, 150},
      {"hairpin left", 20, 170, 1, 50, 75},
      {"hairpin right", 200, 170, -1, 60, 75},
  };
  const Wektor srodek{5432000.0, 6512000.0};  // coordinates as large as a real survey's
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Luk k(srodek, p.teta * kPi / 180.0, p.alfa, p.sigma, p.R, p.A);
    Oblicz(k);
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    // The plan works in coordinates less the route's offset.
    const Wektor przes{DaneUstawieniaTrasy.PrzesuniecieX, DaneUstawieniaTrasy.PrzesuniecieY};
    // The main points: the computed route puts them where the construction does.
    EXPECT_NEAR(ZalomyTrasy[1].PikKK2, k.pikKK2, 0.01);
    std::vector<double> piki;
    const double granice[] = {0.0, k.pikPK1, k.pikKK1, k.pikPK2, k.pikKK2, k.pikKoniec};
    for (int e = 0; e < 5; ++e)
      for (double f : {0.1, 0.37, 0.5, 0.81, 0.93}) piki.push_back(granice[e] + f * (granice[e + 1] - granice[e]));
    for (double s : piki) {
      Wektor os{};
      double kat = 0;
      k.Os(s, os, kat);
      SCOPED_TRACE("chainage " + std::to_string(s));
      // Point and direction at the chainage.
      const TPunktXY pt = OblTrasa.PunktTrasyNaPik(s);
      EXPECT_NEAR(pt.x, os.x - przes.x, 0.002);
      EXPECT_NEAR(pt.y, os.y - przes.y, 0.002);
      EXPECT_NEAR(RoznicaKata(OblTrasa.KierunekTrasyNaPik(s), kat), 0.0, 2e-5);
      for (double o : {0.0, 3.5, -3.5}) {
        const Wektor q = os + o * Kierunek(kat + kPi / 2) - przes;
        const TElementWskazanyT w = Wskaz(q);
        SCOPED_TRACE("offset " + std::to_string(o));
        ASSERT_NE(w.Rodzaj, ' ');
        EXPECT_NEAR(w.Pik, s, 0.02);
        EXPECT_NEAR(w.Odleglosc, std::fabs(o), 0.11);  // a clothoid's distance carries 0.1 of bias
      }
    }
  }
}

// A long zigzag of clothoid curves: points near the axis and far from it (past the near reach of
// the index) are picked at the nearest point of the axis, found here by sampling the axis every
// 25 cm, then every 2 mm around the nearest sample; after a vertex changes and the route is recomputed, the picks follow the new axis.
TEST_F(PlanWskazanie, LongRouteNearAndFarPointsAndRecomputation) {
  ZalomyDane.clear();
  for (int i = 0; i < 40; ++i) {
    TZalomDane z;
    z.WspY = 5600000.0 + i * 100.0;
    z.WspX = 7430000.0 + (i % 2) * 60.0;
    if (i > 0 && i < 39) {
      z.R = 60.0f;
      z.A1 = z.A2 = 45.0f;
    }
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = 40;
  auto& d = DaneUstawieniaTrasy;
  d.W3 = d.W4 = d.W5 = d.W6 = d.W8 = 0;
  auto sprawdz = [&](double od, double doPik) {
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    const double koniec = DaneUstawieniaTrasy.PikKoncowy;
    for (double s = od; s < doPik; s += 51.3) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
      const double kat = OblTrasa.KierunekTrasyNaPik(s);
      for (double o : {0.0, 3.5, -3.5, 9.95, -10.05, 40.0, -60.0}) {
        SCOPED_TRACE("chainage " + std::to_string(s) + " offset " + std::to_string(o));
        const Wektor q = Wektor{p.x, p.y} + o * Kierunek(kat + kPi / 2);
        double dmin = 1e300, tmin = 0.0;
        auto probka = [&](double t) {
          const TPunktXY a = OblTrasa.PunktTrasyNaPik(t);
          const double dd = std::hypot(a.x - q.x, a.y - q.y);
          if (dd < dmin) dmin = dd, tmin = t;
        };
        for (double t = std::max(0.0, s - 120.0); t <= std::min(koniec, s + 120.0); t += 0.25) probka(t);
        for (double t = tmin - 0.25; t <= tmin + 0.25; t += 0.002) probka(t);
        const TElementWskazanyT w = Wskaz(q);
        ASSERT_NE(w.Rodzaj, ' ');
        const double bias = (w.Rodzaj == 'K' || w.Rodzaj == 'L') ? 0.1 : 0.0;
        const TPunktXY f = OblTrasa.PunktTrasyNaPik(w.Pik);
        const double df = std::hypot(f.x - q.x, f.y - q.y);
        EXPECT_NEAR(df, w.Odleglosc - bias, 0.002);
        EXPECT_GE(df, dmin - 0.002);
        EXPECT_LE(df, dmin + 0.1 + 0.002);
      }
    }
  };
  sprawdz(0.5, 4100.0);
  // Vertex 7, in the middle of the route, gets a larger curve.
  ZalomyDane[7].R = 68.0f;
  ZalomyDane[7].A1 = ZalomyDane[7].A2 = 46.0f;
  OblTrasa.ObliczTrase();
  const double s7 = ZalomyTrasy[7].PikPK1;
  sprawdz(s7 - 30.0, s7 + 160.0);
}

// Plain arcs (no clothoids): points on both sides of every arc's ends, where the arc's sweep
// begins and ends, are picked at the nearest point of the axis (sampled here as above), on the
// arc or on the straight beside it.
TEST_F(PlanWskazanie, PlainArcEndsPickTheNearerElement) {
  ZalomyDane.clear();
  for (int i = 0; i < 8; ++i) {
    TZalomDane z;
    z.WspY = 5600000.0 + i * 100.0;
    z.WspX = 7430000.0 + (i % 2) * 70.0;
    if (i > 0 && i < 7) z.R = 50.0f;
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = 8;
  auto& d = DaneUstawieniaTrasy;
  d.W3 = d.W4 = d.W5 = d.W6 = d.W8 = 0;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  const double koniec = DaneUstawieniaTrasy.PikKoncowy;
  int luki = 0, proste = 0;
  for (int v = 1; v < 7; ++v) {
    ASSERT_TRUE(ZalomyTrasy[v].JestLuk);
    for (double konc : {ZalomyTrasy[v].PikPLK, ZalomyTrasy[v].PikKLK})
      for (double ds : {-0.3, -0.01, -0.0005, 0.0005, 0.01, 0.3})
        for (double o : {-45.0, -8.0, -1.0, 1.0, 8.0, 45.0}) {
          const double s = konc + ds;
          SCOPED_TRACE("chainage " + std::to_string(s) + " offset " + std::to_string(o));
          const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
          const double kat = OblTrasa.KierunekTrasyNaPik(s);
          const Wektor q = Wektor{p.x, p.y} + o * Kierunek(kat + kPi / 2);
          double dmin = 1e300, tmin = 0.0;
          auto probka = [&](double t) {
            const TPunktXY a = OblTrasa.PunktTrasyNaPik(t);
            const double dd = std::hypot(a.x - q.x, a.y - q.y);
            if (dd < dmin) dmin = dd, tmin = t;
          };
          for (double t = std::max(0.0, s - 120.0); t <= std::min(koniec, s + 120.0); t += 0.25) probka(t);
          for (double t = tmin - 0.25; t <= tmin + 0.25; t += 0.001) probka(t);
          const TElementWskazanyT w = Wskaz(q);
          ASSERT_TRUE(w.Rodzaj == 'A' || w.Rodzaj == 'P') << w.Rodzaj;
          (w.Rodzaj == 'A' ? luki : proste)++;
          const TPunktXY f = OblTrasa.PunktTrasyNaPik(w.Pik);
          EXPECT_NEAR(std::hypot(f.x - q.x, f.y - q.y), w.Odleglosc, 0.002);
          EXPECT_NEAR(w.Odleglosc, dmin, 0.002);
        }
  }
  EXPECT_GT(luki, 50);
  EXPECT_GT(proste, 50);
}

// The foot on a clothoid against a brute-force search: the clothoid's points every 5 cm, then
// the foot condition by bisection about the nearest one. Points beside every clothoid of routes with
// gentle, sharp and hairpin curves (tau up to about 1.1 rad), at offsets from half a metre to
// 60 m on both sides (towards the centre of curvature up to half the radius) and beyond the
// clothoid's ends; the foot's length is that of the search within 1e-6 m and its distance within
// 1e-7 m.
TEST_F(PlanWskazanie, ClothoidFootAgainstBruteForce) {
  struct Trasa {
    const char* opis;
    double R, A, odstep, bok;  // every inner vertex's radius and parameter; vertices this far
                               // apart along the route and across it
  };
  const Trasa trasy[] = {{"gentle", 400.0, 200.0, 600.0, 180.0},
                         {"zigzag of the benchmark", 60.0, 45.0, 100.0, 60.0},
                         {"hairpins", 50.0, 75.0, 300.0, 750.0}};
  int32_t sprawdzone = 0;
  for (const Trasa& t : trasy) {
    SCOPED_TRACE(t.opis);
    ZalomyDane.clear();
    for (int i = 0; i < 6; ++i) {
      TZalomDane z;
      z.WspY = 5600000.0 + i * t.odstep;
      z.WspX = 7430000.0 + (i % 2) * t.bok;
      if (i > 0 && i < 5) {
        z.R = static_cast<float>(t.R);
        z.A1 = z.A2 = static_cast<float>(t.A);
      }
      ZalomyDane.push_back(z);
    }
    DaneUstawieniaTrasy.LiczbaZalomow = 6;
    auto& d = DaneUstawieniaTrasy;
    d.W3 = d.W4 = d.W5 = d.W6 = d.W8 = 0;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    indeks_planu::Aktualny();  // prepares the clothoids
    for (int32_t v = 1; v < 5; ++v)
      for (int ktora = 1; ktora <= 2; ++ktora) {
        const indeks_planu::KlotoidaPiku& k = indeks_planu::Klotoida(v, ktora);
        if (!ZalomyTrasy[static_cast<size_t>(v)].JestKlotoida) continue;
        ASSERT_TRUE(k.jest);
        auto punkt = [&](double s) {
          double px = 0, py = 0;
          tras::PunktWlasnyKlotoidy(k.A, s, px, py);
          if (k.odwr) py = -py;
          return Wektor{k.x0 + px * k.cosAz - py * k.sinAz, k.y0 + px * k.sinAz + py * k.cosAz};
        };
        auto normalna = [&](double s) {
          const double th = s * s / (2.0 * k.A * k.A) * (k.odwr ? -1.0 : 1.0);
          return Kierunek(std::atan2(k.sinAz, k.cosAz) + th + kPi / 2);
        };
        for (double f : {0.0, 0.03, 0.21, 0.5, 0.77, 0.98, 1.0})
          for (double o : {-60.0, -20.0, -3.5, -0.5, 0.5, 3.5, 20.0, 45.0}) {
            const double s0 = f * k.L;
            // (towards the centre of curvature, past half the radius there, the distance hardly
            // changes along the clothoid: such points are left out)
            const bool wewnatrz = k.odwr ? o < 0.0 : o > 0.0;
            if (wewnatrz && s0 > 0.0 && std::fabs(o) > 0.5 * k.A * k.A / s0) continue;
            const Wektor q = punkt(s0) + o * normalna(s0);
            auto odl = [&](double s) {
              const Wektor p = punkt(s) - q;
              return std::hypot(p.x, p.y);
            };
            double najl = 0.0, dmin = 1e300;
            for (double s = 0.0; s <= k.L; s += 0.05)
              if (odl(s) < dmin) dmin = odl(s), najl = s;
            // the foot condition (q - C(s)) . T(s) = 0 by bisection about the nearest sample; no
            // change of sign there: the foot is at an end
            auto g = [&](double s) {
              const Wektor n = normalna(s), p = q - punkt(s);
              return p.x * n.y - p.y * n.x;  // the tangent is the normal turned back
            };
            double a = std::max(0.0, najl - 0.05), b = std::min(k.L, najl + 0.05), sb = najl;
            if ((g(a) > 0) != (g(b) > 0)) {
              for (int it = 0; it < 100; ++it) {
                const double m = 0.5 * (a + b);
                ((g(m) > 0) == (g(a) > 0) ? a : b) = m;
              }
              sb = 0.5 * (a + b);
            } else {
              sb = odl(a) < odl(b) ? a : b;
            }
            const TPunktNaKlotoidzie w = indeks_planu::NajblizszyNaKlotoidzie(k, q.x, q.y);
            SCOPED_TRACE("vertex " + std::to_string(v) + " clothoid " + std::to_string(ktora) + " at " +
                         std::to_string(s0) + " offset " + std::to_string(o));
            // a foot within the clothoid is the search's; beyond an end, the end is nearest
            const double dl = std::clamp(w.Dlugosc, 0.0, k.L);
            EXPECT_NEAR(dl, sb, 1e-6);
            EXPECT_NEAR(w.Odleglosc, odl(sb), 1e-7);
            const Wektor p = punkt(dl);
            EXPECT_NEAR(w.x, p.x, 1e-6);
            EXPECT_NEAR(w.y, p.y, 1e-6);
            ++sprawdzone;
          }
      }
  }
  EXPECT_GE(sprawdzone, 500);
}

// The whole pick against a search written here, element by element: each straight by its
// projection, each arc by its angle about the centre, each clothoid by its points every 10 cm and
// then the foot condition by bisection; an element holds the point when its foot lies on it, and
// of the elements within reach (100 m) the nearest wins, a clothoid only when it is nearer than
// the others by 10 cm. A route of clothoid curves of several sizes, arcs without clothoids and a
// corner without a curve; points across every element, beside the ends of every element, at the
// vertices and far from the route. The element and vertex are the search's, the chainage within
// 1e-6 m.
TEST_F(PlanWskazanie, PickAgainstElementSearch) {
  struct Wierzcholek {
    double x, y, R, A;
  };
  const Wierzcholek w[] = {{0, 0, 0, 0},        {400, 130, 150, 100}, {700, -60, 80, 0},
                           {1000, 200, 60, 45}, {1250, 90, 0, 0},     {1500, 310, 120, 0},
                           {1650, 40, 50, 45},  {2000, 120, 0, 0}};
  const int n = static_cast<int>(std::size(w));
  TabPdk.assign(1, TParametryProjWiersz{});
  TabPdk[0].Vp = 30.0f;  // a design speed that admits the small clothoids
  ZalomyDane.clear();
  for (const Wierzcholek& v : w) {
    TZalomDane z;
    z.WspY = 5600000.0 + v.x;
    z.WspX = 7430000.0 + v.y;
    z.R = static_cast<float>(v.R);
    z.A1 = z.A2 = static_cast<float>(v.A);
    ZalomyDane.push_back(z);
  }
  DaneUstawieniaTrasy.LiczbaZalomow = n;
  auto& d = DaneUstawieniaTrasy;
  d.W3 = d.W4 = d.W5 = d.W6 = d.W8 = 0;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  const auto& zt = ZalomyTrasy;
  int arcsOnly = 0, clothoids = 0;
  for (int i = 1; i + 1 < n; ++i) {
    arcsOnly += zt[i].JestLuk && !zt[i].JestKlotoida;
    clothoids += zt[i].JestKlotoida;
  }
  ASSERT_EQ(arcsOnly, 2);
  ASSERT_EQ(clothoids, 3);

  // The search's answer: kind, vertex, distance and chainage.
  struct Wynik {
    char rodzaj = ' ';
    int32_t numer = 0;
    double odl = 9999.0, pik = 0.0;
  };
  auto koniec = [&](int i, bool poczatek) {  // where the straight from vertex i leaves or the
    const TZalomTrasy& z = zt[i];             // straight into it arrives
    if (z.JestKlotoida) return poczatek ? z.PunktKK2 : z.PunktPK1;
    if (z.JestLuk) return poczatek ? z.PunktKLK : z.PunktPLK;
    return TPunktXY{z.x, z.y};
  };
  auto szukaj = [&](Wektor q) {
    Wynik p, a, k;
    for (int i = 1; i < n; ++i) {
      const TPunktXY p1 = koniec(i - 1, true), p2 = koniec(i, false);
      const Wektor u{p2.x - p1.x, p2.y - p1.y};
      const double uu = u.x * u.x + u.y * u.y, dl = std::sqrt(uu);
      const double t = ((q.x - p1.x) * u.x + (q.y - p1.y) * u.y) / uu;
      if (t < 0.0 || t > 1.0) continue;
      const double odl = std::fabs((q.x - p1.x) * u.y - (q.y - p1.y) * u.x) / dl;
      if (odl < 100.0 && odl < p.odl) p = {'P', i - 1, odl, zt[i - 1].PikKK2 + t * dl};
    }
    for (int i = 1; i + 1 < n; ++i) {
      const TZalomTrasy& z = zt[i];
      if (!z.JestLuk) continue;
      const double R = z.R;
      // the arc runs from its start point, clockwise when it turns right
      const double kq = std::atan2(q.y - z.Srodek.y, q.x - z.Srodek.x);
      const double k0 = std::atan2(z.PunktPLK.y - z.Srodek.y, z.PunktPLK.x - z.Srodek.x);
      double kat = z.ZakretWPrawo ? k0 - kq : kq - k0;
      kat = std::fmod(kat + 4.0 * kPi, 2.0 * kPi);
      const double kat1 = z.DlugoscLuku / R;
      if (kat > kat1 + 1e-9) continue;
      const double odl = std::fabs(std::hypot(q.x - z.Srodek.x, q.y - z.Srodek.y) - R);
      if (odl < 100.0 && odl < a.odl) a = {'A', i, odl, z.PikKK1 + kat * R};
    }
    for (int i = 1; i + 1 < n; ++i) {
      const TZalomTrasy& z = zt[i];
      if (!z.JestKlotoida) continue;
      for (int ktora = 1; ktora <= 2; ++ktora) {
        const TElementyKlotoidy& e = ktora == 1 ? z.Klotoida1 : z.Klotoida2;
        const TPunktXY p0 = ktora == 1 ? z.PunktPK1 : z.PunktKK2;
        const double az = ktora == 1 ? z.KierunekPK1 : z.KierunekKK2;
        const double znak = (ktora == 1 ? z.Klotoida1Odwr : z.Klotoida2Odwr) ? -1.0 : 1.0;
        const double A = e.A, L = A * A / e.R;
        auto punkt = [&](double s) {
          double u = 0, v = 0;
          tras::PunktWlasnyKlotoidy(A, s, u, v);
          v *= znak;
          return Wektor{p0.x + u * std::cos(az) - v * std::sin(az), p0.y + u * std::sin(az) + v * std::cos(az)};
        };
        auto odl = [&](double s) {
          const Wektor r = q - punkt(s);
          return std::hypot(r.x, r.y);
        };
        if (odl(0.5 * L) > 100.0 + L) continue;
        // (q - C(s)) . T(s): positive before the foot, negative after it
        auto g = [&](double s) {
          const Wektor r = q - punkt(s);
          const Wektor t = Kierunek(az + znak * s * s / (2.0 * A * A));
          return r.x * t.x + r.y * t.y;
        };
        const double h = 0.1;
        const int m = static_cast<int>(std::ceil(L / h));
        int j = 0;
        double dmin = 1e300;
        for (int c = 0; c <= m; ++c)
          if (const double dd = odl(std::min(L, c * h)); dd < dmin) dmin = dd, j = c;
        double lo = std::max(0.0, (j - 1) * h), hi = std::min(L, (j + 1) * h);
        if (!(g(lo) > 0.0 && g(hi) < 0.0)) continue;  // the foot is beyond an end
        for (int it = 0; it < 200 && hi - lo > 1e-12; ++it) {
          const double s = 0.5 * (lo + hi);
          (g(s) > 0.0 ? lo : hi) = s;
        }
        const double s = 0.5 * (lo + hi);
        const double dd = odl(s);
        if (dd < 100.0 && dd < k.odl)
          k = {ktora == 1 ? 'K' : 'L', i, dd, ktora == 1 ? z.PikPK1 + s : z.PikPK2 + e.L - s};
      }
    }
    k.odl += 0.1;
    if (k.rodzaj != ' ' && k.odl < a.odl && k.odl < p.odl) return k;
    if (a.rodzaj != ' ' && a.odl < k.odl && a.odl < p.odl) return a;
    if (p.rodzaj != ' ' && p.odl < k.odl && p.odl < a.odl) return p;
    return Wynik{};
  };

  // The points: across the route every 7.3 m, beside the ends of every element, at the vertices,
  // and far out.
  std::vector<Wektor> punkty;
  const double dlugosc = DaneUstawieniaTrasy.PikKoncowy;
  auto obok = [&](double s, double o) {
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(std::clamp(s, 0.0, dlugosc));
    const double kat = OblTrasa.KierunekTrasyNaPik(std::clamp(s, 0.0, dlugosc));
    punkty.push_back(Wektor{p.x, p.y} + o * Kierunek(kat + kPi / 2));
  };
  for (double s = 0.3; s < dlugosc; s += 7.3)
    for (double o : {-55.0, -12.0, -1.5, 0.0, 2.5, 20.0, 70.0}) obok(s, o);
  std::vector<double> konce;
  for (int i = 1; i + 1 < n; ++i)
    for (double s : {zt[i].PikPK1, zt[i].PikKK1, zt[i].PikPK2, zt[i].PikKK2}) konce.push_back(s);
  for (double s : konce)
    for (double ds : {-0.4, -0.01, 0.01, 0.4})
      for (double o : {-30.0, -6.0, -0.7, 0.7, 6.0, 30.0}) obok(s + ds, o);
  for (int i = 0; i < n; ++i)
    for (double dx : {-3.0, 0.0, 3.0})
      for (double dy : {-3.0, 0.0, 3.0}) punkty.push_back({zt[i].x + dx, zt[i].y + dy});
  for (double s = 0.0; s < dlugosc; s += 97.0)
    for (double o : {-150.0, -99.0, 101.0, 400.0}) obok(s, o);
  ASSERT_GT(punkty.size(), 2000u);

  int32_t porownane = 0, bezElementu = 0;
  for (const Wektor& q : punkty) {
    // Left out: points within 2 cm of an arc centre's east-west line (the pick takes the angle
    // as a right angle there), and points nearer a curve's centre than 0.6 of its radius (the
    // distance hardly changes along the curve there).
    bool pominiety = false;
    for (int i = 1; i + 1 < n; ++i) {
      const TZalomTrasy& z = zt[i];
      pominiety |= z.JestLuk && (std::fabs(q.y - z.Srodek.y) < 0.02 ||
                                 std::hypot(q.x - z.Srodek.x, q.y - z.Srodek.y) < 0.6 * z.R);
    }
    if (pominiety) continue;
    const Wynik s = szukaj(q);
    const TElementWskazanyT e = Wskaz(q);
    SCOPED_TRACE("point " + std::to_string(q.x) + ", " + std::to_string(q.y));
    ASSERT_EQ(e.Rodzaj, s.rodzaj);
    ++porownane;
    if (s.rodzaj == ' ') {
      ++bezElementu;
      continue;
    }
    EXPECT_EQ(e.Numer, s.numer);
    EXPECT_NEAR(e.Pik, s.pik, 1e-6);
    EXPECT_NEAR(e.Odleglosc, s.odl, 1e-6);
  }
  EXPECT_GT(porownane, 2000);
  EXPECT_GT(bezElementu, 20);
}

}  // namespace
}  // namespace tarvo2
