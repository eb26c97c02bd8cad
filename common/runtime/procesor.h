// What the processor can do beyond the build's baseline, for the few loops that are compiled a
// second time for it (a target attribute) and chosen when the program runs.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The build can compile a function for AVX2 and ask the processor for it.
#define DROGI_AVX2 1
#endif

namespace rt {

// Whether the processor and the system run AVX2 instructions; false where the build cannot ask.
// (The compiler's run-time library is told to read the processor's features first: the first
// call may come from a constructor at start-up, before the library's own.)
inline bool MaAvx2() {
#if defined(DROGI_AVX2)
  static const bool tak = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return tak;
#else
  return false;
#endif
}

}  // namespace rt
