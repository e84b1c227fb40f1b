// Month lengths and the three ways a UtDateTime is moved on: the forecast's
// hour step, the correction after a fixed-date step, and the year bound of a
// typed date. Each keeps its own order of checks on purpose.
#include "calendar/roll_over.h"

#include "numeric/stored.h"

float monthLength(float m, float y) {
  float length = 31;
  if (m == 4 || m == 6) length = 30;
  if (m == 9 || m == 11) length = 30;
  if (m == 2) length = 28;
  // Every fourth year is a leap year, 1900 and 2100 included.
  if (basicInt(double(y) / 4) == double(y) / 4 && m == 2) length = 29;
  return length;
}

void updateDaysInMonth(UtDateTime& ut) { ut.daysInMonth = monthLength(ut.month, ut.year); }

// The day loop compares against the kept daysInMonth, the length of the month in
// which the forecast started, even after the forecast has passed into the next.
// A loop runs only on a field within withinExactRange, and the day loop only
// with a daysInMonth of at least 1, so each pass makes progress; a field that
// is NaN, infinite or too large for whole steps is left as it is.
void stepForecastHour(UtDateTime& ut) {
  ut.minute = stored(double(ut.minute) + 60);
  while (withinExactRange(ut.minute) && ut.minute >= 60) {
    ut.minute = stored(double(ut.minute) - 60);
    ut.hour = stored(double(ut.hour) + 1);
  }
  while (withinExactRange(ut.hour) && ut.hour >= 24) {
    ut.hour = stored(double(ut.hour) - 24);
    ut.day = stored(double(ut.day) + 1);
  }
  const bool usableLength = withinExactRange(ut.daysInMonth) && ut.daysInMonth >= 1;
  while (usableLength && withinExactRange(ut.day) && ut.day > ut.daysInMonth) {
    ut.day = stored(double(ut.day) - double(ut.daysInMonth));
    ut.month = stored(double(ut.month) + 1);
  }
  while (withinExactRange(ut.month) && ut.month > 12) {
    ut.month = stored(double(ut.month) - 12);
    ut.year = stored(double(ut.year) + 1);
  }
}

// Single tests, no loops: a step key moves a field by at most one unit, so
// one correction per field is enough for anything but an odd typed date.
void normaliseStep(UtDateTime& ut) {
  if (ut.minute >= 60) {
    ut.minute = stored(double(ut.minute) - 60);
    ut.hour = stored(double(ut.hour) + 1);
  }
  if (ut.minute < 0) {
    ut.minute = stored(double(ut.minute) + 60);
    ut.hour = stored(double(ut.hour) - 1);
  }
  if (ut.hour >= 24) {
    ut.hour = stored(double(ut.hour) - 24);
    ut.day = stored(double(ut.day) + 1);
  }
  if (ut.hour < 0) {
    ut.hour = stored(double(ut.hour) + 24);
    ut.day = stored(double(ut.day) - 1);
  }
  // Forward over a month end: the length of the month that was shown.
  if (ut.day > ut.daysInMonth) {
    ut.day = stored(double(ut.day) - double(ut.daysInMonth));
    ut.month = stored(double(ut.month) + 1);
  }
  // Backward: the month before, with the leap test on the current year; month
  // 0 answers 31, December's length.
  ut.daysInMonth = monthLength(stored(double(ut.month) - 1), ut.year);
  if (ut.day < 1) {
    ut.day = stored(double(ut.day) + double(ut.daysInMonth));
    ut.month = stored(double(ut.month) - 1);
  }
  if (ut.month > 12) {
    ut.month = stored(double(ut.month) - 12);
    ut.year = stored(double(ut.year) + 1);
  }
  if (ut.month < 1) {
    ut.month = stored(double(ut.month) + 12);
    ut.year = stored(double(ut.year) - 1);
  }
}

void clampEntryYear(UtDateTime& ut) {
  if (ut.year < 1585) ut.year = 1585;
}
