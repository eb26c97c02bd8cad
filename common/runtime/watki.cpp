#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace rt {

int32_t IloscWatkow() {
  static const int32_t ile = [] {
    unsigned n = std::thread::hardware_concurrency();
#if defined(__linux__)
    // the cores the process may run on (a process bound to two cores gains nothing from eight
    // threads: they would only take turns)
    cpu_set_t s;
    CPU_ZERO(&s);
    if (sched_getaffinity(0, sizeof s, &s) == 0) {
      const auto dozwolone = static_cast<unsigned>(CPU_COUNT(&s));
      if (dozwolone > 0 && (n == 0 || dozwolone < n)) n = dozwolone;
    }
#endif
    return static_cast<int32_t>(std::clamp(n, 1u, 16u));
  }();
  return ile;
}

namespace {
std::atomic<int64_t> wymuszoneMinimum{0};
std::atomic<int32_t> wymuszoneWolne{0};
}  // namespace

void UstawWolneWatki(int32_t n) { wymuszoneWolne = std::max(n, 0); }

void UstawMinimumKawalka(int64_t minimum) { wymuszoneMinimum = minimum; }

int32_t IloscDrobnychKawalkow(int64_t n, int64_t minimum, int32_t naWatek) {
  if (wymuszoneMinimum > 0) minimum = wymuszoneMinimum;
  if (minimum < 1) minimum = 1;
  const int64_t k = std::min<int64_t>(int64_t{IloscWatkow()} * std::max(naWatek, 1), n / minimum);
  return static_cast<int32_t>(std::max<int64_t>(k, 1));
}

int32_t WolneWatkiPrzy(int32_t n, int32_t rdzenie, double obciazenie) {
  n = std::max(n, 1);
  // the others' runnable threads, spread over the machine's cores; those of our cores in our
  // share (all of them when we may run on every core)
  const double inne = std::max(obciazenie - 1.0, 0.0);
  const double udzial = rdzenie > n ? static_cast<double>(n) / rdzenie : 1.0;
  return std::clamp(static_cast<int32_t>(std::lround(n - inne * udzial)), 1, n);
}

int32_t WolneWatki() {
  const int32_t n = IloscWatkow();
  if (const int32_t w = wymuszoneWolne; w > 0) return w;
  if (wymuszoneMinimum > 0) return n;
  double obciazenie = 0;
  if (getloadavg(&obciazenie, 1) != 1) obciazenie = 0;
  return WolneWatkiPrzy(n, static_cast<int32_t>(std::thread::hardware_concurrency()), obciazenie);
}

int32_t IloscKawalkow(int64_t n, int64_t minimum) { return IloscDrobnychKawalkow(n, minimum, 1); }

namespace detail {
namespace {
// A job's pieces: the next piece not yet taken, and the threads working on it.
struct Zadanie {
  void (*uruchom)(void*, int32_t);
  void* ctx;
  int32_t kawalki;
  std::atomic<int32_t> nastepny{1};
  int32_t przylaczone = 0;  // kept threads working on it (under the pool's lock)
};

void Pracuj(Zadanie& z) {
  for (int32_t k = z.nastepny.fetch_add(1, std::memory_order_relaxed); k < z.kawalki;
       k = z.nastepny.fetch_add(1, std::memory_order_relaxed))
    z.uruchom(z.ctx, k);
}

// Threads kept for the pieces of jobs: IloscWatkow() - 1 of them, started at the first job,
// asleep on a condition variable between jobs (no thread spins: where every core is busy a job
// costs its pieces' work and the wake-ups, nothing more). One job at a time (`zajeta`); never
// destroyed, so that a job at the program's exit still finds them.
struct Pula {
  std::atomic<bool> zajeta{false};
  std::mutex m;
  std::condition_variable praca, koniec;
  Zadanie* biezace = nullptr;  // (the rest under m)
  uint64_t pokolenie = 0;
  bool uruchomiona = false;

  void Watek() {
    uint64_t widziane = 0;
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      praca.wait(l, [&] { return pokolenie != widziane; });
      widziane = pokolenie;
      Zadanie* z = biezace;
      if (!z) continue;
      ++z->przylaczone;
      l.unlock();
      Pracuj(*z);
      l.lock();
      // (under the lock: the job's caller, waiting for this under the same lock, may return
      // once it is 0, and nothing of the job is touched after that)
      if (--z->przylaczone == 0) koniec.notify_all();
    }
  }
};

Pula& PulaWatkow() {
  static Pula* p = new Pula;
  return *p;
}

// The job on the kept threads; false, running nothing, when they are busy (also for a piece of
// the running job, on whatever thread).
bool WPuli(Zadanie& z) {
  Pula& p = PulaWatkow();
  bool wolna = false;
  if (!p.zajeta.compare_exchange_strong(wolna, true, std::memory_order_acquire)) return false;
  struct Zwolnij {
    Pula& p;
    ~Zwolnij() { p.zajeta.store(false, std::memory_order_release); }
  } zwolnij{p};
  const int32_t pomocnicy = IloscWatkow() - 1;
  if (!p.uruchomiona) {
    for (int32_t t = 0; t < pomocnicy; ++t) std::thread([&p] { p.Watek(); }).detach();
    p.uruchomiona = true;
  }
  {
    std::lock_guard<std::mutex> l(p.m);
    p.biezace = &z;
    ++p.pokolenie;
  }
  // as many threads woken as there are pieces beyond the caller's first
  const int32_t budzone = std::min(pomocnicy, z.kawalki - 1);
  if (budzone >= pomocnicy) {
    p.praca.notify_all();
  } else {
    for (int32_t t = 0; t < budzone; ++t) p.praca.notify_one();
  }
  z.uruchom(z.ctx, 0);
  Pracuj(z);
  std::unique_lock<std::mutex> l(p.m);
  p.biezace = nullptr;  // no thread joins from here on
  p.koniec.wait(l, [&] { return z.przylaczone == 0; });
  return true;
}
}  // namespace

void UruchomKawalki(int32_t kawalki, void (*uruchom)(void*, int32_t), void* ctx) {
  Zadanie z;
  z.uruchom = uruchom;
  z.ctx = ctx;
  z.kawalki = kawalki;
  if (WPuli(z)) return;
  // threads of its own, as many as there are threads for work
  const int32_t watki = std::max(1, std::min(IloscWatkow(), kawalki));
  std::vector<std::thread> w;
  w.reserve(static_cast<size_t>(watki - 1));
  for (int32_t t = 1; t < watki; ++t) w.emplace_back([&z] { Pracuj(z); });
  uruchom(ctx, 0);
  Pracuj(z);
  for (std::thread& t : w) t.join();
}
}  // namespace detail

}  // namespace rt
