// The circular roundabout: geometry against distances computed here, the ring levels, the mesh
// (no overlaps, ring area, radial steps, fans), the list and the picks in screen pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/platform/dialogs.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Wektor {
  double x, y;
};

// Signed distance of p from the line through a in direction k: positive to the right.
double OdProstej(double px, double py, double ax, double ay, double k) {
  return (px - ax) * std::sin(k) - (py - ay) * std::cos(k);
}

double Odl(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

class Rondo : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ListaRond.Oproznij();
    GenRondo.UstawDomyslne(RondoEdytowane);
    RondoEdytowane.Ob.fill(0.0f);
    RondoEdytowane.Opaska = 0;
  }
  TRondo Policz(const TRondo& r) {
    TRondo w;
    GenRondo.ObliczRondo(r, w);
    return w;
  }
};

TEST_F(Rondo, CornerArcsTouchTheRingAndTheEntryEdges) {
  for (const float skos : {0.0f, 0.0005f, 0.2f}) {
    SCOPED_TRACE(skos);
    TRondo we = RondoEdytowane;
    we.SrodekX = 100.0;
    we.SrodekY = -50.0;
    we.Ob.fill(skos);
    const TRondo r = Policz(we);
    const double cx = we.SrodekX, cy = we.SrodekY;
    const double efektywny = std::fabs(skos) >= 0.001 ? skos : 0.0;
    for (size_t i = 0; i < 4; ++i) {
      const double k = we.Kat[i], w = we.Szer[i];
      const double ax = cx + we.Rz * std::cos(k), ay = cy + we.Rz * std::sin(k);
      const double kier = k + efektywny;  // the axis turned about its ring point
      EXPECT_NEAR(r.OsPierscien[i].X, ax, 1e-4);
      EXPECT_NEAR(r.OsPierscien[i].Y, ay, 1e-4);
      EXPECT_NEAR(r.OsKoniec[i].X, ax + we.L[i] * std::cos(kier), 1e-4);
      EXPECT_NEAR(r.OsKoniec[i].Y, ay + we.L[i] * std::sin(kier), 1e-4);
      // clockwise side (right of the outward axis): +1; counter-clockwise: -1
      for (const int s : {+1, -1}) {
        const TLukWlotu& l = s > 0 ? r.LukL[i] : r.LukP[i];
        const double R = s > 0 ? we.Rl[i] : we.Rp[i];
        ASSERT_NEAR(l.R, R, 1e-6);
        EXPECT_NEAR(Odl(l.Sx, l.Sy, cx, cy), we.Rz + R, 1e-4);
        EXPECT_NEAR(OdProstej(l.Sx, l.Sy, ax, ay, kier), s * (w / 2 + R), 1e-4);
        const TPunktXY2 pier = s > 0 ? l.P1 : l.P0, kraw = s > 0 ? l.P0 : l.P1;
        EXPECT_NEAR(Odl(pier.X, pier.Y, cx, cy), we.Rz, 1e-4);
        EXPECT_NEAR(Odl(pier.X, pier.Y, l.Sx, l.Sy), R, 1e-4);
        EXPECT_NEAR(OdProstej(kraw.X, kraw.Y, ax, ay, kier), s * w / 2, 1e-4);
        EXPECT_NEAR(Odl(kraw.X, kraw.Y, l.Sx, l.Sy), R, 1e-4);
        EXPECT_LE(l.A0, l.A1);
        EXPECT_LT(l.A1 - l.A0, kPi);
      }
      EXPECT_EQ(r.KrawL[i], r.LukL[i].P0);
      EXPECT_EQ(r.KrawP[i], r.LukP[i].P1);
      // arm ends: half the width on either side of the arm's end, counter-clockwise side right
      // of the walk towards the ring
      EXPECT_NEAR(Odl(r.KoniecP[i].X, r.KoniecP[i].Y, r.OsKoniec[i].X, r.OsKoniec[i].Y), w / 2, 1e-4);
      EXPECT_NEAR(OdProstej(r.KoniecP[i].X, r.KoniecP[i].Y, ax, ay, kier), -w / 2, 1e-4);
      EXPECT_NEAR(OdProstej(r.KoniecL[i].X, r.KoniecL[i].Y, ax, ay, kier), w / 2, 1e-4);
    }
    EXPECT_EQ(r.nWszerz, (std::array<int32_t, 5>{3, 3, 3, 3, 3}));
  }
}

TEST_F(Rondo, ThroatDivisionsFromTheFirstEntry) {
  // defaults: edge points at (sqrt(17^2 - 8^2), +-3) = (15, +-3), midpoint 3 m past the ring
  const TRondo r = Policz(RondoEdytowane);
  EXPECT_EQ(r.nWzdluz, static_cast<int32_t>(std::trunc((15.0 - 12.0) / 1.5)) + 1);
  // a narrower dp on the first entry only changes nWszerz of that width
  TRondo we = RondoEdytowane;
  we.Szer[0] = 9.5f;
  EXPECT_EQ(Policz(we).nWszerz[0], static_cast<int32_t>(std::trunc(9.5 / 2 / 1.5)) + 1);
}

TEST_F(Rondo, FirstRingEndRaisedAboveTheLastEntry) {
  TRondo we = RondoEdytowane;
  we.iWW = 2;
  we.Kat[0] = static_cast<float>(40.0 * kPi / 180.0);
  we.Kat[1] = static_cast<float>(300.0 * kPi / 180.0);
  const TRondo r = Policz(we);
  // the ring end lies the arc centre's angle off the axis: atan((w/2 + R) / sqrt((Rz+R)^2 - (w/2+R)^2))
  const double d = std::atan2(8.0, 15.0);
  EXPECT_NEAR(r.KatL[0], 40.0 * kPi / 180.0 - d + 2 * kPi, 1e-5);
  EXPECT_NEAR(r.KatP[1], 300.0 * kPi / 180.0 + d, 1e-5);
  // the defaults leave it: 0 - d lies above 270 + d
  const TRondo s = Policz(RondoEdytowane);
  EXPECT_NEAR(s.KatL[0], 2 * kPi - d, 1e-5);
}

TEST_F(Rondo, RingLevelsSortedStableAndInterpolatedAcrossTheFullTurn) {
  TRondo we = RondoEdytowane;
  const std::array<TRzednaObwodu, 6> wiersze{{{101, 90}, {100, 0}, {-99999, 45}, {103, 270}, {102, 180}, {104.5, 90}}};
  std::copy(wiersze.begin(), wiersze.end(), we.Rzedne.begin());
  Policz(we);
  ASSERT_EQ(RzedneObwodu.size(), 5u);
  const double katy[] = {0, 90, 90, 180, 270}, z[] = {100, 101, 104.5, 102, 103};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(RzedneObwodu[i].Kat, katy[i]);
    EXPECT_EQ(RzedneObwodu[i].Z, z[i]);
  }
  struct Przypadek {
    std::vector<TRzednaObwodu> pary;
    double kat, z;
  };
  const Przypadek przypadki[] = {
      {{{100, 0}, {102, 180}}, 270, 101},
      {{{100, 0}, {102, 180}}, 90, 101},
      {{{100, 0}, {102, 180}}, 370, 100 + 2.0 * 10 / 180},  // a raised ring end: past a full turn
      {{{100, 30}, {104, 330}}, 0, 102},                     // below the first: across 360
      {{{107.5, 60}}, 200, 107.5},
      {{}, 10, -1},
  };
  for (const Przypadek& p : przypadki) {
    RzedneObwodu = p.pary;
    EXPECT_NEAR(GenRondo.RzednaObwodu(p.kat), p.z, 1e-9) << p.kat;
  }
}

TEST_F(Rondo, AnEntryWiderThanTheRingHasNoCornerArcs) {
  const TLukWlotu l = GenRondo.ObliczLukLewy(5, 40, 0, 0, 12, 0, 0);
  const TLukWlotu p = GenRondo.ObliczLukPrawy(5, 40, 0, 0, 12, 0, 0);
  EXPECT_EQ(l.R, 0.0);
  EXPECT_EQ(p.R, 0.0);
  RondoEdytowane.Szer[0] = 40;
  GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
  EXPECT_EQ(RondoEdytowane.LukL[0].R, 0.0);
  EXPECT_GT(RondoEdytowane.LukL[1].R, 0.0);
  // meshed without the two corner zones: no node lies on the missing arcs' circles
  EXPECT_GT(GenRondo.ObliczTrojkaty(), 0);
}

TEST_F(Rondo, AnAxisParallelToItsEdgePointsHasNoThroat) {
  GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
  TRondo& r = RondoEdytowane;
  r.KrawL[0] = {r.OsPierscien[0].X, r.OsPierscien[0].Y - 3};
  r.KrawP[0] = {r.OsKoniec[0].X, r.OsKoniec[0].Y - 3};
  NMT.Oproznij();
  EXPECT_EQ(GenRondo.TrojkatyWlotu(1), 0);
  EXPECT_EQ(NMT.IloscTrojkatow, 0);
  EXPECT_GT(GenRondo.TrojkatyWlotu(2), 0);
}

// ---- mesh ------------------------------------------------------------------------------------

struct Troj {
  std::array<Wektor, 3> p;
};

std::vector<Troj> Trojkaty(const TZbiorNMT& z) {
  std::vector<Troj> v;
  for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
    const TRogiNMT t = z.Rogi(i);
    v.push_back({{{{t.X1, t.Y1}, {t.X2, t.Y2}, {t.X3, t.Y3}}}});
  }
  return v;
}

double Pole(const Troj& t) {
  return 0.5 * std::fabs((t.p[1].x - t.p[0].x) * (t.p[2].y - t.p[0].y) -
                         (t.p[2].x - t.p[0].x) * (t.p[1].y - t.p[0].y));
}

// Separating axes: the edge normals of both triangles; interiors overlap when no axis
// separates them by more than a small tolerance.
bool NakladajaSie(const Troj& a, const Troj& b) {
  for (const Troj* t : {&a, &b})
    for (int e = 0; e < 3; ++e) {
      const Wektor p = t->p[static_cast<size_t>(e)], q = t->p[static_cast<size_t>((e + 1) % 3)];
      const double nx = q.y - p.y, ny = p.x - q.x;
      const double dl = std::hypot(nx, ny);
      if (dl == 0) continue;
      double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
      for (const Wektor& v : a.p) {
        const double s = (v.x * nx + v.y * ny) / dl;
        amin = std::min(amin, s);
        amax = std::max(amax, s);
      }
      for (const Wektor& v : b.p) {
        const double s = (v.x * nx + v.y * ny) / dl;
        bmin = std::min(bmin, s);
        bmax = std::max(bmax, s);
      }
      if (amax <= bmin + 1e-6 || bmax <= amin + 1e-6) return false;
    }
  return true;
}

int32_t Nakladki(const std::vector<Troj>& v) {
  int32_t n = 0;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j)
      if (NakladajaSie(v[i], v[j])) ++n;
  return n;
}

TEST_F(Rondo, DefaultMeshHasNoOverlapsAndTheRingSteps) {
  RondoEdytowane.Opaska = 1;
  const int32_t n = GenRondo.ObliczTrojkaty();
  ASSERT_GT(n, 0);
  EXPECT_EQ(WspP.IloscTrojkatow, n);  // the design surface replaced by the mesh
  EXPECT_EQ(wlpro.genTRASAPOL, 1);
  EXPECT_EQ(wlP.rWarstwice, 0);
  EXPECT_EQ(Nakladki(Trojkaty(WspP)), 0);
  // ring nodes: the apron in 2 steps of 1.5 from 9 to 6, the carriageway halves in 2 steps of
  // 0.75 each
  const std::array<double, 6> promienie{6.0, 7.5, 9.0, 9.75, 10.5, 11.25};
  int32_t wPierscieniu = 0;
  for (int32_t i = 0; i < WspP.IloscPunktow; ++i) {
    const TPunktNMT& p = WspP.Punkty[static_cast<size_t>(i)];
    const double r = std::hypot(p.X, p.Y);
    if (r > 11.99) continue;
    ++wPierscieniu;
    const bool znany = std::any_of(promienie.begin(), promienie.end(),
                                   [r](double q) { return std::fabs(q - r) < 1e-3; });
    EXPECT_TRUE(znany) << r;
  }
  EXPECT_GT(wPierscieniu, 0);
}

TEST_F(Rondo, RingAreaFromItsPositions) {
  for (const uint8_t opaska : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(opaska));
    RondoEdytowane.Opaska = opaska;
    GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
    NMT.Oproznij();
    GenRondo.TrojkatyPierscienia(RondoEdytowane.dp, RondoEdytowane.dp);
    const TRondo& r = RondoEdytowane;
    const double wew = opaska ? r.Ro : r.Rw;
    double suma = 0.0, maks = 0.0;
    for (int32_t k = 1; k < PikiPodzialu.Ilosc; ++k) {
      const double d = (static_cast<double>(PikiPodzialu[k]) - PikiPodzialu[k - 1]) / r.Rs;
      suma += std::sin(d);
      maks = std::max(maks, std::fabs(std::remainder(d, 2 * kPi)));
    }
    double pole = 0.0, poleWew = 0.0;
    for (const Troj& t : Trojkaty(NMT)) {
      pole += Pole(t);
      for (const Wektor& v : t.p) EXPECT_GE(std::hypot(v.x, v.y), wew - 1e-6);
      const double sx = (t.p[0].x + t.p[1].x + t.p[2].x) / 3, sy = (t.p[0].y + t.p[1].y + t.p[2].y) / 3;
      if (std::hypot(sx, sy) < r.Rw) poleWew += Pole(t);
    }
    EXPECT_NEAR(pole, 0.5 * (r.Rz * r.Rz - wew * wew) * suma, 1e-3);
    const double kolo = kPi * (r.Rz * r.Rz - wew * wew);
    EXPECT_LE(pole, kolo);
    EXPECT_GE(pole, kolo * (1 - maks * maks / 6));
    EXPECT_EQ(poleWew > 0, opaska == 1);
  }
}

TEST_F(Rondo, EachCornerFanHasNSquaredTriangles) {
  GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
  const TRondo& r = RondoEdytowane;
  const int32_t n = r.nWzdluz;
  NMT.Oproznij();
  const TPunktXYZ T{r.KrawL[0].X, r.KrawL[0].Y, 0};
  const double k = std::atan2(T.Y, T.X);
  const TPunktXYZ Uu{r.Rz * std::cos(k), r.Rz * std::sin(k), 0};
  for (int32_t m : {1, 2, n}) {
    NMT.Oproznij();
    const int32_t ile = GenRondo.TrojkatyLukuLewego(m, T, Uu, r.Naw, r.LukL[0], 0.0);
    // n squared per fan; near the ring end the zone thins to the arc's touching point, where
    // the TIN rules may refuse a sliver
    EXPECT_LE(ile, 2 * m * m);
    EXPECT_GE(ile, 2 * m * m - 2 * (m - 1));
    EXPECT_EQ(Nakladki(Trojkaty(NMT)), 0);
    // the fans meet at the arc's middle and at U; they start at T and at the arc's ring end
    const TLukWlotu& l = r.LukL[0];
    const double s = (l.A0 + l.A1) / 2;
    for (const Wektor& v : {Wektor{T.X, T.Y}, Wektor{Uu.X, Uu.Y}, Wektor{l.P1.X, l.P1.Y},
                            Wektor{l.Sx + l.R * std::cos(s), l.Sy + l.R * std::sin(s)}}) {
      bool jest = false;
      for (int32_t i = 0; i < NMT.IloscPunktow; ++i)
        jest = jest || Odl(NMT.Punkty[static_cast<size_t>(i)].X, NMT.Punkty[static_cast<size_t>(i)].Y, v.x, v.y) < 1e-6;
      EXPECT_TRUE(jest) << v.x << " " << v.y;
    }
  }
}

TEST_F(Rondo, OverlappingCornerArcsDropTheFirstRingEnd) {
  TRondo& r = RondoEdytowane;
  // entry 2's clockwise ring end (53 - 28.07 degrees) falls before entry 1's
  // counter-clockwise ring end (28.07 degrees)
  r.Kat[1] = static_cast<float>(53.0 * kPi / 180.0);
  GenRondo.ObliczRondo(r, r);
  NMT.Oproznij();
  GenRondo.TrojkatyPierscienia(r.dp, r.dp);
  const double koniec = std::atan2(8.0, 15.0);
  const double obwod = 2 * kPi;
  for (int32_t k = 0; k < PikiPodzialu.Ilosc; ++k) {
    const double a = std::fmod(PikiPodzialu[k] / r.Rs, obwod);
    EXPECT_GT(std::fabs(a - koniec), 1e-4) << k;
  }
  // no step backwards along the ring
  for (int32_t k = 1; k < PikiPodzialu.Ilosc; ++k)
    EXPECT_GE(std::sin((static_cast<double>(PikiPodzialu[k]) - PikiPodzialu[k - 1]) / r.Rs), -1e-6) << k;
}

TEST_F(Rondo, EntryMouthLevelsAndRingLevelsReachTheNodes) {
  TRondo& r = RondoEdytowane;
  r.Rzedne[0] = {100, 0};
  r.Rzedne[1] = {102, 180};
  r.ZWlotu[0] = {99.5f, 99.0f, 98.5f};
  GenRondo.ObliczTrojkaty();
  // every ring node: the outer edge's level plus the fall towards the centre
  for (int32_t i = 0; i < WspP.IloscPunktow; ++i) {
    const TPunktNMT& p = WspP.Punkty[static_cast<size_t>(i)];
    const double rho = std::hypot(p.X, p.Y);
    if (rho > 11.99) continue;
    double kat = std::atan2(p.Y, p.X) * 180 / kPi;
    if (kat < 0) kat += 360;
    const double brzeg = kat <= 180 ? 100 + 2 * kat / 180 : 102 - 2 * (kat - 180) / 180;
    EXPECT_NEAR(p.Z, brzeg + (12 - rho) * 0.02, 1e-3);
  }
  // the mouth of entry 1: its three levels at the edge points and on the axis
  auto z = [](double x, double y) {
    for (int32_t i = 0; i < WspP.IloscPunktow; ++i)
      if (Odl(WspP.Punkty[static_cast<size_t>(i)].X, WspP.Punkty[static_cast<size_t>(i)].Y, x, y) < 0.01)
        return WspP.Punkty[static_cast<size_t>(i)].Z;
    return -1.0;
  };
  EXPECT_NEAR(z(15, 3), 99.5, 1e-6);
  EXPECT_NEAR(z(15, 0), 99.0, 1e-6);
  EXPECT_NEAR(z(15, -3), 98.5, 1e-6);
}

// ---- list and picks ------------------------------------------------------------------------

TEST_F(Rondo, DeletingTheSecondOfThreeRenumbers) {
  for (int i = 0; i < 3; ++i) {
    RondoEdytowane.Ozn = "R" + std::to_string(i + 1);
    GenRondo.DodajRondo();
  }
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  std::string k = "bez zmian";
  port.AnswerNo();
  GenRondo.UsunRondo(1, k);
  EXPECT_EQ(k, "Nie ma ronda o wskazanym numerze");
  EXPECT_EQ(ListaRond.Ilosc, 3);
  port.AnswerYes();
  GenRondo.UsunRondo(1, k);
  ASSERT_EQ(port.Asked().size(), 2u);
  EXPECT_EQ(port.Asked()[1].text, "Potwierdz usuwanie ronda nr 2");
  EXPECT_EQ(k, "Usunięto rondo nr 2");
  ASSERT_EQ(ListaRond.Ilosc, 2);
  EXPECT_EQ(ListaRond[1].Ozn, "R3");
  k = "bez zmian";
  GenRondo.UsunRondo(2, k);  // outside the list: nothing, no question
  EXPECT_EQ(k, "bez zmian");
  EXPECT_EQ(port.Asked().size(), 2u);
}

TEST_F(Rondo, PicksByTheMiddleCircleAndSnapsToCentres) {
  SkalaWidoku = 1000.0;  // one metre a pixel
  SrodekWidokuX = SrodekWidokuY = 0.0;
  PolSzerokosci = PolWysokosci = 500.0;
  RondoEdytowane.Rs = 100.0f;
  GenRondo.DodajRondo();
  const int32_t sx = EkranX(0.0), sy = EkranY(0.0);
  const int32_t rp = EkranX(100.0) - sx;
  struct Przypadek {
    int32_t poza;
    int32_t wynik;
  };
  for (const Przypadek& p : {Przypadek{30, 0}, Przypadek{50, 0}, Przypadek{51, -1}, Przypadek{60, -1},
                             Przypadek{-50, 0}})
    EXPECT_EQ(GenRondo.WskazRondo(sx + rp + p.poza, sy), p.wynik) << p.poza;
  // two rings: 10 px off the first, 25 px off the second: the first
  RondoEdytowane.SrodekX = 300.0;
  RondoEdytowane.Rs = 165.0f;
  GenRondo.DodajRondo();
  EXPECT_EQ(GenRondo.WskazRondo(sx + rp + 10, sy), 0);
  // 10 px off the second only
  EXPECT_EQ(GenRondo.WskazRondo(EkranX(300.0 - 175.0), sy), 1);
  TPunktWskazany w;
  GenRondo.NajblizszySrodek(EkranX(300.0) + 19, EkranY(0.0) - 19, w);
  EXPECT_EQ(w.Znaleziony, 1);
  EXPECT_EQ(w.X, 300.0);
  EXPECT_EQ(w.Rodzaj, 'C');
  EXPECT_EQ(w.Indeks, -1);
  EXPECT_EQ(w.Odleglosc, static_cast<int32_t>(std::trunc(std::hypot(19.0, 19.0))));
  GenRondo.NajblizszySrodek(EkranX(300.0) + 20, EkranY(0.0), w);
  EXPECT_EQ(w.Znaleziony, 0);
  ListaRond.Oproznij();
  GenRondo.NajblizszySrodek(sx, sy, w);
  EXPECT_EQ(w.Znaleziony, 0);
  EXPECT_EQ(GenRondo.WskazRondo(sx, sy), -1);
}

}  // namespace
}  // namespace pelago
