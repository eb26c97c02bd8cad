// The project reader over any bytes: it reads or refuses, never crashes, hangs or leaks, and a
// project it reads writes out a file that reads again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/cp1250.h"
#include "tarvo2/project/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::projekt;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  if (!OdczytajProjektZTekstu(bajty, "fuzz.tvr").Ok) return 0;
  const std::string zapis = ZbudujProjekt().Tekst();
  const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(zapis), "zapis.tvr");
  if (!w.Ok) std::abort();  // a project read must save into a file that opens again
  return 0;
}
