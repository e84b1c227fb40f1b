// The moment on the screen as UTC seconds, and the seven days from it.
#include "app/screens/events_span.h"

#include <algorithm>
#include <cmath>

#include "app/start_up.h"
#include "calendar/julian_date.h"
#include "phenomena/moon_events.h"

namespace {

// 1899-12-31 12:00 UTC, where daysSince1900 is 0.
constexpr UtcSeconds julianEpochSeconds = -2209032000;
// 0001-01-01 and 10000-01-01 00:00 UTC: a wide bound that keeps the
// conversion to whole seconds far from overflow.
constexpr double earliestSeconds = -62135596800.0;
constexpr double latestSeconds = 253402300800.0;

std::optional<UtcSeconds> wholeSeconds(double seconds) {
  if (!(seconds >= earliestSeconds && seconds < latestSeconds)) return std::nullopt;
  return static_cast<UtcSeconds>(std::llround(seconds));
}

}  // namespace

std::optional<UtcSeconds> secondsOfDaysSince1900(double daysSince1900) {
  return wholeSeconds(daysSince1900 * double(secondsPerDay) + double(julianEpochSeconds));
}

std::optional<UtcSeconds> secondsOfUtFields(const UtDateTime& ut) {
  UtDateTime midnight = ut;
  midnight.hour = 0;
  midnight.minute = 0;
  const double day = computeJulianDate(midnight).daysSince1900;
  const double timeOfDay = double(ut.hour) * 3600 + double(ut.minute) * 60 + double(ut.second);
  return wholeSeconds(day * double(secondsPerDay) + double(julianEpochSeconds) + timeOfDay);
}

std::optional<EventsSpan> eventsSpanFrom(std::optional<UtcSeconds> from) {
  if (!from || *from < eventRangeStart() || *from >= eventRangeEnd()) return std::nullopt;
  return EventsSpan{*from, std::min(*from + eventsSpanSeconds, eventRangeEnd())};
}

int wholeOffsetHours(float utOffsetHours) {
  if (!std::isfinite(utOffsetHours)) return 0;
  return static_cast<int>(
      std::lround(std::clamp(utOffsetHours, -maxUtOffsetHours, maxUtOffsetHours)));
}
