#pragma once
// The Julian date of a UT moment, as days since 1899 December 31, 12:00 UT.
// Years up to 1585 are read in the Julian calendar, later ones in the Gregorian.
#include "calendar/ut_date_time.h"

struct JulianDate {
  float gregorian = 0;        // 1 Gregorian, 0 Julian calendar
  float dayFraction = 0;      // time of day from noon: -0.5 at 00:00
  float julianDayNumber = 0;  // the Julian day number of the date
  float monthSign = 0;        // SGN(month - 9)
  float centuryTerm = 0;      // Gregorian century correction, e.g. -15
  float daysSince1900 = 0;    // julianDayNumber - 2415020 + dayFraction
};

// Reads year, month, day, hour and minute (never second); each step is stored
// as a float in the order the method gives.
JulianDate computeJulianDate(const UtDateTime& ut);
