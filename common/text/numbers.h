#pragma once
// Delphi-compatible number texts: FormatFloat masks, FloatToStrF, FloatToStr, IntToStr, the DXF
// fixed-width scientific form, parsers, and Delphi Round/Trunc.
//
// Digits are produced by this code from the exact shortest round-trip decimal form of the double
// (std::to_chars), never by printf or the C locale. Decimal ties round half AWAY from zero on that
// decimal form: 0.125 -> "0.13", 1.005 -> "1.01", 2.675 -> "2.68", 2.5 with "0" -> "3".
//
// One program-wide decimal separator (',' by default, as on a Polish system) is used by every
// formatter and parser here except FormatDxfNumber, which always writes '.'. Switch it only through
// DecimalSeparatorGuard, which restores the previous one. The setting is atomic but global: a
// guard in one thread changes it for all threads.
//
// Note on Delphi compatibility of ties: Delphi rounds its own 15..18-digit decimal form of the
// value; rounding the shortest round-trip form agrees with it on every ordinary value (2.675 ->
// 2.68, 1.005 -> 1.01) and can differ only for values that need 16-17 digits to round-trip.
#include <cstdint>
#include <string>
#include <string_view>

namespace txt {

// ---- decimal separator -------------------------------------------------------------------
char DecimalSeparator();
void SetDecimalSeparator(char c);

class DecimalSeparatorGuard {
 public:
  explicit DecimalSeparatorGuard(char c);
  ~DecimalSeparatorGuard();
  DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
  DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;

 private:
  char saved_;
};

// ---- formatting --------------------------------------------------------------------------
// Delphi FormatFloat with a mask of '0' (forced digit), '#' (optional digit) and '.' (decimal
// point, written as DecimalSeparator()). ',' in the integer part switches on thousands grouping
// (grouped by ThousandSeparator()). Other characters of the mask are copied as literals; a mask
// with "E+"/"E-"/"e+"/"e-" gives the scientific form. A ';' splits positive;negative;zero
// sections as in Delphi: the negative section writes no '-', and the zero section is chosen when
// the value rounds to zero. With one section a negative value gets a leading '-', except when it
// rounds to zero ("0.00" of -0.001 is "0,00"). Digits beyond the mask's integer placeholders are
// all written; "#########.00" of 0.5 is ",50". An empty mask, and any |v| >= 1e18, give
// FloatToStr(v). NaN and infinities give "NAN", "INF", "-INF" (Delphi's texts for them).
std::string FormatFloat(std::string_view mask, double v);

enum class FloatFormat { General, Exponent, Fixed, Number };

// Delphi FloatToStrF.
//  Fixed:   `digits` decimals (0..18), value rounded to `precision` significant digits (1..18)
//           first; when the integer digits exceed `precision`, the Exponent form is used.
//  Number:  as Fixed with thousands grouping.
//  General: shortest form of at most `precision` significant digits, no trailing zeros,
//           exponent form when the exponent is >= precision or < -4 ("1E20", "1,5E-5").
//  Exponent: d.ddd..E+xxx with `precision` significant digits and at least `digits` (0..4)
//           exponent digits ("1,25000000000000E+001" for 12.5, 15, 3).
std::string FloatToStrF(double v, FloatFormat f, int precision, int digits);

// Delphi FloatToStr: General with 15 significant digits.
std::string FloatToStr(double v);

std::string IntToStr(int64_t v);

// The DXF fixed-width scientific form, 23 characters: ' ' or '-', one digit, '.', 14 digits, 'E',
// '+' or '-', four exponent digits: " 1.25000000000000E+0001", "-2.00000000000000E-0001",
// " 0.00000000000000E+0000". Always '.' whatever the decimal separator.
std::string FormatDxfNumber(double v);

// Thousands separator for FormatFloat masks with ',' and FloatFormat::Number: a no-break space
// U+00A0 (UTF-8), as on a Polish system.
std::string ThousandSeparator();

// ---- parsing -----------------------------------------------------------------------------
// Every '.' and ',' of the text replaced by DecimalSeparator() (a thousands separator therefore
// makes a text invalid: "1,234.5" has two separators).
std::string NormalizeSeparators(std::string_view s);

// The usual shape of the data files' numbers read straight from their bytes: [-]digits
// [(.|,)digits] with 1 to 15 digits in all, from p up to the first byte that belongs to no such
// number (or e). Returns that end and sets v to the correctly rounded value, the one strtod gives:
// the digits' integer is exact in a double and so is the power of ten, and one division rounds
// once. nullptr where the text has another shape or more digits; TryStrToFloat decides those.
inline const char* ParseSimpleDecimal(const char* p, const char* e, double& v) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool minus = p < e && *p == '-';
  if (minus) ++p;
  const char* const start = p;
  uint64_t m = 0;
  for (; p < e && static_cast<unsigned>(*p - '0') < 10u; ++p) m = m * 10 + static_cast<unsigned>(*p - '0');
  int digits = static_cast<int>(p - start), decimals = 0;
  if (p < e && (*p == '.' || *p == ',')) {
    const char* const f = ++p;
    for (; p < e && static_cast<unsigned>(*p - '0') < 10u; ++p) m = m * 10 + static_cast<unsigned>(*p - '0');
    decimals = static_cast<int>(p - f);
    digits += decimals;
  }
  if (digits == 0 || digits > 15) return nullptr;
  const double r = static_cast<double>(m) / kPowers[decimals];
  v = minus ? -r : r;
  return p;
}

// Delphi TryStrToFloat after NormalizeSeparators: leading/trailing blanks are allowed, the rest
// must be the whole number: [sign] digits [sep digits] [E [sign] digits]; "1,", ",5", "1E3" are
// accepted; "", "12abc", "1,2,3", "inf", "nan", "$10" and out-of-range values are rejected.
// On failure v is left unchanged. Never throws.
bool TryStrToFloat(std::string_view s, double& v);
double StrToFloatDef(std::string_view s, double def);

// Whether the text names a number that no finite double holds: NaN or an infinity as programs
// write them ("NaN", "nan(1)", "INF", "-Infinity", "1,#QNAN", "-1.#IND", "1.#INF00"), or a number
// of TryStrToFloat's form beyond a double ("1E309"). The whole text is such a word, blanks around
// and a sign allowed, case ignored: a word that only begins so ("Informacja", "nanometry") is a
// text like any other. TryStrToFloat refuses every such text; a reader that takes a default for a
// text that is no number tells these from the rest by it.
bool NieskonczonaLiczba(std::string_view s);
// The same, or such a number followed by one of the letters (a surface code: "INFH", "NaNN").
bool NieskonczonaLiczbaPrzedLitera(std::string_view s, std::string_view litery);

// Whether a Single holds the number read: it rounds to a finite Single (its size below
// 2^128 - 2^103). The largest Single written with 15 digits ("3,40282346638529E38") reads a
// little beyond it and is still that Single; a Single of a number past the bound is infinite.
bool MiesciSieWSingle(double v);

// Delphi TryStrToInt: optional blanks around, optional sign, decimal digits or '$'/"0x" hex
// digits; the value must fit int32. On failure v is left unchanged.
bool TryStrToInt(std::string_view s, int32_t& v);
bool TryStrToInt64(std::string_view s, int64_t& v);
int32_t StrToIntDef(std::string_view s, int32_t def);

// "T"/"N" boolean fields of the data files.
std::string BoolToTN(bool b);
// Only exactly "T" is true; everything else (also "t", "TRUE", "") is false.
bool TNToBool(std::string_view s);

// ---- rounding ----------------------------------------------------------------------------
// Delphi Round: nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2).
// NaN gives 0; values beyond the int64 range are clamped to it.
int64_t Round(double v);
// Delphi Trunc: toward zero. NaN gives 0; values beyond the int64 range are clamped.
int64_t Trunc(double v);
// Pixel coordinates: Round, clamped to the int32 range; NaN gives 0.
int32_t ClampToInt(double v);
// As ClampToInt with Trunc instead of Round.
int32_t ClampTruncToInt(double v);

}  // namespace txt
