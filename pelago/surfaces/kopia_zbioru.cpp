#include "pelago/surfaces/kopia_zbioru.h"

#include <vector>

#include "common/files/sekcje_tin.h"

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

}  // namespace pelago
