/*
 * Checks adding, moving and deleting cross-sections in the global table TabelaPP, which the list
 * operations keep sorted by station. Sections are added singly, at a step or at the main points of
 * the route, and stations too close to an existing one are refused or skipped. Blocks in BlokiPP
 * refer to sections by index and also carry the station, so an operation that shifts the table has
 * to correct those indexes, as well as the current index NrBiezacegoPP. The tests set these
 * globals directly and then compare stations, indexes and message texts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"

namespace tarvo2 {
namespace {

using namespace listapp;

class ListaPP : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    BlokiPP.clear();
  }
  // The tables are globals, so they are emptied again to keep sections and blocks from reaching
  // tests that run later in the same process.
  void TearDown() override {
    ZmienneProg.NowyProjekt();
    BlokiPP.clear();
  }
  // Stations come in table order, not sorted here, so each comparison also checks the order of the
  // table.
  static std::vector<double> Stacje() {
    std::vector<double> s;
    for (const DanePrzekroju& p : TabelaPP) s.push_back(p.Pikietaz);
    return s;
  }
  // The expected messages and list lines have a decimal comma, so the separator is set for the
  // whole life of the fixture.
  txt::DecimalSeparatorGuard sep_{','};
};

TEST_F(ListaPP, AddRefusesNeighboursWithinTheSingleTolerance) {
  ASSERT_TRUE(DodajPrzekroj(100.0).Ok);
  WynikPP w = DodajPrzekroj(100.005);
  EXPECT_FALSE(w.Ok);
  // The message names the requested station rounded to two decimals, 100.005 as 100,01, and not
  // the existing one at 100,00.
  EXPECT_EQ(w.Komunikat, "Przekrój na pik. 100,01 już istnieje!");
  // 0.01 away from 100 is far enough, while 0.005 was not: the tolerance lies between them.
  w = DodajPrzekroj(99.99);
  EXPECT_TRUE(w.Ok);
  EXPECT_TRUE(DodajPrzekroj(50.0).Ok);
  EXPECT_EQ(Stacje(), (std::vector<double>{50.0, 99.99, 100.0}));
  EXPECT_EQ(IloscPP, 3);
  EXPECT_EQ(WypelnijListe(), (std::vector<std::string>{"50,00", "99,99", "100,00"}));
  const DanePrzekroju& p = TabelaPP[0];
  EXPECT_EQ(p.MakroDhPrzekroju, -999.0f);
  EXPECT_EQ(p.ArkuszX, 5.0f);
  EXPECT_EQ(p.ArkuszY, 5.0f);
  EXPECT_EQ(p.NrArkusza, -1);
  EXPECT_EQ(p.Teren.Ilosc, 0);
}

struct PrzypadekKroku {
  const char* od;
  const char* doPik;
  const char* krok;
  bool ok;
  const char* komunikat;
  std::vector<double> stacje;
};

TEST_F(ListaPP, AddAtAStepTable) {
  // The end station is added even off the step (25 after 20) but not twice when the step lands on
  // it. The step is checked before the order of the ends, so 30 to 20 with 0,005 reports the step.
  const std::vector<PrzypadekKroku> przypadki = {
      {"0", "25", "10", true, "", {0, 10, 20, 25}},
      {"0", "20", "10", true, "", {0, 10, 20}},
      {"30", "20", "10", false, "Pik. końcowy musi być większy od początkowego.", {}},
      {"30", "20", "0,005", false, "Wartość kroku musi być min. 0.01m .", {}},
      {"0", "20", "0,005", false, "Wartość kroku musi być min. 0.01m .", {}},
      {"a", "20", "10", false, "Błędne parametry do generowania przekrojów.", {}},
  };
  for (const PrzypadekKroku& c : przypadki) {
    // Each case needs an empty table, or stations of the case before would be skipped as existing
    // or show up in the comparison.
    ZmienneProg.NowyProjekt();
    WynikPP w = DodajPrzekrojeKrokiem(c.od, c.doPik, c.krok, false);
    EXPECT_EQ(w.Ok, c.ok) << c.od << " " << c.doPik << " " << c.krok;
    EXPECT_EQ(w.Komunikat, c.komunikat);
    EXPECT_EQ(Stacje(), c.stacje);
  }
}

TEST_F(ListaPP, AddAtAStepFarFromZeroEndsAndCounts) {
  int32_t n = 0;
  // 100 km with 0.01 m: a running single sum would never advance there.
  ASSERT_TRUE(DodajPrzekrojeKrokiem("100000", "100010", "0,01", false, &n).Ok);
  // 10 m / 0.01 m + 1 = 1001. The step is barely above the 0.009 tolerance for neighbours, so
  // small errors in the stations would make sections be skipped and the count fall short.
  EXPECT_EQ(n, 1001);
  ASSERT_EQ(IloscPP, 1001);
  EXPECT_DOUBLE_EQ(TabelaPP.front().Pikietaz, 100000.0);
  EXPECT_NEAR(TabelaPP.back().Pikietaz, 100010.0, 0.001);
  for (size_t i = 1; i < TabelaPP.size(); ++i) {
    const double d = TabelaPP[i].Pikietaz - TabelaPP[i - 1].Pikietaz;
    EXPECT_NEAR(d, 0.01, 0.001) << i;
  }
}

TEST_F(ListaPP, ExistingStationsAreSkippedSilently) {
  // 10.004 is stored as 10.00, so the step meets it at 10 and adds just 0 and 20. The count holds
  // added sections, not visited stations.
  ASSERT_TRUE(DodajPrzekroj(10.004).Ok);
  int32_t n = 0;
  ASSERT_TRUE(DodajPrzekrojeKrokiem("0", "20", "10", false, &n).Ok);
  EXPECT_EQ(n, 2);
  // the station is kept as the file holds it, two decimals
  EXPECT_EQ(Stacje(), (std::vector<double>{0, 10, 20}));
}

TEST_F(ListaPP, AddGoesWhereTheSortPutsItAndRebindsBlocks) {
  // A table as read from a file, out of order: the first add sorts it, equal stations keep
  // their order (told apart by their offset).
  for (double p : {30.0, 10.0, 20.0, 10.0}) TabelaPP.push_back(NowyPrzekroj(p));
  TabelaPP[1].OdcOsi = 1.0f;
  TabelaPP[3].OdcOsi = 2.0f;
  // The rows were pushed straight into the table, so the separate counter has to be set by hand to
  // match it.
  IloscPP = 4;
  ASSERT_TRUE(DodajPrzekroj(25.0).Ok);
  EXPECT_EQ(Stacje(), (std::vector<double>{10, 10, 20, 25, 30}));
  EXPECT_EQ(TabelaPP[0].OdcOsi, 1.0f);
  EXPECT_EQ(TabelaPP[1].OdcOsi, 2.0f);
  // A sorted table: a block on 30 follows its section as sections go in before it, by step.
  BlokiPP.push_back(BlokPP{});
  // Index 4 is the section at 30 in the sorted table of five.
  BlokiPP.back().NrPrzekroju = 4;
  BlokiPP.back().Pik = 30.0f;
  int32_t n = 0;
  ASSERT_TRUE(DodajPrzekrojeKrokiem("0", "40", "5", false, &n).Ok);
  EXPECT_EQ(n, 5);  // 0, 5, 15, 35, 40; the others exist
  EXPECT_EQ(Stacje(), (std::vector<double>{0, 5, 10, 10, 15, 20, 25, 30, 35, 40}));
  // Of the five new stations 0, 5 and 15 lie before 30, so the block moves from 4 to 7; 35 and 40
  // come after it and change nothing.
  EXPECT_EQ(BlokiPP[0].NrPrzekroju, 7);
  EXPECT_EQ(IloscPP, 10);
  // Neighbours within the tolerance on either side are refused, just outside it accepted.
  EXPECT_FALSE(DodajPrzekroj(29.9915).Ok);
  EXPECT_FALSE(DodajPrzekroj(30.0085).Ok);
  // 0.0095 is just over the 0.009 tolerance. The comparison uses the station as given, before it
  // is rounded to 30.01.
  EXPECT_TRUE(DodajPrzekroj(30.0095).Ok);
  EXPECT_TRUE(DodajPrzekroj(-1.0).Ok);
  EXPECT_EQ(TabelaPP.front().Pikietaz, -1.0);
  EXPECT_EQ(TabelaPP[8].Pikietaz, 30.0);
  EXPECT_EQ(TabelaPP[9].Pikietaz, 30.01);  // two decimals, as the file holds it
  // Only the section at -1 went in before 30, so the index grows by one, from 7 to 8.
  EXPECT_EQ(BlokiPP[0].NrPrzekroju, 8);
}

TEST_F(ListaPP, ChangeStationResortsAndMovesBlocks) {
  for (double p : {0.0, 10.0, 20.0}) ASSERT_TRUE(DodajPrzekroj(p).Ok);
  BlokiPP.push_back(BlokPP{});
  BlokiPP.back().NrPrzekroju = 0;
  BlokiPP.back().Pik = 0.0f;
  BlokiPP.push_back(BlokPP{});
  BlokiPP.back().NrPrzekroju = 2;
  BlokiPP.back().Pik = 20.0f;
  // Within 0.009 of its own station: allowed.
  EXPECT_TRUE(ZmienPikietaz(0, 0.005).Ok);
  // The section may stay near its own old station, but 10.003 is within the tolerance of another
  // section, so the change is refused.
  WynikPP w = ZmienPikietaz(0, 10.003);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Przekrój na pik. 10,00 już istnieje!");
  // Moving the first section past 10 makes it the second. Its block follows with both index and
  // station, while the block at 20 keeps index 2 because the number of sections before it is
  // unchanged.
  ASSERT_TRUE(ZmienPikietaz(0, 15.0).Ok);
  EXPECT_EQ(Stacje(), (std::vector<double>{10, 15, 20}));
  EXPECT_EQ(BlokiPP[0].NrPrzekroju, 1);
  EXPECT_FLOAT_EQ(BlokiPP[0].Pik, 15.0f);
  EXPECT_EQ(BlokiPP[1].NrPrzekroju, 2);
  w = ZmienZTekstu(1, "x");
  EXPECT_EQ(w.Komunikat, "Nieprawidłowy pik. (lub brak)!");
}

TEST_F(ListaPP, DeleteRemovesItsBlocksAndRebindsTheOthers) {
  for (double p : {0.0, 10.0, 20.0, 30.0}) ASSERT_TRUE(DodajPrzekroj(p).Ok);
  // Two blocks on the section to be deleted, so that removing just the first match would fail the
  // test.
  for (int32_t i : {1, 1, 2, 3}) {
    BlokPP b;
    b.NrPrzekroju = i;
    b.Pik = static_cast<float>(TabelaPP[static_cast<size_t>(i)].Pikietaz);
    BlokiPP.push_back(b);
  }
  NrBiezacegoPP = 3;
  // The return value is the line to select next, here the one that moved up into the gap. The
  // current index goes from 3 to 2 and so stays on the section at 30.
  EXPECT_EQ(UsunPrzekroj(1), 1);
  ASSERT_EQ(BlokiPP.size(), 2u);
  EXPECT_EQ(BlokiPP[0].NrPrzekroju, 1);  // the section at 20 is now the second
  EXPECT_EQ(BlokiPP[1].NrPrzekroju, 2);
  EXPECT_EQ(NrBiezacegoPP, 2);
  // The last line: the new last line is selected.
  EXPECT_EQ(UsunPrzekroj(2), 1);
  EXPECT_EQ(NrBiezacegoPP, 1);
  EXPECT_EQ(Stacje(), (std::vector<double>{0, 20}));
  EXPECT_EQ(UsunPrzekroj(0), 0);
  // Deleting the last remaining section leaves nothing to select: -1. An index outside the table
  // gives -1 too.
  EXPECT_EQ(UsunPrzekroj(0), -1);
  EXPECT_EQ(NrBiezacegoPP, -1);
  EXPECT_EQ(UsunPrzekroj(5), -1);
}

TEST_F(ListaPP, RangeDeleteIncludesBothEnds) {
  for (double p : {0.0, 10.0, 20.0, 30.0, 40.0}) ASSERT_TRUE(DodajPrzekroj(p).Ok);
  int32_t n = 0;
  // One unreadable end refuses the whole range, and nothing is deleted.
  WynikPP w = UsunZakres("10", "x", &n);
  EXPECT_EQ(w.Komunikat, "Nieprawidłowa wartość lub brak pik.");
  EXPECT_EQ(IloscPP, 5);
  ASSERT_TRUE(UsunZakres("20", "20", &n).Ok);
  EXPECT_EQ(n, 1);
  ASSERT_TRUE(UsunZakres("10", "30.0", &n).Ok);
  // 20 is already gone, so 10 and 30 remain in the range. The counter is set anew by each call; a
  // running total would be 3.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(Stacje(), (std::vector<double>{0, 40}));
}

TEST_F(ListaPP, AddAtTheRoutesMainPoints) {
  PunktyTrasy wszystkie;
  // Without a valid route there are no points to take, so the call is refused before any section
  // is added.
  EXPECT_EQ(DodajPrzekrojeTrasa(wszystkie, false).Komunikat, "Brak lub błędna definicja trasy!");
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  DaneUstawieniaTrasy.PikPoczatkowy = 0.0f;
  DaneUstawieniaTrasy.PikKoncowy = 500.0f;
  ZalomyTrasy.assign(5, TZalomTrasy{});
  ZalomyTrasy[1].JestLuk = 1;
  ZalomyTrasy[1].JestKlotoida = 1;
  ZalomyTrasy[1].PikPK1 = 50.0f;
  ZalomyTrasy[1].PikPLK = 80.0;
  ZalomyTrasy[1].PikSLK = 100.0;
  ZalomyTrasy[1].PikKLK = 120.0;
  ZalomyTrasy[1].PikKK2 = 150.0f;
  ZalomyTrasy[2].JestLuk = 1;
  ZalomyTrasy[2].PikPLK = 200.0;
  ZalomyTrasy[2].PikSLK = 220.0;
  ZalomyTrasy[2].PikKLK = 240.0;
  ZalomyTrasy[3].PikZalomu = 300.0;
  int32_t n = 0;
  ASSERT_TRUE(DodajPrzekrojeTrasa(wszystkie, false, &n).Ok);
  // Start and end give 2, the arc with a clothoid 5, the plain arc 3 and the bend without an arc
  // its own station: 2 + 5 + 3 + 1 = 11.
  EXPECT_EQ(n, 11);
  EXPECT_EQ(Stacje(), (std::vector<double>{0, 50, 80, 100, 120, 150, 200, 220, 240, 300, 500}));
  // New sections make the computed results out of date, so the flag is dropped and the reason for
  // the change recorded.
  EXPECT_FALSE(wlPP.PrzekrojeObliczone);
  EXPECT_EQ(wlPP.OpisZmiany, "Operacja na przekrojach!");

  ZmienneProg.NowyProjekt();
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  DaneUstawieniaTrasy.PikKoncowy = 80.0f;
  // Two entries are just the ends of the route with no bend between them, so only the start and
  // end stations are added.
  ZalomyTrasy.assign(2, TZalomTrasy{});
  PunktyTrasy p;
  p.SLK = false;
  ASSERT_TRUE(DodajPrzekrojeTrasa(p, false, &n).Ok);
  EXPECT_EQ(Stacje(), (std::vector<double>{0, 80}));
}

TEST_F(ListaPP, CloseRebindsBlocksAndKeepsTheIndexInside) {
  for (double p : {30.0, 10.0, 20.0}) ASSERT_TRUE(DodajPrzekroj(p).Ok);
  BlokPP b;
  // The index is wrong on purpose: station 20 is at index 1 after sorting. Closing the list has to
  // find the section by the block's station.
  b.NrPrzekroju = 0;
  b.Pik = 20.0f;
  BlokiPP.push_back(b);
  // Closing also clears the computed mark of a section, and a current index of -1 becomes 0 as the
  // table is not empty.
  TabelaPP[1].Obliczony = 1;
  NrBiezacegoPP = -1;
  const std::vector<std::string> l = ZamknijListe();
  EXPECT_EQ(l, (std::vector<std::string>{"10,00", "20,00", "30,00"}));
  EXPECT_EQ(NrBiezacegoPP, 0);
  EXPECT_EQ(BlokiPP[0].NrPrzekroju, 1);
  EXPECT_EQ(TabelaPP[1].Obliczony, 0);
}

TEST_F(ListaPP, AddFromTextInvalidatesAndSetsTheCurrentIndex) {
  WynikPP w = DodajZTekstu("", false);
  EXPECT_EQ(w.Komunikat, "Nieprawidłowy pik. (lub brak)!");
  EXPECT_EQ(NrBiezacegoPP, -1);
  // Cleared first, so that the 1 below can only come from the successful add.
  ProjektZmieniony = 0;
  EXPECT_TRUE(DodajZTekstu("12.5", false).Ok);
  EXPECT_EQ(NrBiezacegoPP, 0);
  EXPECT_EQ(ProjektZmieniony, 1);
  // Point and comma are both read as the decimal separator, so this is the same station again and
  // is refused.
  EXPECT_FALSE(DodajZTekstu("12,5", false).Ok);
}

}  // namespace
}  // namespace tarvo2
