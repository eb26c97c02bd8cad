#include "common/geometry/kawalki.h"

#include <algorithm>
#include <atomic>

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

}  // namespace geo
