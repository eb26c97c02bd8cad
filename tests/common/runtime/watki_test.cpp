#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <time.h>
#if defined(__linux__)
#include <sched.h>
#endif

namespace rt {
namespace {

// Pieces handed out to the threads as they finish: each piece runs once over the ranges of the
// fixed split (equal pieces, or the shrinking ones of small pieces, whose ranges the callers
// also work out themselves), so what the pieces gather joins in piece order to one pass's
// result; the first exception by piece comes back to the caller.
TEST(Watki, PiecesHandedOutAsThreadsFinishJoinLikeOnePass) {
  for (const bool drobne : {false, true}) {
    for (const int64_t n : {0, 1, 7, 1000, 123457}) {
      for (const int32_t kawalki : {1, 3, 64, 500}) {
        std::vector<std::vector<int64_t>> zebrane(static_cast<size_t>(kawalki));
        std::vector<int32_t> ileRazy(static_cast<size_t>(kawalki), 0);
        std::vector<std::pair<int64_t, int64_t>> zakresy(static_cast<size_t>(kawalki));
        auto kawalek = [&](int32_t k, int64_t od, int64_t do_) {
          ++ileRazy[static_cast<size_t>(k)];
          zakresy[static_cast<size_t>(k)] = {od, do_};
          for (int64_t i = od; i < do_; ++i) {
            if (i % 3 == 0) zebrane[static_cast<size_t>(k)].push_back(i * i);
          }
        };
        if (drobne) {
          WDrobnychKawalkach(n, kawalki, kawalek);
        } else {
          WKawalkach(n, kawalki, kawalek);
        }
        std::vector<int64_t> razem, oczek;
        for (const auto& z : zebrane) razem.insert(razem.end(), z.begin(), z.end());
        for (int64_t i = 0; i < n; ++i) {
          if (i % 3 == 0) oczek.push_back(i * i);
        }
        EXPECT_EQ(razem, oczek) << n << " items, " << kawalki << " pieces";
        EXPECT_EQ(ileRazy, std::vector<int32_t>(static_cast<size_t>(kawalki), 1));
        for (int32_t k = 0; k < kawalki; ++k) {
          int64_t od = 0, do_ = 0;
          if (drobne) {
            ZakresDrobnegoKawalka(n, kawalki, k, od, do_);
          } else {
            ZakresKawalka(n, kawalki, k, od, do_);
          }
          EXPECT_EQ(zakresy[static_cast<size_t>(k)], std::make_pair(od, do_));
        }
      }
    }
  }
  // the small pieces shrink: n (2 * 64 - 1) / 64^2 items first, n / 64^2 last
  int64_t od = 0, do_ = 0;
  ZakresDrobnegoKawalka(123457, 64, 0, od, do_);
  EXPECT_NEAR(static_cast<double>(do_ - od), 123457.0 * 127 / (64 * 64), 2.0);
  ZakresDrobnegoKawalka(123457, 64, 63, od, do_);
  EXPECT_NEAR(static_cast<double>(do_ - od), 123457.0 / (64 * 64), 2.0);
  EXPECT_EQ(do_, 123457);
  EXPECT_THROW(WKawalkach(100, 10,
                                     [](int32_t k, int64_t, int64_t) {
                                       if (k == 4 || k == 7) throw std::runtime_error("kawalek");
                                     }),
               std::runtime_error);
  EXPECT_EQ(IloscDrobnychKawalkow(10, 100), 1);
  EXPECT_LE(IloscDrobnychKawalkow(1'000'000, 1), 8 * IloscWatkow());
}

// Items put in order of their keys by pieces on threads come out as a stable sort of one pass
// would put them, those with a key below 0 left out, each key's first place where it starts.
TEST(Watki, ItemsByKeyOnThreadsMatchAStableSort) {
  std::mt19937 g(5);
  for (const int64_t ileKluczy : {1, 7, 300}) {
    std::uniform_int_distribution<int64_t> u(-1, ileKluczy - 1);
    std::vector<int64_t> klucze(5000);
    for (int64_t& k : klucze) k = u(g);
    std::vector<int32_t> oczek;
    for (int32_t i = 0; i < 5000; ++i) {
      if (klucze[static_cast<size_t>(i)] >= 0) oczek.push_back(i);
    }
    std::stable_sort(oczek.begin(), oczek.end(), [&](int32_t a, int32_t b) {
      return klucze[static_cast<size_t>(a)] < klucze[static_cast<size_t>(b)];
    });
    for (const int64_t minimum : {0, 1, 37}) {
      UstawMinimumKawalka(minimum);
      std::vector<int32_t> kolejnosc;
      std::vector<int32_t> poczatki;
      UlozWgKluczy(5000, ileKluczy, [&](int64_t i) { return klucze[static_cast<size_t>(i)]; }, kolejnosc, &poczatki);
      ASSERT_EQ(kolejnosc, oczek) << ileKluczy << " keys";
      ASSERT_EQ(poczatki.size(), static_cast<size_t>(ileKluczy) + 1);
      for (int64_t e = 0; e < ileKluczy; ++e) {
        for (int32_t m = poczatki[static_cast<size_t>(e)]; m < poczatki[static_cast<size_t>(e) + 1]; ++m)
          ASSERT_EQ(klucze[static_cast<size_t>(kolejnosc[static_cast<size_t>(m)])], e);
      }
      EXPECT_EQ(poczatki.back(), static_cast<int32_t>(oczek.size()));
    }
  }
  UstawMinimumKawalka(0);
}


// The threads follow the cores the process may run on: the hardware threads, fewer where the
// process is bound to some of them (taskset), never more than 16.
TEST(Watki, ThreadsFollowTheCoresTheProcessMayUse) {
  int32_t oczek = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
#if defined(__linux__)
  cpu_set_t s;
  CPU_ZERO(&s);
  ASSERT_EQ(sched_getaffinity(0, sizeof s, &s), 0);
  oczek = std::min(oczek, CPU_COUNT(&s));
#endif
  EXPECT_EQ(IloscWatkow(), std::min(oczek, 16));
  EXPECT_LE(IloscKawalkow(1'000'000, 1), IloscWatkow());
  EXPECT_EQ(IloscKawalkow(1'000'000, 2'000'000), 1);
}

// The threads a job may take: those of the process less the machine's load of the last minute
// (the caller among it), at least one; a process bound to some of the cores counts its share of
// the others' load; all of them while tests ask for small pieces.
TEST(Watki, FreeThreadsAreTheThreadsLessTheLoad) {
  struct Przypadek {
    int32_t n, rdzenie;
    double obciazenie;
    int32_t oczek;
  };
  const Przypadek przypadki[] = {
      {8, 8, 0.0, 8},  {8, 8, 1.0, 8},  {8, 8, 3.4, 6},  {8, 8, 7.0, 2},   {8, 8, 20.0, 1},
      {1, 8, 0.0, 1},  {1, 8, 30.0, 1}, {2, 8, 2.0, 2},  {2, 8, 3.0, 2},   {2, 8, 5.0, 1},
      {2, 8, 0.3, 2},  {4, 64, 30, 2},  {4, 64, 70, 1},  {2, 2, 2.0, 1},   {2, 2, 1.4, 2},
      {3, 2, 1.0, 3},  {2, 0, 2.0, 1},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(WolneWatkiPrzy(p.n, p.rdzenie, p.obciazenie), p.oczek)
        << p.n << " of " << p.rdzenie << " at " << p.obciazenie;

  const int32_t n = IloscWatkow();
  const auto rdzenie = static_cast<int32_t>(std::thread::hardware_concurrency());
  double przed = 0, po = 0;
  ASSERT_EQ(getloadavg(&przed, 1), 1);
  const int32_t w = WolneWatki();
  ASSERT_EQ(getloadavg(&po, 1), 1);
  auto wedlug = [&](double obc) { return WolneWatkiPrzy(n, rdzenie, obc); };
  // (the load may change between the readings)
  EXPECT_GE(w, std::min(wedlug(przed), wedlug(po)));
  EXPECT_LE(w, std::max(wedlug(przed), wedlug(po)));
  UstawMinimumKawalka(100);
  EXPECT_EQ(WolneWatki(), n);
  UstawWolneWatki(1);
  EXPECT_EQ(WolneWatki(), 1);
  UstawWolneWatki(n + 5);
  EXPECT_EQ(WolneWatki(), n + 5);
  UstawWolneWatki(0);
  EXPECT_EQ(WolneWatki(), n);
  UstawMinimumKawalka(0);
}

// Between jobs the worker threads sleep: once a job is done, the process takes next to no CPU
// time while the caller waits (threads that stayed awake after every job cost each core they
// ran on for that while). Jobs started from inside a piece run on threads of their own and
// give the same results.
TEST(Watki, ThreadsSleepBetweenJobsAndJobsNest) {
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  std::vector<int64_t> sumy(64, 0);
  for (int powtorz = 0; powtorz < 3; ++powtorz) {
    WKawalkach(64 * 1000, 64, [&](int32_t k, int64_t od, int64_t do_) {
      std::vector<int64_t> wewn(4, 0);
      WKawalkach(do_ - od, 4, [&](int32_t j, int64_t a, int64_t b) {
        for (int64_t i = od + a; i < od + b; ++i) wewn[static_cast<size_t>(j)] += i;
      });
      sumy[static_cast<size_t>(k)] = wewn[0] + wewn[1] + wewn[2] + wewn[3];
    });
  }
  for (int64_t k = 0; k < 64; ++k) {
    const int64_t od = k * 1000, do_ = od + 1000;
    EXPECT_EQ(sumy[static_cast<size_t>(k)], (od + do_ - 1) * 1000 / 2) << k;
  }
  const auto przed = cpu();
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_LT(cpu() - przed, std::chrono::milliseconds(5));
}
}  // namespace
}  // namespace rt
