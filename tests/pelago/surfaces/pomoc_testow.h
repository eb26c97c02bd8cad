// Fixtures of the TIN tests: a clean model state and point sets.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago::testy {

inline void CzystyModel() {
  PrzywrocDomyslnePortyZm();
  ZmienneProg.DaneDomyslne();
  ResetujPortyNMT();
}

// Two sets hold the same model: the same points, and lines and triangles with the same numbers
// and flags and the same ends and corners, wherever each set keeps them.
inline bool TenSamModel(const TZbiorNMT& a, const TZbiorNMT& b) {
  if (!(a.Punkty == b.Punkty) || a.Linie.size() != b.Linie.size() ||
      a.Trojkaty.size() != b.Trojkaty.size())
    return false;
  for (size_t i = 0; i < a.Linie.size(); ++i) {
    TLiniaNMT x = a.Linie[i], y = b.Linie[i];
    if (!(a.Konce(x) == b.Konce(y))) return false;
    x.Wlasne = y.Wlasne = -1;
    if (!(x == y)) return false;
  }
  for (size_t i = 0; i < a.Trojkaty.size(); ++i) {
    TTrojkatNMT x = a.Trojkaty[i], y = b.Trojkaty[i];
    if (!(a.Rogi(x) == b.Rogi(y))) return false;
    x.Wlasne = y.Wlasne = -1;
    if (!(x == y)) return false;
  }
  return true;
}

inline TPunktNMT Pkt(double x, double y, double z) {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

inline std::vector<TPunktNMT> Losowe(int n, double bok, uint32_t ziarno) {
  std::mt19937 g(ziarno);
  std::uniform_real_distribution<double> u(0.0, bok), z(100.0, 110.0);
  std::vector<TPunktNMT> v;
  for (int i = 0; i < n; ++i) {
    const double x = u(g), y = u(g);
    v.push_back(Pkt(x, y, z(g)));
  }
  return v;
}

// A square grid with equal distances, rows in order.
inline std::vector<TPunktNMT> Siatka(int n, double krok) {
  std::vector<TPunktNMT> v;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) v.push_back(Pkt(i * krok, j * krok, 100.0 + 0.1 * i + 0.05 * j));
  }
  return v;
}

inline void UstawPunkty(TZbiorNMT& z, const std::vector<TPunktNMT>& v) {
  z.Oproznij();
  for (const auto& p : v) z.DodajPunkt(p);
}

// A user line between two points of the set, as break-line insertion stores it.
inline void DodajLinieUzytkownika(TZbiorNMT& z, int32_t a, int32_t b) {
  TLiniaNMT l;
  l.PunktA = a;
  l.PunktB = b;
  z.KonceZPunktow(l);
  l.Uzytkownika = 1;
  l.Numer = z.IloscLinii;
  z.DodajLinie(l);
}

}  // namespace pelago::testy
