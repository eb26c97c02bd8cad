// The model file over any bytes, through the loader the "Otwórz" command calls (either layout:
// the current sections and the older ones are told apart by their tags): it opens or refuses,
// never crashes, hangs or leaks, and a refused file leaves the open model as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pelago/files/model_plik.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  fuzz::PolaczObliczenia();
  const std::string przed = testy::TekstModelu();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".mtp");
  std::string komunikat;
  if (!pliki::WczytajProjektNMT(plik.Sciezka(), komunikat) && testy::TekstModelu() != przed)
    std::abort();  // a refused file changed the open model
  return 0;
}
