// Filling the UT moment from the clock texts.
#include "calendar/ut_date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "support/ut_moment.h"

namespace {

TEST(FillLiveUt, AddsTheOffsetAndCarriesIntoAValidDate) {
  struct Case {
    std::string_view date, time;
    float offset;
    Moment want;
  };
  const Case cases[] = {
      {"06-01-1993", "21:30:15", 5, {2, 6, 1993, 2, 30, 15}},
      {"01-31-1994", "22:00:00", 5, {1, 2, 1994, 3, 0, 0}},
      {"12-31-1993", "20:00:00", 5, {1, 1, 1994, 1, 0, 0}},
      {"03-01-1996", "01:00:00", -5, {29, 2, 1996, 20, 0, 0}},
      {"03-01-1994", "01:00:00", -5, {28, 2, 1994, 20, 0, 0}},
      {"01-01-1994", "02:00:00", -5, {31, 12, 1993, 21, 0, 0}},
      {"06-15-1993", "10:00:00", 48, {17, 6, 1993, 10, 0, 0}},
      {"06-15-1993", "10:20:30", 0, {15, 6, 1993, 10, 20, 30}},
      // The callers' bound of one leap year of hours, either way: many months carried.
      {"06-15-1993", "10:00:00", 8784, {16, 6, 1994, 10, 0, 0}},
      {"06-15-1993", "10:00:00", -8784, {14, 6, 1992, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date << " " << c.time << " + " << c.offset);
    UtDateTime ut;
    ut.daysInMonth = 17;  // a fill never touches it, even across a month end
    fillLiveUt(ut, c.date, c.time, c.offset);
    expectMoment(ut, c.want);
    EXPECT_EQ(ut.daysInMonth, 17);
  }
}

TEST(FillStartDate, TakesTheClockDateAtMidnightWithoutOffset) {
  // 23:30 local time, five hours west: UT is already 2 June, the forecast
  // still starts at 1 June 00:00.
  UtDateTime ut{6, 9, 9, 9, 9, 9, 30};
  fillStartDate(ut, "06-01-1993");
  expectMoment(ut, {1, 6, 1993, 0, 0, 0});
  EXPECT_EQ(ut.daysInMonth, 30);
}

TEST(FillFromClock, ShortOrGarbledTextCountsMissingDigitsAsZero) {
  UtDateTime ut;
  fillStartDate(ut, "12-3");
  expectMoment(ut, {30, 12, 0, 0, 0, 0});  // day "3" and a missing digit

  fillStartDate(ut, "1x-2?-19a3");
  expectMoment(ut, {20, 10, 1903, 0, 0, 0});

  // An empty time with offset 0 is midnight; the seconds need two digits.
  fillLiveUt(ut, "06-15-1993", "", 0);
  expectMoment(ut, {15, 6, 1993, 0, 0, 0});
  fillLiveUt(ut, "06-15-1993", "10:20:3", 0);
  expectMoment(ut, {15, 6, 1993, 10, 20, 30});
}

TEST(FillLiveUt, EndsForEveryOffset) {
  // Offsets the hour fold cannot step through leave the hour at clock hour
  // plus offset and the date at the clock's date.
  const float inf = std::numeric_limits<float>::infinity();
  const float offsets[] = {inf, -inf, 1e30f, -1e30f, 16777216.0f};
  for (float offset : offsets) {
    SCOPED_TRACE(offset);
    UtDateTime ut;
    fillLiveUt(ut, "06-15-1993", "10:20:30", offset);
    expectMoment(ut, {15, 6, 1993, static_cast<float>(10.0 + offset), 20, 30});
  }

  UtDateTime ut;
  fillLiveUt(ut, "06-15-1993", "10:20:30", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(ut.hour));
  EXPECT_EQ(ut.day, 15);
  EXPECT_EQ(ut.month, 6);

  // Just inside the exact range the fold still runs and lands on a valid date.
  fillLiveUt(ut, "06-15-1993", "10:20:30", 16777000.0f);
  EXPECT_GE(ut.hour, 0);
  EXPECT_LT(ut.hour, 24);
  EXPECT_GE(ut.day, 1);
  EXPECT_LE(ut.day, 31);
  EXPECT_GE(ut.month, 1);
  EXPECT_LE(ut.month, 12);
}

}  // namespace
