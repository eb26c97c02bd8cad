// Drawing stroke-font texts on a Canvas: every stroke becomes MoveTo/LineTo between the pixels
// that the caller's transform gives for its two ends.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/fonts/stroke_text.h"
#include "common/platform/canvas.h"

namespace fonts {

// Sheet point -> pixel (the caller clamps to the int range as its view does).
using NaPiksel = std::function<plat::Point(double x, double y)>;

// MoveTo(first end), LineTo(second end) for every stroke, with the canvas's current pen.
void RysujOdcinki(plat::Canvas& canvas, std::span<const Odcinek> odcinki, const NaPiksel& naPiksel);

// The strokes of a UTF-8 text (KreskiTekstu) drawn on the canvas.
void RysujTekst(plat::Canvas& canvas, const TabelaLiter& table, std::string_view utf8, const UlozenieTekstu& u,
                const NaPiksel& naPiksel);

// A horizontal text in pixels, as both programs write their plan texts: from column `kolumna`
// on the base-line row `wiersz`, glyph point (gx, gy) at (trunc(p + sx gx), trunc(wiersz -
// sy (gy - kLiniaBazowa))) (clamped to the int range); after each glyph p advances by
// trunc(sx width) + trunc(sx), one extra design unit.
void RysujTekstPoziomyPiksele(plat::Canvas& canvas, const TabelaLiter& table, std::string_view utf8,
                              int32_t kolumna, int32_t wiersz, double sx, double sy);

// The same texts drawn through a layout made once for each text at one size and font: its
// strokes as pixel offsets from (kolumna, wiersz), each distinct stroke once (a text a pixel or two
// high collapses to a few), strokes of no length left out. The pixels are those of
// RysujTekstPoziomyPiksele wherever the layout holds exactly: with a pen that only sets pixels
// (PenMode::Copy), every pixel of the text at a non-negative column and row, and no glyph point
// within a rounding error of a pixel edge; elsewhere the text is drawn stroke by stroke. The
// layouts are forgotten when the size or the font changes.
class UkladyTekstuPoziomego {
 public:
  void Rysuj(plat::Canvas& canvas, const TabelaLiter& table, std::string_view utf8, int32_t kolumna, int32_t wiersz,
             double sx, double sy);

 private:
  struct Uklad {
    bool dokladny = false;  // every glyph point clear of a pixel edge
    int32_t minX = 0, minY = 0;  // the least offsets of any stroke end
    int32_t ostX = 0, ostY = 0;  // the last stroke's end (the pen is left there)
    bool kreski = false;         // the text has strokes
    std::vector<int32_t> odcinki;  // x1, y1, x2, y2 offsets of each distinct stroke
  };
  const Uklad& Ulozony(const TabelaLiter& table, std::string_view utf8, double sx, double sy);
  const TabelaLiter* table_ = nullptr;
  double sx_ = 0.0, sy_ = 0.0;
  std::unordered_map<std::string, Uklad> uklady_;
};

// The strokes of one glyph of a text laid out as above, at a size where it moves the pen by
// nothing (under a pixel wide, and its extra design unit too): its strokes as pixel offsets from
// the pen, each distinct stroke of some length once, as the layouts place them. A text
// made only of such glyphs draws, at a column and row where its layout holds, the union of its
// glyphs' strokes, whatever their order. nullopt where the glyph moves the pen or a glyph point
// lies within a rounding error of a pixel edge.
struct KreskiZnaku {
  bool kreski = false;           // the glyph has strokes (of some length or none)
  int32_t minX = 0, minY = 0;    // the least offsets of any stroke end
  std::vector<int32_t> odcinki;  // x1, y1, x2, y2 of each distinct stroke of some length
};
std::optional<KreskiZnaku> KreskiZnakuWMiejscu(const TabelaLiter& table, unsigned char znak, double sx, double sy);
// Adds the stroke (x1, y1)-(x2, y2) to a list of distinct strokes (x1, y1, x2, y2 each) unless it
// has no length or is there already.
void DodajOdcinek(std::vector<int32_t>& odcinki, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace fonts
