#include "pelago/surfaces/nawierzchnie_tekst.h"

#include "common/text/numbers.h"

namespace pelago {

std::string WartoscZnakNaTekst(const TTypNawierzchni& t) {
  std::string s = txt::FormatFloat("#####0.00", t.Wartosc);
  if (t.Litera != ' ') s += t.Litera;
  return s;
}

TTypNawierzchni TekstNaKod(std::string_view s) {
  TTypNawierzchni t{0.0f, ' ', -1};
  std::string_view liczba = s;
  for (char c : std::string_view("HNGDBCSKOP")) {
    const size_t p = s.find(c);
    if (p == std::string_view::npos) continue;
    t.Litera = c;
    liczba = s.substr(0, p);
    break;
  }
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(liczba), v)) return {0.0f, '.', -1};
  t.Wartosc = static_cast<float>(v);
  return t;
}

}  // namespace pelago
