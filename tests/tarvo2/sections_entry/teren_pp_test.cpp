/*
 * Tests terrain points of cross-sections: entry and change of single points, the editing grid,
 * pasting, the menu operations and the generation of terrain between two neighbours. The data live
 * in the global TabelaPP; WypelnijTabele copies a section into the grid, edited columns get a
 * star, SprawdzTabele checks them and WprowadzTabele takes them back into the list. The first
 * fixture has one section for the basic operations, the second has three so that the middle one
 * has a neighbour on either side. Points count from 1 in the lists and from 0 in the grid and in
 * the point functions. Changes must also clear the section's calculated mark, which many tests set
 * beforehand to see.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2 {
namespace {

using namespace terenpp;

// Provides one section without points, and a comma as decimal separator. The project is reset
// before and after because the section table is global and would carry points into the next test.
class TerenPP : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ASSERT_TRUE(listapp::DodajPrzekroj(100.0).Ok);
  }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
  static ListaPktPrzekroju& T() { return TabelaPP[0].Teren; }
  static std::vector<float> Odcinki() {
    std::vector<float> v;
    for (int32_t k = 1; k <= T().Ilosc; ++k) v.push_back(T().Pkt[static_cast<size_t>(k)].Odc);
    return v;
  }
  static std::vector<float> Rzedne() {
    std::vector<float> v;
    for (int32_t k = 1; k <= T().Ilosc; ++k) v.push_back(T().Pkt[static_cast<size_t>(k)].Rze);
    return v;
  }
  // Takes the offset first and then the elevation, while DodajPunkt wants them the other way round
  // at its end. A failed ASSERT leaves just this helper; the calling test goes on.
  static void Dodaj(float odc, float rze, const char* w = "0,30H", bool przed = true) {
    TWynikTerenu r;
    DodajPunkt(0, w, przed, r, rze, odc);
    ASSERT_TRUE(r.Ok) << r.Komunikat;
  }
  txt::DecimalSeparatorGuard sep_{','};
};

TEST_F(TerenPP, LayerCheckTable) {
  struct P {
    const char* tekst;
    bool ok;
    const char* komunikat;
  };
  // The number comes first and the letter after it, with a comma or a point as separator. The
  // letter may be missing, but "0,30D" and the small "h" are refused here, although the grid check
  // further down accepts "0.30h".
  const std::vector<P> przypadki = {
      {"", false, "Brak definicji WARSTWY!"},
      {"0,30H", true, ""},
      {"0.30H", true, ""},
      {"0,30", true, ""},
      {"H0,30", false, " Nieprawidłowa definicja WARSTWY!"},
      {"0,30D", false, " Nieprawidłowa definicja WARSTWY!"},
      {"0,30h", false, " Nieprawidłowa definicja WARSTWY!"},
      {"1N", true, ""},
      {"0,2G", true, ""},
  };
  for (const P& p : przypadki) {
    TWynikTerenu w = SprawdzWarstwe(p.tekst);
    EXPECT_EQ(w.Ok, p.ok) << p.tekst;
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.tekst;
  }
}

TEST_F(TerenPP, InsertBeforeOrBehindEqualOffsets) {
  Dodaj(-5, 10);
  Dodaj(5, 11);
  // With przed set, an equal offset goes in front of the equal ones, so the point with elevation 2
  // lands before the one with 1; without it, elevation 3 goes behind both.
  Dodaj(0, 1, "0,30H", true);
  Dodaj(0, 2, "0,30H", true);   // in front of the first 0
  Dodaj(0, 3, "0,30H", false);  // behind both
  EXPECT_EQ(Odcinki(), (std::vector<float>{-5, 0, 0, 0, 5}));
  EXPECT_EQ(Rzedne(), (std::vector<float>{10, 2, 1, 3, 11}));
  // A layer text without a letter means no layer: the 0,30 is dropped and the point is stored with
  // value 0, a blank as letter and number -1.
  Dodaj(-9, 0, "0,30");
  EXPECT_EQ(T().Pkt[1].Odc, -9.0f);
  EXPECT_EQ(T().Pkt[1].Typ.Litera, ' ');
  EXPECT_EQ(T().Pkt[1].Typ.Numer, -1);
  EXPECT_EQ(T().Pkt[1].Typ.Wartosc, 0.0f);
  // The former first point has moved to place 2 with its layer, so an insertion shifts whole
  // points and not just their coordinates.
  EXPECT_EQ(T().Pkt[2].Typ.Litera, 'H');
  EXPECT_FLOAT_EQ(T().Pkt[2].Typ.Wartosc, 0.3f);
  TWynikTerenu r;
  DodajPunkt(0, "0,30D", true, r, 0, 1);
  EXPECT_EQ(r.Komunikat, "Nieprawidłowy opis warstwy");
  // The refused layer added nothing: six points were entered and six remain.
  EXPECT_EQ(T().Ilosc, 6);
}

TEST_F(TerenPP, TheHundredFirstPointIsRefused) {
  for (int i = 0; i < 100; ++i) Dodaj(static_cast<float>(i), 0);
  // Set after filling, since an insertion clears it. A refused point must leave it at 1, because
  // the terrain has not changed.
  TabelaPP[0].Obliczony = 1;
  TWynikTerenu r;
  DodajPunkt(0, "0,30H", true, r, 0, 200);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(T().Ilosc, 100);
  EXPECT_EQ(TabelaPP[0].Obliczony, 1);
}

TEST_F(TerenPP, ChangeReordersAndMarksFollowTheirPoints) {
  for (int i = 0; i < 5; ++i) Dodaj(static_cast<float>(i), static_cast<float>(i));
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(0, s);
  // Puts a star behind the number of the column, so column 1 reads "2*". The marks belong to
  // points, not to places in the grid.
  OznaczKolumne(s, 1);  // point 2
  OznaczKolumne(s, 2);  // point 3
  TabelaPP[0].Obliczony = 1;
  TWynikTerenu r;
  // The elevation 7 comes before the offset 2.5 in the call. Point 1 moves from offset 0 to
  // between 2 and 3, so the former points 2 and 3 become 1 and 2 and their marks change to "1*"
  // and "2*". Passing the grid is what lets the function renumber them.
  ZmienPunkt(0, 0, "0,30N", r, 7, 2.5f, &s);  // point 1 moves past points 2 and 3
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(Odcinki(), (std::vector<float>{1, 2, 2.5f, 3, 4}));
  EXPECT_EQ(s.Cells(1, 0), "1*");
  EXPECT_EQ(s.Cells(2, 0), "2*");
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję terenu!");
  ZmienPunkt(0, 1, "X", r, 0, 0);
  EXPECT_EQ(r.Komunikat, "Nieprawidłowy opis warstwy");
  // Index 0 is the first point, now at offset 1. Index 7 lies outside the five points and is
  // ignored.
  UsunPunkt(0, 0);
  UsunPunkt(0, 7);
  EXPECT_EQ(Odcinki(), (std::vector<float>{2, 2.5f, 3, 4}));
  // The place freed at the end of the list is reset to an empty point, not left with a copy of the
  // last one.
  EXPECT_EQ(T().Pkt[5].Typ.Numer, -1);
}

TEST_F(TerenPP, ReplaceLayersCountsEqualOnes) {
  Dodaj(0, 0, "0,30H");
  Dodaj(1, 0, "0,30H");
  Dodaj(2, 0, "0,20H");
  TabelaPP[0].Obliczony = 1;
  // Returns the number of points changed. The point with 0.2 H stays, since the value has to match
  // as well as the letter.
  EXPECT_EQ(ZamienWarstwe(0, {0.3f, 'H', -1}, {0.1f, 'G', -1}), 2);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  TabelaPP[0].Obliczony = 1;
  // Nothing matches any more, so the count is 0 and the calculated mark is left alone.
  EXPECT_EQ(ZamienWarstwe(0, {0.3f, 'H', -1}, {0.1f, 'G', -1}), 0);
  EXPECT_EQ(TabelaPP[0].Obliczony, 1);
  EXPECT_EQ(TypNawierzchniNaTekst(T().Pkt[1].Typ), "0,10G");
  // The text for no layer ends in a blank, the place where the letter would stand.
  EXPECT_EQ(TypNawierzchniNaTekst({0, ' ', -1}), "0,00 ");
}

TEST_F(TerenPP, FieldAndTableChecks) {
  struct P {
    std::vector<std::array<const char*, 3>> kolumny;
    bool domysl;
    bool ok;
    const char* komunikat;
  };
  // An offset may fall slightly, as 0,995 after 1 does, but not to 0,98. Blanks inside a cell are
  // accepted, so "1 0" is a number. An empty layer is an error unless the default is allowed, and
  // then it is filled in.
  const std::vector<P> przypadki = {
      {{{"-1", "10", "0,30H"}, {"1", "10", "0.30h"}}, false, true, ""},
      {{{"-1", "", "0,30H"}}, false, false, "Błędna rzędna! pozycja 1"},
      {{{"x", "1", "0,30H"}, {"", "1", "0,30H"}}, false, false, "Błędna odcieta! pozycja 2"},
      {{{"1", "1", ""}}, false, false, "Nieprawidłowa definicja WARSTWY na pozycji nr 1"},
      {{{"1", "1", ""}}, true, true, ""},
      {{{"1", "1", "0,3"}, {"0,995", "1", "0,3"}}, false, true, ""},
      {{{"1", "1", "0,3"}, {"0,98", "1", "0,3"}}, false, false, "Malejąca odcięta na poz. 2"},
      {{{"1 0", "1", "0, 3H"}}, false, true, ""},
  };
  for (const P& p : przypadki) {
    plat::StringTable s = NowaSiatka();
    for (size_t k = 0; k < p.kolumny.size(); ++k) {
      for (int r = 0; r < 3; ++r) s.SetCells(static_cast<int32_t>(k), r + 1, p.kolumny[k][r]);
    }
    bool pokaz = false;
    TWynikTerenu w = SprawdzTabele(s, p.domysl, "0,30H", &pokaz);
    EXPECT_EQ(w.Ok, p.ok) << p.komunikat;
    EXPECT_EQ(w.Komunikat, p.komunikat);
    // The extra flag is set for a falling offset and stays false for the other errors and for a
    // correct table.
    EXPECT_EQ(pokaz, std::string(p.komunikat).starts_with("Malejąca"));
    if (p.domysl) {
      EXPECT_EQ(s.Cells(0, 3), "0,30H");
    }
  }
}

TEST_F(TerenPP, CommitChangesDeletesAndInserts) {
  Dodaj(-2, 1);
  Dodaj(0, 2);
  Dodaj(2, 3);
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(0, s);
  EXPECT_EQ(s.Cells(0, 0), "1");
  EXPECT_EQ(s.Cells(0, 1), "-2,00");
  EXPECT_EQ(s.Cells(0, 3), "0,30H");
  // change point 1, delete point 2, two new columns at the same offset
  s.SetCells(0, 2, "1,5");
  // The star tells the take which stored points to look at. Filled cells mean a changed point; an
  // empty offset and elevation, as in the second column, mean a deleted one.
  OznaczKolumne(s, 0);
  s.SetCells(1, 1, "");
  s.SetCells(1, 2, "");
  OznaczKolumne(s, 1);
  // Both new columns have offset 2, equal to stored point 3, so their order depends on the rule
  // for equal offsets and can be seen from the elevations 4 and 5.
  for (int32_t k : {3, 4}) {
    s.SetCells(k, 0, "*");
    s.SetCells(k, 1, "2");
    s.SetCells(k, 2, k == 3 ? "4" : "5");
    s.SetCells(k, 3, "0,10N");
  }
  // Run before the take, in the order in which the grid is used: WprowadzTabele is given a table
  // that has passed the check.
  ASSERT_TRUE(SprawdzTabele(s, false, "").Ok);
  TWynikTerenu w = WprowadzTabele(0, s);
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  // Three points, less the deleted one at 0, plus two new ones make four.
  EXPECT_EQ(Odcinki(), (std::vector<float>{-2, 2, 2, 2}));
  // Column 3 has the stored point at 2 to its left: inserted behind it, the next behind that.
  EXPECT_EQ(Rzedne(), (std::vector<float>{1.5f, 3, 4, 5}));
  // The grid is filled again after the take: the last point has its number instead of the star and
  // the next column is empty.
  EXPECT_EQ(s.Cells(3, 0), "4");
  EXPECT_EQ(s.Cells(4, 0), "");
}

TEST_F(TerenPP, PasteSplitsAtTabsAndAsksOnce) {
  // Tabs and line ends both separate values, and a separator at the end gives no empty value, so
  // neither "3\t\r\n" nor the last "\n" adds an item.
  EXPECT_EQ(PodzielSchowek("1\t2\t3\t\r\n4\n"),
            (std::vector<std::string>{"1", "2", "3", "4"}));
  plat::StringTable s = NowaSiatka();
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  for (int32_t k = 0; k < 3; ++k) {
    s.SetCells(k, 0, "*");
    s.SetCells(k, 3, "0,3H");
  }
  // Column 0 and row 2 place the cursor on the first elevation; the three values then run to the
  // right, one per column.
  s.SetCol(0);
  s.SetRow(2);
  s.SetCells(0, 1, "-1");
  s.SetCells(1, 1, "0");
  s.SetCells(2, 1, "1");
  port.AnswerYes();
  TWynikTerenu w = WklejSchowek(0, s, "10\t11\t12", false, "");
  EXPECT_TRUE(w.Ok) << w.Komunikat;
  ASSERT_EQ(port.Asked().size(), 1u);
  EXPECT_EQ(port.Asked()[0].text,
            "W schowku znajdują się 3 dane. Taka ilość komórek zostanie zastąpiona, kontynuować!");
  // The paste does not stop at the grid: the three new columns are taken into the section's list
  // as well.
  EXPECT_EQ(Rzedne(), (std::vector<float>{10, 11, 12}));
  // a single value without a question; a bad one reports the paste message
  s.SetCol(0);
  s.SetRow(2);
  w = WklejSchowek(0, s, "x", false, "");
  EXPECT_EQ(w.Komunikat,
            "Wystąpił problem z danymi w schowku (sugerowane sa pojedyńcze kolumny lub wiersze)!");
  // The count is still 1, so the single value was pasted without asking.
  EXPECT_EQ(port.Asked().size(), 1u);
  // past the last column: refused, nothing dropped
  WypelnijTabele(0, s);
  // Column 99 is the last one, so the second value has no cell. The first is not written either,
  // which shows that the room is checked before any cell changes.
  s.SetCol(99);
  s.SetRow(1);
  w = WklejSchowek(0, s, "1\t2", false, "");
  EXPECT_EQ(w.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(s.Cells(99, 1), "");
}

TEST_F(TerenPP, InsertColumnNeverLosesAPoint) {
  plat::StringTable s = NowaSiatka();
  s.SetCells(0, 1, "1");
  EXPECT_TRUE(WstawKolumne(s, 0).Ok);
  EXPECT_EQ(s.Cells(1, 1), "1");
  EXPECT_EQ(s.Cells(0, 1), "");
  // Filling the last column is what makes the next insertion fail, because its content would be
  // pushed out of the grid.
  s.SetCells(99, 2, "5");
  EXPECT_EQ(WstawKolumne(s, 0).Komunikat, "Maksymalna ilość punktów w przekroju!");
  UsunKolumneSiatki(s, 0);
  // Removing a column moves those on its right one place left: "1" returns from column 1 to 0 and
  // "5" goes from 99 to 98.
  EXPECT_EQ(s.Cells(0, 1), "1");
  EXPECT_EQ(s.Cells(98, 2), "5");
}


// ---- whole-table operations of the pop-up menu ----

class TerenMenu : public ::testing::Test {
 protected:
  // Sections at 0, 20 and 40 put the middle one exactly halfway between its neighbours. Tests also
  // call this by hand to start again with empty sections between cases; the question port is a
  // member and keeps its history.
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    ResetujGenerowanieTerenu();
    for (double pik : {0.0, 20.0, 40.0}) ASSERT_TRUE(listapp::DodajPrzekroj(pik).Ok);
  }
  void TearDown() override {
    ZmienneProg.NowyProjekt();
    ResetujGenerowanieTerenu();
  }
  static ListaPktPrzekroju& T(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)].Teren; }
  // The pairs are offset and elevation. Insertion goes behind equal offsets, so points given with
  // the same offset keep their order.
  static void Ustaw(int32_t nr, std::vector<std::array<float, 2>> pkt, const char* w = "0,30H") {
    for (const auto& p : pkt) {
      TWynikTerenu r;
      DodajPunkt(nr, w, false, r, p[1], p[0]);
      ASSERT_TRUE(r.Ok) << r.Komunikat;
    }
  }
  // Converts a zero-based index into the list's count from 1. It returns a copy, so assigning to
  // the result does not change the section.
  static PktPrzekroju Pt(int32_t nr, int32_t k) { return T(nr).Pkt[static_cast<size_t>(k) + 1]; }
  txt::DecimalSeparatorGuard sep_{','};
  plat::ScriptedQuestionPort port_;
  // Declared after the port because members are built in this order and destroyed in reverse: the
  // guard must be gone before the port it refers to.
  plat::QuestionPortGuard g_{port_};
};

TEST_F(TerenMenu, TextListingOfTheFilledCells) {
  Ustaw(0, {{{-1.5f, 100}}, {{2, 101.25f}}});
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(0, s);
  s.SetCells(4, 1, "9");  // after an empty column: not listed
  // The listing has a blank line, the title, a rule, then one line each for offsets, elevations
  // and layers, and a closing rule. Each value is followed by a tab, the last one too.
  EXPECT_EQ(TekstDanych(s, "0,00"),
            (std::vector<std::string>{"", "Przekrój 0,00", "----------------", "-1,50\t2,00\t",
                                      "100,00\t101,25\t", "0,30H\t0,30H\t",
                                      "----------------"}));
}

TEST_F(TerenMenu, PreviousSectionCopy) {
  struct P {
    int32_t nr;
    bool poprzedniMaTeren;
    bool siatkaPelna;
    int odpowiedz;  // 0 = no question expected
    bool ok;
    const char* komunikat;
    int32_t ilosc;
  };
  // The question comes up just when the grid already holds points. Answering no is a refusal
  // without a message and keeps the one old point; yes replaces it with the three of the previous
  // section.
  const std::vector<P> przypadki = {
      {0, true, false, 0, false, "Nie ma poprzedniego przekroju!", 3},
      {1, false, false, 0, false,
       "Definicja poprzedniego przekroju nie ma wprowadzonego terenu!", 0},
      {1, true, false, 0, true, "", 3},
      {1, true, true, plat::mrNo, false, "", 1},
      {1, true, true, plat::mrYes, true, "", 3},
  };
  for (const P& p : przypadki) {
    SetUp();
    if (p.poprzedniMaTeren) Ustaw(0, {{{-5, 1}}, {{0, 2}}, {{5, 3}}});
    if (p.siatkaPelna) Ustaw(1, {{{7, 7}}});
    plat::StringTable s = NowaSiatka();
    WypelnijTabele(p.nr, s);
    if (p.odpowiedz != 0) port_.AnswerModal(p.odpowiedz);
    // Questions from earlier cases are still in the port, so the check compares the growth and not
    // the total.
    const size_t pytania = port_.Asked().size();
    // Filling the sections also sets a description, so it is cleared here to see what the copy
    // itself writes.
    wlPP.OpisZmiany.clear();
    TabelaPP[1].Obliczony = 1;
    TWynikTerenu w = WstawPoprzedni(p.nr, s);
    EXPECT_EQ(w.Ok, p.ok) << p.komunikat;
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_EQ(port_.Asked().size() - pytania, p.odpowiedz != 0 ? 1u : 0u);
    if (p.odpowiedz != 0) {
      EXPECT_EQ(port_.Asked().back().text,
                "Aktualna zawartość tabeli zostanie usunięta. Kontynuować?");
    }
    EXPECT_EQ(T(p.nr).Ilosc, p.ilosc);
    if (p.ok) {
      // The third copied point has elevation 3, both in the section and, after the refill, in the
      // grid.
      EXPECT_EQ(Pt(1, 2).Rze, 3.0f);
      EXPECT_EQ(s.Cells(2, 2), "3,00");
      EXPECT_EQ(TabelaPP[1].Obliczony, 0);
      EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję przekroju");
    }
  }
}

TEST_F(TerenMenu, ShiftOffsetsAndChangeElevations) {
  struct P {
    bool odcinki;
    bool przyjmij;
    const char* tekst;
    bool ok;
    const char* komunikat;
    std::array<float, 2> odc;
    std::array<float, 2> rze;
  };
  // A shift of 1.5 moves -2 to -0.5 and 2.5 to 4; the decimal point is read although the comma is
  // in force. A difference of -0,25 lowers 10 to 9.75. A blank or a letter gives an error, a
  // cancelled dialog is refused without a message, and a shift of 0 counts as a change.
  const std::vector<P> przypadki = {
      {true, true, "1.5", true, "", {{-0.5f, 4}}, {{10, 11}}},
      {true, true, " ", false, "Nieprawidłowa (lub brak) wartości przesunięcia odciętych.",
       {{-2, 2.5f}}, {{10, 11}}},
      {true, false, "3", false, "", {{-2, 2.5f}}, {{10, 11}}},
      {true, true, "0", true, "", {{-2, 2.5f}}, {{10, 11}}},
      {false, true, "-0,25", true, "", {{-2, 2.5f}}, {{9.75f, 10.75f}}},
      {false, true, "x", false, "Nieprawidłowa (lub brak) różnicy rzędnych", {{-2, 2.5f}},
       {{10, 11}}},
  };
  for (const P& p : przypadki) {
    SetUp();
    Ustaw(1, {{{-2, 10}}}, "0,30H");
    Ustaw(1, {{{2.5f, 11}}}, "0,00");  // no layer: its own text goes back in unchanged
    plat::StringTable s = NowaSiatka();
    WypelnijTabele(1, s);
    s.SetCells(0, 1, "99");  // an uncommitted edit is thrown away by the refill
    std::string pytanie;
    // Takes the place of the input dialog and notes the question. The text must be empty when the
    // dialog opens, and the return value says whether the user accepted.
    PytanieTekstu pytaj = [&](const std::string& q, std::string& t) {
      pytanie = q;
      EXPECT_EQ(t, "");
      t = p.tekst;
      return p.przyjmij;
    };
    wlPP.OpisZmiany.clear();
    TWynikTerenu w = p.odcinki ? PrzesunOdcinki(1, s, pytaj) : ZmienRzedne(1, s, pytaj);
    EXPECT_EQ(pytanie, p.odcinki ? "Podaj wartość przesunięcia odciętych terenu."
                                 : "Podaj dh[m] rzędnych terenu.");
    EXPECT_EQ(w.Ok, p.ok) << p.tekst;
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_EQ(Pt(1, 0).Odc, p.odc[0]) << p.tekst;
    EXPECT_EQ(Pt(1, 1).Odc, p.odc[1]);
    EXPECT_EQ(Pt(1, 0).Rze, p.rze[0]);
    EXPECT_EQ(Pt(1, 1).Rze, p.rze[1]);
    EXPECT_EQ(Pt(1, 0).Typ.Litera, 'H');
    EXPECT_EQ(Pt(1, 1).Typ.Numer, -1);
    // Holds for the refused and cancelled cases too: the cell shows the stored -2,00 there and not
    // the typed 99.
    EXPECT_EQ(s.Cells(0, 1), txt::FormatFloat("#############0.00", p.odc[0]));
    EXPECT_EQ(wlPP.OpisZmiany, p.ok ? "Zmieniono definicję przekroju" : "");
  }
}

TEST_F(TerenMenu, ReplaceLayerTexts) {
  Ustaw(1, {{{-2, 10}}, {{0, 10}}}, "0,30H");
  Ustaw(1, {{{2, 10}}}, "0,10N");
  Ustaw(1, {{{4, 10}}}, "0,30H");
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(1, s);
  // Each text is listed once, in the order of its first appearance, so the third "0,30H" behind
  // "0,10N" adds nothing.
  EXPECT_EQ(WpisyWarstw(s), (std::vector<std::string>{"0,30H", "0,10N"}));
  s.SetCells(2, 3, "");  // the list stops at the first empty layer cell
  EXPECT_EQ(WpisyWarstw(s), (std::vector<std::string>{"0,30H"}));
  WypelnijTabele(1, s);
  struct P {
    const char* z;
    const char* na;
    const char* komunikat;
    std::array<char, 4> litery;
  };
  // The cases run one after another on the same section, without a new start. The expected letters
  // therefore build up: the second case turns three H into G, and the third begins with those.
  const std::vector<P> przypadki = {
      {"", "0,2G", "Pole z aktualną daną nie może być puste.", {'H', 'H', 'N', 'H'}},
      {"0,30H", "0,2G", "", {'G', 'G', 'N', 'G'}},
      // a text that fails the layer check keeps those points as they were
      {"0,10N", "0,10D", "Nieprawidłowy opis warstwy", {'G', 'G', 'N', 'G'}},
  };
  for (const P& p : przypadki) {
    TWynikTerenu w = ZmienWpisy(1, s, p.z, p.na);
    EXPECT_EQ(w.Komunikat, p.komunikat) << p.z;
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(Pt(1, k).Typ.Litera, p.litery[k]) << p.z << k;
  }
  EXPECT_EQ(s.Cells(0, 3), "0,20G");
  // After the refused text the grid shows the stored layer again, not the rejected "0,10D".
  EXPECT_EQ(s.Cells(2, 3), "0,10N");
  EXPECT_EQ(s.Cells(0, 0), "1");
}

TEST_F(TerenMenu, ReplaceCommitsNewColumnsUpToTheHundredPointLimit) {
  // Fills the list to its limit with offsets 0 to 99, all with layer H.
  for (int i = 0; i < 100; ++i) Ustaw(1, {{{static_cast<float>(i), 1}}});
  plat::StringTable s = NowaSiatka();
  WypelnijTabele(1, s);
  s.SetCells(99, 0, "*");  // a new column over the last one: the grid shows 100 columns only
  s.SetCells(99, 1, "200");
  s.SetCells(99, 2, "1");
  s.SetCells(99, 3, "0,30H");
  TWynikTerenu w = ZmienWpisy(1, s, "0,30H", "0,30N");
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Maksymalna ilość punktów w przekroju!");
  EXPECT_EQ(T(1).Ilosc, 100);
  // The refusal does not undo what was taken before it: point 99 already has its new layer N,
  // while the new column found no room.
  EXPECT_EQ(Pt(1, 98).Typ.Litera, 'N');
}

TEST_F(TerenMenu, GenerationChecks) {
  struct P {
    int32_t nr;
    int32_t przekroje;  // sections kept from the three
    std::array<int32_t, 3> punkty;
    int odpowiedz;
    bool ok;
    const char* komunikat;
  };
  // The section itself is given by its index, followed by how many sections exist and how many
  // points each one has. With one point in both neighbours it is the next section that is
  // reported. The question comes up just when the section already has terrain and both neighbours
  // are usable.
  const std::vector<P> przypadki = {
      {0, 3, {{2, 2, 2}}, 0, false, "Nie zdefiniowano poprzedniego przekroju!"},
      {0, 1, {{2, 0, 0}}, 0, false, "Nie zdefiniowano następnego przekroju!"},
      {2, 3, {{2, 2, 2}}, 0, false, "Nie zdefiniowano następnego przekroju!"},
      {1, 3, {{1, 0, 2}}, 0, false, "Poprzedni przekrój musi posiadać minimum dwa punkty !"},
      {1, 3, {{1, 0, 1}}, 0, false, "Następny przekrój musi posiadać minimum dwa punkty !"},
      {1, 3, {{2, 1, 2}}, plat::mrNo, false, ""},
      {1, 3, {{2, 1, 2}}, plat::mrYes, true, ""},
      {1, 3, {{2, 0, 2}}, 0, true, ""},
  };
  for (const P& p : przypadki) {
    SetUp();
    // Cuts the table down, so that a case can leave section 0 without a next one.
    TabelaPP.resize(static_cast<size_t>(p.przekroje));
    for (int32_t nr = 0; nr < p.przekroje; ++nr) {
      for (int32_t k = 0; k < p.punkty[static_cast<size_t>(nr)]; ++k) {
        // The points lie at -5 and 5, so two of them give a neighbour some width, as the
        // generation requires.
        Ustaw(nr, {{{static_cast<float>(10 * k - 5), 100}}});
      }
    }
    if (p.odpowiedz != 0) port_.AnswerModal(p.odpowiedz);
    const size_t pytania = port_.Asked().size();
    TWynikTerenu w;
    GenerujTeren(p.nr, w);
    EXPECT_EQ(w.Ok, p.ok) << p.komunikat;
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_EQ(port_.Asked().size() - pytania, p.odpowiedz != 0 ? 1u : 0u);
    if (p.odpowiedz != 0) {
      EXPECT_EQ(port_.Asked().back().text, " Zamienić istniejącą definicję ?");
    }
    if (p.nr == 1 && p.przekroje == 3) {
      // Straight neighbours give the two end points on success; after a refusal the section keeps
      // the points it had.
      EXPECT_EQ(T(1).Ilosc, p.ok ? 2 : p.punkty[1]);
    }
  }
}

TEST_F(TerenMenu, GenerationBetweenNeighbours) {
  // Straight neighbours: the halfway section gets their mean end points and nothing else.
  Ustaw(0, {{{-10, 100}}, {{8, 102}}});
  Ustaw(2, {{{-6, 104}}, {{12, 110}}});
  TWynikTerenu w;
  GenerujTeren(1, w);
  ASSERT_TRUE(w.Ok);
  ASSERT_EQ(T(1).Ilosc, 2);
  // The ends are averaged as offset and elevation: (-10 - 6) / 2 = -8 with (100 + 104) / 2 = 102,
  // and (8 + 12) / 2 = 10 with (102 + 110) / 2 = 106.
  EXPECT_FLOAT_EQ(Pt(1, 0).Odc, -8);
  EXPECT_FLOAT_EQ(Pt(1, 0).Rze, 102);
  EXPECT_FLOAT_EQ(Pt(1, 1).Odc, 10);
  EXPECT_FLOAT_EQ(Pt(1, 1).Rze, 106);
  EXPECT_EQ(Pt(1, 0).Typ.Numer, -1);
  EXPECT_EQ(TabelaPP[1].Obliczony, 0);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję przekroju");

  // A sharp V in both neighbours: one point is kept at the bottom, within one step of it, on
  // the interpolated ground z = 82 + 2|x|; a quarter of the way the ratio is 0.25.
  SetUp();
  Ustaw(0, {{{-10, 100}}, {{0, 80}}, {{10, 100}}});
  Ustaw(2, {{{-10, 104}}, {{0, 84}}, {{10, 104}}});
  GenerujTeren(1, w);
  ASSERT_EQ(T(1).Ilosc, 3);
  // The ground is sampled in steps, so the lowest point may be missed by up to one step of 0.05;
  // the small addition allows for rounding in single precision.
  EXPECT_LE(std::fabs(Pt(1, 1).Odc), 0.05f + 1e-4f);
  EXPECT_NEAR(Pt(1, 1).Rze, 82 + 2 * std::fabs(Pt(1, 1).Odc), 1e-3);
  EXPECT_FLOAT_EQ(Pt(1, 2).Rze, 102);
  TabelaPP[1].Pikietaz = 10.0;
  // At 10 on the way from 0 to 40 the ratio is 0.25, so the left end gets 100 + 0.25 * 4 = 101.
  // Called directly, the interpolation replaces the points already there without asking.
  InterpolujTeren(1);
  EXPECT_FLOAT_EQ(Pt(1, 0).Rze, 101);

  // Outside one neighbour's range no point is made, even where the other one bends.
  SetUp();
  // This neighbour bends at -6, outside the range -5 to 5 of the other one, where the two cannot
  // be interpolated together.
  Ustaw(0, {{{-10, 100}}, {{-6, 90}}, {{10, 90}}});
  Ustaw(2, {{{-5, 90}}, {{5, 90}}});
  InterpolujTeren(1);
  ASSERT_GE(T(1).Ilosc, 2);
  // Leaves out the first and last point, which come from the neighbours' ends and may lie outside
  // the common range.
  for (int32_t k = 1; k + 1 < T(1).Ilosc; ++k) {
    EXPECT_GT(Pt(1, k).Odc, -5.0f);
    EXPECT_LT(Pt(1, k).Odc, 5.0f);
  }

  // A saw-tooth keeps at most 97 points between the ends.
  SetUp();
  wlPP.GenerujDOdc = 0.001f;  // below the minimum step of 0.01
  // A hundred points with elevations alternating between 0 and 10 make 98 bends between the ends,
  // one more than may be kept.
  for (int32_t k = 0; k < 100; ++k) {
    const float x = static_cast<float>(k) * 0.6f;
    Ustaw(0, {{{x, (k % 2) ? 10.0f : 0.0f}}});
    Ustaw(2, {{{x, (k % 2) ? 10.0f : 0.0f}}});
  }
  InterpolujTeren(1);
  // The 97 inner points and both ends make 99. The last end point still lies at 99 * 0.6 = 59.4,
  // so the limit costs inner points and not the end.
  EXPECT_EQ(T(1).Ilosc, 99);
  EXPECT_FLOAT_EQ(Pt(1, 98).Odc, 99 * 0.6f);
}

// Offsets far beyond any section are refused where they come in (a point, a changed point, a
// grid column); neighbours that carry such offsets anyway (put in past the entries) still give a
// generated terrain at once, from its end points.
TEST_F(TerenMenu, FarOffsetsRefusedAndGenerationEnds) {
  const std::string odmowa = "Odcięta poza zakresem -10000..10000 m!";
  // One offset lies just half a metre outside the lower limit; the points at exactly -10000 and
  // 10000 further down are accepted, so the limits themselves belong to the range.
  for (const float odc : {1.0e7f, -10000.5f, 2.5e4f}) {
    TWynikTerenu r;
    DodajPunkt(0, "0,30H", false, r, 100.0f, odc);
    EXPECT_FALSE(r.Ok) << odc;
    EXPECT_EQ(r.Komunikat, odmowa);
  }
  Ustaw(0, {{{-10000, 100}}, {{10000, 101}}});  // the widest a section reaches
  TWynikTerenu r;
  // The layer function accepts any text, so the offset is the one thing left that can cause the
  // refusal. No grid is passed, as there are no marks to renumber.
  ZmienPunktListy(T(0), 1, "0,30H", r, 100.0f, 1.0e7f, nullptr,
                  [](std::string_view, TTypNawierzchni&) { return true; });
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Komunikat, odmowa);
  EXPECT_FLOAT_EQ(Pt(0, 1).Odc, 10000);
  // the grid: the column of the far offset is named
  plat::StringTable s = NowaSiatka();
  s.SetCells(0, 1, "-5");
  s.SetCells(0, 2, "100");
  s.SetCells(0, 3, "0,30H");
  s.SetCells(1, 1, "10000000");
  s.SetCells(1, 2, "100");
  s.SetCells(1, 3, "0,30H");
  const TWynikTerenu w = SprawdzTabele(s, false, "");
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, odmowa + " pozycja 2");

  // Neighbours 1e7 m out: the single-precision step no longer moves the offset there.
  SetUp();
  // Writes into the lists directly, because DodajPunkt would refuse these offsets.
  for (int32_t nr : {0, 2}) {
    ListaPktPrzekroju& l = T(nr);
    l.Ilosc = 3;
    l.Pkt[1] = {-1.0e7f, 100.0f, {}};
    l.Pkt[2] = {0.0f, 90.0f, {}};
    l.Pkt[3] = {1.0e7f, 100.0f, {}};
  }
  // Floats between 2^23 and 2^24 are 1 apart, so 1e7 + 0.05 rounds back to 1e7. A loop that waited
  // for the offset to pass the end by adding the step would not finish.
  wlPP.GenerujDOdc = 0.05f;
  InterpolujTeren(1);
  ASSERT_GE(T(1).Ilosc, 2);
  // The same upper limit as for the saw-tooth holds: 97 points between two ends.
  EXPECT_LE(T(1).Ilosc, 99);
  EXPECT_FLOAT_EQ(Pt(1, 0).Odc, -1.0e7f);
  EXPECT_FLOAT_EQ(Pt(1, T(1).Ilosc - 1).Odc, 1.0e7f);
}

TEST_F(TerenMenu, PointMarkOfAColumn) {
  using R = ZnacznikTerenu::Rodzaj;
  struct P {
    const char* odc;
    const char* rze;
    R rodzaj;
    const char* opisOdc;
    const char* opisRze;
    const char* opisWar;
  };
  // Both numbers give a cross with all three labels, one alone gives a line with just its own
  // label, and an unreadable offset gives no mark even with a good elevation. Labels are rounded
  // to two decimals, so 101,256 is shown as 101,26.
  const std::vector<P> przypadki = {
      {"-2.5", "101,256", R::Krzyz, "Odc. =-2,50", "Rze. =101,26", "Wa. =0,30H"},
      {"", "101", R::Pozioma, "", "Rze. =101,00", ""},
      {"3", "", R::Pionowa, "Odc. =3,00", "", ""},
      {"", "", R::Brak, "", "", ""},
      {"x", "101", R::Brak, "", "", ""},
  };
  for (const P& p : przypadki) {
    ZnacznikTerenu m = ZnacznikPunktu(p.odc, p.rze, "0,30H");
    EXPECT_EQ(m.rodzaj, p.rodzaj) << p.odc;
    EXPECT_EQ(m.OpisOdc, p.opisOdc);
    EXPECT_EQ(m.OpisRze, p.opisRze);
    EXPECT_EQ(m.OpisWar, p.opisWar);
  }
}

TEST_F(TerenMenu, GridLayoutForAFontHeight) {
  // The arguments are the font height and the available width. A height of 13 gives rows of 21,
  // and 21 * 3.2 = 67.2 is cut to a column width of 67.
  UkladSiatki u = Uklad(13, 800);
  EXPECT_EQ(u.WysokoscWiersza, 21);
  EXPECT_EQ(u.WysokoscSiatki, 23 * 4 + 17);
  EXPECT_EQ(u.SzerokoscKolumny, 67);  // trunc(21 * 3.2)
  EXPECT_EQ(u.LewaSiatki, 44);
  // The width of 800 less the left edge at 44 leaves 756, and the grid takes 10 less than that.
  EXPECT_EQ(u.SzerokoscSiatki, 746);
  EXPECT_EQ(u.GoryEtykiet, (std::array<int32_t, 3>{25, 48, 71}));
  EXPECT_EQ(u.WysokoscFormy, 109 + 90);
  // A negative font height counts by its size: 29 is 3 * 8 + 5, just as 44 above is 3 * 13 + 5.
  EXPECT_EQ(Uklad(-8, 100).LewaSiatki, 29);
}

}  // namespace
}  // namespace tarvo2
