/*
 * Checks the conversions between the decimals box text, the codes 1 to 4 and the number format,
 * with two decimals as the fallback for unknown input.
 */
#include "tarvo2/project/dokladnosci.h"

#include <gtest/gtest.h>

namespace tarvo2::projekt {
namespace {

TEST(Dokladnosci, BoxTextsAndCodes) {
  const std::vector<std::pair<const char*, int32_t>> t = {
      {"0,0", 1},   {"0.0", 1},   {"0,00", 2},    {"0,000", 3}, {"0.000", 3},
      {"0,0000", 4}, {"0.0000", 4}, {"0,00000", 2}, {"", 2},      {"abc", 2}};
  for (const auto& [tekst, kod] : t) EXPECT_EQ(TekstNaDokladnosc(tekst), kod) << tekst;
  EXPECT_EQ(DokladnoscNaTekst(1), "0.0");
  EXPECT_EQ(DokladnoscNaTekst(2), "0,00");
  EXPECT_EQ(DokladnoscNaTekst(3), "0.000");
  EXPECT_EQ(DokladnoscNaTekst(4), "0.0000");
  EXPECT_EQ(DokladnoscNaTekst(7), "0,00");
  // Only codes 1 to 4 survive the round trip; 7 becomes "0,00" and would return as 2.
  for (int32_t k = 1; k <= 4; ++k)
    EXPECT_EQ(TekstNaDokladnosc(DokladnoscNaTekst(k)), k);
  EXPECT_EQ(FormatDokladnosci(3), "#############0.000");
  EXPECT_EQ(FormatDokladnosci(9), "#############0.00");
}

}  // namespace
}  // namespace tarvo2::projekt
