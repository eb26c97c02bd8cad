/*
 * Checks which cross fall, carriageway width and widening are in force at a chainage, and how the
 * ramps of curves and user rows get their lengths. The simpler tests fill the global tables
 * directly (Spadki for user rows, Rampy for curve ramps, ZalomyTrasy for computed vertices) and
 * query OblRAM. The RampyTrasyTest cases instead fill ZalomyDane and run ObliczTrase, which
 * computes the vertices and rebuilds Rampy from them. The last tests compare the printed ramp
 * report. Since the tables are shared, each test starts from a new model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/text/raport.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// With rampa set, the falls turn from those of the previous row to these, which are reached at
// pik; a plain row applies from pik onwards.
TSpadkiWiersz Wiersz(float pik, float l, float p, bool rampa = false) {
  TSpadkiWiersz w;
  w.Pik = pik;
  w.SpL = l;
  w.SpP = p;
  w.Rampa = rampa ? 1 : 0;
  return w;
}

class SpadkiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PrzywrocDomyslnePortyTr();
    ZmienneProg.NowyModel();
  }
  void TearDown() override {
    ZmienneProg.NowyModel();
    PrzywrocDomyslnePortyTr();
  }
  // A computed vertex with only the main chainages: TS, SC, CS, ST.
  static TZalomTrasy Krzywa(double ts, double sc, double cs, double st) {
    // The arc ends are stored under two names each, and both are filled so that code reading
    // either sees the same chainage. The middle of the arc matters too: a curve without a ramp
    // puts its ramp chainages there.
    TZalomTrasy z;
    z.PikPK1 = ts;
    z.PikKK1 = z.PikPLK = sc;
    z.PikPK2 = z.PikKLK = cs;
    z.PikSLK = (sc + cs) / 2;
    z.PikKK2 = st;
    return z;
  }
};

// With nothing to go by, Indeks is -1 and Odl is -100. The other negative distances in these tests
// also tell cases apart: -20 within a user ramp, -10 on an arc and -1 within a curve ramp.
TEST_F(SpadkiTest, WithoutRowsAndRampsTheDefaultsApply) {
  const WynikSpadku w = OblRAM.SpadekPoprzeczny(120.0f);
  EXPECT_EQ(w.SpL, DaneUstawieniaTrasy.SpadL);
  EXPECT_EQ(w.SpP, DaneUstawieniaTrasy.SpadP);
  EXPECT_EQ(w.Indeks, -1.0f);
  EXPECT_EQ(w.Odl, -100.0f);
  EXPECT_EQ(w.WRampie, 0);
}

TEST_F(SpadkiTest, ARowAppliesFromItsChainageOn) {
  Spadki = {Wiersz(100, 3, 1)};
  struct P {
    float x, l, p, odl;
  };
  // Just before the first row the defaults 2 / -2 hold. From the row on, Odl is the distance since
  // its chainage, so 150 gives 50.
  for (const P& c : {P{99.99f, 2, -2, -100}, P{100, 3, 1, 0}, P{150, 3, 1, 50}}) {
    SCOPED_TRACE(c.x);
    const WynikSpadku w = OblRAM.SpadekZeSpadkow(c.x);
    EXPECT_EQ(w.SpL, c.l);
    EXPECT_EQ(w.SpP, c.p);
    EXPECT_FLOAT_EQ(w.Odl, c.odl);
    EXPECT_EQ(w.Znacznik, -99.0f);
  }
}

TEST_F(SpadkiTest, TheCrossFallInForceAtExactlyARowsChainageIsTheRows) {
  Spadki = {Wiersz(0, 1.5f, -2.5f), Wiersz(100, 3, 1), Wiersz(180, -4, 4)};
  struct P {
    float x, l, p;
  };
  // A row's own chainage belongs to that row and not to the one before: 99.5 still gives the falls
  // of row 0, and 100 those of row 100.
  for (const P& c : {P{0, 1.5f, -2.5f}, P{99.5f, 1.5f, -2.5f}, P{100, 3, 1}, P{180, -4, 4}}) {
    SCOPED_TRACE(c.x);
    const WynikSpadku w = OblRAM.SpadekPoprzeczny(c.x);
    EXPECT_EQ(w.SpL, c.l);
    EXPECT_EQ(w.SpP, c.p);
    EXPECT_EQ(w.Znacznik, -99.0f);
  }
}

TEST_F(SpadkiTest, UserRampTurnsBothSidesAtTheRateOfTheLargerChange) {
  Spadki = {Wiersz(0, 2, 2), Wiersz(50, -2, 8, true)};
  struct P {
    float x, l, p;
  };
  // k = 6 % / 50 m = 0.12 %/m; the left side reaches -2 % at 33.3 m and stays there.
  for (const P& c : {P{25, -1, 5}, P{33.4f, -2, 6.008f}, P{40, -2, 6.8f}, P{60, -2, 8}}) {
    // At 25 m the turn is 25 * 0.12 = 3 %, so the left side is at 2 - 3 = -1 and the right at 2 +
    // 3 = 5. At 33.4 m the right is at 2 + 4.008 = 6.008 while the left is held at its target.
    SCOPED_TRACE(c.x);
    const WynikSpadku w = OblRAM.SpadekPoprzeczny(c.x);
    EXPECT_NEAR(w.SpL, c.l, 1e-4);
    EXPECT_NEAR(w.SpP, c.p, 1e-4);
    EXPECT_EQ(w.WRampie, c.x < 50 ? 1 : 0);
  }
  // Exactly at the end row the rows answer with its falls at distance 0, and with no curve ramp
  // those falls are in force there.
  EXPECT_EQ(OblRAM.SpadekZeSpadkow(50).SpP, 8.0f);
  EXPECT_EQ(OblRAM.SpadekPoprzeczny(50).SpP, 8.0f);
  EXPECT_EQ(OblRAM.SpadekPoprzeczny(50).SpL, -2.0f);
  // Inside the ramp the index is that of its end row, not of the row last passed.
  EXPECT_EQ(OblRAM.SpadekZeSpadkow(25).Odl, -20.0f);
  EXPECT_EQ(OblRAM.SpadekZeSpadkow(25).Indeks, 1.0f);
}

TEST_F(SpadkiTest, TheNearerBeginningWinsBetweenARowAndAFinishedCurve) {
  TRampa r;
  r.JestRampa = 1;
  r.SpLuk = 6;
  r.SpL1 = r.SpL2 = 2;
  r.SpP1 = r.SpP2 = 1.5f;
  r.Ok1 = r.Ok2 = 1;
  // The approach runs from 150 to 200, the arc from 200 to 250 and the exit from 250 to 300. These
  // chainages must not decrease, as the lookup picks the case from them.
  r.RS1 = 150, r.RR1 = 170, r.RK1 = 200, r.RS2 = 250, r.RR2 = 280, r.RK2 = 300;
  // Rampy runs parallel to the vertices, so the curve sits between blank records for the two route
  // ends.
  Rampy = {TRampa{}, r, TRampa{}};
  Spadki = {Wiersz(280, 1, 1)};
  // The curve ended at 300, which is 10 m back, and the row at 280 is 30 m back, so the curve's
  // exit falls hold. With the row at 305, only 5 m back, the row wins.
  WynikSpadku w = OblRAM.SpadekPoprzeczny(310);
  EXPECT_EQ(w.SpL, 2.0f);
  EXPECT_EQ(w.SpP, 1.5f);
  EXPECT_FLOAT_EQ(w.Odl, 10.0f);
  Spadki = {Wiersz(305, 1, 1)};
  w = OblRAM.SpadekPoprzeczny(310);
  EXPECT_EQ(w.SpL, 1.0f);
  EXPECT_EQ(w.SpP, 1.0f);
  // On the arc both sides carry the arc fall.
  w = OblRAM.SpadekPoprzeczny(220);
  EXPECT_EQ(w.SpL, 6.0f);
  EXPECT_EQ(w.SpP, 6.0f);
  EXPECT_EQ(w.Odl, -10.0f);
}

TEST_F(SpadkiTest, WidthIsHeldFromTheCurveStart) {
  OdKrawL = {{0, 3.0f, 0}, {100, 4.0f, 0}};
  // Widths are interpolated between entries, halfway from 3 to 4 m here, and the last entry's
  // width continues after it. A side without entries uses its default width.
  EXPECT_FLOAT_EQ(OblRAM.SzerokoscJezdniL(50), 3.5f);
  EXPECT_FLOAT_EQ(OblRAM.SzerokoscJezdniL(150), 4.0f);
  EXPECT_EQ(OblRAM.SzerokoscJezdniP(50), DaneUstawieniaTrasy.SzerP);
  ZalomyTrasy.Dodaj(Krzywa(60, 70, 80, 90));
  // Inside the curve the width stays at its value for the curve start, 3 + 60 / 100 = 3.6 m, up to
  // chainage 90. Past that the interpolation applies again as if there were no curve, giving 3.95
  // m at 95.
  EXPECT_FLOAT_EQ(OblRAM.SzerokoscJezdniL(75), 3.6f);
  EXPECT_FLOAT_EQ(OblRAM.SzerokoscJezdniL(89.9f), 3.6f);
  EXPECT_FLOAT_EQ(OblRAM.SzerokoscJezdniL(95), 3.95f);
}

TEST_F(SpadkiTest, WideningRunsUpAlongTheClothoids) {
  TZalomTrasy z = Krzywa(100, 150, 200, 250);
  z.PoszL = 1.0f;
  z.PoszP = 0.4f;
  ZalomyTrasy.Dodaj(z);
  struct P {
    float x, w;
  };
  // The widening grows linearly from 100 to 150, is full on the arc and shrinks linearly from 200
  // to 250, so 125 and 225 both give half of it. Outside the curve it is 0, and the total width is
  // the plain 3 m.
  for (const P& c : {P{100, 0}, P{125, 0.5f}, P{175, 1.0f}, P{225, 0.5f}, P{260, 0}}) {
    SCOPED_TRACE(c.x);
    EXPECT_FLOAT_EQ(OblRAM.PoszerzenieLNaPik(c.x), c.w);
    EXPECT_FLOAT_EQ(OblRAM.PoszerzeniePNaPik(c.x), 0.4f * c.w);
    EXPECT_FLOAT_EQ(OblRAM.SzerokoscCalkowitaL(c.x), 3.0f + c.w);
  }
}

// ---- ramps ------------------------------------------------------------------------------------

TEST_F(SpadkiTest, RoofApproachRampFromTheEdgeRises) {
  TZalomTrasy z = Krzywa(150, 200, 300, 350);
  // The right side turns from -2 to 6, which is 8 % of 3.5 m or 28 cm; the left turns 4 %, or 14
  // cm. The shortest length is 0.28 / 0.016 = 17.5 m, the longest 8 % at 0.1 %/m = 80 m. The side
  // with the larger change decides the ramp, which must end at the arc start, 200. Halfway, at
  // 160, the right side has reached the left side's 2 % and both go on together.
  const TRampa r = OblRAM.ObliczRampeZalomu(z, 3.5f, 3.5f, 2, -2, 6, 2, -2, 70);
  EXPECT_EQ(r.JestRampa, 1);
  EXPECT_FLOAT_EQ(r.iDop, 0.016f);
  EXPECT_FLOAT_EQ(r.PrzyrostP1, 28.0f);
  EXPECT_FLOAT_EQ(r.PrzyrostL1, 14.0f);
  EXPECT_FLOAT_EQ(r.LminP1, 17.5f);
  EXPECT_FLOAT_EQ(r.LmaxP1, 80.0f);
  EXPECT_FLOAT_EQ(r.LminL1, 8.75f);
  EXPECT_FLOAT_EQ(r.LmaxL1, 40.0f);
  EXPECT_FLOAT_EQ(r.L1, 80.0f);
  EXPECT_FLOAT_EQ(r.RK1, 200.0f);
  EXPECT_FLOAT_EQ(r.RS1, 120.0f);
  EXPECT_FLOAT_EQ(r.RR1, 160.0f);
  // The exit mirrors it after the arc end.
  EXPECT_FLOAT_EQ(r.RS2, 300.0f);
  EXPECT_FLOAT_EQ(r.RK2, 380.0f);
  EXPECT_FLOAT_EQ(r.RR2, 340.0f);

  // Both sides already slope alike, so the first phase vanishes and its two chainages coincide: 3
  // % at 0.1 %/m is 30 m before 200.
  const TRampa j = OblRAM.ObliczRampeZalomu(z, 3.5f, 3.5f, 3, 3, 6, 3, 3, 70);
  EXPECT_FLOAT_EQ(j.RS1, 170.0f);
  EXPECT_FLOAT_EQ(j.RR1, 170.0f);

  // An arc fall of 1.5 % does not reach the approach's 2 %, so there is no ramp and its chainages
  // collapse to the middle of the arc. The exit falls passed as 1 / 1 are replaced by the
  // approach's 2 / -2.
  const TRampa bez = OblRAM.ObliczRampeZalomu(z, 3.5f, 3.5f, 2, -2, 1.5f, 1, 1, 70);
  EXPECT_EQ(bez.JestRampa, 0);
  EXPECT_EQ(bez.RS1, 250.0f);
  EXPECT_EQ(bez.RK2, 250.0f);
  EXPECT_EQ(bez.SpL2, 2.0f);
  EXPECT_EQ(bez.SpP2, -2.0f);
}

TEST_F(SpadkiTest, UserRampLengthBetweenTheAdmissibleLengths) {
  struct P {
    float zadana, dl;
  };
  // A length of -1 asks for the longest ramp; 3 is raised to the shortest, 25 is kept and 90 is
  // cut to the longest. The end chainage is the start 100 plus the result, while LZadana keeps the
  // request as typed. The right fall is passed before the left.
  for (const P& c : {P{-1, 40}, P{3, 6}, P{25, 25}, P{90, 40}}) {
    SCOPED_TRACE(c.zadana);
    const TSpadkiWiersz w = OblRAM.DlugoscRampy(50, c.zadana, 6, -2, 2, 2, 3.0f, 3.0f, 100);
    EXPECT_FLOAT_EQ(w.Lmax, 40.0f);
    EXPECT_FLOAT_EQ(w.Lmin, 6.0f);
    EXPECT_FLOAT_EQ(w.Pik, 100 + c.dl);
    EXPECT_EQ(w.Rampa, 1);
    EXPECT_EQ(w.SpL, -2.0f);
    EXPECT_EQ(w.SpP, 6.0f);
    EXPECT_EQ(w.LZadana, c.zadana);
  }
  // A width typed as 0 is taken as 0.1 m: the lengths stay finite.
  const TSpadkiWiersz z = OblRAM.DlugoscRampy(50, -1, 6, -2, 2, 2, 0.0f, 0.0f, 100);
  EXPECT_TRUE(std::isfinite(z.Pik));
  // The longest length comes from the fall change alone, 4 % at 0.1 %/m, so the width does not
  // alter it.
  EXPECT_FLOAT_EQ(z.Lmax, 40.0f);
  // A tiny fall change gives a ramp of 1 m or less: a plain row.
  EXPECT_EQ(OblRAM.DlugoscRampy(50, -1, 2.05f, 2, 2, 2, 3, 3, 0).Rampa, 0);
}

// A route turning left at (300, 0) with an arc of radius 300 and the arc fall 6 %.
class RampyTrasyTest : public SpadkiTest {
 protected:
  // lr1 and lr2 are the approach and exit lengths: -1000 leaves the length automatic and 0 means
  // no ramp. The exit falls are copied from the approach. The function returns void because
  // ASSERT_ macros need that.
  void Trasa(float lr1, float lr2) {
    TZalomDane a, b, c;
    b.X = 300;
    b.R = 300;
    b.SpLuk = 6;
    b.LR1 = lr1;
    b.LR2 = lr2;
    b.KopiujSp1DoSp2 = 1;
    c.X = 600;
    c.Y = 300;
    ZalomyDane = {a, b, c};
    DaneUstawieniaTrasy.IloscZalomow = 3;
    DaneUstawieniaTrasy.SzerL = DaneUstawieniaTrasy.SzerP = 3.5f;
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(ZalomyTrasy[1].ZwrotPrawy, 0);
    ASSERT_EQ(Rampy.size(), 3u);
  }
};

TEST_F(RampyTrasyTest, EveryRouteComputationRebuildsTheRamps) {
  Trasa(-1000, -1000);
  const TRampa& r = Rampy[1];
  // Vertex chainages are doubles and ramp chainages floats, so they are narrowed before any
  // comparison.
  const float plk = static_cast<float>(ZalomyTrasy[1].PikPLK);
  const float klk = static_cast<float>(ZalomyTrasy[1].PikKLK);
  // The approach falls were read from the rows (none: the defaults 2 / -2) and written back.
  EXPECT_EQ(ZalomyDane[1].SpL1, 2.0f);
  EXPECT_EQ(ZalomyDane[1].SpP1, -2.0f);
  EXPECT_EQ(r.JestRampa, 1);
  EXPECT_FLOAT_EQ(r.RK1, plk);
  EXPECT_FLOAT_EQ(r.RS1, plk - 80);
  EXPECT_FLOAT_EQ(r.RR1, plk - 40);
  EXPECT_FLOAT_EQ(r.RK2, klk + 80);
  // The records of the end vertices carry the route's own first and last chainages.
  EXPECT_EQ(Rampy[0].RS1, DaneUstawieniaTrasy.PikPocz);
  EXPECT_EQ(Rampy[2].RK2, DaneUstawieniaTrasy.PikKon);
  // Half-way through the second phase of the approach: both sides at 4 %.
  const WynikSpadku w = OblRAM.SpadekPoprzeczny(plk - 20);
  EXPECT_EQ(w.WRampie, 1);
  EXPECT_EQ(w.Odl, -1.0f);
  EXPECT_NEAR(w.SpL, 4.0f, 1e-3);
  EXPECT_NEAR(w.SpP, 4.0f, 1e-3);
  // In the first phase only the right side turns, through 0 at the crossing rate.
  const WynikSpadku v = OblRAM.SpadekPoprzeczny(plk - 60);
  EXPECT_NEAR(v.SpL, 2.0f, 1e-4);
  EXPECT_NEAR(v.SpP, 0.0f, 1e-3);
}

TEST_F(RampyTrasyTest, UserLengths) {
  Trasa(50, 0);
  const TRampa& r = Rampy[1];
  const float plk = static_cast<float>(ZalomyTrasy[1].PikPLK);
  // LR1 50 within the automatic 80: the two phases keep their proportion.
  EXPECT_FLOAT_EQ(r.L1, 50.0f);
  EXPECT_FLOAT_EQ(r.RS1, plk - 50);
  EXPECT_FLOAT_EQ(r.RR1, plk - 25);
  // LR2 0: no exit ramp; the arc fall runs on after the curve.
  EXPECT_EQ(r.Ok2, 0);
  EXPECT_FLOAT_EQ(r.RS2, r.RK2);
  // The exit has zero length, so 30 m past the arc there is nothing to turn the fall back and 6 %
  // still holds.
  const WynikSpadku w = OblRAM.SpadekPoprzeczny(static_cast<float>(ZalomyTrasy[1].PikKLK) + 30);
  EXPECT_EQ(w.SpL, 6.0f);
  EXPECT_EQ(w.SpP, 6.0f);

  // This rebuilds Rampy, so the record is read by index again and not through r. The typed 120 m
  // exceeds the automatic 80 m and is still kept, whereas a user ramp row is cut to its longest
  // length.
  Trasa(0, 120);
  EXPECT_EQ(Rampy[1].Ok1, 0);
  EXPECT_EQ(Rampy[1].L1, 0.0f);
  EXPECT_FLOAT_EQ(Rampy[1].RS1, Rampy[1].RK1);
  EXPECT_FLOAT_EQ(Rampy[1].L2, 120.0f);
  EXPECT_FLOAT_EQ(Rampy[1].RK2, static_cast<float>(ZalomyTrasy[1].PikKLK) + 120);
}

TEST_F(RampyTrasyTest, OverlappingRampsAreMarkedAndReported) {
  TZalomDane a, b, c, d;
  b.X = 300;
  b.R = 200;
  b.SpLuk = 6;
  c.X = 460;
  c.Y = 160;
  c.R = 200;
  c.SpLuk = 6;
  d.X = 460;
  d.Y = 500;
  ZalomyDane = {a, b, c, d};
  DaneUstawieniaTrasy.IloscZalomow = 4;
  OblTrasa.ObliczTrase();
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  // Both vertices turn 45 degrees and take 200 * tan(22.5) = 82.8 m of the 226.3 m leg between
  // them. The 60.6 m left between the arcs cannot hold the exit of one and the approach of the
  // next.
  ASSERT_GT(Rampy[1].RK2, Rampy[2].RS1);
  // Only the two ends that collide are cleared; the approach of the first curve keeps its mark. In
  // the report the exit line then lacks its ok.
  EXPECT_EQ(Rampy[1].Ok2, 0);
  EXPECT_EQ(Rampy[2].Ok1, 0);
  EXPECT_EQ(Rampy[1].Ok1, 1);

  txt::TRaportWLiniach okno;
  txt::TOknoRaportu* stare = UstawOknoRaportu(&okno);
  OblRAM.RaportRampy(Rampy[1], 50);
  // The window is a local object, so the previous one is put back at once; a failing ASSERT below
  // would otherwise leave the global pointer at a destroyed window.
  UstawOknoRaportu(stare);
  ASSERT_GE(okno.Linie.size(), 15u);
  EXPECT_EQ(okno.Linie[1], "  Rampa : ok");
  EXPECT_EQ(okno.Linie[10], "najazd: ok");
  EXPECT_EQ(okno.Linie[12], "zjazd:");
  EXPECT_EQ(okno.Pokazano, 1);
}

TEST_F(SpadkiTest, RampReport) {
  TZalomTrasy z = Krzywa(150, 200, 300, 350);
  ZalomyTrasy.Dodaj(z);
  TRampa r = OblRAM.ObliczRampeZalomu(z, 3.5f, 3.5f, 2, -2, 6, 2, -2, 70);
  r = OblRAM.ObliczPrzyrostyRampy(r, 0);
  txt::TRaportWLiniach okno;
  txt::TOknoRaportu* stare = UstawOknoRaportu(&okno);
  OblRAM.RaportRampy(r, 70);
  UstawOknoRaportu(stare);
  const std::string k(75, '-');
  // The curve is the one of RoofApproachRampFromTheEdgeRises, so its chainages 120, 160, 200 and
  // 300, 340, 380 reappear. Whole lines are compared, so blank lines, spacing and decimal commas
  // count.
  const std::vector<std::string> oczekiwane = {
      k,
      "  Rampa : ok",
      k,
      "",
      "Pochylenia poprzeczne:",
      "najazd  [%]   sL =2,00  sP =-2,00",
      "na łuku [%]      =6,00",
      "zjazd   [%]   sL =2,00  sP =-2,00",
      "",
      "Pik. charakterystyczne:",
      "najazd: ok",
      "PIK:   RS1 = 0 + 120,00  RR1 = 0 + 160,00   RK1 = 0 + 200,00",
      "zjazd: ok",
      "PIK:   RS2 = 0 + 300,00  RR2 = 0 + 340,00   RK2 = 0 + 380,00",
      "",
      "Parametry:",
      // First phase: 4 % over 40 m (0.1 %/m, 0.35 %/m across 3.5 m); second 4 % over 40 m.
      "  L1 = 80,00m.     RR1-RS1 = 40,00m.  KR1-RR1 = 40,00",
      "( min = 17,50  -  max = 80,00m. );  szer [m] = 3,50  iR1 [%/m] = 0,350",
      "  L2 = 80,00m.     RR2-RS2 = 40,00m.  KR2-RR2 = 40,00",
      "( min = 17,50  -  max = 80,00m. );  szer [m] = 3,50  iR2 [%/m] = 0,350",
      "",
      "Parametry projektowe:",
      "  Vproj [km/h] = 70,00",
  };
  EXPECT_EQ(okno.Linie, oczekiwane);
}

}  // namespace
}  // namespace pelago
