// The angle at Jupiter from the Earth to the Sun, from mean longitudes.
#include "ephemeris/sun_angle.h"

#include <gtest/gtest.h>

namespace {

constexpr float pi = 3.14159265f;

TEST(ComputeSunAngle, CountsDaysFrom1980AndGivesTheAngle) {
  struct Case {
    float day, month, year;
    float dayNumber;
    double sunAngle;  // as printed, to five decimals
  };
  const Case cases[] = {
      {31, 12, 1979, 0, 0.16276},  {1, 1, 1980, 1, 0.16088},      {1, 1, 1981, 367, 0.19330},
      {1, 3, 1984, 1522, 0.16060}, {15, 6, 1993, 4915, -0.18956}, {1, 1, 1976, -1460, -0.19274},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
    const SunGeometry g = computeSunAngle(c.year, c.month, c.day, pi);
    EXPECT_EQ(g.dayNumber, c.dayNumber);
    EXPECT_NEAR(g.sunAngle, c.sunAngle, 0.5e-5);
  }
}

TEST(ComputeSunAngle, MonthOffsetCountsEveryFourthYearAsLeap) {
  struct Case {
    float day, month, year;
    float monthOffset, dayNumber;
  };
  const Case cases[] = {
      {1, 1, 1993, 0, 4750},
      {1, 2, 1993, 31, 4781},
      {1, 3, 1993, 59, 4809},
      {1, 4, 1993, 90, 4840},
      {1, 12, 1993, 334, 5084},
      {1, 3, 1984, 60, 1522},
      {1, 2, 1984, 31, 1493},
      {1, 13, 1993, 365, 5115},  // month 13 runs through the formula
      // 1900 counts as a leap year: February is one day short of the true count.
      {1, 2, 1900, 31, -29188},
      {1, 3, 1900, 60, -29159},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
    const SunGeometry g = computeSunAngle(c.year, c.month, c.day, pi);
    EXPECT_EQ(g.monthOffset, c.monthOffset);
    EXPECT_EQ(g.dayNumber, c.dayNumber);
  }
}

}  // namespace
