// The half-section editor's grid logic: the checks, the copies between grid and definition,
// renaming, deleting and the column commands.
#include <gtest/gtest.h>

#include "common/platform/recording_canvas.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_edytor.h"
#include "pelago/road/polowki_tekst.h"
#include "pomoc.h"

namespace pelago {
namespace {

// These tests follow a half-section from grid text to a definition and back. Each grid column is
// one segment, its rows holding the start distance, start slope, surface layer, end distance and
// end slope. SprawdzTabele comes first: it rewrites the cells in their normal form and collects
// messages, and TabelaNaPolowke then builds the definition that PokazPolowke, PolowkaDoTekstu and
// RysujSchemat show in their own ways. Renaming and deleting work on the global list Polowki,
// which is why the model is reset around each test.
class EdytorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    UstawSiatkePolowki(sg_);
  }
  void TearDown() override { testy::CzystyModel(); }
  // Fills a column from the top row down; rows beyond the given texts keep what they held.
  void Kolumna(int c, std::vector<std::string> t) {
    for (int r = 0; r < static_cast<int>(t.size()); ++r) sg_.SetCells(c, r, t[r]);
  }
  plat::StringTable sg_;
};

// Each case spoils a single cell of the first column and expects exactly one message. The message
// quotes the cell as rewritten by the check, in capitals and with a decimal comma ("0.0:2" becomes
// "0,0:2"), and counts columns from 1.
TEST_F(EdytorTest, EveryCheckMessage) {
  struct P { std::vector<std::string> kol; std::string linia; };
  const P tab[] = {
      {{"", "0,02", "0"}, "\"\"  Brak wpisu odległości. Kolumna 1."},
      {{"abc", "0,02", "0"}, "\"ABC\"  Nieprawidłowa odleglość. Kolumna 1."},
      {{"-2", "0,02", "0"}, "\"-2\"  Odległość nie może być mniejsza od zera. Kolumna 1."},
      {{"1", "", "0"}, "\"\"  Brak wpisu spadku. Kolumna 1."},
      {{"1", "xK", "0"}, "\"XK\"  Nieprawidłowy spadek (skok) wysokości. Kolumna 1."},
      {{"1", "N2,5", "0"}, "\"N2,5\"  Błędny opis numeru niwelety dodatkowej N. Kolumna 1."},
      {{"1", "Dx", "0"}, "\"DX\"  Błędny opis numeru niwelety dodatkowej D. Kolumna 1."},
      {{"1", "x%", "0"}, "\"X%\"  Nieprawidłowy spadek [%]. Kolumna 1."},
      {{"1", "1:0", "0"}, "\"1:0\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      {{"1", "T", "0"}, "\"T\"  Nieprawidłowy spadek. Kolumna 1."},
      {{"1", "0,02", ""}, "\"\"  Nieprawidłowy (brak) wpis nawierzchni. Kolumna 1."},
      {{"1", "0,02", "0", "x"}, "\"X\"  Nieprawidłowa odleglość. Kolumna 1."},
      {{"1", "0,02", "0", "", "1:0"}, "\"1:0\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      // a slip for 1:1,5: a ratio of 0 has no 1:n form, the save would write "1:INF"
      {{"1", "0:1,5", "0"}, "\"0:1,5\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      {{"1", "0,02", "0", "", "0.0:2"}, "\"0,0:2\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      // beyond a Single: the cell would hold INF
      {{"1", "1:1E-39", "0"}, "\"1:1E-39\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      // so steep that its file form would be "1:0"
      {{"1", "111111:2", "0"}, "\"111111:2\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      {{"1", "0,02", "0", "", "1:0,00004"}, "\"1:0,00004\"  Nieprawidłowy spadek [:]. Kolumna 1."},
      {{"1E39", "0,02", "0"}, "\"1E39\"  Nieprawidłowa odleglość. Kolumna 1."},
      {{"1", "-1E39", "0"}, "\"-1E39\"  Nieprawidłowy spadek. Kolumna 1."},
  };
  for (const P& p : tab) {
    // Without a fresh grid, the end cells of a five-row case would remain under the next three-row
    // one and add a second message.
    UstawSiatkePolowki(sg_);
    Kolumna(0, p.kol);
    std::vector<std::string> r;
    EXPECT_FALSE(SprawdzTabele(sg_, "AB", r));
    // Stops the test before r[0] is read from an empty list.
    ASSERT_EQ(r.size(), 1u) << p.linia;
    EXPECT_EQ(r[0], p.linia);
  }
  UstawSiatkePolowki(sg_);
  Kolumna(0, {"odltg", "sptg", "0,2 h"});
  std::vector<std::string> r;
  // A name one character long fails the check, yet the cells are still rewritten: "0,2 h" loses
  // its space and gains a capital. The same grid then passes under a two-character name.
  EXPECT_FALSE(SprawdzTabele(sg_, "A", r));
  EXPECT_EQ(r, (std::vector<std::string>{"BRAK NAZWY połówki (min. 2 znaki)."}));
  EXPECT_EQ(sg_.Cells(0, 0), "odlTG");
  EXPECT_EQ(sg_.Cells(0, 1), "spTG");
  EXPECT_EQ(sg_.Cells(0, 2), "0,2H");
  EXPECT_TRUE(SprawdzTabele(sg_, "AB", r));
}

TEST_F(EdytorTest, GridToDefinitionAndBack) {
  Kolumna(0, {"odlTG", "spTG", "0,2H"});
  Kolumna(1, {"0,5", "-0,15K", "0,1B", "0,75", "2%"});
  // Grid column 2 is skipped on purpose, so this column must end up as row 2 of the definition.
  Kolumna(3, {"T", "1:1,5", "0G"});
  std::vector<std::string> r;
  ASSERT_TRUE(SprawdzTabele(sg_, "K1", r));
  const DefinicjaPolowki d = TabelaNaPolowke(sg_, "K1", 45000.5);
  EXPECT_EQ(d.IloscWierszy, 3);  // the empty column 3 leaves no gap
  EXPECT_EQ(d.Wiersze[2].OdlPocz.Rodzaj, 'T');
  // Empty end cells take over the start values, so the segment stays constant along its stretch.
  EXPECT_EQ(d.Wiersze[0].OdlKon, d.Wiersze[0].OdlPocz);
  EXPECT_FLOAT_EQ(d.Wiersze[1].OdlKon.Wartosc, 0.75f);
  // The kind of slope is kept beside the number, which lets the cell return as a percentage,
  // "2,0%", and not as a plain fraction.
  EXPECT_EQ(d.Wiersze[1].SpadKon.Rodzaj, '%');
  EXPECT_DOUBLE_EQ(d.Data, 45000.5);
  plat::StringTable g;
  PokazPolowke(d, g);
  EXPECT_EQ(g.Cells(1, 3), "0,75");
  EXPECT_EQ(g.Cells(1, 4), "2,0%");
  EXPECT_EQ(g.Cells(0, 3), "");  // equal ends stay empty
  EXPECT_EQ(g.Cells(2, 1), "1:1,5");
  // Unlike the grid, the text form writes equal ends out in full; index 2 is the line of the first
  // segment.
  EXPECT_EQ(PolowkaDoTekstu(d)[2], "1     odlTG spTG     0,20H     odlTG spTG");
  plat::RecordingCanvas c(400, 200);
  RysujSchemat(c, 400, 200, 25, d, 1, -1);
  bool czerwony = false;
  // The recorder stores the pen with each line, so one red segment is enough.
  for (const auto& l : c.CallsOf(plat::CallKind::LineTo)) czerwony = czerwony || l.pen.color == plat::RGB(255, 0, 0);
  EXPECT_TRUE(czerwony);
}

TEST_F(EdytorTest, RenameDeleteAndColumns) {
  DefinicjaPolowki a;
  a.Nazwa = "AB";
  Polowki.Dodaj(a);
  Pol_PROJ.Dodaj(a);
  // Refused because a name needs at least 2 characters, as in the check's message.
  EXPECT_FALSE(ZmienNazwePolowki("AB", "C"));
  EXPECT_TRUE(ZmienNazwePolowki("AB", "CD"));
  EXPECT_EQ(Polowki[0].Nazwa, "CD");
  // Renaming touches Polowki alone; the copy in Pol_PROJ keeps its old name.
  EXPECT_EQ(Pol_PROJ[0].Nazwa, "AB");
  // AB now survives only in Pol_PROJ, where deleting does not look.
  EXPECT_FALSE(UsunPolowke("AB"));
  EXPECT_TRUE(UsunPolowke("CD"));
  EXPECT_EQ(Polowki.Ilosc, 0);
  for (int c = 0; c < 5; ++c) Kolumna(c, {std::to_string(c + 1), "0", "0"});
  // Columns 1 2 3 4 5 become 1 3 4 5 and an empty one; inserting at 0 then shifts them all right.
  UsunKolumne(sg_, 1);
  EXPECT_EQ(sg_.Cells(1, 0), "3");
  EXPECT_EQ(sg_.Cells(3, 0), "5");
  EXPECT_EQ(sg_.Cells(4, 0), "");
  WstawKolumne(sg_, 0);
  EXPECT_EQ(sg_.Cells(0, 0), "");
  EXPECT_EQ(sg_.Cells(1, 0), "1");
}

}  // namespace
}  // namespace pelago
