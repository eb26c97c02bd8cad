// The settings reader over any bytes (all three views chosen): it reads or refuses, never crashes.
#include <cstdint>
#include <string>

#include "tarvo2/project/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::projekt;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  // The recomputations the settings ask for are the program's, not the reader's.
  const HakiProjektu zapisane = Haki;
  Haki.PrzeliczNiwelety = nullptr;
  Haki.PrzeliczTrase = nullptr;
  Haki.PrzeliczPrzekroje = nullptr;
  OdczytajUstawieniaZTekstu(bajty, "fuzz.ust", true, true, true);
  Haki = zapisane;
  return 0;
}
