// An additional XYRO profile of a project file of Tarvo2 over any bytes, read as the profile editor's import
// does: the file's profiles offered in the choice list, each chosen in turn and read into the
// current profile, or a refusal that leaves the model as it was.
#include <cstddef>
#include <cstdint>

#include "pelago/files/eksport.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  return pelago::fuzz::KazdyProfilZListy(pelago::pliki::WczytajNNiwTVR, dane, rozmiar);
}
