#include "common/geometry/kawalki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace geo {
namespace {

// Grid lists built by bands of rows on worker threads equal the lists of one pass: every cell
// names the items whose box covers it, ascending, whatever the number of bands; also where the
// items come row by row (the bands then pass over the runs of items that do not reach them),
// with a few far ones among them.
TEST(Kawalki, CellListsOnThreadsEqualThoseOfOnePass) {
  std::mt19937 g(11);
  struct Siatka {
    int32_t nx, ny, n;
  };
  for (const Siatka s : {Siatka{1, 1, 5}, Siatka{7, 3, 300}, Siatka{13, 40, 2000}, Siatka{50, 9, 999},
                         Siatka{30, 64, 20000}}) {
    std::uniform_int_distribution<int32_t> kol(0, s.nx - 1), wier(0, s.ny - 1), szer(0, 3);
    std::vector<TKomorki> pud(static_cast<size_t>(s.n));
    for (TKomorki& b : pud) {
      b.c1 = kol(g);
      b.c2 = std::min(s.nx - 1, b.c1 + szer(g));
      b.r1 = wier(g);
      b.r2 = std::min(s.ny - 1, b.r1 + szer(g));
    }
    if (s.n > 10000) {
      std::stable_sort(pud.begin(), pud.end(), [](const TKomorki& a, const TKomorki& b) { return a.r1 < b.r1; });
      for (size_t i = 0; i < pud.size(); i += 4999) pud[i] = {0, s.nx - 1, 0, s.ny - 1};
    }
    std::vector<std::vector<int32_t>> oczek(static_cast<size_t>(s.nx) * static_cast<size_t>(s.ny));
    for (int32_t i = 0; i < s.n; ++i) {
      const TKomorki& b = pud[static_cast<size_t>(i)];
      for (int32_t r = b.r1; r <= b.r2; ++r)
        for (int32_t c = b.c1; c <= b.c2; ++c) oczek[static_cast<size_t>(r * s.nx + c)].push_back(i);
    }
    for (int64_t minimum : {0, 1, 3, 50}) {
      UstawMinimumKawalka(minimum);
      DuzyWektor<int32_t> poczatki;
      DuzyWektorNiezerowany<int32_t> indeksy;
      RozlozWKomorki(s.n, s.nx, s.ny, [&pud](int64_t i) { return pud[static_cast<size_t>(i)]; }, poczatki, indeksy);
      ASSERT_EQ(poczatki.size(), oczek.size() + 1);
      for (size_t k = 0; k < oczek.size(); ++k) {
        const std::vector<int32_t> komorka(indeksy.begin() + poczatki[k], indeksy.begin() + poczatki[k + 1]);
        ASSERT_EQ(komorka, oczek[k]) << "cell " << k << ", pieces of " << minimum;
      }
    }
  }
  UstawMinimumKawalka(0);
}

// Pieces handed out to the threads as they finish: each piece runs once over the ranges of the
// fixed split (equal pieces, or the shrinking ones of small pieces, whose ranges the callers
// also work out themselves), so what the pieces gather joins in piece order to one pass's
// result; the first exception by piece comes back to the caller.
TEST(Kawalki, PiecesHandedOutAsThreadsFinishJoinLikeOnePass) {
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
TEST(Kawalki, ItemsByKeyOnThreadsMatchAStableSort) {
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
      DuzyWektorNiezerowany<int32_t> kolejnosc;
      std::vector<int32_t> poczatki;
      UlozWgKluczy(5000, ileKluczy, [&](int64_t i) { return klucze[static_cast<size_t>(i)]; }, kolejnosc, &poczatki);
      ASSERT_EQ(std::vector<int32_t>(kolejnosc.begin(), kolejnosc.end()), oczek) << ileKluczy << " keys";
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

// Large-page memory holds its values through growth and copies like any other.
TEST(Kawalki, LargeBuffersKeepTheirValues) {
  DuzyWektor<int64_t> v;
  for (int64_t i = 0; i < 3'000'000; ++i) v.push_back(i * 7);  // past the large-page size
  DuzyWektor<int64_t> w = v;
  v.clear();
  v.shrink_to_fit();
  ASSERT_EQ(w.size(), 3'000'000u);
  for (int64_t i = 0; i < 3'000'000; i += 9973) ASSERT_EQ(w[static_cast<size_t>(i)], i * 7);
  EXPECT_EQ(w.back(), 2'999'999 * 7);
}

// Pages brought in without writing keep what another thread has written meanwhile: the room of
// a list being filled while its pages come in, including the unaligned ends of the range.
TEST(Kawalki, PagesBroughtInWithoutWritingKeepTheirContents) {
  std::vector<uint32_t> v(3'000'000);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint32_t>(i * 2654435761u);
  std::thread t([&] { PrzygotujStronyBezZapisu(v.data() + 3, (v.size() - 7) * sizeof(uint32_t)); });
  for (size_t i = 0; i < v.size(); i += 3) v[i] ^= 0x5a5a5a5au;
  t.join();
  for (size_t i = 0; i < v.size(); ++i) {
    const uint32_t oczek = static_cast<uint32_t>(i * 2654435761u) ^ (i % 3 == 0 ? 0x5a5a5a5au : 0u);
    ASSERT_EQ(v[i], oczek) << i;
  }
}

#if defined(__linux__)
// A large block freed is handed out again for a request it holds: a smaller request takes its
// front, whole large pages of it, and what is left is handed out for the next request that fits
// there; freed, the pieces join again. A request that no kept block holds gets a block of its
// own made of the kept blocks' pages, moved there with what they hold, and fresh pages for the
// rest; given back, the kept blocks are gone.
TEST(Kawalki, FreedLargeBlocksAreReusedForRequestsTheyHold) {
  OddajZapasPamieci();
  const char* adres = nullptr;
  {
    DuzyWektor<int64_t> v(4'000'000, 5);  // 32 MB
    adres = reinterpret_cast<const char*>(v.data());
  }
  {
    DuzyWektor<int64_t> mala(700'000);  // 5.6 MB: the block's first 6 MB
    EXPECT_EQ(reinterpret_cast<const char*>(mala.data()), adres);
    EXPECT_EQ(mala[123'456], 0);  // value-initialised like any new vector
    DuzyWektor<int64_t> w(3'000'000);  // 24 MB: the 26 MB after them
    EXPECT_EQ(reinterpret_cast<const char*>(w.data()), adres + (6 << 20));
    EXPECT_EQ(w[2'999'999], 0);
  }
  {
    // the pieces freed join again: the whole block serves a request of its size
    DuzyWektor<int64_t> calosc(3'900'000, 7);
    EXPECT_EQ(reinterpret_cast<const char*>(calosc.data()), adres);
  }
  {
    // 40 MB: more than the kept block; its 32 MB (what the last list wrote there included)
    // come first, then fresh pages
    DuzyWektorNiezerowany<int64_t> duza;
    duza.resize(5'000'000);
    for (const size_t i : {size_t{1}, size_t{1'234'567}, size_t{3'899'999}}) EXPECT_EQ(duza[i], 7) << i;
    EXPECT_EQ(duza[4'500'001], 0);
    for (int64_t& x : duza) x = 3;
    // the kept block moved: a request it held before gets fresh memory now
    DuzyWektorNiezerowany<int64_t> mala;
    mala.resize(700'000);
    EXPECT_EQ(mala[1], 0);
    EXPECT_EQ(mala[654'321], 0);
    EXPECT_EQ(duza[4'999'999], 3);
  }
  OddajZapasPamieci();
}
#endif

}  // namespace
}  // namespace geo
