// The font files that the build generates into Dane/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/fonts/stroke_canvas.h"
#include "common/fonts/stroke_font.h"
#include "common/fonts/stroke_text.h"
#include "common/platform/recording_canvas.h"

namespace fs = std::filesystem;
using fonts::kLiniaBazowa;
using fonts::LiteraWektorowa;
using fonts::TabelaLiter;

namespace {

struct Extent {
  int minx = 999, maxx = -1, miny = 999, maxy = -1;
};

Extent ExtentOf(const LiteraWektorowa& g) {
  Extent e;
  for (int k = 0; k < g.LiczbaKresek(); ++k) {
    e.minx = std::min({e.minx, int{g.x1[k]}, int{g.x2[k]}});
    e.maxx = std::max({e.maxx, int{g.x1[k]}, int{g.x2[k]}});
    e.miny = std::min({e.miny, int{g.y1[k]}, int{g.y2[k]}});
    e.maxy = std::max({e.maxy, int{g.y1[k]}, int{g.y2[k]}});
  }
  return e;
}

std::string Path(const char* name) { return (fs::path(DROGI_DANE) / name).string(); }

std::unique_ptr<TabelaLiter> Load(const char* name) {
  auto t = std::make_unique<TabelaLiter>();
  std::string error;
  EXPECT_TRUE(fonts::WczytajCzcionke(Path(name), *t, error)) << error;
  return t;
}

class GeneratedFile : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedFile, Is256RecordsOf608Bytes) {
  ASSERT_TRUE(fs::exists(Path(GetParam())));
  EXPECT_EQ(fs::file_size(Path(GetParam())), 155648u);
  const auto t = Load(GetParam());
  for (std::size_t n = 0; n < 256; ++n) {
    EXPECT_GE((*t)[n].count, 0) << n;
    EXPECT_LE((*t)[n].count, 150) << n;
    EXPECT_GT((*t)[n].width, 0.0f) << n;  // every code advances the pen, empty ones by a space
  }
}

TEST_P(GeneratedFile, CapitalsStandOnTheBaseLineAndReachFiftyUnits) {
  const auto t = Load(GetParam());
  const Extent a = ExtentOf((*t)['A']);
  EXPECT_EQ(a.miny, kLiniaBazowa);
  EXPECT_EQ(a.maxy, kLiniaBazowa + 50);
}

TEST_P(GeneratedFile, DeepestStrokeSitsAtZero) {
  const auto t = Load(GetParam());
  int lowest = 255;
  for (const LiteraWektorowa& g : *t) {
    if (g.count > 0) lowest = std::min(lowest, ExtentOf(g).miny);
  }
  EXPECT_EQ(lowest, 0);
}

TEST_P(GeneratedFile, ComposedLettersCarryTheirAccents) {
  const auto t = Load(GetParam());
  struct Case {
    int code;
    char base;
    enum { Above, Below, Across } where;
  };
  const Case cases[] = {
      {0xA5, 'A', Case::Below}, {0xB9, 'a', Case::Below}, {0xCA, 'E', Case::Below}, {0xEA, 'e', Case::Below},
      {0xD3, 'O', Case::Above}, {0xF3, 'o', Case::Above}, {0xD1, 'N', Case::Above}, {0xF1, 'n', Case::Above},
      {0xC6, 'C', Case::Above}, {0xE6, 'c', Case::Above}, {0x8C, 'S', Case::Above}, {0x9C, 's', Case::Above},
      {0xA3, 'L', Case::Across}, {0xB3, 'l', Case::Across}};
  for (const Case& c : cases) {
    const LiteraWektorowa& base = (*t)[static_cast<unsigned char>(c.base)];
    const LiteraWektorowa& g = (*t)[c.code];
    if (base.count == 0) continue;
    EXPECT_GT(g.count, base.count) << std::hex << c.code;
    EXPECT_EQ(g.width, base.width) << std::hex << c.code;
    const Extent eb = ExtentOf(base), eg = ExtentOf(g);
    switch (c.where) {
      case Case::Above: EXPECT_GT(eg.maxy, eb.maxy) << std::hex << c.code; break;
      case Case::Below: EXPECT_LT(eg.miny, eb.miny) << std::hex << c.code; break;
      case Case::Across: EXPECT_EQ(eg.maxy, eb.maxy) << std::hex << c.code; break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dane, GeneratedFile, ::testing::Values("Romans100.Lzs", "Greeks100.Lzs", "Litery.Lzs"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string s = i.param;
                           return s.substr(0, s.find('.'));
                         });

TEST(Romans100, HIsFiftyUnitsHighAboveTheBaseLine) {
  const auto t = Load("Romans100.Lzs");
  const Extent h = ExtentOf((*t)['H']);
  EXPECT_EQ(h.miny, kLiniaBazowa);
  EXPECT_EQ(h.maxy - kLiniaBazowa, 50);
}

TEST(Romans100, PolishCapitalAOgonekHasMoreStrokesThanA) {
  const auto t = Load("Romans100.Lzs");
  EXPECT_GT((*t)[0xA5].count, 0);
  EXPECT_GT((*t)[0xA5].count, (*t)['A'].count);
  EXPECT_GT((*t)[0xAF].count, (*t)['Z'].count);  // Ż
  EXPECT_GT((*t)[0xBF].count, (*t)['z'].count);  // ż
  EXPECT_GT((*t)[0x8F].count, (*t)['Z'].count);  // Ź
}

TEST(Romans100, GlyphsFollowAsciiOrder) {
  const auto t = Load("Romans100.Lzs");
  // 'I' and 'l': one vertical stroke; '-': one horizontal stroke; '.' and ' ' have no descent.
  for (char c : {'I', 'l'}) {
    const LiteraWektorowa& g = (*t)[static_cast<unsigned char>(c)];
    ASSERT_EQ(g.count, 1) << c;
    EXPECT_EQ(g.x1[0], g.x2[0]) << c;
  }
  ASSERT_EQ((*t)['-'].count, 1);
  EXPECT_EQ((*t)['-'].y1[0], (*t)['-'].y2[0]);
  EXPECT_EQ((*t)[' '].count, 0);
  EXPECT_EQ((*t)['T'].count, 2);
  // Lower case sits lower than capitals; g has a descender.
  EXPECT_LT(ExtentOf((*t)['x']).maxy, ExtentOf((*t)['X']).maxy);
  EXPECT_LT(ExtentOf((*t)['g']).miny, kLiniaBazowa);
}

TEST(Romans100, SignsAndEmptyCodes) {
  const auto t = Load("Romans100.Lzs");
  EXPECT_GT((*t)[0xB0].count, 0);  // °
  EXPECT_GT((*t)[0xB1].count, 0);  // ±
  EXPECT_GT((*t)[0xB5].count, 0);  // µ
  EXPECT_GT(ExtentOf((*t)[0xB0]).miny, kLiniaBazowa + 25);  // the degree ring stands high
  EXPECT_EQ((*t)[0x01].count, 0);
  EXPECT_EQ((*t)[0x01].width, (*t)[' '].width);
  EXPECT_EQ((*t)[0x7F].count, 0);
}

TEST(Litery, IsTheRomansFont) {
  const auto r = Load("Romans100.Lzs");
  const auto l = Load("Litery.Lzs");
  EXPECT_EQ(*r, *l);
}

TEST(Greeks100, HoldsTheGreekFaceAtLatinPlaces) {
  const auto r = Load("Romans100.Lzs");
  const auto g = Load("Greeks100.Lzs");
  EXPECT_EQ((*g)['A'], (*r)['A']);           // Alpha looks like A
  EXPECT_NE((*g)['a'], (*r)['a']);           // alpha is not a
  EXPECT_EQ((*g)['Y'].count, 0);             // the face has no letters after Omega
  EXPECT_EQ((*g)['1'], (*r)['1']);           // digits are shared
  EXPECT_EQ((*g)[0xB5], (*g)['l']);          // mu sign is the face's mu
}

}  // namespace

// A glyph that moves the pen by nothing gives its strokes in place; a text of such glyphs, drawn
// through its layout, draws the union of its glyphs' strokes (each distinct stroke once), at
// sizes from a tenth of a pixel high to the largest where they hold. A glyph that moves the pen,
// or a size where a glyph point lies on a pixel edge, gives none.
TEST(Romans100, GlyphsInPlaceGiveTheLayoutsStrokes) {
  const auto t = Load("Romans100.Lzs");
  struct Odc {
    int32_t x1, y1, x2, y2;
    auto operator<=>(const Odc&) const = default;
  };
  int32_t sprawdzone = 0;
  for (double s : {0.002, 0.0078, 0.015, 0.024, 0.031}) {
    for (const char* tekst : {"123,45", "-0.07", "9", "88.88", "1017,00"}) {
      SCOPED_TRACE(std::string(tekst) + " at " + std::to_string(s));
      std::set<Odc> zeZnakow;
      bool wszystkie = true;
      for (const char* z = tekst; *z; ++z) {
        const std::optional<fonts::KreskiZnaku> k = fonts::KreskiZnakuWMiejscu(*t, static_cast<unsigned char>(*z), s, s);
        if (!k) {
          wszystkie = false;
          break;
        }
        EXPECT_TRUE(k->kreski);
        for (size_t i = 0; i < k->odcinki.size(); i += 4)
          zeZnakow.insert({k->odcinki[i], k->odcinki[i + 1], k->odcinki[i + 2], k->odcinki[i + 3]});
      }
      if (!wszystkie) continue;
      plat::RecordingCanvas c;
      fonts::UkladyTekstuPoziomego uklady;
      uklady.Rysuj(c, *t, tekst, 20, 30, s, s);
      std::set<Odc> narysowane;
      for (const plat::CanvasCall& w : c.CallsOf(plat::CallKind::LineTo))
        narysowane.insert({w.points[0].x - 20, w.points[0].y - 30, w.points[1].x - 20, w.points[1].y - 30});
      EXPECT_EQ(narysowane, zeZnakow);
      EXPECT_EQ(c.CallsOf(plat::CallKind::LineTo).size(), zeZnakow.size());  // each once
      ++sprawdzone;
    }
  }
  EXPECT_GE(sprawdzone, 15);
  // 'W' is about 24 units wide: at 0.05 a unit it moves the pen by a pixel
  EXPECT_FALSE(fonts::KreskiZnakuWMiejscu(*t, 'W', 0.05, 0.05));
  // '1' reaches 50 units above the base line: a hair over 0.02 a unit puts its top within a
  // rounding error of a pixel edge
  EXPECT_TRUE(fonts::KreskiZnakuWMiejscu(*t, '1', 0.001, 0.019));
  EXPECT_FALSE(fonts::KreskiZnakuWMiejscu(*t, '1', 0.001, 0.02 + 1e-11));
}
