// The main profile of a project file of Tarvo2 over any bytes, read as the route dialog's
// import does: a new XYRO profile, or a refusal that leaves the profiles as they were.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pelago/files/eksport.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  fuzz::PolaczObliczenia();
  const std::string przed = testy::TekstModelu();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".tvr");
  std::string komunikat;
  if (!pliki::WczytajGNiwTVR(plik.Sciezka(), "NiwZ_z_tarvo2", komunikat) && testy::TekstModelu() != przed)
    std::abort();  // a refused file changed the model
  return 0;
}
