/*
 * Shares one model set's lists with another, and picks the set to make current from the settings
 * in wlpro.
 */
#include "pelago/surfaces/kopia_zbioru.h"

#include "pelago/core/zmienne.h"

namespace pelago {

void KopiujZbiorNMT(const TZbiorNMT& z, TZbiorNMT& cel) {
  if (&z == &cel) return;
  cel.Punkty.Wspoldziel(z.Punkty);
  cel.Linie.Wspoldziel(z.Linie);
  cel.Trojkaty.Wspoldziel(z.Trojkaty);
  cel.KonceWlasne.Wspoldziel(z.KonceWlasne);
  cel.RogiWlasne.Wspoldziel(z.RogiWlasne);
  // Sharing the lists does not carry these separate counts over.
  cel.IloscPunktow = z.IloscPunktow;
  cel.IloscLinii = z.IloscLinii;
  cel.IloscTrojkatow = z.IloscTrojkatow;
}

TZbiorNMT& ZbiorAktywny() {
  if (wlpro.AktywnyTeren == 2) return wlpro.genWSP ? WspW : WspP;
  return TEREN;
}

}  // namespace pelago
