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

}  // namespace fonts
