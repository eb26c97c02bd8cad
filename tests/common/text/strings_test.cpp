/*
 * Pins the text helpers to counting in characters of UTF-8 text, not bytes, with positions
 * starting at 1. Most cases share one Polish word whose byte offsets and character positions drift
 * apart, so a helper that indexed bytes would give a wrong number or half a letter. Out-of-range
 * positions and counts are tested beside ordinary ones, as callers get a clamped, unchanged or
 * empty result instead of an error. The tests keep no state between them and can run in any order.
 */
#include "common/text/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kWord = "zażółć";  // 6 characters, 10 bytes

TEST(Strings, LengthCountsCharacters) {
  EXPECT_EQ(txt::Length(""), 0u);
  EXPECT_EQ(txt::Length("abc"), 3u);
  EXPECT_EQ(kWord.size(), 10u);
  EXPECT_EQ(txt::Length(kWord), 6u);
  EXPECT_EQ(txt::Length("€日😀"), 3u);
  // The literal is split after the escape because a hex escape takes as many hex digits as follow,
  // and b is one of them.
  EXPECT_EQ(txt::Length(std::string("a\xFF" "b", 3)), 3u);  // a malformed byte is one character
}

struct CopyCase {
  int index;
  int count;
  const char* expected;
};

// An index below 1 counts as 1 without shortening the count, so (-5, 1) still gives "z". A count
// running past the end is clipped, and an index past the end or a count of 0 or less gives an
// empty text.
TEST(Strings, CopyTable) {
  const std::vector<CopyCase> cases = {
      {1, 2, "za"}, {3, 2, "żó"}, {5, 100, "łć"}, {6, 1, "ć"}, {7, 1, ""},
      {0, 2, "za"}, {-5, 1, "z"}, {2, 0, ""},     {2, -1, ""}, {1, 6, "zażółć"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(txt::Copy(kWord, c.index, c.count), c.expected) << c.index << "," << c.count;
  }
}

TEST(Strings, PosIsCharacterBased) {
  // ó is character 4 but starts at byte 5, so a byte search would answer 5 here.
  EXPECT_EQ(txt::Pos("ół", kWord), 4);
  EXPECT_EQ(txt::Pos("z", kWord), 1);
  EXPECT_EQ(txt::Pos("ć", kWord), 6);
  EXPECT_EQ(txt::Pos("x", kWord), 0);
  EXPECT_EQ(txt::Pos("", kWord), 0);
  EXPECT_EQ(txt::Pos("zażółćx", kWord), 0);
  // The start position and the result both count characters from the beginning of the whole text:
  // the separators stand at 2 and 4, and a search from 3 skips the first.
  EXPECT_EQ(txt::PosEx(";", "ą;b;c", 3), 4);
  EXPECT_EQ(txt::PosEx(";", "ą;b;c", 5), 0);
  EXPECT_EQ(txt::PosEx(";", "ą;b;c", 99), 0);
}

TEST(Strings, DeleteAndInsert) {
  EXPECT_EQ(txt::Delete(kWord, 3, 2), "załć");
  EXPECT_EQ(txt::Delete(kWord, 5, 100), "zażó");
  EXPECT_EQ(txt::Delete(kWord, 7, 1), kWord);
  // Unlike Copy, Delete does not move index 0 up to 1; it leaves the text alone. Insert below does
  // clamp, to the start or to the end.
  EXPECT_EQ(txt::Delete(kWord, 0, 1), kWord);
  EXPECT_EQ(txt::Delete(kWord, 1, 0), kWord);
  EXPECT_EQ(txt::Insert("X", "ąę", 2), "ąXę");
  EXPECT_EQ(txt::Insert("X", "ąę", 1), "Xąę");
  EXPECT_EQ(txt::Insert("X", "ąę", 3), "ąęX");
  EXPECT_EQ(txt::Insert("X", "ąę", 99), "ąęX");
  EXPECT_EQ(txt::Insert("X", "ąę", -3), "Xąę");
}

TEST(Strings, CutNeverSplitsACharacter) {
  const std::string text = "ąb€😀ż";
  const size_t len = txt::Length(text);
  // The text has 5 characters of one to four bytes, so n runs to 7, past the end. The three checks
  // need each other: an empty cut would be valid UTF-8 and a prefix, and the length alone would
  // accept other characters.
  for (size_t n = 0; n <= len + 2; ++n) {
    std::string cut = txt::Cut(text, n);
    EXPECT_TRUE(txt::IsValidUtf8(cut)) << n;
    EXPECT_EQ(txt::Length(cut), std::min(n, len)) << n;
    EXPECT_EQ(text.compare(0, cut.size(), cut), 0) << n;
  }
  EXPECT_EQ(txt::Cut("żółw", 2), "żó");
  std::string longText(300, 'a');
  EXPECT_EQ(txt::Cut(longText, 100).size(), 100u);
}

// A name held cut to n characters is the given name when the given one cut so is it: the cut
// counts characters, a Polish letter about the n-th whole.
TEST(Strings, ANameHeldCutIsTheNameCutTheSameWay) {
  struct Przypadek {
    const char* trzymana;
    const char* nazwa;
    size_t n;
    bool taSama;
  };
  // The first element spells out its type because the list's element type is deduced from it; the
  // bare braces after it cannot supply one.
  for (const Przypadek& p : {Przypadek{"abc", "abcdef", 3, true}, {"abc", "abc", 3, true}, {"abc", "abc", 80, true},
                             {"ab", "abc", 3, false}, {"abd", "abcdef", 3, false}, {"żó", "żółw", 2, true},
                             {"ż", "żółw", 2, false}, {"żół", "żółw", 3, true}, {"", "żółw", 0, true},
                             {"żółw", "żółw!", 4, true}, {"żółw!", "żółw", 5, false}})
    EXPECT_EQ(txt::TaSamaNazwaPoCieciu(p.trzymana, p.nazwa, p.n), p.taSama) << p.trzymana << " / " << p.nazwa << " " << p.n;
}

TEST(Strings, ExcerptQuotesAShortHeadOfALongField) {
  EXPECT_EQ(txt::Excerpt("1,25"), "1,25");
  EXPECT_EQ(txt::Excerpt(std::string(60, 'x')), std::string(60, 'x'));
  EXPECT_EQ(txt::Excerpt(std::string(10'000'000, 'x')), std::string(60, 'x') + "...");
  // The 60th character is ż, held in bytes 60 and 61, so a cut at 60 bytes would split it. The
  // dots come on top of the 60 characters and appear just when something was dropped.
  const std::string polish = std::string(59, 'a') + "żółw";
  EXPECT_EQ(txt::Excerpt(polish), std::string(59, 'a') + "ż...");
  EXPECT_TRUE(txt::IsValidUtf8(txt::Excerpt(polish)));
  EXPECT_EQ(txt::Excerpt("żółw", 2), "żó...");
}

// Polish counts: 1 takes the singular; 2 to 4 the nominative plural, except after 12 to 14;
// every other count the genitive plural.
TEST(Strings, PolishCounts) {
  // The last two digits decide before the last one: 112 ends in 12 and takes "danych", while 104
  // takes "dane". A negative count goes by its magnitude, but INT64_MIN has no positive int64_t
  // counterpart, so plain negation would overflow; its magnitude ends in 08.
  const struct {
    int64_t n;
    const char* slowo;
  } przypadki[] = {
      {1, "dana"},    {2, "dane"},    {3, "dane"},     {4, "dane"},     {5, "danych"},
      {11, "danych"}, {12, "danych"}, {14, "danych"},  {21, "danych"},  {22, "dane"},
      {25, "danych"}, {101, "danych"}, {104, "dane"},  {112, "danych"}, {300, "danych"},
      {1012, "danych"}, {1023, "dane"}, {0, "danych"}, {-3, "dane"},    {INT64_MIN, "danych"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(txt::OdmianaLiczebnika(p.n, "dana", "dane", "danych"), p.slowo) << p.n;
}

// The grids' paste question keeps one wording for every count.
TEST(Strings, PasteQuestion) {
  // 1 and 5 would take "dana" and "danych" under the counting rule, so this wording must not be
  // routed through OdmianaLiczebnika.
  for (const int64_t n : {1, 2, 5, 350}) {
    EXPECT_EQ(txt::WSchowkuDane(n), "W schowku znajdują się " + std::to_string(n) + " dane");
    EXPECT_EQ(txt::PytanieWklejeniaSchowka(n), "W schowku znajdują się " + std::to_string(n) +
                                                   " dane. Taka ilość komórek zostanie zastąpiona, kontynuować!");
  }
}

TEST(Strings, CharAt) {
  EXPECT_EQ(txt::CharAt(kWord, 3), "ż");
  EXPECT_EQ(txt::CharAt(kWord, 1), "z");
  EXPECT_EQ(txt::CharAt(kWord, 0), "");
  EXPECT_EQ(txt::CharAt(kWord, 7), "");
}

TEST(Strings, Trim) {
  EXPECT_EQ(txt::Trim("  ą b \t\r\n"), "ą b");
  EXPECT_EQ(txt::TrimLeft("  ą b "), "ą b ");
  EXPECT_EQ(txt::TrimRight("  ą b "), "  ą b");
  EXPECT_EQ(txt::Trim("   "), "");
  EXPECT_EQ(txt::TrimRight(""), "");
  // a no-break space is not trimmed (it is not a blank or control character)
  EXPECT_EQ(txt::Trim("\xC2\xA0x"), "\xC2\xA0x");
}

TEST(Strings, CaseOfPolishLetters) {
  EXPECT_EQ(txt::UpperCase("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
  EXPECT_EQ(txt::LowerCase("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), "zażółć gęślą jaźń");
  const std::vector<std::pair<const char*, const char*>> pairs = {
      {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"}, {"ó", "Ó"},
      {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}, {"ü", "Ü"}, {"š", "Š"}, {"ř", "Ř"},
  };
  for (const auto& [lower, upper] : pairs) {
    EXPECT_EQ(txt::UpperCase(lower), upper) << lower;
    EXPECT_EQ(txt::LowerCase(upper), lower) << upper;
  }
  // Characters without a one-to-one capital pass through unchanged; ß is not expanded to SS.
  EXPECT_EQ(txt::UpperCase("1.5 × ß"), "1.5 × ß");
  EXPECT_TRUE(txt::SameText("Łódź", "ŁÓDŹ"));
  EXPECT_FALSE(txt::SameText("Lodz", "Łódź"));
}

TEST(Strings, SmallHelpers) {
  EXPECT_EQ(txt::StringOfChar('-', 3), "---");
  EXPECT_EQ(txt::StringOfChar('-', -1), "");
  EXPECT_EQ(txt::ReplaceAll("a.b.c", ".", ","), "a,b,c");
  EXPECT_EQ(txt::ReplaceAll("abc", "", "x"), "abc");
  // The number of fields is the number of separators plus one, so a trailing separator yields a
  // last empty field and an empty text yields one empty field.
  EXPECT_EQ(txt::Split("1;2;", ';'), (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(txt::Split("", ';'), (std::vector<std::string>{""}));
  EXPECT_EQ(txt::FromCodePoints(txt::ToCodePoints(kWord)), kWord);
  EXPECT_EQ(txt::ToCodePoints("ż"), std::u32string(1, char32_t(0x17C)));
}

}  // namespace
