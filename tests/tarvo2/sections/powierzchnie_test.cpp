// Strip areas against independent polygon areas, repair values, volumes by average end areas,
// and the computation of one section.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pomoc.h"

namespace tarvo2 {
namespace {

using test::Pkt;

// Shoelace area of a polygon (absolute).
double Shoelace(const std::vector<std::pair<double, double>>& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    s += a.first * b.second - b.first * a.second;
  }
  return std::fabs(s) / 2;
}

// Piecewise-linear elevation of a point list.
double Linia(const std::vector<std::pair<double, double>>& l, double x) {
  for (size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i].first <= x && x <= l[i + 1].first)
      return l[i].second +
             (l[i + 1].second - l[i].second) * (x - l[i].first) / (l[i + 1].first - l[i].first);
  return 0;
}

class Powierzchnie : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    test::DodajPrzekroj(0.0);
  }
  DanePrzekroju& S() { return TabelaPP[0]; }
};

TEST_F(Powierzchnie, WykopPodHumusem) {
  test::UstawListe(S().Teren, {{0, 100}, {10, 100}});
  test::UstawListe(S().Proj, {{0, 99}, {10, 99}});
  OblPP.ObliczPowierzchnie(0, 1, 0, 0, 0, 0);
  EXPECT_NEAR(S().PowWykop, 10.0f, 1e-4);
  EXPECT_FLOAT_EQ(S().PowNasyp, 0.0f);
  test::UstawListe(S().Teren, {{0, 100, 'H', 0.2f}, {10, 100}});
  OblPP.ObliczPowierzchnie(0, 1, 0, 0, 0, 0);
  EXPECT_NEAR(S().PowWykop, 8.0f, 1e-4);
}

TEST_F(Powierzchnie, PrzeciecieWJednymPasieDajeDwaTrojkaty) {
  test::UstawListe(S().Teren, {{0, 100}, {10, 100}});
  test::UstawListe(S().Proj, {{0, 99}, {10, 101}});
  OblPP.ObliczPowierzchnie(0, 1, 0, 0, 0, 0);
  // Cut triangle (0,100) (0,99) (5,100); fill triangle (5,100) (10,101) (10,100) -- the terrain
  // at the right end is read 5 mm inside, which on flat terrain changes nothing.
  EXPECT_NEAR(S().PowWykop, Shoelace({{0, 100}, {0, 99}, {5, 100}}), 1e-4);
  EXPECT_NEAR(S().PowNasyp, Shoelace({{5, 100}, {10, 101}, {10, 100}}), 1e-4);
}

TEST_F(Powierzchnie, KilkaOdcinkowTerenuZgodnieZCalkowaniem) {
  const std::vector<std::pair<double, double>> t = {{-6, 101}, {-2, 99.5}, {3, 100.8}, {8, 99}};
  const std::vector<std::pair<double, double>> d = {{-5, 100}, {0, 100.2}, {5, 99.6}};
  test::UstawListe(S().Teren, {{-6, 101}, {-2, 99.5f}, {3, 100.8f}, {8, 99}});
  test::UstawListe(S().Proj, {{-5, 100}, {0, 100.2f}, {5, 99.6f}});
  OblPP.ObliczPowierzchnie(0, 1, 0, 0, 0, 0);
  double wykop = 0, nasyp = 0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const double x = -5 + 10.0 * (i + 0.5) / n;
    const double r = Linia(t, x) - Linia(d, x);
    (r > 0 ? wykop : nasyp) += std::fabs(r) * 10.0 / n;
  }
  EXPECT_NEAR(S().PowWykop, wykop, 0.01);
  EXPECT_NEAR(S().PowNasyp, nasyp, 0.01);
}

TEST_F(Powierzchnie, NasypDowozINaprawa) {
  test::UstawListe(S().Teren, {{0, 99}, {10, 99}});
  test::UstawListe(S().Proj, {{0, 100, 'N', 0.5f}, {10, 100}});
  wlPP.NasDow = 1;
  wlPP.NasDowLitery = "N";
  OblPP.ObliczPowierzchnie(0, 1, 0, 0, 0, 0);
  EXPECT_NEAR(S().PowNasypDowoz, 5.0f, 1e-4);
  EXPECT_FLOAT_EQ(S().PowNasyp, 0.0f);
  // Base course: pavement bottom 99.5 below the binder bottom 99.92 over 10 m.
  EXPECT_NEAR(S().PowPodbudowa, 4.2f, 1e-4);
  EXPECT_NEAR(S().SzerPodbudowa, 10.0f, 1e-5);
}

TEST_F(Powierzchnie, FrezowanieIWarstwaWyrownawcza) {
  tRemPP[0] = WpisRemontu{0, 0.05f, 0.04f, 0.06f};
  // New N at 100.2 over existing N at 100: milling bottom min(100.1, 99.95) = 99.95.
  test::UstawListe(S().Teren, {{0, 100, 'N', 0.3f}, {10, 100}});
  test::UstawListe(S().Proj, {{0, 100.2f, 'N', 0.5f}, {10, 100.2f}});
  OblPP.ObliczPowierzchnie(0, 1, 0, 0, 0, 0);
  EXPECT_NEAR(S().PowFrez, 0.5f, 1e-4);
  // Milled surface 99.95 below binder bottom 100.1: levelling 0.15 x 10.
  EXPECT_NEAR(S().PowWyrownawcza, 1.5f, 1e-4);
  EXPECT_EQ(RzedneFrezowania.size(), 2u);
  EXPECT_NEAR(RzedneFrezowania[0].Roznica, 0.05f, 1e-5);
  EXPECT_NEAR(RzedneFrezowania[1].Odc, 9.995f, 1e-5);
}

TEST_F(Powierzchnie, RemontLokalnyWgPikietazu) {
  tRemPP = {WpisRemontu{0, 0.01f, 0.01f, 0.01f}, WpisRemontu{100, 0.1f, 0.1f, 0.1f},
            WpisRemontu{200, 0.2f, 0.2f, 0.2f}};
  IloscRemPP = 3;
  wlPP.RemontGlob = 0;
  struct P {
    float pik, frez;
  };
  for (const P& p : {P{50, 0.01f}, P{100, 0.1f}, P{199.99f, 0.1f}, P{200, 0.2f}, P{500, 0.2f}}) {
    OblPP.UstawRemontNaPik(p.pik);
    EXPECT_FLOAT_EQ(RemontMinFrez, p.frez) << p.pik;
  }
  wlPP.RemontGlob = 1;
  OblPP.UstawRemontNaPik(500);
  EXPECT_FLOAT_EQ(RemontMinFrez, 0.01f);
  // A project without entries gets the default entry 0.
  tRemPP.clear();
  OblPP.UstawRemontNaPik(5);
  ASSERT_EQ(tRemPP.size(), 1u);
  EXPECT_FLOAT_EQ(RemontGrScieralna, 0.04f);
}

TEST_F(Powierzchnie, ObjetosciTrzechPrzekrojow) {
  test::DodajPrzekroj(20.0);
  test::DodajPrzekroj(50.0);
  const float wykop[] = {4, 6, 0};
  const float nasyp[] = {2, 2, 8};
  for (size_t i = 0; i < 3; ++i) {
    TabelaPP[i].PowWykop = wykop[i];
    TabelaPP[i].PowNasyp = nasyp[i];
  }
  OblPP.SumyObjetosci();
  // 20 x (4+6)/2 = 100 and 30 x (6+0)/2 = 90; fill 40 and 150; on site 40 + 90.
  EXPECT_FLOAT_EQ(wlNiw.Wykop, 190.0f);
  EXPECT_FLOAT_EQ(wlNiw.Nasyp, 190.0f);
  EXPECT_FLOAT_EQ(wlNiw.ZuzycieNaMiejscu, 130.0f);
  EXPECT_FLOAT_EQ(wlNiw.Bilans, 0.0f);
}

TEST_F(Powierzchnie, JedenPrzekrojZMaterialamiKatalogu) {
  // A catalogue pavement N1 with a fill-kind layer: its area counts as fill.
  DaneNawierzchni n;
  n.Typ = 'N';
  n.Numer = 1;
  n.IloscWarstw = 2;
  n.Warstwy[0] = WarstwaNawierzchni{10, "NAS"};
  n.Warstwy[1] = WarstwaNawierzchni{20, "RZN"};
  n.H = 30;
  KatalogNawierzchni = {n};
  wlPP.Polowkowa = 0;
  test::UstawListe(S().Teren, {{-5, 100, 'H', 0.1f}, {5, 100}});
  test::UstawListe(S().PktPowierzchniowe,
                   {{-4, 100, 'N', 0.3f, 1}, {4, 100, 'H', 0.2f}, {5, 100}});
  OblPP.ObliczPrzekroj(0);
  const DanePrzekroju& p = S();
  EXPECT_EQ(p.Obliczony, 1);
  EXPECT_NEAR(p.PowNawAsfBet, 2.4f, 1e-5);
  EXPECT_NEAR(p.SzerNawAsfBet, 8.0f, 1e-5);
  EXPECT_NEAR(p.PowScieralna, 0.32f, 1e-5);
  // Fill: the strips (design flat at the terrain: 0) plus the RZN layer 0.2 x 8.
  EXPECT_NEAR(p.PowNasyp, 1.6f, 1e-4);
  EXPECT_NEAR(p.PowHumusProj, 0.2f, 1e-5);
  EXPECT_NEAR(p.PowHumusIstn, 0.9f, 1e-5);
  EXPECT_NEAR(p.SzerHumusIstn, 9.0f, 1e-5);
  EXPECT_DOUBLE_EQ(p.ZakresMinOdc, -5.0);
  EXPECT_DOUBLE_EQ(p.RzednaNiwelety, 100.0);
}

TEST_F(Powierzchnie, PrzecieciaMapy) {
  test::UstawListe(S().Teren, {{-10, 100}, {10, 100}});
  PortyPP().PrzecieciaMapyWlaczone = [] { return true; };
  PortyPP().IloscLiniiPodkladu = [] { return 5; };
  // Axis along x at (0,0); the section line runs along y: offset o at (0, -o).
  PortyPP().LiniePrzeciec = [] {
    std::vector<TOdcinek> l;
    for (double y : {1.0, 2.0, 3.0, 4.0}) l.push_back(TOdcinek{-1, y, 1, y});
    l.push_back(TOdcinek{-1, -5, 1, -5});
    return l;
  };
  OblPP.ObliczPrzekroj(0);
  const auto& m = S().PrzecieciaMapy;
  EXPECT_TRUE(m[1].Poprawna && m[2].Poprawna && m[3].Poprawna);
  EXPECT_NEAR(m[1].Pik, -1, 1e-4);
  EXPECT_NEAR(m[3].Pik, -3, 1e-4);
  EXPECT_TRUE(m[4].Poprawna);
  EXPECT_NEAR(m[4].Pik, 5, 1e-4);
  EXPECT_FALSE(m[5].Poprawna);
}

}  // namespace
}  // namespace tarvo2
