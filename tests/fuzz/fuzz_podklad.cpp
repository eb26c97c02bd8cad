// The DXF underlay map of Tarvo2 over any bytes, as the underlay dialog reads it: the layer list,
// the preview and the import that replaces the underlay's lines and arcs. A refused file gives
// its reason and leaves the underlay as it was; what an import takes, the project file holds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/files/linie_danych.h"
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
  // what an import took, the project file holds
  const auto miesci = [](double v) { return std::fabs(v) <= files::MaksWartosc; };
  if (w.Ok) {
    for (const LiniaPodkladu& l : LiniePodkladu)
      if (!miesci(l.x1) || !miesci(l.y1) || !miesci(l.x2) || !miesci(l.y2)) std::abort();
    for (const LukPodkladu& l : LukiPodkladu)
      if (!miesci(l.x) || !miesci(l.y) || !miesci(l.R) || !miesci(l.KatPoczatku) || !miesci(l.KatKonca))
        std::abort();
  }
  return 0;
}
