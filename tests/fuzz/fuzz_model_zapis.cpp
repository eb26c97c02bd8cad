// The model file opened, saved and opened again: whatever the loader accepts, the writer writes
// into a file that opens again into the same model (the same file written once more).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "pelago/files/model_plik.h"
#include "tests/fuzz/pelago_fuzz.h"

namespace {

// The first line where the two texts differ, for the report.
void PokazRoznice(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  for (int nr = 1;; ++nr) {
    const bool ja = static_cast<bool>(std::getline(sa, la)), jb = static_cast<bool>(std::getline(sb, lb));
    if (!ja && !jb) return;
    if (!ja || !jb || la != lb) {
      std::fprintf(stderr, "line %d: \"%s\" then \"%s\"\n", nr, ja ? la.c_str() : "<end>", jb ? lb.c_str() : "<end>");
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  fuzz::PolaczObliczenia();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".mtp");
  std::string komunikat;
  if (!pliki::WczytajProjektNMT(plik.Sciezka(), komunikat)) return 0;
  const fuzz::PlikWejscia zapis(nullptr, 0, "_zapis.mtp");
  if (!pliki::ZapiszProjektNMT(zapis.Sciezka(), komunikat)) {
    std::fprintf(stderr, "save refused: %s\n", komunikat.c_str());
    std::abort();
  }
  const std::string pierwszy = fuzz::Bajty(zapis.Sciezka());
  if (!pliki::WczytajProjektNMT(zapis.Sciezka(), komunikat)) {
    std::fprintf(stderr, "the saved file is refused: %s\n", komunikat.c_str());
    std::abort();
  }
  if (!pliki::ZapiszProjektNMT(zapis.Sciezka(), komunikat)) std::abort();
  const std::string drugi = fuzz::Bajty(zapis.Sciezka());
  if (pierwszy != drugi) {
    PokazRoznice(pierwszy, drugi);
    std::abort();  // the saved file opens into another model
  }
  return 0;
}
