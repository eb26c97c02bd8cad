// The DXF underlay map over any bytes, as the map dialog reads it: the layer list, the preview,
// the lines and arcs added (every layer, then one filtered), and the map turned into break lines.
#include <cstdint>
#include <string>
#include <vector>

#include "pelago/files/mapa.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".dxf");
  std::vector<std::string> podglad;
  ListaWarstwDXF(plik.Sciezka(), podglad);
  TLicznikiMapy n;
  podglad.clear();
  CzytajObiektyDXF(plik.Sciezka(), "", false, n, podglad);
  n = {};
  CzytajObiektyDXF(plik.Sciezka(), "", true, n, podglad);
  n = {};
  CzytajObiektyDXF(plik.Sciezka(), "w", true, n, podglad);
  std::string komunikat;
  MapaNaLinieNC(false, komunikat);
  return 0;
}
