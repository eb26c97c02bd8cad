// The recomputation after a read, as the libraries offer it; the app may replace each step.
#include <cmath>

#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::projekt {

namespace {

// A route from the older section lacks the entry and exit cross-falls of its vertices: they are
// taken from the computed route where each vertex's curve begins and ends.
void UstawSpadkiZalomow() {
  const size_t n = std::min(ZalomyDane.size(), ZalomyTrasy.size());
  for (size_t i = 0; i < n; ++i) {
    const TZalomTrasy& t = ZalomyTrasy[i];
    if (!t.JestLuk) continue;
    const float pocz = t.JestKlotoida ? t.PikPK1 : static_cast<float>(t.PikPLK);
    const float kon = t.JestKlotoida ? t.PikKK2 : static_cast<float>(t.PikKLK);
    const TSpadkiWiersz a = OblRAM.SpadekPoprzeczny(pocz);
    const TSpadkiWiersz b = OblRAM.SpadekPoprzeczny(kon);
    TZalomDane& z = ZalomyDane[i];
    z.SpadekNajazdL = a.SpadekL;
    z.SpadekNajazdP = a.SpadekP;
    z.SpadekZjazdL = b.SpadekL;
    z.SpadekZjazdP = b.SpadekP;
    z.KopiujNajazd = std::fabs(a.SpadekL - b.SpadekL) < 0.1f && std::fabs(a.SpadekP - b.SpadekP) < 0.1f;
  }
}

void PrzeliczTraseDomyslnie(bool staraTrasa) {
  if (ZalomyDane.empty()) return;
  if (staraTrasa) {
    for (auto& z : ZalomyDane) {
      z.WydluzDoKlotoidy1 = z.WydluzDoKlotoidy2 = z.KopiujNajazd = 1;
      z.Rampa1 = z.Rampa2 = NieZadano;
    }
    OblTrasa.ObliczTrasePoWczytaniu();
    UstawSpadkiZalomow();
  }
  OblTrasa.ObliczTrase();
}

void PrzeliczPrzekrojeDomyslnie() {
  if (TabelaPP.empty()) return;
  WynikObliczenPP wynik;
  OblPP.ObliczPrzekroje(0, wynik);
}

}  // namespace

HakiProjektu Haki = [] {
  HakiProjektu h;
  h.PrzeliczNiwelety = [] { PrzeliczNiwelety(); };
  h.PrzeliczTrase = PrzeliczTraseDomyslnie;
  h.PrzeliczPrzekroje = PrzeliczPrzekrojeDomyslnie;
  return h;
}();

}  // namespace tarvo2::projekt
