// A list of the model state: a dynamic array with a separate count. Appending sets the length
// to count + 1 and increments the count; emptying sets both to 0. Never hold a reference into
// the list across an append.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace pelago {

// The memory of a list whose elements are always written before they are read (a whole result
// written in place once its size is known): growing it leaves the new elements as the memory
// was, so that the first writes, not a serial zeroing, touch the pages. Only for trivially
// copyable aggregates, whose lifetime the allocation itself begins.
template <class T>
struct TBezZerowania : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TBezZerowania<U>;
  };
  TBezZerowania() = default;
  template <class U>
  TBezZerowania(const TBezZerowania<U>&) noexcept {}
  template <class U>
  void construct(U*) noexcept {
    static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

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
