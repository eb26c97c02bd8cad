// Stroke fonts: the glyph record of the *.Lzs font files and the tables the drawing code writes
// texts with. A font file is 256 glyph records of 608 bytes each, record n being the glyph of the
// windows-1250 character code n, with nothing before or after them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fonts {

// Capacity of one glyph (strokes).
constexpr int32_t kMaksKresek = 150;
// Size of one glyph record in a font file (bytes).
constexpr std::size_t kRozmiarLitery = 608;
// Glyphs in a font file: one per windows-1250 code.
constexpr std::size_t kLiczbaLiter = 256;
// Size of a whole font file (bytes).
constexpr std::size_t kRozmiarPlikuCzcionki = kRozmiarLitery * kLiczbaLiter;

// Field offsets inside a glyph record.
constexpr std::size_t kPozLiczba = 0;
constexpr std::size_t kPozSzerokosc = 4;
constexpr std::size_t kPozX1 = 8;
constexpr std::size_t kPozY1 = kPozX1 + kMaksKresek;
constexpr std::size_t kPozX2 = kPozY1 + kMaksKresek;
constexpr std::size_t kPozY2 = kPozX2 + kMaksKresek;

// One glyph: `count` straight strokes from (x1[i], y1[i]) to (x2[i], y2[i]) in glyph units,
// x along the text from the glyph origin, y upward; `width` is the advance of the pen after the
// glyph, in glyph units. In the fonts this project generates, y = kLiniaBazowa is the base line
// (see stroke_text.h); 50 glyph units are the nominal text height.
struct LiteraWektorowa {
  int32_t count = 0;
  float width = 0.0f;
  uint8_t x1[kMaksKresek] = {};
  uint8_t y1[kMaksKresek] = {};
  uint8_t x2[kMaksKresek] = {};
  uint8_t y2[kMaksKresek] = {};

  // Strokes that may be drawn: count limited to 0..150.
  int32_t LiczbaKresek() const { return count < 0 ? 0 : (count > kMaksKresek ? kMaksKresek : count); }
  friend bool operator==(const LiteraWektorowa&, const LiteraWektorowa&) = default;
};

// Index = windows-1250 character code.
using TabelaLiter = std::array<LiteraWektorowa, kLiczbaLiter>;

// Writes one glyph as its 608-byte little-endian record.
void ZapiszLitere(const LiteraWektorowa& litera, std::span<uint8_t, kRozmiarLitery> rekord);
// Reads one glyph from its 608-byte record. The stroke count read is kept as it is; drawing goes
// through LiczbaKresek(), which never exceeds the capacity.
LiteraWektorowa OdczytajLitere(std::span<const uint8_t, kRozmiarLitery> rekord);

// The largest plausible advance of a glyph (glyph coordinates are bytes, 0..255).
constexpr float kMaksSzerokoscLitery = 1024.0f;

// Reads a font file: its first 256 records into the table. A file that cannot be opened (a
// folder too), holds fewer than 256 whole records or has a glyph width that is not a finite
// number in 0..kMaksSzerokoscLitery gives false, a Polish message with the path in `error`, and
// leaves the table untouched. Bytes after the 256th record are ignored. A stroke count outside
// 0..150 is limited to that range.
bool WczytajCzcionke(const std::string& path, TabelaLiter& table, std::string& error);

// Writes the table as a font file (a temporary file beside the target, renamed over it when
// complete). false with a Polish message in `error` on failure; the target is then untouched.
bool ZapiszCzcionke(const std::string& path, const TabelaLiter& table, std::string& error);

}  // namespace fonts
