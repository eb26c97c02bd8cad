// The route vertices from a DXF drawing over any bytes, as the route table's two import buttons
// read them: the vertex labels, and the polylines of the layer counted and the one polyline read
// (the default layer and a short one), each result written into the route table.
#include <cstdint>
#include <string>

#include "pelago/road/trasa_import.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  plat::StringTable sg(5, 202);
  TWynikImportuDXF w = WczytajOpisyDXF(bajty, "fuzz.dxf");
  if (w.Ok) WpiszPunktyDoTabeli(sg, w.Punkty, false);
  for (const char* warstwa : {"TT__TrasaOpis", "T"}) {
    if (LiczPolilinie(bajty, warstwa) != 1) continue;
    w = WczytajPolilinieDXF(bajty, warstwa);
    if (w.Ok) WpiszPunktyDoTabeli(sg, w.Punkty, true);
  }
  return 0;
}
