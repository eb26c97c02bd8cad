// Kerb, edging and pavement outlines against hand-computed points and areas.
#include "tarvo2/sections/obrysy_kraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarvo2/sections/rys_pp.h"

namespace tarvo2 {
namespace {

// Area of a closed polygon by the shoelace formula (absolute value).
double Pole(const std::vector<PunktCm>& p) {
  double s = 0.0;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    s += static_cast<double>(p[i].x) * p[i + 1].y - static_cast<double>(p[i + 1].x) * p[i].y;
  return std::fabs(s) / 2.0;
}

// The standard upright kerb 15 x 30 on a 5 cm bedding and a bench.
DaneKraweznika Stojacy() {
  DaneKraweznika k;
  k.Typ = 'K';
  k.ks1 = 4;
  k.ks2 = 11;
  k.kh1 = 12;
  k.kh2 = 18;
  k.dy = 12;
  k.ls1 = 5;
  k.ls2 = 10;
  k.lh2 = 10;
  k.lh11 = 3;
  k.lh12 = 10;
  k.ph1 = 5;
  k.SzerokoscLawa = 15;
  k.SzerokoscPods = 15;
  return k;
}

TEST(ObrysyKrawedznikow, UprightKerbBodyAndItsPlacementFrame) {
  const DaneKraweznika k = Stojacy();
  tablica t;
  ObrysKrawStojacy(k, 0, 0, t);
  EXPECT_EQ(t.Punkty, (std::vector<PunktCm>{{0, 0}, {4, 12}, {15, 12}, {15, -18}, {0, -18},
                                             {0, 0}}));
  EXPECT_EQ(t.WstawX, 15);
  EXPECT_EQ(t.WstawY, 12);
  // 15 x 30 less the front triangle 4 x 12 / 2
  EXPECT_DOUBLE_EQ(Pole(t.Punkty), 15.0 * 30.0 - 4.0 * 12.0 / 2.0);

  const auto c = CzesciKraweznika(k);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].Warstwa, wpsPodsypka);
  EXPECT_EQ(c[1].Warstwa, wpsLawaBet);
  EXPECT_EQ(c[2].Warstwa, wpsKraweznik);
  EXPECT_TRUE(c[2].Korpus);
  // with dy = kh1 the top lies at 12 and the front foot at the origin
  EXPECT_EQ(c[2].Obrys.Punkty.front(), (PunktCm{0, 0}));
  EXPECT_EQ(c[2].Obrys.Punkty[1], (PunktCm{4, 12}));
  EXPECT_EQ(c[2].Obrys.WstawY, 12);
  // the sloped bedding under the body: 15 x 5 plus the front wedge 5 x 5 / 2
  EXPECT_EQ(c[0].Obrys.Punkty[0], (PunktCm{0, -18}));
  EXPECT_DOUBLE_EQ(Pole(c[0].Obrys.Punkty), 15.0 * 5.0 + 5.0 * 5.0 / 2.0);
  // the bench: 30 x 10 under the body and its front, plus the back haunch 10 x 10
  EXPECT_EQ(c[1].Obrys.Punkty[0], (PunktCm{0, -23}));
  EXPECT_DOUBLE_EQ(Pole(c[1].Obrys.Punkty), 30.0 * 10.0 + 10.0 * 10.0);
}

TEST(ObrysyKrawedznikow, EdgingWithChamferedCorners) {
  DaneKraweznika k;
  k.Typ = 'O';
  k.ks1 = 8;
  k.kh1 = 30;
  tablica t;
  ObrysObrzeza(k, 0, 0, t);
  EXPECT_EQ(t.Punkty, (std::vector<PunktCm>{{0, -1}, {1, 0}, {7, 0}, {8, -1}, {8, -30}, {0, -30},
                                             {0, -1}}));
  EXPECT_DOUBLE_EQ(Pole(t.Punkty), 8.0 * 30.0 - 2 * 0.5);
  const auto c = CzesciKraweznika(k);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[2].Warstwa, wpsObrzeze);
}

TEST(ObrysyKrawedznikow, FlatKerbWithGutterHasFiveParts) {
  DaneKraweznika k = Stojacy();
  k.NaPlask = true;
  k.ZeSciekiem = true;
  k.ss1 = 30;
  k.sh1 = 8;
  k.sph1 = 4;
  k.PodsypkaLawa = 2;
  const auto c = CzesciKraweznika(k);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[4].Warstwa, wpsSciek);
  // the flat body lies with its top at dy: y0 = dy - ks1
  EXPECT_EQ(c[2].Obrys.Punkty[0], (PunktCm{0, 12 - 4}));
  EXPECT_EQ(c[2].Obrys.Punkty[1], (PunktCm{12, 12}));
  // the gutter: ss1 x sh1, its top at G above the bedding's start point
  const int32_t y0 = 12 - 4 - 11, g = 3 + 4 + 8 - 2;
  EXPECT_EQ(c[4].Obrys.Punkty[0], (PunktCm{-30, y0 + g}));
  EXPECT_DOUBLE_EQ(Pole(c[4].Obrys.Punkty), 30.0 * 8.0);
  // the left cut of a flat kerb with gutter starts at the gutter's front
  const tablica l = LiniaCieciaL(k, k.dy);
  EXPECT_EQ(l.Punkty.front(), (PunktCm{-30, 62}));
  EXPECT_EQ(l.WstawX, -1);
}

TEST(ObrysyKrawedznikow, BenchBottomPlacedOnTheSection) {
  const DaneKraweznika k = Stojacy();
  const SpodKrawedzi s = SpodKraweznika(k);
  EXPECT_DOUBLE_EQ(s.x1, -5.0);
  EXPECT_DOUBLE_EQ(s.x2, 25.0);
  EXPECT_DOUBLE_EQ(s.y1, 45.0);
  // placed with its reference point at offset 3.5, elevation 0, side +1
  const Punkt2D a = NaPrzekroj({static_cast<int32_t>(s.x1), k.dy - static_cast<int32_t>(s.y1)},
                               3.5f, 0.0f, 1.0f);
  const Punkt2D b = NaPrzekroj({static_cast<int32_t>(s.x2), k.dy - static_cast<int32_t>(s.y2)},
                               3.5f, 0.0f, 1.0f);
  EXPECT_NEAR(a.x, 3.45, 1e-9);
  EXPECT_NEAR(b.x, 3.75, 1e-9);
  EXPECT_NEAR(a.y, -0.33, 1e-9);
}

TEST(ObrysyKrawedznikow, CutLineBuffers) {
  KatalogKraweznikow = {Stojacy()};
  const DaneKraweznika& k = KatalogKraweznikow[0];
  ObrysKrawL(-1, 1.0f, 2.0f, 1.0f);
  EXPECT_TRUE(ObrysL.empty());
  ObrysKrawL(0, 1.0f, 2.0f, -1.0f);
  const tablica l = LiniaCieciaLKraw(k, k.dy);
  ASSERT_EQ(ObrysL.size(), l.Punkty.size());
  for (size_t i = 0; i < l.Punkty.size(); ++i) {
    EXPECT_NEAR(ObrysL[i].x, 1.0 - 0.01 * l.Punkty[i].x, 1e-9);  // mirrored about the offset
    EXPECT_NEAR(ObrysL[i].y, 2.0 + 0.01 * l.Punkty[i].y, 1e-9);
  }
  ObrysKrawWstawP(0, 4.0f, 100.0f, 1.0f);
  const int32_t r = k.dy - k.kh1 - k.kh2 - k.ph1 + k.lh12;
  ASSERT_EQ(ObrysP.size(), 4u);
  EXPECT_NEAR(ObrysP[0].x, 4.0, 1e-9);
  EXPECT_NEAR(ObrysP[0].y, 100.5, 1e-5);
  EXPECT_NEAR(ObrysP[1].x, 4.0, 1e-9);
  EXPECT_NEAR(ObrysP[1].y, 100.0 - 0.01 * (k.dy - r), 1e-5);
  EXPECT_NEAR(ObrysP[3].y, 100.0 - 0.01 * (200 + k.dy), 1e-5);
  KatalogKraweznikow.clear();
}

TEST(ObrysNawierzchniTest, SteppedAndBevelledEdge) {
  DaneNawierzchni n;
  n.IloscWarstw = 1;
  n.Warstwy[0].Grubosc = 4;
  tablica2D o = ObrysNawierzchni(n, 5, 100, 7, 100, 1);
  const std::vector<std::pair<double, double>> plaski = {{0, 0}, {0, 2}, {0, 0}, {0, -0.04},
                                                          {0, -2.04}};
  ASSERT_EQ(o.Punkty.size(), plaski.size());
  for (size_t i = 0; i < plaski.size(); ++i) {
    EXPECT_NEAR(o.Punkty[i].x, plaski[i].first, 1e-6);
    EXPECT_NEAR(o.Punkty[i].y, plaski[i].second, 1e-6);
  }
  // two layers on a surface rising 2 % away from the start, a 10 cm step under the first and a
  // bevel 0.5 on the second; the bevel 0.0005 of the first is ignored
  n.IloscWarstw = 2;
  n.Warstwy[1].Grubosc = 6;
  n.Odsadzki[0] = 10;
  n.Skosy[0].Wartosc = 0.0005;
  n.Skosy[1].Wartosc = 0.5;
  for (float strona : {1.0f, -1.0f}) {
    SCOPED_TRACE(strona);
    o = ObrysNawierzchni(n, 5, 100, 7, 100.04f, strona);
    ASSERT_EQ(o.Punkty.size(), 7u);
    auto r = [](double x) { return 0.02 * (x - 5.0); };  // rise of the surface at x
    const double oczek[7][2] = {{0, 0},
                                {0, 2},
                                {0, 0},
                                {0, -0.04},
                                {-0.1, strona * r(4.9) - 0.04},
                                {-0.13, strona * r(4.87) - 0.1},
                                {-0.13, strona * r(4.87) - 2.1}};
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_NEAR(o.Punkty[i].x, strona * oczek[i][0], 1e-5) << i;
      EXPECT_NEAR(o.Punkty[i].y, oczek[i][1], 1e-5) << i;
    }
  }
  EXPECT_EQ(ObrysNawierzchni(-1, 0, 0, 1, 0, 1).Punkty.size(), 3u);
}

}  // namespace
}  // namespace tarvo2
