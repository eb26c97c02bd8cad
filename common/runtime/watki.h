// Work over a range of items split into ordered pieces that run on worker threads. The pieces
// depend only on the range and on the piece count, and each piece gathers its own results, so
// joining them in piece order gives what one pass over the range gives, whatever the scheduling.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace rt {

// Threads this program may run on at once (at least 1, at most 16): the hardware threads, or
// fewer where the process is bound to some cores (taskset, a container's CPU set).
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

// Item range [od, do_) of piece k of `kawalki` over n items for work split into many small
// pieces that the threads take as they finish (IloscDrobnychKawalkow, WDrobnychKawalkach): the
// pieces shrink from about 2n/kawalki items to about n/kawalki^2, so that the threads end
// nearly together instead of waiting for the last of equal pieces (each of them an eighth of a
// thread's share). The ranges depend only on n, kawalki and k.
inline void ZakresDrobnegoKawalka(int64_t n, int32_t kawalki, int32_t k, int64_t& od, int64_t& do_) {
  const int64_t K = kawalki, KK = K * K;
  // n - floor(n (K - j)^2 / K^2): 0 at j = 0, n at j = K (in two parts, so that nothing
  // overflows for piece counts up to 2^15)
  auto granica = [&](int64_t j) {
    const int64_t r2 = (K - j) * (K - j);
    return n - ((n / KK) * r2 + (n % KK) * r2 / KK);
  };
  od = k == 0 ? 0 : granica(k);
  do_ = k + 1 >= kawalki ? n : granica(k + 1);
}

namespace detail {
// Runs pieces 0 .. kawalki - 1 of a job (uruchom(ctx, k)), piece 0 on the calling thread, which
// then takes further pieces as the other threads do, each taking the next piece not yet taken;
// all pieces have run at the return. The other threads are those kept for such work (started
// at the first job, asleep between jobs), or threads started for this job when the kept ones
// are busy with another caller's (a piece starting work of its own, or another thread's job).
void UruchomKawalki(int32_t kawalki, void (*uruchom)(void*, int32_t), void* ctx);

template <class F>
void Uruchom(int64_t n, int32_t kawalki, F& f, bool malejace = false) {
  if (kawalki <= 1) {
    if (kawalki == 1) f(0, int64_t{0}, n);
    return;
  }
  std::vector<std::exception_ptr> bledy(static_cast<size_t>(kawalki));
  auto uruchom = [&](int32_t k) {
    try {
      int64_t od = 0, do_ = 0;
      if (malejace) {
        ZakresDrobnegoKawalka(n, kawalki, k, od, do_);
      } else {
        ZakresKawalka(n, kawalki, k, od, do_);
      }
      f(k, od, do_);
    } catch (...) {
      bledy[static_cast<size_t>(k)] = std::current_exception();
    }
  };
  using U = decltype(uruchom);
  UruchomKawalki(kawalki, [](void* c, int32_t k) { (*static_cast<U*>(c))(k); }, &uruchom);
  for (const std::exception_ptr& e : bledy)
    if (e) std::rethrow_exception(e);
}
}  // namespace detail

// Runs f(k, od, do_) for every piece k (the ranges of ZakresKawalka); piece 0 on the calling
// thread, the others on worker threads, each piece on one thread, all done before the return.
// With more pieces than threads the threads take the next piece not yet taken as they finish,
// which evens out work whose cost varies by item (IloscDrobnychKawalkow); results gathered by
// piece join in piece order whatever the scheduling. An exception of a piece is thrown again
// here (the first by piece).
template <class F>
void WKawalkach(int64_t n, int32_t kawalki, F&& f) {
  detail::Uruchom(n, kawalki, f);
}

// Pieces for n items where the items' cost varies: about `naWatek` pieces a thread (each of at
// least `minimum` items on average), so that the threads taking them as they finish even their
// loads out.
int32_t IloscDrobnychKawalkow(int64_t n, int64_t minimum, int32_t naWatek = 8);

// WKawalkach with the shrinking ranges of ZakresDrobnegoKawalka, for such pieces.
template <class F>
void WDrobnychKawalkach(int64_t n, int32_t kawalki, F&& f) {
  detail::Uruchom(n, kawalki, f, true);
}

// Items 0..n-1 taken in runs of kPrzebieg, each run with the range of keys its items reach, so
// that work split by bands of keys reads only the runs that reach its band (items that lie
// near each other in order, as a calculation's usually do, then cost each band little beyond
// its own). ZakresyPrzebiegow calls zakres(i) for every item, on worker threads, and keeps each
// run's least first and greatest second key (an item with first > second reaches none);
// PrzebiegiWZakresie calls f(od, do_) for the item range of every run that reaches keys
// [a, b).
constexpr int64_t kPrzebieg = 2048;
using ZakresPrzebiegu = std::pair<int32_t, int32_t>;
template <class F>
std::vector<ZakresPrzebiegu> ZakresyPrzebiegow(int64_t n, F&& zakres) {
  std::vector<ZakresPrzebiegu> w(static_cast<size_t>((n + kPrzebieg - 1) / kPrzebieg));
  const auto ile = static_cast<int64_t>(w.size());
  WKawalkach(ile, IloscKawalkow(ile, 4), [&](int32_t, int64_t od, int64_t do_) {
    for (int64_t p = od; p < do_; ++p) {
      ZakresPrzebiegu r{INT32_MAX, -1};
      for (int64_t i = p * kPrzebieg; i < std::min(n, (p + 1) * kPrzebieg); ++i) {
        const ZakresPrzebiegu z = zakres(i);
        r.first = std::min(r.first, z.first);
        r.second = std::max(r.second, z.second);
      }
      w[static_cast<size_t>(p)] = r;
    }
  });
  return w;
}
template <class F>
void PrzebiegiWZakresie(int64_t n, const std::vector<ZakresPrzebiegu>& zakresy, int64_t a, int64_t b, F&& f) {
  for (size_t p = 0; p < zakresy.size(); ++p) {
    if (zakresy[p].second < a || zakresy[p].first >= b) continue;
    f(static_cast<int64_t>(p) * kPrzebieg, std::min(n, static_cast<int64_t>(p + 1) * kPrzebieg));
  }
}

// Items 0..n-1 in the order of their keys (klucz(i) in [0, ileKluczy); an item with a key below
// 0 is left out), the items of one key in ascending order, into `kolejnosc`; where `poczatki` is
// given it gets the first place of each key's items (ileKluczy + 1 entries). Pieces of items
// count their keys in counters of their own on worker threads, then each places its own items,
// so the order is that of one pass whatever the scheduling. Meant for keys not many more than
// the items (one piece where they are).
template <class F>
void UlozWgKluczy(int64_t n, int64_t ileKluczy, F&& klucz, std::vector<int32_t>& kolejnosc,
                  std::vector<int32_t>* poczatki = nullptr) {
  int32_t kaw = IloscKawalkow(n, 8192);
  if (int64_t{kaw} * ileKluczy > 4 * n + 1024) kaw = 1;
  const auto nk = static_cast<size_t>(ileKluczy);
  std::vector<std::vector<int32_t>> ilu(static_cast<size_t>(kaw));
  WKawalkach(n, kaw, [&](int32_t k, int64_t od, int64_t do_) {
    auto& c = ilu[static_cast<size_t>(k)];
    c.assign(nk, 0);
    for (int64_t i = od; i < do_; ++i) {
      const int64_t e = klucz(i);
      if (e >= 0) ++c[static_cast<size_t>(e)];
    }
  });
  // the first place of piece k's items of key e: after every item of the earlier keys, and of
  // the earlier pieces with key e
  if (poczatki) poczatki->assign(nk + 1, 0);
  int32_t razem = 0;
  for (size_t e = 0; e < nk; ++e) {
    if (poczatki) (*poczatki)[e] = razem;
    for (int32_t k = 0; k < kaw; ++k) {
      int32_t& m = ilu[static_cast<size_t>(k)][e];
      const int32_t ile = m;
      m = razem;
      razem += ile;
    }
  }
  if (poczatki) (*poczatki)[nk] = razem;
  kolejnosc.clear();
  kolejnosc.resize(static_cast<size_t>(razem));
  WKawalkach(n, kaw, [&](int32_t k, int64_t od, int64_t do_) {
    auto& miejsce = ilu[static_cast<size_t>(k)];
    for (int64_t i = od; i < do_; ++i) {
      const int64_t e = klucz(i);
      if (e >= 0) kolejnosc[static_cast<size_t>(miejsce[static_cast<size_t>(e)]++)] = static_cast<int32_t>(i);
    }
  });
}

}  // namespace rt
