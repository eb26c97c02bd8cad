/*
 * Checks date-time values held as a double that counts days from 1899-12-30, with the time of day
 * as the fraction. The tests encode and decode dates, format values through masks, and parse text
 * back to numbers. Values before day zero get tests of their own, because there the fraction does
 * not simply add to the day.
 */
#include "common/text/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(DateTime, EncodeKnownDates) {
  EXPECT_EQ(txt::EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(txt::EncodeDate(1899, 12, 31), 1.0);
  EXPECT_EQ(txt::EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(txt::EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(txt::EncodeDate(2024, 2, 29), 45351.0);
  EXPECT_DOUBLE_EQ(txt::EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(txt::EncodeTime(0, 10, 0, 0), 10.0 / 1440.0);
}

TEST(DateTime, InvalidDatesAndTimes) {
  double dt = -1;
  EXPECT_FALSE(txt::TryEncodeDate(2023, 2, 29, dt));
  // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_FALSE(txt::TryEncodeDate(1900, 2, 29, dt));
  EXPECT_TRUE(txt::TryEncodeDate(2000, 2, 29, dt));
  EXPECT_FALSE(txt::TryEncodeDate(2020, 13, 1, dt));
  EXPECT_FALSE(txt::TryEncodeDate(2020, 0, 1, dt));
  EXPECT_FALSE(txt::TryEncodeTime(25, 0, 0, 0, dt));
  EXPECT_FALSE(txt::TryEncodeTime(1, 60, 0, 0, dt));
}

TEST(DateTime, DecodeRoundTripsEveryDayOfSomeYears) {
  for (int y : {1899, 1900, 1999, 2000, 2024, 2100}) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= txt::DaysInMonth(y, m); ++d) {
        int yy, mm, dd;
        txt::DecodeDate(txt::EncodeDate(y, m, d), yy, mm, dd);
        // Packing the parts into one number, 2024-02-29 as 20240229, compares all three at once.
        // The year 1899 also covers days with negative values.
        ASSERT_EQ(yy * 10000 + mm * 100 + dd, y * 10000 + m * 100 + d);
      }
    }
  }
}

// The whole part picks the day and the size of the fraction gives the time after that day's
// midnight, so a more negative fraction is a later hour.
TEST(DateTime, NegativeValuesKeepTheTimeAsFraction) {
  // -1.25 is 1899-12-29 06:00, as in Delphi
  EXPECT_EQ(txt::FormatDateTime("yyyy-mm-dd hh:nn", -1.25), "1899-12-29 06:00");
}

TEST(DateTime, ComposedDateAndTimeFormatBackAsRead) {
  // A date and a time read from separate fields come back as written, before 1899-12-30 too
  // (a model file dated in year 25 moved its time by hours on every save).
  for (const char* tekst : {"0025-01-03 20:55:55", "1899-12-29 06:00:00", "1899-12-30 23:59:59",
                            "1899-12-31 00:00:01", "2026-12-14 17:40:00", "0001-01-01 12:00:00"}) {
    const std::string t(tekst);
    txt::TDateTime d = 0, g = 0;
    ASSERT_TRUE(txt::TryStrToDate(t.substr(0, 10), d)) << t;
    ASSERT_TRUE(txt::TryStrToTime(t.substr(11), g)) << t;
    // Plain addition would fail before day zero: for 1899-12-29 06:00, -1 + 0.25 is -0.75, which
    // reads as 18:00 on 1899-12-30. The composed value has to be -1.25.
    EXPECT_EQ(txt::FormatDateTime("yyyy-mm-dd hh:nn:ss", txt::ComposeDateTime(d, g)), t);
  }
}

TEST(DateTime, FormatMasks) {
  // Adding the parts is enough here because the date is positive.
  const double dt = txt::EncodeDate(2024, 3, 5) + txt::EncodeTime(7, 8, 9, 45);
  // A doubled letter pads with a zero, a slash comes out as a dash, quoted text is copied as it
  // stands, and day and month names are Polish.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"yyyy-mm-dd", "2024-03-05"},
      {"dd-mm-yyyy", "05-03-2024"},
      {"d.m.yy", "5.3.24"},
      {"hh:nn:ss", "07:08:09"},
      {"h:n:s", "7:8:9"},
      {"hh:mm", "07:08"},  // m right after h is minutes
      {"hh:nn:ss.zzz", "07:08:09.045"},
      {"yyyy/mm/dd", "2024-03-05"},
      {"dddd", "wtorek"},
      {"ddd", "Wt"},
      {"d mmmm yyyy", "5 marzec 2024"},
      {"mmm", "mar"},
      {"'godz.' hh", "godz. 07"},
      {"\"hh\" hh", "hh 07"},
  };
  for (const auto& [mask, expected] : cases) EXPECT_EQ(txt::FormatDateTime(mask, dt), expected) << mask;
  EXPECT_EQ(txt::DateToStr(dt), "2024-03-05");
  EXPECT_EQ(txt::TimeToStr(dt), "07:08:09");
  EXPECT_EQ(txt::DateTimeToStr(dt), "2024-03-05 07:08:09");
}

// 10/1440 has no exact binary form, so cutting the seconds instead of rounding could show
// 00:09:59.
TEST(DateTime, TimeToStrOfTenMinutes) { EXPECT_EQ(txt::TimeToStr(10.0 / 1440.0), "00:10:00"); }

struct TimeCase {
  const char* text;
  bool ok;
  int h, m, s;
};

TEST(DateTime, TryStrToTimeTable) {
  const std::vector<TimeCase> cases = {
      {"00:10:00", true, 0, 10, 0}, {"12:30", true, 12, 30, 0},  {" 1:02:03 ", true, 1, 2, 3},
      {"23:59:59", true, 23, 59, 59}, {"25:00:00", false, 0, 0, 0}, {"12:60", false, 0, 0, 0},
      {"ab", false, 0, 0, 0},       {"12:3x", false, 0, 0, 0},    {"", false, 0, 0, 0},
      {"12", false, 0, 0, 0},       {"12:30:", false, 0, 0, 0},   {"123:00", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The -1 marks an untouched output: a refused text must leave the caller's value as it was.
    double t = -1;
    EXPECT_EQ(txt::TryStrToTime(c.text, t), c.ok) << c.text;
    if (c.ok) {
      // For " 1:02:03 " this expects 3723/86400; the tolerance of 1e-12 day is under a tenth of a
      // microsecond.
      EXPECT_NEAR(t, (c.h * 3600 + c.m * 60 + c.s) / 86400.0, 1e-12) << c.text;
    } else {
      EXPECT_EQ(t, -1.0) << c.text;
    }
  }
  double t = 0;
  ASSERT_TRUE(txt::TryStrToTime("00:10:00", t));
  EXPECT_DOUBLE_EQ(t, 10.0 / 1440.0);
}

TEST(DateTime, TryStrToDate) {
  double dt = -1;
  ASSERT_TRUE(txt::TryStrToDate("2024-03-05", dt));
  EXPECT_EQ(dt, txt::EncodeDate(2024, 3, 5));
  ASSERT_TRUE(txt::TryStrToDate("2024.3.5", dt));
  EXPECT_EQ(dt, txt::EncodeDate(2024, 3, 5));
  // A fresh variable is needed, since dt already holds a parsed date and could not show that
  // failures write nothing.
  double bad = -1;
  EXPECT_FALSE(txt::TryStrToDate("2024-13-05", bad));
  EXPECT_FALSE(txt::TryStrToDate("2023-02-29", bad));
  EXPECT_FALSE(txt::TryStrToDate("2024-03-05x", bad));
  EXPECT_FALSE(txt::TryStrToDate("2024-03.05", bad));
  EXPECT_EQ(bad, -1.0);
  // a written date reads back
  double back = 0;
  ASSERT_TRUE(txt::TryStrToDate(txt::DateToStr(txt::EncodeDate(1999, 12, 31)), back));
  EXPECT_EQ(back, txt::EncodeDate(1999, 12, 31));
}

TEST(DateTime, NowIsAPlausibleLocalDate) {
  const double now = txt::Now();
  // The wide bounds catch a wrong day zero or unit while leaving the test independent of the day
  // it runs, as long as the machine's clock is set sensibly.
  EXPECT_GT(now, txt::EncodeDate(2020, 1, 1));
  EXPECT_LT(now, txt::EncodeDate(2200, 1, 1));
  EXPECT_EQ(txt::Date(), std::trunc(txt::Date()));
  const double t = txt::Time();
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 1.0);
}

}  // namespace
