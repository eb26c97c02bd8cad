#include "common/runtime/pamiec.h"

#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace rt {

namespace {
#if defined(__GLIBC__)
constexpr const char* kZmienna = "GLIBC_TUNABLES";
constexpr const char* kDuzeStrony = "glibc.malloc.hugetlb=1";
constexpr const char* kZnacznik = "DROGI_DUZE_STRONY";  // set for the second start only

// The library's settings with the large-page one added (settings are joined by ':').
std::string ZDuzymiStronami(const char* byly) {
  std::string s = byly ? byly : "";
  if (!s.empty()) s += ':';
  return s + kDuzeStrony;
}

// The settings without the large-page one added by the first start.
void UsunDuzeStrony() {
  const char* byly = std::getenv(kZmienna);
  std::string s = byly ? byly : "";
  const std::string dodane = std::string(":") + kDuzeStrony;
  if (s == kDuzeStrony) {
    unsetenv(kZmienna);
  } else if (s.size() > dodane.size() && s.compare(s.size() - dodane.size(), dodane.size(), dodane) == 0) {
    s.resize(s.size() - dodane.size());
    setenv(kZmienna, s.c_str(), 1);
  }
  unsetenv(kZnacznik);
}
#endif
}  // namespace

void UstawPamiecProcesu(char** argv) {
#if defined(__GLIBC__)
  if (std::getenv(kZnacznik)) {
    UsunDuzeStrony();
  } else if (argv && argv[0]) {
    const char* byly = std::getenv(kZmienna);
    if (!byly || std::string(byly).find("glibc.malloc.hugetlb") == std::string::npos) {
      // (execv returns only when it fails: the program then goes on without large pages)
      setenv(kZmienna, ZDuzymiStronami(byly).c_str(), 1);
      setenv(kZnacznik, "1", 1);
      execv("/proc/self/exe", argv);
      if (byly) {
        setenv(kZmienna, byly, 1);
      } else {
        unsetenv(kZmienna);
      }
      unsetenv(kZnacznik);
    }
  }
  // requests up to 32 MB from the heap (larger ones are mappings of their own, given back when
  // freed), its top trimmed only beyond 1 GB, grown 64 MB at a time, one arena for all threads
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_ARENA_MAX, 1);
#else
  (void)argv;
#endif
}

}  // namespace rt
