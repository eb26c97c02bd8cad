#include "common/runtime/pamiec.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace rt {

void UstawPamiecProcesu() {
#if defined(__GLIBC__)
  // requests up to 32 MB from the heap (larger ones are mappings of their own, given back when
  // freed), its top trimmed only beyond 1 GB, grown 64 MB at a time, one arena for all threads
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void OddajPamiec() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void DuzeStrony(const void* p, size_t bajty) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr uintptr_t kStrona = uintptr_t{2} << 20;
  if (bajty < 4 * kStrona) return;
  const uintptr_t a = reinterpret_cast<uintptr_t>(p);
  const uintptr_t od = (a + kStrona - 1) & ~(kStrona - 1);
  const uintptr_t dok = (a + bajty) & ~(kStrona - 1);
  if (dok > od) ::madvise(reinterpret_cast<void*>(od), dok - od, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bajty;
#endif
}

}  // namespace rt
