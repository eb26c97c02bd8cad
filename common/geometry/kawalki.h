// Work over a range of items split into ordered pieces that run on worker threads. The pieces
// depend only on the range and on the piece count, and each piece gathers its own results, so
// joining them in piece order gives what one pass over the range gives, whatever the scheduling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace geo {

// Hardware threads this program may use (at least 1).
int32_t IloscWatkow();

// Pieces for n items when a piece should hold at least `minimum` of them: 1 for small ranges or
// a single core, at most one piece per thread.
int32_t IloscKawalkow(int64_t n, int64_t minimum);

// Tests: pieces as small as `minimum` whatever the callers ask, so that small data runs on
// several threads too (0 goes back to the callers' sizes).
void UstawMinimumKawalka(int64_t minimum);

// Item range [od, do_) of piece k of `kawalki` over n items.
inline void ZakresKawalka(int64_t n, int32_t kawalki, int32_t k, int64_t& od, int64_t& do_) {
  od = n * k / kawalki;
  do_ = n * (k + 1) / kawalki;
}

// Runs f(k, od, do_) for every piece k; piece 0 on the calling thread, the others on their own
// threads, all joined before the return. An exception of a piece is thrown again here.
template <class F>
void WKawalkach(int64_t n, int32_t kawalki, F&& f) {
  if (kawalki <= 1) {
    f(0, int64_t{0}, n);
    return;
  }
  std::vector<std::exception_ptr> bledy(static_cast<size_t>(kawalki));
  std::vector<std::thread> watki;
  watki.reserve(static_cast<size_t>(kawalki - 1));
  auto uruchom = [&](int32_t k) {
    try {
      int64_t od = 0, do_ = 0;
      ZakresKawalka(n, kawalki, k, od, do_);
      f(k, od, do_);
    } catch (...) {
      bledy[static_cast<size_t>(k)] = std::current_exception();
    }
  };
  for (int32_t k = 1; k < kawalki; ++k) watki.emplace_back(uruchom, k);
  uruchom(0);
  for (std::thread& w : watki) w.join();
  for (const std::exception_ptr& e : bledy)
    if (e) std::rethrow_exception(e);
}

// Memory for large lists (millions of records) that the pieces fill: from a few megabytes on,
// it is asked for in large pages where the system offers them on request, so that the first
// writes into hundreds of megabytes cost a few hundred page faults instead of a hundred
// thousand. Smaller requests go to the ordinary heap.
void* PrzydzielDuzy(size_t bajty);
void ZwolnijDuzy(void* p, size_t bajty) noexcept;

template <class T>
struct DuzyAlokator {
  using value_type = T;
  DuzyAlokator() noexcept = default;
  template <class U>
  DuzyAlokator(const DuzyAlokator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(PrzydzielDuzy(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { ZwolnijDuzy(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const DuzyAlokator<U>&) const noexcept { return true; }
};

// A vector of such memory.
template <class T>
using DuzyWektor = std::vector<T, DuzyAlokator<T>>;

// The cells of a uniform grid an item lies in: columns c1..c2, rows r1..r2 (within the grid).
struct TKomorki {
  int32_t c1 = 0, c2 = -1, r1 = 0, r2 = -1;
};

// Puts items 0..n-1 into the cells of their boxes on a grid of nx x ny cells: cell k (row-major)
// lists its items from indeksy[poczatki[k]] to indeksy[poczatki[k + 1]], in ascending order.
// Bands of rows go to worker threads (each band reads every box, writes only its own cells), so
// the lists are those of one pass whatever the scheduling.
void RozlozWKomorki(const TKomorki* pudelka, int64_t n, int32_t nx, int32_t ny,
                    std::vector<int32_t>& poczatki, DuzyWektor<int32_t>& indeksy);

}  // namespace geo
