// Calendar arithmetic in whole seconds from 0001-01-01 00:00:00, the start of
// the range the hosts keep their clocks in.
#include "display/host/local_clock.h"

#include <cmath>
#include <ctime>

namespace {

constexpr long long secondsPerDay = 86400;

constexpr bool isLeapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int daysInMonth(long long year, int month) {
  if (month == 2) return isLeapYear(year) ? 29 : 28;
  return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

// Days from 0001-01-01 to the given date, counting in eras of 400 years that
// start on 1 March, so the leap day falls at the end of each counted year.
constexpr long long daysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2 ? 1 : 0;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr long long daysBeforeYear1 = 306;  // 0000-03-01 to 0001-01-01
  return era * 146097 + dayOfEra - daysBeforeYear1;
}

constexpr LocalTime civilFromDays(long long days, long long secondOfDay) {
  const long long z = days + 306;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  const long long d = dayOfYear - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
  return LocalTime{static_cast<int>(y),
                   static_cast<int>(m),
                   static_cast<int>(d),
                   static_cast<int>(secondOfDay / 3600),
                   static_cast<int>(secondOfDay / 60 % 60),
                   static_cast<int>(secondOfDay % 60)};
}

constexpr long long toSeconds(const LocalTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * secondsPerDay + t.hour * 3600LL + t.minute * 60LL +
         t.second;
}

LocalTime fromSeconds(long long s) {
  return civilFromDays(s / secondsPerDay, s % secondsPerDay);  // s >= 0 here
}

constexpr long long lastSecond = toSeconds(latestLocalTime);
static_assert(toSeconds(earliestLocalTime) == 0);

// The number spelt by `count` decimal digits at text[at], or -1.
int digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool isValidLocalTime(const LocalTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

LocalTime addSeconds(const LocalTime& t, double seconds) {
  if (std::isnan(seconds)) return t;
  // The whole range is about 3.2e11 seconds, so the sum is exact in a double
  // until it is far outside and clamped anyway.
  const double total = static_cast<double>(toSeconds(t)) + std::floor(seconds);
  if (total <= 0) return earliestLocalTime;
  if (total >= static_cast<double>(lastSecond)) return latestLocalTime;
  return fromSeconds(static_cast<long long>(total));
}

LocalTime systemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) return earliestLocalTime;
  const long long year = parts.tm_year + 1900LL;
  if (year < 1) return earliestLocalTime;
  if (year > 9999) return latestLocalTime;
  // A leap second (tm_sec 60) is shown as the second before it.
  return LocalTime{static_cast<int>(year), parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,          parts.tm_min,     parts.tm_sec > 59 ? 59 : parts.tm_sec};
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
  if (text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const LocalTime t{digits(text, 6, 4),  digits(text, 0, 2),  digits(text, 3, 2),
                    digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2)};
  if (!isValidLocalTime(t)) return std::nullopt;
  return t;
}
