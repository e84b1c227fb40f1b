#pragma once
// The UT calendar moment being drawn, and its two fills from the clock texts.
#include <string_view>

// Whole numbers held as singles; fields may leave their calendar ranges when
// a date is typed, and the rest of the program copes with that.
struct UtDateTime {
  float month = 0;
  float day = 0;
  float year = 0;
  float hour = 0;
  float minute = 0;
  float second = 0;
  float daysInMonth = 0;  // length of the month at the last updateDaysInMonth
};

// The clock's calendar date ("MM-DD-YYYY") at 00:00:00; no UT offset.
void fillStartDate(UtDateTime& ut, std::string_view clockDate);

// The clock's date and time ("HH:MM:SS") plus utOffsetHours, carried into a
// valid calendar date. daysInMonth is left alone.
void fillLiveUt(UtDateTime& ut, std::string_view clockDate, std::string_view clockTime,
                float utOffsetHours);
