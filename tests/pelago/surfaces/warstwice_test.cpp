/*
 * Checks how level lines are cut from terrain triangles, first on one triangle built by hand, then
 * on a small generated surface. WarstwicaWTrojkacie appends pieces to the global Warstwice buffer,
 * while the surface-wide calculations also fill PoziomyWarstwic and report through a text
 * argument. Model, filter and buffers are globals, so CzystyModel has to run before a test builds
 * its data. The last test drives the range dialog through a replaced input port.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/warstwice.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

// Right triangle with legs of 10 on the axes, so the level at any point is z1 + (z2 - z1) x/10 +
// (z3 - z1) y/10.
TRogiNMT Trojkat(double z1, double z2, double z3) {
  TRogiNMT t;
  t.X1 = 0;
  t.Y1 = 0;
  t.X2 = 10;
  t.Y2 = 0;
  t.X3 = 0;
  t.Y3 = 10;
  t.Z1 = z1;
  t.Z2 = z2;
  t.Z3 = z3;
  return t;
}

TEST(Warstwice, TrojkatDziesiecJedenascieDwanascie) {
  CzystyModel();
  const TRogiNMT t = Trojkat(10, 11, 12);
  WarstwicaWTrojkacie(t, 3, 11.0f);
  ASSERT_EQ(Warstwice.Ilosc, 1);
  const auto& o = Warstwice[0];
  EXPECT_EQ(o.Poziom, 3);
  // From corner 2 to the middle of edge 3-1.
  EXPECT_DOUBLE_EQ(o.X1, 10);
  EXPECT_DOUBLE_EQ(o.Y1, 0);
  EXPECT_DOUBLE_EQ(o.X2, 0);
  EXPECT_DOUBLE_EQ(o.Y2, 5);
  // Level 12 only touches the highest corner and adds no piece, so the count stays at 1 from the
  // call before.
  WarstwicaWTrojkacie(t, 4, 12.0f);
  EXPECT_EQ(Warstwice.Ilosc, 1);
}

TEST(Warstwice, KonceNaKrawedziachNaPoziomie) {
  CzystyModel();
  const double poziomy[] = {10.3, 10.75, 11.2, 12.9, 13.5};
  const double naroza[][3] = {{10, 13, 12}, {13.7, 10.1, 11.4}, {12, 12.5, 10}};
  for (const auto& n : naroza) {
    const TRogiNMT t = Trojkat(n[0], n[1], n[2]);
    for (double z : poziomy) {
      // Pieces are appended, so without this the count would include earlier levels.
      Warstwice.Oproznij();
      WarstwicaWTrojkacie(t, 0, static_cast<float>(z));
      const double lo = std::min({n[0], n[1], n[2]}), hi = std::max({n[0], n[1], n[2]});
      // The lowest corner's level counts as crossed, the highest one's does not: corners 12, 12.5,
      // 10 give a piece at 11.2 and none at 12.9.
      ASSERT_EQ(Warstwice.Ilosc, (lo <= z && z < hi) ? 1 : 0) << z;
      if (Warstwice.Ilosc == 0) continue;
      const auto& o = Warstwice[0];
      // Each end lies on an edge of the triangle, and the plane through the corners has the
      // level z there (the plane of this triangle: z = Z1 + (Z2 - Z1) x/10 + (Z3 - Z1) y/10).
      for (auto [x, y] : {std::pair{o.X1, o.Y1}, std::pair{o.X2, o.Y2}}) {
        const bool naKrawedzi = std::fabs(y) < 1e-9 || std::fabs(x) < 1e-9 ||
                                std::fabs(x + y - 10) < 1e-9;
        EXPECT_TRUE(naKrawedzi) << x << " " << y;
        const double zp = n[0] + (n[1] - n[0]) * x / 10 + (n[2] - n[0]) * y / 10;
        EXPECT_NEAR(zp, static_cast<float>(z), 1e-6);
      }
    }
  }
}

// The four points lie on the plane z = 100 + x/10 + y/20, so either diagonal gives the same
// surface. A failed ASSERT here leaves only this helper; the calling test goes on.
void TerenSkosny() {
  CzystyModel();
  testy::UstawPunkty(TEREN, {testy::Pkt(0, 0, 100), testy::Pkt(10, 0, 101), testy::Pkt(10, 10, 101.5),
                             testy::Pkt(0, 10, 100.5)});
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_EQ(TEREN.IloscTrojkatow, 2);
}

TEST(Warstwice, ZakresSetDoStoJedenKrokPol) {
  TerenSkosny();
  std::string k;
  // Both ends of the range become levels: 100, 100.5 and 101, all exact in binary, hence the plain
  // equality below.
  ObliczWarstwiceTEREN(k, 100.0f, 101.0f, 0.5f);
  ASSERT_EQ(PoziomyWarstwic.Ilosc, 3);
  EXPECT_EQ(PoziomyWarstwic[0].Rzedna, 100.0f);
  EXPECT_EQ(PoziomyWarstwic[1].Rzedna, 100.5f);
  EXPECT_EQ(PoziomyWarstwic[2].Rzedna, 101.0f);
  EXPECT_GT(Warstwice.Ilosc, 0);
  EXPECT_EQ(k, "Obliczono warstwice TEREN. Zakres min=100 max=101 krok =0,5 Dodano " +
                   std::to_string(Warstwice.Ilosc) + " kresek.");
  // Pieces go level by level.
  for (int32_t i = 1; i < Warstwice.Ilosc; ++i) EXPECT_LE(Warstwice[i - 1].Poziom, Warstwice[i].Poziom);
}

TEST(Warstwice, FiltrTypow) {
  TerenSkosny();
  TEREN.Trojkaty[1].Typ.Litera = 'H';
  wlT.WarstwiceTypy = "H";
  std::string k;
  ObliczWarstwiceTEREN(k, 100.25f, 101.25f, 0.25f);
  const int32_t zH = Warstwice.Ilosc;
  wlT.WarstwiceTypy = "";
  ObliczWarstwiceTEREN(k, 100.25f, 101.25f, 0.25f);
  EXPECT_GT(zH, 0);
  EXPECT_GT(Warstwice.Ilosc, zH);
  // A filter matching no triangle gets the same message as a bad range, and the earlier pieces are
  // gone.
  wlT.WarstwiceTypy = "G";
  ObliczWarstwiceTEREN(k, 100.25f, 101.25f, 0.25f);
  EXPECT_EQ(Warstwice.Ilosc, 0);
  EXPECT_EQ(k, "Brak trójkątów lub błedny zakres warstwic.");
}

TEST(Warstwice, ZerowyKrokNicNieLiczy) {
  TerenSkosny();
  // 1e-6 is positive, but floats near 100 are about 7.6e-6 apart, so adding it to 100.0f would
  // never advance the level.
  for (float krok : {0.0f, -1.0f, 1e-6f}) {
    std::string k;
    ObliczWarstwiceTEREN(k, 100.0f, 101.0f, krok);
    EXPECT_EQ(k, "Brak trójkątów lub błedny zakres warstwic.") << krok;
    EXPECT_EQ(Warstwice.Ilosc, 0);
  }
  CzystyModel();
  std::string k;
  ObliczWarstwicePROJ(k, 100.0f, 101.0f, 0.5f);
  EXPECT_EQ(k, "Do obliczenia warstwic potrzebny jest min. 1 trójkąt terenu PROJEKTOWANEGO.");
}

TEST(Warstwice, DialogPodnosiMinimum) {
  TerenSkosny();
  PortyNMT().Wprowadz = [](TZapytanieWartosci& z) {
    EXPECT_EQ(z.Tytul, " Wprowadź zakres i krok dla obliczenia warstwic. TEREN");
    EXPECT_EQ(z.Wartosci[0], "99,5");
    EXPECT_EQ(z.Wartosci[1], "101,5");
    // The answers replace the offered values in place. The 50 ends as 99, 1 below the lowest
    // point, and the unreadable x as 102.5, 1 above the highest.
    z.Wartosci = {"50", "x", "0,5", ""};
    return true;
  };
  std::string k;
  ObliczWarstwice(k);
  EXPECT_EQ(wlT.WarstwiceMin, 99.0f);
  EXPECT_EQ(wlT.WarstwiceMax, 102.5f);
  EXPECT_EQ(wlT.rWarstwice, 1);
  PortyNMT().Wprowadz = [](TZapytanieWartosci&) { return false; };
  ObliczWarstwice(k);
  EXPECT_EQ(k, "Anulowano obliczenie warstwic.");
}

}  // namespace
}  // namespace pelago
