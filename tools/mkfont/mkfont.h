// mkfont: builds the stroke-font files of the Dane folder from the public-domain Hershey font
// data (.jhf files).
#pragma once

#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"

namespace mkfont {

// A point in Hershey coordinates (y grows downward).
struct PunktH {
  int x = 0;
  int y = 0;
};

// One glyph of a .jhf file: its number, left and right bounds and its pen-down polylines.
struct GlyfHershey {
  int numer = 0;
  int lewy = 0;
  int prawy = 0;
  std::vector<std::vector<PunktH>> linie;
};

// Parses the text of a .jhf file: glyphs in file order. Each glyph is a 5-character number, a
// 3-character vertex count (the bound pair included), the left and right bound characters and
// then the coordinate pairs, every character an offset from 'R'; " R" lifts the pen. A record
// may wrap onto following lines. false with a message on malformed data.
bool CzytajJhf(const std::string& text, std::vector<GlyfHershey>& glyphs, std::string& error);

// A point in font units: x from the glyph origin, y upward from the base line, 50 units = the
// cap height.
struct Punkt {
  double x = 0;
  double y = 0;
};

// A glyph being built: polylines in font units and the advance width.
struct Glyf {
  std::vector<std::vector<Punkt>> linie;
  double szerokosc = 0;
  bool Pusty() const { return linie.empty(); }
};

// Geometry of a face: Hershey units -> font units.
struct Skala {
  double s = 1;     // font units per Hershey unit
  int bazaH = 0;    // Hershey y of the base line
};

Glyf ZHersheya(const GlyfHershey& g, const Skala& sk);

// Builds a 256-glyph font table from a face. `grecki` gives the mu sign (0xB5; the Greek face
// holds mu at the place of 'l') and may be the same face. Warnings (strokes dropped, points clipped) are appended to `ostrzezenia`.
fonts::TabelaLiter ZbudujCzcionke(const std::vector<GlyfHershey>& twarz, const std::vector<GlyfHershey>& grecki,
                                 const Skala& sk, const std::string& nazwa, std::vector<std::string>& ostrzezenia);

// The scale of a face from its 'H' glyph: cap height -> 50 units; the base line at the foot of H.
bool SkalaZH(const std::vector<GlyfHershey>& twarz, Skala& sk, std::string& error);

// Converts a built glyph to its record (bytes, lifted by the base line).
fonts::LiteraWektorowa DoRekordu(const Glyf& g, const std::string& nazwa, std::vector<std::string>& ostrzezenia);

}  // namespace mkfont
