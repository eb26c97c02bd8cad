// Binary search on the chainages of the computed route (internal to the route computation).
//
// On a computed route the Single chainages never decrease along the table:
//   PikKK2(i-1) <= PikPK1(i) <= PikKK1(i) <= PikPK2(i) <= PikKK2(i).
// So the vertices whose closed curve range [PikPK1, PikKK2] holds a chainage form one run of the
// table, and so do the straights whose range [PikKK2(i-1), PikPK1(i)] holds it. The lookups visit
// only that run, in table order, and keep "the last match wins" of a scan over all vertices.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/alignment/przebieg.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2::indeks {

// Index of the first element whose key is not below s (key(e) >= s), keys non-decreasing.
template <typename T, typename Klucz>
size_t PierwszyNieMniejszy(const std::vector<T>& v, double s, Klucz klucz) {
  auto it = std::partition_point(v.begin(), v.end(),
                                 [&](const T& e) { return static_cast<double>(klucz(e)) < s; });
  return static_cast<size_t>(it - v.begin());
}

// Index of the first element whose key is above s.
template <typename T, typename Klucz>
size_t PierwszyWiekszy(const std::vector<T>& v, double s, Klucz klucz) {
  auto it = std::partition_point(v.begin(), v.end(),
                                 [&](const T& e) { return static_cast<double>(klucz(e)) <= s; });
  return static_cast<size_t>(it - v.begin());
}

// Vertices [od, do_) whose closed curve range [PikPK1, PikKK2] may hold s.
inline void ZalomyWokol(double s, size_t& od, size_t& do_) {
  const auto& z = ZalomyTrasy;
  od = PierwszyNieMniejszy(z, s, [](const TZalomTrasy& e) { return e.PikKK2; });
  do_ = PierwszyWiekszy(z, s, [](const TZalomTrasy& e) { return e.PikPK1; });
  if (do_ < od) do_ = od;
}

// Straights i in [od, do_) (i >= 1, between vertex i-1 and i) whose closed range
// [PikKK2(i-1), PikPK1(i)] may hold s.
inline void ProsteWokol(double s, size_t& od, size_t& do_) {
  const auto& z = ZalomyTrasy;
  od = std::max<size_t>(1, PierwszyNieMniejszy(z, s, [](const TZalomTrasy& e) { return e.PikPK1; }));
  // i - 1 < first j with PikKK2(j) > s
  do_ = std::min(z.size(), PierwszyWiekszy(z, s, [](const TZalomTrasy& e) { return e.PikKK2; }) + 1);
  if (do_ < od) do_ = od;
}

// Tarvo2's vertex record as the shared queries read it (common/alignment/przebieg.h).
struct PolaZalomu {
  using Z = TZalomTrasy;
  static bool Luk(const Z& z) { return z.JestLuk != 0; }
  static bool Klotoida(const Z& z) { return z.JestKlotoida != 0; }
  static bool Prawy(const Z& z) { return z.ZakretWPrawo != 0; }
  static bool Odwr1(const Z& z) { return z.Klotoida1Odwr != 0; }
  static bool Odwr2(const Z& z) { return z.Klotoida2Odwr != 0; }
  static double PK1(const Z& z) { return z.PikPK1; }
  static double KK1(const Z& z) { return z.PikKK1; }
  static double PK2(const Z& z) { return z.PikPK2; }
  static double KK2(const Z& z) { return z.PikKK2; }
  static geo::Punkt PunktPK1(const Z& z) { return {z.PunktPK1.x, z.PunktPK1.y}; }
  static geo::Punkt PunktKK2(const Z& z) { return {z.PunktKK2.x, z.PunktKK2.y}; }
  static geo::Punkt Srodek(const Z& z) { return {z.Srodek.x, z.Srodek.y}; }
  static double R(const Z& z) { return z.R; }
  static double KatPoczatku(const Z& z) { return z.KatPoczatku; }
  static double KatKonca(const Z& z) { return z.KatKonca; }
  static double Kierunek1(const Z& z) { return z.KierunekPK1; }
  static double Kierunek2(const Z& z) { return z.KierunekKK2; }
  static double A1(const Z& z) { return z.Klotoida1.A; }
  static double A2(const Z& z) { return z.Klotoida2.A; }
  static double L2(const Z& z) { return z.Klotoida2.L; }
};

// The part of the computed route holding s.
inline tras::MiejsceNaPik MiejsceNaPik(double s) {
  size_t k0 = 0, k1 = 0, p0 = 0, p1 = 0;
  ZalomyWokol(s, k0, k1);
  ProsteWokol(s, p0, p1);
  return tras::MiejsceNaPikTrasy<PolaZalomu>(ZalomyTrasy, s, k0, k1, p0, p1);
}

}  // namespace tarvo2::indeks
