// Route vertices for the route table from a DXF drawing: the vertex labels written as texts
// ("Z<number>" with an optional "R=<radius>") and the one lightweight polyline of a layer,
// whose straights are tangents and whose arcs between two straights become one vertex at the
// tangents' intersection carrying the arc's radius. The drawing's x is the easting (table column
// "Y"), its y the northing (column "X"). Results go to the table only whole: nothing changes
// when a read fails or does not fit the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "pelago/core/geometria_typy.h"

namespace pelago {

// One point of the polyline work list (global coordinates of the drawing).
struct PunktPdxf {
  double X = 0.0;  // easting
  double Y = 0.0;  // northing
  double R = 0.0;  // radius of the arc that ends here, 0 none
  std::string Opis;
};

struct TWynikImportuDXF {
  bool Ok = false;
  std::string Komunikat;            // why nothing was imported
  std::vector<PunktPdxf> Punkty;    // polyline: the list; labels: row i + 1 (unused rows R < 0)
  std::vector<std::string> Log;     // the report window's lines
};

// Radius of the arc over the chord with the bulge; 0 when |bulge| <= 0.0001.
double PromienZWybrzuszenia(const TOdcinek& cieciwa, double wybrzuszenie);

// The DXF as bytes (windows-1250); the layer name in UTF-8, compared exactly.
int32_t LiczPolilinie(const std::string& bajty, const std::string& warstwa);
TWynikImportuDXF WczytajPolilinieDXF(const std::string& bajty, const std::string& warstwa);
// The labels: a file that is no DXF drawing (empty, UTF-16, binary, no ENTITIES section, a bad
// code line before it) is refused, its message naming the file (plik) and the line; a drawing
// without labels gives no points.
TWynikImportuDXF WczytajOpisyDXF(const std::string& bajty, const std::string& plik);

// Whether the file can be opened for reading (a missing file counts as free).
bool PlikDostepny(const std::string& sciezka);
std::string KomunikatBlokady(const std::string& sciezka);

// Writes the points into rows 1.. of the route table (marker "*", X := northing, Y := easting
// with 2 or 3 decimals, R with 2), clearing every data row first. Label rows never given (R < 0)
// stay empty.
void WpiszPunktyDoTabeli(plat::StringTable& sg, const std::vector<PunktPdxf>& punkty,
                         bool trzyMiejsca);

}  // namespace pelago
