// The grids of the two additional-profile editors: checks, takes, capacity, row edits and the
// point panel's entry, the name rules and the profile list operations.
#include <string>
#include <vector>

#include "tabele_wspolne.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/edytory_niwelet.h"

namespace tarvo2 {
namespace {

using Wiersze = std::vector<std::vector<std::string>>;

// Fixture for editors that keep their state in globals: the two profile lists, the open profile of
// each kind, the selected indices and the message lists. SetUp puts the lists, indices and open
// profiles back to empty, so a test builds only what it needs and must not count on an earlier
// one.
class EdytoryTest : public TabeleTest {
 protected:
  void SetUp() override {
    TabeleTest::SetUp();
    NiweletyXYRO.clear();
    NiweletyXY.clear();
    nrNN = nrNXY = -1;
    NiweletaXYROBiezaca = NiweletaXYRO{};
    NiweletaXYBiezaca = NiweletaXY{};
    // Stands in for the name prompt. The text is handed over even when potwierdz is false, so a
    // test can tell a cancelled prompt from an empty one, and each question is recorded in order.
    PortyEdytorow().PytanieWprowadz = [this](const std::string& q, std::string& t) {
      pytaniaNazwy.push_back(q);
      t = nazwa;
      return potwierdz;
    };
  }
  void TearDown() override {
    // The prompt lambda holds this fixture's pointer, so the default ports must be back before the
    // fixture object is destroyed.
    PrzywrocDomyslnePortyEdytorow();
    TabeleTest::TearDown();
  }
  // XYRO grid: rows of (description, chainage, level, radius); XY grid: (chainage, level).
  static plat::StringTable XYRO(const Wiersze& w) {
    plat::StringTable t;
    UlozSiatkeXYRO(t);
    // Cells takes column first, then row. Row 0 and column 0 are not data, hence the +1 on both:
    // w[0][1], the first chainage, lands in Cells(2, 1).
    for (size_t r = 0; r < w.size(); ++r)
      for (size_t c = 0; c < w[r].size(); ++c)
        t.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), w[r][c]);
    return t;
  }
  static plat::StringTable XY(const Wiersze& w) {
    plat::StringTable t;
    UlozSiatkeXY(t);
    for (size_t r = 0; r < w.size(); ++r)
      for (size_t c = 0; c < w[r].size(); ++c)
        t.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), w[r][c]);
    return t;
  }
  std::string nazwa;
  bool potwierdz = true;
  std::vector<std::string> pytaniaNazwy;
};

TEST_F(EdytoryTest, XyroGridChecks) {
  struct Przypadek {
    Wiersze wiersze;
    bool ok;
    std::string komunikat;  // the result's (last) message
    size_t ileKomunikatow;
  };
  // In the second case chainages run 0, 10, 10, 20, 20, so rows 3 and 5 both fail and the result
  // carries only the later one. In the third, both tangents rise 1 in 50; with equal grades there
  // is no angle for a radius to round. In the last, "x", "1O2" (a letter O) and "r" give one
  // message each, the radius being the last.
  const std::vector<Przypadek> przypadki = {
      {{{"", "0", "100", ""}}, false, "Definicja niwelety musi składać się z min. 2 punktów (pik+rzęd).", 1},
      {{{"", "0", "100", ""}, {"", "10", "101", ""}, {"", "10", "102", ""}, {"", "20", "103", ""},
        {"", "20", "104", ""}},
       false, "Malejący (lub równy) pikietaż 20,00 !     pozycja 5", 2},
      {{{"", "0", "100", ""}, {"", "50", "101", "1000"}, {"", "100", "102", ""}},
       false, "Nie można wpisać promienia między tworzące o jednakowym spadku! PIK=50,00 poz (2)", 1},
      // a radius of 0.001 is no curve and is never tested
      {{{"", "0", "100", ""}, {"", "50", "101", "0,001"}, {"", "100", "102", ""}}, true, "", 0},
      // a radius on the last row, the next row empty: checked, then dropped by the take
      {{{"", "0", "100", ""}, {"", "50", "102", ""}, {"", "100", "101", "500"}}, true, "", 0},
      // cells that are no numbers are reported, never converted
      {{{"", "0", "100", ""}, {"", "x", "101", ""}, {"", "100", "1O2", "r"}}, false,
       "Błędny promień pozycja 3", 3},
  };
  for (const Przypadek& p : przypadki) {
    plat::StringTable t = XYRO(p.wiersze);
    const TWynikWpisu w = SprawdzTabeleXYRO(t);
    EXPECT_EQ(w.Ok, p.ok) << w.Komunikat;
    EXPECT_EQ(w.Komunikat, p.komunikat);
    // The loop never empties the list, so the exact count also proves that each check starts by
    // clearing the messages of the previous one.
    EXPECT_EQ(KomunikatyXYRO.size(), p.ileKomunikatow) << p.komunikat;
    // The chainage field of a grid message holds -10000 even where the text itself names a
    // chainage, as in the 50,00 case.
    for (const auto& k : KomunikatyXYRO) EXPECT_EQ(k.Pik, -10000.0f);
  }
}

TEST_F(EdytoryTest, XyroGridNormalisesNumbersAndTakesVertices) {
  // Spaces inside a number are dropped and both dot and comma are accepted, so " 1 0.5" reads as
  // 10.5. The third row is blank and is skipped rather than ending the profile: four rows give
  // three vertices.
  plat::StringTable t = XYRO({{"start", " 1 0.5", "100,25", "5"}, {"", "60,5", "102.5", ""},
                              {"", "", "", ""}, {"end", "120", "100", "300"}});
  const TWynikWpisu w = WprowadzTabeleXYRO(t);
  ASSERT_TRUE(w.Ok) << w.Komunikat;
  // The take rewrites the grid's own cells, with a decimal comma and two places.
  EXPECT_EQ(t.Cells(2, 1), "10,50");
  EXPECT_EQ(t.Cells(3, 2), "102,50");
  EXPECT_EQ(t.Cells(4, 2), "0,00");  // an empty radius
  const NiweletaXYRO& n = NiweletaXYROBiezaca;
  ASSERT_EQ(n.Liczba, 3);
  EXPECT_DOUBLE_EQ(n.Wierzcholki[0].Pik, 10.5);
  // The grid had radii 5 and 300 on the first and last rows; the take accepts them but stores 0.
  EXPECT_EQ(n.Wierzcholki[0].R, 0.0);  // the ends carry no curve
  EXPECT_EQ(n.Wierzcholki[2].R, 0.0);
  EXPECT_EQ(n.Wierzcholki[2].Opis, "end");
  EXPECT_TRUE(n.Poprawna) << n.OpisBledu;
}

TEST_F(EdytoryTest, XyGridChecksWithGaps) {
  struct Przypadek {
    Wiersze wiersze;
    bool ok;
    std::string komunikat;
  };
  // A "-" level marks a gap. Gaps may follow one another, as at 10 and 20, but may not be the
  // first or last point. In the fifth case rows 3 (10 after 10) and 4 (5 after 10) both break the
  // order, and the result names row 4.
  const std::vector<Przypadek> przypadki = {
      {{{"0", "10"}}, false, "Niweleta musi składać się z min. 2 punktów."},
      {{{"0", "10"}, {"10", "-"}, {"20", " - "}, {"30", "12"}}, true, ""},
      {{{"0", "-"}, {"10", "5"}, {"20", "6"}}, false, "Niweleta (rów) nie może zaczynać się od przerwy!"},
      {{{"0", "5"}, {"10", "6"}, {"20", "-"}}, false, "Rów nie może kończyć się od przerwą!"},
      {{{"0", "5"}, {"10", "6"}, {"10", "7"}, {"5", "7"}}, false, "Malejący (lub równy) pik.  poz. 4"},
      {{{"0", "5"}, {"1 0", "1.5"}, {"20", "1,5"}}, true, ""},
      {{{"0", "5"}, {"10", "abc"}}, false, "Błędna rzed. pozycja 2"},
      // an empty first row: the order starts at the first point
      {{{"", ""}, {"5", "1"}, {"15", "2"}}, true, ""},
  };
  for (const Przypadek& p : przypadki) {
    plat::StringTable t = XY(p.wiersze);
    const TWynikWpisu w = SprawdzTabeleXY(t);
    EXPECT_EQ(w.Ok, p.ok) << p.komunikat;
    EXPECT_EQ(w.Komunikat, p.komunikat);
  }
  // several failures: every one in the list, the last in the result
  plat::StringTable t = XY({{"0", "5"}, {"0", "6"}, {"0", "7"}});
  EXPECT_EQ(SprawdzTabeleXY(t).Komunikat, "Malejący (lub równy) pik.  poz. 3");
  EXPECT_EQ(KomunikatyXY.size(), 2u);
  t = XY({{"0", "10"}, {"10", " - "}, {"20", "1.5"}});
  // Unlike the XYRO grid, a level here keeps its typed decimals: "1.5" becomes "1,5", not "1,50".
  // The gap is trimmed to a bare "-".
  ASSERT_TRUE(WprowadzTabeleXY(t).Ok);
  EXPECT_EQ(t.Cells(2, 2), "-");
  EXPECT_EQ(t.Cells(2, 3), "1,5");
  // In the profile a gap is stored as level -10000, and filling the grid turns that value back
  // into "-".
  EXPECT_EQ(NiweletaXYBiezaca.Punkty[1].Rze, -10000.0);
  WypelnijTabeleXY(t);
  EXPECT_EQ(t.Cells(2, 2), "-");
}

TEST_F(EdytoryTest, ThreeHundredPointsSurviveARoundTripAndTheNextIsRefused) {
  NiweletaXYRO& n = NiweletaXYROBiezaca;
  n.Liczba = MaxPunktowNiwDod;
  // Chainages run 0 to 2990 in steps of 10 while levels alternate between 100 and 101, so the data
  // keeps a strictly rising order up to the last index, 299.
  for (int32_t k = 0; k < MaxPunktowNiwDod; ++k) n.Wierzcholki[static_cast<size_t>(k)] = {10.0 * k, 100.0 + (k % 2), 0.0, ""};
  plat::StringTable t;
  UlozSiatkeXYRO(t);
  WypelnijTabeleXYRO(t);
  // Zeroed so that the count checked below can only come from reading the grid.
  n.Liczba = 0;
  ASSERT_TRUE(WprowadzTabeleXYRO(t).Ok);
  EXPECT_EQ(n.Liczba, MaxPunktowNiwDod);
  EXPECT_DOUBLE_EQ(n.Wierzcholki[MaxPunktowNiwDod - 1].Pik, 2990.0);
  // the panel refuses a 301st point, but may still change an existing one
  std::string kom;
  EXPECT_FALSE(WpiszPunktXYRO(t, 5000.0, 100.0, 0.0, kom));
  EXPECT_EQ(kom, "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!");
  // 2990.005 lies 0.005 from the last point, close enough to count as that point, so row 300 takes
  // the new level and the limit does not apply.
  EXPECT_TRUE(WpiszPunktXYRO(t, 2990.005, 99.0, 0.0, kom));
  EXPECT_EQ(t.Cells(3, 300), "99,00");
  // a 301st row typed below is refused by the check
  t.SetRowCount(302);
  // Row 0 is the heading, so 302 rows make 301 the last data row. Its chainage 3000 keeps the
  // order rising, leaving the limit as the only reason to refuse.
  t.SetCells(2, 301, "3000");
  t.SetCells(3, 301, "100");
  const TWynikWpisu w = WprowadzTabeleXYRO(t);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!");
  // A refused take leaves the open profile as it was.
  EXPECT_EQ(n.Liczba, MaxPunktowNiwDod);
}

TEST_F(EdytoryTest, InsertingWithTheLastRowFilledGrowsTheGrid) {
  plat::StringTable t = XY({{"0", "1"}, {"10", "2"}});
  // The heading counts in RowCount, so the last data row is one less. Filling it means that any
  // shift downwards would lose 900 unless the grid grows.
  const int32_t ostatni = t.RowCount() - 1;
  t.SetCells(1, ostatni, "900");
  t.SetCells(2, ostatni, "9");
  WstawWierszEdytora(t, 5, 2);  // an empty row: the grid still grows
  EXPECT_EQ(t.RowCount(), ostatni + 2);
  EXPECT_EQ(t.Cells(1, ostatni + 1), "900");
  // the panel's point goes in chainage order and pushes nothing out
  std::string kom;
  // 5 falls between 0 and 10, so it takes row 2. The moved "10" keeps its typed form, while the
  // panel's own value is written as "5,00".
  ASSERT_TRUE(WpiszPunktXY(t, 5.0, 1.5, kom));
  EXPECT_EQ(t.Cells(1, 2), "5,00");
  EXPECT_EQ(t.Cells(1, 3), "10");
  EXPECT_EQ(t.Cells(1, t.RowCount() - 1), "900");
  // within 0.009 of a chainage that row changes
  const int32_t wiersze = t.RowCount();
  // 10.008 is 0.008 from the point at 10, now in row 3, so its level is replaced and no row is
  // added.
  ASSERT_TRUE(WpiszPunktXY(t, 10.008, 7.0, kom));
  EXPECT_EQ(t.RowCount(), wiersze);
  EXPECT_EQ(t.Cells(2, 3), "7,00");
  // deleting closes the rows up
  UsunWierszEdytora(t, 1, 2);
  EXPECT_EQ(t.Cells(1, 1), "5,00");
}

TEST_F(EdytoryTest, PasteOfABlockIsRowMajorInOneColumn) {
  plat::StringTable t = XYRO({});
  // The block is three lines of two cells. It is read across each line before going down, giving 1
  // to 6 below one another from row 1 of column 2, and the closing line break adds no seventh
  // value.
  ASSERT_EQ(WstawSchowekKolumna(t, 2, 1, "1\t2\n3\t4\n5\t6\n", false, MaxPunktowNiwDod),
            WynikWklejenia::Wklejono);
  for (int32_t r = 1; r <= 6; ++r) EXPECT_EQ(t.Cells(2, r), std::to_string(r));
  EXPECT_EQ(t.Cells(2, 7), "");
  EXPECT_EQ(t.Cells(0, 3), "3.");
}

TEST_F(EdytoryTest, NamesOfNewProfiles) {
  struct Przypadek {
    std::string wpisana;
    bool potwierdz;
    bool dodana;
    std::vector<std::string> komunikaty;
  };
  NiweletyXYRO.push_back(NiweletaXYRO{});
  NiweletyXYRO.back().Nazwa = "Rów";
  // The cases share one list, so their order matters: "Oś2" is cancelled first and added last. A
  // duplicate name is reported even when the prompt is cancelled. "Ró" has two characters but
  // three bytes in UTF-8, so the minimum length goes by characters.
  const std::vector<Przypadek> przypadki = {
      {"Rów", true, false, {"Istnieje już niweleta o nazwie : Rów"}},
      {"Rów", false, false, {"Istnieje już niweleta o nazwie : Rów"}},
      {"Ró", true, false, {"Nazwa niwelety musi składa się z min. 3 znaków"}},
      {"Oś2", false, false, {}},
      {"Oś2", true, true, {}},
  };
  for (const Przypadek& p : przypadki) {
    komunikaty.clear();
    projektZmieniony = false;
    nazwa = p.wpisana;
    potwierdz = p.potwierdz;
    const size_t przed = NiweletyXYRO.size();
    // With -1 the new profile starts blank; -2, used further down, copies the open one.
    const TWynikWpisu w = DodajNiweleteXYRO("", -1);
    EXPECT_EQ(w.Ok, p.dodana) << p.wpisana;
    EXPECT_EQ(NiweletyXYRO.size(), przed + (p.dodana ? 1 : 0));
    EXPECT_EQ(komunikaty, p.komunikaty) << p.wpisana;
    EXPECT_EQ(projektZmieniony, p.dodana);
    // The number in the message is the position in the list counted from 1: "Rów" is already
    // there, so the addition is N2.
    EXPECT_EQ(w.Komunikat, p.dodana ? "Dodano niweletę XYRO,nr N2 nazwa : Oś2" : "Anulowano dodanie niwelety XYRO.");
  }
  EXPECT_EQ(pytaniaNazwy.front(), "Dodawanie niwelety XYRO, wprowadź nazwę (min. 3 znaki):");
  EXPECT_EQ(NiweletyXYRO.back().Kolor, plat::RGB(255, 0, 0));
  // A profile without points already carries its error text when it is added.
  EXPECT_EQ(NiweletyXYRO.back().OpisBledu, "Niweleta musi składać się z min. 2 punktów");
  // a copy of the open profile
  NiweletaXYROBiezaca.Nazwa = "Oś2";
  NiweletaXYROBiezaca.Liczba = 2;
  nazwa = "Kopia";
  EXPECT_EQ(DodajNiweleteXYRO("", -2).Komunikat, "Dodano niweletę XYRO,nr N3 nazwa : Kopia  i skopiowano Oś2");
  EXPECT_EQ(NiweletyXYRO.back().Liczba, 2);
  nazwa = "Rów prawy";
  // XY profiles are numbered in their own list, so this one is D1 although three XYRO profiles
  // exist.
  EXPECT_EQ(DodajNiweleteXY("", -1).Komunikat, "Dodano niweletę XY,nr D1 nazwa : Rów prawy");
}

TEST_F(EdytoryTest, RenamingChecksOtherProfilesOnly) {
  for (const char* n : {"Lewy", "Prawy"}) {
    NiweletyXY.push_back(NiweletaXY{});
    NiweletyXY.back().Nazwa = n;
  }
  // Selecting sets nrNXY, which the name check uses to leave the profile itself out of the search
  // for duplicates. "Lewy" therefore passes for its own profile, while "Prawy" clashes.
  WybierzNiweleteXY("Lewy");
  EXPECT_TRUE(SprawdzNazwe(false, "Lewy", nrNXY).Ok);
  EXPECT_EQ(SprawdzNazwe(false, "Prawy", nrNXY).Komunikat, "Istnieje już niweleta o nazwie : Prawy");
  EXPECT_EQ(SprawdzNazwe(false, "Le", nrNXY).Komunikat, "Nazwa niwelety musi się składać z min 3 znaków.");
  nazwa = "Środek";
  const TWynikWpisu w = ZmienNazweNiwelety(false, "Lewy");
  EXPECT_EQ(w.Komunikat, "Lewy zmiana nazwy na Środek");
  EXPECT_EQ(NiweletyXY[0].Nazwa, "Środek");
  EXPECT_TRUE(projektZmieniony);
  // the grid menu's rename: a short text gives the profile's number
  nazwa = "ab";
  // Two characters are too few, yet this path does not refuse: it falls back to a name built from
  // the selected index 0, shown as D1.
  PodajNazweXY();
  EXPECT_EQ(NiweletaXYBiezaca.Nazwa, "NiwXY D1");
}

TEST_F(EdytoryTest, StoringAndDeletingEmptyTheUndoJournal) {
  NiweletyXYRO.assign(2, NiweletaXYRO{});
  NiweletyXYRO[0].Nazwa = "A11";
  NiweletyXYRO[1].Nazwa = "B22";
  WybierzNiweleteXYRO("B22");
  // Only the open copy changes here; the list entry follows when the profile is stored.
  NiweletaXYROBiezaca.Liczba = 1;
  Cofka.assign(1, KrokCofki{});
  CofkaIlosc = 1;
  cofkaPoz = 0;
  EXPECT_TRUE(ZapiszBiezacaXYRO());
  EXPECT_EQ(NiweletyXYRO[1].Liczba, 1);
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_TRUE(projektZmieniony);
  // The journal and the changed flag are set up again, so the checks after the delete cannot pass
  // on what storing left behind.
  CofkaIlosc = 1;
  cofkaPoz = 0;
  projektZmieniony = false;
  EXPECT_TRUE(UsunNiweleteXYRO(0));
  ASSERT_EQ(NiweletyXYRO.size(), 1u);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "B22");
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_TRUE(projektZmieniony);
  // Index 5 lies beyond the single remaining profile, so storing must report false instead of
  // writing.
  nrNN = 5;
  EXPECT_FALSE(ZapiszBiezacaXYRO());
}

}  // namespace
}  // namespace tarvo2
