// Editing the cross-fall list: rows inserted in chainage order, changed and re-sorted, deleted
// with the ramp's start in the message, ramps as pairs, the collision test with the last hit
// reported, the free length, the nearest ramp and row, and the texts of a cross-fall pair.
#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/spadki_edycja.h"

namespace tarvo2 {
namespace {

std::string P(double pik) { return Funkcje.PikietazNaTekst(pik); }

TSpadkiWiersz Wiersz(float pik, float spL, float spP, bool rampa = false) {
  TSpadkiWiersz w;
  w.Pik = pik;
  w.SpadekL = spL;
  w.SpadekP = spP;
  w.Przejscie = rampa ? 1 : 0;
  return w;
}

class Spadki : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    // plain rows at 0, 100 and 200, a ramp 200..240, a plain row at 600
    SpadT = {Wiersz(0, 2, -2), Wiersz(100, 2, -2), Wiersz(200, 2, -2), Wiersz(240, 3, 3, true),
             Wiersz(600, 2, -2)};
  }
  txt::DecimalSeparatorGuard przecinek{','};
};

TEST_F(Spadki, PairTexts) {
  EXPECT_EQ(spadki::OpisSpadku(2, -2), " sp. daszek 2,00%");
  EXPECT_EQ(spadki::OpisSpadku(2, 2), " sp. jednostronny 2,00%");
  EXPECT_EQ(spadki::OpisSpadku(-2.5f, -2.5f), " sp. jednostronny -2,50%");
  EXPECT_EQ(spadki::OpisSpadku(0, 4), " spL = 0,00% spP = 4,00%");
  EXPECT_EQ(spadki::OpisSpadku(2, -4), " spL = 2,00% spP = -4,00%");
}

TEST_F(Spadki, CollisionsReportTheLastHit) {
  struct Przypadek {
    float a, b;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {50, 60, ""},
      {99.995f, 100.005f, "Kolizja spadek   pik 100,00"},
      {210, 211, "Kolizja przejściowa   pik 200,00 - 240,00"},
      // the transition and then the row at 200: the row is tested last
      {190, 210, "Kolizja spadek   pik 200,00"},
      {300, 700, "Kolizja spadek   pik 600,00"},
  };
  for (const auto& p : przypadki) {
    TWynikWpisu w;
    spadki::SprawdzKolizje(w, p.a, p.b);
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.a;
    EXPECT_EQ(w.Ok, w.Komunikat.empty() ? 1 : 0) << p.a;
  }
}

TEST_F(Spadki, FreeLengthAndNearestRampAndRow) {
  EXPECT_FLOAT_EQ(spadki::WolnyOdcinek(150), 50);
  EXPECT_FLOAT_EQ(spadki::WolnyOdcinek(220), 0);
  EXPECT_FLOAT_EQ(spadki::WolnyOdcinek(500), 100);
  EXPECT_EQ(spadki::NajblizszaRampa(235), 3);
  EXPECT_EQ(spadki::NajblizszaRampa(245), 3);
  EXPECT_EQ(spadki::NajblizszaRampa(255), -1);
  EXPECT_EQ(spadki::NajblizszySpadek(103), 1);
  // the row at 200 starts a ramp and is never offered
  EXPECT_EQ(spadki::NajblizszySpadek(198), -1);
  EXPECT_EQ(spadki::NajblizszySpadek(609.9f), 4);
  EXPECT_EQ(spadki::NajblizszySpadek(610), -1);
}

TEST_F(Spadki, RowsGoInChainageOrderAndChangesResort) {
  spadki::DodajSpadek("", 100, 2, -2, 4, 4);  // after the row already at 100
  ASSERT_EQ(SpadT.size(), 6u);
  EXPECT_FLOAT_EQ(SpadT[2].Pik, 100);
  EXPECT_FLOAT_EQ(SpadT[2].SpadekL, 4);
  EXPECT_TRUE(ProjektZmieniony);
  EXPECT_FALSE(DaneUstawieniaTrasy.TrasaAktualna);
  TWynikWpisu w;
  spadki::ZmienSpadek(2, "", 700, 2, -2, 1, -1, w);
  EXPECT_EQ(w.Komunikat, "Zmieniono spadek pik. = " + P(700) + " spL=1,00 spP=-1,00");
  EXPECT_FLOAT_EQ(SpadT.back().Pik, 700);
  for (size_t i = 1; i < SpadT.size(); ++i) EXPECT_LE(SpadT[i - 1].Pik, SpadT[i].Pik);
  spadki::UsunSpadek(9, w);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Nieprawidłowy numer spadku");
}

TEST_F(Spadki, DeletingARampRowNamesItsStart) {
  TWynikWpisu w;
  spadki::UsunSpadek(3, w);
  EXPECT_TRUE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Usunięto rampę pik.=" + P(200));
  spadki::UsunSpadek(0, w);
  EXPECT_EQ(w.Komunikat, "Usunięto spadek pik.=" + P(0));
  EXPECT_EQ(SpadT.size(), 3u);
}

TEST_F(Spadki, AutomaticRampTakesTheLongestAdmissibleLength) {
  const TSpadkiWiersz r = spadki::WierszRampy(0, 2, -2, -4, 4, spadki::DlugoscZadana("lr="));
  EXPECT_FLOAT_EQ(r.LZadana, -1);
  EXPECT_GT(r.Lmax, 2);
  EXPECT_FLOAT_EQ(r.L, r.Lmax);
  EXPECT_FLOAT_EQ(r.Pik, r.Lmax);
  EXPECT_EQ(r.Przejscie, 1);
  EXPECT_FLOAT_EQ(spadki::DlugoscZadana(" xLR= 30,5"), 30.5f);
  EXPECT_FALSE(spadki::MaZnacznikRampy("L R="));
}

TEST_F(Spadki, RampsAreAddedAsPairsOrRefused) {
  SpadT.clear();
  TWynikWpisu w;
  spadki::DodajRampe("LR=", w, 50, 2, -2, 2, -2);  // no change of cross-fall: no length
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Rampa zbyt krótka (nieprawidłowe spadki)");
  EXPECT_TRUE(SpadT.empty());
  spadki::DodajRampe("LR=", w, 50, 2, -2, -4, 4);
  ASSERT_TRUE(w.Ok) << w.Komunikat;
  ASSERT_EQ(SpadT.size(), 2u);
  EXPECT_FLOAT_EQ(SpadT[0].Pik, 50);
  EXPECT_FLOAT_EQ(SpadT[0].SpadekL, 2);
  EXPECT_FLOAT_EQ(SpadT[0].SpadekP, -2);
  EXPECT_EQ(SpadT[1].Przejscie, 1);
  EXPECT_FLOAT_EQ(SpadT[1].SpadekL, -4);
  EXPECT_EQ(w.Komunikat, "Dodano rampę PS = " + P(50) + "    PK = " + P(SpadT[1].Pik));
  // a second ramp starting inside the first collides with it
  spadki::DodajRampe("LR=", w, 51, -4, 4, 2, -2);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(SpadT.size(), 2u);
}

}  // namespace
}  // namespace tarvo2
