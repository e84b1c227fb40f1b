#pragma once
// A UT moment as the calendar tests' tables write it, day first, and the check
// that a UtDateTime holds it exactly.
#include <gtest/gtest.h>

#include "calendar/ut_date_time.h"

struct Moment {
  float day, month, year, hour, minute, second = 0;
};

// The moment as a UtDateTime; daysInMonth is left at 0.
inline UtDateTime utAt(const Moment& m) {
  UtDateTime ut;
  ut.day = m.day;
  ut.month = m.month;
  ut.year = m.year;
  ut.hour = m.hour;
  ut.minute = m.minute;
  ut.second = m.second;
  return ut;
}

inline void expectMoment(const UtDateTime& ut, const Moment& want) {
  EXPECT_EQ(ut.day, want.day);
  EXPECT_EQ(ut.month, want.month);
  EXPECT_EQ(ut.year, want.year);
  EXPECT_EQ(ut.hour, want.hour);
  EXPECT_EQ(ut.minute, want.minute);
  EXPECT_EQ(ut.second, want.second);
}
