// Cut and fill: overlay cases, the volume step and an independent volume check against
// closed-form wedges and a polygon clip computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "common/runtime/watki.h"
#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/wykop_nasyp.h"
#include "pomoc_testow.h"
#include "troj2z_pomoc.h"

namespace pelago {
namespace {


// Sutherland-Hodgman clip of a convex polygon by a counter-clockwise convex polygon.
std::vector<XY> Przytnij(std::vector<XY> p, std::vector<XY> okno) {
  auto pole2 = [](const std::vector<XY>& w) {
    double s = 0;
    for (size_t i = 0; i < w.size(); ++i) {
      const XY& a = w[i];
      const XY& b = w[(i + 1) % w.size()];
      s += a.x * b.y - b.x * a.y;
    }
    return s;
  };
  if (pole2(okno) < 0) std::reverse(okno.begin(), okno.end());
  for (size_t k = 0; k < okno.size() && !p.empty(); ++k) {
    const XY a = okno[k], b = okno[(k + 1) % okno.size()];
    auto wew = [&](const XY& q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) >= 0; };
    auto cut = [&](const XY& s, const XY& e) {
      const double d1 = (b.x - a.x) * (s.y - a.y) - (b.y - a.y) * (s.x - a.x);
      const double d2 = (b.x - a.x) * (e.y - a.y) - (b.y - a.y) * (e.x - a.x);
      const double t = d1 / (d1 - d2);
      return XY{s.x + t * (e.x - s.x), s.y + t * (e.y - s.y)};
    };
    std::vector<XY> w;
    for (size_t i = 0; i < p.size(); ++i) {
      const XY s = p[(i + p.size() - 1) % p.size()], e = p[i];
      if (wew(e)) {
        if (!wew(s)) w.push_back(cut(s, e));
        w.push_back(e);
      } else if (wew(s)) {
        w.push_back(cut(s, e));
      }
    }
    p = w;
  }
  return p;
}

double Shoelace(const std::vector<XY>& w) {
  double s = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const XY& a = w[i];
    const XY& b = w[(i + 1) % w.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2;
}

TWsp9 T9(XY a, XY b, XY c, double z = 100) { return {a.x, a.y, z, b.x, b.y, z, c.x, c.y, z}; }

double SumaPol() {
  double s = 0;
  for (const TTroj2Z& t : Troj2Z) s += t.Pole;
  return s;
}

class Troj2ZTest : public ::testing::Test {
 protected:
  void SetUp() override { testy::CzystyModel(); }
};

struct Przypadek {
  const char* nazwa;
  std::vector<XY> e, d;
  const char* kod;
  int trojkatow;
};

TEST_F(Troj2ZTest, OverlayCasesGiveTheirCodeTriangleCountAndTheClippedArea) {
  const std::vector<XY> E = {{0, 0}, {10, 0}, {0, 10}};
  const std::vector<Przypadek> tabela = {
      {"design inside", E, {{1, 1}, {3, 1}, {1, 3}}, "3X0", 1},
      {"existing inside", {{1, 1}, {3, 1}, {1, 3}}, E, "X30", 1},
      {"identical", E, E, "3X0", 1},
      {"shared edge", E, {{10, 0}, {0, 10}, {10, 10}}, "220", 0},
      {"shared vertex", E, {{10, 0}, {20, 0}, {10, 10}}, "110", 0},
      {"tip across an edge", E, {{5, 2}, {4, -3}, {6, -3}}, "102", 1},
      {"vertex, vertex, crossing", E, {{5, 0}, {-5, 0}, {-5, 10}}, "111", 1},
      {"band across", E, {{-5, 2}, {20, 2}, {-5, 6}}, "004", 2},
      {"corner cut out", E, {{2, 2}, {3, -1}, {-1, 3}}, "104", 3},
      {"square overlap", E, {{1, 1}, {1, -5}, {-5, 1}}, "112", 2},
      {"star", {{0, 0}, {12, 0}, {6, 10}}, {{12, 20.0 / 3}, {0, 20.0 / 3}, {6, -10.0 / 3}}, "006", 4},
  };
  for (const Przypadek& p : tabela) {
    Troj2Z.Oproznij();
    PrzetnijTrojkaty(T9(p.e[0], p.e[1], p.e[2]), T9(p.d[0], p.d[1], p.d[2]), {}, {});
    EXPECT_EQ(OstatniPrzypadekTroj2Z(), p.kod) << p.nazwa;
    EXPECT_EQ(Troj2Z.Ilosc, p.trojkatow) << p.nazwa;
    EXPECT_NEAR(SumaPol(), Shoelace(Przytnij(p.d, p.e)), 1e-6) << p.nazwa;
    for (const TTroj2Z& t : Troj2Z) EXPECT_EQ(std::string(t.Przypadek.data()), p.kod) << p.nazwa;
  }
}

// An existing edge within 0.001 of parallel to the second axis crossed by steep design edges:
// the overlay is the clipped polygon, whichever corner the edge starts at (the crossings lie
// on the edge's own line, not at its first corner's first coordinate, from which the steep
// edges would carry them centimetres along).
TEST_F(Troj2ZTest, ANearlyNorthSouthEdgeCrossesSteepEdgesOnItsLine) {
  const std::vector<XY> d = {{0.05, 5}, {-0.05, 2}, {-0.3, 8}};
  for (const std::vector<XY>& e : {std::vector<XY>{{0, 0}, {10, 0}, {0.0009, 10}},
                                   std::vector<XY>{{0.0009, 10}, {0, 0}, {10, 0}},
                                   std::vector<XY>{{10, 0}, {0.0009, 10}, {0, 0}}}) {
    Troj2Z.Oproznij();
    PrzetnijTrojkaty(T9(e[0], e[1], e[2]), T9(d[0], d[1], d[2]), {}, {});
    EXPECT_NEAR(SumaPol(), Shoelace(Przytnij(d, e)), 1e-6) << e[0].x << " " << e[0].y;
    for (const TTroj2Z& t : Troj2Z) {
      for (const TPunkt2Z& p : t.P) EXPECT_GE(p.X, 0.0009 * p.Y / 10 - 1e-9) << p.X << " " << p.Y;
    }
  }
}

TEST_F(Troj2ZTest, CrossingPointsCarryBothPlanes) {
  // Existing plane z = 100 + x, design z = 50 + y.
  const TWsp9 e = {0, 0, 100, 10, 0, 110, 0, 10, 100};
  const TWsp9 d = {5, 2, 52, 4, -3, 47, 6, -3, 47};
  PrzetnijTrojkaty(e, d, {}, {});
  ASSERT_EQ(Troj2Z.Ilosc, 1);
  for (const TPunkt2Z& p : Troj2Z[0].P) {
    EXPECT_NEAR(p.ZT, 100 + p.X, 1e-9);
    EXPECT_NEAR(p.ZP, 50 + p.Y, 1e-9);
  }
}

TEST_F(Troj2ZTest, SmallTrianglesAreOnlySummedAsDropped) {
  wlpro.MinPoleTrojkata = 1.0;
  PrzetnijTrojkaty(T9({0, 0}, {10, 0}, {0, 10}), T9({1, 1}, {2, 1}, {1, 2}), {}, {});
  EXPECT_EQ(Troj2Z.Ilosc, 0);
  EXPECT_NEAR(wlpro.PoleOdrzucone, 0.5, 1e-12);
}

// ---- the volume step ---------------------------------------------------------------------------

TTroj2Z Troj(double a, double b, double c) {
  TTroj2Z t;
  t.P = {TPunkt2Z{0, 0, 100, 100 + a}, TPunkt2Z{10, 0, 100, 100 + b}, TPunkt2Z{0, 10, 100, 100 + c}};
  t.Pole = 50;
  return t;
}

struct Objetosci {
  const char* nazwa;
  double a, b, c;  // design minus existing at vertices 1, 2, 3
  int nasyp, wykop;
  double x1, y1;   // expected vertex 1 after the call
};

TEST_F(Troj2ZTest, VolumesOfSplitTrianglesEqualTheWedgesAndLeaveTheVertexOrder) {
  const double A = 50;
  const std::vector<Objetosci> tabela = {
      {"one fill two cut", -1.0, 2.0, -0.5, 1, 2, 10, 0},
      {"two fill one cut", 1.0, 2.0, -0.5, 2, 1, 0, 10},
      {"fill, cut, zero", 0.0, -1.5, 2.0, 1, 1, 0, 10},
      {"fill only", 0.0, 0.0, 0.7, 1, 0, 0, 10},
      {"cut only", -0.3, -0.2, -0.4, 0, 3, 0, 0},
  };
  for (const Objetosci& o : tabela) {
    Troj2Z.Oproznij();
    Troj2Z.Dodaj(Troj(o.a, o.b, o.c));
    ObliczObjetosciTroj2Z(0);
    const TTroj2Z& t = Troj2Z[0];
    EXPECT_EQ(t.IloscNasyp, o.nasyp) << o.nazwa;
    EXPECT_EQ(t.IloscWykop, o.wykop) << o.nazwa;
    EXPECT_DOUBLE_EQ(t.P[0].X, o.x1) << o.nazwa;
    EXPECT_DOUBLE_EQ(t.P[0].Y, o.y1) << o.nazwa;
    // Independent: the linear difference integrated over its positive and negative parts.
    std::vector<double> d = {o.a, o.b, o.c};
    double calosc = A * (o.a + o.b + o.c) / 3, nas = 0, polN = 0;
    int dodatnie = 0, ujemne = 0;
    for (double v : d) {
      dodatnie += v > 1e-4;
      ujemne += v < -1e-4;
    }
    if (ujemne == 0) {
      nas = calosc;
      polN = A;
    } else if (dodatnie == 0) {
      nas = 0;
      polN = 0;
    } else if (dodatnie == 1 && ujemne == 2) {
      const double p = *std::max_element(d.begin(), d.end());
      std::vector<double> q;
      for (double v : d) if (v != p) q.push_back(v);
      const double r1 = p / (p - q[0]), r2 = p / (p - q[1]);
      polN = A * r1 * r2;
      nas = polN * p / 3;
    } else if (dodatnie == 2 && ujemne == 1) {
      const double m = *std::min_element(d.begin(), d.end());
      std::vector<double> q;
      for (double v : d) if (v != m) q.push_back(v);
      const double r1 = m / (m - q[0]), r2 = m / (m - q[1]);
      const double polW = A * r1 * r2, wyk = -polW * m / 3;
      nas = calosc + wyk;
      polN = A - polW;
    } else {
      const double p = *std::max_element(d.begin(), d.end()), m = *std::min_element(d.begin(), d.end());
      const double r = p / (p - m);
      polN = A * r;
      nas = polN * p / 3;
    }
    EXPECT_NEAR(t.ObjNasyp, nas, 1e-4) << o.nazwa;
    EXPECT_NEAR(t.ObjWykop, nas - calosc, 1e-4) << o.nazwa;
    EXPECT_NEAR(t.PoleNasyp, polN, 1e-4) << o.nazwa;
    EXPECT_NEAR(t.PoleNasyp + t.PoleWykop, A, 1e-4) << o.nazwa;
    // The single vertex of a split triangle is vertex 1.
    const double d1 = t.P[0].ZP - t.P[0].ZT;
    if (o.nasyp == 1) {
      EXPECT_GT(d1, 0) << o.nazwa;
    }
    if (o.nasyp == 2 && o.wykop == 1) {
      EXPECT_LT(d1, 0) << o.nazwa;
    }
  }
}

TEST_F(Troj2ZTest, ThicknessOfTheTypesLowersTheLevels) {
  // Design 0.2 m below the ground, humus 0.3 under the ground: fill by 0.1 everywhere.
  TTroj2Z t = Troj(-0.2, -0.2, -0.2);
  t.TypT = {0.3f, 'H', -1};
  Troj2Z.Dodaj(t);
  ObliczObjetosciTroj2Z(0);
  EXPECT_EQ(Troj2Z[0].IloscNasyp, 3);
  EXPECT_NEAR(Troj2Z[0].ObjNasyp, 50 * 0.1, 1e-4);
  EXPECT_EQ(Troj2Z[0].ObjWykop, 0.0f);
}

TEST_F(Troj2ZTest, LevelsWithinATenthOfAMillimetreGiveNoVolumeButCountInTheArea) {
  Troj2Z.Dodaj(Troj(0.00005, -0.00005, 0.0));
  ObliczObjetosciTroj2Z(0);
  SumujTroj2Z();
  EXPECT_EQ(Troj2Z[0].ObjNasyp + Troj2Z[0].ObjWykop + Troj2Z[0].PoleNasyp + Troj2Z[0].PoleWykop, 0.0f);
  EXPECT_FLOAT_EQ(SumyTroj2Z.Pole, 50.0f);
}

// ---- the whole calculation ---------------------------------------------------------------------

TEST_F(Troj2ZTest, VolumesOfTwoPlanesEqualTheClosedFormWedges) {
  DwaKwadraty();
  std::string k;
  ObliczTroj2Z(k);
  // Over the overlap x in [3, 10], y in [2, 10]: difference 0.3x - 1, zero at x0 = 10/3.
  auto F = [](double x) { return 0.15 * x * x - x; };
  const double x0 = 10.0 / 3, h = 8;
  EXPECT_NEAR(SumyTroj2Z.ObjNasyp, h * (F(10) - F(x0)), 1e-3);
  EXPECT_NEAR(SumyTroj2Z.ObjWykop, -h * (F(x0) - F(3)), 1e-3);
  EXPECT_NEAR(SumyTroj2Z.PoleNasyp, h * (10 - x0), 1e-3);
  EXPECT_NEAR(SumyTroj2Z.PoleWykop, h * (x0 - 3), 1e-3);
  const double pole = Shoelace(Przytnij({{3, 2}, {13, 2}, {13, 12}, {3, 12}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  EXPECT_NEAR(SumaPol(), pole, 1e-6);
  EXPECT_NEAR(SumyTroj2Z.Pole, pole, 1e-3);
  EXPECT_EQ(wlpro.ObliczoneTroj2Z, 1);
  EXPECT_NE(k.find("WYKOP : " + txt::FormatFloat("############0.00", SumyTroj2Z.ObjWykop) + "m3"), std::string::npos) << k;
  EXPECT_EQ(k.rfind("Wygenerowano " + txt::IntToStr(Troj2Z.Ilosc) + " trójkatów obliczeniowych (Troj2Z) Pow. : ISTN. = ", 0), 0u) << k;
}

TEST_F(Troj2ZTest, HumusOnTheGroundRaisesFillMinusCutByItsVolume) {
  DwaKwadraty();
  std::string k;
  ObliczTroj2Z(k);
  const double bez = SumyTroj2Z.ObjNasyp - SumyTroj2Z.ObjWykop;
  TEREN.Oproznij();
  WspP.Oproznij();
  DwaKwadraty({0.3f, 'H', -1});
  ObliczTroj2Z(k);
  EXPECT_NEAR(SumyTroj2Z.ObjNasyp - SumyTroj2Z.ObjWykop - bez, 0.3 * 56, 1e-3);
  EXPECT_NEAR(SumyTroj2Z.TerenPole[0], 56, 1e-3);
  EXPECT_NEAR(SumyTroj2Z.TerenObj[0], 0.3 * 56, 1e-3);
}

TEST_F(Troj2ZTest, WithoutEitherSurfaceTheCalculationRefuses) {
  DodajTrojkat(TEREN, {0, 0}, {10, 0}, {10, 10}, Plaski);
  Troj2Z.Dodaj(TTroj2Z{});
  std::string k;
  ObliczTroj2Z(k);
  EXPECT_EQ(k, "Do wykonania obliczen niezbędny jest teren istniejący i projektowany!");
  EXPECT_EQ(Troj2Z.Ilosc, 0);
}

// The boxes of two triangles come within `odstep` of each other, as the overlay's first test
// compares them.
bool BoksyBlisko(const TWsp9& e, const TWsp9& d, double odstep) {
  return !(std::min({e[0], e[3], e[6]}) > std::max({d[0], d[3], d[6]}) + odstep ||
           std::min({d[0], d[3], d[6]}) > std::max({e[0], e[3], e[6]}) + odstep ||
           std::min({e[1], e[4], e[7]}) > std::max({d[1], d[4], d[7]}) + odstep ||
           std::min({d[1], d[4], d[7]}) > std::max({e[1], e[4], e[7]}) + odstep);
}

// The triangles KandydaciBlisko gave (`k`) for e: in the order of those the circles gave
// (`kola`), every one of them whose box comes within 0.01 of e's, and others only where the gap
// is within a hundredth of a millimetre of 0.01 (the boxes are kept in single precision).
void ZgodneZBoksami(const TWsp9& e, const std::vector<TWsp9>& proj, const std::vector<int32_t>& kola,
                    const std::vector<int32_t>& k) {
  std::vector<int32_t> oczek;
  for (int32_t j : kola) {
    const TWsp9& d = proj[static_cast<size_t>(j)];
    const bool jest = std::find(k.begin(), k.end(), j) != k.end();
    if (BoksyBlisko(e, d, 0.01)) {
      EXPECT_TRUE(jest) << j;
    } else if (!BoksyBlisko(e, d, 0.01 + 1e-5)) {
      EXPECT_FALSE(jest) << j;
    }
    if (jest) oczek.push_back(j);
  }
  EXPECT_EQ(k, oczek);
}

TEST_F(Troj2ZTest, TheGridFindsTheSamePairsAsTheFullScan) {
  std::vector<TWsp9> proj;
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(0, 100), s(0.5, 8);
  for (int i = 0; i < 400; ++i) {
    const double x = u(g), y = u(g);
    proj.push_back({x, y, 0, x + s(g), y, 0, x, y + s(g), 0});
  }
  // Built in one pass and on worker threads (pieces of 7 triangles).
  for (int64_t minimum : {0, 7}) {
    rt::UstawMinimumKawalka(minimum);
    TSiatkaKol siatka(proj, 0.0);
    rt::UstawMinimumKawalka(0);
    std::mt19937 gz(3);
    std::vector<int32_t> k;
    for (int i = 0; i < 200; ++i) {
      const double x = u(gz), y = u(gz);
      const TWsp9 e = {x, y, 0, x + s(gz), y + 1, 0, x - 1, y + s(gz), 0};
      siatka.Kandydaci(e, 1.0, k);
      std::vector<int32_t> oczek;
      for (int32_t j = 0; j < static_cast<int32_t>(proj.size()); ++j)
        if (TrojkatyBlisko(e, proj[static_cast<size_t>(j)])) oczek.push_back(j);
      EXPECT_EQ(k, oczek) << "pieces of " << minimum;
      siatka.KandydaciBlisko(e, 1.0, 0.01, k);
      ZgodneZBoksami(e, proj, oczek, k);
    }
  }
  // Boxes 0.01 apart and within 1e-9 of it either way, along each axis and each side, far from
  // the origin (the box kept in single precision about its circle's centre), and boxes a tenth
  // of a millimetre and a millimetre further, which are left out.
  {
    const double x0 = 5.5e6, y0 = 6.1e6;
    const TWsp9 e = {x0, y0, 0, x0 + 3, y0, 0, x0, y0 + 2, 0};
    std::vector<TWsp9> obok;
    for (double d : {-1e-9, -1e-12, 0.0, 1e-12, 1e-9, 1e-4, 1e-3}) {
      const double g = 0.01 + d;
      obok.push_back({x0 + 3 + g, y0 + 1, 0, x0 + 5, y0 + 1, 0, x0 + 4, y0 + 1.5, 0});
      obok.push_back({x0 - 2, y0, 0, x0 - g, y0 + 0.5, 0, x0 - 1, y0 + 1, 0});
      obok.push_back({x0 + 1, y0 + 2 + g, 0, x0 + 2, y0 + 4, 0, x0, y0 + 3, 0});
      obok.push_back({x0 + 1, y0 - 3, 0, x0 + 2, y0 - g, 0, x0, y0 - 1, 0});
    }
    const TSiatkaKol siatka(obok, 0.0);
    std::vector<int32_t> k, kola;
    siatka.Kandydaci(e, 1.0, kola);
    EXPECT_EQ(kola.size(), obok.size());
    siatka.KandydaciBlisko(e, 1.0, 0.01, k);
    ZgodneZBoksami(e, obok, kola, k);
    EXPECT_EQ(k.size(), obok.size() - 8);
  }
  // Circles that touch: design triangles along the axis and along the diagonal at the distance of
  // the two radii and within 1e-15 to 1e-9 of it either way, as TrojkatyBlisko tells them.
  const TWsp9 e = {0, 0, 0, 2, 0, 0, 0, 2, 0};
  std::vector<TWsp9> styczne;
  const double r = 3 * std::sqrt(2.0);
  for (double d : {-1e-9, -1e-12, -1e-15, 0.0, 1e-15, 1e-12, 1e-9}) {
    const double x = r + d;  // along the x axis: box centre at (r + d + 1, 1), e's at (1, 1)
    styczne.push_back({x, 0, 0, x + 2, 0, 0, x, 2, 0});
    const double q = 3 + d;  // along the diagonal: box centre at (4 + d, 4 + d)
    styczne.push_back({q, q, 0, q + 2, q, 0, q, q + 2, 0});
  }
  const TSiatkaKol siatka(styczne, 0.0);
  std::vector<int32_t> k, oczek;
  siatka.Kandydaci(e, 1.0, k);
  for (int32_t j = 0; j < static_cast<int32_t>(styczne.size()); ++j)
    if (TrojkatyBlisko(e, styczne[static_cast<size_t>(j)])) oczek.push_back(j);
  EXPECT_EQ(k, oczek);
  EXPECT_GT(oczek.size(), 2u);
  EXPECT_LT(oczek.size(), styczne.size() - 2);
}


// Large surfaces run the calculation in pieces on worker threads: the calculation triangles,
// their order, the volumes, the extent, the sums and the outlines must equal one pass over the
// same pairs. Four layouts: about four calculation triangles an existing one, many more (a
// fine design over a coarse ground), far fewer (a design over part of the ground: the pieces'
// stretches are moved together), and a fine design over ground cells in columns 1 to 3, which
// the sample of every eighth existing triangle that sets each piece's room aside never reads
// (pieces of 40 from a row of 80: the pieces run past their room into their blocks), and a
// design with a step: its two halves 0.6 m apart, joined by a wall of vertical triangles (no
// area in plan) across the ground.
TEST_F(Troj2ZTest, PiecesOnThreadsGiveTheTrianglesAndOutlinesOfOnePass) {
  auto teren = [](double x, double y) { return 100 + 0.5 * std::sin(x / 7) + 0.4 * std::cos(y / 5); };
  auto proj = [](double x, double y) { return 100 + 0.01 * (x - y); };
  // k x ky cells (ky 0: k) of side a from (o, o), two triangles a cell.
  auto siatka = [](TZbiorNMT& z, int k, double a, double o, bool przekatna, double (*f)(double, double), int ky = 0) {
    for (int j = 0; j < (ky > 0 ? ky : k); ++j) {
      for (int i = 0; i < k; ++i) {
        const double x = o + i * a, y = o + j * a;
        if (przekatna) {
          DodajTrojkat(z, {x, y}, {x + a, y}, {x + a, y + a}, f);
          DodajTrojkat(z, {x, y}, {x + a, y + a}, {x, y + a}, f);
        } else {
          DodajTrojkat(z, {x, y}, {x + a, y}, {x, y + a}, f);
          DodajTrojkat(z, {x + a, y}, {x + a, y + a}, {x, y + a}, f);
        }
      }
    }
  };
  struct Uklad {
    const char* nazwa;
    int kT;  // ground: kT x kT cells of 1 m from (0, 0)
    int kP;  // design: kP x kPy cells (kPy 0: kP) of aP from (oP, oP)
    double aP, oP;
    int64_t kawalek;  // piece size of the calculation
    int kPy = 0;
    int sciana = 0;  // > 0: the design's step after this many columns
  };
  const Uklad uklady[] = {{"four a triangle", 60, 60, 1.0, 0.5, 1000},
                          {"fine design", 14, 50, 0.25, 0.3, 40},
                          {"design over a part", 40, 16, 1.0, 12.5, 300},
                          {"a design the sample misses", 40, 11, 0.25, 1.1, 40, 140},
                          {"a design with a wall", 22, 16, 1.0, 3.5, 150, 0, 7}};
  for (const Uklad& u : uklady) {
    SCOPED_TRACE(u.nazwa);
    testy::CzystyModel();
    siatka(TEREN, u.kT, 1.0, 0.0, true, +teren);
    siatka(WspP, u.kP, u.aP, u.oP, false, +proj, u.kPy);
    if (u.sciana > 0) {
      const double xs = u.oP + u.sciana * u.aP;
      for (TTrojkatNMT& t : WspP.Trojkaty) {
        TRogiNMT r = WspP.Rogi(t);
        const double d = (r.X1 + r.X2 + r.X3) / 3 > xs ? 0.3 : -0.3;
        r.Z1 += d;
        r.Z2 += d;
        r.Z3 += d;
        WspP.UstawRogi(t, r);
        for (int32_t i : {t.Punkt1, t.Punkt2, t.Punkt3}) WspP.Punkty[static_cast<size_t>(i)].Z += d;
      }
      for (int j = 0; j < u.kP; ++j) {
        const double y0 = u.oP + j * u.aP, y1 = y0 + u.aP;
        auto pion = [&](XY a, double za, XY b, double zb, XY c, double zc) {
          const int32_t i = WspP.IloscPunktow;
          WspP.DodajPunkt(testy::Pkt(a.x, a.y, za));
          WspP.DodajPunkt(testy::Pkt(b.x, b.y, zb));
          WspP.DodajPunkt(testy::Pkt(c.x, c.y, zc));
          TTrojkatNMT t;
          t.Punkt1 = i;
          t.Punkt2 = i + 1;
          t.Punkt3 = i + 2;
          WspP.RogiZPunktow(t);
          WspP.DodajTrojkat(t);
        };
        const double d0 = proj(xs, y0), d1 = proj(xs, y1);
        pion({xs, y0}, d0 - 0.3, {xs, y1}, d1 - 0.3, {xs, y1}, d1 + 0.3);
        pion({xs, y0}, d0 - 0.3, {xs, y1}, d1 + 0.3, {xs, y0}, d0 + 0.3);
      }
    }
    rt::UstawMinimumKawalka(u.kawalek);
    std::string kom;
    ObliczTroj2Z(kom);
    rt::UstawMinimumKawalka(0);
    const std::vector<TTroj2Z> wynik(Troj2Z.begin(), Troj2Z.end());
    const TZakresTroj2Z zakres = ZakresTroj2Z;
    const TSumyTroj2Z sumy = SumyTroj2Z;
    const double odrzucone = wlpro.PoleOdrzucone;
    const std::vector<TOdcinek3D> wykop(LinieWykopu.begin(), LinieWykopu.end()),
        nasyp(LinieNasypu.begin(), LinieNasypu.end());
    ASSERT_GT(wynik.size(), 1500u);
    ASSERT_GT(wykop.size() + nasyp.size(), 40u);

    // One pass: the same pair order through the circle grid, straight into the list.
    Troj2Z.Oproznij();
    wlpro.PoleOdrzucone = 0.0;
    std::vector<TWsp9> p(static_cast<size_t>(WspP.IloscTrojkatow));
    for (int32_t j = 0; j < WspP.IloscTrojkatow; ++j) WspTrojkata(WspP, WspP.Trojkaty[static_cast<size_t>(j)], p[static_cast<size_t>(j)]);
    const TSiatkaKol kola(p, 0.0);
    std::vector<int32_t> kand;
    for (const TTrojkatNMT& et : TEREN.Trojkaty) {
      TWsp9 e;
      WspTrojkata(TEREN, et, e);
      kola.Kandydaci(e, 1.0, kand);
      for (int32_t j : kand) PrzetnijTrojkaty(e, p[static_cast<size_t>(j)], WspP.Trojkaty[static_cast<size_t>(j)].Typ, et.Typ);
    }
    ASSERT_EQ(static_cast<size_t>(Troj2Z.Ilosc), wynik.size());
    // the extent of the triangles as the overlay makes them, before the volume step
    WyznaczZakresTroj2Z();
    EXPECT_EQ(ZakresTroj2Z, zakres);
    for (int32_t i = 0; i < Troj2Z.Ilosc; ++i) {
      ObliczObjetosciTroj2Z(i);
      const TTroj2Z &a = Troj2Z[i], &b = wynik[static_cast<size_t>(i)];
      ASSERT_EQ(a.Przypadek, b.Przypadek) << i;
      for (int v = 0; v < 3; ++v) {
        ASSERT_EQ(a.P[static_cast<size_t>(v)].X, b.P[static_cast<size_t>(v)].X) << i;
        ASSERT_EQ(a.P[static_cast<size_t>(v)].Y, b.P[static_cast<size_t>(v)].Y) << i;
        ASSERT_EQ(a.P[static_cast<size_t>(v)].ZT, b.P[static_cast<size_t>(v)].ZT) << i;
        ASSERT_EQ(a.P[static_cast<size_t>(v)].ZP, b.P[static_cast<size_t>(v)].ZP) << i;
      }
      ASSERT_EQ(a.ObjNasyp, b.ObjNasyp) << i;
      ASSERT_EQ(a.ObjWykop, b.ObjWykop) << i;
      ASSERT_EQ(a.PoleNasyp, b.PoleNasyp) << i;
      ASSERT_EQ(a.PoleWykop, b.PoleWykop) << i;
      ASSERT_EQ(a.Pole, b.Pole) << i;
      ASSERT_EQ(a.IloscNasyp, b.IloscNasyp) << i;
      ASSERT_EQ(a.IloscWykop, b.IloscWykop) << i;
      ASSERT_EQ(a.TypT, b.TypT) << i;
      ASSERT_EQ(a.TypP, b.TypP) << i;
    }
    // The sums of one pass, field by field (the sums are Singles added in list order, so any
    // other order would show in the last bits).
    EXPECT_GT(std::max(zakres.Xmax - zakres.Xmin, zakres.Ymax - zakres.Ymin), 10.0);
    SumujTroj2Z();
    const TSumyTroj2Z& s1 = SumyTroj2Z;
    EXPECT_EQ(s1.Pole, sumy.Pole);
    EXPECT_EQ(s1.ObjNasyp, sumy.ObjNasyp);
    EXPECT_EQ(s1.ObjWykop, sumy.ObjWykop);
    EXPECT_EQ(s1.PoleNasyp, sumy.PoleNasyp);
    EXPECT_EQ(s1.PoleWykop, sumy.PoleWykop);
    EXPECT_EQ(s1.TerenObj, sumy.TerenObj);
    EXPECT_EQ(s1.TerenPole, sumy.TerenPole);
    EXPECT_EQ(s1.ProjObj, sumy.ProjObj);
    EXPECT_EQ(s1.ProjPole, sumy.ProjPole);
    EXPECT_NEAR(wlpro.PoleOdrzucone, odrzucone, 1e-9);
    // The outlines in one pass (one piece, level grids built again).
    LinieWykopu.Oproznij();
    LinieNasypu.Oproznij();
    ObliczLinieWykop();
    ObliczLinieNasyp();
    ASSERT_EQ(static_cast<size_t>(LinieWykopu.Ilosc), wykop.size());
    ASSERT_EQ(static_cast<size_t>(LinieNasypu.Ilosc), nasyp.size());
    for (size_t i = 0; i < wykop.size(); ++i) {
      ASSERT_TRUE(LinieWykopu[static_cast<int32_t>(i)] == wykop[i]) << i;
    }
    for (size_t i = 0; i < nasyp.size(); ++i) {
      ASSERT_TRUE(LinieNasypu[static_cast<int32_t>(i)] == nasyp[i]) << i;
    }
  }
}

// An overlap of four to six points is cut into a fan of triangles from its points in the order
// of their angles about its centroid, as Kat gives them (atan2 in 0 - 2 pi; straight up or down
// within 1 mm, and level, at their fixed angles): random pairs of triangles and pairs made to
// put points straight above, below and level with the centroid and on one another.
TEST_F(Troj2ZTest, AnOverlapIsCutInTheOrderOfItsPointsAngles) {
  auto kat = [](double dx, double dy) {
    if (std::fabs(dx) < 0.001) return dy >= 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    if (dy == 0.0) return dx > 0 ? 0.0 : std::numbers::pi;
    double a = std::atan2(dy, dx);
    if (a < 0) a += 2 * std::numbers::pi;
    return a;
  };
  auto wsp = [](XY a, XY b, XY c) { return TWsp9{a.x, a.y, 100, b.x, b.y, 101, c.x, c.y, 102}; };
  std::vector<std::pair<TWsp9, TWsp9>> pary = {
      {wsp({0, 0}, {4, 0}, {2, 4}), wsp({0, 3}, {4, 3}, {2, -1})},
      {wsp({0, 0}, {4, 0}, {2, 4}), wsp({2, -1}, {5, 2}, {-1, 2})},
      {wsp({0, 0}, {6, 0}, {0, 6}), wsp({1, 1}, {7, 1}, {1, 7})},
      {wsp({0, 0}, {6, 0}, {0, 6}), wsp({0, 0}, {6, 0}, {3, -3})},
      {wsp({0, 0}, {6, 0}, {3, 6}), wsp({0, 4}, {6, 4}, {3, -2})},
      {wsp({0, 0}, {6, 0}, {3, 6}), wsp({3, 6}, {6, 0}, {6, 6})},
      {wsp({0, 0}, {2, 0}, {1, 3}), wsp({1, 0}, {1.0005, 5}, {-2, 1})},
  };
  std::mt19937 g(11);
  std::uniform_real_distribution<double> u(0, 10);
  for (int i = 0; i < 3000; ++i)
    pary.push_back({wsp({u(g), u(g)}, {u(g), u(g)}, {u(g), u(g)}), wsp({u(g), u(g)}, {u(g), u(g)}, {u(g), u(g)})});
  wlpro.MinPoleTrojkata = -1.0;
  int sprawdzone = 0;
  for (const auto& [e, d] : pary) {
    Troj2Z.Oproznij();
    PrzetnijTrojkaty(e, d, {}, {});
    const int32_t n = Troj2Z.Ilosc;
    if (n < 2) continue;
    // the fan (0 1 2) (2 3 0) (4 3 0) (4 5 0) gives the points back in their order
    std::vector<TPunkt2Z> p = {Troj2Z[0].P[0], Troj2Z[0].P[1], Troj2Z[0].P[2], Troj2Z[1].P[1]};
    if (n >= 3) p.push_back(Troj2Z[2].P[0]);
    if (n >= 4) p.push_back(Troj2Z[3].P[1]);
    double sx = 0, sy = 0;
    for (const TPunkt2Z& q : p) {
      sx += q.X;
      sy += q.Y;
    }
    sx /= static_cast<double>(p.size());
    sy /= static_cast<double>(p.size());
    for (size_t k = 0; k + 1 < p.size(); ++k)
      ASSERT_LE(kat(p[k].X - sx, p[k].Y - sy), kat(p[k + 1].X - sx, p[k + 1].Y - sy)) << sprawdzone << " " << k;
    ++sprawdzone;
  }
  EXPECT_GT(sprawdzone, 300);
}

}  // namespace
}  // namespace pelago
