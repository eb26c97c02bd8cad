// What the fuzz targets of Pelago's readers share: a clean model before each input, the
// computations the program's windows hook into the model loader, and the input as a file of
// this process (the readers take a path).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "pelago/core/niweleta_obl.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/rondo_w.h"
#include "tests/fuzz/plik_wejscia.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::fuzz {

using ::drogi_fuzz::PlikWejscia;

// The whole file as bytes ("" when it cannot be read).
inline std::string Bajty(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A new model with the hooks of the window-less program (the tests' clean model).
inline void CzystyModel() { testy::CzystyModel(); }

// What the main window connects before a model file is opened: the profile elements, the band
// corners and the roundabouts computed again from what the file stores.
inline void PolaczObliczenia() {
  pliki::PortyPlikow& p = pliki::Porty();
  p.ObliczElementyXYRO = [](NiweletaXYRO& n) { ObliczElementyXYRO(n); };
  p.PrzeliczGenLinia = [](TGenLinia& g) {
    g = GLin.ObliczNarozniki(g);
    g.Zaznaczony = 0;
  };
  p.PrzeliczGenLuk = [](TGenLuk& g) {
    g = GLuk.ObliczNarozniki(g);
    g.Zaznaczony = 0;
  };
  p.ObliczRondo = [](TRondo& r) { GenRondo.ObliczRondo(r, r); };
  p.ObliczRondoW = [](TRondoW& r) { ObliczZapisaneRondoW(r); };
  p.ObliczRonda = [] { ObliczRondaW(); };
}

// A profile import of a project file of Tarvo2 (`czytaj`: the import's reader) over any bytes,
// as the profile editor runs it: the first reading lists the file's profiles (and chooses none),
// then each one offered is chosen in turn and read into the current profile, or refused without
// a change of the model.
inline int KazdyProfilZListy(bool (*czytaj)(const std::string&, std::string&), const uint8_t* dane,
                             size_t rozmiar) {
  CzystyModel();
  PolaczObliczenia();
  const PlikWejscia plik(dane, rozmiar, ".tvr");
  std::vector<std::string> lista;
  pliki::Porty().WybierzZListy = [&](const std::string&, const std::vector<std::string>& l, std::string&) {
    lista = l;
    return false;
  };
  std::string komunikat;
  czytaj(plik.Sciezka(), komunikat);
  for (size_t i = 0; i < lista.size() && i < 4; ++i) {
    pliki::Porty().WybierzZListy = [&](const std::string&, const std::vector<std::string>&, std::string& w) {
      w = lista[i];
      return true;
    };
    const std::string przed = testy::TekstModelu();
    if (!czytaj(plik.Sciezka(), komunikat) && testy::TekstModelu() != przed)
      std::abort();  // a refused file changed the model
  }
  return 0;
}

}  // namespace pelago::fuzz
