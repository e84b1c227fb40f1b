// Days are counted from 1970-01-01 with leap years counted up to a year; the
// year of a day count is estimated from the mean Gregorian year and corrected.
#include "event_lists/utc_calendar.h"

#include <limits>

namespace {

// Floor division and its remainder, for negative values too.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;
  return r != 0 && ((r < 0) != (b < 0)) ? r + b : r;
}

constexpr bool isLeap(std::int64_t year) {
  return floorMod(year, 4) == 0 && (floorMod(year, 100) != 0 || floorMod(year, 400) == 0);
}

// Leap years among 1 .. year-1 (negative for years before 1).
constexpr std::int64_t leapYearsBefore(std::int64_t year) {
  const std::int64_t y = year - 1;
  return floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

// Days of a common year before the first of each month.
constexpr int daysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr std::int64_t daysToNewYear(std::int64_t year) {
  return 365 * (year - 1970) + leapYearsBefore(year) - leapYearsBefore(1970);
}

constexpr std::int64_t daysOf(std::int64_t year, int month, int day) {
  return daysToNewYear(year) + daysBeforeMonth[month - 1] + (month > 2 && isLeap(year) ? 1 : 0) +
         day - 1;
}

static_assert(daysOf(1970, 1, 1) == 0);
static_assert(daysOf(2000, 3, 1) == 11017);
static_assert(daysOf(1800, 1, 1) == -62091);

}  // namespace

CalendarMoment calendarMomentOf(UtcSeconds at) {
  const std::int64_t days = floorDiv(at, secondsPerDay);
  const std::int64_t secondOfDay = floorMod(at, secondsPerDay);
  // 146097 days make 400 years; the estimate is off by at most a year.
  std::int64_t year = 1970 + floorDiv(days * 400, 146097);
  while (daysToNewYear(year) > days) --year;
  while (daysToNewYear(year + 1) <= days) ++year;
  const int dayOfYear = static_cast<int>(days - daysToNewYear(year));
  int month = 12;
  while (month > 1 && daysOf(year, month, 1) - daysToNewYear(year) > dayOfYear) --month;

  CalendarMoment m;
  m.year = year;
  m.month = month;
  m.day = static_cast<int>(days - daysOf(year, month, 1)) + 1;
  m.hour = static_cast<int>(secondOfDay / 3600);
  m.minute = static_cast<int>(secondOfDay / 60 % 60);
  m.second = static_cast<int>(secondOfDay % 60);
  m.weekday = static_cast<int>(floorMod(days + 4, 7));
  return m;
}

UtcSeconds secondsOf(const CalendarMoment& m) {
  return daysOf(m.year, m.month, m.day) * secondsPerDay + m.hour * 3600 + m.minute * 60 + m.second;
}

UtcSeconds localSeconds(UtcSeconds at, int offsetHours) {
  UtcSeconds local = 0;
  if (__builtin_sub_overflow(at, std::int64_t{offsetHours} * 3600, &local)) {
    return offsetHours > 0 ? std::numeric_limits<UtcSeconds>::min()
                           : std::numeric_limits<UtcSeconds>::max();
  }
  return local;
}

UtcSeconds nearestMinute(UtcSeconds at) {
  const std::int64_t second = floorMod(at, 60);
  const bool roomAbove = at <= std::numeric_limits<UtcSeconds>::max() - 60;
  const bool roomBelow = at >= std::numeric_limits<UtcSeconds>::min() + 60;
  // At the ends of the range the minute on the side that exists is taken.
  if (second == 0) return at;
  if ((second >= 30 && roomAbove) || !roomBelow) return at + (60 - second);
  return at - second;
}

std::int64_t dayNumber(UtcSeconds at) { return floorDiv(at, secondsPerDay); }
