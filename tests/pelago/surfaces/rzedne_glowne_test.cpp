/*
 * Checks how numbered main levels are entered and shown: as text in a level field, through the
 * list RzedneGlowne, and through an editable grid. The list is shared global state, so the tests
 * that use it first reset it through CzystyModel. Text refers to levels from 1, while the list and
 * Indeks count from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/rzedne_glowne.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

void TrzyPoziomy() {
  CzystyModel();
  RzedneGlowne.Dodaj({"a", 10.5});
  RzedneGlowne.Dodaj({"b", 20.0});
  RzedneGlowne.Dodaj({"c", 30.25});
}

TEST(RzedneGlowne, NumerRzednejTabela) {
  struct P {
    const char* t;
    int32_t n;
  };
  // The result is the list index, one less than the typed number; text without P, or with a number
  // below 1, gives -1.
  for (const P p : {P{"P3", 2}, P{"p3", 2}, P{" P ( 3 ) ", 2}, P{"P(3)=12,5", 2}, P{"p3=7", 2},
                    P{"P0", -1}, P{"P(0)", -1}, P{"12,5", -1}, P{"Px", -1}, P{"", -1},
                    P{"P(-4)", -1}}) {
    EXPECT_EQ(NumerRzednej(p.t), p.n) << p.t;
  }
}

TEST(RzedneGlowne, WpisyITeksty) {
  TrzyPoziomy();
  TRzednaWpis w;
  for (char sep : {',', '.'}) {
    txt::DecimalSeparatorGuard g(sep);
    TekstNaRzedna("12,5", 0, w);
    EXPECT_EQ(w.Indeks, -1);
    EXPECT_EQ(w.Wartosc, 12.5f);
    EXPECT_EQ(w.Wartosc2, 12.5f);
    TekstNaRzedna("12.5", 0, w);
    EXPECT_EQ(w.Wartosc2, 12.5f);
  }
  // w is reused on purpose: a reference replaces only Indeks and Wartosc2, so the earlier 12.5 has
  // to survive in Wartosc.
  TekstNaRzedna("P(2)", 0, w);
  EXPECT_EQ(w.Indeks, 1);
  EXPECT_EQ(w.Wartosc, 12.5f);  // the typed value stays
  EXPECT_EQ(w.Wartosc2, 20.0f);
  EXPECT_EQ(RzednaNaTekst(w), "P(2)=20");
  // Level 7 of three.
  TekstNaRzedna("P7", 0, w);
  EXPECT_EQ(w.Indeks, 6);
  EXPECT_EQ(w.Wartosc2, 0.0f);
  EXPECT_EQ(RzednaNaTekst(w), "P(7)=??");
  EXPECT_EQ(WartoscRzednej(6), 0.0);
  EXPECT_EQ(WartoscRzednej(-1), 0.0);
  w = TRzednaWpis{-1, 3.5f, 3.5f};
  EXPECT_EQ(RzednaNaTekst(w), "3,5");
}

TEST(RzedneGlowne, SiatkaWierszeJedenDwaCztery) {
  TrzyPoziomy();
  plat::StringTable sg;
  PokazRzedneGlowne(sg);
  EXPECT_EQ(sg.RowCount(), 11);
  EXPECT_EQ(sg.Cells(1, 1), "10,50");
  EXPECT_EQ(sg.Cells(2, 3), "c");
  EXPECT_EQ(sg.Cells(0, 4), " 4");
  // Clearing row 3 ends the list there: rows 1 and 2 are taken and the 40 below the gap is not.
  sg.SetCells(1, 3, "");
  sg.SetCells(1, 4, "40");
  std::string k;
  ASSERT_TRUE(WprowadzRzedneGlowne(sg, k));
  EXPECT_EQ(RzedneGlowne.Ilosc, 2);
  // Bad text below the gap still fails the whole entry; of rows 5 and 7 the message names the
  // later, and the list keeps its two levels.
  sg.SetCells(1, 5, "abc");
  sg.SetCells(1, 7, "x");
  EXPECT_FALSE(WprowadzRzedneGlowne(sg, k));
  EXPECT_EQ(k, "Błędna rzedna - poz. (7)!");
  EXPECT_EQ(RzedneGlowne.Ilosc, 2);
}

TEST(RzedneGlowne, Przyklad) {
  CzystyModel();
  plat::StringTable sg;
  PokazRzedneGlowne(sg);
  PrzykladRzednych(sg);
  std::string k;
  ASSERT_TRUE(WprowadzRzedneGlowne(sg, k));
  ASSERT_EQ(RzedneGlowne.Ilosc, 3);
  EXPECT_EQ(RzedneGlowne[2].Nazwa, "Trzecia");
  EXPECT_EQ(RzedneGlowne[1].Rzedna, 2.0);
}

}  // namespace
}  // namespace pelago
