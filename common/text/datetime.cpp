/*
 * Converts between a double that counts days and calendar dates, clock times and text. Split cuts
 * such a value into whole days and milliseconds of the day; DecodeDate, DecodeTime and
 * FormatDateTime build on it, while the two TryEncode functions go the other way and make the
 * final range check for the parsers. DateToStr, TimeToStr and DateTimeToStr are FormatDateTime
 * with fixed masks, and FormatDateTime calls the first two back for some mask letters. That
 * recursion ends because their masks hold none of those letters, so keep it that way when changing
 * them.
 */
#include "common/text/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "common/text/numbers.h"

namespace txt {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at its very end.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: -1 becomes
  // -400 / 400 = -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0, 29 February gives (153 * 11 + 2) / 5 + 28 = 365.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years have 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same 400-year eras and March-based years.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes 146096
  // - 100 + 4 - 1 = 145999, hence year 399 and not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2));
}

const int64_t kEpochShift = DaysFromCivil(1899, 12, 30);  // TDateTime 0 in days since 1970

// Whole days and milliseconds of the day, Delphi style: the date is the integer part (toward
// zero), the time the absolute fraction.
void Split(TDateTime dt, int64_t& days, int64_t& ms) {
  // Casting NaN or an infinity to an integer is undefined, so these decode as 1899-12-30 00:00.
  if (!std::isfinite(dt)) {
    days = 0;
    ms = 0;
    return;
  }
  double ip = std::trunc(dt);
  days = int64_t(ip);
  // -1.25 gives day -1 and 0.25 of a day, 21600000 ms: 06:00 on 1899-12-29.
  ms = Round(std::fabs(dt - ip) * double(kMsPerDay));
  // Rounding can reach a full day just before midnight. The day is not carried over, so the time
  // stops at 23:59:59.999 and the hour never becomes 24.
  if (ms >= kMsPerDay) ms = kMsPerDay - 1;
}

const char* const kMonthLong[12] = {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec",
                                   "lipiec", "sierpień", "wrzesień", "październik", "listopad",
                                   "grudzień"};
const char* const kMonthShort[12] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                    "lip", "sie", "wrz", "paź", "lis", "gru"};
// Index 0 is Sunday, matching dow in FormatDateTime.
const char* const kDayLong[7] = {"niedziela", "poniedziałek", "wtorek", "środa",
                                "czwartek", "piątek", "sobota"};
const char* const kDayShort[7] = {"N", "Pn", "Wt", "Śr", "Cz", "Pt", "So"};

std::string Two(int v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(s.begin(), '0');
  return s;
}

std::string Pad(int v, size_t n) {
  std::string s = std::to_string(v);
  while (s.size() < n) s.insert(s.begin(), '0');
  return s;
}

char Up(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

// Length of the run of one letter from i, case ignored; i must be inside the mask.
size_t RunLength(std::string_view m, size_t i) {
  char c = Up(m[i]);
  size_t n = 0;
  while (i + n < m.size() && Up(m[i + n]) == c) ++n;
  return n;
}

// Moves i past the digits it takes and stops at maxDigits. With a limit of 2, "123" yields 12 and
// leaves the '3', which the callers then reject as a wrong separator or trailing text.
bool ReadNumber(std::string_view s, size_t& i, int maxDigits, int& v) {
  int n = 0;
  v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < maxDigits) {
    v = v * 10 + (s[i] - '0');
    ++i;
    ++n;
  }
  return n > 0;
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Zero days makes every day invalid, and the check keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& dt) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  // On failure dt is left untouched, so callers must test the result or preset it.
  dt = double(DaysFromCivil(year, month, day) - kEpochShift);
  return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& t) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return false;
  t = double(((int64_t(hour) * 60 + min) * 60 + sec) * 1000 + msec) / double(kMsPerDay);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime dt = 0;
  // The 0 for an invalid date equals the valid date 1899-12-30; use TryEncodeDate where the two
  // must be told apart.
  return TryEncodeDate(year, month, day, dt) ? dt : 0.0;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime t = 0;
  return TryEncodeTime(hour, min, sec, msec, t) ? t : 0.0;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
  int64_t days, ms;
  Split(dt, days, ms);
  CivilFromDays(days + kEpochShift, year, month, day);
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // For date -1 and time 0.25 the result is -1.25. Adding would give -0.75, which decodes as 18:00
  // on 1899-12-30.
  return date < 0 ? date - time : date + time;
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
  int64_t days, ms;
  Split(dt, days, ms);
  msec = int(ms % 1000);
  ms /= 1000;
  sec = int(ms % 60);
  ms /= 60;
  min = int(ms % 60);
  hour = int(ms / 60);
}

TDateTime Now() {
  using namespace std::chrono;
  // One clock reading feeds both the seconds and the milliseconds, so they belong to the same
  // instant.
  const auto now = system_clock::now();
  const std::time_t tt = system_clock::to_time_t(now);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &tt);
#else
  localtime_r(&tt, &tm);
#endif
  const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  TDateTime d = 0, t = 0;
  TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, d);
  // A leap second (60) would be refused by TryEncodeTime and leave t at midnight, so it is lowered
  // to 59.
  TryEncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec, ms < 0 ? 0 : ms, t);
  return d + t;
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  // Read once, so that midnight cannot pass between the two uses.
  TDateTime n = Now();
  return n - std::trunc(n);
}

std::string FormatDateTime(std::string_view m, TDateTime dt) {
  int year, month, day, hour, minute, sec, msec;
  DecodeDate(dt, year, month, day);
  DecodeTime(dt, hour, minute, sec, msec);
  int64_t days, ms;
  Split(dt, days, ms);
  // 1899-12-30 was a Saturday.
  int dow = int(((days % 7) + 7 + 6) % 7);  // 0 = Sunday

  std::string out;
  // Makes "m" or "mm" mean minutes after an hour. Separators, literals and quoted text leave it
  // set, so "hh:mm" works; the other mask letters clear it.
  bool lastWasHour = false;
  size_t i = 0;
  while (i < m.size()) {
    char c = m[i];
    char u = Up(c);
    if (c == '"' || c == '\'') {
      size_t e = m.find(c, i + 1);
      // An unclosed quote runs to the end of the mask.
      if (e == std::string_view::npos) e = m.size();
      out.append(m.substr(i + 1, e - i - 1));
      i = e + 1;
      continue;
    }
    // Mask characters that are not measured as a run advance by one.
    size_t n = 1;
    switch (u) {
      case 'Y':
        n = RunLength(m, i);
        out += n <= 2 ? Two(year % 100) : Pad(year, 4);
        lastWasHour = false;
        break;
      case 'M':
        n = RunLength(m, i);
        if (lastWasHour && n <= 2) {
          out += n == 1 ? std::to_string(minute) : Two(minute);
        } else if (n == 1) {
          out += std::to_string(month);
        } else if (n == 2) {
          out += Two(month);
        } else if (n == 3) {
          out += kMonthShort[month - 1];
        } else {
          out += kMonthLong[month - 1];
        }
        lastWasHour = false;
        break;
      case 'D':
        n = RunLength(m, i);
        if (n == 1) {
          out += std::to_string(day);
        } else if (n == 2) {
          out += Two(day);
        } else if (n == 3) {
          out += kDayShort[dow];
        } else if (n == 4) {
          out += kDayLong[dow];
        } else {
          // Five or more letters write the whole short date.
          out += DateToStr(dt);
        }
        lastWasHour = false;
        break;
      case 'H':
        n = RunLength(m, i);
        out += n == 1 ? std::to_string(hour) : Two(hour);
        lastWasHour = true;
        break;
      case 'N':
        n = RunLength(m, i);
        out += n == 1 ? std::to_string(minute) : Two(minute);
        lastWasHour = false;
        break;
      case 'S':
        n = RunLength(m, i);
        out += n == 1 ? std::to_string(sec) : Two(sec);
        lastWasHour = false;
        break;
      case 'Z':
        n = RunLength(m, i);
        out += n >= 3 ? Pad(msec, 3) : std::to_string(msec);
        lastWasHour = false;
        break;
      case 'T':
        n = RunLength(m, i);
        out += n == 1 ? Two(hour) + ":" + Two(minute) : TimeToStr(dt);
        lastWasHour = false;
        break;
      case 'C':
        out += DateToStr(dt);
        // The time is left out at exact midnight.
        if (ms != 0) out += " " + TimeToStr(dt);
        lastWasHour = false;
        break;
      case '/':
        out.push_back('-');  // date separator
        break;
      default:
        out.push_back(c);  // ':' is the time separator itself; other characters are literal
        break;
    }
    i += n;
  }
  return out;
}

std::string DateToStr(TDateTime dt) { return FormatDateTime("yyyy-mm-dd", dt); }
std::string TimeToStr(TDateTime t) { return FormatDateTime("hh:nn:ss", t); }
std::string DateTimeToStr(TDateTime dt) { return FormatDateTime("yyyy-mm-dd hh:nn:ss", dt); }

bool TryStrToTime(std::string_view text, TDateTime& t) {
  std::string_view s = TrimSpaces(text);
  size_t i = 0;
  int h = 0, mi = 0, se = 0;
  if (!ReadNumber(s, i, 2, h)) return false;
  if (i >= s.size() || s[i] != ':') return false;
  ++i;
  if (!ReadNumber(s, i, 2, mi)) return false;
  // Seconds may be missing, but once a colon follows the minutes they are required: "12:30:"
  // fails.
  if (i < s.size()) {
    if (s[i] != ':') return false;
    ++i;
    if (!ReadNumber(s, i, 2, se)) return false;
  }
  if (i != s.size()) return false;
  return TryEncodeTime(h, mi, se, 0, t);
}

bool TryStrToDate(std::string_view text, TDateTime& dt) {
  std::string_view s = TrimSpaces(text);
  size_t i = 0;
  int y = 0, mo = 0, d = 0;
  size_t start = i;
  if (!ReadNumber(s, i, 4, y)) return false;
  // The digits typed decide, not the value: "24" gets a century, "0024" stays year 24.
  const size_t yearDigits = i - start;
  if (i >= s.size()) return false;
  const char sep = s[i];
  if (sep != '-' && sep != '.' && sep != '/') return false;
  ++i;
  if (!ReadNumber(s, i, 2, mo)) return false;
  // Both separators must be the same, so "2024-05.01" is refused.
  if (i >= s.size() || s[i] != sep) return false;
  ++i;
  if (!ReadNumber(s, i, 2, d)) return false;
  if (i != s.size()) return false;
  if (yearDigits <= 2) {
    // Two-digit years: the century that puts the year within 50 years before now or later.
    int cy, cm, cd;
    DecodeDate(Now(), cy, cm, cd);
    int candidate = cy / 100 * 100 + y;
    // In 2080, "10" first becomes 2010, which is below 2030, and so ends as 2110; "30" stays 2030.
    if (candidate < cy - 50) candidate += 100;
    y = candidate;
  }
  return TryEncodeDate(y, mo, d, dt);
}

}  // namespace txt
