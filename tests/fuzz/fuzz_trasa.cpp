// The route import over any bytes, as a project file of Tarvo2 ("tvr") and as a file of the
// previous generation ("niw"), into a model with a route, halves and profiles, as the route
// form and LOADTRASA run it (the route reset, then the file read): each imports or refuses, and
// a refused file leaves the model, and its number, as they were.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pelago/core/zmienne_prog.h"
#include "pelago/files/trasa_blok.h"
#include "tests/fuzz/pelago_fuzz.h"
#include "tests/pelago/files/pomoc_plikow.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  for (const char* koncowka : {".tvr", ".niw"}) {
    fuzz::CzystyModel();
    testy::PelnyModel(5600000.0, 6010000.0);
    const std::string przed = testy::TekstModelu();
    const uint64_t numer = NumerModelu;
    const fuzz::PlikWejscia plik(dane, rozmiar, koncowka);
    std::string komunikat;
    if (!pliki::ZastapTraseZPliku(plik.Sciezka(), komunikat) &&
        (testy::TekstModelu() != przed || NumerModelu != numer))
      std::abort();  // a refused file changed the model
  }
  return 0;
}
