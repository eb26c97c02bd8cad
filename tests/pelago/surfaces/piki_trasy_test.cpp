// Route stations: admission, fixed stations and their markers, subdivision of spans, the pass
// order and the maximum-length dialogs.
#include <gtest/gtest.h>

#include <vector>

#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/piki_trasy.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

class PikiTrasyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    // A straight route of 100 m along the first axis.
    std::vector<TZalomDane> z(2);
    z[1].X = 100;
    ZalomyDane = z;
    DaneUstawieniaTrasy.IloscZalomow = 2;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  }
  // The value queue is a local of the test that installs it, so the port must not keep its address
  // afterwards.
  void TearDown() override { UstawPortWartosci(nullptr); }
  std::vector<float> Piki() const {
    std::vector<float> v;
    for (const TPikTrasy& p : PikiTrasy) v.push_back(p.Pik);
    return v;
  }
};

TEST_F(PikiTrasyTest, AStationCloserThanACentimetreIsDropped) {
  // Distance counts from admitted stations only: 10.005 is 5 mm from 10 and is dropped, so 10.01
  // is measured from 10 and stays. The last two lie off the route, which runs from 0 to 100 m.
  DodajPikTrasy('T', 10.0f);
  DodajPikTrasy('S', 10.005f);
  DodajPikTrasy('S', 10.01f);
  DodajPikTrasy('S', -1.0f);
  DodajPikTrasy('S', 100.5f);
  ASSERT_EQ(PikiTrasy.Ilosc, 2);
  EXPECT_EQ(PikiTrasy[1].Znacznik, 'S');
  EXPECT_NEAR(PikiTrasy[1].X, 10.01, 1e-4);
  EXPECT_NEAR(PikiTrasy[1].Y, 0.0, 1e-9);
}

TEST_F(PikiTrasyTest, SpansAreSubdividedIntoEqualPiecesOfAtMostTheLength) {
  struct P {
    float koniec;
    std::vector<float> nowe;
  };
  // A span equal to the length is split too. The expected piece count is the whole part of span /
  // length plus one: 13 / 6 gives 3 pieces of 4.33, 6 / 6 gives 2 pieces of 3, and 5.9 / 6 leaves
  // the span alone.
  for (const P& p : {P{13, {13.0f / 3, 26.0f / 3}}, P{6, {3}}, P{5.9f, {}}}) {
    PikiTrasy.Oproznij();
    DodajPikTrasy('T', 0);
    DodajPikTrasy('T', p.koniec);
    ZagescPikiTrasy(6, p.koniec, 0);
    std::vector<float> ocz = {0};
    ocz.insert(ocz.end(), p.nowe.begin(), p.nowe.end());
    ocz.push_back(p.koniec);
    ASSERT_EQ(Piki().size(), ocz.size()) << p.koniec;
    for (size_t i = 0; i < ocz.size(); ++i) EXPECT_NEAR(Piki()[i], ocz[i], 1e-4) << p.koniec;
    // Inserted stations carry the dot. The loop leaves out the two ends, which were added as T.
    for (size_t i = 1; i + 1 < ocz.size(); ++i) EXPECT_EQ(PikiTrasy[static_cast<int32_t>(i)].Znacznik, '.');
  }
}

TEST_F(PikiTrasyTest, PassesRunByAscendingLengthStableFromTheirOrder) {
  EXPECT_EQ(KolejnoscPrzejsc(), (std::vector<int>{0, 3, 1, 2, 4}));  // the defaults
  wlGen.KrokProste = wlGen.KrokLuki = wlGen.KrokKlotoidy = wlGen.KrokStyczne = wlGen.KrokLukiPionowe = 8;
  EXPECT_EQ(KolejnoscPrzejsc(), (std::vector<int>{0, 1, 2, 3, 4}));
  // Pass 4 goes by KrokStyczne and pass 0 by KrokLuki, so 2 moves the one to the front and 9 moves
  // the other to the back, while the equal 8s keep the order 1, 2, 3.
  wlGen.KrokStyczne = 2;
  wlGen.KrokLuki = 9;
  EXPECT_EQ(KolejnoscPrzejsc(), (std::vector<int>{4, 1, 2, 3, 0}));
}

TEST_F(PikiTrasyTest, TheFirstSourceKeepsItsMarkerAndStraightsAreFilled) {
  Spadki.push_back(TSpadkiWiersz{});  // a cross-fall row at 0, where the route starts
  Spadki.back().Pik = 0.0f;
  PrzypisaniaL.push_back({40.0f, "A"});
  // This lies 4 mm from the station at 40, so it adds no station and the marker there stays L.
  PrzypisaniaP.push_back({40.004f, "B"});
  EXPECT_EQ(GenerujPikiTrasy(0), PikiTrasy.Ilosc);
  // 0 T, 40 L, 100 T; the straight (M 50) splits 0-40 into none and 40-100 into two pieces.
  std::vector<char> znaczniki;
  for (const TPikTrasy& p : PikiTrasy) znaczniki.push_back(p.Znacznik);
  EXPECT_EQ(znaczniki, (std::vector<char>{'T', 'L', '.', 'T'}));
  EXPECT_NEAR(Piki()[2], 70.0f, 1e-4);
}

TEST_F(PikiTrasyTest, MaximumLengthsAreAtLeastOneMetre) {
  KolejkaWartosci k;
  UstawPortWartosci(&k);
  // 0,5 is raised to the minimum of 1, and either separator is read. x is no number, and its
  // length reads 10 afterwards.
  k.Przyjmij({"0,5", "7.5", "x"});
  std::string m;
  WprowadzPodzialTrasy(m);
  EXPECT_EQ(wlGen.KrokProste, 1.0f);
  EXPECT_EQ(wlGen.KrokLuki, 7.5f);
  EXPECT_EQ(wlGen.KrokKlotoidy, 10.0f);
  EXPECT_EQ(m, "Wprowadzono podział TRASA (poziom):  proste = 1,00; łuki = 7,50; klotki = 10,00");
  // A rejected dialog overwrites the earlier message in m.
  k.Odrzuc();
  WprowadzPodzialNiwelety(m);
  EXPECT_EQ(m, "Anulowano.");
}

}  // namespace
}  // namespace pelago
