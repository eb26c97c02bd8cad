#pragma once
// DXF colour indexes (ACI) of the program's own palette and the mapping of a screen colour to the
// nearest of them.
#include <array>
#include <cstdint>

#include "common/platform/color.h"

namespace dxf {

// One entry of the palette: a colour index with its red, green and blue components.
struct WpisPaletyACI {
  int32_t indeks;
  uint8_t r, g, b;
};

// The palette searched by KolorRGBNaACI, in search order: indexes 1..9, then the two lightest
// shades of each hue group (and the full 10..149 groups), the greys 250..254, and last index 7
// once more for black. Indexes 10, 50, 90, the darker shades of 150..249 and 255 are absent.
extern const std::array<WpisPaletyACI, 172> PaletaACI;

// Colour index (1..254) nearest to a screen colour (0x00BBGGRR; the top byte is ignored, so a
// system colour constant maps by its low three bytes). Distance is the sum of the absolute channel
// differences; on a tie the entry found first in PaletaACI wins. Black and white both give 7.
int32_t KolorRGBNaACI(plat::TColor kolor);

}  // namespace dxf
