// Route vertices from a DXF drawing, read from the file's lines (group-code line, value line):
// the one LWPOLYLINE of a layer (straights are tangents; an arc between two straights becomes one
// vertex at the tangents' intersection with the arc's radius) or the TEXT entities "Z<row>
// [R=<radius>]" placed at the vertices. The drawing's x is the easting (grid column "Y"), its y
// the northing (column "X"). The whole file is read into a work list first; the route table is
// written only from a complete, non-empty result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2::dxftrasa {

constexpr int32_t kMaksWierszy = 200;  // vertex rows of the route table

struct TPunktDXF {
  double X = -99999.0;  // drawing x (easting)
  double Y = -99999.0;  // drawing y (northing)
  double R = -99999.0;
  std::string Opis;
};

struct TWynikDXF {
  bool Ok = false;           // the read ended without a fault
  std::string Blad;          // why not
  std::vector<TPunktDXF> Punkty;
  std::vector<std::string> Slad;  // the trace lines
};

// Radius of the arc over the chord (x1, y1)-(x2, y2) with the bulge; 0 when |bulge| <= 0.0001.
double PromienLuku(const TOdcinek& cieciwa, double wybrzuszenie);
// The number of LWPOLYLINE entities on the layer (exact, case-sensitive name).
int32_t LiczPolilinie(const std::vector<std::string>& linie, const std::string& warstwa);
// The work points of the layer's polyline.
TWynikDXF CzytajPolilinie(const std::vector<std::string>& linie, const std::string& warstwa);
// The vertex texts: point i is row i + 1 (rows not given have X = Y = -99999, R = 0).
TWynikDXF CzytajZalomy(const std::vector<std::string>& linie);
// Writes the points into grid rows 1.. of the route table (marker "*", X := point Y, Y := point
// X, R), clearing rows 1 to 200 first; points whose X is -99999 leave their row empty.
// The row (from 1) of the first point that lies at the place of the point in the nearest row in
// use above it (TenSamPunkt), or 0; rows without a point are passed over. Such points are
// refused before they replace the route.
int32_t WierszWPunkciePoprzedniego(const std::vector<TPunktDXF>& punkty);
void WpiszDoTabeli(plat::StringTable& sg, const std::vector<TPunktDXF>& punkty, bool trzyMiejsca);

}  // namespace tarvo2::dxftrasa
