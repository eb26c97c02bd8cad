// Plane-geometry records of the terrain editor. Coordinates are internal metres: the first
// coordinate the easting, the second the northing.
#pragma once

#include <cstdint>

namespace pelago {

struct TPunktXY {
  double X = 0.0;
  double Y = 0.0;

  bool operator==(const TPunktXY&) const = default;
};

// A segment from (X1, Y1) to (X2, Y2).
struct TOdcinek {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;

  bool operator==(const TOdcinek&) const = default;
};

// The line y = k*x + q; a line parallel to the second axis has Flaga 0, k 1000000, q 0.
struct TProstaKierunkowa {
  uint8_t Flaga = 0;
  double k = 1000000.0;
  double q = 0.0;

  bool operator==(const TProstaKierunkowa&) const = default;
};

// The line A*x + B*y + C = 0.
struct TProstaABC {
  double A = 0.0, B = 0.0, C = 0.0;
};

// An intersection: Znaleziony 1 when found, and the point.
struct TWynikPrzeciecia {
  uint8_t Znaleziony = 0;
  double X = 0.0;
  double Y = 0.0;
};

// Projection of a point on a segment.
struct TRzutNaOdcinek {
  uint8_t Ok = 0;
  double Stacja = 0.0;     // along the segment from its start; negative before the start
  double Odsuniecie = 0.0; // signed by the side of the point
  double XR = 0.0, YR = 0.0;  // the foot
  double X = 0.0, Y = 0.0;    // the projected point
};

// Crossing of a line with a circle.
struct TPrzeciecieZOkregiem {
  uint8_t Jest1 = 0;
  double X1 = 0.0, Y1 = 0.0;
  uint8_t Jest2 = 0;
  double X2 = 0.0, Y2 = 0.0;
  uint8_t WZakresie1 = 0;
  double Kat1 = 0.0;
  uint8_t WZakresie2 = 0;
  double Kat2 = 0.0;
};

// An arc: centre, radius (-1: no circle), start and end angle.
struct TLukOkregu {
  double XS = 0.0, YS = 0.0;
  double R = -1.0;
  double KatPocz = 0.0, KatKon = 0.0;
};

// A plane A*x + B*y + C*z + D = 0.
struct TPlaszczyzna {
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
};

// Extents: maxima and minima of both coordinates and of the level.
struct TZakres {
  double Xmax = 0.0, Ymax = 0.0, Xmin = 0.0, Ymin = 0.0;
  double Zmax = 0.0, Zmin = 0.0;

  bool operator==(const TZakres&) const = default;
};

}  // namespace pelago
