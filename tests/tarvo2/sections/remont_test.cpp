// The repair table as data.
#include <gtest/gtest.h>

#include "pomoc.h"
#include "tarvo2/sections/remont.h"

namespace tarvo2 {
namespace {

// Adds, replaces and removes repair rows by chainage, first with numbers and then with typed
// texts, and checks the row count, the order and the state left behind. A fresh state already
// counts one row, the global row 0, so three additions give 4 and chainages start at index 1.
class Remont : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    txt::SetDecimalSeparator(',');
  }
};

TEST_F(Remont, KolejnoscIZmiana) {
  DodajZmienRemont(300, 0.1f, 0.04f, 0.04f);
  DodajZmienRemont(100, 0.1f, 0.04f, 0.04f);
  DodajZmienRemont(200, 0.1f, 0.04f, 0.04f);
  ASSERT_EQ(IloscRemPP, 4);
  EXPECT_FLOAT_EQ(tRemPP[1].Pikietaz, 100);
  EXPECT_FLOAT_EQ(tRemPP[3].Pikietaz, 300);
  // A chainage 0.005 from an existing row overwrites that row and its chainage, while the next
  // call, 0.01 further on, gets a row of its own.
  DodajZmienRemont(100.005f, 0.2f, 0.04f, 0.04f);
  EXPECT_EQ(IloscRemPP, 4);
  EXPECT_FLOAT_EQ(tRemPP[1].Pikietaz, 100.005f);
  DodajZmienRemont(100.015f, 0.3f, 0.04f, 0.04f);
  EXPECT_EQ(IloscRemPP, 5);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono tabelę remontów.");
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_FALSE(UsunRemont(0));
  EXPECT_TRUE(UsunRemont(1));
  EXPECT_EQ(IloscRemPP, 4);
}

TEST_F(Remont, TekstyIZamkniecie) {
  std::string k;
  EXPECT_FALSE(DodajZmienRemontZTekstu("100", "x", "0,04", "0.04", k));
  EXPECT_EQ(k, "Nieprawidłowa (lub brak) wartość liczbowa!");
  EXPECT_EQ(IloscRemPP, 1);
  const auto w = WierszeTabeliRemontow();
  EXPECT_EQ(w.size(), 10u);
  EXPECT_TRUE(DodajZmienRemontZTekstu("100", "0,05", "0,04", "0.06", k));
  EXPECT_EQ(WierszeTabeliRemontow()[0][0], "100,00");
  EXPECT_EQ(WierszeTabeliRemontow()[0][3], "0,06");
  test::DodajPrzekroj(0);
  TabelaPP[0].Obliczony = 1;
  // One unreadable text drops all three values for the defaults, yet the computed mark of the
  // section is still cleared.
  EXPECT_EQ(ZamknijParametryRemontu("0,01", "0,05", "abc", false),
            "Nieprawidłowe parametry globalne, przyjęto wartości domyślne.");
  EXPECT_FLOAT_EQ(tRemPP[0].MinFrez, 0.0f);
  EXPECT_FLOAT_EQ(tRemPP[0].GrScieralna, 0.04f);
  EXPECT_EQ(wlPP.RemontGlob, 0);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
}

}  // namespace
}  // namespace tarvo2
