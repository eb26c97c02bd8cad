// The pavement and kerb library reader over any bytes, as a library file is read: every block
// of the file in turn, then added to the catalogue.
#include <cstdint>
#include <string>

#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/linie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::projekt;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  BlokiBiblioteki b;
  try {
    CzytnikLinii c(bajty, "fuzz.naw");
    while (c.CzytajJesliJest()) WczytajBlokBiblioteki(c, b);
  } catch (const BladPliku&) {
    return 0;
  }
  tarvo2::ZmienneProg.NowyProjekt();
  DodajDoKatalogu(b, false);
  return 0;
}
