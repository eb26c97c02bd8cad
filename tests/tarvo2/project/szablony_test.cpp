/*
 * Checks the template table from text line to file: parsing and writing lines, filtering by type,
 * copying to and from an editing grid, and loading and saving. These functions share the globals
 * Szablony, SzablonyFiltr and PlikWczytanychSzablonow, so the fixture empties them before each
 * test. A successful load decides where the save at exit writes, so the file test must load first.
 * The interval test stands apart and converts typed minutes to a fraction of a day.
 */
#include "tarvo2/project/szablony.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/cp1250.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as stored, so line endings can be compared; a file that cannot be opened
// reads as an empty string.
std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class SzablonyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Szablony.clear();
    SzablonyFiltr.clear();
    PlikWczytanychSzablonow.clear();
    // The name is fixed and nothing deletes the folder after a test, so leftovers are removed
    // before it is created again.
    kat = fs::temp_directory_path() / "tarvo2_szablony";
    fs::remove_all(kat);
    fs::create_directories(kat);
  }
  fs::path kat;
};

TEST_F(SzablonyTest, TemplateLines) {
  // Eight lines give five templates: a count that is no number, an empty text and a line without
  // semicolons are dropped.
  const auto s = CzytajLinieSzablonow({"3;K;przepust ", "7;K", "x;K;zły licznik", "2;K;",
                                       "4; ;dowolny", "1;W;studnia;z średnikiem", "bez średnika",
                                       "5;;pusty typ"});
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0], (TSzablonOpisu{"K", "przepust ", 3}));
  // With the second semicolon missing, K serves as both type and text.
  EXPECT_EQ(s[1], (TSzablonOpisu{"K", "K", 7}));
  EXPECT_EQ(s[2], (TSzablonOpisu{" ", "dowolny", 4}));
  // Only the first two semicolons separate fields; later ones belong to the text.
  EXPECT_EQ(s[3], (TSzablonOpisu{"W", "studnia;z średnikiem", 1}));
  EXPECT_EQ(s[4], (TSzablonOpisu{" ", "pusty typ", 5}));
  EXPECT_EQ(LinieSzablonow({s[0], s[2]}), (std::vector<std::string>{"3;K;przepust ", "4; ;dowolny"}));
  // texts are cut at 200 characters, never inside a letter
  const std::string dlugi(199, 'a');
  const auto c = CzytajLinieSzablonow({"1;K;" + dlugi + "ąę"});
  // 199 letters plus "ą" make 200 letters but 201 UTF-8 bytes, so the limit counts letters and
  // only "ę" is lost.
  EXPECT_EQ(c.at(0).Tekst, dlugi + "ą");
}

TEST_F(SzablonyTest, FilterTakesTheTypeAndBlankTypeMostUsedFirst) {
  Szablony = {{"K", "a", 1}, {" ", "b", 5}, {"W", "c", 9}, {"K", "d", 5}, {"K", "e", 2}};
  FiltrujSzablony("K");
  std::string kolejnosc;
  for (const auto& s : SzablonyFiltr) kolejnosc += s.Tekst;
  // W is left out although its count of 9 is the highest; the rest run 5, 5, 2, 1.
  EXPECT_EQ(kolejnosc, "bdea");  // equal counts in table order
  UzytoSzablonu("a");
  EXPECT_EQ(Szablony[0].Wsk, 2);
}

TEST_F(SzablonyTest, GridRoundTripUpperCasesTheTypeAndSkipsBlankTexts) {
  plat::StringTable g;
  Szablony = {{"K", "przepust", 3}, {" ", "dowolny", 0}};
  SzablonyNaSiatke(g);
  EXPECT_EQ(g.RowCount(), 111);
  EXPECT_EQ(g.Cells(2, 0), " Tekst");
  // Cells takes the column before the row; the columns are row number, type, text and count.
  EXPECT_EQ(g.RowTexts(1), (std::vector<std::string>{"1", "K", "przepust", "3"}));
  EXPECT_EQ(g.Cells(1, 2), "");
  g.SetCells(1, 3, " k ");
  g.SetCells(2, 3, "nowy");
  // A count that is no number is read back as 0, and the row is still kept.
  g.SetCells(3, 3, "abc");
  g.SetCells(2, 4, "   ");
  SiatkaNaSzablony(g);
  ASSERT_EQ(Szablony.size(), 3u);
  EXPECT_EQ(Szablony[2], (TSzablonOpisu{"K", "nowy", 0}));
  // Reading the grid also writes the trimmed, upper-cased type back into its cell.
  EXPECT_EQ(g.Cells(1, 3), "K");
  // 95 templates: ten rows more than templates besides the title row
  Szablony.assign(95, {"K", "t", 0});
  SzablonyNaSiatke(g);
  EXPECT_EQ(g.RowCount(), 106);
}

TEST_F(SzablonyTest, InsertingARowWithTheLastRowUsedGrowsTheGrid) {
  plat::StringTable g;
  Szablony.assign(110, {"K", "t", 1});
  Szablony.back().Tekst = "ostatni";
  SzablonyNaSiatke(g);
  const int32_t n = g.RowCount();
  // Filling the last row leaves the insertion no spare row to push out, so the grid has to grow by
  // one.
  g.SetCells(2, n - 1, "w ostatnim wierszu");
  ASSERT_TRUE(WstawWierszSzablonu(g, 1));
  EXPECT_EQ(g.RowCount(), n + 1);
  EXPECT_EQ(g.Cells(2, 1), "");
  EXPECT_EQ(g.Cells(2, n), "w ostatnim wierszu");
  ASSERT_TRUE(UsunWierszSzablonu(g, 1));
  EXPECT_EQ(g.Cells(2, n - 1), "w ostatnim wierszu");
  EXPECT_EQ(g.Cells(2, n), "");
  // Row 0 holds the titles, so it is refused just as a negative row is.
  EXPECT_FALSE(WstawWierszSzablonu(g, 0));
  EXPECT_FALSE(UsunWierszSzablonu(g, -1));
}

TEST_F(SzablonyTest, IntervalCombo) {
  // Numbers below 1 become one minute, while empty or non-numeric text falls back to ten.
  const std::vector<std::pair<const char*, int>> t = {
      {"90", 90}, {"0", 1}, {"-5", 1}, {"abc", 10}, {"10", 10}, {"180", 180}, {"", 10}};
  for (const auto& [tekst, minuty] : t) {
    const double d = TekstNaInterwal(tekst);
    EXPECT_EQ(InterwalNaMinuty(d), minuty) << tekst;
  }
  // 90 minutes are 1.5 hours, and 1.5 / 24 = 0.0625 of a day.
  EXPECT_DOUBLE_EQ(TekstNaInterwal("90"), (1.0 + 30.0 / 60.0) / 24.0);
}

TEST_F(SzablonyTest, FilesAreWrittenOnlyWhereTheTemplatesCameFrom) {
  const fs::path jeden = kat / "jeden.sbl";
  { std::ofstream(jeden, std::ios::binary) << "4;K;tylko jeden\r\n"; }
  EXPECT_EQ(WczytajSzablony((kat / "brak.sbl").string()),
            "Plik : " + (kat / "brak.sbl").string() + "   nie istnieje.");
  EXPECT_TRUE(PlikWczytanychSzablonow.empty());
  EXPECT_EQ(WczytajSzablony(jeden.string()), "Wczytano plik szablonów: " + jeden.string());
  ASSERT_EQ(Szablony.size(), 1u);
  // one template: the file is not rewritten at exit
  fs::permissions(jeden, fs::perms::owner_read);
  std::string k;
  EXPECT_TRUE(ZapiszSzablonyPrzyWyjsciu(k));
  EXPECT_TRUE(k.empty());
  fs::permissions(jeden, fs::perms::owner_all);
  // two: written back to that file, whatever the settings path says now
  Szablony.push_back({" ", "drugi", 0});
  EXPECT_TRUE(ZapiszSzablonyPrzyWyjsciu(k));
  EXPECT_EQ(k, "Zapisano szablony do pliku :" + jeden.string());
  EXPECT_EQ(txt::Cp1250ToUtf8(Czytaj(jeden)), "4;K;tylko jeden\r\n0; ;drugi\r\n");
  // a failed write keeps the old file
  EXPECT_FALSE(ZapiszSzablony((kat / "nie_ma" / "x.sbl").string(), k));
  EXPECT_EQ(k, "Wystąpił problem z zapisem do pliku :" + (kat / "nie_ma" / "x.sbl").string() +
                   " sprawdź poprawność nazwy.");
  const fs::path nowy = kat / "nowy.sbl";
  EXPECT_TRUE(ZapiszSzablony(nowy.string(), k));
  EXPECT_EQ(k, "Utworzono nowy pusty plik szablonów :" + nowy.string());
}

}  // namespace
}  // namespace tarvo2::projekt
