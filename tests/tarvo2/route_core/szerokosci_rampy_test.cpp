// Widths, widenings, list cross-falls, user transitions and superelevation ramps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarvo2/core/trasa_szer.h"
#include "trasa_test_wspolne.h"

namespace trasa_test {
namespace {

// A computed table by hand: vertex 1 is a curve with the given main-point chainages.
void KrzywaRecznie(float pk1, float kk1, float pk2, float kk2, float koniec) {
  ZalomyTrasy.assign(3, TZalomTrasy{});
  ZalomyTrasy[1].JestLuk = 1;
  ZalomyTrasy[1].JestKlotoida = 1;
  ZalomyTrasy[1].PikPK1 = pk1;
  ZalomyTrasy[1].PikKK1 = kk1;
  ZalomyTrasy[1].PikPK2 = pk2;
  ZalomyTrasy[1].PikKK2 = kk2;
  ZalomyTrasy[1].DlugoscLuku = pk2 - kk1;
  auto& e = ZalomyTrasy[2];
  e.PikPK1 = e.PikKK1 = e.PikPK2 = e.PikKK2 = koniec;
  DaneUstawieniaTrasy.PikKoncowy = koniec;
}

using SzerokosciTest = TrasaTest;

TEST_F(SzerokosciTest, HalfWidthFromTheEdgeList) {
  ZalomyTrasy.assign(2, TZalomTrasy{});
  ZalomyTrasy[1].PikPK1 = ZalomyTrasy[1].PikKK2 = 1000.0f;
  EXPECT_EQ(OblRAM.OdKrawLNaPik(50.0f), 3.0f);  // empty list: the default
  KrawLT = {{100, 3.5f, 0}, {200, 4.5f, 0}};
  struct {
    float s, w;
  } tabela[] = {{98, 3.0f}, {100, 3.5f}, {150, 4.0f}, {250, 4.5f}, {200, 4.5f}};
  for (const auto& t : tabela) EXPECT_NEAR(OblRAM.OdKrawLNaPik(t.s), t.w, 1e-6) << t.s;
  EXPECT_EQ(OblRAM.OdKrawPNaPik(150.0f), 3.0f);
}

TEST_F(SzerokosciTest, WidthIsHeldAtTheCurveStart) {
  KrzywaRecznie(120, 130, 170, 180, 400);
  KrawLT = {{100, 3.5f, 0}, {200, 4.5f, 0}};
  for (float s : {121.0f, 150.0f, 179.0f}) EXPECT_NEAR(OblRAM.OdKrawLNaPik(s), 3.7f, 1e-5) << s;
  EXPECT_NEAR(OblRAM.OdKrawLNaPik(190.0f), 4.4f, 1e-5);
}

TEST_F(SzerokosciTest, WideningAlongTheCurve) {
  KrzywaRecznie(100, 150, 250, 300, 500);
  ZalomyTrasy[1].PoszerzenieL = 1.0f;
  ZalomyTrasy[1].PoszerzenieP = 0.4f;
  struct {
    float s, w;
  } tabela[] = {{99, 0}, {125, 0.5f}, {200, 1.0f}, {275, 0.5f}, {300, 0}};
  for (const auto& t : tabela) EXPECT_NEAR(OblRAM.PoszerzenieLNaPik(t.s), t.w, 1e-6) << t.s;
  EXPECT_NEAR(OblRAM.PoszerzeniePNaPik(200.0f), 0.4f, 1e-6);
  EXPECT_NEAR(OblRAM.SzerokoscCalkowitaL(200.0f), 4.0f, 1e-6);
}

struct WierszSpadku {
  float s;
  uint8_t przejscie;
  float L, P, pozycja;
};

TEST_F(SzerokosciTest, CrossFallsFromTheList) {
  EXPECT_EQ(OblRAM.SpadekZeSpadkowNaPik(10.0f).L, -100.0f);
  TSpadkiWiersz a, b, c;
  a.Pik = 0;
  a.SpadekL = 2;
  a.SpadekP = -2;
  b = a;
  b.Pik = 100;
  c.Pik = 150;
  c.Przejscie = 1;
  c.SpadekL = 2;
  c.SpadekP = 2;
  SpadT = {a, b, c};
  const WierszSpadku tabela[] = {
      {125, 1, 2, 0, -20}, {50, 0, 2, -2, 50}, {160, 0, 2, 2, 10}, {150, 1, 2, 2, -20}};
  for (const auto& t : tabela) {
    const TSpadkiWiersz w = OblRAM.SpadekZeSpadkowNaPik(t.s);
    EXPECT_EQ(w.Przejscie, t.przejscie) << t.s;
    EXPECT_NEAR(w.SpadekL, t.L, 1e-5) << t.s;
    EXPECT_NEAR(w.SpadekP, t.P, 1e-5) << t.s;
    EXPECT_NEAR(w.L, t.pozycja, 1e-5) << t.s;
    EXPECT_EQ(w.Lmin, -99.0f);
  }
  // one side changes, the other stays
  TSpadkiWiersz d = a;
  d.Pik = 50;
  d.Przejscie = 1;
  d.SpadekL = 3;
  SpadT = {a, d};
  const TSpadkiWiersz w = OblRAM.SpadekZeSpadkowNaPik(25.0f);
  EXPECT_NEAR(w.SpadekL, 2.5f, 1e-6);
  EXPECT_NEAR(w.SpadekP, -2.0f, 1e-6);
}

TEST_F(SzerokosciTest, UserTransitionLength) {
  TSpadkiWiersz w = OblRAM.DlugoscRampy(100, 3.5f, 3.5f, 2, -2, 2, -4, 0.5f, 50);
  EXPECT_NEAR(w.L, 3.5f, 1e-5);  // 0.07 / 0.02
  EXPECT_NEAR(w.Lmax, 20.0f, 1e-4);
  EXPECT_NEAR(w.Pik, 103.5f, 1e-4);
  EXPECT_EQ(w.Przejscie, 1);
  w = OblRAM.DlugoscRampy(100, 3.5f, 3.5f, 2, -2, 2, -4, -1, 50);
  EXPECT_NEAR(w.L, 20.0f, 1e-4);
  EXPECT_EQ(w.LZadana, -1.0f);
  // a kerb entry at offset 0 gives a width of 0: no division of 0 by 0
  w = OblRAM.DlugoscRampy(100, 0.0f, 0.0f, 2, -2, 2, -4, -1, 50);
  EXPECT_TRUE(std::isfinite(w.L));
  EXPECT_TRUE(std::isfinite(w.Pik));
  EXPECT_NEAR(w.L, 20.0f, 1e-4);
}

TEST_F(SzerokosciTest, RampOfACrownedEntry) {
  TZalomTrasy z;
  z.PikPLK = 500;
  z.PikKLK = 600;
  z.PikSLK = 550;
  TRampa r;
  OblRAM.RampaZalomu(z, r, 3.5f, 3.5f, 2, -2, -5, 2, -2, 70);
  EXPECT_EQ(r.Ok, 1);
  EXPECT_FLOAT_EQ(r.iDop, 0.016f);
  EXPECT_NEAR(r.hL1, 24.5f, 1e-4);
  EXPECT_NEAR(r.LminL1, 15.3125f, 1e-3);
  EXPECT_NEAR(r.LmaxL1, 70.0f, 1e-3);
  EXPECT_NEAR(r.L1, 70.0f, 1e-3);
  EXPECT_NEAR(r.RK1, 500.0f, 1e-4);
  EXPECT_NEAR(r.RS1, 430.0f, 1e-3);
  EXPECT_NEAR(r.RR1 - r.RS1, 40.0f, 1e-3);
  // no ramp at a superelevation of 1.99
  OblRAM.RampaZalomu(z, r, 3.5f, 3.5f, 2, -2, 1.99f, 3, 3, 70);
  EXPECT_EQ(r.Ok, 0);
  EXPECT_EQ(r.SpadekZjazdL, 2.0f);
  EXPECT_EQ(r.SpadekZjazdP, -2.0f);
  EXPECT_EQ(r.RS1, 550.0f);
  EXPECT_EQ(r.RK2, 550.0f);
}

TEST_F(SzerokosciTest, RampsOfAComputedRouteAndUserLengths) {
  DaneUstawieniaTrasy.aL = DaneUstawieniaTrasy.aP = 3.5f;
  auto v = Zalom(1000, 0, 300, 0, 0);
  v.SpadekLuk = 5;
  Oblicz({Zalom(0, 0), v, Zalom(2000, -1000)});  // right turn: s = -5
  ASSERT_EQ(RampyT.size(), 3u);
  const TRampa r = RampyT[1];
  EXPECT_EQ(r.SpadekLuk, -5.0f);
  EXPECT_EQ(RampyT[0].SpadekLuk, -888.0f);
  EXPECT_NEAR(r.RS1, ZalomyTrasy[1].PikPLK - 70.0, 1e-3);
  // inside the entry ramp, after the crown has turned, both sides fall with the rate iR12
  const float s = r.RR1 + 5;
  const TSpadkiWiersz w = OblRAM.SpadekPoprzeczny(s);
  EXPECT_EQ(w.Przejscie, 1);
  EXPECT_EQ(w.L, -1.0f);
  EXPECT_NEAR(w.SpadekL, w.SpadekP, 1e-6);
  EXPECT_NEAR(w.SpadekL, -(5.0 - (r.RK1 - s) * std::fabs(r.iR12)), 1e-4);
  // on the arc the superelevation
  EXPECT_NEAR(OblRAM.SpadekPoprzeczny(static_cast<float>(ZalomyTrasy[1].PikSLK)).SpadekL, -5.0f, 1e-6);
  // Rampa1 = 0 removes the entry ramp, Rampa2 = 0 the exit ramp (the superelevation goes on)
  ZalomyDane[1].Rampa1 = 0;
  ZalomyDane[1].Rampa2 = 0;
  OblTrasa.ObliczTrase();
  EXPECT_EQ(RampyT[1].OkNajazd, 0);
  EXPECT_EQ(RampyT[1].RS1, RampyT[1].RK1);
  EXPECT_EQ(RampyT[1].OkZjazd, 0);
  EXPECT_EQ(RampyT[1].SpadekZjazdL, -5.0f);
  // the diagrams are sorted by chainage
  for (const auto* wyk : {&WykresSpadkowL, &WykresSpadkowP}) {
    ASSERT_GE(wyk->size(), 2u);
    for (size_t i = 1; i < wyk->size(); ++i) EXPECT_LE((*wyk)[i - 1].Pik, (*wyk)[i].Pik);
  }
}

TEST_F(SzerokosciTest, RampInProgressBeatsTheListOtherwiseTheNearerDefinition) {
  DaneUstawieniaTrasy.PikKoncowy = 1000;
  RampyT.assign(3, TRampa{});
  TRampa& r = RampyT[1];
  r.Ok = r.OkNajazd = r.OkZjazd = 1;
  r.SpadekLuk = 5;
  r.SpadekNajazdL = 5;
  r.SpadekNajazdP = 5;
  r.SpadekZjazdL = 2;
  r.SpadekZjazdP = -2;
  r.RS1 = 100;
  r.RR1 = 100;
  r.RK1 = 150;
  r.iR12 = 0;
  r.RS2 = 200;
  r.RR2 = 230;
  r.RK2 = 250;
  TSpadkiWiersz a, b;
  a.Pik = 0;
  a.SpadekL = 2;
  a.SpadekP = -2;
  b.Pik = 125;
  b.SpadekL = 3;
  b.SpadekP = -3;
  TSpadkiWiersz c = b;
  c.Pik = 270;
  SpadT = {a, b, c};
  EXPECT_EQ(OblRAM.SpadekPoprzeczny(130).L, -1.0f);  // the ramp, though the row is nearer
  const TSpadkiWiersz w = OblRAM.SpadekPoprzeczny(280);  // row 10 m behind, ramp ended 30 m
  EXPECT_EQ(w.Lmin, -99.0f);
  EXPECT_NEAR(w.L, 10.0f, 1e-5);
  EXPECT_EQ(w.SpadekL, 3.0f);
}

TEST_F(SzerokosciTest, AtExactlyARowsChainageThatRowsFallsApply) {
  DaneUstawieniaTrasy.PikKoncowy = 1000;
  TSpadkiWiersz a, b;
  a.Pik = 0;
  a.SpadekL = 2;
  a.SpadekP = -2;
  b.Pik = 125;
  b.SpadekL = 3.5f;
  b.SpadekP = -4;
  TSpadkiWiersz c = a;
  c.Pik = 300;
  SpadT = {a, b, c};
  for (const float s : {0.0f, 125.0f}) {
    const TSpadkiWiersz w = OblRAM.SpadekPoprzeczny(s);
    const TSpadkiWiersz& r = s == 0.0f ? a : b;
    EXPECT_EQ(w.Lmin, -99.0f) << s;
    EXPECT_EQ(w.SpadekL, r.SpadekL) << s;
    EXPECT_EQ(w.SpadekP, r.SpadekP) << s;
  }
}

// A long route whose ramps are long enough to reach back over the previous curve: the fall at
// every chainage is the one of the last vertex whose ramp holds it. The reference asks each ramp
// alone, in a table of that one vertex.
TEST_F(SzerokosciTest, LongRouteTakesTheLastRampThatHoldsTheChainage) {
  DaneUstawieniaTrasy.aL = DaneUstawieniaTrasy.aP = 3.5f;
  std::vector<TZalomDane> z;
  for (int i = 0; i < 60; ++i) {
    auto v = Zalom(i * 120.0, (i % 2) * 50.0, (i > 0 && i < 59) ? 150.0f : 0.0f);
    v.SpadekLuk = static_cast<float>(3 + i % 5);
    if (i % 7 == 3) v.Rampa1 = 400.0f;  // an entry ramp reaching back over three vertices
    z.push_back(v);
  }
  Oblicz(z);
  ASSERT_EQ(RampyT.size(), 60u);
  const std::vector<TRampa> ramy = RampyT;
  int siegaWstecz = 0, przedPoprzednia = 0;
  for (size_t i = 2; i + 1 < ramy.size(); ++i) {
    siegaWstecz += ramy[i].RS1 < ramy[i - 1].RK2;
    przedPoprzednia += ramy[i].RS1 < ramy[i - 1].RS1;
  }
  ASSERT_GT(siegaWstecz, 5);      // ramps overlap their neighbours
  ASSERT_GT(przedPoprzednia, 3);  // and some start before the previous one
  const double koniec = DaneUstawieniaTrasy.PikKoncowy;
  std::vector<TSpadkiWiersz> wyniki;
  std::vector<float> piki;
  for (double s = -20.0; s < koniec + 20.0; s += 7.3) piki.push_back(static_cast<float>(s));
  for (float s : piki) wyniki.push_back(OblRAM.SpadekPoprzeczny(s));
  for (size_t k = 0; k < piki.size(); ++k) {
    SCOPED_TRACE(piki[k]);
    TSpadkiWiersz oczekiwany;
    bool jest = false;
    for (size_t i = 1; i + 1 < ramy.size(); ++i) {
      RampyT.assign(3, TRampa{});
      RampyT[1] = ramy[i];
      TSpadkiWiersz w = OblRAM.SpadekZRampNaPik(piki[k]);
      if (w.LZadana == 1.0f) {
        w.LZadana = static_cast<float>(i);
        oczekiwany = w;
        jest = true;
      }
    }
    RampyT = ramy;
    const TSpadkiWiersz r = OblRAM.SpadekZRampNaPik(piki[k]);
    ASSERT_EQ(r.LZadana == -1.0f, !jest);
    if (!jest) continue;
    EXPECT_EQ(r.LZadana, oczekiwany.LZadana);
    EXPECT_EQ(r.Przejscie, oczekiwany.Przejscie);
    EXPECT_EQ(r.L, oczekiwany.L);
    EXPECT_EQ(r.SpadekL, oczekiwany.SpadekL);
    EXPECT_EQ(r.SpadekP, oczekiwany.SpadekP);
    // the applied fall agrees with the ramp's where the ramp is in progress
    if (r.Przejscie == 1) {
      EXPECT_EQ(wyniki[k].SpadekL, r.SpadekL);
    }
  }
}

}  // namespace
}  // namespace trasa_test
