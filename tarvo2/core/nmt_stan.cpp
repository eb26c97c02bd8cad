/*
 * Holds the terrain model and its samples, cuts surface texts to their fixed buffer and counts
 * model changes.
 */
#include "tarvo2/core/nmt_stan.h"

#include <algorithm>

#include "common/text/utf8_detail.h"

namespace tarvo2 {

void TTekstNaw::Ustaw(std::string_view s) {
  size_t n = 0, znaki = 0;
  while (n < s.size() && znaki < kZnaki) {
    const size_t d = txt::detail::CharLen(s, n);  // as txt::Cut counts characters
    // A character that does not fit is dropped whole: after 20 bytes, a two-byte one ends the
    // loop.
    if (n + d > kBajty) break;
    n += d;
    ++znaki;
  }
  std::copy_n(s.data(), n, b_.data());
  n_ = static_cast<uint8_t>(n);
}

TWlasnosciNMT WlasnosciNMT;
std::vector<TPunktModelu> PunktyNMT;
std::vector<TLiniaModelu> LinieNMT;
std::vector<TTrojkatModelu> TrojkatyNMT;
std::vector<TKonceLinii> KonceLiniiNMT;

void UstawKonceLinii(TLiniaModelu& l, const TKonceLinii& k) {
  // Taken before the push, so it is the new entry's position: with 3 entries held, Konce becomes
  // 3.
  l.Konce = static_cast<int32_t>(KonceLiniiNMT.size());
  KonceLiniiNMT.push_back(k);
}
std::vector<TPunktOdczytuNMT> PunktyOdczytuNMT;
int32_t LiczbaWszystkichNMT = 0;
std::vector<TPunktNiwNMT> PunktyNiwNMT;
std::vector<TPunktNiwNMT> PunktyUsunieteNMT;
int32_t LiczbaNiwNMT = 0;
int32_t LiczbaUsunietychNMT = 0;
int32_t PominieteOdczytuNMT = 0;
double HdopLimituNMT = 0.0;

namespace {
uint64_t wersja = 1;
}
uint64_t WersjaNMT() { return wersja; }
// UstawKonceLinii does not call this itself.
void ZmienionoNMT() { ++wersja; }

}  // namespace tarvo2
