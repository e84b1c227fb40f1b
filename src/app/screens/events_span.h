#pragma once
// The span of time the events pages list: seven days from the moment on the
// screen, as UTC seconds, and the local-time offset as whole hours.
#include <optional>

#include "calendar/ut_date_time.h"
#include "event_lists/utc_calendar.h"
#include "phenomena/moon_event.h"

inline constexpr UtcSeconds eventsSpanSeconds = 7 * secondsPerDay;

// A Julian date's daysSince1900 (days since 1899 December 31, 12:00 UT) as
// UTC seconds, to the nearest second. A forecast starts at 00:00, where the
// float holds the date exactly (a half-day count far below 2^24). Empty when
// not finite or beyond the years 1..9999.
std::optional<UtcSeconds> secondsOfDaysSince1900(double daysSince1900);

// The UT fields (month, day, year, hour, minute, second) as UTC seconds, read
// as the program draws them: the date by the program's own Julian date, so
// that a field out of its calendar range (month 13, day 0, a fraction) gives
// the day that is drawn; the time of day added as it stands (minute 150 is
// 02:30). Empty when a field is not finite or the moment lies beyond the
// years 1..9999.
std::optional<UtcSeconds> secondsOfUtFields(const UtDateTime& ut);

// [from, to): seven days from `from`, cut at the end of the events
// computation's range.
struct EventsSpan {
  UtcSeconds from = 0;
  UtcSeconds to = 0;
};

// The span from `from`; empty when `from` is missing or outside the range of
// the events computation.
std::optional<EventsSpan> eventsSpanFrom(std::optional<UtcSeconds> from);

// The start-up offset (hours added to local time to get UT, a float holding
// a whole number) as whole hours, held to +-8784; 0 when not finite.
int wholeOffsetHours(float utOffsetHours);
