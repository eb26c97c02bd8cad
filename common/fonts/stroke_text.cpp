/*
 * Lays out a text along its base line and turns each stroke onto the sheet. The UTF-8 overloads
 * convert the text and end in KreskiTekstuCp1250, which hands over strokes one by one; the width
 * functions sum the same glyph widths without drawing.
 */
#include "common/fonts/stroke_text.h"

#include <cmath>
#include <string>

#include "common/text/cp1250.h"

namespace fonts {

namespace {

// cos/sin with the rounding noise of multiples of 90 degrees removed, so that a text at
// 90 degrees runs exactly upward.
void KierunekTekstu(double kat, double& c, double& s) {
  if (kat == 0.0) {
    c = 1.0;
    s = 0.0;
    return;
  }
  c = std::cos(kat);
  s = std::sin(kat);
  // cos of a right angle comes out near 6e-17, which would tilt the text slightly.
  if (std::fabs(c) < 1e-12) c = 0.0;
  if (std::fabs(s) < 1e-12) s = 0.0;
}

}  // namespace

UlozenieTekstu UlozenieWysokosc(double x, double y, double h, double w, double katRadiany) {
  UlozenieTekstu u;
  u.x = x;
  u.y = y;
  // For example h = 2.5 gives skalaY 0.03, so a 50-unit glyph stands 1.5 high.
  u.skalaX = w * kJednostkaLitery;
  u.skalaY = h * kJednostkaLitery;
  u.kat = katRadiany;
  return u;
}

void KreskiTekstuCp1250(const TabelaLiter& table, std::string_view cp1250, const UlozenieTekstu& u,
                        const OdbiorcaOdcinkow& out) {
  double c = 1.0, s = 0.0;
  KierunekTekstu(u.kat, c, s);
  // Measured along the unturned base line and never rounded, unlike the whole-pixel steps of the
  // pixel texts.
  double advance = 0.0;
  for (char ch : cp1250) {
    // char may be signed, and codes from 128 up would then give a negative index.
    const LiteraWektorowa& g = table[static_cast<uint8_t>(ch)];
    const int32_t n = g.LiczbaKresek();
    for (int32_t k = 0; k < n; ++k) {
      const double u1 = advance + g.x1[k] * u.skalaX;
      const double v1 = (static_cast<int32_t>(g.y1[k]) - kLiniaBazowa) * u.skalaY;
      const double u2 = advance + g.x2[k] * u.skalaX;
      const double v2 = (static_cast<int32_t>(g.y2[k]) - kLiniaBazowa) * u.skalaY;
      Odcinek o;
      // At 90 degrees c = 0 and s = 1, so (u, v) lands at (x - v, y + u).
      o.x1 = u.x + u1 * c - v1 * s;
      o.y1 = u.y + u1 * s + v1 * c;
      o.x2 = u.x + u2 * c - v2 * s;
      o.y2 = u.y + u2 * s + v2 * c;
      if (out) out(o);
    }
    // Added for glyphs without strokes too, which is how a space moves the pen.
    advance += static_cast<double>(g.width) * u.skalaX;
  }
}

void KreskiTekstu(const TabelaLiter& table, std::string_view utf8, const UlozenieTekstu& u,
                  const OdbiorcaOdcinkow& out) {
  KreskiTekstuCp1250(table, txt::Utf8ToCp1250(utf8), u, out);
}

std::vector<Odcinek> KreskiTekstu(const TabelaLiter& table, std::string_view utf8, const UlozenieTekstu& u) {
  std::vector<Odcinek> result;
  KreskiTekstu(table, utf8, u, [&result](const Odcinek& o) { result.push_back(o); });
  return result;
}

double SumaSzerokosci(const TabelaLiter& table, std::string_view utf8) {
  double sum = 0.0;
  for (char ch : txt::Utf8ToCp1250(utf8)) sum += static_cast<double>(table[static_cast<uint8_t>(ch)].width);
  return sum;
}

double SzerokoscTekstu(const TabelaLiter& table, std::string_view utf8, double w) {
  return SumaSzerokosci(table, utf8) * w * kJednostkaLitery;
}

}  // namespace fonts
