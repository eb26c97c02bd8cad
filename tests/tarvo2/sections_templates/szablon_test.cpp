// Template check and normal form of the half-section template editor, and its grid edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/sections/polowki_szablon.h"

namespace tarvo2::polowki {
namespace {

using Kol = std::vector<std::string>;  // distance, slope, layer

// Each column must bring at least three texts, since rows 0 to 2 are read from it without a bounds
// check. Columns not listed keep whatever NowaSiatkaPolowki put there.
plat::StringTable Siatka(const std::vector<Kol>& kolumny) {
  plat::StringTable t = NowaSiatkaPolowki();
  for (size_t c = 0; c < kolumny.size(); ++c)
    for (size_t r = 0; r < 3; ++r)
      t.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r), kolumny[c][r]);
  return t;
}

// One row of the case table. The size of wynik decides how much of the grid is compared: with {}
// the loop in the test body runs zero times, so such a case checks just ok and komunikat. A listed
// column must hold three texts.
struct Przypadek {
  const char* opis;
  std::vector<Kol> wejscie;
  bool ok;
  std::string komunikat;
  std::vector<Kol> wynik;  // expected normal form of the columns (empty: not checked)
};

class Sprawdzenie : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Sprawdzenie, KomunikatIPostacNormalna) {
  // The inputs are typed with a dot while the expected cells carry a comma, as in "0.15K" becoming
  // "0,15K". The guard has to be in place before the check runs, because the normal form is
  // written with the separator set here.
  txt::DecimalSeparatorGuard sep(',');
  const Przypadek& p = GetParam();
  plat::StringTable t = Siatka(p.wejscie);
  // The check rewrites the cells of t in place, so the normal form is read back from the same grid
  // that was passed in. The table entry p stays untouched because Siatka builds a fresh grid.
  const WynikSprawdzeniaPolowki w = SprawdzPolowke(t, 2);
  EXPECT_EQ(w.Ok != 0, p.ok) << p.opis;
  EXPECT_EQ(w.Komunikat, p.komunikat) << p.opis;
  for (size_t c = 0; c < p.wynik.size(); ++c)
    for (size_t r = 0; r < 3; ++r)
      EXPECT_EQ(t.Cells(static_cast<int32_t>(c), static_cast<int32_t>(r)), p.wynik[c][r])
          << p.opis << " col " << c << " row " << r;
}

// Messages count positions from 1 while grid columns count from 0, so a fault in the second listed
// column reads "pozycja 2". The texts are compared exactly, odd spacing included. On length, the
// limit applies to the normal form and not to what was typed: "1234567" becomes "1234567,00",
// which is 10 characters and passes, while "12345678" would become "12345678,00" with 11 and is
// refused. A blank distance stops the checking, so the "zzz" below it raises no error and is
// merely put in capitals.
const std::vector<Przypadek> kPrzypadki = {
    {"zero distance with K slope", {{"0", "0.15K", "0"}}, true, "", {{"0,00", "0,15K", "0,00"}}},
    {"K slope on nonzero distance keeps layer", {{"2", "0.15k", "n5"}}, true, "",
     {{"2,00", "0,15K", "N5"}}},
    {"percent stays, layer marks", {{" 3.5 ", "2 %", "n5lp"}}, true, "", {{"3,50", "2%", "N5lp"}}},
    {"marks in the other order", {{"1", "2%", "N5PL"}}, true, "", {{"1,00", "2%", "N5lp"}}},
    {"terrain last accepted", {{"3", "2%", "0"}, {"TEREN", "1:1.5", "0"}}, true, "",
     {{"3,00", "2%", "0,00"}, {"T", "1:1,5", "0,00"}}},
    {"terrain before another row",
     {{"T", "1:1.5", "0"}, {"3", "2%", "0"}},
     false,
     "Definiowanie skarpy do terenu dopuszczone jest wyłącznie na końcu połówki!",
     {}},
    {"ditch 1:2", {{"R", "1:2", "0"}}, true, "", {{"R", "1:2", "0,00"}}},
    {"ditch slope 0", {{"3", "2%", "0"}, {"r", "0", "0"}}, false,
     "SPADEK w przypadku definiowania rowu musi być wartością dodatnią (pozycja 2)!", {}},
    {"ditch slope -2%", {{"R", "-2%", "0"}}, false,
     "SPADEK w przypadku definiowania rowu musi być wartością dodatnią (pozycja 1)!", {}},
    {"terrain slope 0", {{"T", "0", "0"}}, true, "", {{"T", "0,00", "0,00"}}},
    {"terrain slope negative", {{"T", "-1", "0"}}, false,
     "SPADEK w przypadku definiowania terenu musi być wartością dodatnią  lub równą 0(pozycja "
     "1)!",
     {}},
    {"plain slope fixed", {{"1", "0.5", "0"}}, true, "", {{"1,00", "0,50", "0,00"}}},
    {"R slope beside odlTG", {{"odltg", "r", "0"}}, false,
     "Odcinek lub spadek musi być zdefiniowana liczbą (pozycja 1)!", {}},
    {"R slope beside number", {{"2", "xr", "0"}}, true, "", {{"2,00", "R", "0,00"}}},
    {"spTG slope", {{"2", "sp tg", "0"}}, true, "", {{"2,00", "spTG", "0,00"}}},
    {"humus layer", {{"1", "2%", "0.3h"}}, true, "", {{"1,00", "2%", "0,30H"}}},
    {"two kind letters", {{"1", "2%", "0.3HN"}}, false,
     "Nieprawidłowa definicja NAWIERZCHNI (pozycja 1)!", {}},
    {"bare number layer", {{"1", "2%", "0.3"}}, true, "", {{"1,00", "2%", "0,3N"}}},
    {"negative layer gives empty", {{"1", "2%", "-1"}}, true, "", {{"1,00", "2%", ""}}},
    {"empty layer", {{"1", "2%", ""}}, false, "Nieprawidłowa definicja WARSTWY (pozycja 1)!", {}},
    {"bad pavement number", {{"1", "2%", "NX"}}, false,
     "Nieprawidłowa definicja nawierzchni N (pozycja 1)!", {}},
    {"bad kerb value", {{"1", "2%", "xK"}}, false, "Nieprawidłowa definicja KRAWĘŻNIK (pozycja 1)!",
     {}},
    {"blank distance ends the half", {{"1", "2%", "0"}, {"   ", "zzz", ""}}, true, "",
     {{"1,00", "2%", "0,00"}, {"", "ZZZ", ""}}},
    {"two failures: the later shown", {{"x", "2%", "0"}, {"1", "2%", "NX"}}, false,
     "Nieprawidłowa definicja nawierzchni N (pozycja 2)!", {}},
    {"bad distance", {{"1", "2%", "0"}, {"1x", "2%", "0"}}, false,
     "Nieprawidłowa DŁUGOŚĆ elementu przekroju (pozycja 2)!", {}},
    {"negative distance", {{"-1", "2%", "0"}}, false,
     "Długość elementu przekroju musi być DODATNIA (pozycja 1)!", {}},
    {"profile number N", {{"N2", "2%", "0"}}, true, "", {{"N2", "2%", "0,00"}}},
    {"bad profile N", {{"NX", "2%", "0"}}, false,
     "Wymagany numer niwelety dodatkowej XYRO po \"N\" (pozycja 1)!", {}},
    {"bad profile D", {{"DX", "2%", "0"}}, false,
     "Wymagany numer niwelety dodatkowej XY po \"D\" (pozycja 1)!", {}},
    {"bad percent", {{"1", "a%", "0"}}, false, "Nieprawidłowy spadek (pozycja 1)!", {}},
    {"bad ratio", {{"1", "1:a", "0"}}, false, "Nieprawidłowy SPADEK (pozycja 1)!", {}},
    {"bad K", {{"1", "aK", "0"}}, false, "Nieprawidłowy SPADEK (pozycja 1)!", {}},
    {"slope D profile", {{"1", "D3", "0"}}, true, "", {}},
    {"bad slope D", {{"1", "DX", "0"}}, false,
     "Wymagany numer niwelety dodatkowej XY po \"D\" (pozycja 1)!", {}},
    {"bad slope N", {{"1", "NX", "0"}}, false,
     "Wymagany numer niwelety dodatkowej XYRO po \"N\" (pozycja 1)!", {}},
    {"slope T beside odlTG", {{"odlTG", "T", "0"}}, false,
     "Wymagany odległosć w postaci liczbowej dla obliczenia rzędnej(pozycja 1)!", {}},
    {"bad plain slope", {{"1", "abc", "0"}}, false, "Nieprawidłowy SPADEK  (pozycja 1)!", {}},
    // a cell holds what a section's cell does: a number's normal form too
    {"longest distance", {{"3", "2%", "0"}, {"1234567", "2%", "0"}}, true, "",
     {{"3,00", "2%", "0,00"}, {"1234567,00", "2%", "0,00"}}},
    {"distance longer than a cell", {{"3", "2%", "0"}, {"12345678", "2%", "0"}}, false,
     "Wpis dłuższy niż 10 znaków (pozycja 2)!", {}},
    {"layer longer than a cell", {{"3", "2%", "N1234567890"}}, false,
     "Wpis dłuższy niż 10 znaków (pozycja 1)!", {}},
};

// No name generator is given, so GoogleTest numbers the cases from 0 in table order. Inserting a
// case in the middle renumbers those after it; opis in the failure text is the steadier way to
// find one.
INSTANTIATE_TEST_SUITE_P(Przypadki, Sprawdzenie, ::testing::ValuesIn(kPrzypadki));

// A failed check also moves the grid's current cell to the fault, with row 0 for a distance and
// row 1 for a slope.
TEST(SprawdzenieKursor, FaultyCellsBecomeCurrent) {
  txt::DecimalSeparatorGuard sep(',');
  plat::StringTable t = Siatka({{"1", "2%", "0"}, {"1", "2%", "0"}, {"-3", "2%", "0"}});
  SprawdzPolowke(t, 2);
  EXPECT_EQ(t.Col(), 2);
  EXPECT_EQ(t.Row(), 0);
  // The second fault differs from the first in both column and row, so a current cell left over
  // from the earlier check could not satisfy the expectations below.
  t = Siatka({{"1", "2%", "0"}, {"1", "x%", "0"}});
  SprawdzPolowke(t, 2);
  EXPECT_EQ(t.Col(), 1);
  EXPECT_EQ(t.Row(), 1);
}

// With two filled columns the question is put, and both Cancel and No return false. Yes empties
// the grid and also the name, which is passed by reference.
TEST(SzablonEdycja, NewHalfClearsOnlyOnYes) {
  plat::ScriptedQuestionPort port;
  // The guard is declared after the port and is therefore destroyed before it, so the port
  // outlives its installation.
  plat::QuestionPortGuard g(port);
  plat::StringTable t = Siatka({{"1", "2%", "0"}, {"2", "2%", "0"}});
  std::string nazwa = "A";
  // Answers are scripted ahead of the call that asks, one for each expected question.
  port.AnswerCancel();
  EXPECT_FALSE(NowaPolowka(t, nazwa));
  EXPECT_EQ(t.Cells(1, 0), "2");
  port.AnswerNo();
  EXPECT_FALSE(NowaPolowka(t, nazwa));
  port.AnswerYes();
  EXPECT_TRUE(NowaPolowka(t, nazwa));
  EXPECT_EQ(t.Cells(0, 0), "");
  EXPECT_EQ(nazwa, "");
  // An ASSERT is used because the next line indexes the list. Three calls so far must have put
  // three questions.
  ASSERT_EQ(port.Asked().size(), 3u);
  EXPECT_EQ(port.Asked()[0].text, "Czy usunąć istniejące wpisy?");
  // One filled column: no question.
  t = Siatka({{"1", "2%", "0"}});
  // The count stays at 3 after this call, which shows that a single filled column is cleared
  // without asking.
  EXPECT_TRUE(NowaPolowka(t, nazwa));
  EXPECT_EQ(port.Asked().size(), 3u);
}

// Both operations act on the grid's current column. Inserting shifts the texts from there to the
// right, and deleting shifts them back to the left.
TEST(SzablonEdycja, InsertAndDeleteColumns) {
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  plat::StringTable t = Siatka({{"1", "a", "0"}, {"2", "b", "0"}});
  // A marker far to the right shows what the shift does at that end: after the insertion column 49
  // holds the empty text that column 48 had.
  t.SetCells(49, 0, "L");
  t.SetCol(0);
  WstawKolumne(t);
  EXPECT_EQ(t.Cells(0, 0), "");
  EXPECT_EQ(t.Cells(1, 0), "1");
  EXPECT_EQ(t.Cells(2, 1), "b");
  EXPECT_EQ(t.Cells(49, 0), "");  // fell off
  // Empty column goes at once.
  EXPECT_TRUE(UsunKolumne(t));
  // The column just inserted was empty, so it is removed with no question and "1" is back in
  // column 0.
  EXPECT_EQ(t.Cells(0, 0), "1");
  EXPECT_TRUE(port.Asked().empty());
  port.AnswerNo();
  EXPECT_FALSE(UsunKolumne(t));
  ASSERT_EQ(port.Asked().size(), 1u);
  // The question quotes the three cells of the current column as they stand, here 1, a and 0.
  EXPECT_EQ(port.Asked()[0].text, "Potwierdź usunięcie odcinka długość=1 spad.=a warstwa 0?");
  port.AnswerYes();
  EXPECT_TRUE(UsunKolumne(t));
  // After Yes the column holding "2" and "b" has moved from 1 to 0, leaving column 1 empty.
  EXPECT_EQ(t.Cells(0, 1), "b");
  EXPECT_EQ(t.Cells(1, 0), "");
}

// A cell is replaced when its entire text equals the one sought. "10,04" contains "0,04" but stays
// as it is.
TEST(SzablonEdycja, ReplaceWholeTextsInChosenRows) {
  txt::DecimalSeparatorGuard sep(',');
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  plat::StringTable t = Siatka({{"0,04", "0,04", "0,04"}, {"10,04", "0,04", "0,045"}});
  // These are variables because the call rewrites the sought text: "0.04" comes back as "0,04".
  // Without that change of separator it would match no cell of this grid.
  std::string z = "0.04", na = "0.05";
  // The three flags choose the rows for distance, slope and layer. The last is false, so the layer
  // "0,04" in column 0 survives although it matches.
  EXPECT_TRUE(ZmienTeksty(t, z, na, true, true, false));
  EXPECT_EQ(z, "0,04");
  EXPECT_EQ(t.Cells(0, 0), "0,05");
  EXPECT_EQ(t.Cells(0, 1), "0,05");
  EXPECT_EQ(t.Cells(0, 2), "0,04");
  EXPECT_EQ(t.Cells(1, 0), "10,04");
  EXPECT_EQ(t.Cells(1, 1), "0,05");
  std::string pusty;
  EXPECT_FALSE(ZmienTeksty(t, z, pusty, true, true, true));
  // Comparing the whole list also proves that the successful replacement above gave no message.
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"Pola edycyjne zmiany nie mogą być puste."});
}

// Letter case is ignored in the order, so "b" comes before "C", where plain byte order would put
// "C" before "a". Names differing just in case are both kept.
TEST(SzablonEdycja, SortedNamesCaseInsensitiveWithDuplicates) {
  EXPECT_EQ(PosortujNazwy({"b", "A", "a", "C"}), (std::vector<std::string>{"A", "a", "b", "C"}));
  // The index counts from 0, and -1 means the name is absent.
  EXPECT_EQ(IndeksNazwy({"x", "y"}, "y"), 1);
  EXPECT_EQ(IndeksNazwy({"x", "y"}, "z"), -1);
}

}  // namespace
}  // namespace tarvo2::polowki
