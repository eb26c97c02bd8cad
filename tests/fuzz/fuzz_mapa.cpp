// The DXF underlay map over any bytes, as the map dialog reads it: the layer list, the preview,
// the lines and arcs added (every layer, then one filtered, then replacing the map), and the map
// turned into break lines. A refused file leaves the map as it was.
#include <cstdint>
#include <cstdlib>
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
  // over a map of its own, replaced
  MapaWarstwy.push_back({"Stara", 0x0000FF, 1});
  MapaLinie.push_back({1.0, 2.0, 3.0, 4.0, static_cast<int32_t>(MapaWarstwy.size()) - 1});
  const std::string przed = testy::TekstModelu();
  n = {};
  std::string powod;
  if (!CzytajObiektyDXF(plik.Sciezka(), "", true, n, podglad, true, &powod) &&
      (testy::TekstModelu() != przed || powod.empty()))
    std::abort();  // a refused file changed the map, or was refused without a reason
  return 0;
}
