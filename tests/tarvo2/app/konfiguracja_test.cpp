/*
 * Checks how the program's settings, autosave time, recent files and start parameters are turned
 * into text and back. It works on lists of lines in memory, so the paths need not exist. Settings
 * are read over a set of defaults, so a key that is absent or has an unusable value leaves the
 * default in place. The file format is pairs of lines, a key and then its value, and the writing
 * test feeds its own output back to the reader.
 */
#include "tarvo2/app/konfiguracja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarvo2::app {
namespace {

const std::string kFolder = "/prog/";

TEST(PlikKonfiguracji, DefaultsWithoutFile)
{
    const UstawieniaProgramu s = UstawieniaDomyslne(kFolder);
    // dtime is a fraction of a day, so 24 * 60 turns it into minutes: the default is 10 / 1440.
    EXPECT_NEAR(s.dtime * 24 * 60, 10.0, 1e-9);
    EXPECT_FALSE(s.wlacz);
    EXPECT_EQ(s.hFontGlobal, 14);
    EXPECT_EQ(s.dxTabGlobal, 0);
    EXPECT_EQ(s.NazN, "_NIW");
    EXPECT_EQ(s.NazP, "_PPNiw");
    EXPECT_EQ(s.NazT, "_TRASA");
    EXPECT_TRUE(s.NpN && s.NpP && s.NpT && s.dirAuto);
    EXPECT_EQ(s.Dir, "/prog/Przyklady/");
    EXPECT_EQ(s.PlikSzablon, "/prog/Przyklady/Tarvo.sbl");
    EXPECT_EQ(s.DirDxf, "/prog/Przyklady/");
    EXPECT_EQ(s.NazImTrasa, "TT__TrasaOpis");
}

// One reading case: the lines as they would stand in the file and the checks to run on the result.
// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PrzypadekOdczytu {
    const char* nazwa;
    std::vector<std::string> linie;
    std::function<void(const UstawieniaProgramu&)> sprawdz;
};

class OdczytKonfiguracji : public ::testing::TestWithParam<PrzypadekOdczytu> {};

TEST_P(OdczytKonfiguracji, Values)
{
    // Each case starts from fresh defaults, which is what lets a check tell a value that was read
    // from one that was left alone.
    UstawieniaProgramu s = UstawieniaDomyslne(kFolder);
    CzytajKonfiguracje(GetParam().linie, s);
    GetParam().sprawdz(s);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, OdczytKonfiguracji,
    ::testing::Values(
        PrzypadekOdczytu{"KeyTwiceLaterWins",
                         {"_____wldxf.NazN", "_A", "_____wldxf.NazN", "_B"},
                         [](const UstawieniaProgramu& s) { EXPECT_EQ(s.NazN, "_B"); }},
        PrzypadekOdczytu{"KeyOnLastLineReadsEmpty",
                         {"_____wldxf.NazP", "_X", "_____wldxf.NazT"},
                         [](const UstawieniaProgramu& s) {
                             EXPECT_EQ(s.NazP, "_X");
                             // The key is the third and last line, with no value after it: the
                             // result is an empty text, not the default "_TRASA".
                             EXPECT_EQ(s.NazT, "");
                         }},
        PrzypadekOdczytu{"LowerCaseTIsOff",
                         {"_____wldxf.dirAuto", "t", "_____az.wlacz", "T"},
                         [](const UstawieniaProgramu& s) {
                             // The defaults are the opposite of both results, dirAuto on and wlacz
                             // off, so each check proves that its line was read and not skipped.
                             EXPECT_FALSE(s.dirAuto);
                             EXPECT_TRUE(s.wlacz);
                         }},
        PrzypadekOdczytu{"OtherLinesSkippedAnyOrder",
                         {"smieci", "_____hFontGlobal", "18", "", "_____dxTabGlobal", "-3",
                          "_____az.dtime", "00:25:30"},
                         [](const UstawieniaProgramu& s) {
                             // "smieci" and the empty line are no keys and are passed over singly;
                             // skipping them in pairs would take "_____hFontGlobal" for a value.
                             EXPECT_EQ(s.hFontGlobal, 18);
                             EXPECT_EQ(s.dxTabGlobal, -3);
                             EXPECT_NEAR(s.dtime * 86400, 25 * 60 + 30, 1e-6);
                         }},
        PrzypadekOdczytu{"NonIntegerGridValuesKeepDefaults",
                         {"_____hFontGlobal", "abc", "_____dxTabGlobal", "1,5", "_____az.dtime",
                          "jutro"},
                         [](const UstawieniaProgramu& s) {
                             EXPECT_EQ(s.hFontGlobal, 14);
                             // "1,5" is refused as a whole rather than cut to 1, so the default 0
                             // stays.
                             EXPECT_EQ(s.dxTabGlobal, 0);
                             EXPECT_NEAR(s.dtime * 24 * 60, 10.0, 1e-9);
                         }},
        PrzypadekOdczytu{"GridValuesBeyondTheirRangeTakeTheNearestLimit",
                         {"_____hFontGlobal", "2147483647", "_____dxTabGlobal", "-2147483648"},
                         [](const UstawieniaProgramu& s) {
                             // The two texts are the ends of the 32-bit int range: they still
                             // count as numbers and are limited, unlike "abc" above, which keeps
                             // the default. The widening has the same limit on both sides of zero.
                             EXPECT_EQ(s.hFontGlobal, kMaksCzcionkiTabel);
                             EXPECT_EQ(s.dxTabGlobal, -kMaksPoszerzeniaTabel);
                         }},
        PrzypadekOdczytu{"GridValuesBelowTheirRangeTakeTheNearestLimit",
                         {"_____hFontGlobal", "0", "_____dxTabGlobal", "101"},
                         [](const UstawieniaProgramu& s) {
                             EXPECT_EQ(s.hFontGlobal, kMinCzcionkiTabel);
                             EXPECT_EQ(s.dxTabGlobal, kMaksPoszerzeniaTabel);
                         }},
        PrzypadekOdczytu{"PathsTakeForwardSlashesAndUstIsCut",
                         {"_____az.Dir", "C:\\Projekty\\", "_____PlikUst3",
                          std::string(300, 'a')},
                         [](const UstawieniaProgramu& s) {
                             EXPECT_EQ(s.Dir, "C:/Projekty/");
                             // Keys count the files from 1 and the array from 0, so PlikUst3 lands
                             // in element 2. Of the 300 letters 255 remain.
                             EXPECT_EQ(s.PlikUst[2].size(), 255u);
                         }},
        PrzypadekOdczytu{"UstCutCountsCharactersNotBytes",
                         {"_____PlikUst1", [] {
                              // Built in a loop because "ł" takes two bytes in UTF-8 and does not
                              // fit the count-and-char constructor. The 300 letters are 600 bytes;
                              // a cut at 255 bytes would keep 127 letters and half of the next
                              // one.
                              std::string t;
                              for (int i = 0; i < 300; ++i)
                                  t += "ł";
                              return t;
                          }()},
                         [](const UstawieniaProgramu& s) {
                             EXPECT_EQ(s.PlikUst[0].size(), 510u);  // 255 two-byte letters
                         }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(PlikKonfiguracji, WritesAll23KeysInOrderAndReadsBack)
{
    UstawieniaProgramu s = UstawieniaDomyslne(kFolder);
    s.wlacz = true;
    s.NpP = false;
    s.hFontGlobal = 11;
    s.PlikUst[4] = "/x/u5.ust";
    // 3723 seconds as a fraction of a day, expected below as "01:02:03".
    s.dtime = (1 * 3600 + 2 * 60 + 3) / 86400.0;
    const auto lines = ZapiszKonfiguracje(s);
    ASSERT_EQ(lines.size(), 46u);
    const auto& keys = KluczeKonfiguracji();
    ASSERT_EQ(keys.size(), 23u);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(lines[2 * i], keys[i]);
    EXPECT_EQ(lines[0], "_____az.Dir");
    EXPECT_EQ(lines[3], "01:02:03");
    EXPECT_EQ(lines[5], "T");
    // The closing parenthesis is part of the key's text in the file; a key without it would not
    // match.
    EXPECT_EQ(lines[6], "_____az.PlikSzablon)");
    EXPECT_EQ(lines[25], "N");  // NpP
    EXPECT_EQ(lines[31], "11");
    EXPECT_EQ(lines[45], "TT__TrasaOpis");
    // Starts from another folder, so its default paths differ from those in s and the final
    // comparison holds only if the paths were taken from the lines.
    UstawieniaProgramu r = UstawieniaDomyslne("/inny/");
    CzytajKonfiguracje(lines, r);
    EXPECT_EQ(r, s);
}

TEST(Czas, LongTimeFormatAndReader)
{
    EXPECT_EQ(CzasNaTekst(kDomyslnyCzasAutozapisu), "00:10:00");
    EXPECT_EQ(CzasNaTekst(0.0), "00:00:00");
    // A value no time can have, so the check after the first call shows that the reader stored its
    // result.
    double t = -1;
    // Hours and minutes are enough, without leading zeros: 1:5 is 3600 + 300 = 3900 seconds. A
    // single number without a colon is refused further down, as is hour 25.
    EXPECT_TRUE(TekstNaCzas("1:5", t));
    EXPECT_NEAR(t * 86400, 3900, 1e-6);
    EXPECT_FALSE(TekstNaCzas("25:00:00", t));
    EXPECT_FALSE(TekstNaCzas("", t));
    EXPECT_FALSE(TekstNaCzas("10", t));
}

TEST(ListaOstatnich, FiveLinesKeepFourNewestAndWriteOldestFirst)
{
    ListaOstatnichPlikow l;
    // The lines run from the oldest to the newest, so the last one becomes entry 0 and 1.tvr, the
    // oldest, falls out of the four places. Writing turns the order round again, so a list read
    // back from its own output stays the same.
    l.Czytaj({"/a/1.tvr", "/a/2.tvr", "/a/3.tvr", "/a/4.tvr", "/a/5.tvr"});
    ASSERT_EQ(l.Wpisy().size(), 4u);
    EXPECT_EQ(l.Wpisy()[0], "/a/5.tvr");
    EXPECT_EQ(l.Opis(0), "1. 5.tvr");
    EXPECT_EQ(l.Opis(3), "4. 2.tvr");
    const std::vector<std::string> expected = {"/a/2.tvr", "/a/3.tvr", "/a/4.tvr", "/a/5.tvr"};
    EXPECT_EQ(l.Zapisz(), expected);
}

TEST(ListaOstatnich, MovesExistingEntryToTop)
{
    ListaOstatnichPlikow l;
    l.Czytaj({"/d", "/c.tvr", "/b.tvr", "/a.tvr"});  // entries a, b, c, /d
    l.Dodaj("/c.tvr");                               // entry 3
    const std::vector<std::string> expected = {"/c.tvr", "/a.tvr", "/b.tvr", "/d"};
    EXPECT_EQ(l.Wpisy(), expected);
    // Adding the entry that is already on top changes nothing.
    l.Dodaj("/c.tvr");
    EXPECT_EQ(l.Wpisy(), expected);
    l.Dodaj("/C.tvr");  // letter case counts
    EXPECT_EQ(l.Wpisy()[0], "/C.tvr");
    // The differently spelled path is a new entry, so the limit of four pushes an older one out.
    EXPECT_EQ(l.Wpisy().size(), 4u);
}

// Opening an entry of the menu adds the entry's own string: the list must not read it after
// moving its entries (the opened file would come second, or another entry twice).
TEST(ListaOstatnich, AddingAnEntryOfTheListItselfPutsThatFileFirst)
{
    // Starts at 1 because entry 0 is already on top and would move nothing.
    for (size_t k : {1u, 2u, 3u}) {
        ListaOstatnichPlikow l;
        l.Czytaj({"/p/d.tvr", "/p/c.tvr", "/p/b.tvr", "/p/a.tvr"});  // a, b, c, d
        // A copy taken beforehand, since the reference passed to Dodaj may point into the list
        // that is being rearranged.
        const std::string wybrany = l.Wpisy()[k];
        l.Dodaj(l.Wpisy()[k]);
        ASSERT_EQ(l.Wpisy().size(), 4u) << k;
        EXPECT_EQ(l.Wpisy()[0], wybrany) << k;
        // substr(3) drops "/p/", so "/p/b.tvr" is described as "1. b.tvr".
        EXPECT_EQ(l.Opis(0), "1. " + wybrany.substr(3)) << k;
        // Sorting takes the order out of the comparison: each of the four files must be there
        // exactly once, none lost or doubled.
        std::vector<std::string> posortowane = l.Wpisy();
        std::sort(posortowane.begin(), posortowane.end());
        EXPECT_EQ(posortowane, (std::vector<std::string>{"/p/a.tvr", "/p/b.tvr", "/p/c.tvr",
                                                          "/p/d.tvr"}))
            << k;
    }
}

TEST(ListaOstatnich, ShortPathsAreNotWritten)
{
    ListaOstatnichPlikow l;
    // "abc" is left out on writing; the list itself can hold such short paths, as "/d" in the test
    // of moved entries shows.
    l.Czytaj({"abc", "/x/p.tvr"});
    const std::vector<std::string> expected = {"/x/p.tvr"};
    EXPECT_EQ(l.Zapisz(), expected);
}

TEST(ParametryWiersza, JoinedWithSingleBlanks)
{
    // A path with a blank, given without quotes, arrives as two parameters; joining them with one
    // blank restores it. A single parameter gets no blank added, and no parameters give an empty
    // text.
    EXPECT_EQ(ZlaczParametry({"C:\\A", "B\\p.tvr"}), "C:\\A B\\p.tvr");
    EXPECT_EQ(ZlaczParametry({"/jeden.tvr"}), "/jeden.tvr");
    EXPECT_EQ(ZlaczParametry({}), "");
}

}  // namespace
}  // namespace tarvo2::app
