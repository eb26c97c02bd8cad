/*
 * Checks the lenient number parsers, which fall back to a caller's default, along with the number
 * formatters, text cleaners and list shortener.
 */
#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "common/text/teksty.h"

namespace txt {
namespace {

TEST(Teksty, SharedParsersAndCleaners) {
  // Set before any call: the formatted results carry this comma, while the parser takes a point as
  // well.
  DecimalSeparatorGuard g(',');
  EXPECT_EQ(TekstNaLiczbe("12.5", 0), 12.5);
  EXPECT_EQ(TekstNaLiczbe("12,5", 0), 12.5);
  // One stray character rejects the whole text, giving the default 7 and not the leading 12.
  EXPECT_EQ(TekstNaLiczbe("12x", 7), 7);
  EXPECT_EQ(TekstNaLiczbeS("1e40", 3), 3.0f);  // outside Single
  EXPECT_EQ(TekstNaCalkowita("12,5", 4), 4);
  // -0.125 is exact in binary, a true tie, and it rounds away from zero.
  EXPECT_EQ(LiczbaNaTekst(-0.125), "-0,13");
  EXPECT_EQ(LiczbaNaTekstZwiezle(2.5), "2,5");
  EXPECT_EQ(LiczbaNaTekst4(2), "2,00");
  EXPECT_EQ(UsunSpacje(" 1  2 "), "12");
  EXPECT_EQ(UsunSpacjeKoncowe("a  "), "a");
  EXPECT_EQ(UsunGwiazdki("**a*"), "a");
  EXPECT_EQ(LiczbaPoSlowie("p x=1.5;y=2", "X="), "1.5");
  EXPECT_EQ(LiczbaPoSlowie("ąę x=3", "x="), "3");  // a multi-byte text before the keyword
}

}  // namespace
}  // namespace txt

TEST(Teksty, TekstListyPierwszeWierszeIZamkniecie) {
  struct Przypadek {
    std::vector<std::string> wiersze;
    size_t pominiete;
    std::string tekst;
  };
  // The closing line appears just for a non-zero skipped count, and with no rows before it there
  // is no leading line break.
  const Przypadek przypadki[] = {
      {{}, 0, ""},
      {{"a"}, 0, "a"},
      {{"a", "b"}, 0, "a\nb"},
      {{"a", "b"}, 7, "a\nb\n... (jeszcze 7 wierszy)"},
      {{}, 1000000, "... (jeszcze 1000000 wierszy)"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(txt::TekstListy(p.wiersze, p.pominiete), p.tekst);
}
