/*
 * Checks the binary form of stroke fonts at two levels: one glyph as a 608-byte record, and a
 * whole table of 256 such records as a file. The record tests work on arrays in memory and fix the
 * byte offsets. The file tests write into a temporary folder of their own, read back into a second
 * table and compare, or damage the file and expect an error text with the path while the caller's
 * table stays as it was.
 */
#include "common/fonts/stroke_font.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

namespace fs = std::filesystem;
using fonts::LiteraWektorowa;
using fonts::TabelaLiter;

namespace {

// The four arrays follow different formulas, so a record that swaps two of them or shifts one by a
// byte fails to compare. The values fit a byte without wrapping: at i = 149 they are 149, 150, 106
// and 249.
LiteraWektorowa SampleGlyph() {
  LiteraWektorowa g;
  g.count = 3;
  g.width = 37.5f;
  for (int i = 0; i < 150; ++i) {
    g.x1[i] = static_cast<uint8_t>(i);
    g.y1[i] = static_cast<uint8_t>(i + 1);
    g.x2[i] = static_cast<uint8_t>(255 - i);
    g.y2[i] = static_cast<uint8_t>(100 + i);
  }
  return g;
}

// Puts the number together byte by byte, so the check does not depend on the byte order of the
// machine. The top byte is cast first because a shift by 24 could reach the sign bit of int.
uint32_t U32At(const std::array<uint8_t, 608>& r, std::size_t at) {
  return r[at] | (r[at + 1] << 8) | (r[at + 2] << 16) | (static_cast<uint32_t>(r[at + 3]) << 24);
}

// The record is a 4-byte count, a 4-byte width and four arrays of 150 bytes: 8 + 4 * 150 = 608.
// The arrays therefore start at 8, 158, 308 and 458, and 256 records make 155648 bytes.
TEST(GlyphRecord, LayoutIs608BytesWithFixedOffsets) {
  EXPECT_EQ(fonts::kRozmiarLitery, 608u);
  EXPECT_EQ(fonts::kRozmiarPlikuCzcionki, 155648u);
  std::array<uint8_t, 608> r{};
  fonts::ZapiszLitere(SampleGlyph(), r);
  EXPECT_EQ(U32At(r, 0), 3u);                                        // count, little-endian
  EXPECT_EQ(U32At(r, 4), std::bit_cast<uint32_t>(37.5f));            // width
  EXPECT_EQ(r[8], 0);                                                // x1[0]
  EXPECT_EQ(r[8 + 149], 149);                                        // x1[149]
  EXPECT_EQ(r[158], 1);                                              // y1[0]
  EXPECT_EQ(r[308], 255);                                            // x2[0]
  EXPECT_EQ(r[458], 100);                                            // y2[0]
  EXPECT_EQ(r[607], 249);                                            // y2[149]
}

// The record functions carry a negative count through unchanged; it is LiczbaKresek that turns it
// into 0, so loops over strokes should take their limit from there and not from count.
TEST(GlyphRecord, NegativeCountIsWrittenAsTwosComplement) {
  LiteraWektorowa g;
  g.count = -2;
  std::array<uint8_t, 608> r{};
  fonts::ZapiszLitere(g, r);
  EXPECT_EQ(U32At(r, 0), 0xFFFFFFFEu);
  EXPECT_EQ(fonts::OdczytajLitere(r).count, -2);
  EXPECT_EQ(fonts::OdczytajLitere(r).LiczbaKresek(), 0);
}

TEST(GlyphRecord, RoundTrip) {
  const LiteraWektorowa g = SampleGlyph();
  std::array<uint8_t, 608> r{};
  fonts::ZapiszLitere(g, r);
  EXPECT_EQ(fonts::OdczytajLitere(r), g);
}

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("drogi_fonts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Each record carries its own index in width and in x2[0], so records that are lost, repeated or
  // out of order show up when whole tables are compared. It also means that widths from 0 to 255
  // have to pass the check made on reading.
  static std::unique_ptr<TabelaLiter> Marked() {
    auto t = std::make_unique<TabelaLiter>();
    for (std::size_t n = 0; n < 256; ++n) {
      (*t)[n].count = 1;
      (*t)[n].width = static_cast<float>(n);
      (*t)[n].x2[0] = static_cast<uint8_t>(n);
    }
    return t;
  }
  // With n = 0 this still creates the file, which is how the empty case differs from the missing
  // one.
  static void WriteBytes(const fs::path& p, std::size_t n, uint8_t fill) {
    std::ofstream out(p, std::ios::binary);
    std::vector<char> bytes(n, static_cast<char>(fill));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path dir_;
};

TEST_F(FontFileTest, WriteThenReadGivesTheSameTable) {
  const auto t = Marked();
  (*t)[0xA5] = SampleGlyph();
  const std::string path = (dir_ / "Test.Lzs").string();
  std::string error;
  ASSERT_TRUE(fonts::ZapiszCzcionke(path, *t, error)) << error;
  EXPECT_EQ(fs::file_size(path), 155648u);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  auto back = std::make_unique<TabelaLiter>();
  ASSERT_TRUE(fonts::WczytajCzcionke(path, *back, error)) << error;
  EXPECT_EQ(*back, *t);
}

// The message is only the part before the path; the test appends the path, since the temporary
// folder is not known when the cases are built.
struct BadFile {
  const char* name;
  long size;  // -1: no file
  const char* message;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

// The folder comes from FontFileTest and the parameter from WithParamInterface; TestWithParam
// would bring in a second ::testing::Test base.
class FontFileFailure : public FontFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FontFileFailure, ReportsThePathAndLeavesTheTable) {
  const BadFile& c = GetParam();
  const fs::path p = dir_ / "Romans100.Lzs";
  // The fill of 7 differs from what Marked holds, so records copied into the table before the size
  // is found wrong would be noticed.
  if (c.size >= 0) WriteBytes(p, static_cast<std::size_t>(c.size), 7);
  const auto t = Marked();
  const auto before = std::make_unique<TabelaLiter>(*t);
  std::string error;
  EXPECT_FALSE(fonts::WczytajCzcionke(p.string(), *t, error));
  EXPECT_EQ(error, std::string(c.message) + p.string());
  EXPECT_EQ(*t, *before);
}

// The sizes sit on both sides of a record edge: 255 * 608 = 155040 ends on a whole record, while
// 256 * 608 - 1 = 155647 misses just the last byte. Both must be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontFileFailure,
    ::testing::Values(BadFile{"missing", -1, "Nie można odczytać pliku czcionki: "},
                      BadFile{"empty", 0, "Plik czcionki jest niepełny: "},
                      BadFile{"255records", 255 * 608, "Plik czcionki jest niepełny: "},
                      BadFile{"oneByteShort", 256 * 608 - 1, "Plik czcionki jest niepełny: "}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

TEST_F(FontFileTest, ExtraBytesAfterTheLastRecordAreIgnored) {
  const auto t = Marked();
  const std::string path = (dir_ / "Long.Lzs").string();
  std::string error;
  ASSERT_TRUE(fonts::ZapiszCzcionke(path, *t, error));
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << "trailing";
  }
  auto back = std::make_unique<TabelaLiter>();
  ASSERT_TRUE(fonts::WczytajCzcionke(path, *back, error)) << error;
  EXPECT_EQ(*back, *t);
}

TEST_F(FontFileTest, CountsOutsideCapacityAreLimitedOnRead) {
  // A damaged file must not let drawing code loop past the 150 strokes of a glyph.
  auto t = std::make_unique<TabelaLiter>();
  (*t)[65].count = 100000;
  (*t)[66].count = -5;
  const std::string path = (dir_ / "Bad.Lzs").string();
  std::string error;
  // Writing accepts these counts without an error. Unlike OdczytajLitere, which returns -2 as
  // stored, the path through a file brings 100000 back as 150 and -5 as 0.
  ASSERT_TRUE(fonts::ZapiszCzcionke(path, *t, error));
  auto back = std::make_unique<TabelaLiter>();
  ASSERT_TRUE(fonts::WczytajCzcionke(path, *back, error));
  EXPECT_EQ((*back)[65].count, 150);
  EXPECT_EQ((*back)[66].count, 0);
}

TEST_F(FontFileTest, WidthsThatAreNoNumberOrImplausibleRefuseTheFile) {
  // The two bit patterns are a quiet NaN and plus infinity. NaN fails every ordered comparison, so
  // a check written only as "too small or too large" would let it through.
  const float zle[] = {std::bit_cast<float>(0x7FC00000u), std::bit_cast<float>(0x7F800000u),
                       -1.0f, 1e30f, 2000.0f};
  for (float w : zle) {
    auto t = std::make_unique<TabelaLiter>();
    (*t)[67].width = w;
    const std::string path = (dir_ / "Bad.Lzs").string();
    std::string error;
    ASSERT_TRUE(fonts::ZapiszCzcionke(path, *t, error));
    auto back = std::make_unique<TabelaLiter>();
    (*back)[1].width = 7.0f;
    // Only glyph 67 is bad, and the records before it are valid. The marker in glyph 1 shows that
    // they are not copied out before the whole file has been checked.
    EXPECT_FALSE(fonts::WczytajCzcionke(path, *back, error)) << w;
    EXPECT_EQ(error, "Plik czcionki jest uszkodzony (szerokość znaku 67): " + path);
    EXPECT_EQ((*back)[1].width, 7.0f);  // the table is untouched
  }
  std::string error;
  auto back = std::make_unique<TabelaLiter>();
  EXPECT_FALSE(fonts::WczytajCzcionke(dir_.string(), *back, error));  // a folder is no font
}

// Missing folders are not created on the way, and the message names the requested target.
TEST_F(FontFileTest, WritingIntoAMissingFolderFailsWithThePath) {
  const auto t = Marked();
  const std::string path = (dir_ / "no" / "such" / "F.Lzs").string();
  std::string error;
  EXPECT_FALSE(fonts::ZapiszCzcionke(path, *t, error));
  EXPECT_EQ(error, "Nie można zapisać pliku czcionki: " + path);
}

}  // namespace
