// The split of a pasted block into profile table cells over any text: every cell it gives is
// non-empty and holds no tab or line end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tarvo2/profile/tabele_niwelet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  const std::string s(reinterpret_cast<const char*>(dane), rozmiar);
  std::vector<std::string> w;
  if (tarvo2::PodzielSchowek(s, w))
    for (const auto& k : w)
      if (k.empty() || k.find('\t') != std::string::npos || k.find('\n') != std::string::npos)
        std::abort();
  return 0;
}
