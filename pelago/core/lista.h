// A list of the model state: a dynamic array with a separate count. Appending sets the length
// to count + 1 and increments the count; emptying sets both to 0. Never hold a reference into
// the list across an append.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pelago {

// A: the memory of the array.
template <class T, class A = std::allocator<T>>
struct TLista {
  std::vector<T, A> Dane;
  int32_t Ilosc = 0;

  int32_t Dodaj(const T& e) {
    Dane.resize(static_cast<std::size_t>(Ilosc) + 1);
    Dane[static_cast<std::size_t>(Ilosc)] = e;
    return Ilosc++;
  }
  void Oproznij() {
    Dane.clear();
    Ilosc = 0;
  }
  bool Pusta() const { return Ilosc == 0; }
  bool Spojna() const { return Ilosc == static_cast<int32_t>(Dane.size()); }
  T& operator[](int32_t i) { return Dane[static_cast<std::size_t>(i)]; }
  const T& operator[](int32_t i) const { return Dane[static_cast<std::size_t>(i)]; }
  auto begin() { return Dane.begin(); }
  auto end() { return Dane.begin() + Ilosc; }
  auto begin() const { return Dane.begin(); }
  auto end() const { return Dane.begin() + Ilosc; }
};

}  // namespace pelago
