// The design surface from route, profile and half-sections: the assignment lookups of the
// bands, band levels against the profile and the cross-fall, slopes ending on the ground and an
// assignment change at a station.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "polowki_atrapa.h"
#include "troj2z_pomoc.h"

namespace pelago {
namespace {

class ProjZTrasyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    ZmienneProg.NowyModel();
    ResetujPortyPolowek();
    testy::AtrapaPolowek();
    std::vector<TZalomDane> z(2);
    z[1].X = 100;
    ZalomyDane = z;
    DaneUstawieniaTrasy.IloscZalomow = 2;
    OblTrasa.ObliczTrase();
    ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
    NiweletaXYRO n;
    n.Nazwa = "N1";
    n.Punkty = {{0, 100, 0, ""}, {50, 100.5, 0, ""}, {100, 101, 0, ""}};
    n.IloscPunktow = 3;
    ObliczElementyXYRO(n);
    NiweletyXYRO.Dodaj(n);
    wlGen.Tekst = "N1";
    wlGen.KrokProste = 10;
  }
  void TearDown() override { ResetujPortyPolowek(); }
};

TEST_F(ProjZTrasyTest, BandLookupTakesTheEarlierEntryAtItsBoundary) {
  PrzypisaniaL = {{10, "A"}, {20, "B"}, {30, "C"}};
  struct P {
    float pik;
    const char* nazwa;
    float od, do_;
  };
  for (const P& p : {P{5, "", -1, -2}, P{10, "A", 10, 20}, P{15, "A", 10, 20}, P{20, "A", 10, 20},
                     P{20.01f, "B", 20, 30}, P{30, "B", 20, 30}, P{35, "C", 30, 100}}) {
    TPrzypisanieBiezace w;
    PrzypisaniePolowkiLNaPik(p.pik, w);
    EXPECT_EQ(w.Nazwa, p.nazwa) << p.pik;
    EXPECT_EQ(w.Od, p.od) << p.pik;
    EXPECT_EQ(w.Do, p.do_) << p.pik;
  }
}

TEST_F(ProjZTrasyTest, BandLevelsFollowTheProfileAndTheCrossFall) {
  Polowki.Dodaj(testy::Polowka("D", {{3.5f, -0.02f}}));
  std::string k;
  DodajWpisL("D", 0, k);
  DodajWpisP("D", 0, k);
  GenerujPROJzTrasy(0, k);
  ASSERT_GT(WspP.IloscTrojkatow, 0);
  double pole = 0;
  for (int32_t i = 0; i < WspP.IloscTrojkatow; ++i) {
    const TRogiNMT t = WspP.Rogi(i);
    pole += std::fabs((t.X2 - t.X1) * (t.Y3 - t.Y1) - (t.X3 - t.X1) * (t.Y2 - t.Y1)) / 2;
  }
  // The route's points at its very ends lie 1 mm inside it; the level is the profile's at the
  // station's chainage.
  EXPECT_NEAR(pole, (100 - 0.002) * 7.0, 1e-6);
  // The surface holds its corners as the model file does, to the millimetre (a station at
  // 8,3333 m lies at 8,333 with the level 100,083).
  constexpr double mm = 0.0005;
  for (const TPunktNMT& p : WspP.Punkty) {
    EXPECT_LE(std::fabs(p.Y), 3.5 + 1e-9);
    const double pik = p.X < 0.01 ? 0.0 : (p.X > 99.99 ? 100.0 : p.X);
    EXPECT_NEAR(p.Z, 100 + 0.01 * pik - 0.02 * std::fabs(p.Y), mm + 0.01 * mm + 1e-6) << p.X << " " << p.Y;
    EXPECT_EQ(p.Z, std::round(p.Z * 1000) / 1000) << p.X << " " << p.Y;
  }
  EXPECT_EQ(wlpro.genTRASAPOL, 1);
  EXPECT_EQ(wlpro.AktywnyTeren, 2);
  EXPECT_EQ(k, "Generowanie PROJ z trasy, połówek i niwelety. Wygenerowano " + std::to_string(WspP.IloscTrojkatow) +
                   " trójkątów, w tym skarpy 0 szt.");
}

TEST_F(ProjZTrasyTest, SlopesRunOutToAPlaneGround) {
  // Ground z = 98 under the whole road; the road falls from 100 to 101 along the axis.
  for (XY a : {XY{-50, -60}}) {
    DodajTrojkat(TEREN, a, {150, -60}, {150, 60}, [](double, double) { return 98.0; });
    DodajTrojkat(TEREN, a, {150, 60}, {-50, 60}, [](double, double) { return 98.0; });
  }
  Polowki.Dodaj(testy::Polowka("D", {{3.5f, -0.02f}}, 0.5f));
  std::string k;
  DodajWpisL("D", 0, k);
  GenerujPROJzTrasy(1, k);
  const int32_t skarpy = NMT.IloscTrojkatow - TrojkatyBezSkarp;
  EXPECT_GT(skarpy, 0);
  EXPECT_NE(k.find("w tym skarpy " + std::to_string(skarpy) + " szt."), std::string::npos);
  int naGruncie = 0;
  for (const TPunktNMT& p : WspP.Punkty) {
    if (p.Y <= 3.5 + 1e-6) continue;
    const double pik = p.X < 0.01 ? 0.0 : (p.X > 99.99 ? 100.0 : p.X);
    const double krawedz = 100 + 0.01 * pik - 0.02 * 3.5;
    // On the falling slope plane and never below the ground (the crossings come from levels
    // rounded to Singles, so within 1e-5; the corners are held to the millimetre, as the model
    // file holds them).
    constexpr double mm = 0.0005;
    EXPECT_NEAR(p.Z, krawedz - 0.5 * (p.Y - 3.5), mm + 0.5 * mm + 0.01 * mm + 1e-5) << p.X << " " << p.Y;
    EXPECT_GE(p.Z, 98 - 1e-5);
    if (std::fabs(p.Z - 98) < 1e-5) {
      ++naGruncie;
      EXPECT_NEAR(p.Y, 3.5 + (krawedz - 98) / 0.5, mm + 0.02 * mm / 0.5 + 1e-5);
    }
  }
  EXPECT_GE(naGruncie, 2);
}

TEST_F(ProjZTrasyTest, WithoutGroundNoSlopeIsAdded) {
  Polowki.Dodaj(testy::Polowka("D", {{3.5f, -0.02f}}, 0.5f));
  std::string k;
  DodajWpisL("D", 0, k);
  GenerujPROJzTrasy(1, k);
  EXPECT_GT(PasySkarp.Ilosc, 0);
  EXPECT_EQ(NMT.IloscTrojkatow, TrojkatyBezSkarp);
}

TEST_F(ProjZTrasyTest, AnAssignmentChangesAtItsStation) {
  Polowki.Dodaj(testy::Polowka("A", {{3.5f, -0.02f}}));
  Polowki.Dodaj(testy::Polowka("B", {{5.0f, -0.02f}}));
  std::string k;
  DodajWpisL("A", 0, k);
  DodajWpisL("B", 50, k);
  GenerujPROJzTrasy(0, k);
  bool piecPrzed = false, piecPo = false, piecW50 = false, trzyPiecW50 = false;
  for (const TPunktNMT& p : WspP.Punkty) {
    if (std::fabs(p.Y - 5) < 1e-9) {
      if (p.X < 50 - 1e-6) piecPrzed = true;
      if (p.X > 50 + 1e-6) piecPo = true;
      if (std::fabs(p.X - 50) < 1e-6) piecW50 = true;
    }
    if (std::fabs(p.Y - 3.5) < 1e-9 && std::fabs(p.X - 50) < 1e-6) trzyPiecW50 = true;
  }
  EXPECT_FALSE(piecPrzed);
  EXPECT_TRUE(piecPo);
  EXPECT_TRUE(piecW50);
  EXPECT_TRUE(trzyPiecW50);
}

TEST_F(ProjZTrasyTest, BandsBeforeTheFirstAssignmentGetNothing) {
  Polowki.Dodaj(testy::Polowka("A", {{3.5f, -0.02f}}));
  std::string k;
  DodajWpisL("A", 40, k);
  GenerujPROJzTrasy(0, k);
  for (const TPunktNMT& p : WspP.Punkty) EXPECT_GE(p.X, 40 - 1e-6);
}

}  // namespace
}  // namespace pelago
