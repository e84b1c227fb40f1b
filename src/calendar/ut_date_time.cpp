// Filling the UT moment from the clock texts "MM-DD-YYYY" and "HH:MM:SS".
#include "calendar/ut_date_time.h"

#include <cstddef>

#include "calendar/roll_over.h"
#include "numeric/stored.h"

namespace {

// The value of the character at a 1-based position: its code minus 48. The
// clock's texts are well formed; a missing or non-digit character counts as 0.
float digitAt(std::string_view text, std::size_t position) {
  if (position < 1 || position > text.size()) return 0;
  const char c = text[position - 1];
  if (c < '0' || c > '9') return 0;
  return stored(double(c) - 48);
}

void fillDate(UtDateTime& ut, std::string_view clockDate) {
  ut.month = stored(10 * double(digitAt(clockDate, 1)) + digitAt(clockDate, 2));
  ut.day = stored(10 * double(digitAt(clockDate, 4)) + digitAt(clockDate, 5));
  ut.year = stored(1000 * double(digitAt(clockDate, 7)) + 100 * double(digitAt(clockDate, 8)) +
                   10 * double(digitAt(clockDate, 9)) + digitAt(clockDate, 10));
}

// Brings the hour into 0..23, one day per 24 hours. An hour that is NaN,
// infinite or 2^24 or more in magnitude (where subtracting 24 is no longer
// exact or no longer changes it) is left as it is, and so is the day.
void foldHour(UtDateTime& ut) {
  while (withinExactRange(ut.hour) && ut.hour >= 24) {
    ut.hour = stored(double(ut.hour) - 24);
    ut.day = stored(double(ut.day) + 1);
  }
  while (withinExactRange(ut.hour) && ut.hour < 0) {
    ut.hour = stored(double(ut.hour) + 24);
    ut.day = stored(double(ut.day) - 1);
  }
}

// Carries the day into month and year with the true length of each month
// passed. Every length is at least 28, so each pass moves the day toward
// 1..length; a day outside withinExactRange is left alone.
void carryDay(UtDateTime& ut) {
  while (withinExactRange(ut.day) && ut.day > monthLength(ut.month, ut.year)) {
    ut.day = stored(double(ut.day) - double(monthLength(ut.month, ut.year)));
    ut.month = stored(double(ut.month) + 1);
    if (ut.month == 13) {
      ut.month = 1;
      ut.year = stored(double(ut.year) + 1);
    }
  }
  while (withinExactRange(ut.day) && ut.day < 1) {
    ut.month = stored(double(ut.month) - 1);
    if (ut.month == 0) {
      ut.month = 12;
      ut.year = stored(double(ut.year) - 1);
    }
    ut.day = stored(double(ut.day) + double(monthLength(ut.month, ut.year)));
  }
}

}  // namespace

void fillStartDate(UtDateTime& ut, std::string_view clockDate) {
  fillDate(ut, clockDate);
  ut.hour = 0;
  ut.minute = 0;
  ut.second = 0;
}

void fillLiveUt(UtDateTime& ut, std::string_view clockDate, std::string_view clockTime,
                float utOffsetHours) {
  fillDate(ut, clockDate);
  ut.hour =
      stored(10 * double(digitAt(clockTime, 1)) + digitAt(clockTime, 2) + double(utOffsetHours));
  foldHour(ut);
  carryDay(ut);
  // The seconds never enter the date arithmetic.
  ut.minute = stored(10 * double(digitAt(clockTime, 4)) + digitAt(clockTime, 5));
  ut.second = stored(10 * double(digitAt(clockTime, 7)) + digitAt(clockTime, 8));
}
