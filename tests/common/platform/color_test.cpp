/*
 * Checks the colour value, its text form and its resolution to plain RGB. ColorToString and
 * StringToColor are run as a pair over a table of named and unnamed colours, then the parser alone
 * gets other accepted spellings and malformed text. The parser returns whether it succeeded and
 * writes its output argument on success alone, so the tests preset that argument to a marker
 * value. System colours carry a high byte of 0xFF and go through ColorToRGB to become drawable.
 */
#include "common/platform/color.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace plat {
namespace {

TEST(Color, ComponentsOfBgrLayout) {
  // Red sits in the lowest byte, so the hex digits read in the reverse order of the arguments.
  TColor c = RGB(0x12, 0x34, 0x56);
  EXPECT_EQ(c, 0x563412);
  EXPECT_EQ(GetRValue(c), 0x12);
  EXPECT_EQ(GetGValue(c), 0x34);
  EXPECT_EQ(GetBValue(c), 0x56);
  EXPECT_EQ(RGB(255, 0, 0), clRed);
  EXPECT_EQ(RGB(0, 0, 255), clBlue);
  EXPECT_EQ(RGB(255, 255, 0), clYellow);
}

struct ColorText {
  TColor value;
  const char* text;
  friend void PrintTo(const ColorText& c, std::ostream* os) { *os << c.text; }
};

// GoogleTest allows no '$' in a test name, so "$00FF00FE" becomes "Hex00FF00FE".
std::string CaseName(const ::testing::TestParamInfo<ColorText>& info) {
  std::string n = info.param.text;
  if (!n.empty() && n[0] == '$') n = "Hex" + n.substr(1);
  return n;
}

class ColorTextTable : public ::testing::TestWithParam<ColorText> {};

TEST_P(ColorTextTable, RoundTrips) {
  const auto& p = GetParam();
  EXPECT_EQ(ColorToString(p.value), p.text);
  // A value absent from the table, so a parser that reports success without writing is caught.
  TColor back = 12345;
  ASSERT_TRUE(StringToColor(p.text, back)) << p.text;
  EXPECT_EQ(back, p.value);
}

// Colours without a name are written as '$' and eight hex digits. 0x00FF00FE differs from
// clFuchsia by one, which shows that names need an exact match.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorTextTable,
    ::testing::Values(ColorText{0x000000, "clBlack"}, ColorText{0x000080, "clMaroon"},
                      ColorText{0x008000, "clGreen"}, ColorText{0x008080, "clOlive"},
                      ColorText{0x800000, "clNavy"}, ColorText{0x800080, "clPurple"},
                      ColorText{0x808000, "clTeal"}, ColorText{0x808080, "clGray"},
                      ColorText{0xC0C0C0, "clSilver"}, ColorText{0x0000FF, "clRed"},
                      ColorText{0x00FF00, "clLime"}, ColorText{0x00FFFF, "clYellow"},
                      ColorText{0xFF0000, "clBlue"}, ColorText{0xFF00FF, "clFuchsia"},
                      ColorText{0xFFFF00, "clAqua"}, ColorText{0xFFFFFF, "clWhite"},
                      ColorText{0xC0DCC0, "clMoneyGreen"}, ColorText{0xF0CAA6, "clSkyBlue"},
                      ColorText{0xF0FBFF, "clCream"}, ColorText{0xA4A0A0, "clMedGray"},
                      ColorText{0x1FFFFFFF, "clNone"}, ColorText{0x20000000, "clDefault"},
                      ColorText{static_cast<TColor>(0xFF00000F), "clBtnFace"},
                      ColorText{static_cast<TColor>(0xFF000005), "clWindow"},
                      ColorText{static_cast<TColor>(0xFF000008), "clWindowText"},
                      ColorText{0x00FF00FE, "$00FF00FE"}, ColorText{0x00000001, "$00000001"},
                      ColorText{0x0080A0C0, "$0080A0C0"},
                      ColorText{static_cast<TColor>(0xFF000040), "$FF000040"}),
    CaseName);

// Names ignore case, hex may have fewer than eight digits, and decimals may be negative: -16777201
// is 0xFF00000F as a signed 32-bit number, hence clBtnFace.
TEST(Color, ParsesOtherSpellings) {
  struct Case {
    const char* text;
    TColor value;
  } cases[] = {{"clred", clRed},        {"CLBTNFACE", clBtnFace},   {"clLtGray", clSilver},
               {"clDkGray", clGray},    {"$ff", 0xFF},              {"$00ff00ff", 0xFF00FF},
               {"255", 255},            {"16711680", clBlue},       {"-16777201", clBtnFace},
               {"0x0000FF", clRed},     {"$FF00000F", clBtnFace},   {"0", clBlack}};
  for (const auto& c : cases) {
    TColor v = 777;
    ASSERT_TRUE(StringToColor(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// 2147483648 is one above the largest signed 32-bit value and is refused, though the same bits in
// hex would fit. Spaces around a number are refused too.
TEST(Color, RejectsGarbageAndLeavesValue) {
  for (const char* bad : {"", "clRedd", "red", "$", "$12G4", "12a", " 12", "12 ", "1.5", "--1",
                          "$123456789", "4294967296", "2147483648", "0x", "cl"}) {
    TColor v = 777;
    EXPECT_FALSE(StringToColor(bad, v)) << '"' << bad << '"';
    EXPECT_EQ(v, 777) << bad;
  }
}

TEST(Color, SystemColorsResolveToFixedRgb) {
  EXPECT_TRUE(IsSystemColor(clBtnFace));
  EXPECT_FALSE(IsSystemColor(clWhite));
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  // The high byte is dropped from a value that is not a system colour.
  EXPECT_EQ(ColorToRGB(0x7F123456), 0x123456);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(static_cast<uint32_t>(ColorToRGB(SystemColor(i))) & 0xFF000000u, 0u) << i;
  }
}

}  // namespace
}  // namespace plat
