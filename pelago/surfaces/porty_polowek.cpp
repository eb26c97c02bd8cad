/*
 * Holds the one set of half-section and profile editor hooks, built with stand-alone defaults on
 * first use and restored whole by the reset.
 */
#include "pelago/surfaces/porty_polowek.h"

namespace pelago {

namespace {

TPortyPolowek Domyslne() {
  TPortyPolowek p;
  // Zero triangles added, so a caller summing the answers still gets a correct count.
  p.NalozPolowke = [](const TLiniaPrzekroju&, const TLiniaPrzekroju&, char, const DefinicjaPolowki&,
                      float, float, double, double, double, double) { return 0; };
  p.EdytujDefinicje = [] {};
  p.RysujPasySkarp = [](int32_t) {};
  p.DodajNiweleteXYRO = [] { return false; };
  p.EdytujNiwelete = [] { return false; };
  p.WczytajNiweleteTVR = [] { return std::string("Anulowano wczytanie danych niwelety."); };
  p.RaportElementyTrasySkrocony = [] {};
  return p;
}

}  // namespace

TPortyPolowek& PortyPolowek() {
  static TPortyPolowek p = Domyslne();
  return p;
}

void ResetujPortyPolowek() { PortyPolowek() = Domyslne(); }

}  // namespace pelago
