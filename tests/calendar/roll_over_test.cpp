// Month lengths, the forecast's hour step, the fixed-date step correction and
// the year bound of a typed date.
#include "calendar/roll_over.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/ut_moment.h"

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(MonthLength, EveryFourthYearIsLeapAndOddMonthsHave31) {
  struct Case {
    float m, y, want;
  };
  const Case cases[] = {
      {1, 1993, 31},   {2, 1993, 28}, {2, 1996, 29},  {2, 1900, 29},    {2, 2100, 29},
      {3, 1996, 31},   {4, 1993, 30}, {6, 1993, 30},  {9, 1993, 30},    {11, 1993, 30},
      {12, 1993, 31},  {0, 1993, 31}, {13, 1993, 31}, {2.5f, 1996, 31}, {2, 1993.5f, 28},
      {nan, 1996, 31}, {2, nan, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "month " << c.m << " of " << c.y);
    EXPECT_EQ(monthLength(c.m, c.y), c.want);
  }
}

// The date as shown, with daysInMonth from the scene set-up, then the key's
// change and normaliseStep.
TEST(NormaliseStep, CorrectsOneStepAcrossMonthAndYearEnds) {
  enum class Key { f, b, a, w };
  struct Case {
    Moment before;
    Key key;
    Moment after;
    float daysInMonthAfter;  // the month before the corrected month
  };
  const Case cases[] = {
      {{1, 1, 1994, 0, 0}, Key::w, {31, 12, 1993, 0, 0}, 31},
      {{1, 1, 1994, 0, 15}, Key::b, {31, 12, 1993, 23, 45}, 31},
      {{1, 3, 1996, 12, 0}, Key::w, {29, 2, 1996, 12, 0}, 29},
      {{1, 3, 1994, 12, 0}, Key::w, {28, 2, 1994, 12, 0}, 28},
      {{1, 3, 1900, 12, 0}, Key::w, {29, 2, 1900, 12, 0}, 29},
      {{31, 12, 1993, 12, 0}, Key::a, {1, 1, 1994, 12, 0}, 31},
      {{31, 12, 1993, 23, 45}, Key::f, {1, 1, 1994, 0, 15}, 31},
      {{31, 1, 1994, 12, 0}, Key::a, {1, 2, 1994, 12, 0}, 31},
      {{28, 2, 1994, 12, 0}, Key::a, {1, 3, 1994, 12, 0}, 28},
      {{28, 2, 1996, 12, 0}, Key::a, {29, 2, 1996, 12, 0}, 31},
      {{10, 6, 1993, 12, 30}, Key::b, {10, 6, 1993, 12, 0}, 31},
      {{10, 6, 1993, 12, 0}, Key::b, {10, 6, 1993, 11, 30}, 31},
      {{10, 6, 1993, 12, 45}, Key::f, {10, 6, 1993, 13, 15}, 31},
      // Typed dates out of range: one correction per field only.
      {{30, 2, 1994, 12, 0}, Key::f, {2, 3, 1994, 12, 30}, 28},
      {{15, 13, 1993, 12, 0}, Key::f, {15, 1, 1994, 12, 30}, 31},
      {{10, 6, 1993, 12, 150}, Key::f, {10, 6, 1993, 13, 120}, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.before.day << "/" << c.before.month << "/" << c.before.year << " "
                 << c.before.hour << ":" << c.before.minute << " key " << static_cast<int>(c.key));
    UtDateTime ut = utAt(c.before);
    updateDaysInMonth(ut);
    switch (c.key) {
      case Key::f:
        ut.minute += 30;
        break;
      case Key::b:
        ut.minute -= 30;
        break;
      case Key::a:
        ut.day += 1;
        break;
      case Key::w:
        ut.day -= 1;
        break;
    }
    normaliseStep(ut);
    expectMoment(ut, c.after);
    EXPECT_EQ(ut.daysInMonth, c.daysInMonthAfter);
  }
}

TEST(ClampEntryYear, RaisesYearsBefore1585) {
  struct Case {
    float typed, want;
  };
  const Case cases[] = {{1492, 1585}, {1584.5f, 1585}, {1585, 1585}, {1993, 1993}, {-inf, 1585}};
  for (const Case& c : cases) {
    UtDateTime ut;
    ut.year = c.typed;
    clampEntryYear(ut);
    EXPECT_EQ(ut.year, c.want) << c.typed;
  }
}

TEST(StepForecastHour, RollsOverMonthAndYearEnds) {
  struct Case {
    Moment start;
    int steps;
    Moment want;
  };
  const Case cases[] = {
      {{30, 1, 1994, 0, 0}, 48, {1, 2, 1994, 0, 0}},
      {{27, 2, 1994, 0, 0}, 48, {1, 3, 1994, 0, 0}},
      {{28, 12, 1993, 0, 0}, 96, {1, 1, 1994, 0, 0}},
      {{28, 2, 1996, 0, 0}, 24, {29, 2, 1996, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.day << "/" << c.start.month << " + " << c.steps);
    UtDateTime ut = utAt(c.start);
    updateDaysInMonth(ut);
    for (int i = 0; i < c.steps; ++i) stepForecastHour(ut);
    expectMoment(ut, c.want);
  }
}

TEST(StepForecastHour, KeepsTheMonthLengthOfTheForecastStart) {
  // A seven-day forecast from 28 January passes into February and keeps 31.
  UtDateTime ut = utAt({28, 1, 1994, 0, 0});
  updateDaysInMonth(ut);
  for (int i = 0; i < 168; ++i) stepForecastHour(ut);
  expectMoment(ut, {4, 2, 1994, 0, 0});
  EXPECT_EQ(ut.daysInMonth, 31);

  // The day is compared with the kept length, not with February's own 28.
  ut = utAt({28, 2, 1994, 23, 0});
  ut.daysInMonth = 31;
  stepForecastHour(ut);
  expectMoment(ut, {29, 2, 1994, 0, 0});
}

bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(StepForecastHour, EndsForEveryFieldValue) {
  // A field that whole steps cannot move (NaN, infinite, 2^24 or more), or a
  // daysInMonth below 1, is left as it is; the other fields still carry.
  struct Case {
    UtDateTime before;
    UtDateTime want;
  };
  const Case cases[] = {
      {{6, 15, 1993, 10, nan, 0, 30}, {6, 15, 1993, 10, nan, 0, 30}},
      {{6, 15, 1993, 10, inf, 0, 30}, {6, 15, 1993, 10, inf, 0, 30}},
      {{6, 15, 1993, 10, 1e30f, 0, 30}, {6, 15, 1993, 10, 1e30f, 0, 30}},
      {{6, 15, 1993, inf, 0, 0, 30}, {6, 15, 1993, inf, 0, 0, 30}},
      {{6, 15, 1993, -1e30f, 0, 0, 30}, {6, 15, 1993, -1e30f, 0, 0, 30}},
      {{6, 15, 1993, nan, 0, 0, 30}, {6, 15, 1993, nan, 0, 0, 30}},
      {{6, 1e30f, 1993, 23, 0, 0, 30}, {6, 1e30f, 1993, 0, 0, 0, 30}},
      {{6, nan, 1993, 23, 0, 0, 30}, {6, nan, 1993, 0, 0, 0, 30}},
      {{6, 40, 1993, 23, 0, 0, 0}, {6, 41, 1993, 0, 0, 0, 0}},
      {{6, 40, 1993, 23, 0, 0, nan}, {6, 41, 1993, 0, 0, 0, nan}},
      {{6, 40, 1993, 23, 0, 0, 1e-30f}, {6, 41, 1993, 0, 0, 0, 1e-30f}},
      {{6, 40, 1993, 23, 0, 0, -inf}, {6, 41, 1993, 0, 0, 0, -inf}},
      {{inf, 31, 1993, 23, 0, 0, 31}, {inf, 1, 1993, 0, 0, 0, 31}},
      {{1e30f, 31, 1993, 23, 0, 0, 31}, {1e30f, 1, 1993, 0, 0, 0, 31}},
      {{12, 31, nan, 23, 0, 0, 31}, {1, 1, nan, 0, 0, 0, 31}},
  };
  for (const Case& c : cases) {
    UtDateTime ut = c.before;
    stepForecastHour(ut);
    SCOPED_TRACE(testing::Message() << "month " << c.before.month << " day " << c.before.day
                                    << " hour " << c.before.hour << " minute " << c.before.minute
                                    << " daysInMonth " << c.before.daysInMonth);
    EXPECT_TRUE(same(ut.month, c.want.month)) << ut.month;
    EXPECT_TRUE(same(ut.day, c.want.day)) << ut.day;
    EXPECT_TRUE(same(ut.year, c.want.year)) << ut.year;
    EXPECT_TRUE(same(ut.hour, c.want.hour)) << ut.hour;
    EXPECT_TRUE(same(ut.minute, c.want.minute)) << ut.minute;
    EXPECT_TRUE(same(ut.daysInMonth, c.want.daysInMonth)) << ut.daysInMonth;
  }
}

}  // namespace
