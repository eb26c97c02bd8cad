// The pavement and kerb library reader over any bytes, as a library file is read: the whole file
// (refused when it is no library), every block of it in turn, then added to the catalogue.
#include <cstdint>
#include <string>

#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/linie.h"
#include "tarvo2/sections/obrysy_kraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::projekt;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  BlokiBiblioteki b;
  std::string komunikat;
  if (!CzytajBiblioteke(bajty, "fuzz.naw", RodzajBiblioteki::Dowolna, b, komunikat)) return 0;
  tarvo2::ZmienneProg.NowyProjekt();
  DodajDoKatalogu(b, false);
  // what a section computes of every kerb and pavement taken
  for (const auto& k : tarvo2::KatalogKraweznikow) {
    tarvo2::CzesciKraweznika(k);
    tarvo2::LiniaCieciaL(k, k.dy);
    tarvo2::LiniaCieciaP(k, k.dy);
    tarvo2::SpodKraweznika(k);
  }
  for (size_t i = 0; i < tarvo2::KatalogNawierzchni.size(); ++i)
    tarvo2::ObrysNawierzchni(static_cast<int32_t>(i), 0.0f, 100.0f, 3.5f, 100.07f, 1.0f);
  return 0;
}
