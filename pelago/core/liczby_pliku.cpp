#include "pelago/core/liczby_pliku.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text/fixed_decimals.h"
#include "common/text/numbers.h"

namespace pelago {

// FloatToStrF(v, Fixed, 15, 3) by the same rule (the shortest decimal form rounded half away
// from zero to three decimals; below 1e11 the 15 digits never bind), without its general
// machinery: the model file writes millions of these. Values that round to zero and large values
// take the general way. Most values are decided by the scaled value alone (no digits built); the
// shortest digits are made only next to a tie of the fourth decimal.
std::string F3Pliku(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e11 || std::fabs(v) < 1e-3)
    return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3);
  char buf[64];
  if (const size_t n = txt::FormatFixedDecimalsFast(v, 3, buf)) return std::string(buf, n);
  // the shortest form in fixed notation: [-]digits[.digits], at most 11 integer digits here
  const auto r = std::to_chars(buf + 1, buf + sizeof buf, v, std::chars_format::fixed);
  const bool ujemna = buf[1] == '-';
  char* const poczatek = buf + (ujemna ? 2 : 1);  // first digit
  char* koniec = r.ptr;
  char* kropka = std::find(poczatek, koniec, '.');
  if (kropka == koniec) *koniec++ = '.';
  // exactly three decimals: pad with zeros or cut with the rounding of the fourth
  const long ulamek = koniec - kropka - 1;
  bool wGore = false;
  if (ulamek > 3) {
    wGore = kropka[4] >= '5';
    koniec = kropka + 4;
  } else {
    for (long i = ulamek; i < 3; ++i) *koniec++ = '0';
  }
  char* cyfry = poczatek;
  if (wGore) {
    char* c = koniec - 1;
    for (;; --c) {
      if (c == kropka) continue;
      if (c < poczatek) {  // 9.9996 -> 10.000: one digit more in front
        cyfry = poczatek - 1;
        *cyfry = '1';
        if (ujemna) buf[0] = '-';
        break;
      }
      if (*c == '9') {
        *c = '0';
      } else {
        ++*c;
        break;
      }
    }
  }
  bool zero = true;
  for (char* c = cyfry; c < koniec; ++c)
    if (*c >= '1' && *c <= '9') zero = false;
  if (zero) return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3);
  *kropka = txt::DecimalSeparator();
  return std::string(ujemna ? cyfry - 1 : cyfry, koniec);
}

size_t F3Pliku(double v, char* out) {
  if (std::fabs(v) >= 1e-3) {  // also false for NaN, which the general way takes
    if (const size_t n = txt::FormatFixedDecimalsFast(v, 3, out)) return n;
  } else if (v == 0.0 && !std::signbit(v)) {
    // zero, which every unset value of a record is: its general form kept for the separator
    thread_local char separator = 0;
    thread_local std::string zero;
    if (separator != txt::DecimalSeparator()) {
      separator = txt::DecimalSeparator();
      zero = F3Pliku(0.0);
    }
    std::copy(zero.begin(), zero.end(), out);
    return zero.size();
  }
  const std::string s = F3Pliku(v);
  const size_t n = std::min<size_t>(s.size(), 64);
  std::copy_n(s.data(), n, out);
  return n;
}

namespace {

// The number a text of the program's number forms reads back as (v when it is none).
double Odczytana(std::string t, double v) {
  for (char& c : t)
    if (c == ',') c = '.';
  double r = v;
  std::from_chars(t.data(), t.data() + t.size(), r);
  return r;
}

}  // namespace

double WartoscF3(double v) {
  if (!std::isfinite(v)) return v;
  return Odczytana(F3Pliku(v), v);
}

double WartoscMaski(std::string_view maska, double v) {
  if (!std::isfinite(v)) return v;
  return Odczytana(txt::FormatFloat(maska, v), v);
}

double WartoscR2(double v) { return WartoscMaski("############0.##", v); }

double KatFloatPliku(double v) {
  if (!(std::fabs(v) < 1e30)) return v;  // no float holds it; NAN stays
  const float f = static_cast<float>(v);
  return static_cast<float>(WartoscMaski("############0.########", f));
}

}  // namespace pelago
