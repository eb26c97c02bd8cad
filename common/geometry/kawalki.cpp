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

void PrzygotujStrony(void* p, size_t bajty) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  if (bajty < kDuzy) return;
  // Whole pages inside the range; what the system refuses is left to the first writes.
  constexpr uintptr_t kStrona = uintptr_t{1} << 21;
  const uintptr_t od = (reinterpret_cast<uintptr_t>(p) + kStrona - 1) & ~(kStrona - 1);
  const uintptr_t do_ = (reinterpret_cast<uintptr_t>(p) + bajty) & ~(kStrona - 1);
  if (do_ <= od) return;
  const int64_t strony = static_cast<int64_t>((do_ - od) / kStrona);
  WKawalkach(strony, IloscKawalkow(strony, 8), [od](int32_t, int64_t a, int64_t b) {
    madvise(reinterpret_cast<void*>(od + static_cast<uintptr_t>(a) * kStrona),
            static_cast<size_t>(b - a) * kStrona, MADV_POPULATE_WRITE);
  });
#else
  (void)p;
  (void)bajty;
#endif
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
