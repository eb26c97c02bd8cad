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

}  // namespace tarvo2::indeks
