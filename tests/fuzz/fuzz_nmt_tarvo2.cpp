// Pelago's terrain-model file over any bytes, as Tarvo2's terrain dialog imports it: the terrain
// and the route of the current layout ("mtp") and of the older one ("nmt"), each read whole or
// refused.
#include <cstdint>
#include <string>

#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/nmt_plik.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  for (const bool starszy : {false, true}) {
    ZmienneProg.NowyProjekt();
    const char* nazwa = starszy ? "fuzz.nmt" : "fuzz.mtp";
    nmtplik::WczytajTerenZTekstu(bajty, nazwa, starszy);
    nmtplik::WczytajTraseZTekstu(bajty, nazwa, starszy);
    nmtplik::PokazDaneNMT();
  }
  return 0;
}
