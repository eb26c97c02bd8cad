/*
 * Checks the conversion of a table of survey readings into a section's terrain and back, together
 * with the validation of that table. Each table column is one point, with the offset in row 0 and
 * the reading in row 1. The texts go through the check, then become elevations relative to a
 * benchmark elevation and the reading taken on it. Results land in the global section table, so
 * the fixture resets that state and adds one section before each test.
 */
#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "tarvo2/sections/pomiar.h"
#include "tests/tarvo2/sections/pomoc.h"

namespace tarvo2::pomiar {
namespace {

class Pomiar : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    test::NowyStan();
    // The separator is global state; the expected texts with a decimal comma, such as "1550,0",
    // depend on it.
    txt::SetDecimalSeparator(',');
    test::DodajPrzekroj(10.0);
  }
  plat::StringTable s = NowaSiatka();
};

TEST_F(Pomiar, RzednaWTrzechJednostkach) {
  struct P {
    const char* baza;
    const char* odczyt;
    int32_t d;
  };
  // Each row is the same height in another unit: 100 + (1500 - 2000) / 1000, 100 + (150 - 200) /
  // 100 and 100 + (1.5 - 2.0) / 1 all give 99.5. The inputs also cover a decimal point, a decimal
  // comma and a blank between thousands.
  const P p[] = {{"1500", "2000", 1000}, {"150", "200", 100}, {"1.5", "2,0", 1}, {"1 500", "2 000", 1000}};
  for (const auto& c : p) {
    std::string reper = "100,00", baza = c.baza;
    s.Clear();
    s.SetCells(0, 0, "-2");
    s.SetCells(0, 1, c.odczyt);
    const Wynik w = PomiarDoTerenu(0, reper, baza, c.d, s);
    ASSERT_TRUE(w.Ok) << w.Komunikat;
    EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 1);
    EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Rze, 99.5f) << c.baza;
    EXPECT_EQ(TabelaPP[0].Teren.Pkt[1].Typ.Litera, 'H');
  }
  // and back
  std::string reper = "100,00", baza = "1500", tytul;
  // Works on the terrain left by the last loop pass: 1500 + (100 - 99.5) * 1000 = 2000. With 100
  // units per metre the same point reads 1500 + 50 = 1550, written with one decimal.
  ASSERT_TRUE(TerenDoPomiaru(0, reper, baza, 1000, s, tytul).Ok);
  EXPECT_EQ(s.Cells(0, 1), "2000");
  EXPECT_EQ(tytul, "Pomiar, przeliczone dane dla reper = 100,00 ; odczyt = 1500 milimetry");
  ASSERT_TRUE(TerenDoPomiaru(0, reper, baza, 100, s, tytul).Ok);
  EXPECT_EQ(s.Cells(0, 1), "1550,0");
}

TEST_F(Pomiar, Sprawdzenia) {
  struct P {
    std::vector<std::pair<const char*, const char*>> kolumny;
    const char* reper;
    const char* baza;
    const char* komunikat;  // empty: ok
  };
  // Equal neighbouring offsets pass and only a decrease fails. Positions in the messages count
  // from 1, and with both benchmark texts empty the missing reading is the one reported.
  const P p[] = {
      {{{"0", "1"}, {"5", "1"}, {"5", "1"}, {"10", "1"}}, "1", "1", ""},
      {{{"0", "1"}, {"5", "1"}, {"4", "1"}}, "1", "1", "ODCIĘTA malejąca, poz. 3"},
      {{{"0", "1"}, {"5", ""}}, "1", "1", "Brak ODCZYTU, poz. 2"},
      {{{"0", "1"}, {"", "3"}}, "1", "1", "Brak ODCIĘTEJ, poz. 2"},
      {{{"0", "x"}}, "1", "1", "Nieprawidłowa ODCZYT, poz. 1"},
      {{{"0", "1"}}, "", "", "Brak odczyt repera."},
      {{{"0", "1"}}, "a", "1", "Nieprawidłowa rzędna repera."},
      {{}, "1", "1", "Brak danych."},
  };
  for (const auto& c : p) {
    s.Clear();
    for (size_t k = 0; k < c.kolumny.size(); ++k) {
      s.SetCells(static_cast<int32_t>(k), 0, c.kolumny[k].first);
      s.SetCells(static_cast<int32_t>(k), 1, c.kolumny[k].second);
    }
    std::string reper = c.reper, baza = c.baza;
    const Wynik w = SprawdzPomiar(reper, baza, s);
    EXPECT_EQ(w.Ok, std::string(c.komunikat).empty()) << c.komunikat;
    EXPECT_EQ(w.Komunikat, c.komunikat);
  }
  // columns 1, 2 and 5 become 1 to 3
  s.Clear();
  // A successful check also rewrites the table: the filled columns move left over the empty ones,
  // and their old cells are blanked.
  for (int32_t k : {0, 1, 4}) s.SetCells(k, 0, std::to_string(k)), s.SetCells(k, 1, "1");
  std::string reper = "1", baza = "1";
  ASSERT_TRUE(SprawdzPomiar(reper, baza, s).Ok);
  EXPECT_EQ(s.Cells(2, 0), "4");
  EXPECT_TRUE(s.Cells(4, 0).empty());
}

TEST_F(Pomiar, StoJedenPunktowOdrzuconych) {
  for (int32_t k = 0; k < kKolumny; ++k) s.SetCells(k, 0, std::to_string(k)), s.SetCells(k, 1, "1");
  std::string reper = "100", baza = "1";
  // One known point makes it visible that a rejected conversion leaves the old terrain in place.
  test::UstawListe(TabelaPP[0].Teren, {{0, 50}});
  const Wynik w = PomiarDoTerenu(0, reper, baza, 1, s);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 1);  // the section keeps its terrain
  // Emptying the column at index 100 brings the count from 101 down to the accepted limit of 100.
  s.SetCells(100, 0, "");
  s.SetCells(100, 1, "");
  ASSERT_TRUE(PomiarDoTerenu(0, reper, baza, 1, s).Ok);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 100);
}

}  // namespace
}  // namespace tarvo2::pomiar
