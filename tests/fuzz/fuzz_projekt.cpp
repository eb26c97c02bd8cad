// The project reader over any bytes: it reads or refuses, never crashes, hangs or leaks, and a
// project it reads writes out a file that reads again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/cp1250.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/obrysy_kraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::projekt;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  if (!OdczytajProjektZTekstu(bajty, "fuzz.tvr").Ok) return 0;
  // the outlines of the project's kerbs and pavements, as its sections draw them
  for (const auto& k : tarvo2::KatalogKraweznikow) {
    tarvo2::CzesciKraweznika(k);
    tarvo2::LiniaCieciaL(k, k.dy);
    tarvo2::LiniaCieciaP(k, k.dy);
  }
  for (size_t i = 0; i < tarvo2::KatalogNawierzchni.size(); ++i)
    tarvo2::ObrysNawierzchni(static_cast<int32_t>(i), 0.0f, 100.0f, 3.5f, 100.07f, -1.0f);
  // the extents of the placed blocks: every command line of their definitions parsed
  using tarvo2::bloki::ZakresBlokuWTekscie;
  for (const auto& b : tarvo2::BlokiN) ZakresBlokuWTekscie(tarvo2::DefinicjeBlokowN, b.Nazwa, nullptr);
  for (const auto& b : tarvo2::BlokiPP) ZakresBlokuWTekscie(tarvo2::DefinicjeBlokowPP, b.Nazwa, nullptr);
  const std::string zapis = ZbudujProjekt().Tekst();
  const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(zapis), "zapis.tvr");
  if (!w.Ok) std::abort();  // a project read must save into a file that opens again
  return 0;
}
