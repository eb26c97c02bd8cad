// Drawing stroke-font texts on a Canvas: every stroke becomes MoveTo/LineTo between the pixels
// that the caller's transform gives for its two ends.
#pragma once

#include <functional>
#include <span>
#include <string_view>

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

}  // namespace fonts
