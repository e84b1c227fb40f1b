#pragma once
// Calendar arithmetic on LocalTime for the hosts' clocks: the proleptic
// Gregorian calendar, held between 01-01-0001 00:00:00 and 12-31-9999 23:59:59
// so that the clock texts always have four-digit years.
#include <optional>
#include <string_view>

#include "display/host/host.h"

inline constexpr LocalTime earliestLocalTime{1, 1, 1, 0, 0, 0};
inline constexpr LocalTime latestLocalTime{9999, 12, 31, 23, 59, 59};

// True when every field is in its calendar range and the year in 1..9999.
bool isValidLocalTime(const LocalTime& t);

// `t` (a valid moment) moved by `seconds`, which may be fractional or negative;
// the result is the whole second reached (rounded down) and is held to the
// range above. A seconds value that is not a number leaves `t` as it is.
LocalTime addSeconds(const LocalTime& t, double seconds);

// The computer's local time now, held to the range above.
LocalTime systemLocalTime();

// "MM-DD-YYYY HH:MM:SS", exactly: two-digit fields with leading zeros, a real
// calendar date, hours 0..23, minutes and seconds 0..59. Empty otherwise.
std::optional<LocalTime> parseLocalTime(std::string_view text);
