// The route import over any bytes, as a project file of Tarvo2 ("tvr") and as a file of the
// previous generation ("niw"): each imports or refuses, and a refused file leaves the route as
// it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pelago/files/trasa_blok.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  for (const char* koncowka : {".tvr", ".niw"}) {
    fuzz::CzystyModel();
    const std::string przed = testy::TekstModelu();
    const fuzz::PlikWejscia plik(dane, rozmiar, koncowka);
    std::string komunikat;
    if (!pliki::WczytajTrasaZPliku(plik.Sciezka(), komunikat) && testy::TekstModelu() != przed)
      std::abort();  // a refused file changed the model
  }
  return 0;
}
