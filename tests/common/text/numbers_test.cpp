#include "common/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <limits>
#include <utility>
#include <string>
#include <vector>

namespace {

using txt::DecimalSeparatorGuard;

const std::string kNbsp = "\xC2\xA0";

struct MaskCase {
  const char* mask;
  double value;
  const char* comma;  // expected with ',' as the decimal separator
};

// Expected texts are written with ','; the same table is checked with '.' by swapping the
// character (the masks below write no other ',' or '.').
const std::vector<MaskCase> kMaskCases = {
    // exactly two decimals
    {"0.00", 0.0, "0,00"},
    {"0.00", 1.5, "1,50"},
    {"0.00", -1.5, "-1,50"},
    {"0.00", 0.125, "0,13"},          // tie rounds away from zero
    {"0.00", -0.125, "-0,13"},
    {"0.00", 1.005, "1,01"},          // rounds the decimal form 1.005, not the binary value
    {"0.00", 2.675, "2,68"},
    {"0.00", 0.995, "1,00"},
    {"0.00", -0.001, "0,00"},         // negative zero after rounding has no minus
    {"0.00", -0.0, "0,00"},
    {"0.00", -0.005, "-0,01"},
    {"0.00", 1e15, "1000000000000000,00"},
    {"0.00", 1e-9, "0,00"},
    {"0.00", 123456.789, "123456,79"},
    {"#0.00", 0.5, "0,50"},
    {"#0.00", 12.345, "12,35"},
    {"#0.00", -12.345, "-12,35"},
    {"############0.00", 1234.567, "1234,57"},
    {"############0.00", -12.5, "-12,50"},
    {"############0.00", 0.0, "0,00"},
    {"############0.00", 3.5, "3,50"},
    // two to four decimals
    {"#####################0.00##", 12.5, "12,50"},
    {"#####################0.00##", -0.2, "-0,20"},
    {"#####################0.00##", 0.0, "0,00"},
    {"#####################0.00##", 7.125, "7,125"},
    {"#####################0.00##", -3.0, "-3,00"},
    {"#####################0.00##", 1.23456, "1,2346"},
    {"#####################0.00##", 1.00001, "1,00"},
    {"#####################0.00##", 0.12345, "0,1235"},
    {"#####################0.00##", 123456789.123, "123456789,123"},
    {"0.00##", 3.14159, "3,1416"},
    {"0.00##", 2.0, "2,00"},
    {"0.00##", 2.1, "2,10"},
    {"0.00##", 2.123, "2,123"},
    {"0.00##", -2.12349, "-2,1235"},
    // up to two decimals, bare separator dropped
    {"###0.##", 2.0, "2"},
    {"###0.##", 2.5, "2,5"},
    {"###0.##", -2.5, "-2,5"},
    {"###0.##", 0.666666, "0,67"},
    {"###0.##", 0.004, "0"},
    {"###0.##", -0.004, "0"},
    {"###0.##", 1234.5, "1234,5"},
    {"###0.##", 1.999, "2"},
    // no forced integer digit
    {"#########.00", 0.5, ",50"},
    {"#########.00", 0.0, ",00"},
    {"#########.00", 12.5, "12,50"},
    {"#########.00", -0.5, "-,50"},
    // zero-filled integer part (road notation metres)
    {"000.00", 1.5, "001,50"},
    {"000.00", 234.5, "234,50"},
    {"000.00", 1234.5, "1234,50"},
    {"000.00", 999.999, "1000,00"},
    {"000.00", -12.5, "-012,50"},
    {"000.00", 0.0, "000,00"},
    {"#####0.00#", 1.5, "1,50"},
    {"#####0.00#", 1.2345, "1,235"},
    {"#####0.00#", 1.2344, "1,234"},
    {"#####0.00#", -1.2, "-1,20"},
    {"####.0", 0.0, ",0"},
    {"####.0", 0.5, ",5"},
    {"####.0", 12.34, "12,3"},
    {"####.0", 12.35, "12,4"},
    {"####.0", -12.35, "-12,4"},
    // whole numbers
    {"########0", 2.5, "3"},
    {"########0", 1.5, "2"},
    {"########0", 0.5, "1"},
    {"########0", -0.5, "-1"},
    {"########0", 0.4, "0"},
    {"########0", -0.4, "0"},
    {"########0", 123456789.0, "123456789"},
    {"0", 0.5, "1"},
    {"0", 2.5, "3"},
    {"0", -2.5, "-3"},
    {"0", 1e15, "1000000000000000"},
    {"0.0", 0.05, "0,1"},
    {"0.0", 0.25, "0,3"},
    {"0.0", -0.05, "-0,1"},
    {"0.0", 0.04, "0,0"},
    {"0.0", -0.04, "0,0"},
    {"0.000", 1.0005, "1,001"},
    {"0.000", 0.0005, "0,001"},
    {"0.000", 1e-9, "0,000"},
    {"0.000", -7.1255, "-7,126"},
    {"#############0.0000", 1e15, "1000000000000000,0000"},
    {"#############0.0000", 123.45678, "123,4568"},
    {"#############0.0000", -0.00005, "-0,0001"},
    {"#############0.0000", 1e-9, "0,0000"},
    {"#############0.0000", -1e-9, "0,0000"},
    {"000.0", 234.56, "234,6"},
    {"000.0000", 5.00005, "005,0001"},
    {"##############0.000", 12.0005, "12,001"},
    // literals around the number
    {"0.00 m", 2.5, "2,50 m"},
    {"'x='0.0", 1.25, "x=1,3"},
    // blanks between the digit places stay as literals, also where no digit stands before them
    {"### ### ##0.00", 1234.5, " 1 234,50"},
    {"### ### ##0.00", 0.5, "  0,50"},
    {"### ### ##0.00", 1234567.891, "1 234 567,89"},
};

class FormatFloatTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatFloatTable, CommaSeparator) {
  const MaskCase& c = GetParam();
  DecimalSeparatorGuard g(',');
  EXPECT_EQ(txt::FormatFloat(c.mask, c.value), c.comma) << c.mask << " " << c.value;
}

TEST_P(FormatFloatTable, PointSeparator) {
  const MaskCase& c = GetParam();
  DecimalSeparatorGuard g('.');
  std::string expected = c.comma;
  for (char& ch : expected) {
    if (ch == ',') ch = '.';
  }
  EXPECT_EQ(txt::FormatFloat(c.mask, c.value), expected) << c.mask << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Masks, FormatFloatTable, ::testing::ValuesIn(kMaskCases));

TEST(FormatFloat, DefaultSeparatorIsComma) {
  EXPECT_EQ(txt::DecimalSeparator(), ',');
  EXPECT_EQ(txt::FormatFloat("0.00", 1.5), "1,50");
}

TEST(FormatFloat, Sections) {
  EXPECT_EQ(txt::FormatFloat("0.00;(0.00)", -1.5), "(1,50)");
  EXPECT_EQ(txt::FormatFloat("0.00;(0.00)", 1.5), "1,50");
  EXPECT_EQ(txt::FormatFloat("0.00;(0.00);'zero'", 0.001), "zero");
  EXPECT_EQ(txt::FormatFloat("0.00;;'zero'", -0.001), "zero");
  EXPECT_EQ(txt::FormatFloat("0.00;", -1.5), "-1,50");  // empty negative section: first one
}

TEST(FormatFloat, ThousandsGrouping) {
  EXPECT_EQ(txt::FormatFloat("#,##0.00", 1234567.891), "1" + kNbsp + "234" + kNbsp + "567,89");
  EXPECT_EQ(txt::FormatFloat("#,##0", 999.0), "999");
  EXPECT_EQ(txt::FormatFloat("#,##0", -1000.0), "-1" + kNbsp + "000");
}

TEST(FormatFloat, ScientificMask) {
  EXPECT_EQ(txt::FormatFloat("0.00E+00", 12345.0), "1,23E+04");
  EXPECT_EQ(txt::FormatFloat("0.00E-00", 0.000125), "1,25E-04");
  EXPECT_EQ(txt::FormatFloat("0.00E-00", 125.0), "1,25E02");
}

TEST(FormatFloat, HugeValuesAndNonFinite) {
  EXPECT_EQ(txt::FormatFloat("0.00", 1e20), "1E20");
  EXPECT_EQ(txt::FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(txt::FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(txt::FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

// ---- FloatToStrF / FloatToStr -----------------------------------------------------------------

struct FloatFCase {
  double value;
  txt::FloatFormat format;
  int precision;
  int digits;
  const char* expected;
};

TEST(FloatToStrF, Table) {
  using F = txt::FloatFormat;
  const std::vector<FloatFCase> cases = {
      {1234.5678, F::Fixed, 12, 2, "1234,57"},
      {0.125, F::Fixed, 15, 2, "0,13"},
      {-0.001, F::Fixed, 15, 2, "0,00"},
      {12.5, F::Fixed, 12, 0, "13"},
      {-12.5, F::Fixed, 12, 0, "-13"},
      {2.0, F::Fixed, 13, 3, "2,000"},
      {0.0, F::Fixed, 12, 2, "0,00"},
      {123456789012.345, F::Fixed, 12, 3, "123456789012,000"},  // precision limits decimals
      {1234567890123.456, F::Fixed, 12, 2, "1,23456789012E+12"},  // 13 integer digits > 12
      {999999999999.995, F::Fixed, 12, 2, "1,00000000000E+12"},
      {1e15, F::Fixed, 15, 2, "1,00000000000000E+15"},
      {123456789012345.0, F::Fixed, 15, 2, "123456789012345,00"},
      {5632145.678, F::Fixed, 13, 3, "5632145,678"},
      {1234567.891, F::Number, 15, 2, "1\xC2\xA0" "234\xC2\xA0" "567,89"},
      {12.5, F::Exponent, 15, 3, "1,25000000000000E+001"},
      {-0.2, F::Exponent, 4, 2, "-2,000E-01"},
      {0.0, F::Exponent, 15, 4, "0,00000000000000E+0000"},
      {9.99999, F::Exponent, 3, 0, "1,00E+1"},
      {0.1, F::General, 15, 0, "0,1"},
      {1e15, F::General, 15, 0, "1E15"},
      {1.5e-7, F::General, 15, 0, "1,5E-7"},
      {1.5e-7, F::General, 15, 2, "1,5E-07"},
      {123.456, F::General, 4, 0, "123,5"},
      {123456.0, F::General, 4, 0, "1,235E5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(txt::FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected)
        << c.value << " p=" << c.precision << " d=" << c.digits;
  }
}

// The fixed form at a precision that leaves every digit of a value below 1e10 (taken the fast way)
// against a precision just wide enough (taken through the decimal digits): survey coordinates,
// angles, ties of the shortest form and values that round to zero or up to the next unit.
TEST(FloatToStrF, FixedFullPrecisionAgreesWithTheDigitsWay) {
  using F = txt::FloatFormat;
  std::vector<double> v = {7512345.6785, 5801234.0005, -0.0005, 0.0004999, 0.0006, 999.9995, 99999.99951,
                           1.0005, 2.675, -7.5e6, 1e-9, 9999999999.4, 3.141592654 / 180.0 * 359.999};
  std::mt19937_64 g(3);
  std::uniform_real_distribution<double> e(7.4e6, 7.6e6), n(5.7e6, 5.9e6), k(-360.0, 360.0);
  for (int i = 0; i < 2000; ++i) v.insert(v.end(), {e(g), n(g), k(g), std::round(e(g) * 1000.0) / 1000.0 + 0.0005});
  for (const double x : v)
    for (int d = 0; d <= 4; ++d)
      ASSERT_EQ(txt::FloatToStrF(x, F::Fixed, 15, d), txt::FloatToStrF(x, F::Fixed, 10 + d, d)) << x << " d=" << d;
}

TEST(FloatToStr, GeneralFifteenDigits) {
  const std::vector<std::pair<double, const char*>> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-2.5, "-2,5"},
      {0.1, "0,1"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3.0, "0,333333333333333"},
      {2.0 / 3.0, "0,666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {-1.25e-10, "-1,25E-10"},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(txt::FloatToStr(v), expected) << v;
}

TEST(IntToStr, Values) {
  EXPECT_EQ(txt::IntToStr(0), "0");
  EXPECT_EQ(txt::IntToStr(-42), "-42");
  EXPECT_EQ(txt::IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(txt::IntToStr(2147483647), "2147483647");
}

// ---- DXF number form ------------------------------------------------------------------------

TEST(FormatDxfNumber, Table) {
  const std::vector<std::pair<double, const char*>> cases = {
      {0.0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},
      {12.5, " 1.25000000000000E+0001"},
      {-7.125, "-7.12500000000000E+0000"},
      {7.125, " 7.12500000000000E+0000"},
      {-0.2, "-2.00000000000000E-0001"},
      {1.0, " 1.00000000000000E+0000"},
      {1e-5, " 1.00000000000000E-0005"},
      {123456789.123, " 1.23456789123000E+0008"},
      {0.1 + 0.2, " 3.00000000000000E-0001"},
      {9.9999999999999995, " 1.00000000000000E+0001"},
      {-5432109.87654321, "-5.43210987654321E+0006"},
      {1.23456789012345678e300, " 1.23456789012346E+0300"},
  };
  for (char sep : {',', '.'}) {
    DecimalSeparatorGuard g(sep);
    for (const auto& [v, expected] : cases) {
      std::string s = txt::FormatDxfNumber(v);
      EXPECT_EQ(s, expected) << v;
      EXPECT_EQ(s.size(), 23u) << v;
    }
  }
}

// ---- separator guard ----------------------------------------------------------------------

TEST(DecimalSeparatorGuard, RestoresNested) {
  ASSERT_EQ(txt::DecimalSeparator(), ',');
  {
    DecimalSeparatorGuard a('.');
    EXPECT_EQ(txt::FormatFloat("0.0", 1.25), "1.3");
    {
      DecimalSeparatorGuard b(',');
      EXPECT_EQ(txt::FloatToStr(1.5), "1,5");
    }
    EXPECT_EQ(txt::DecimalSeparator(), '.');
  }
  EXPECT_EQ(txt::DecimalSeparator(), ',');
}

TEST(DecimalSeparatorGuard, RestoresWhenLeftByException) {
  try {
    DecimalSeparatorGuard g('.');
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(txt::DecimalSeparator(), ',');
}

// ---- parsers ----------------------------------------------------------------------------

struct FloatParseCase {
  const char* text;
  bool ok;
  double value;
};

TEST(TryStrToFloat, AcceptRejectTable) {
  const std::vector<FloatParseCase> cases = {
      {"1,5", true, 1.5},     {"1.5", true, 1.5},       {" 2 ", true, 2.0},
      {"-3", true, -3.0},     {"+4", true, 4.0},        {"1E3", true, 1000.0},
      {"1e-3", true, 0.001},  {"1,5E+2", true, 150.0},  {"1.", true, 1.0},
      {",5", true, 0.5},      {"0", true, 0.0},         {"-0,25", true, -0.25},
      {"\t7\t", true, 7.0},   {"1e-400", true, 0.0},    {"100.25", true, 100.25},
      {"", false, 0},         {" ", false, 0},          {"12abc", false, 0},
      {"1,2,3", false, 0},    {"1,234.5", false, 0},    {"inf", false, 0},
      {"nan", false, 0},      {"INF", false, 0},        {"$10", false, 0},
      {"1E", false, 0},       {"-", false, 0},          {",", false, 0},
      {"1 000", false, 0},    {"1e400", false, 0},      {"E5", false, 0},
      {"0x10", false, 0},     {"--1", false, 0},        {"1e+", false, 0},
      // Exponents with more digits than any integer holds: too large is refused, too small
      // reads as zero.
      {"1E99999999999999999999", false, 0},   {"-1e+99999999999999999999999999", false, 0},
      {"1E-99999999999999999999", true, 0.0}, {"0,001E9223372036854775807", false, 0},
  };
  for (char sep : {',', '.'}) {
    DecimalSeparatorGuard g(sep);
    for (const auto& c : cases) {
      double v = -777.0;
      EXPECT_EQ(txt::TryStrToFloat(c.text, v), c.ok) << "'" << c.text << "' sep " << sep;
      if (c.ok) {
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
      } else {
        EXPECT_EQ(v, -777.0) << "value touched on failure: " << c.text;
      }
    }
  }
}

// The texts that name no finite number, as the programs that write numbers spell them, and a
// number's form beyond a double: the whole text is such a token (blanks around, a sign). Every
// other text that does not convert is none of them, a word that only begins like one included.
TEST(NieskonczonaLiczba, WholeTokensOfNaNInfinityAndOverflowOnly) {
  struct Przypadek {
    const char* tekst;
    bool nieskonczona;
  };
  const Przypadek tab[] = {
      // NaN and the infinities, as C, Delphi and spreadsheets write them
      {"NaN", true}, {"nan", true}, {"NAN", true}, {"-nan", true}, {"+NaN", true}, {"NaNQ", true},
      {"NaNS", true}, {"nan(123)", true}, {"nan(0x1)", true}, {"-nan(ind)", true}, {"nan()", true},
      {"INF", true}, {"inf", true}, {"-inf", true}, {"+Inf", true}, {"Infinity", true}, {"-Infinity", true},
      {" INF ", true}, {"\tNaN\t", true},
      // a C runtime of Windows: the mantissa, '#', the name, the digits of the precision, an exponent
      {"1,#QNAN", true}, {"1.#QNAN", true}, {"-1.#IND", true}, {"1.#IND", true}, {"1.#INF", true},
      {"1,#INF00", true}, {"-1,#INF00", true}, {"1.#SNAN", true}, {"1.#QNAN0", true}, {"1.#INF00e+000", true},
      // a number's form beyond a double
      {"1E309", true}, {"-1e400", true}, {"1,5E+99999999999999999999", true}, {"\t1E999\t", true},
      // words that only begin like one: a text like any other
      {"Informacja", false}, {"informacja", false}, {"info", false}, {"Inferno", false}, {"infinityx", false},
      {"nanometry", false}, {"Nano", false}, {"nanq1", false}, {"INFH", false}, {"NaNN", false},
      {"nan(", false}, {"nan(1", false}, {"nan(1)x", false}, {"nan(1 2)", false}, {"nan(-1)", false},
      {"1,#INFORMACJA", false}, {"1.#", false}, {"1.#X", false}, {"#INF", false}, {"#QNAN", false},
      {"1.#INF00e", false}, {"inf inf", false}, {"- inf", false}, {"+-inf", false}, {"in f", false},
      // no number at all, or a number within a double
      {"", false}, {" ", false}, {"-", false}, {"abc", false}, {"12abc", false}, {"1,2,3", false},
      {"0x10", false}, {"$10", false}, {"#", false}, {"N", false}, {"I", false}, {"In", false},
      {"Na", false}, {"1E", false}, {"1e-400", false}, {"1E308", false}, {"-1,5", false}, {"3,50", false},
      {"x%", false}, {"1:1,5", false}, {"odlTG", false}, {"E5", false},
  };
  for (char sep : {',', '.'}) {
    DecimalSeparatorGuard g(sep);
    for (const Przypadek& p : tab) {
      EXPECT_EQ(txt::NieskonczonaLiczba(p.tekst), p.nieskonczona) << "'" << p.tekst << "' sep " << sep;
      double v = -7.0;
      if (p.nieskonczona) {
        EXPECT_FALSE(txt::TryStrToFloat(p.tekst, v)) << p.tekst;
      }
    }
  }
  // a surface code: such a token, or one before one of the code's letters
  for (const char* t : {"NaN", "INFH", "NaNN", "1,#QNANH", "-1.#INDD", " INFG "})
    EXPECT_TRUE(txt::NieskonczonaLiczbaPrzedLitera(t, "HNGD")) << t;
  for (const char* t : {"InfoH", "INFX", "0,20H", "H", "", "NaNNN", "informacjaN"})
    EXPECT_FALSE(txt::NieskonczonaLiczbaPrzedLitera(t, "HNGD")) << t;
}

TEST(StrToFloatDef, DefaultOnBadText) {
  EXPECT_EQ(txt::StrToFloatDef("abc", 5.5), 5.5);
  EXPECT_EQ(txt::StrToFloatDef("2,25", 5.5), 2.25);
}

TEST(NormalizeSeparators, BothBecomeTheSeparator) {
  EXPECT_EQ(txt::NormalizeSeparators("1.5;2,5"), "1,5;2,5");
  DecimalSeparatorGuard g('.');
  EXPECT_EQ(txt::NormalizeSeparators("1.5;2,5"), "1.5;2.5");
  EXPECT_EQ(txt::NormalizeSeparators(""), "");
}

TEST(RoundTrip, TextNumberText) {
  const std::vector<const char*> texts = {"12,3456", "0,00", "-7,125", "123456789,12", "0,0001",
                                          "1000,50"};
  for (const char* t : texts) {
    double v = 0;
    ASSERT_TRUE(txt::TryStrToFloat(t, v)) << t;
    EXPECT_EQ(txt::FormatFloat("0.00##", v), t) << t;
  }
  const std::vector<double> values = {0.1, 123.456, -7.125, 1e-5, 1e20, 3.14159265358979, -0.0001};
  for (double v : values) {
    double back = 0;
    ASSERT_TRUE(txt::TryStrToFloat(txt::FloatToStr(v), back)) << v;
    EXPECT_EQ(back, v);
    ASSERT_TRUE(txt::TryStrToFloat(txt::FormatDxfNumber(v), back)) << v;
    EXPECT_DOUBLE_EQ(back, v);
  }
}

// A Single holds a number that rounds to a finite Single: the largest Single written by every
// mask of the files (15 digits, a little beyond it) reads back as that Single; from half a unit
// in its last place beyond it, a number is infinite as a Single.
TEST(MiesciSieWSingle, BoundIsHalfAUnitBeyondTheLargestSingle) {
  const float duza = std::numeric_limits<float>::max();
  const double granica = (static_cast<double>(duza) + std::ldexp(1.0, 128)) / 2;  // 2^128 - 2^103
  struct P {
    double v;
    bool miesci;
  };
  const P tab[] = {{0.0, true},
                   {duza, true},
                   {std::nextafter(granica, 0.0), true},
                   {granica, false},
                   {1e39, false},
                   {std::numeric_limits<double>::infinity(), false},
                   {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const P& p : tab)
    for (double znak : {1.0, -1.0}) {
      EXPECT_EQ(txt::MiesciSieWSingle(znak * p.v), p.miesci) << znak * p.v;
      if (p.miesci) { EXPECT_TRUE(std::isfinite(static_cast<float>(znak * p.v))) << znak * p.v; }
    }
  for (const char* maska : {"#####0.00", "###0.00", "####0.0###", "0.00##"}) {
    double v = 0.0;
    ASSERT_TRUE(txt::TryStrToFloat(txt::FormatFloat(maska, duza), v)) << maska;
    EXPECT_TRUE(txt::MiesciSieWSingle(v)) << maska;
    EXPECT_EQ(static_cast<float>(v), duza) << maska;
    ASSERT_TRUE(txt::TryStrToFloat(txt::FormatFloat(maska, -duza), v)) << maska;
    EXPECT_EQ(static_cast<float>(v), -duza) << maska;
  }
}

// Texts of up to 15 digits (the data files' numbers) read as the correctly rounded double that
// strtod gives, with either separator and a sign, on random digits and on 16-17 digits.
TEST(TryStrToFloat, CorrectlyRoundedAsStrtod) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(rng() % 17);
    const int decimals = static_cast<int>(rng() % (digits + 1));
    std::string t = (rng() & 1) ? "-" : "";
    for (int k = 0; k < digits; ++k) {
      if (k == digits - decimals) t += (rng() & 1) ? "." : ",";
      t += static_cast<char>('0' + rng() % 10);
    }
    std::string c = t;
    for (char& ch : c)
      if (ch == ',') ch = '.';
    double v = 0.0;
    ASSERT_TRUE(txt::TryStrToFloat(t, v)) << t;
    const double expected = std::strtod(c.c_str(), nullptr);
    ASSERT_EQ(v, expected) << t;
    ASSERT_EQ(std::signbit(v), std::signbit(expected)) << t;
  }
}

// The direct read of the data files' numbers: for 1 to 15 digits with any number of them after
// the separator (coordinates of 7 integer digits and 3 decimals among them), the value strtod
// gives; the end is where the number stops; other shapes are left to the general parser.
TEST(ParseSimpleDecimal, ExactAsStrtodOnRandomNumbers) {
  std::mt19937_64 rng(11);
  for (int i = 0; i < 300000; ++i) {
    const int digits = i % 3 == 0 ? 10 : 1 + static_cast<int>(rng() % 15);
    const int decimals = i % 3 == 0 ? 3 : static_cast<int>(rng() % (digits + 1));
    std::string t = (rng() & 1) ? "-" : "";
    for (int k = 0; k < digits; ++k) {
      if (k == digits - decimals) t += (rng() & 1) ? "." : ",";
      t += static_cast<char>('0' + rng() % 10);
    }
    std::string c = t;
    for (char& ch : c)
      if (ch == ',') ch = '.';
    const std::string z = t + "\r\n";
    double v = 0.0;
    const char* k = txt::ParseSimpleDecimal(z.data(), z.data() + z.size(), v);
    ASSERT_EQ(k, z.data() + t.size()) << t;
    const double expected = std::strtod(c.c_str(), nullptr);
    ASSERT_EQ(v, expected) << t;
    ASSERT_EQ(std::signbit(v), std::signbit(expected)) << t;
  }
  double v = 7.0;
  for (const char* inna : {"", "-", ",", "-.", "1234567890123456", "+1", " 1", "e5"}) {
    EXPECT_EQ(txt::ParseSimpleDecimal(inna, inna + std::strlen(inna), v), nullptr) << inna;
    EXPECT_EQ(v, 7.0) << inna;
  }
  const std::string s = "12,5E3";
  EXPECT_EQ(txt::ParseSimpleDecimal(s.data(), s.data() + s.size(), v), s.data() + 4);
  EXPECT_EQ(v, 12.5);
}

struct IntParseCase {
  const char* text;
  bool ok;
  int32_t value;
};

TEST(TryStrToInt, AcceptRejectTable) {
  const std::vector<IntParseCase> cases = {
      {"12", true, 12},
      {" 12", true, 12},
      {"-7", true, -7},
      {"+7", true, 7},
      {"0", true, 0},
      {"$FF", true, 255},
      {"$ff", true, 255},
      {"-$10", true, -16},
      {"0x1F", true, 31},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"$FFFFFFFF", true, -1},
      {"$7FFFFFFF", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"12 ", false, 0},
      {"1.5", false, 0},
      {"", false, 0},
      {"abc", false, 0},
      {"$", false, 0},
      {"$G", false, 0},
      {"1e3", false, 0},
      {"-", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    int32_t v = -777;
    EXPECT_EQ(txt::TryStrToInt(c.text, v), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(v, c.ok ? c.value : -777) << c.text;
  }
  EXPECT_EQ(txt::StrToIntDef("x", 5), 5);
  EXPECT_EQ(txt::StrToIntDef("12", 5), 12);
  int64_t big = 0;
  EXPECT_TRUE(txt::TryStrToInt64("-9223372036854775808", big));
  EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(txt::TryStrToInt64("9223372036854775808", big));
}

TEST(TNBoolean, OnlyCapitalTIsTrue) {
  EXPECT_EQ(txt::BoolToTN(true), "T");
  EXPECT_EQ(txt::BoolToTN(false), "N");
  EXPECT_TRUE(txt::TNToBool("T"));
  for (const char* s : {"N", "t", "TRUE", "", "T ", "Tak"}) EXPECT_FALSE(txt::TNToBool(s)) << s;
}

// ---- rounding ---------------------------------------------------------------------------

TEST(Round, HalvesToEven) {
  const std::vector<std::pair<double, int64_t>> cases = {
      {0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, 0},  {-1.5, -2},  {-2.5, -2},
      {0.49, 0}, {0.51, 1},  {-0.51, -1}, {2.4999, 2}, {1e15 + 0.5, 1000000000000000}, {7.0, 7},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(txt::Round(v), expected) << v;
  EXPECT_EQ(txt::Round(std::nan("")), 0);
  EXPECT_EQ(txt::Round(1e300), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(txt::Round(-1e300), std::numeric_limits<int64_t>::min());
}

TEST(Trunc, TowardZero) {
  EXPECT_EQ(txt::Trunc(1.9), 1);
  EXPECT_EQ(txt::Trunc(-1.9), -1);
  EXPECT_EQ(txt::Trunc(-0.1), 0);
  EXPECT_EQ(txt::Trunc(std::nan("")), 0);
}

TEST(ClampToInt, PixelCoordinates) {
  const int32_t kMax = std::numeric_limits<int32_t>::max();
  const int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(txt::ClampToInt(1e20), kMax);
  EXPECT_EQ(txt::ClampToInt(-1e20), kMin);
  EXPECT_EQ(txt::ClampToInt(std::nan("")), 0);
  EXPECT_EQ(txt::ClampToInt(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(txt::ClampToInt(-std::numeric_limits<double>::infinity()), kMin);
  EXPECT_EQ(txt::ClampToInt(2.5), 2);
  EXPECT_EQ(txt::ClampToInt(-2.5), -2);
  EXPECT_EQ(txt::ClampToInt(3.5), 4);
  EXPECT_EQ(txt::ClampToInt(2147483646.6), kMax);
  EXPECT_EQ(txt::ClampTruncToInt(-3.9), -3);
  EXPECT_EQ(txt::ClampTruncToInt(1e20), kMax);
  EXPECT_EQ(txt::ClampTruncToInt(std::nan("")), 0);
  // the ends of the range and past them
  const double kInf = std::numeric_limits<double>::infinity();
  const std::pair<double, int32_t> trunc[] = {
      {2147483646.99, 2147483646}, {2147483647.0, kMax},   {2147483647.5, kMax}, {kInf, kMax},
      {-2147483647.99, -2147483647}, {-2147483648.0, kMin}, {-2147483648.5, kMin}, {-kInf, kMin},
      {-0.99, 0},                  {0.99, 0},              {-1e-300, 0},
  };
  for (const auto& [v, w] : trunc) EXPECT_EQ(txt::ClampTruncToInt(v), w) << v;
}

}  // namespace

namespace {

// Over many values, every fixed mask gives a text that reads back within half a unit of its last
// decimal, and the 23-character DXF form reads back within its 15 significant digits.
TEST(FormatFloat, ReadsBackWithinHalfAUnitOfTheLastDecimal) {
  struct M {
    const char* mask;
    int decimals;
  };
  const std::vector<M> masks = {{"0.00", 2}, {"#0.0000", 4}, {"0.000", 3}, {"0", 0}, {"000.0", 1}};
  uint64_t state = 12345;
  auto next = [&state]() {  // a fixed linear congruential sequence, the same on every run
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return double(state >> 11) / double(1ull << 53);
  };
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::pow(10.0, next() * 24.0 - 12.0);  // 1e-12 .. 1e12
    const double v = (next() < 0.5 ? -1.0 : 1.0) * magnitude;
    for (const auto& m : masks) {
      const std::string s = txt::FormatFloat(m.mask, v);
      double back = 0;
      ASSERT_TRUE(txt::TryStrToFloat(s, back)) << s;
      const double half = 0.5 * std::pow(10.0, -m.decimals);
      EXPECT_LE(std::fabs(back - v), half * (1 + 1e-9) + std::fabs(v) * 1e-15) << m.mask << " " << v << " " << s;
      if (s[0] == '-') {
        EXPECT_LT(v, 0.0) << s;
      }
    }
    const std::string dxf = txt::FormatDxfNumber(v);
    ASSERT_EQ(dxf.size(), 23u) << v;
    double back = 0;
    ASSERT_TRUE(txt::TryStrToFloat(dxf, back)) << dxf;
    EXPECT_LE(std::fabs(back - v), std::fabs(v) * 5.1e-15) << dxf;  // half a unit of the 15th digit
  }
}

}  // namespace
