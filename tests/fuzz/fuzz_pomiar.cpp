// The survey text import over any bytes, as the point-import dialog runs it: the preview, the
// test against the existing ground and the points entered, with the default columns (description,
// easting, northing, level; blank-separated, both outlier tests) and with three tab-separated
// columns and a level range.
#include <cstdint>
#include <string>
#include <vector>

#include "pelago/surfaces/wczytanie_danych.h"
#include "tests/fuzz/pelago_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace pelago;
  fuzz::CzystyModel();
  const fuzz::PlikWejscia plik(dane, rozmiar, ".txt");
  TUstawieniaWczytania u;
  u.AutoXY = u.AutoZ = true;
  TUstawieniaWczytania t;
  t.Separator = "[tab]";
  t.Dane4 = false;
  t.KolX = 1;
  t.KolY = 2;
  t.KolZ = 3;
  t.ZZakresu = true;
  t.RzednaOd = "-5,5";
  t.RzednaDo = "1e3";
  t.ZmienZ = true;
  for (const TUstawieniaWczytania* ust : {&u, &t}) {
    TWczytanieDanychLogika L;
    L.Nowy();
    L.UstawPlik(plik.Sciezka());
    TWynikWczytania w;
    std::vector<std::string> linie;
    L.CzytajPodglad(plik.Sciezka(), linie, w);
    if (linie.size() > 3) TWczytanieDanychLogika::ZgadnijSeparator(linie[3], ust->Separator);
    L.TestujDane(1, *ust, true, w);
    L.WprowadzDane(1, *ust, w);
    InfoWczytanych(1);
  }
  return 0;
}
