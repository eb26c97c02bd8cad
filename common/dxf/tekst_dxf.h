// Where a sheet text goes in DXF, as both programs' cross-section sheets place it: the TEXT
// entity is 0.7 of the drawn height high, its width factor 0.75 of the drawn width over the
// height, and its insertion point moved 0.2 of the height across the text direction, so the
// DXF letters sit where the stroke-font letters stand on the sheet. Each program decides how it
// bounds the height and width before (Tarvo2 raises both to 0.1, Pelago only the height).
#pragma once

#include <cmath>

namespace dxf {

struct TekstDXF {
  double X = 0.0, Y = 0.0;
  double Wysokosc = 0.0;
  double WspSzerokosci = 0.0;
};

// h and w above 0; angle in degrees.
inline TekstDXF TekstArkuszaDXF(double x, double y, double h, double w, double katStopnie) {
  const double a = katStopnie * 0.017453292522;
  return {x - std::sin(a) * 0.2 * h, y + std::cos(a) * 0.2 * h, 0.7 * h, 0.75 * w / h};
}

}  // namespace dxf
