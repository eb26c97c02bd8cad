// The DXF underlay map over any bytes, as the map dialog reads it: the layer list, the preview,
// the lines and arcs added (every layer, then one filtered), and the map turned into break lines.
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
  std::string blad;
  ListaWarstwDXF(plik.Sciezka(), podglad, blad);
  TLicznikiMapy n;
  podglad.clear();
  CzytajObiektyDXF(plik.Sciezka(), "", false, n, podglad, blad);
  n = {};
  const bool dodano = CzytajObiektyDXF(plik.Sciezka(), "", true, n, podglad, blad);
  // a refused file gives its reason and leaves the map as it was (empty here)
  if (!dodano && (blad.empty() || !LiniaPodkladu.empty() || !LukPodkladu.empty() || !WarstwaPodkladu.empty()))
    std::abort();
  n = {};
  CzytajObiektyDXF(plik.Sciezka(), "w", true, n, podglad, blad);
  std::string komunikat;
  MapaNaLinieNC(false, komunikat);
  return 0;
}
