#include "common/text/numbers.h"
#include "common/text/fixed_decimals.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "common/text/piksele.h"

namespace txt {
namespace {

// Read on every conversion; atomic so that a worker thread formatting numbers never races with
// the guard of another thread (the value itself is still one setting for the whole program).
std::atomic<char> g_decimalSeparator{','};

// A decimal number: value = 0.d1 d2 d3 ... * 10^exp. digits has no leading and no trailing
// zeros; empty digits means zero. This mirrors the decimal record Delphi formats from.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exp = 0;
  bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exp = 0;
}

// The shortest decimal text that reads back as v (finite v only).
Decimal ToDecimal(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  double a = std::fabs(v);
  if (a == 0.0) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  std::string_view s(buf, size_t(res.ptr - buf));
  size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (s[i] != '.') d.digits.push_back(s[i]);
  }
  int e10 = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), e10);
  d.exp = e10 + 1;
  StripTrailingZeros(d);
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the remaining decimal digits.
void RoundToDigits(Decimal& d, int keep) {
  if (d.IsZero()) return;
  if (keep >= int(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.exp = 0;
    return;
  }
  bool up = d.digits[size_t(keep)] >= '5';
  d.digits.resize(size_t(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[size_t(i)] == '9') {
      d.digits[size_t(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[size_t(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp;
    }
  }
  StripTrailingZeros(d);
}

void RoundToDecimals(Decimal& d, int decimals) { RoundToDigits(d, d.exp + decimals); }

// Digit at position k counted from the decimal point: k = 0 is the first decimal, k = -1 the units.
char DigitAt(const Decimal& d, int k) {
  int idx = d.exp + k;
  if (idx < 0 || idx >= int(d.digits.size())) return '0';
  return d.digits[size_t(idx)];
}

// Integer digits without leading zeros ("" for a value below 1).
std::string IntegerDigits(const Decimal& d) {
  std::string s;
  for (int i = 0; i < d.exp; ++i) s.push_back(i < int(d.digits.size()) ? d.digits[size_t(i)] : '0');
  return s;
}

std::string GroupThousands(const std::string& intDigits) {
  std::string out;
  const std::string sep = ThousandSeparator();
  size_t n = intDigits.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(intDigits[i]);
    size_t fromRight = n - 1 - i;
    if (fromRight > 0 && fromRight % 3 == 0) out += sep;
  }
  return out;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

std::string ExponentDigits(int e, int minDigits) {
  std::string s = std::to_string(e < 0 ? -e : e);
  while (int(s.size()) < minDigits) s.insert(s.begin(), '0');
  return s;
}

// Exponent form: d.ddd (precision digits) 'E' sign exponent (at least expDigits digits).
std::string FormatExponentForm(double v, int precision, int expDigits, char sep) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (expDigits < 0) expDigits = 0;
  if (expDigits > 4) expDigits = 4;
  Decimal d = ToDecimal(v);
  RoundToDigits(d, precision);
  std::string out;
  if (d.negative && !d.IsZero()) out.push_back('-');
  int e = d.IsZero() ? 0 : d.exp - 1;
  out.push_back(d.IsZero() ? '0' : d.digits[0]);
  if (precision > 1) {
    out.push_back(sep);
    for (int i = 1; i < precision; ++i) out.push_back(i < int(d.digits.size()) ? d.digits[size_t(i)] : '0');
  }
  out.push_back('E');
  out.push_back(e < 0 ? '-' : '+');
  out += ExponentDigits(e, expDigits);
  return out;
}

std::string FormatFixedForm(double v, int precision, int decimals, bool grouped) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  Decimal d = ToDecimal(v);
  RoundToDigits(d, std::min(precision, d.exp + decimals));
  if (!d.IsZero() && d.exp > precision) return FormatExponentForm(v, precision, decimals, g_decimalSeparator);
  std::string out;
  if (d.negative && !d.IsZero()) out.push_back('-');
  std::string intDigits = IntegerDigits(d);
  if (intDigits.empty()) intDigits = "0";
  out += grouped ? GroupThousands(intDigits) : intDigits;
  if (decimals > 0) {
    out.push_back(g_decimalSeparator);
    for (int k = 0; k < decimals; ++k) out.push_back(DigitAt(d, k));
  }
  return out;
}

std::string FormatGeneralForm(double v, int precision, int expDigits) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (expDigits < 0) expDigits = 0;
  if (expDigits > 4) expDigits = 4;
  Decimal d = ToDecimal(v);
  RoundToDigits(d, precision);
  if (d.IsZero()) return "0";
  std::string out;
  if (d.negative) out.push_back('-');
  if (d.exp > precision || d.exp < -3) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back(g_decimalSeparator);
      out.append(d.digits, 1, std::string::npos);
    }
    int e = d.exp - 1;
    out.push_back('E');
    if (e < 0) out.push_back('-');
    out += ExponentDigits(e, expDigits);
    return out;
  }
  std::string intDigits = IntegerDigits(d);
  out += intDigits.empty() ? "0" : intDigits;
  int fracCount = int(d.digits.size()) - d.exp;
  if (fracCount > 0) {
    out.push_back(g_decimalSeparator);
    for (int k = 0; k < fracCount; ++k) out.push_back(DigitAt(d, k));
  }
  return out;
}

// ---- FormatFloat -----------------------------------------------------------------------------

// The mask split into its ';' sections (quotes protect ';').
std::vector<std::string_view> SplitSections(std::string_view mask) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

struct MaskInfo {
  int intPlaceholders = 0;  // '0' and '#' before the decimal point
  int minIntDigits = 0;     // placeholders from the first '0' up to the decimal point
  int fracPlaceholders = 0; // '0' and '#' after the decimal point (the most decimals shown)
  int minFracDigits = 0;    // up to the last '0' after the decimal point
  bool hasPoint = false;
  bool thousands = false;
  bool scientific = false;
  size_t expPos = 0;        // index of the 'E'/'e' of the scientific form
  bool expPlus = false;     // "E+": the sign is always written
  int expDigits = 0;        // '0' placeholders after "E+"/"E-"
};

MaskInfo AnalyseMask(std::string_view m) {
  MaskInfo info;
  char quote = 0;
  bool firstZeroSeen = false;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if ((c == 'E' || c == 'e') && i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-') &&
               !info.scientific) {
      info.scientific = true;
      info.expPos = i;
      info.expPlus = m[i + 1] == '+';
      size_t k = i + 2;
      while (k < m.size() && m[k] == '0') {
        ++info.expDigits;
        ++k;
      }
      i = k - 1;
    } else if (info.scientific) {
      // text after the exponent is literal
    } else if (c == '0' || c == '#') {
      if (!info.hasPoint) {
        ++info.intPlaceholders;
        if (c == '0') firstZeroSeen = true;
        if (firstZeroSeen) ++info.minIntDigits;
      } else {
        ++info.fracPlaceholders;
        if (c == '0') info.minFracDigits = info.fracPlaceholders;
      }
    } else if (c == '.') {
      info.hasPoint = true;
    } else if (c == ',') {
      info.thousands = true;
    }
  }
  return info;
}

// Formats |value| (already rounded in d) with one mask section.
std::string ApplySection(std::string_view m, const MaskInfo& info, const Decimal& d, int sciExp,
                         bool minus) {
  std::string out;
  if (minus) out.push_back('-');
  // Integer digits, zero-padded to the forced minimum.
  std::string intDigits = IntegerDigits(d);
  int width = std::max(int(intDigits.size()), info.minIntDigits);
  std::string padded(size_t(width - int(intDigits.size())), '0');
  padded += intDigits;
  // Decimals shown: trailing zeros dropped down to the forced minimum.
  int shown = 0;
  for (int k = 0; k < info.fracPlaceholders; ++k) {
    if (DigitAt(d, k) != '0') shown = k + 1;
  }
  shown = std::max(shown, info.minFracDigits);

  const char sepChar = g_decimalSeparator;
  const std::string sep = info.thousands ? ThousandSeparator() : std::string();
  auto emitIntDigit = [&](int p) {  // p = position from the right (0 = units)
    out.push_back(padded[size_t(width - 1 - p)]);
    if (info.thousands && p > 0 && p % 3 == 0) out += sep;
  };
  bool intDone = false;
  auto emitAllIntDigits = [&]() {
    for (int p = width - 1; p >= 0; --p) emitIntDigit(p);
    intDone = true;
  };

  int intSeen = 0;
  int fracSeen = 0;
  bool afterPoint = false;
  char quote = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        out.push_back(c);
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (info.scientific && i == info.expPos) {
      if (info.intPlaceholders == 0 && !intDone) emitAllIntDigits();
      out.push_back(c);
      if (sciExp < 0) {
        out.push_back('-');
      } else if (info.expPlus) {
        out.push_back('+');
      }
      out += ExponentDigits(sciExp, info.expDigits);
      i += 1 + size_t(info.expDigits);
      continue;
    }
    if (c == '0' || c == '#') {
      if (info.scientific && i > info.expPos) {
        out.push_back(c);
      } else if (!afterPoint) {
        if (intSeen == 0) {
          for (int p = width - 1; p >= info.intPlaceholders; --p) emitIntDigit(p);
        }
        int p = info.intPlaceholders - 1 - intSeen;
        if (p < width) emitIntDigit(p);
        ++intSeen;
        if (intSeen == info.intPlaceholders) intDone = true;
      } else {
        if (fracSeen < shown) out.push_back(DigitAt(d, fracSeen));
        ++fracSeen;
      }
    } else if (c == '.' && !afterPoint && !(info.scientific && i > info.expPos)) {
      afterPoint = true;
      if (!intDone) emitAllIntDigits();
      if (shown > 0) out.push_back(sepChar);
    } else if (c == ',' && !(info.scientific && i > info.expPos)) {
      // thousands switch, nothing written here
    } else if (c == '.') {
      // a second decimal point is ignored
    } else {
      out.push_back(c);
    }
  }
  // A mask without any digit placeholder writes only its literals.
  return out;
}

// Rounds |v| for a section; for the scientific form also sets the exponent written.
Decimal RoundForSection(double v, const MaskInfo& info, int& sciExp) {
  Decimal d = ToDecimal(v);
  d.negative = false;
  sciExp = 0;
  if (info.scientific) {
    int intDigits = std::max(info.intPlaceholders, 1);
    RoundToDigits(d, intDigits + info.fracPlaceholders);
    if (!d.IsZero()) {
      sciExp = d.exp - intDigits;
      d.exp = intDigits;
    }
  } else {
    RoundToDecimals(d, info.fracPlaceholders);
  }
  return d;
}

// ---- parsing helpers -----------------------------------------------------------------------

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Delphi Val for integers: leading blanks, sign, then decimal digits or '$' / 'x' / "0x" hex.
// Hex may use the full unsigned width (it wraps, as Delphi does: "$FFFFFFFF" is -1 for int32).
bool ParseInteger(std::string_view s, int64_t minV, int64_t maxV, uint64_t hexMax, int64_t& out) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  bool neg = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  bool hex = false;
  if (!s.empty() && (s.front() == '$' || s.front() == 'x' || s.front() == 'X')) {
    hex = true;
    s.remove_prefix(1);
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    hex = true;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  uint64_t acc = 0;
  if (hex) {
    for (char c : s) {
      int h = HexValue(c);
      if (h < 0) return false;
      if (acc > (hexMax >> 4)) return false;
      acc = acc * 16 + uint64_t(h);
      if (acc > hexMax) return false;
    }
    // Wrap to the signed width of the target.
    int64_t val;
    if (hexMax == 0xFFFFFFFFull) {
      val = int64_t(int32_t(uint32_t(acc)));
    } else {
      val = int64_t(acc);
    }
    if (neg) {
      if (val == std::numeric_limits<int64_t>::min()) return false;
      val = -val;
    }
    if (val < minV || val > maxV) return false;
    out = val;
    return true;
  }
  const uint64_t limit = neg ? uint64_t(-(minV + 1)) + 1 : uint64_t(maxV);
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    uint64_t digit = uint64_t(c - '0');
    if (acc > (limit - digit) / 10) return false;
    acc = acc * 10 + digit;
  }
  if (neg) {
    out = acc == 0 ? 0 : int64_t(-(int64_t(acc - 1))) - 1;
  } else {
    out = int64_t(acc);
  }
  return true;
}

}  // namespace

// ---- separator -------------------------------------------------------------------------------

char DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(char c) { g_decimalSeparator = c; }

DecimalSeparatorGuard::DecimalSeparatorGuard(char c) : saved_(g_decimalSeparator.exchange(c)) {}
DecimalSeparatorGuard::~DecimalSeparatorGuard() { g_decimalSeparator = saved_; }

std::string ThousandSeparator() { return "\xC2\xA0"; }

// ---- formatting --------------------------------------------------------------------------

std::string FormatFloat(std::string_view mask, double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (mask.empty()) return FloatToStr(v);
  // Values of 10^18 and beyond have no fixed form here (as in Delphi): general form.
  if (std::fabs(v) >= 1e18) return FloatToStr(v);
  std::vector<std::string_view> sections = SplitSections(mask);
  const bool negative = std::signbit(v) && v != 0.0;

  size_t index = 0;
  if (negative && sections.size() >= 2 && !sections[1].empty()) index = 1;
  MaskInfo info = AnalyseMask(sections[index]);
  int sciExp = 0;
  Decimal d = RoundForSection(v, info, sciExp);
  if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    index = 2;
    info = AnalyseMask(sections[2]);
    d = RoundForSection(0.0, info, sciExp);
  }
  bool minus = negative && index == 0 && !d.IsZero();
  return ApplySection(sections[index], info, d, sciExp, minus);
}

std::string FloatToStrF(double v, FloatFormat f, int precision, int digits) {
  switch (f) {
    case FloatFormat::General:
      return FormatGeneralForm(v, precision, digits);
    case FloatFormat::Exponent:
      return FormatExponentForm(v, precision, digits, g_decimalSeparator);
    case FloatFormat::Fixed:
      // a value below 1e11 needs at most 11 + digits significant digits: when the precision allows
      // them all, the fast fixed form is the same as the general one
      if (digits >= 0 && digits <= 4 && std::min(precision, 18) >= 11 + digits) {
        char b[32];
        if (const size_t n = FormatFixedDecimalsFast(v, digits, b)) return std::string(b, n);
      }
      return FormatFixedForm(v, precision, digits, false);
    case FloatFormat::Number:
      return FormatFixedForm(v, precision, digits, true);
  }
  return FormatGeneralForm(v, precision, digits);
}

namespace {

// FormatFixedDecimalsFast for D decimals (the divisions by constants).
template <int D>
size_t FixedDecimalsFast(double v, char* out) {
  constexpr uint64_t kPotega = D == 0 ? 1 : D == 1 ? 10 : D == 2 ? 100 : D == 3 ? 1000 : 10000;
  const double a = std::fabs(v);
  if (!(a < 1e11)) return 0;  // also NaN and the infinities
  // s is a * 10^D within half its ulp, and the shortest form of v lies within half an ulp of v: s
  // is within s * 2^-52 of the shortest form scaled, so away from a tie by more than that both
  // round to the same integer (s < 1e15 < 2^50: floor and the fraction are exact)
  const double s = a * static_cast<double>(kPotega);
  const double calosc = std::floor(s);
  const double reszta = s - calosc;
  if (std::fabs(reszta - 0.5) <= s * 1e-15) return 0;
  const uint64_t k = static_cast<uint64_t>(calosc) + (reszta > 0.5 ? 1u : 0u);
  if (k == 0) return 0;  // zero keeps the general way's sign rules
  // the integer part by to_chars (two digits a step), the decimals from their small remainder
  const uint64_t calkowite = k / kPotega;
  char* o = out;
  if (v < 0) *o++ = '-';
  if (calkowite <= UINT32_MAX) o = std::to_chars(o, o + 20, static_cast<uint32_t>(calkowite)).ptr;
  else o = std::to_chars(o, o + 20, calkowite).ptr;
  if constexpr (D > 0) {
    uint32_t ulamek = static_cast<uint32_t>(k - calkowite * kPotega);
    *o++ = g_decimalSeparator;
    for (int i = D - 1; i >= 0; --i, ulamek /= 10) o[i] = static_cast<char>('0' + ulamek % 10);
    o += D;
  }
  return static_cast<size_t>(o - out);
}

}  // namespace

size_t FormatFixedDecimalsFast(double v, int decimals, char* out) {
  switch (decimals) {
    case 0: return FixedDecimalsFast<0>(v, out);
    case 1: return FixedDecimalsFast<1>(v, out);
    case 2: return FixedDecimalsFast<2>(v, out);
    case 3: return FixedDecimalsFast<3>(v, out);
    case 4: return FixedDecimalsFast<4>(v, out);
    default: return 0;
  }
}

std::string FloatToStr(double v) { return FormatGeneralForm(v, 15, 0); }

std::string IntToStr(int64_t v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string FormatDxfNumber(double v) {
  if (!std::isfinite(v)) return (std::isnan(v) || v > 0 ? " " : "") + NonFinite(v);
  std::string body = FormatExponentForm(std::fabs(v), 15, 4, '.');
  Decimal d = ToDecimal(v);
  RoundToDigits(d, 15);
  return (v < 0 && !d.IsZero() ? "-" : " ") + body;
}

// ---- parsing -----------------------------------------------------------------------------

std::string NormalizeSeparators(std::string_view s) {
  const char sep = g_decimalSeparator;
  std::string out(s);
  for (char& c : out) {
    if (c == '.' || c == ',') c = sep;
  }
  return out;
}

// The common shape of the data files, "-123,456" or "123.456" (no blanks, no exponent), read
// without building the normalized copies; anything else goes the general way.
static bool ProstaLiczba(std::string_view t, double& v) {
  if (t.empty() || t.size() > 40) return false;
  {
    const char* const e = t.data() + t.size();
    double r = 0.0;
    if (ParseSimpleDecimal(t.data(), e, r) == e) {
      v = r;
      return true;
    }
  }
  char buf[48];
  size_t n = 0, i = 0;
  const bool neg = t[0] == '-';
  if (neg) ++i;
  size_t cyfry = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') buf[n++] = t[i++], ++cyfry;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    buf[n++] = '.';
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') buf[n++] = t[i++], ++cyfry;
  }
  if (i != t.size() || cyfry == 0) return false;
  double r = 0.0;
  const auto res = std::from_chars(buf, buf + n, r, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != buf + n) return false;
  v = neg ? -r : r;
  return true;
}

bool TryStrToFloat(std::string_view text, double& v) {
  if (ProstaLiczba(text, v)) return true;
  const char sep = g_decimalSeparator;
  std::string norm(text);
  for (char& c : norm) {
    if (c == '.' || c == ',') c = sep;
  }
  std::string_view s = TrimBlanks(norm);
  // Validate the shape: [sign] digits [sep digits] [E [sign] digits], with a digit somewhere in
  // the mantissa; build a '.' copy for the locale-free reader.
  std::string plain;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
  int mantissaDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    plain.push_back(s[i++]);
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == sep) {
    plain.push_back('.');
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      plain.push_back(s[i++]);
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    plain.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
    int expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      plain.push_back(s[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;

  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  bool neg = false;
  if (first != last && (*first == '+' || *first == '-')) {
    neg = *first == '-';
    ++first;
  }
  double r = 0.0;
  auto res = std::from_chars(first, last, r, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Tell an underflow (reads as zero, as Delphi does) from an overflow (rejected).
    size_t epos = plain.find('e');
    // The exponent is read saturated: its digits may be far more than any integer holds.
    long exponent = 0;
    if (epos != std::string::npos) {
      size_t k = epos + 1;
      const bool minus = k < plain.size() && plain[k] == '-';
      if (k < plain.size() && (plain[k] == '-' || plain[k] == '+')) ++k;
      for (; k < plain.size(); ++k) exponent = std::min(exponent * 10 + (plain[k] - '0'), 100000000L);
      if (minus) exponent = -exponent;
    }
    size_t dot = plain.find('.');
    long intLen = long((dot == std::string::npos ? (epos == std::string::npos ? plain.size() : epos) : dot) -
                       size_t(first - plain.data()));
    if (exponent + intLen < 0) {
      r = 0.0;
    } else {
      return false;
    }
  } else if (res.ec != std::errc() || res.ptr != last) {
    return false;
  }
  if (!std::isfinite(r)) return false;
  v = neg ? -r : r;
  return true;
}

double StrToFloatDef(std::string_view s, double def) {
  double v = def;
  return TryStrToFloat(s, v) ? v : def;
}

namespace {

// Whether t is the word (case ignored).
bool Slowo(std::string_view t, std::string_view slowo) {
  if (t.size() != slowo.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if ((t[i] | 0x20) != slowo[i]) return false;
  return true;
}

bool JednoZeSlow(std::string_view t, std::initializer_list<std::string_view> slowa) {
  return std::any_of(slowa.begin(), slowa.end(), [&](std::string_view w) { return Slowo(t, w); });
}

// "nan(123)", "nan(ind)", "nan()": the letters, digits and '_' of the C form in brackets.
bool NanZNawiasem(std::string_view t) {
  if (t.size() < 5 || !Slowo(t.substr(0, 4), "nan(") || t.back() != ')') return false;
  for (char c : t.substr(4, t.size() - 5))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

}  // namespace

bool NieskonczonaLiczba(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  // the whole word only: "Informacja" or "nanometry" is a text like any other
  if (JednoZeSlow(s, {"inf", "infinity", "nan", "nanq", "nans"}) || NanZNawiasem(s)) return true;
  // the digits and separator of a number
  size_t i = 0, cyfry = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++cyfry;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++cyfry;
  }
  if (cyfry == 0) return false;
  if (i < s.size() && s[i] == '#') {
    // "1.#INF", "1,#QNAN", "-1.#IND", "1,#INF00", "1.#INF00e+000": the forms of a C runtime of
    // Windows (the digits of the precision asked for, then an exponent)
    const size_t w = ++i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    if (!JednoZeSlow(s.substr(w, i - w), {"inf", "ind", "qnan", "snan", "nan"})) return false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t w = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == w) return false;
  }
  if (i != s.size()) return false;
  if (s.find('#') != std::string_view::npos) return true;
  // a number's shape that does not convert: beyond a double
  double v = 0.0;
  return !TryStrToFloat(text, v);
}

bool NieskonczonaLiczbaPrzedLitera(std::string_view text, std::string_view litery) {
  if (NieskonczonaLiczba(text)) return true;
  const std::string_view s = TrimBlanks(text);
  return !s.empty() && litery.find(s.back()) != std::string_view::npos &&
         NieskonczonaLiczba(s.substr(0, s.size() - 1));
}

bool TryStrToInt(std::string_view s, int32_t& v) {
  int64_t r = 0;
  if (!ParseInteger(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                    0xFFFFFFFFull, r))
    return false;
  v = int32_t(r);
  return true;
}

bool TryStrToInt64(std::string_view s, int64_t& v) {
  int64_t r = 0;
  if (!ParseInteger(s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                    0x7FFFFFFFFFFFFFFFull, r))
    return false;
  v = r;
  return true;
}

int32_t StrToIntDef(std::string_view s, int32_t def) {
  int32_t v = def;
  return TryStrToInt(s, v) ? v : def;
}

std::string BoolToTN(bool b) { return b ? "T" : "N"; }
bool TNToBool(std::string_view s) { return s == "T"; }

// ---- rounding ----------------------------------------------------------------------------

int64_t Round(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  double f = std::floor(v);
  double diff = v - f;  // exact for doubles in this range
  int64_t i = int64_t(f);
  if (diff > 0.5) return i + 1;
  if (diff < 0.5) return i;
  return (i % 2 == 0) ? i : i + 1;
}

int64_t Trunc(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return int64_t(v);
}

int32_t ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return int32_t(Round(v));
}

int32_t ClampTruncToInt(double v) { return PikselTrunc(v); }

bool MiesciSieWSingle(double v) {
  // half a unit in the last place above the largest Single: from there on it rounds to infinity
  static const double granica = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
  return std::fabs(v) < granica;
}

}  // namespace txt
