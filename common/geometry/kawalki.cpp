#include "common/geometry/kawalki.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace geo {

int32_t IloscWatkow() {
  const unsigned n = std::thread::hardware_concurrency();
  return static_cast<int32_t>(std::clamp(n, 1u, 16u));
}

namespace {
std::atomic<int64_t> wymuszoneMinimum{0};
}  // namespace

void UstawMinimumKawalka(int64_t minimum) { wymuszoneMinimum = minimum; }

int32_t IloscKawalkow(int64_t n, int64_t minimum) {
  if (wymuszoneMinimum > 0) minimum = wymuszoneMinimum;
  if (minimum < 1) minimum = 1;
  const int64_t k = std::min<int64_t>(IloscWatkow(), n / minimum);
  return static_cast<int32_t>(std::max<int64_t>(k, 1));
}

namespace {
// A large page of the system, and addresses or sizes rounded down or up to whole ones.
constexpr uintptr_t kDuzaStrona = uintptr_t{2} << 20;
constexpr uintptr_t WDolDoStrony(uintptr_t a) { return a & ~(kDuzaStrona - 1); }
constexpr uintptr_t WGoreDoStrony(uintptr_t a) { return WDolDoStrony(a + kDuzaStrona - 1); }

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// The heap from where its large pages start, and the end they were last asked for up to.
std::mutex blokadaSterty;
uintptr_t odSterty = 0, doSterty = 0;

// Asks for large pages over the heap as far as it has grown (whole 2 MB pages only; a hint:
// without them the memory works the same).
void DuzeStronySterty() {
  std::lock_guard<std::mutex> blokada(blokadaSterty);
  const uintptr_t koniec = WDolDoStrony(reinterpret_cast<uintptr_t>(sbrk(0)));
  if (odSterty == 0 || koniec <= doSterty) return;
  const uintptr_t od = std::max(odSterty, doSterty);
  madvise(reinterpret_cast<void*>(od), koniec - od, MADV_HUGEPAGE);
  doSterty = koniec;
}
#else
void DuzeStronySterty() {}
#endif

// The ordinary heap keeps what is freed for the next requests instead of giving it back to
// the system at once (requests up to 32 MB from the heap, its top trimmed only beyond 1 GB,
// grown 64 MB at a time): a calculation's steps free and ask for lists of megabytes one after
// another, and memory given back is brought in again page by page, each first write a page
// fault (about 11 microseconds each on this machine). The worker threads take their memory
// from the one heap too, and the heap is given large pages as it grows (each first write into
// 2 MB then costs one fault instead of 512; the scratch lists of a generation of 100,000 points
// took about 10,000 faults before). Set once, at the first list or job of the pieces;
// OddajZapasPamieci gives the heap's free memory back as well.
void UstawSterte() {
  [[maybe_unused]] static const bool raz = [] {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_ARENA_MAX, 1);
#if defined(MADV_HUGEPAGE)
    {
      std::lock_guard<std::mutex> blokada(blokadaSterty);
      odSterty = WGoreDoStrony(reinterpret_cast<uintptr_t>(sbrk(0)));
    }
    // the heap grown ahead (by the top pad), then its new part given large pages
    void* volatile naprzod = malloc(size_t{16} << 20);
    free(naprzod);
    DuzeStronySterty();
#endif
#endif
    return true;
  }();
  DuzeStronySterty();
}
}  // namespace

namespace detail {
namespace {
// Waits up to `kCzuwanie` for `gotowe()` without giving the core up (a thread put to sleep
// and woken by another takes from a tenth to half a millisecond to run again on some machines,
// which a calculation of many short parallel steps pays at every step); false when it did not
// come.
constexpr auto kCzuwanie = std::chrono::microseconds(2000);
template <class F>
bool Czuwaj(F&& gotowe) {
  const auto koniec = std::chrono::steady_clock::now() + kCzuwanie;
  for (uint32_t i = 1;; ++i) {
    if (gotowe()) return true;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    if (i % 64 == 0 && std::chrono::steady_clock::now() >= koniec) return false;
  }
}

// Threads kept for the pieces of jobs: IloscWatkow() - 1 of them, started at the first job,
// waiting between jobs (awake for a short while after each, then asleep). One job at a time
// (`zajeta`); never destroyed, so that a job at the program's exit still finds them.
struct Pula {
  struct Zadanie {
    void (*uruchom)(void*, int32_t);
    void* ctx;
    int32_t kawalki;
    std::atomic<int32_t> nastepny{1};
    std::atomic<int32_t> przylaczone{0};  // threads working on it (joined under m)
  };
  std::atomic<bool> zajeta{false};
  std::mutex m;
  std::condition_variable praca, koniec;
  Zadanie* biezace = nullptr;
  std::atomic<uint64_t> pokolenie{0};  // changed under m
  bool uruchomiona = false;

  static void Pracuj(Zadanie& z) {
    for (int32_t k = z.nastepny.fetch_add(1, std::memory_order_relaxed); k < z.kawalki;
         k = z.nastepny.fetch_add(1, std::memory_order_relaxed))
      z.uruchom(z.ctx, k);
  }
  void Watek() {
    uint64_t widziane = 0;
    for (;;) {
      Czuwaj([&] { return pokolenie.load(std::memory_order_acquire) != widziane; });
      Zadanie* z = nullptr;
      {
        std::unique_lock<std::mutex> l(m);
        praca.wait(l, [&] { return pokolenie.load(std::memory_order_relaxed) != widziane; });
        widziane = pokolenie.load(std::memory_order_relaxed);
        z = biezace;
        if (!z) continue;
        z->przylaczone.fetch_add(1, std::memory_order_relaxed);
      }
      Pracuj(*z);
      // (nothing of the job is touched after the last thread leaves it: its caller may return)
      if (z->przylaczone.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::lock_guard<std::mutex> l(m);
        koniec.notify_all();
      }
    }
  }
};
Pula& PulaWatkow() {
  static Pula* p = new Pula;
  return *p;
}
}  // namespace

namespace {
// The job on the kept threads; false, running nothing, when they are busy (also for a piece of
// the running job, on whatever thread).
bool WPuli(Pula::Zadanie& z) {
  Pula& p = PulaWatkow();
  bool wolna = false;
  if (!p.zajeta.compare_exchange_strong(wolna, true, std::memory_order_acquire)) return false;
  struct Zwolnij {
    Pula& p;
    ~Zwolnij() { p.zajeta.store(false, std::memory_order_release); }
  } zwolnij{p};
  if (!p.uruchomiona) {
    // the first kept thread starts the others, so that this one goes to work at once (a
    // thread's start costs a quarter of a millisecond on some machines); threads that come
    // later join the job still running or wait for the next
    if (IloscWatkow() > 1) {
      std::thread([&p] {
        for (int32_t t = 2; t < IloscWatkow(); ++t) std::thread([&p] { p.Watek(); }).detach();
        p.Watek();
      }).detach();
    }
    p.uruchomiona = true;
  }
  {
    std::lock_guard<std::mutex> l(p.m);
    p.biezace = &z;
    p.pokolenie.fetch_add(1, std::memory_order_release);
  }
  p.praca.notify_all();
  z.uruchom(z.ctx, 0);
  Pula::Pracuj(z);
  {
    std::lock_guard<std::mutex> l(p.m);
    p.biezace = nullptr;  // no thread joins from here on
  }
  auto koniec = [&] { return z.przylaczone.load(std::memory_order_acquire) == 0; };
  if (!Czuwaj(koniec)) {
    std::unique_lock<std::mutex> l(p.m);
    p.koniec.wait(l, koniec);
  }
  return true;
}
}  // namespace

void UruchomKawalki(int32_t kawalki, void (*uruchom)(void*, int32_t), void* ctx) {
  UstawSterte();
  Pula::Zadanie z;
  z.uruchom = uruchom;
  z.ctx = ctx;
  z.kawalki = kawalki;
  if (WPuli(z)) return;
  // threads of its own, as many as there are threads for work
  const int32_t watki = std::max(1, std::min(IloscWatkow(), kawalki));
  std::vector<std::thread> w;
  w.reserve(static_cast<size_t>(watki - 1));
  for (int32_t t = 1; t < watki; ++t) w.emplace_back([&z] { Pula::Pracuj(z); });
  uruchom(ctx, 0);
  Pula::Pracuj(z);
  for (std::thread& t : w) t.join();
}
}  // namespace detail

int32_t IloscDrobnychKawalkow(int64_t n, int64_t minimum, int32_t naWatek) {
  if (wymuszoneMinimum > 0) minimum = wymuszoneMinimum;
  if (minimum < 1) minimum = 1;
  const int64_t k = std::min<int64_t>(int64_t{IloscWatkow()} * std::max(naWatek, 1), n / minimum);
  return static_cast<int32_t>(std::max<int64_t>(k, 1));
}

namespace {
// From this size on a request gets its own mapping advised for large pages.
constexpr size_t kDuzy = size_t{4} << 20;

#if defined(__linux__)
// Mappings freed are kept (up to kZapas bytes) for the next requests of about their size: the
// next calculation finds its working lists in memory already brought in, instead of paying the
// first writes into fresh pages again. Never destroyed, so that lists freed at the program's
// exit still find it.
constexpr size_t kZapas = size_t{512} << 20;
struct Zapas {
  std::mutex m;
  std::vector<std::pair<void*, size_t>> wolne;   // kept mappings and their sizes
  std::unordered_map<void*, size_t> wydane;       // mappings in use and their sizes
  size_t wolnych = 0;
};
Zapas& ZapasPamieci() {
  static Zapas* z = new Zapas;
  return *z;
}
// New blocks are cut, at 2 MB boundaries, from one large reserved range of addresses advised
// for large pages once (no memory is taken until it is written): a calculation's first steps
// then ask the system for no new mappings, which would wait for every other thread bringing
// pages in meanwhile (here up to tens of milliseconds). Where the system does not reserve it, or
// once it is used up, each block is a mapping of its own. (Called under the pool's lock.)
constexpr size_t kZakres = size_t{64} << 30;
char* zakresOd = nullptr;
size_t zakresUzyty = 0;
bool zakresProbowany = false;
void* ZZakresu(size_t rozmiar) {
  if (!zakresProbowany) {
    zakresProbowany = true;
    void* z = mmap(nullptr, kZakres + kDuzaStrona, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (z != MAP_FAILED) {
      zakresOd = reinterpret_cast<char*>(WGoreDoStrony(reinterpret_cast<uintptr_t>(z)));
#if defined(MADV_HUGEPAGE)
      madvise(zakresOd, kZakres, MADV_HUGEPAGE);
#endif
    }
  }
  if (!zakresOd || rozmiar > kZakres - zakresUzyty) return nullptr;
  void* p = zakresOd + zakresUzyty;
  zakresUzyty += rozmiar;
  return p;
}

// A new mapping of `rozmiar` bytes (whole 2 MB pages) at a 2 MB boundary, advised for large
// pages.
void* NowaMapa(size_t rozmiar) {
  void* surowa = mmap(nullptr, rozmiar + kDuzaStrona, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (surowa == MAP_FAILED) throw std::bad_alloc();
  // the mapping's parts before the boundary and after the pages given back at once
  const auto s0 = reinterpret_cast<uintptr_t>(surowa);
  const uintptr_t a = WGoreDoStrony(s0);
  if (a > s0) munmap(surowa, a - s0);
  munmap(reinterpret_cast<void*>(a + rozmiar), s0 + kDuzaStrona - a);
  void* p = reinterpret_cast<void*>(a);
#if defined(MADV_HUGEPAGE)
  madvise(p, rozmiar, MADV_HUGEPAGE);  // a hint: without large pages the memory works the same
#endif
  return p;
}
#endif
}  // namespace

void* PrzydzielDuzy(size_t bajty) {
  UstawSterte();
#if defined(__linux__)
  if (bajty >= kDuzy) {
    Zapas& z = ZapasPamieci();
    {
      // The smallest kept mapping that holds the request; what it has beyond the request's
      // whole large pages stays kept as a mapping of its own (its pages, already brought in,
      // serve the next requests instead of new ones).
      std::lock_guard<std::mutex> blokada(z.m);
      size_t najlepszy = z.wolne.size();
      for (size_t i = 0; i < z.wolne.size(); ++i) {
        const size_t r = z.wolne[i].second;
        if (r >= bajty && (najlepszy == z.wolne.size() || r < z.wolne[najlepszy].second)) najlepszy = i;
      }
      if (najlepszy < z.wolne.size()) {
        auto [p, r] = z.wolne[najlepszy];
        z.wolne.erase(z.wolne.begin() + static_cast<std::ptrdiff_t>(najlepszy));
        z.wolnych -= r;
        const size_t potrzeba = WGoreDoStrony(bajty);
        if (r >= potrzeba + kDuzy) {
          z.wolne.emplace_back(static_cast<char*>(p) + potrzeba, r - potrzeba);
          z.wolnych += r - potrzeba;
          r = potrzeba;
        }
        z.wydane[p] = r;
        return p;
      }
    }
    // Whole 2 MB pages, starting at a 2 MB boundary, so that every page of the mapping may be a
    // large one (a mapping placed anywhere has small pages at both ends, up to 2 MB each).
    const size_t rozmiar = WGoreDoStrony(bajty);
    std::unique_lock<std::mutex> blokada(z.m);
    void* p = ZZakresu(rozmiar);
    if (!p) {
      blokada.unlock();
      p = NowaMapa(rozmiar);
      blokada.lock();
    }
    // No kept mapping holds the request alone: the pages of kept mappings, already brought in,
    // are moved into the new one (the system moves them by their entries, without copying or
    // bringing them in again), the largest first, so that only the rest of it is new memory.
    for (size_t zrobione = 0; zrobione < rozmiar && !z.wolne.empty();) {
      const auto it = std::max_element(z.wolne.begin(), z.wolne.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
      const auto [q, r] = *it;
      const size_t n = std::min(r, rozmiar - zrobione);
      if (mremap(q, n, n, MREMAP_MAYMOVE | MREMAP_FIXED, static_cast<char*>(p) + zrobione) == MAP_FAILED) break;
      zrobione += n;
      z.wolnych -= n;
      if (n < r) {
        *it = {static_cast<char*>(q) + n, r - n};
      } else {
        z.wolne.erase(it);
      }
    }
    z.wydane[p] = rozmiar;
    return p;
  }
#endif
  return ::operator new(bajty);
}

// (the heap's top can be found and brought in without writing: glibc 2.33 and a system with
// MADV_POPULATE_WRITE)
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
#if __GLIBC_PREREQ(2, 33)
#define DROGI_STERTA_Z_GORY 1
#endif
#endif

void PrzygotujSterte(size_t bajty) {
  UstawSterte();
#if defined(DROGI_STERTA_Z_GORY)
  // The requests that no free memory of the heap holds are cut from its top, the free memory
  // after its last block up to its end: its pages are brought in without writing (nothing of
  // the heap lies there but the top's own header, on its first page) on the worker threads.
  // The heap is first grown where its top is short (that writes a header at the new top: the
  // one first write left to the thread asking).
  if (mallinfo2().keepcost < bajty + kDuzaStrona) {
    void* volatile naprzod = std::malloc(bajty + kDuzaStrona - mallinfo2().keepcost);
    std::free(naprzod);
  }
  const size_t gora = mallinfo2().keepcost;
  const auto koniec = reinterpret_cast<uintptr_t>(sbrk(0));
  if (gora < 2 * kDuzaStrona || gora > koniec) return;
  DuzeStronySterty();
  // From the top's first page (its header's, in already) on: up to the first large page's
  // boundary the pages are small ones (the first requests land there, each small page a fault
  // of its own), brought in in pieces of a quarter of a megabyte; then whole large pages.
  constexpr uintptr_t kMaly = uintptr_t{256} << 10;
  const uintptr_t od = (koniec - gora) & ~uintptr_t{4095};
  const uintptr_t do_ = std::min(koniec, WGoreDoStrony(od + bajty));
  if (do_ <= od) return;
  const uintptr_t granica = std::min(do_, WGoreDoStrony(od));
  const auto male = static_cast<int64_t>((granica - od + kMaly - 1) / kMaly);
  const auto strony = male + static_cast<int64_t>((do_ - granica + kDuzaStrona - 1) / kDuzaStrona);
  WKawalkach(strony, IloscKawalkow(strony, 1), [&](int32_t, int64_t a, int64_t b) {
    for (int64_t k = a; k < b; ++k) {
      const uintptr_t p = k < male ? od + static_cast<uintptr_t>(k) * kMaly
                                   : granica + static_cast<uintptr_t>(k - male) * kDuzaStrona;
      const uintptr_t q = k < male ? std::min(granica, p + kMaly) : std::min(do_, p + kDuzaStrona);
      madvise(reinterpret_cast<void*>(p), q - p, MADV_POPULATE_WRITE);
    }
  });
#else
  (void)bajty;
#endif
}

void OddajZapasPamieci() {
#if defined(__linux__)
  Zapas& z = ZapasPamieci();
  std::lock_guard<std::mutex> blokada(z.m);
  for (const auto& [p, r] : z.wolne) munmap(p, r);
  z.wolne.clear();
  z.wolnych = 0;
#endif
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void PrzygotujStrony(void* p, size_t bajty, bool naTymWatku) {
  // Page faults are slow here (several microseconds each, also for pages the system was asked
  // to bring in ahead) but scale with the threads taking them: from a quarter of a megabyte
  // on, worker threads write one byte into every page of the range (memory that holds no
  // object yet), in pieces of at least a megabyte, before one thread fills it.
  constexpr size_t kOd = size_t{256} << 10;
  constexpr size_t kStrona = 4096;
  constexpr int64_t kKawalek = int64_t{1} << 20;
  if (bajty < kOd) return;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Whole 2 MB pages inside the range are asked for as large pages: here a large page costs
  // about half of what its 512 small pages cost at their first write.
  {
    const uintptr_t a = WGoreDoStrony(reinterpret_cast<uintptr_t>(p));
    const uintptr_t b = WDolDoStrony(reinterpret_cast<uintptr_t>(p) + bajty);
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
  }
#endif
  volatile unsigned char* const c = static_cast<unsigned char*>(p);
  const auto strony = static_cast<int64_t>((bajty + kStrona - 1) / kStrona);
  WKawalkach(strony, naTymWatku ? 1 : IloscKawalkow(strony, kKawalek / static_cast<int64_t>(kStrona)),
             [c, bajty](int32_t, int64_t a, int64_t b) {
               for (int64_t s = a; s < b; ++s) {
                 const size_t i = std::min(static_cast<size_t>(s) * kStrona, bajty - 1);
                 c[i] = 0;
               }
             });
}

bool PrzygotujStronyBezZapisu(void* p, size_t bajty) {
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
  // (the system works on whole pages: the range is widened to them, which brings in at most a
  // page more at each end and changes no byte)
  const uintptr_t a = reinterpret_cast<uintptr_t>(p) & ~uintptr_t{4095};
  const uintptr_t b = (reinterpret_cast<uintptr_t>(p) + bajty + 4095) & ~uintptr_t{4095};
  if (bajty == 0 || b <= a) return true;
  {
    const uintptr_t da = WGoreDoStrony(a), db = WDolDoStrony(b);
    if (db > da) madvise(reinterpret_cast<void*>(da), db - da, MADV_HUGEPAGE);
  }
  // (a large page at a time: the system holds the process's memory map while it brings pages
  // in, and other threads that map memory or start meanwhile would wait for the whole range)
  for (uintptr_t o = a; o < b;) {
    const uintptr_t k = std::min(b, WDolDoStrony(o) + kDuzaStrona);
    if (madvise(reinterpret_cast<void*>(o), k - o, MADV_POPULATE_WRITE) != 0) return false;
    o = k;
  }
  return true;
#else
  (void)p;
  (void)bajty;
  return false;
#endif
}

void ZwolnijDuzy(void* p, size_t bajty) noexcept {
  if (!p) return;
#if defined(__linux__)
  if (bajty >= kDuzy) {
    Zapas& z = ZapasPamieci();
    size_t r = bajty;
    {
      std::lock_guard<std::mutex> blokada(z.m);
      const auto it = z.wydane.find(p);
      if (it != z.wydane.end()) {
        r = it->second;
        z.wydane.erase(it);
      }
      if (z.wolnych + r <= kZapas) {
        // joined with the kept mappings right before and after it (the system places new
        // mappings next to each other, so lists freed together make one block for a larger
        // request; no two kept blocks touch)
        char* a = static_cast<char*>(p);
        size_t n = r;
        for (size_t i = 0; i < z.wolne.size();) {
          char* b = static_cast<char*>(z.wolne[i].first);
          const size_t m = z.wolne[i].second;
          if (b + m == a || a + n == b) {
            a = std::min(a, b);
            n += m;
            z.wolne.erase(z.wolne.begin() + static_cast<std::ptrdiff_t>(i));
          } else {
            ++i;
          }
        }
        z.wolne.emplace_back(a, n);
        z.wolnych += r;
        return;
      }
    }
    munmap(p, r);
    return;
  }
#endif
  ::operator delete(p);
}

}  // namespace geo
