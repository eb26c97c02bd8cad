/*
 * Checks the mapping between CP1250 bytes and UTF-8 in both directions. The first tests run over
 * all 256 byte values, to show that each byte maps to one code point of its own and comes back
 * unchanged. Fixed tables then pin particular letters, symbols and unassigned bytes, and the last
 * tests cover characters the code page lacks, malformed UTF-8 and a whole sentence.
 */
#include "common/text/cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/strings.h"

namespace {

TEST(Cp1250, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    // The count constructor keeps byte 0 as a one-character string; a C string would come out
    // empty.
    std::string one(1, char(b));
    std::string utf8 = txt::Cp1250ToUtf8(one);
    EXPECT_TRUE(txt::IsValidUtf8(utf8)) << b;
    EXPECT_EQ(txt::Length(utf8), 1u) << b;
    EXPECT_EQ(txt::Utf8ToCp1250(utf8), one) << b;
    all.push_back(char(b));
  }
  // The joined string starts with byte 0, so both conversions must go by length and not stop at a
  // NUL.
  EXPECT_EQ(txt::Utf8ToCp1250(txt::Cp1250ToUtf8(all)), all);
}

TEST(Cp1250, CodePointsAreDistinct) {
  std::vector<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    char32_t cp = txt::Cp1250ToCodePoint(uint8_t(b));
    for (char32_t s : seen) ASSERT_NE(s, cp) << b;
    seen.push_back(cp);
  }
}

struct Letter {
  uint8_t byte;
  char32_t cp;
  const char* utf8;
};

TEST(Cp1250, PolishLetters) {
  const std::vector<Letter> letters = {
      {0xA5, 0x0104, "Ą"}, {0xB9, 0x0105, "ą"}, {0xC6, 0x0106, "Ć"}, {0xE6, 0x0107, "ć"},
      {0xCA, 0x0118, "Ę"}, {0xEA, 0x0119, "ę"}, {0xA3, 0x0141, "Ł"}, {0xB3, 0x0142, "ł"},
      {0xD1, 0x0143, "Ń"}, {0xF1, 0x0144, "ń"}, {0xD3, 0x00D3, "Ó"}, {0xF3, 0x00F3, "ó"},
      {0x8C, 0x015A, "Ś"}, {0x9C, 0x015B, "ś"}, {0x8F, 0x0179, "Ź"}, {0x9F, 0x017A, "ź"},
      {0xAF, 0x017B, "Ż"}, {0xBF, 0x017C, "ż"},
  };
  ASSERT_EQ(letters.size(), 18u);
  for (const auto& l : letters) {
    EXPECT_EQ(txt::Cp1250ToCodePoint(l.byte), l.cp) << int(l.byte);
    EXPECT_EQ(txt::Cp1250ToUtf8(std::string(1, char(l.byte))), l.utf8) << int(l.byte);
    EXPECT_EQ(txt::Utf8ToCp1250(l.utf8), std::string(1, char(l.byte))) << l.utf8;
  }
}

TEST(Cp1250, OtherKnownBytes) {
  EXPECT_EQ(txt::Cp1250ToCodePoint(0x80), 0x20ACu);  // euro sign
  EXPECT_EQ(txt::Cp1250ToCodePoint(0xA0), 0x00A0u);  // no-break space
  EXPECT_EQ(txt::Cp1250ToCodePoint(0xB0), 0x00B0u);  // degree sign
  EXPECT_EQ(txt::Cp1250ToCodePoint(0x84), 0x201Eu);  // low double quote
  EXPECT_EQ(txt::Cp1250ToCodePoint(0x8A), 0x0160u);
  EXPECT_EQ(txt::Cp1250ToCodePoint(0xFF), 0x02D9u);
  EXPECT_EQ(txt::Cp1250ToCodePoint('A'), char32_t('A'));
}

TEST(Cp1250, UnassignedBytesUsePrivateUse) {
  for (uint8_t b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    // Byte 0x81 maps to 0xF781, so even an unassigned byte has a code point to come back from.
    EXPECT_EQ(txt::Cp1250ToCodePoint(b), char32_t(0xF700 + b)) << int(b);
  }
  uint8_t out = 0;
  EXPECT_FALSE(txt::CodePointToCp1250(0xF780, out));  // 0x80 is the euro sign, not private use
}

TEST(Cp1250, UnknownCharactersBecomeQuestionMarks) {
  EXPECT_EQ(txt::Utf8ToCp1250("ñ"), "?");
  // One question mark stands for the whole three-byte character, while malformed bytes below give
  // one each.
  EXPECT_EQ(txt::Utf8ToCp1250("a日b"), "a?b");
  EXPECT_EQ(txt::Utf8ToCp1250("😀"), "?");
  EXPECT_EQ(txt::Utf8ToCp1250(std::string("x\xC5", 2)), "x?");        // cut-off sequence
  EXPECT_EQ(txt::Utf8ToCp1250(std::string("\xFF\xFE", 2)), "??");     // malformed bytes
}

TEST(Cp1250, PolishSentence) {
  const std::string text = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
  std::string bytes = txt::Utf8ToCp1250(text);
  EXPECT_EQ(bytes.size(), txt::Length(text));
  // The cast matters where char is signed: 0xBF would otherwise compare as a negative number.
  EXPECT_EQ(uint8_t(bytes[2]), 0xBF);  // ż
  EXPECT_EQ(txt::Cp1250ToUtf8(bytes), text);
}

}  // namespace
