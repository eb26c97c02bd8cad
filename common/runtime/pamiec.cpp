#include "common/runtime/pamiec.h"

#if defined(__GLIBC__)
#include <malloc.h>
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

}  // namespace rt
