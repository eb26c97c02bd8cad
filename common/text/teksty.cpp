/*
 * Converts between numbers and text and cleans typed text. A number is written with a fixed mask;
 * on the way back PoprawSeparator first makes '.' and ',' alike, so TryStrToFloat sees one
 * separator whichever the user typed. The parsers never report an error: they hand back the
 * caller's default.
 */
#include "common/text/teksty.h"

#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace txt {

std::string LiczbaNaTekst(double v) { return FormatFloat("############0.00", v); }
std::string LiczbaNaTekstZwiezle(double v) { return FormatFloat("############0.##", v); }
std::string LiczbaNaTekst4(double v) { return FormatFloat("############0.00##", v); }

std::string PoprawSeparator(std::string_view tekst) {
  std::string s(tekst);
  const char sep = DecimalSeparator();
  for (char& c : s) {
    if (c == '.' || c == ',') c = sep;
  }
  return s;
}

double TekstNaLiczbe(std::string_view tekst, double domyslna) {
  double v = domyslna;
  if (!TryStrToFloat(PoprawSeparator(tekst), v)) return domyslna;
  return v;
}

float TekstNaLiczbeS(std::string_view tekst, float domyslna) {
  // Parsed in double first, so a value too large for a float is seen before the narrowing.
  double v = 0.0;
  if (!TryStrToFloat(PoprawSeparator(tekst), v)) return domyslna;
  // The negated comparison also turns away NaN, for which every comparison is false; 1e39 gives
  // the default too.
  if (!(std::fabs(v) <= 3.4028234663852886e38)) return domyslna;  // outside Single
  return static_cast<float>(v);
}

bool CzyLiczba(std::string_view tekst) {
  double v = 0.0;
  return TryStrToFloat(PoprawSeparator(tekst), v);
}

int32_t TekstNaCalkowita(std::string_view tekst, int32_t domyslna) {
  int32_t v = domyslna;
  if (!TryStrToInt(tekst, v)) return domyslna;
  return v;
}

std::string UsunSpacje(std::string_view tekst) {
  std::string s;
  for (char c : tekst) {
    if (c != ' ') s += c;
  }
  return s;
}

std::string UsunSpacjeKoncowe(std::string_view tekst) {
  size_t n = tekst.size();
  while (n > 0 && tekst[n - 1] == ' ') --n;
  return std::string(tekst.substr(0, n));
}

std::string UsunGwiazdki(std::string_view tekst) {
  std::string s;
  for (char c : tekst) {
    if (c != '*') s += c;
  }
  return s;
}

std::string LiczbaPoSlowie(std::string_view tekst, std::string_view slowo) {
  const std::string duze = UpperCase(tekst);
  const std::string klucz = UpperCase(slowo);
  // Searching and cutting both use the upper-cased text, so the position found fits it: for
  // "x=12,5 y=3" and "X=" p is 1, start is 2 and the run ends at the blank, giving "12,5".
  const int p = Pos(klucz, duze);
  if (p == 0) return "";
  // Positions count characters, not bytes, so the cut is made on code points and a Polish letter
  // before the keyword shifts nothing.
  const std::u32string cp = ToCodePoints(duze);
  const size_t start = static_cast<size_t>(p - 1) + Length(klucz);
  size_t koniec = start;
  while (koniec < cp.size()) {
    const char32_t c = cp[koniec];
    if (!((c >= U'0' && c <= U'9') || c == U'.' || c == U',')) break;
    ++koniec;
  }
  if (start >= cp.size()) return "";
  return FromCodePoints(cp.substr(start, koniec - start));
}

std::string TekstListy(const std::vector<std::string>& wiersze, size_t pominiete) {
  std::string t;
  for (const std::string& w : wiersze) {
    if (!t.empty()) t += '\n';
    t += w;
  }
  // With no lines at all the closing line stands alone, without a line end before it.
  if (pominiete > 0) {
    if (!wiersze.empty()) t += '\n';
    t += "... (jeszcze " + std::to_string(pominiete) + " wierszy)";
  }
  return t;
}

}  // namespace txt
