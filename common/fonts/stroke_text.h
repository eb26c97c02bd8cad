// Texts written with a stroke font: the strokes of a text placed on the sheet, and its width.
// Sheet units are whatever the caller draws in (cm on a sheet, metres on a plan, pixels); y grows
// upward. The origin of a text is the start of its base line.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/fonts/stroke_font.h"

namespace fonts {

// Base line of the generated fonts (Romans100.Lzs, Greeks100.Lzs, Litery.Lzs), in glyph units:
// glyph bytes cannot go below zero, so every glyph is lifted by the depth of the deepest
// descender and y = kLiniaBazowa is the base line. The functions below subtract it, so for their
// callers y = 0 is the base line. Code that draws the bytes itself subtracts it too.
constexpr int32_t kLiniaBazowa = 17;
// Nominal text height in glyph units (the cap height of the generated fonts).
constexpr double kWysokoscNominalna = 50.0;
// At text height h (and character width w) one glyph unit is h * 0.012 up (w * 0.012 along).
constexpr double kJednostkaLitery = 0.012;

// One stroke on the sheet.
struct Odcinek {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Odcinek&, const Odcinek&) = default;
};

// Where and how large a text is written.
struct UlozenieTekstu {
  double x = 0, y = 0;     // origin: start of the base line
  double skalaX = 0;       // sheet units per glyph unit along the text
  double skalaY = 0;       // sheet units per glyph unit upward (across the text)
  double kat = 0;          // radians, counter-clockwise from +x
};

// Placement for a text of height h and character width w (same units; w == h keeps the font's
// proportions, a width factor f is w = f * h): one glyph unit is w * 0.012 along and h * 0.012 up.
UlozenieTekstu UlozenieWysokosc(double x, double y, double h, double w, double katRadiany);

using OdbiorcaOdcinkow = std::function<void(const Odcinek&)>;

// The strokes of a UTF-8 text (converted to windows-1250 codes; a character without a code is
// drawn as '?'), glyph after glyph, each advancing the pen by its width * skalaX. Glyph point
// (gx, gy) goes to u = advance + gx * skalaX, v = (gy - kLiniaBazowa) * skalaY, turned by kat
// about the origin. At angles 0, 90, 180 and 270 degrees the turn is exact.
void KreskiTekstu(const TabelaLiter& table, std::string_view utf8, const UlozenieTekstu& u,
                  const OdbiorcaOdcinkow& out);
std::vector<Odcinek> KreskiTekstu(const TabelaLiter& table, std::string_view utf8, const UlozenieTekstu& u);
// The same for a text already in windows-1250 bytes.
void KreskiTekstuCp1250(const TabelaLiter& table, std::string_view cp1250, const UlozenieTekstu& u,
                        const OdbiorcaOdcinkow& out);

// Sum of the glyph widths of a UTF-8 text, in glyph units.
double SumaSzerokosci(const TabelaLiter& table, std::string_view utf8);
// Width of a UTF-8 text drawn with character width w: sum of glyph width * w * 0.012.
double SzerokoscTekstu(const TabelaLiter& table, std::string_view utf8, double w);

}  // namespace fonts
