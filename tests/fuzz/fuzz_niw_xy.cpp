// An XY profile of a project file of Tarvo2 over any bytes, read as the profile editor's import
// does: the file's profiles offered in the choice list, each chosen in turn and read into the
// current profile, or a refusal that leaves the model as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "pelago/files/eksport.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  fuzz::PolaczObliczenia();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".tvr");
  // The first reading lists the profiles (and chooses none); then each one offered is read.
  std::vector<std::string> lista;
  pliki::Porty().WybierzZListy = [&](const std::string&, const std::vector<std::string>& l, std::string&) {
    lista = l;
    return false;
  };
  std::string komunikat;
  pliki::WczytajDNiwTVR(plik.Sciezka(), komunikat);
  for (size_t i = 0; i < lista.size() && i < 4; ++i) {
    pliki::Porty().WybierzZListy = [&](const std::string&, const std::vector<std::string>&, std::string& w) {
      w = lista[i];
      return true;
    };
    const std::string przed = testy::TekstModelu();
    if (!pliki::WczytajDNiwTVR(plik.Sciezka(), komunikat) && testy::TekstModelu() != przed)
      std::abort();  // a refused file changed the model
  }
  return 0;
}
