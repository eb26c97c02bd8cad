#pragma once
// Delphi TDateTime: a double counting days since 1899-12-30 00:00 local time; the fraction is the
// time of day. The programs run with the Polish short date format "yyyy-mm-dd" (the same form the
// block libraries store, year-month-day with 4, 2 and 2 digits) and the long time format
// "hh:nn:ss".
#include <cstdint>
#include <string>
#include <string_view>

namespace txt {

using TDateTime = double;

// Current local date and time / date only (midnight) / time only (fraction).
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Encoding and decoding. Try* return false for an invalid date or time (month 13, hour 25, ...).
bool TryEncodeDate(int year, int month, int day, TDateTime& dt);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& t);
TDateTime EncodeDate(int year, int month, int day);              // invalid -> 0
TDateTime EncodeTime(int hour, int min, int sec, int msec);      // invalid -> 0
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
// A date (whole days) and a time of day (a fraction) into one value that decodes into both: before
// 1899-12-30 the value is negative and its fraction counts the time away from zero.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Delphi FormatDateTime. Mask letters (case-insensitive): yyyy, yy, mmmm/mmm (Polish month
// names), mm, m (month, or minutes right after h/hh), dd, d, hh, h, nn, n, ss, s, zzz, z, "/" and
// ":" as themselves; text in "..." or '...' copied literally; other characters copied.
std::string FormatDateTime(std::string_view mask, TDateTime dt);

// Short date "yyyy-mm-dd", long time "hh:nn:ss", both "yyyy-mm-dd hh:nn:ss".
std::string DateToStr(TDateTime dt);
std::string TimeToStr(TDateTime t);
std::string DateTimeToStr(TDateTime dt);

// "hh:nn:ss" or "hh:nn" (one or two digits each, blanks around allowed): "00:10:00" -> 10/1440.
bool TryStrToTime(std::string_view s, TDateTime& t);
// "yyyy-mm-dd" (also '.' or '/' between the parts).
bool TryStrToDate(std::string_view s, TDateTime& dt);

}  // namespace txt
