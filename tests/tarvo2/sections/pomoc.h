// Shared set-up of the cross-section tests: a fresh project state and simple section builders.
#pragma once

#include <initializer_list>
#include <tuple>

#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2::test {

// The defaults let a test write only offset and elevation, as in {1, 6}, and get a blank type with
// number -1.
struct Pkt {
  float odc;
  float rze;
  char litera = ' ';
  float wartosc = 0.0f;
  int32_t numer = -1;
};

// Replaces the whole list and fills slots from 1. Points must be given in ascending offset,
// because the range is taken from the first and last one; an empty list keeps the default range.
inline void UstawListe(ListaPktPrzekroju& l, std::initializer_list<Pkt> pkt) {
  l = ListaPktPrzekroju{};
  int32_t i = 0;
  for (const Pkt& p : pkt) {
    ++i;
    l.Pkt[static_cast<size_t>(i)].Odc = p.odc;
    l.Pkt[static_cast<size_t>(i)].Rze = p.rze;
    // The type takes its value before its letter, the reverse of the order in Pkt.
    l.Pkt[static_cast<size_t>(i)].Typ = TTypNawierzchni{p.wartosc, p.litera, p.numer};
  }
  l.Ilosc = i;
  if (i > 0) {
    l.MinOdc = l.Pkt[1].Odc;
    l.MaxOdc = l.Pkt[static_cast<size_t>(i)].Odc;
  }
}

// Returns the zero-based index of the new section and keeps IloscPP equal to the table size.
// Growing the table may move its elements, so references to sections taken earlier must not be
// used afterwards.
inline int32_t DodajPrzekroj(double pik) {
  DanePrzekroju p;
  p.Pikietaz = pik;
  TabelaPP.push_back(p);
  IloscPP = static_cast<int32_t>(TabelaPP.size());
  NrBiezacegoPP = 0;
  return IloscPP - 1;
}

// A fresh project: state reset, default hooks, a flat grade line at `niweleta`.
inline void NowyStan(double niweleta = 100.0) {
  ResetujStanPrzekrojow();
  KomunikatyPrzekroje.clear();
  // Must precede the assignments below, which replace some of the defaults.
  PrzywrocDomyslnePortyPP();
  // The elevation is captured by value because the hook is called after this function has
  // returned.
  PortyPP().RzednaNiweletyGlownej = [niweleta](WynikRzednej& w, double pik) {
    w.Poprawna = true;
    w.Pik = pik;
    w.Rzedna = niweleta;
  };
  PortyPP().RzednaTerenuNiwelety = [](WynikRzednej& w, double pik) {
    w.Poprawna = false;
    w.Pik = pik;
    w.Rzedna = 0.0;
  };
  PortyPP().RzednaNiweletyNr = [](int32_t, WynikRzednej& w, double) { w.Poprawna = false; };
  PortyPP().RzednaNiweletyXYNr = [](int32_t, WynikRzednej& w, double) { w.Poprawna = false; };
  PortyPP().ZakresNiwelety = [](double& a, double& b) {
    a = -1e9;
    b = 1e9;
  };
}

}  // namespace tarvo2::test
