#include "pelago/surfaces/kopia_zbioru.h"

#include <vector>

#include "common/files/sekcje_tin.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

template <class T>
void KopiujListe(const std::vector<T>& z, std::vector<T>& cel) {
  if (cel.capacity() < z.size()) {
    std::vector<T>().swap(cel);
    cel.reserve(z.size());
    files::tin::DuzeStrony(cel.data(), cel.capacity() * sizeof(T));
  }
  cel.assign(z.begin(), z.end());
}

template <class T>
void PrzekazListe(std::vector<T>& porzucana, const std::vector<T>& z, std::vector<T>& cel) {
  const size_t n = z.size();
  if (!cel.empty() || cel.capacity() >= n) return;
  if (porzucana.capacity() < n || porzucana.capacity() / 2 > n) return;
  porzucana.clear();
  cel.swap(porzucana);
}

}  // namespace

void KopiujZbiorNMT(const TZbiorNMT& z, TZbiorNMT& cel) {
  if (&z == &cel) return;
  KopiujListe(z.Punkty, cel.Punkty);
  KopiujListe(z.Linie, cel.Linie);
  KopiujListe(z.Trojkaty, cel.Trojkaty);
  cel.IloscPunktow = z.IloscPunktow;
  cel.IloscLinii = z.IloscLinii;
  cel.IloscTrojkatow = z.IloscTrojkatow;
}

TZbiorNMT& ZbiorAktywny() {
  if (wlpro.AktywnyTeren == 2) return wlpro.genWSP ? WspW : WspP;
  return TEREN;
}

void PrzekazMiejsce(TZbiorNMT& porzucany, const TZbiorNMT& z, TZbiorNMT& cel) {
  if (&porzucany == &cel || &porzucany == &z) return;
  PrzekazListe(porzucany.Punkty, z.Punkty, cel.Punkty);
  PrzekazListe(porzucany.Linie, z.Linie, cel.Linie);
  PrzekazListe(porzucany.Trojkaty, z.Trojkaty, cel.Trojkaty);
}

}  // namespace pelago
