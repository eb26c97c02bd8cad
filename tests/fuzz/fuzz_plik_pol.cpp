// The half-section file over any bytes, as the half-section dialog opens it: every block read
// into a fresh list that replaces the definitions, or a refusal that leaves them as they were;
// a file read saves into a file that reads again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pelago/road/plik_pol.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".pol");
  const txt::TDateTime dzis = txt::EncodeDate(2026, 12, 12);
  std::string blad;
  if (!WczytajPlikPOL(plik.Sciezka(), blad, dzis)) return 0;
  const fuzz::PlikWejscia zapis(nullptr, 0, "_zapis.pol");
  if (!ZapiszPlikPOL(zapis.Sciezka(), blad)) std::abort();
  if (!WczytajPlikPOL(zapis.Sciezka(), blad, dzis)) {
    std::fprintf(stderr, "the saved file is refused: %s\n", blad.c_str());
    std::abort();  // a file read must save into a file that reads again
  }
  return 0;
}
