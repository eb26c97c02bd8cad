// The number parsers over any text: integers, reals with either separator, T/N, point lines.
// A real read is finite; a point line that parses holds finite numbers.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/numbers.h"
#include "tarvo2/project/linie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  const std::string s(reinterpret_cast<const char*>(dane), rozmiar);
  for (char sep : {',', '.'}) {
    txt::DecimalSeparatorGuard g(sep);
    double v = 0.0;
    if (txt::TryStrToFloat(s, v) && !std::isfinite(v)) std::abort();
    int32_t i = 0;
    txt::TryStrToInt(s, i);
    int64_t j = 0;
    txt::TryStrToInt64(s, j);
    tarvo2::projekt::PktOpisRRealSpr p;
    tarvo2::projekt::TekstNaPktOpisR(s, p);
    if (p.Ok && !(std::isfinite(p.Pik) && std::isfinite(p.Rze) && std::isfinite(p.R))) std::abort();
    (void)txt::StrToFloatDef(s, 0.0);
    (void)txt::Round(v);
    (void)txt::FormatFloat("###########0.00", v);
  }
  return 0;
}
