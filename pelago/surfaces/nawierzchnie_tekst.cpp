/*
 * Writes a surface type as its number followed by its letter and reads such a cell back. A failed
 * reading comes back as the letter '.' instead of an exception, and poza tells a non-finite or
 * oversized number from text that is no number.
 */
#include "pelago/surfaces/nawierzchnie_tekst.h"

#include <cmath>

#include "common/text/numbers.h"

namespace pelago {

std::string WartoscZnakNaTekst(const TTypNawierzchni& t) {
  // no cell the readers accept holds a value beyond a Single: a file never gets "INF" or "NAN"
  std::string s = txt::FormatFloat("#####0.00", std::isfinite(t.Wartosc) ? t.Wartosc : 0.0f);
  if (t.Litera != ' ') s += t.Litera;
  return s;
}

namespace {

constexpr std::string_view kLitery = "HNGDBCSKOP";

}  // namespace

bool KodNieskonczony(std::string_view s) { return txt::NieskonczonaLiczbaPrzedLitera(s, kLitery); }

TTypNawierzchni TekstNaKod(std::string_view s, bool& poza) {
  poza = false;
  TTypNawierzchni t{0.0f, ' ', -1};
  std::string_view liczba = s;
  // The order of kLitery decides, not the place in the text: "0,20KS" gives S, with "0,20K" left
  // as the number.
  for (char c : kLitery) {
    const size_t p = s.find(c);
    if (p == std::string_view::npos) continue;
    t.Litera = c;
    liczba = s.substr(0, p);
    break;
  }
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(liczba), v)) {
    poza = txt::NieskonczonaLiczba(liczba);  // "NaNH", "1,#INFH"
    return {0.0f, '.', -1};
  }
  if (!txt::MiesciSieWSingle(v)) {
    poza = true;
    return {0.0f, '.', -1};
  }
  t.Wartosc = static_cast<float>(v);
  return t;
}

TTypNawierzchni TekstNaKod(std::string_view s) {
  bool poza = false;
  return TekstNaKod(s, poza);
}

}  // namespace pelago
