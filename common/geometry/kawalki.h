// Work over a range of items split into ordered pieces that run on worker threads. The pieces
// depend only on the range and on the piece count, and each piece gathers its own results, so
// joining them in piece order gives what one pass over the range gives, whatever the scheduling.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <thread>
#include <type_traits>
#include <utility>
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
// at the first job, waiting between jobs: starting threads costs about a millisecond a call on
// some machines), or threads started for this job when the kept ones are busy with another
// caller's (a piece starting work of its own, or another thread's job).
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

// Memory for large lists (millions of records) that the pieces fill: from a few megabytes on,
// it is asked for in large pages where the system offers them on request, so that the first
// writes into hundreds of megabytes cost a few hundred page faults instead of a hundred
// thousand. Smaller requests go to the ordinary heap.
// Freed large blocks are kept (up to 512 MB) for the next requests they hold, so that a
// repeated calculation, or the next step of one, reuses memory already brought in; a request
// that no kept block holds gets their pages moved into its own block before fresh ones.
// OddajZapasPamieci gives them back to the system.
void* PrzydzielDuzy(size_t bajty);
void ZwolnijDuzy(void* p, size_t bajty) noexcept;
void OddajZapasPamieci();

// Brings in, on worker threads, the ordinary heap's free memory at its top for the next
// `bajty` bytes of requests (the heap grown first where its top is short): a calculation that is
// about to ask for lists one after another on one thread then does not stop at the first write
// into every new page. Nothing where the system cannot bring pages in without writing.
void PrzygotujSterte(size_t bajty);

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

// The same memory for lists that the code fills whole once they have their size: elements that
// resizing adds are default-initialised, which for plain records and numbers leaves them unset
// (a list of millions of records otherwise is written with zeros on one thread first, only to
// be written again on all of them).
template <class T>
struct DuzyAlokatorNiezerowany : DuzyAlokator<T> {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = DuzyAlokatorNiezerowany<U>;
  };
  DuzyAlokatorNiezerowany() noexcept = default;
  template <class U>
  DuzyAlokatorNiezerowany(const DuzyAlokatorNiezerowany<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
template <class T>
using DuzyWektorNiezerowany = std::vector<T, DuzyAlokatorNiezerowany<T>>;

// Takes the first page faults of [p, p + bajty) on worker threads (for ranges from a quarter
// of a megabyte on), so that a later fill by one thread does not stop at every new page. It
// writes into the memory: the range must hold no object yet (a vector's room beyond its size).
// `naTymWatku`: on the calling thread only (a thread of its own that prepares memory while
// others compute).
void PrzygotujStrony(void* p, size_t bajty, bool naTymWatku = false);

// The same on the calling thread by asking the system to bring the pages in, without writing
// into them, so that other threads may fill the range meanwhile (a thread of its own preparing
// a list that the calculation starts writing before it is done). False, doing nothing, where
// the system cannot: the pages then come in as they are written.
bool PrzygotujStronyBezZapisu(void* p, size_t bajty);

// Room for n elements in an ordinary vector that will be filled to about that size, its new
// pages brought in on worker threads first (a list of hundreds of thousands of records
// otherwise stops at a page fault every 4 kB on the thread that fills it).
template <class T, class A>
void ZarezerwujDuzo(std::vector<T, A>& v, size_t n) {
  if (n <= v.capacity()) return;
  v.reserve(n);
  PrzygotujStrony(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

// Sets the size of v to n, its new elements value-initialised (for DuzyWektorNiezerowany: left
// unset where they are plain records), with the memory's new pages brought in on worker threads
// first.
template <class T, class A>
void ZmienRozmiar(std::vector<T, A>& v, size_t n) {
  if (n > v.capacity()) {
    v.reserve(n);
    PrzygotujStrony(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
  }
  v.resize(n);
}

// The cells of a uniform grid an item lies in: columns c1..c2, rows r1..r2 (within the grid).
struct TKomorki {
  int32_t c1 = 0, c2 = -1, r1 = 0, r2 = -1;
};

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

// Puts items 0..n-1 into the cells of their boxes (pudelko(i) gives item i's TKomorki) on a
// grid of nx x ny cells: cell k (row-major) lists its items from indeksy[poczatki[k]] to
// indeksy[poczatki[k + 1]], in ascending order. The boxes are worked out in pieces, then bands
// of rows go to worker threads (each band reads the boxes and writes only its own cells), so
// the lists are those of one pass whatever the scheduling. A band reads only the runs of items
// whose rows reach it (items that lie near each other in order, as a calculation's usually
// do, then cost each band little beyond its own).
template <class F>
void RozlozWKomorki(int64_t n, int32_t nx, int32_t ny, F&& pudelko, DuzyWektor<int32_t>& poczatki,
                    DuzyWektorNiezerowany<int32_t>& indeksy) {
  const size_t nk = static_cast<size_t>(nx) * static_cast<size_t>(ny);
  DuzyWektor<TKomorki> pud;
  ZmienRozmiar(pud, static_cast<size_t>(n));
  // (the rows of each run of items)
  const std::vector<ZakresPrzebiegu> wiersze = ZakresyPrzebiegow(n, [&](int64_t i) {
    const TKomorki b = pudelko(i);
    pud[static_cast<size_t>(i)] = b;
    return ZakresPrzebiegu{b.r1, b.r2};
  });
  poczatki.clear();
  ZmienRozmiar(poczatki, nk + 1);
  const int32_t pasy = static_cast<int32_t>(std::min<int64_t>(IloscKawalkow(n, 8192), ny));
  // f(item, row, first column, last column) for the rows of band k.
  auto wPasie = [&](int32_t k, auto&& f) {
    const int32_t ra = static_cast<int32_t>(int64_t{ny} * k / pasy);
    const int32_t rb = static_cast<int32_t>(int64_t{ny} * (k + 1) / pasy);
    PrzebiegiWZakresie(n, wiersze, ra, rb, [&](int64_t od, int64_t do_) {
      for (int64_t i = od; i < do_; ++i) {
        const TKomorki& b = pud[static_cast<size_t>(i)];
        const int32_t r1 = b.r1 > ra ? b.r1 : ra, r2 = b.r2 < rb - 1 ? b.r2 : rb - 1;
        for (int32_t r = r1; r <= r2; ++r) f(i, r, b.c1, b.c2);
      }
    });
  };
  // Counts per cell, kept one place further on (so that the running sum gives the starts).
  WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
    wPasie(k, [&](int64_t, int32_t r, int32_t c1, int32_t c2) {
      int32_t* w = poczatki.data() + static_cast<size_t>(r) * static_cast<size_t>(nx) + 1;
      for (int32_t c = c1; c <= c2; ++c) ++w[c];
    });
  });
  for (size_t k = 1; k <= nk; ++k) poczatki[k] += poczatki[k - 1];
  indeksy.clear();
  ZmienRozmiar(indeksy, static_cast<size_t>(poczatki[nk]));
  DuzyWektorNiezerowany<int32_t> kursor;
  ZmienRozmiar(kursor, nk);
  std::copy(poczatki.begin(), poczatki.end() - 1, kursor.begin());
  WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
    wPasie(k, [&](int64_t i, int32_t r, int32_t c1, int32_t c2) {
      int32_t* w = kursor.data() + static_cast<size_t>(r) * static_cast<size_t>(nx);
      for (int32_t c = c1; c <= c2; ++c) indeksy[static_cast<size_t>(w[c]++)] = static_cast<int32_t>(i);
    });
  });
}

// Items 0..n-1 in the order of their keys (klucz(i) in [0, ileKluczy); an item with a key below
// 0 is left out), the items of one key in ascending order, into `kolejnosc`; where `poczatki` is
// given it gets the first place of each key's items (ileKluczy + 1 entries). Pieces of items
// count their keys in counters of their own on worker threads, then each places its own items,
// so the order is that of one pass whatever the scheduling. Meant for keys not many more than
// the items (one piece where they are).
template <class F>
void UlozWgKluczy(int64_t n, int64_t ileKluczy, F&& klucz, DuzyWektorNiezerowany<int32_t>& kolejnosc,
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
  ZmienRozmiar(kolejnosc, static_cast<size_t>(razem));
  WKawalkach(n, kaw, [&](int32_t k, int64_t od, int64_t do_) {
    auto& miejsce = ilu[static_cast<size_t>(k)];
    for (int64_t i = od; i < do_; ++i) {
      const int64_t e = klucz(i);
      if (e >= 0) kolejnosc[static_cast<size_t>(miejsce[static_cast<size_t>(e)]++)] = static_cast<int32_t>(i);
    }
  });
}

}  // namespace geo
