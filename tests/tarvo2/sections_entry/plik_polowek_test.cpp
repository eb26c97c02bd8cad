/*
 * Runs the functions that keep named halves in one text file: create, save, list, read, replace,
 * delete and copy into section rows. Tests work on real files in a temporary folder that the
 * fixture makes and deletes. The file is built either through the functions or byte by byte with
 * Zapisz, one operation runs, and the result flag, the message and the bytes on disk are compared.
 * A save does not create the file, so NowyPlikPolowek has to come first. On disk the text has CRLF
 * line ends and one byte per Polish letter, which is why expected bytes are spelled with \xb3 and
 * \xf3 while names and messages are not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/sections/plik_polowek.h"

namespace tarvo2 {
namespace {

namespace fs = std::filesystem;
using namespace polowki;
constexpr MetodaPolowki kPolowkowa = MetodaPolowki::Polowkowa;

// Binary mode keeps CRLF pairs as they are on Windows, where a text stream would turn them into
// single line feeds. A missing file and an empty one both give an empty string, so this cannot
// prove that a file exists.
std::string Bajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replaces the whole content. Binary mode again, so that the "\r\n" in the literals is not written
// as "\r\r\n" on Windows.
void Zapisz(const fs::path& p, const std::string& bajty) {
  std::ofstream f(p, std::ios::binary);
  f << bajty;
}

// Gives each test its own folder and a comma as decimal separator for as long as the test object
// lives. The folder name joins the gtest seed and the test name, so two tests of one run do not
// meet in the same folder.
class PlikPolowek : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pol_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short leaves its folder behind, and the same seed leads to the same name;
    // old entries would falsify IloscPlikow.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    plik_ = (folder_ / "polowki.pol").string();
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Counts the direct entries of the folder, subfolders included. Tests use it to show that an
  // operation left no temporary file beside the target. The empty braces become a default
  // directory_iterator, which is the end iterator.
  size_t IloscPlikow() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  fs::path folder_;
  std::string plik_;
  txt::DecimalSeparatorGuard sep_{','};
};

// Makes n rows with the lengths "1,50", "2,50" and so on, the slope "2%", and a last cell of "N1"
// in the first row and "0,00" in the others. With n = 0 the half has a name and no rows.
PolowkaPliku Polowka(std::string nazwa, int n) {
  PolowkaPliku p{std::move(nazwa), {}};
  for (int i = 0; i < n; ++i) {
    p.Wiersze.push_back({std::to_string(i + 1) + ",50", "2%", i == 0 ? "N1" : "0,00"});
  }
  return p;
}

// The three halves cover a Polish letter, a name with outer blanks and no rows, and a plain one.
// Names must come back with their blanks, because reading looks a half up by the exact name.
TEST_F(PlikPolowek, RoundTripOfSeveralHalves) {
  ASSERT_TRUE(NowyPlikPolowek(plik_).Ok);
  EXPECT_EQ(Bajty(plik_), "");
  const std::vector<PolowkaPliku> polowki = {Polowka("Jezdnia ł", 3), Polowka("  pusta ", 0),
                                             Polowka("B", 1)};
  std::vector<std::string> lista;
  for (const PolowkaPliku& p : polowki) {
    bool zapisano = false;
    ASSERT_TRUE(ZapiszPolowke(plik_, true, p, lista, zapisano).Ok);
    EXPECT_TRUE(zapisano);
  }
  EXPECT_EQ(lista, (std::vector<std::string>{"Jezdnia ł", "  pusta ", "B"}));
  const std::string b = Bajty(plik_);
  // A blank line stands before the first header when the first half goes into an empty file.
  EXPECT_EQ(b.substr(0, 2), "\r\n");
  // The layout of a block: header, name, row count, then three lines per row (length, slope,
  // layer). For the first half the count is 3, so nine row lines follow.
  EXPECT_NE(b.find("Definicja po\xb3\xf3wki2\r\nJezdnia \xb3\r\n3\r\n1,50\r\n2%\r\nN1\r\n"),
            std::string::npos);
  std::vector<std::string> nazwy;
  ASSERT_TRUE(NazwyPolowek(plik_, nazwy).Ok);
  EXPECT_EQ(nazwy, lista);
  for (const PolowkaPliku& p : polowki) {
    PolowkaPliku w;
    ASSERT_TRUE(WczytajPolowke(plik_, p.Nazwa, w).Ok);
    EXPECT_EQ(w, p);
  }
  {
    // The file holds "1,50", written under the comma; with the point in force the same cell is
    // read as "1.50". The inner guard ends with the block, so later saves use the comma again.
    txt::DecimalSeparatorGuard kropka('.');
    PolowkaPliku w;
    ASSERT_TRUE(WczytajPolowke(plik_, "B", w).Ok);
    EXPECT_EQ(w.Wiersze[0].Dlugosc, "1.50");
  }
  // The grid ends at the first empty distance.
  PolowkaPliku z = Polowka("C", 3);
  // Three rows go in with the second length empty, so row 3 is dropped too, although its own
  // length is filled, and one row comes back.
  z.Wiersze[1].Dlugosc = "";
  bool zapisano = false;
  ASSERT_TRUE(ZapiszPolowke(plik_, true, z, lista, zapisano).Ok);
  PolowkaPliku w;
  ASSERT_TRUE(WczytajPolowke(plik_, "C", w).Ok);
  EXPECT_EQ(w.Wiersze.size(), 1u);
  EXPECT_EQ(IloscPlikow(), 1u);
}

TEST_F(PlikPolowek, SaveMessages) {
  std::vector<std::string> lista;
  // Starts as true so that the first refused save has to clear it.
  bool zapisano = true;
  struct P {
    std::string sciezka;
    bool ok;
    std::string nazwa;
    std::string komunikat;
  };
  // The folder ".." is refused with the flag set or not. For a plausible path, a false flag gives
  // a refusal without a message, and a true one goes on to find that the file is missing.
  const std::vector<P> przypadki = {
      {"..", false, "A", "Wskaż plik połówek lub zdefiniuj nowy!"},
      {"..", true, "A", "Wskaż plik połówek lub zdefiniuj nowy!"},
      {plik_, false, "A", ""},
      {plik_, true, "A", "Plik :" + plik_ + " nie istnieje"},
  };
  for (const P& p : przypadki) {
    WynikPliku w = ZapiszPolowke(p.sciezka, p.ok, Polowka(p.nazwa, 1), lista, zapisano);
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_FALSE(zapisano);
  }
  // The file has to exist here, or the refusal for a missing file could come in place of the one
  // for the empty name.
  ASSERT_TRUE(NowyPlikPolowek(plik_).Ok);
  WynikPliku w = ZapiszPolowke(plik_, true, Polowka("", 1), lista, zapisano);
  EXPECT_EQ(w.Komunikat, "Nie wprowadzono nazwy dla połówki!");
}

TEST_F(PlikPolowek, ReplaceAsksAndMovesTheHalfToTheEnd) {
  ASSERT_TRUE(NowyPlikPolowek(plik_).Ok);
  std::vector<std::string> lista;
  bool zapisano = false;
  ASSERT_TRUE(ZapiszPolowke(plik_, true, Polowka("A", 1), lista, zapisano).Ok);
  ASSERT_TRUE(ZapiszPolowke(plik_, true, Polowka("B", 1), lista, zapisano).Ok);
  // Answers are queued in the port before the call that asks. The guard puts the port in place for
  // the rest of the test; the two saves above use new names and raise no question.
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  port.AnswerNo();
  const std::string przed = Bajty(plik_);
  // Answering no is not an error: the result is Ok, and the unchanged bytes show that nothing was
  // stored.
  ASSERT_TRUE(ZapiszPolowke(plik_, true, Polowka("A", 2), lista, zapisano).Ok);
  EXPECT_EQ(port.Asked().back().text, "Połówka o nazwie - A - już istnieje. Zamienić?");
  EXPECT_EQ(Bajty(plik_), przed);
  port.AnswerYes();
  ASSERT_TRUE(ZapiszPolowke(plik_, true, Polowka("A", 2), lista, zapisano).Ok);
  EXPECT_TRUE(zapisano);
  // The caller's list keeps its order and gains no second "A", while in the file the replaced half
  // now stands after B. The two orders may therefore differ after a replacement.
  EXPECT_EQ(lista, (std::vector<std::string>{"A", "B"}));
  std::vector<std::string> nazwy;
  ASSERT_TRUE(NazwyPolowek(plik_, nazwy).Ok);
  EXPECT_EQ(nazwy, (std::vector<std::string>{"B", "A"}));
  PolowkaPliku w;
  ASSERT_TRUE(WczytajPolowke(plik_, "A", w).Ok);
  EXPECT_EQ(w.Wiersze.size(), 2u);
}

TEST_F(PlikPolowek, OldHeadersDuplicatesAndForeignLines) {
  const std::string stary = "Definicja po\xb3\xf3wki";
  Zapisz(plik_, "obce\r\n\r\n" + stary + "\r\nA\r\n07\r\n" +
                    std::string("1\r\n2\r\n3\r\n").append(6 * 3, 'x') + "\r\n\r\n" + stary +
                    "\r\nB\r\n1\r\nb1\r\nb2\r\nb3\r\n" + stary + "\r\nA\r\n1\r\nz\r\ny\r\nx\r\n" +
                    "Inny nag\xb3\xf3wek\r\nC\r\n");
  // fix the 7-row block: 21 row lines
  std::string t = "obce\r\n\r\n" + stary + "\r\nA\r\n07\r\n";
  // The count "07" stands for 7 rows of three lines each, hence 21 lines.
  for (int i = 0; i < 21; ++i) t += "r" + std::to_string(i) + "\r\n";
  t += "\r\n" + stary + "\r\nB\r\n1\r\nb1\r\nb2\r\nb3\r\n" + stary +
       "\r\nA\r\n1\r\nz\r\ny\r\nx\r\nInny nag\xb3\xf3wek\r\nC\r\n";
  Zapisz(plik_, t);
  std::vector<std::string> nazwy;
  ASSERT_TRUE(NazwyPolowek(plik_, nazwy).Ok);
  // Names come in file order with duplicates kept. C is not among them, since the line above it is
  // not a half header.
  EXPECT_EQ(nazwy, (std::vector<std::string>{"A", "B", "A"}));
  PolowkaPliku w;
  ASSERT_TRUE(WczytajPolowke(plik_, "A", w).Ok);  // the later one
  ASSERT_EQ(w.Wiersze.size(), 1u);
  EXPECT_EQ(w.Wiersze[0].Dlugosc, "z");
  EXPECT_FALSE(WczytajPolowke(plik_, "a", w).Ok);  // case matters
  // Deleting takes out both halves named A, not just the one that reading would find.
  ASSERT_TRUE(UsunPolowkeZPliku(plik_, "A").Ok);
  // Rewriting keeps the foreign lines, turns B's old header into the form ending in 2 and drops
  // the blank lines that stood before the old blocks.
  EXPECT_EQ(Bajty(plik_),
            "obce\r\nDefinicja po\xb3\xf3wki2\r\nB\r\n1\r\nb1\r\nb2\r\nb3\r\n\r\n"
            "Inny nag\xb3\xf3wek\r\nC\r\n");
  EXPECT_EQ(IloscPlikow(), 1u);
}

TEST_F(PlikPolowek, CountLineSevenWithLeadingZeroIsRewrittenAsSeven) {
  std::string t = "Definicja po\xb3\xf3wki\r\nA\r\n07\r\n";
  for (int i = 0; i < 21; ++i) t += "r\r\n";
  t += "Definicja po\xb3\xf3wki2\r\nB\r\n0\r\n";
  Zapisz(plik_, t);
  // Removing B forces a rewrite of A, which is what turns its count line from "07" into "7".
  ASSERT_TRUE(UsunPolowkeZPliku(plik_, "B").Ok);
  const std::string b = Bajty(plik_);
  // The first "r\r\n" is A's first row line, so the part before it is exactly the header, name and
  // count.
  EXPECT_EQ(b.substr(0, b.find("r\r\n")), "Definicja po\xb3\xf3wki2\r\nA\r\n7\r\n");
  PolowkaPliku w;
  ASSERT_TRUE(WczytajPolowke(plik_, "A", w).Ok);
  EXPECT_EQ(w.Wiersze.size(), 7u);
}

TEST_F(PlikPolowek, BadOrTruncatedFilesAreReportedAndKept) {
  struct P {
    std::string tresc;
    std::string komunikat;
  };
  const std::vector<P> przypadki = {
      {"Definicja po\xb3\xf3wki2\r\nA\r\nxx\r\n", "'xx' nie jest prawidłową liczbą całkowitą"},
      {"Definicja po\xb3\xf3wki2\r\nA\r\n-1\r\n", "'-1' nie jest prawidłową liczbą całkowitą"},
      {"Definicja po\xb3\xf3wki2\r\nA\r\n2\r\n1\r\n2\r\n3\r\n4\r\n",
       "Niepełna definicja połówki - A"},
      {"Definicja po\xb3\xf3wki2\r\nA\r\n", "Niepełna definicja połówki - A"},
      // A row count running past the next header: the next half is never taken for rows (and
      // lost when the file is written again).
      {"Definicja po\xb3\xf3wki2\r\nA\r\n2\r\n1\r\n2\r\n3\r\nDefinicja po\xb3\xf3wki2\r\nB\r\n"
       "1\r\n1\r\n2\r\n3\r\n",
       "Uszkodzona definicja połówki - A: liczba wierszy 2 sięga następnego nagłówka w linii 7"},
  };
  for (const P& p : przypadki) {
    Zapisz(plik_, p.tresc);
    // No content has a half Z, yet the damage in A stops the call. A rewrite needs every block
    // read correctly first, otherwise rows would be lost.
    WynikPliku w = UsunPolowkeZPliku(plik_, "Z");
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Komunikat, p.komunikat);
    w = ZamienPolowkeWPliku(plik_, Polowka("Z", 1));
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_EQ(Bajty(plik_), p.tresc);
    EXPECT_EQ(IloscPlikow(), 1u);
  }
}

TEST_F(PlikPolowek, BlockRunningIntoTheNextIsRefusedOnReadAndAFolderIsNoFile) {
  Zapisz(plik_, "Definicja po\xb3\xf3wki2\r\nA\r\n2\r\n1\r\n2\r\n3\r\nDefinicja po\xb3\xf3wki2\r\nB\r\n"
                "1\r\n1\r\n2\r\n3\r\n");
  PolowkaPliku p;
  const WynikPliku w = WczytajPolowke(plik_, "A", p);
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Komunikat.find("linii 7"), std::string::npos) << w.Komunikat;
  // A folder given as the path must produce a refusal, and the delete must not remove or replace
  // the folder itself.
  EXPECT_FALSE(WczytajPolowke(folder_.string(), "A", p).Ok);
  EXPECT_FALSE(UsunPolowkeZPliku(folder_.string(), "A").Ok);
  EXPECT_TRUE(fs::is_directory(folder_));
}

TEST_F(PlikPolowek, FailedWriteKeepsTheOldFile) {
  Zapisz(plik_, "Definicja po\xb3\xf3wki2\r\nA\r\n0\r\n");
  // Without write permission on the folder no new file can be made in it, so the rewrite is
  // expected to fail.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  WynikPliku w = UsunPolowkeZPliku(plik_, "A");
  // Restored before the checks, because TearDown needs write permission to empty the folder.
  fs::permissions(folder_, fs::perms::owner_all);
  // Permissions do not bind some accounts, such as root, so the delete may succeed there; the
  // message and the kept bytes are checked just for a refusal.
  if (!w.Ok) {
    EXPECT_EQ(w.Komunikat, "Nie można zapisać pliku " + plik_);
    EXPECT_EQ(Bajty(plik_), "Definicja po\xb3\xf3wki2\r\nA\r\n0\r\n");
  }
  // A target that cannot be replaced (a folder with contents): reported, no temporary left.
  const fs::path zajety = folder_ / "zajety.pol";
  fs::create_directories(zajety / "x");
  // Taken after the folder zajety exists, so the count below differs only if ZapiszLinie leaves
  // something behind.
  const size_t przed = IloscPlikow();
  w = ZapiszLinie(zajety.string(), {"a"});
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Nie można zapisać pliku " + zajety.string());
  EXPECT_TRUE(fs::is_directory(zajety / "x"));
  EXPECT_EQ(IloscPlikow(), przed);
}

TEST_F(PlikPolowek, CopyIntoSectionRowsStartsOnlyAtANameAfterAHeader) {
  // "2" is the count of half A; a half named "2" must not be taken from there.
  Zapisz(plik_,
         "Definicja po\xb3\xf3wki2\r\nA\r\n2\r\n3,50\r\n2%\r\nN1\r\nT\r\n1:1,5\r\n0,00\r\n"
         "Definicja po\xb3\xf3wki2\r\n2\r\n1\r\n12345,6789\r\nspTG\r\n0,30H\r\n"
         "Definicja po\xb3\xf3wki2\r\nza d\xb3ugi\r\n1\r\n12345678901\r\nspTG\r\n0,30H\r\n"
         "Definicja po\xb3\xf3wki2\r\nNaN\r\n1\r\n3,50\r\nNaN\r\n0,30H\r\n"
         "Definicja po\xb3\xf3wki2\r\nZ Pelago\r\n1\r\n3,500000000\r\n-2,00%\r\n0,00.\r\n");
  WierszeParametrow r{};
  // A leftover far behind the copied rows; the copy must empty it, or old rows would join the new
  // half.
  r[50].Dlugosc = "stare";
  ASSERT_TRUE(KopiujPolowkeDoWierszy(plik_, "2", kPolowkowa, r).Ok);
  // The first row of the file goes to slot 0, where the section computation starts reading.
  EXPECT_EQ(r[0].Dlugosc, "12345,6789");
  EXPECT_EQ(r[0].Spadek, "spTG");
  EXPECT_EQ(r[1].Dlugosc, "");
  EXPECT_EQ(r[50].Dlugosc, "");
  ASSERT_TRUE(KopiujPolowkeDoWierszy(plik_, "A", kPolowkowa, r).Ok);
  EXPECT_EQ(r[1].Spadek, "1:1,5");
  r[0].Dlugosc = "x";
  // An unknown name is refused before the rows are cleared, so the marker "x" stays.
  EXPECT_FALSE(KopiujPolowkeDoWierszy(plik_, "brak", kPolowkowa, r).Ok);
  EXPECT_EQ(r[0].Dlugosc, "x");
  // a longer cell is cut to what a section holds when its first characters read as it does, and
  // Pelago's surface "0,00." is no layer; one whose number the cut changes is not taken: the rows stay
  ASSERT_TRUE(KopiujPolowkeDoWierszy(plik_, "Z Pelago", kPolowkowa, r).Ok);
  // The cell has 11 characters and is cut to 10; "3,500000000" and "3,50000000" are the same
  // number.
  EXPECT_EQ(r[0].Dlugosc, "3,50000000");
  EXPECT_EQ(r[0].Warstwa, "0,00.");
  r[0].Dlugosc = "x";
  // Cutting "12345678901" to 10 characters would leave 1234567890, a different number, so the copy
  // is refused.
  WynikPliku w = KopiujPolowkeDoWierszy(plik_, "za długi", kPolowkowa, r);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Połówka za długi, pozycja 1: komórka \"12345678901\" - dłuższa niż 10 znaków, a jej "
                         "pierwsze 10 znaczą co innego.");
  w = KopiujPolowkeDoWierszy(plik_, "NaN", kPolowkowa, r);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Połówka NaN, pozycja 1: komórka \"NaN\" - brak numeru niwelety po \"N\".");
  EXPECT_EQ(r[0].Dlugosc, "x");
}

// A template goes into the rows of the method in use only when that method's computation takes its
// lengths: "3,5T" slopes to the terrain in the normal method and is no length of the half method.
TEST_F(PlikPolowek, CopyTakesTheLengthsOfTheMethodOfTheRows) {
  Zapisz(plik_, "Definicja po\xb3\xf3wki2\r\nA\r\n2\r\n3,50\r\n2%\r\nN1\r\n3,5T\r\n1:1,5\r\n0,00\r\n");
  WierszeParametrow r{};
  ASSERT_TRUE(KopiujPolowkeDoWierszy(plik_, "A", MetodaPolowki::Normalna, r).Ok);
  EXPECT_EQ(r[1].Dlugosc, "3,5T");
  r = {};
  const WynikPliku w = KopiujPolowkeDoWierszy(plik_, "A", kPolowkowa, r);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Połówka A, pozycja 2: komórka \"3,5T\" - nieprawidłowa długość elementu.");
  // Row 1 alone would have been valid. It is not in the rows either, so all cells are checked
  // before the first one is written.
  EXPECT_EQ(r[0].Dlugosc, "");
}

TEST_F(PlikPolowek, NewFileOverwritesOnlyOnYes) {
  Zapisz(plik_, "stare\r\n");
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  // Starts as true so that the cancelled question has to clear it; cancel and no both return Ok
  // with the old bytes kept.
  bool utworzono = true;
  port.AnswerCancel();
  ASSERT_TRUE(NowyPlikPoPytaniu(plik_, utworzono).Ok);
  EXPECT_FALSE(utworzono);
  EXPECT_EQ(port.Asked()[0].text,
            "Plik o podanej nazwie już istnieje! Czy wykasować " + plik_ + "?");
  port.AnswerNo();
  ASSERT_TRUE(NowyPlikPoPytaniu(plik_, utworzono).Ok);
  EXPECT_EQ(Bajty(plik_), "stare\r\n");
  port.AnswerYes();
  ASSERT_TRUE(NowyPlikPoPytaniu(plik_, utworzono).Ok);
  EXPECT_TRUE(utworzono);
  EXPECT_EQ(Bajty(plik_), "");
}

}  // namespace
}  // namespace tarvo2
