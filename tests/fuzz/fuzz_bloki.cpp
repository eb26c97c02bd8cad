// The block library reader of Tarvo2 over any bytes, as a library file is listed and its blocks
// taken: the file refused with its reason (and no lines), or every block of it listed, read,
// copied into a library text and measured there.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tarvo2/dxf/bloki.h"
#include "tests/fuzz/plik_wejscia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::bloki;
  const drogi_fuzz::PlikWejscia plik(dane, rozmiar, ".blk");
  std::vector<std::string> linie;
  std::string blad;
  if (!CzytajPlikBlokow(plik.Sciezka(), linie, blad)) {
    if (blad.empty() || !linie.empty()) std::abort();  // a refusal says why and gives no lines
    return 0;
  }
  std::vector<std::string> tekst;
  for (const WpisPlikuBlokow& w : BlokiPliku(linie)) {
    DaneBlok d;
    CzytajBlokZLinii(linie, w.Nazwa, d, nullptr);
    KopiujBlokZLinii(linie, w.Nazwa, tekst);
    DaneBlokWpis wpis;
    ZnajdzBlok(tekst, w.Nazwa, wpis);
    KomendyBloku(tekst, wpis);
    ZakresBlokuWTekscie(tekst, w.Nazwa, nullptr);
  }
  return 0;
}
