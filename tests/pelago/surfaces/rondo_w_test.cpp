// The polygon roundabout: its ring and corner arcs checked against a ring model built here from
// the vertices alone (straights between tangent points, fillets of R tan(theta/2)), its levels,
// turning and enlarging, its design-surface mesh (strips, throats, no overlaps, the band's
// area), the outlines and the pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pelago/core/ekran_widok.h"
#include "pelago/core/trasa_pom.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/rondo_w.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct V {
  double x = 0, y = 0;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
double Dl(V a) { return std::hypot(a.x, a.y); }
V Jedn(V a) { return (1.0 / Dl(a)) * a; }
double Krzyz(V a, V b) { return a.x * b.y - a.y * b.x; }
double Skal(V a, V b) { return a.x * b.x + a.y * b.y; }

double OdlOdcinka(V p, V a, V b) {
  const V d = b - a;
  double t = Skal(p - a, d) / Skal(d, d);
  t = std::clamp(t, 0.0, 1.0);
  return Dl(p - (a + t * d));
}

double OdlProstej(V p, V a, V b) { return std::fabs(Krzyz(b - a, p - a)) / Dl(b - a); }

// The ring of anticlockwise vertices with their fillets, stations from the midpoint of the first
// side: pieces in order, each a straight (a -> b) or a fillet (centre, radius, signed sweep).
struct Kawalek {
  bool luk = false;
  V a, b, c;
  double r = 0, kat0 = 0, sweep = 0, dl = 0;
};

struct Obwod {
  std::vector<Kawalek> k;
  double L = 0;

  explicit Obwod(const std::vector<std::array<double, 3>>& w) {
    const size_t n = w.size();
    auto v = [&](size_t i) { return V{w[i % n][0], w[i % n][1]}; };
    std::vector<V> A(n), B(n);
    std::vector<Kawalek> luki(n);
    for (size_t i = 0; i < n; ++i) {
      const V uin = Jedn(v(i) - v(i + n - 1)), uout = Jedn(v(i + 1) - v(i));
      const double th = std::atan2(Krzyz(uin, uout), Skal(uin, uout));
      const double R = w[i][2];
      const double T = R * std::tan(std::fabs(th) / 2);
      A[i] = v(i) - T * uin;
      B[i] = v(i) + T * uout;
      const V lewa{-uin.y, uin.x};
      Kawalek l;
      l.luk = true;
      l.r = R;
      l.c = A[i] + (th > 0 ? R : -R) * lewa;
      l.kat0 = std::atan2(A[i].y - l.c.y, A[i].x - l.c.x);
      l.sweep = th;
      l.dl = R * std::fabs(th);
      l.a = A[i];
      l.b = B[i];
      luki[i] = l;
    }
    const V m = 0.5 * (v(0) + v(1));
    auto prosta = [&](V a, V b) {
      Kawalek p;
      p.a = a;
      p.b = b;
      p.dl = Dl(b - a);
      k.push_back(p);
    };
    prosta(m, A[1]);
    for (size_t i = 1; i <= n; ++i) {
      k.push_back(luki[i % n]);
      prosta(B[i % n], i == n ? m : A[(i + 1) % n]);
    }
    for (const Kawalek& p : k) L += p.dl;
  }

  // Point and unit direction at a station.
  std::pair<V, V> Punkt(double s) const {
    s = std::fmod(s + 10 * L, L);
    for (const Kawalek& p : k) {
      if (s <= p.dl || &p == &k.back()) {
        if (!p.luk) {
          const V d = Jedn(p.b - p.a);
          return {p.a + s * d, d};
        }
        const double t = p.kat0 + (p.sweep > 0 ? 1 : -1) * s / p.r;
        const V q{p.c.x + p.r * std::cos(t), p.c.y + p.r * std::sin(t)};
        const V d = p.sweep > 0 ? V{-std::sin(t), std::cos(t)} : V{std::sin(t), -std::cos(t)};
        return {q, d};
      }
      s -= p.dl;
    }
    return {};
  }

  double Odleglosc(V q) const {
    double best = 1e300;
    for (const Kawalek& p : k) {
      if (!p.luk) {
        best = std::min(best, OdlOdcinka(q, p.a, p.b));
        continue;
      }
      double t = std::atan2(q.y - p.c.y, q.x - p.c.x) - p.kat0;
      if (p.sweep < 0) t = -t;
      while (t < 0) t += 2 * kPi;
      if (t <= std::fabs(p.sweep))
        best = std::min(best, std::fabs(Dl(q - p.c) - p.r));
      else
        best = std::min({best, Dl(q - p.a), Dl(q - p.b)});
    }
    return best;
  }
};

const std::vector<std::array<double, 3>> kDomyslne = {{20, -1, 6}, {20, 20, 6}, {0, 21, 6}, {0, 0, 6}};

class RondoW : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    UstawDomyslneRondaW();
    RondoWEdytowane.Opaska = 0;
  }
  static void Wierzcholki(const std::vector<std::array<double, 3>>& w) {
    RondoWEdytowane.iZ = static_cast<int32_t>(w.size());
    for (size_t i = 0; i < w.size(); ++i) RondoWEdytowane.Zalomy[i] = {w[i][0], w[i][1], w[i][2], ""};
  }
  // The arms at quarters of the ring, as a new roundabout gets them.
  static void Rozloz() {
    ObliczRondoW();
    for (int32_t k = 0; k < RondoWEdytowane.iWW; ++k)
      RondoWEdytowane.PikWlotu[static_cast<size_t>(k)] = RondoWEdytowane.PikMax * k / RondoWEdytowane.iWW;
    ObliczRondoW();
  }
};

TEST_F(RondoW, DefaultRingLengthIsItsStraightsPlusTheFilletArcs) {
  ObliczRondoW();
  const TRondoW& r = RondoWEdytowane;
  EXPECT_EQ(r.StanTrasy.Ok, 1);
  EXPECT_EQ(r.StanTrasy.Komunikat, "Piki OK.");
  // straights between tangent points plus R * theta of each fillet, from the vertices alone
  double L = 0;
  const size_t n = kDomyslne.size();
  for (size_t i = 0; i < n; ++i) {
    const V p{kDomyslne[(i + n - 1) % n][0], kDomyslne[(i + n - 1) % n][1]};
    const V v{kDomyslne[i][0], kDomyslne[i][1]};
    const V q{kDomyslne[(i + 1) % n][0], kDomyslne[(i + 1) % n][1]};
    const double th = std::acos(Skal(Jedn(v - p), Jedn(q - v)));
    L += Dl(q - v) - 2 * 6 * std::tan(th / 2) + 6 * th;
  }
  EXPECT_NEAR(r.PikMax, L, 1e-3);
  EXPECT_EQ(r.nWzdluz, 3);
  EXPECT_EQ(r.nWszerz[0], 3);  // 0.5 * 6 / 1.5 + 1
}

struct PrzypadekLukow {
  float ob;
  float R;
  float szer;
};

TEST_F(RondoW, CornerArcsTouchTheRingAndTheArmEdge) {
  for (const PrzypadekLukow& c : {PrzypadekLukow{0.0f, 6.0f, 6.0f}, PrzypadekLukow{0.2f, 3.0f, 6.0f},
                                  PrzypadekLukow{-0.3f, 4.0f, 4.0f}}) {
    SCOPED_TRACE(c.ob);
    SetUp();
    for (size_t k = 0; k < 5; ++k) {
      RondoWEdytowane.Ob[k] = c.ob;
      RondoWEdytowane.Rl[k] = RondoWEdytowane.Rp[k] = c.R;
      RondoWEdytowane.Szer[k] = c.szer;
    }
    Rozloz();
    const TRondoW& r = RondoWEdytowane;
    const Obwod o(kDomyslne);
    ASSERT_NEAR(r.PikMax, o.L, 1e-3);
    for (size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      const auto [P, t] = o.Punkt(r.PikWlotu[k]);
      const double az = std::atan2(t.y, t.x);
      // the arm axis: 10 m outside turned by the skew, to 1 m inside
      const V Q1 = P + 10.0 * V{std::cos(az + c.ob - kPi / 2), std::sin(az + c.ob - kPi / 2)};
      const V Q2 = P + V{std::cos(az + kPi / 2), std::sin(az + kPi / 2)};
      const V d = Jedn(Q2 - Q1), prawo{d.y, -d.x};
      for (int strona : {1, -1}) {
        const TLukWlotuW& l = strona > 0 ? r.LukP[k] : r.LukL[k];
        ASSERT_GT(l.R, 0.0);
        const V E1 = Q1 + (strona * c.szer / 2.0) * prawo, E2 = Q2 + (strona * c.szer / 2.0) * prawo;
        const V X{l.XS, l.YS};
        EXPECT_NEAR(o.Odleglosc(X), c.R, 2e-3);
        EXPECT_NEAR(OdlProstej(X, E1, E2), c.R, 2e-3);
        // the centre lies outside the ring and beyond the edge, away from the axis
        EXPECT_GT(Skal(X - P, V{t.y, -t.x}), 0.0);
        EXPECT_GT(strona * Skal(X - E1, prawo), 0.0);
        // the ring tangent and the edge tangent: start and end of the arc
        const V naRing = strona > 0 ? V{l.XP, l.YP} : V{l.XK, l.YK};
        const V naKraw = strona > 0 ? V{l.XK, l.YK} : V{l.XP, l.YP};
        EXPECT_NEAR(o.Odleglosc(naRing), 0.0, 2e-3);
        EXPECT_NEAR(OdlProstej(naKraw, E1, E2), 0.0, 2e-3);
        EXPECT_GE(l.KatKon, l.KatPocz);
        EXPECT_LT(l.KatKon - l.KatPocz, kPi);
        // the arc's points follow the drawing convention of angles
        EXPECT_NEAR(l.XP, l.XS - l.R * std::sin(l.KatPocz), 1e-9);
        EXPECT_NEAR(l.YK, l.YS + l.R * std::cos(l.KatKon), 1e-9);
        // the stored ring station is the station of the ring tangent
        const float pik = strona > 0 ? r.PikLukP[k] : r.PikLukL[k];
        EXPECT_NEAR(Dl(o.Punkt(pik).first - naRing), 0.0, 5e-3) << pik;
        // the edge station: where the unskewed edge meets the ring
        const float kr = strona > 0 ? r.PikKrawP[k] : r.PikKrawL[k];
        const V K = o.Punkt(kr).first;
        EXPECT_NEAR(Skal(K - P, t), strona * c.szer / 2.0, 5e-3);
      }
    }
  }
}

TEST_F(RondoW, AnArmAtStationZeroGetsItsLowerTangentNearTheRingEnd) {
  RondoWEdytowane.Rl[0] = 1.0f;
  Rozloz();
  const TRondoW& r = RondoWEdytowane;
  // the ring starts at (20, 9.5) heading north; the lower edge runs at y = 6.5, the arc's centre
  // 1 m outside the side x = 20 and 1 m below the edge: it touches the ring 4 m before the start
  EXPECT_NEAR(r.LukL[0].XS, 21.0, 1e-6);
  EXPECT_NEAR(r.LukL[0].YS, 5.5, 1e-6);
  EXPECT_NEAR(r.PikLukL[0], r.PikMax - 4.0, 1e-3);
  EXPECT_NEAR(r.PikKrawL[0], r.PikMax - 3.0, 1e-3);
  EXPECT_NEAR(r.PikKrawP[0], 3.0, 1e-3);
}

TEST_F(RondoW, ARadiusThatCannotBeFittedLeavesNoArc) {
  RondoWEdytowane.Rp[1] = 50.0f;
  Rozloz();
  EXPECT_EQ(RondoWEdytowane.LukP[1].R, 0.0);
  EXPECT_GT(RondoWEdytowane.LukL[1].R, 0.0);
}

TEST_F(RondoW, ClockwiseVerticesGiveTheSameRingWithTheArmsInside) {
  std::vector<std::array<double, 3>> cw(kDomyslne.rbegin(), kDomyslne.rend());
  Wierzcholki(cw);
  for (size_t k = 0; k < 5; ++k) {
    RondoWEdytowane.Rl[k] = RondoWEdytowane.Rp[k] = 1.0f;
    RondoWEdytowane.Szer[k] = 2.0f;
  }
  Rozloz();
  const TRondoW& r = RondoWEdytowane;
  EXPECT_EQ(r.StanTrasy.Ok, 1);
  EXPECT_NEAR(r.PikMax, Obwod(kDomyslne).L, 1e-3);
  // a found corner arc now lies inside the polygon
  int wewnatrz = 0;
  for (size_t k = 0; k < 4; ++k) {
    const TLukWlotuW& l = r.LukP[k];
    if (l.R > 0 && l.XS > 0 && l.XS < 20 && l.YS > 0 && l.YS < 20) ++wewnatrz;
  }
  EXPECT_GT(wewnatrz, 0);
}

TEST_F(RondoW, RingLevelsAreSortedAndPeriodicInTheRingLength) {
  ObliczRondoW();
  EXPECT_EQ(RzednaNaPikW(5.0f), -1.0);  // no levels
  TRondoW& r = RondoWEdytowane;
  r.Rzedne[0] = {104.0, 30.0};
  r.Rzedne[2] = {100.0, 10.0};
  r.Rzedne[4] = {99.0, -99999.0};  // a level without a station sorts first
  ObliczRondoW();
  ASSERT_EQ(RzedneObwoduW.size(), 3u);
  EXPECT_EQ(RzedneObwoduW[0].second, -99999.0);
  r.Rzedne[4] = {-9999.0, -9999.0};
  ObliczRondoW();
  const double L = r.PikMax;
  EXPECT_NEAR(RzednaNaPikW(20.0f), 102.0, 1e-5);
  // past the last level towards the first one a ring length further
  const double s = 40.0;
  EXPECT_NEAR(RzednaNaPikW(40.0f), 104.0 + (s - 30.0) * (100.0 - 104.0) / (10.0 + L - 30.0), 1e-4);
  EXPECT_NEAR(RzednaNaPikW(5.0f), 104.0 + (5.0 - (30.0 - L)) * (100.0 - 104.0) / (10.0 - (30.0 - L)), 1e-4);
  r.Rzedne[0] = {-9999.0, -9999.0};
  ObliczRondoW();
  EXPECT_EQ(RzednaNaPikW(55.0f), 100.0);  // one level: constant
}

TEST_F(RondoW, EnlargingMovesVerticesFromTheCentroidAndArmsAlongTheRing) {
  TRondoW& r = RondoWEdytowane;
  r.iWW = 5;
  const TRondoW przed = r;
  PowiekszRondoW(0.05);
  const V C{10.0, 10.0};  // the centroid of the defaults
  for (size_t i = 0; i < 4; ++i) {
    const V a{przed.Zalomy[i].PlanX, przed.Zalomy[i].PlanY}, b{r.Zalomy[i].PlanX, r.Zalomy[i].PlanY};
    EXPECT_NEAR(Dl(b - C), Dl(a - C) + 0.05, 1e-9);
    EXPECT_NEAR(Krzyz(a - C, b - C), 0.0, 1e-9);
    EXPECT_EQ(r.Zalomy[i].R, 6.0);
  }
  for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(r.PikWlotu[k] - przed.PikWlotu[k], 0.05 * (k + 1), 1e-5);
  ObrocRondoW(0.0125);
  for (size_t i = 0; i < 4; ++i) {
    const V b{r.Zalomy[i].PlanX, r.Zalomy[i].PlanY}, a{przed.Zalomy[i].PlanX, przed.Zalomy[i].PlanY};
    EXPECT_NEAR(std::atan2(Krzyz(a - C, b - C), Skal(a - C, b - C)), 0.0125, 1e-9);
  }
}

// ---- the mesh ---------------------------------------------------------------------------------

struct Troj {
  V p[3];
  double z[3];
};

std::vector<Troj> TrojkatyPROJ() {
  std::vector<Troj> w;
  for (int32_t i = 0; i < WspP.IloscTrojkatow; ++i) {
    const TRogiNMT t = WspP.Rogi(i);
    w.push_back({{{t.X1, t.Y1}, {t.X2, t.Y2}, {t.X3, t.Y3}}, {t.Z1, t.Z2, t.Z3}});
  }
  return w;
}

double Pole(const Troj& t) { return 0.5 * std::fabs(Krzyz(t.p[1] - t.p[0], t.p[2] - t.p[0])); }

// Two triangles overlap when no edge of either separates them (with a small tolerance).
bool Nakladaja(const Troj& a, const Troj& b) {
  for (const Troj* t : {&a, &b}) {
    for (int e = 0; e < 3; ++e) {
      const V d = t->p[(e + 1) % 3] - t->p[e];
      const V n{-d.y, d.x};
      auto zakres = [&](const Troj& u, double& lo, double& hi) {
        lo = 1e300;
        hi = -1e300;
        for (const V& p : u.p) {
          const double s = Skal(p, n) / Dl(n);
          lo = std::min(lo, s);
          hi = std::max(hi, s);
        }
      };
      double a0, a1, b0, b1;
      zakres(a, a0, a1);
      zakres(b, b0, b1);
      if (a1 <= b0 + 1e-6 || b1 <= a0 + 1e-6) return false;
    }
  }
  return true;
}

TEST_F(RondoW, MeshStripsThroatsAndNoOverlaps) {
  RondoWEdytowane.Opaska = 1;
  Rozloz();
  ASSERT_EQ(GenerujTrojkatyRondaW(), "");
  EXPECT_EQ(wlpro.AktywnyTeren, 2);
  EXPECT_EQ(wlpro.genTRASAPOL, 1);
  const std::vector<Troj> t = TrojkatyPROJ();
  ASSERT_GT(t.size(), 200u);
  // every point inside the ring lies on one of the strip lines: 4 of 1.125 m, then 2 of 0.75 m
  const Obwod o(kDomyslne);
  const std::vector<double> linie = {0, 1.125, 2.25, 3.375, 4.5, 5.25, 6.0};
  for (const Troj& a : t)
    for (const V& p : a.p) {
      if (!(p.x > 0.01 && p.x < 19.99 && p.y > 0.01 && p.y < 19.99)) continue;  // outside: arms
      const double d = o.Odleglosc(p);
      double best = 1e9;
      for (double l : linie) best = std::min(best, std::fabs(d - l));
      EXPECT_LT(best, 2e-3) << p.x << " " << p.y;
    }
  // a 6 m arm with triangles of 1.5 m: a throat of 4 x 4 nodes and 2 ring stations between the
  // axis and each edge
  EXPECT_EQ(SiatkaWezlow.Wiersze, 4);
  EXPECT_EQ(SiatkaWezlow.Kolumny, 4);
  const TRondoW& r = RondoWEdytowane;
  const int miedzy = static_cast<int>(std::count_if(PozycjeObwodu.begin(), PozycjeObwodu.end(), [&](float s) {
    return s > r.PikWlotu[1] + 1e-3 && s < r.PikKrawP[1] - 1e-3;
  }));
  EXPECT_EQ(miedzy, 2);
  // no two triangles overlap
  for (size_t i = 0; i < t.size(); ++i)
    for (size_t j = i + 1; j < t.size(); ++j) {
      bool blisko = true;
      for (int q = 0; q < 2; ++q) {
        const double lo1 = std::min({q ? t[i].p[0].y : t[i].p[0].x, q ? t[i].p[1].y : t[i].p[1].x, q ? t[i].p[2].y : t[i].p[2].x});
        const double hi1 = std::max({q ? t[i].p[0].y : t[i].p[0].x, q ? t[i].p[1].y : t[i].p[1].x, q ? t[i].p[2].y : t[i].p[2].x});
        const double lo2 = std::min({q ? t[j].p[0].y : t[j].p[0].x, q ? t[j].p[1].y : t[j].p[1].x, q ? t[j].p[2].y : t[j].p[2].x});
        const double hi2 = std::max({q ? t[j].p[0].y : t[j].p[0].x, q ? t[j].p[1].y : t[j].p[1].x, q ? t[j].p[2].y : t[j].p[2].x});
        if (hi1 < lo2 || hi2 < lo1) blisko = false;
      }
      if (blisko) {
        EXPECT_FALSE(Nakladaja(t[i], t[j])) << i << " " << j;
      }
    }
  // the same surface a second time
  ASSERT_EQ(GenerujTrojkatyRondaW(), "");
  const std::vector<Troj> t2 = TrojkatyPROJ();
  ASSERT_EQ(t2.size(), t.size());
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t2[i].p[1].x, t[i].p[1].x);
}

TEST_F(RondoW, CarriagewayAreaIsLengthTimesWidthLessPiWidthSquared) {
  Rozloz();
  ASSERT_EQ(GenerujTrojkatyRondaW(), "");
  const Obwod o(kDomyslne);
  const double w = 4.5, R = 6.0, L = o.L;
  // the ring as a dense polygon: a triangle of the band has its centroid inside
  std::vector<V> pierscien;
  for (double s = 0; s < L; s += 0.01) pierscien.push_back(o.Punkt(s).first);
  auto wewnatrz = [&](V q) {
    bool w = false;
    for (size_t i = 0, j = pierscien.size() - 1; i < pierscien.size(); j = i++) {
      const V& a = pierscien[i];
      const V& b = pierscien[j];
      if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) w = !w;
    }
    return w;
  };
  double pole = 0;
  for (const Troj& t : TrojkatyPROJ())
    if (wewnatrz((1.0 / 3) * (t.p[0] + t.p[1] + t.p[2]))) pole += Pole(t);
  // the chords of the fillet band: at most (1 - sin(a) / a) of it, a the largest chord angle
  const double a = 1.5 / R;
  const double blad = 0.5 * (R * R - (R - w) * (R - w)) * 2 * kPi * (1 - std::sin(a) / a);
  EXPECT_NEAR(pole, L * w - kPi * w * w, blad);
}

TEST_F(RondoW, IntermediateStationsSkipShortGapsAndPassTheRingEnd) {
  ObliczRondoW();
  TRondoW& r = RondoWEdytowane;
  const double L = r.PikMax;
  PozycjeObwodu.clear();
  DodajPozycjePosrednieW(4, 10.0, 10.2);  // within 0.2 m
  EXPECT_TRUE(PozycjeObwodu.empty());
  r.PikLukL[3] = static_cast<float>(L - 5.0);
  r.PikLukP[0] = 5.0f;
  DodajPozycjePosrednieW(5, L - 2.5, 2.5);
  const std::vector<double> ma = {L - 1.5, L - 0.5, 0.5, 1.5, 2.5};
  ASSERT_EQ(PozycjeObwodu.size(), ma.size());
  for (size_t i = 0; i < ma.size(); ++i) EXPECT_NEAR(PozycjeObwodu[i], ma[i], 1e-3);
}

TEST_F(RondoW, AFailedRingCheckLeavesTheDesignSurface) {
  WspP.DodajPunkt(testy::Pkt(1, 2, 3));
  Wierzcholki({{0, 0, 8}, {10, 0, 8}, {10, 10, 8}, {0, 10, 8}});  // fillets overlap
  const std::string k = GenerujTrojkatyRondaW();
  EXPECT_EQ(k.rfind("Zachodzi luk ", 0), 0u) << k;
  EXPECT_EQ(WspP.IloscPunktow, 1);
  EXPECT_EQ(WspP.IloscTrojkatow, 0);
}

TEST_F(RondoW, MissingMouthLevelsAreZeroAndAMissingArcLeavesItsArmOut) {
  for (auto& z : RondoWEdytowane.Zalomy) {
    z.PlanX += 1000;
    z.PlanY += 1000;
  }
  for (auto& q : RondoWEdytowane.Rzedne) q = {-9999.0, -9999.0};
  RondoWEdytowane.Rzedne[0] = {100.0, 0.0};
  RondoWEdytowane.Rp[2] = 50.0f;  // no corner arc
  Rozloz();
  ASSERT_EQ(RondoWEdytowane.LukP[2].R, 0.0);
  ASSERT_EQ(GenerujTrojkatyRondaW(), "");
  ASSERT_GT(WspP.IloscPunktow, 0);
  int zera = 0;
  for (int32_t i = 0; i < WspP.IloscPunktow; ++i) {
    const TPunktNMT& p = WspP.Punkty[static_cast<size_t>(i)];
    EXPECT_GT(p.Z, -999.0);
    EXPECT_LT(std::hypot(p.X - 1010, p.Y - 1010), 30.0) << p.X << " " << p.Y;
    if (p.Z == 0.0) ++zera;
  }
  EXPECT_GT(zera, 0);  // the mouths
}

// ---- outlines and pick --------------------------------------------------------------------------

TEST_F(RondoW, OutlinesSplitTheRingEdgeAtTheArmOnStationZero) {
  Rozloz();
  ListaRondW.Dodaj(RondoWEdytowane);
  RondoWEdytowane.Ozn = "drugie";
  ObliczRondaW();
  // the outer edge between the arms: no piece of it crosses the mouth of arm 1 at (20, 9.5)
  for (const TOdcinek& o : KrawedzieRondW) {
    if (std::fabs(o.X1 - 20) < 1e-6 && std::fabs(o.X2 - 20) < 1e-6) {
      const double lo = std::min(o.Y1, o.Y2), hi = std::max(o.Y1, o.Y2);
      EXPECT_FALSE(lo < 9.5 && hi > 9.5) << lo << " " << hi;
    }
  }
  EXPECT_FALSE(LukiRondW.empty());
  // the work record holds the last stored roundabout afterwards
  EXPECT_EQ(RondoWEdytowane.Ozn, ListaRondW[0].Ozn);
  ListaRondW.Oproznij();
  ObliczRondaW();
  EXPECT_TRUE(KrawedzieRondW.empty());
  EXPECT_TRUE(LukiRondW.empty());
}

TEST_F(RondoW, PickByCentroidInWholePixels) {
  SrodekWidokuX = 0;
  SrodekWidokuY = 0;
  SkalaWidoku = 1000;  // 1 m = 1 px
  PolSzerokosci = 500;
  PolWysokosci = 500;
  EXPECT_EQ(WskazRondoW(EkranX(10), EkranY(10)), -1);  // empty list
  ListaRondW.Dodaj(RondoWEdytowane);                 // centroid (10, 10)
  const int32_t x0 = EkranX(10), y0 = EkranY(10);
  EXPECT_EQ(WskazRondoW(x0 + 30, y0), 0);
  EXPECT_EQ(WskazRondoW(x0 + 50, y0), 0);
  EXPECT_EQ(WskazRondoW(x0 + 51, y0), -1);
  // two at 20.4 and 20.2 px: the first stays, the second would have to be under 20 px
  for (auto& z : ListaRondW[0].Zalomy) z.PlanY += 4.0;  // centroid (10, 14)
  TRondoW b = RondoWEdytowane;
  for (auto& z : b.Zalomy) {
    z.PlanX += 40.0;
    z.PlanY -= 3.0;
  }
  ListaRondW.Dodaj(b);  // centroid (50, 7)
  EXPECT_EQ(WskazRondoW(EkranX(30), EkranY(10)), 0);
  std::swap(ListaRondW[0], ListaRondW[1]);
  EXPECT_EQ(WskazRondoW(EkranX(30), EkranY(10)), 0);  // again the first in the list
  // the centre snap: under 20 px both ways
  TPunktWskazany p;
  NajblizszySrodekRondaW(EkranX(50) + 19, EkranY(7), p);
  EXPECT_EQ(p.Znaleziony, 1);
  EXPECT_EQ(p.X, 50.0);
  TPunktWskazany q;
  NajblizszySrodekRondaW(EkranX(50) + 20, EkranY(7), q);
  EXPECT_EQ(q.Znaleziony, 0);
}

}  // namespace
}  // namespace pelago
