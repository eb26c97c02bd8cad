// The DXF text import over any bytes, as the point-import dialog runs it: the layers of the
// drawing, the texts of a layer read as levels (listed) and the points entered into the existing
// ground. A refused file leaves nothing to enter.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pelago/surfaces/wczytanie_danych.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".dxf");
  TWczytanieDanychLogika L;
  L.Nowy();
  L.UstawPlik(plik.Sciezka());
  TWynikWczytania w;
  L.PokazWarstwyDXF(plik.Sciezka(), w);
  w = {};
  L.WczytajTekstyDXF(plik.Sciezka(), "RZ", true, w);
  if (!w.Modalny.empty() && PktPlik.Ilosc != 0) std::abort();  // refused, yet points to enter
  TUstawieniaWczytania u;
  L.WprowadzDane(1, u, w);
  return 0;
}
