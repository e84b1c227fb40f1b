#pragma once
// Month lengths and the calendar roll-over rules. The forecast's hour step,
// the fixed-date step correction and the clock's day carry each keep their own
// order of checks and their own idea of the current month length.
#include "calendar/ut_date_time.h"

// 31; 30 for months 4, 6, 9, 11; 28 for 2, 29 when y is divisible by 4
// (no century rule). Any other m, 0 and 13 included, gives 31.
float monthLength(float m, float y);

// daysInMonth = monthLength(month, year).
void updateDaysInMonth(UtDateTime& ut);

// One hour later, carried with loops against the kept daysInMonth.
void stepForecastHour(UtDateTime& ut);

// One correction per field after a +-30 minute or +-1 day step on a fixed
// date; leaves daysInMonth at the length of the month before `month`. The
// caller sets the mode and liveCycles.
void normaliseStep(UtDateTime& ut);

// A typed year below 1585 becomes 1585.
void clampEntryYear(UtDateTime& ut);
