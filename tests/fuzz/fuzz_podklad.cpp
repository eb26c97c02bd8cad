// The DXF underlay map of Tarvo2 over any bytes, as the underlay dialog reads it: the layer list,
// the preview and the import that replaces the underlay's lines and arcs. A refused file gives
// its reason and leaves the underlay as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/dxf/podklad_dxf.h"
#include "tests/fuzz/plik_wejscia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2;
  const drogi_fuzz::PlikWejscia plik(dane, rozmiar, ".dxf");
  CzytajWarstwyDXF(plik.Sciezka());
  CzytajMapeDXF(plik.Sciezka(), "", nullptr, true);
  LiniePodkladu = {{1.0, 2.0, 3.0, 4.0, 0}};
  LukiPodkladu.clear();
  WarstwyPodkladu = {{"STARA", 0x808080, true}};
  const TWynikCzytaniaPodkladu w = WczytajPodkladDXF(plik.Sciezka(), "", true);
  if (!w.Ok && (w.Przyczyna.empty() || LiniePodkladu.size() != 1 || LiniePodkladu[0].x2 != 3.0 ||
                WarstwyPodkladu.size() != 1 || !LukiPodkladu.empty()))
    std::abort();  // a refused file changed the underlay
  return 0;
}
