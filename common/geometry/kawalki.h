// Work over a range of items split into ordered pieces that run on worker threads. The pieces
// depend only on the range and on the piece count, and each piece gathers its own results, so
// joining them in piece order gives what one pass over the range gives, whatever the scheduling.
#pragma once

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

}  // namespace geo
