// The Julian date, as days since 1899 December 31, 12:00 UT.
#include "calendar/julian_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

UtDateTime at(float day, float month, float year, float hour = 0, float minute = 0,
              float second = 0) {
  UtDateTime ut;
  ut.day = day;
  ut.month = month;
  ut.year = year;
  ut.hour = hour;
  ut.minute = minute;
  ut.second = second;
  return ut;
}

TEST(ComputeJulianDate, GivesTheDayCountOfTheMoment) {
  struct Case {
    UtDateTime moment;
    float gregorian, julianDayNumber, dayFraction, daysSince1900;
  };
  const Case cases[] = {
      {at(31, 12, 1899, 12), 1, 2415020, 0, 0},
      {at(1, 1, 1900), 1, 2415021, -0.5f, 0.5f},
      {at(1, 6, 1993), 1, 2449140, -0.5f, 34119.5f},
      {at(1, 6, 1993, 12, 30), 1, 2449140, 0.020833334f, 34120.01953125f},
      {at(1, 6, 1993, 12, 30, 59), 1, 2449140, 0.020833334f, 34120.01953125f},
      {at(1, 6, 1993, 23, 59), 1, 2449140, 0.49930555f, 34120.5f},
      {at(1, 1, 2000, 12), 1, 2451545, 0, 36525},
      // 29 February 1900 exists for the month-length rule and is 1 March.
      {at(29, 2, 1900), 1, 2415080, -0.5f, 59.5f},
      {at(1, 3, 1900), 1, 2415080, -0.5f, 59.5f},
      // Up to 1585 the Julian calendar: the step into 1586 goes back 9 days.
      {at(1, 1, 1585), 0, 2299980, -0.5f, -115040.5f},
      {at(31, 12, 1585), 0, 2300344, -0.5f, -114676.5f},
      {at(1, 1, 1586), 1, 2300335, -0.5f, -114685.5f},
      // Successive hours in 1993 move by 11, 10 and 11 steps of 1/256 day.
      {at(15, 6, 1993, 0), 1, 2449154, -0.5f, 34133.5f},
      {at(15, 6, 1993, 1), 1, 2449154, -0.45833334f, 34133.54296875f},
      {at(15, 6, 1993, 2), 1, 2449154, -0.41666666f, 34133.58203125f},
      {at(15, 6, 1993, 3), 1, 2449154, -0.375f, 34133.625f},
  };
  for (const Case& c : cases) {
    const UtDateTime& m = c.moment;
    SCOPED_TRACE(testing::Message() << m.day << "/" << m.month << "/" << m.year << " " << m.hour
                                    << ":" << m.minute << ":" << m.second);
    const JulianDate jd = computeJulianDate(m);
    EXPECT_EQ(jd.gregorian, c.gregorian);
    EXPECT_EQ(jd.julianDayNumber, c.julianDayNumber);
    EXPECT_EQ(jd.dayFraction, c.dayFraction);
    EXPECT_EQ(jd.daysSince1900, c.daysSince1900);
  }
}

TEST(ComputeJulianDate, MonthSignAndCenturyTermFollowTheMonth) {
  // January and February count with the year before for the century correction.
  struct Case {
    UtDateTime moment;
    float monthSign, centuryTerm;
  };
  const Case cases[] = {
      {at(1, 6, 1993), -1, -15},  {at(15, 9, 1993), 0, -15}, {at(1, 12, 1993), 1, -15},
      {at(28, 2, 2100), -1, -15}, {at(1, 3, 2100), -1, -16}, {at(1, 1, 1700), -1, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.moment.day << "/" << c.moment.month << "/" << c.moment.year);
    const JulianDate jd = computeJulianDate(c.moment);
    EXPECT_EQ(jd.monthSign, c.monthSign);
    EXPECT_EQ(jd.centuryTerm, c.centuryTerm);
  }
}

TEST(ComputeJulianDate, FieldsOutOfRangeLandOnTheNeighbouringMoment) {
  struct Case {
    UtDateTime odd, plain;
  };
  const Case cases[] = {
      {at(32, 1, 1994), at(1, 2, 1994)},
      {at(0, 3, 1996), at(29, 2, 1996)},
      {at(0, 3, 1994), at(28, 2, 1994)},
      {at(1, 6, 1993, 30), at(2, 6, 1993, 6)},
      {at(1, 6, 1993, 0, 90), at(1, 6, 1993, 1, 30)},
      {at(15, 13, 1993), at(15, 1, 1994)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plain.day << "/" << c.plain.month << "/" << c.plain.year);
    EXPECT_EQ(computeJulianDate(c.odd).daysSince1900, computeJulianDate(c.plain).daysSince1900);
  }
}

TEST(ComputeJulianDate, NonFiniteAndHugeFieldsGiveDefinedValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const UtDateTime moments[] = {
      at(1, 6, nan),   at(1, nan, 1993),   at(nan, 6, 1993),    at(1, 6, 1993, nan, nan),
      at(1, 6, inf),   at(1, -inf, 1993),  at(inf, 6, 1993),    at(1, 6, 1993, inf, -inf),
      at(1, 6, 1e30f), at(1, 1e30f, 1993), at(-1e30f, 6, 1993), at(1, 6, 1993, 1e30f, 1e30f),
  };
  for (const UtDateTime& m : moments) {
    SCOPED_TRACE(testing::Message()
                 << m.day << "/" << m.month << "/" << m.year << " " << m.hour << ":" << m.minute);
    const JulianDate jd = computeJulianDate(m);
    EXPECT_TRUE(jd.gregorian == 0 || jd.gregorian == 1);
    EXPECT_TRUE(jd.monthSign == -1 || jd.monthSign == 0 || jd.monthSign == 1);
  }
  // A month without a sign gives a sign of 0, and the day count is NaN.
  const JulianDate jd = computeJulianDate(at(1, nan, 1993));
  EXPECT_EQ(jd.monthSign, 0);
  EXPECT_TRUE(std::isnan(jd.daysSince1900));
}

}  // namespace
