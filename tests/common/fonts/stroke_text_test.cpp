/*
 * Checks how a string becomes stroke segments on a drawing sheet: its characters are mapped to
 * Windows-1250 codes, each glyph is placed after the widths of those before it, and the result is
 * scaled, turned about the text origin and moved there. Most tests use a tiny hand-made font whose
 * coordinates can be worked out by hand; the last one loads a real font file. One test follows the
 * segments on through a sheet-to-pixel function to a recording canvas.
 */
#include "common/fonts/stroke_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <ostream>

#include "common/fonts/stroke_canvas.h"
#include "common/platform/recording_canvas.h"

using fonts::kLiniaBazowa;
using fonts::Odcinek;
using fonts::TabelaLiter;

namespace {

constexpr double kEps = 1e-9;

// A small hand-made font: 'A' one rising stroke, 'B' one vertical stroke, 0xA5 ('Ą') two strokes.
std::unique_ptr<TabelaLiter> HandFont() {
  // Glyph coordinates are unsigned bytes, so depth below the base line is expressed by values
  // smaller than kLiniaBazowa. Widths are larger than the strokes need, so a wrong advance cannot
  // pass for a right one.
  auto t = std::make_unique<TabelaLiter>();
  auto& a = (*t)['A'];
  a.count = 1;
  a.width = 20.0f;
  a.x1[0] = 0;
  a.y1[0] = kLiniaBazowa;
  a.x2[0] = 10;
  a.y2[0] = kLiniaBazowa + 50;
  auto& b = (*t)['B'];
  b.count = 1;
  b.width = 30.0f;
  b.x1[0] = 5;
  b.y1[0] = kLiniaBazowa - 10;  // a descender
  b.x2[0] = 5;
  b.y2[0] = kLiniaBazowa + 10;
  // It has no strokes but a width of 7, unlike the other glyphs, so its use as a substitute shows
  // in a width sum.
  auto& q = (*t)['?'];
  q.count = 0;
  q.width = 7.0f;
  auto& ogonek = (*t)[0xA5];
  // The copy must come before the second stroke is set, because it overwrites the whole glyph,
  // count included.
  ogonek = a;
  ogonek.count = 2;
  ogonek.x1[1] = 10;
  ogonek.y1[1] = kLiniaBazowa;
  ogonek.x2[1] = 8;
  ogonek.y2[1] = 0;
  return t;
}

void ExpectNear(const Odcinek& o, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(o.x1, x1, kEps);
  EXPECT_NEAR(o.y1, y1, kEps);
  EXPECT_NEAR(o.x2, x2, kEps);
  EXPECT_NEAR(o.y2, y2, kEps);
}

TEST(StrokeText, HorizontalTextScalesWidthAndHeightSeparately) {
  const auto t = HandFont();
  // h = 2, w = 1: a glyph unit is 0.024 up and 0.012 along.
  const auto u = fonts::UlozenieWysokosc(100.0, 50.0, 2.0, 1.0, 0.0);
  const auto s = fonts::KreskiTekstu(*t, "AB", u);
  ASSERT_EQ(s.size(), 2u);
  ExpectNear(s[0], 100.0, 50.0, 100.0 + 10 * 0.012, 50.0 + 50 * 0.024);
  // 'B' starts after the advance of 'A' (20 units); its descender goes below the base line.
  const double bx = 100.0 + 20 * 0.012 + 5 * 0.012;
  // In numbers: x = 100 + 0.24 + 0.06 = 100.3, and y runs from 49.76 to 50.24.
  ExpectNear(s[1], bx, 50.0 - 10 * 0.024, bx, 50.0 + 10 * 0.024);
}

TEST(StrokeText, WidthIsTheSumOfGlyphWidthsTimesTheScale) {
  const auto t = HandFont();
  // The last argument is the width scale, already multiplied by the height: 2.5 * 0.8 = 2, so 70
  // units give 70 * 2 * 0.012 = 1.68.
  EXPECT_DOUBLE_EQ(fonts::SumaSzerokosci(*t, "ABA"), 70.0);
  // Height 2.5 and width factor 0.8 -> w = 2.
  EXPECT_NEAR(fonts::SzerokoscTekstu(*t, "ABA", 2.5 * 0.8), 70.0 * 2.5 * 0.012 * 0.8, kEps);
  EXPECT_DOUBLE_EQ(fonts::SzerokoscTekstu(*t, "", 3.0), 0.0);
}

TEST(StrokeText, Utf8IsDrawnThroughWindows1250Codes) {
  const auto t = HandFont();
  const auto u = fonts::UlozenieWysokosc(0, 0, 1, 1, 0);
  EXPECT_EQ(fonts::KreskiTekstu(*t, "Ą", u).size(), 2u);                     // 0xA5
  EXPECT_DOUBLE_EQ(fonts::SumaSzerokosci(*t, "Ą"), 20.0);
  // The character takes three bytes in UTF-8 but counts as one '?', so the sum is 7 and not 21.
  EXPECT_DOUBLE_EQ(fonts::SumaSzerokosci(*t, "\u4e2d"), 7.0);                // no code: '?'
}

struct AngleCase {
  const char* name;
  double degrees;
};

void PrintTo(const AngleCase& a, std::ostream* os) { *os << a.degrees << " degrees"; }

class RotatedText : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RotatedText, EveryPointTurnsAboutTheOrigin) {
  const auto t = HandFont();
  const double a = GetParam().degrees * std::numbers::pi / 180.0;
  const double x0 = 3.0, y0 = -4.0, h = 1.5, w = 0.9;
  const auto s = fonts::KreskiTekstu(*t, "AB", fonts::UlozenieWysokosc(x0, y0, h, w, a));
  ASSERT_EQ(s.size(), 2u);
  // Unrotated offsets along (u) and across (v) the text, then the turn written out here.
  const double su = w * 0.012, sv = h * 0.012;
  struct UV {
    double u1, v1, u2, v2;
  };
  // Offsets before the turn. 'B' has its stroke at x = 5 and follows the 20 units of 'A', hence 25
  // along the text.
  const UV uv[] = {{0, 0, 10 * su, 50 * sv}, {25 * su, -10 * sv, 25 * su, 10 * sv}};
  for (int i = 0; i < 2; ++i) {
    const double c = std::cos(a), sn = std::sin(a);
    ExpectNear(s[i], x0 + uv[i].u1 * c - uv[i].v1 * sn, y0 + uv[i].u1 * sn + uv[i].v1 * c,
               x0 + uv[i].u2 * c - uv[i].v2 * sn, y0 + uv[i].u2 * sn + uv[i].v2 * c);
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so -135 is spelled as
// minus135.
INSTANTIATE_TEST_SUITE_P(Angles, RotatedText,
                         ::testing::Values(AngleCase{"zero", 0}, AngleCase{"ninety", 90}, AngleCase{"thirty", 30},
                                           AngleCase{"minus135", -135}, AngleCase{"twoSeventy", 270}),
                         [](const ::testing::TestParamInfo<AngleCase>& i) { return std::string(i.param.name); });

TEST(StrokeText, NinetyDegreesRunsExactlyUpward) {
  // At 90 degrees the text runs up and the glyphs' up points left: x is exactly the origin's
  // for points on the base line.
  const auto t = HandFont();
  const auto s = fonts::KreskiTekstu(*t, "A", fonts::UlozenieWysokosc(10.0, 20.0, 1.0, 1.0, std::numbers::pi / 2));
  ASSERT_EQ(s.size(), 1u);
  // Both offsets of this point are zero, so the turn adds nothing and exact equality holds,
  // although the cosine of a rounded pi / 2 is not quite zero. The far end lies 50 units up the
  // glyph, which now points left: 10 - 0.6 = 9.4.
  EXPECT_EQ(s[0].x1, 10.0);
  EXPECT_EQ(s[0].y1, 20.0);
  EXPECT_DOUBLE_EQ(s[0].x2, 10.0 - 50 * 0.012);
  EXPECT_DOUBLE_EQ(s[0].y2, 20.0 + 10 * 0.012);
}

TEST(StrokeText, CountsBeyondCapacityDrawAtMost150Strokes) {
  auto t = std::make_unique<TabelaLiter>();
  (*t)['A'].count = 1000;
  (*t)['B'].count = -3;
  const auto u = fonts::UlozenieWysokosc(0, 0, 1, 1, 0);
  // 'A' gives 150 strokes and 'B' none; a negative count adds nothing.
  EXPECT_EQ(fonts::KreskiTekstu(*t, "AB", u).size(), 150u);
}

TEST(StrokeText, CanvasAdapterDrawsEveryStrokeAsMoveToLineTo) {
  const auto t = HandFont();
  plat::RecordingCanvas canvas(200, 200);
  // Sheet -> pixel: 10 pixels per unit, y down, origin at row 100.
  auto toPixel = [](double x, double y) {
    // Rounding to the nearest pixel matters, since a product such as 0.2 * 10 built from fractions
    // may fall just below a whole number and truncation would lose a pixel.
    return plat::Point{static_cast<int32_t>(std::lround(x * 10)), static_cast<int32_t>(std::lround(100 - y * 10))};
  };
  fonts::RysujTekst(canvas, *t, "AB", fonts::UlozenieWysokosc(1.0, 2.0, 100.0 / 6.0, 100.0 / 6.0, 0.0), toPixel);
  // One glyph unit = 0.2 sheet units = 2 pixels.
  const auto moves = canvas.CallsOf(plat::CallKind::MoveTo);
  const auto lines = canvas.CallsOf(plat::CallKind::LineTo);
  ASSERT_EQ(moves.size(), 2u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(moves[0].points.at(0), (plat::Point{10, 80}));
  // The end lies at row -20, above the canvas, and is still expected: the adapter passes strokes
  // on without clipping them.
  EXPECT_EQ(lines[0].points.back(), (plat::Point{30, 80 - 100}));
  EXPECT_EQ(moves[1].points.at(0), (plat::Point{10 + 50, 80 + 20}));
  EXPECT_EQ(lines[1].points.back(), (plat::Point{10 + 50, 80 - 20}));
}

TEST(StrokeText, RealFontTextWidth) {
  auto t = std::make_unique<TabelaLiter>();
  std::string error;
  ASSERT_TRUE(fonts::WczytajCzcionke((std::filesystem::path(DROGI_DANE) / "Romans100.Lzs").string(), *t, error))
      << error;
  const double h = 0.35, factor = 0.7;
  double expected = 0;
  // The bytes A5 and B3 are the Windows-1250 codes of the two Polish letters passed as UTF-8
  // below. The loop variable is unsigned because a signed char would make them negative indexes.
  for (unsigned char c : std::string("Km 1+250,00 \xA5\xB3")) expected += (*t)[c].width * h * 0.012 * factor;
  EXPECT_NEAR(fonts::SzerokoscTekstu(*t, "Km 1+250,00 Ął", h * factor), expected, 1e-9);
}

}  // namespace
