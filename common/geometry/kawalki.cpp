#include "common/geometry/kawalki.h"

#include <algorithm>
#include <atomic>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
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

void RozlozWKomorki(const TKomorki* pudelka, int64_t n, int32_t nx, int32_t ny,
                    std::vector<int32_t>& poczatki, DuzyWektor<int32_t>& indeksy) {
  const size_t nk = static_cast<size_t>(nx) * static_cast<size_t>(ny);
  poczatki.assign(nk + 1, 0);
  // Every band reads all the boxes: worth it from some hundred thousand items on.
  const int32_t pasy = static_cast<int32_t>(std::min<int64_t>(IloscKawalkow(n, 100000), ny));
  auto pas = [&](int32_t k, int32_t& ra, int32_t& rb) {
    ra = static_cast<int32_t>(int64_t{ny} * k / pasy);
    rb = static_cast<int32_t>(int64_t{ny} * (k + 1) / pasy);
  };
  // Counts per cell, kept one place further on (so that the running sum gives the starts).
  WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
    int32_t ra = 0, rb = 0;
    pas(k, ra, rb);
    for (int64_t i = 0; i < n; ++i) {
      const TKomorki& b = pudelka[i];
      const int32_t r1 = std::max(b.r1, ra), r2 = std::min(b.r2, rb - 1);
      for (int32_t r = r1; r <= r2; ++r) {
        int32_t* w = poczatki.data() + static_cast<size_t>(r) * static_cast<size_t>(nx) + 1;
        for (int32_t c = b.c1; c <= b.c2; ++c) ++w[c];
      }
    }
  });
  for (size_t k = 1; k <= nk; ++k) poczatki[k] += poczatki[k - 1];
  indeksy.resize(static_cast<size_t>(poczatki[nk]));
  std::vector<int32_t> kursor(poczatki.begin(), poczatki.end() - 1);
  WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) {
    int32_t ra = 0, rb = 0;
    pas(k, ra, rb);
    for (int64_t i = 0; i < n; ++i) {
      const TKomorki& b = pudelka[i];
      const int32_t r1 = std::max(b.r1, ra), r2 = std::min(b.r2, rb - 1);
      for (int32_t r = r1; r <= r2; ++r) {
        int32_t* w = kursor.data() + static_cast<size_t>(r) * static_cast<size_t>(nx);
        for (int32_t c = b.c1; c <= b.c2; ++c) indeksy[static_cast<size_t>(w[c]++)] = static_cast<int32_t>(i);
      }
    }
  });
}

namespace {
// From this size on a request gets its own mapping advised for large pages.
constexpr size_t kDuzy = size_t{4} << 20;
}  // namespace

void* PrzydzielDuzy(size_t bajty) {
#if defined(__linux__)
  if (bajty >= kDuzy) {
    void* p = mmap(nullptr, bajty, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    madvise(p, bajty, MADV_HUGEPAGE);  // a hint: without large pages the memory works the same
#endif
    return p;
  }
#endif
  return ::operator new(bajty);
}

void ZwolnijDuzy(void* p, size_t bajty) noexcept {
  if (!p) return;
#if defined(__linux__)
  if (bajty >= kDuzy) {
    munmap(p, bajty);
    return;
  }
#endif
  ::operator delete(p);
}

}  // namespace geo
