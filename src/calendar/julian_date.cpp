// Julian date of a UT moment, step by step: every intermediate is stored as a
// float and the next step reads the stored value.
#include "calendar/julian_date.h"

#include <cmath>

#include "numeric/stored.h"

namespace {

// -1, 0 or 1; NaN has no sign and gives 0.
double signOf(double v) {
  if (v > 0) return 1;
  if (v < 0) return -1;
  return 0;
}

}  // namespace

JulianDate computeJulianDate(const UtDateTime& ut) {
  const double y = ut.year;
  const double m = ut.month;
  const double d = ut.day;
  JulianDate jd;

  // Years up to 1585 are read in the Julian calendar.
  jd.gregorian = 1;
  if (1585 >= y) jd.gregorian = 0;

  jd.dayFraction = stored((double(ut.minute) / (60 * 24) + double(ut.hour) / 24) - 0.5);

  // Floor of the positive quotient, then negated.
  jd.julianDayNumber = stored(-1 * basicInt(((y + basicInt((9 + m) / 12)) * 7) / 4));

  jd.monthSign = stored(signOf(m - 9));
  const float distance = stored(std::fabs(m - 9));

  // Y - 1 for January and February, Y otherwise; then the century correction.
  jd.centuryTerm = stored(basicInt(basicInt(double(distance) / 7) * jd.monthSign + y));
  jd.centuryTerm = stored(-1 * basicInt((3 * (1 + basicInt(double(jd.centuryTerm) / 100))) / 4));

  jd.julianDayNumber = stored(((basicInt((m * 275) / 9) + jd.julianDayNumber) + d) +
                              double(jd.centuryTerm) * jd.gregorian);
  jd.julianDayNumber =
      stored(((1721027 + double(jd.julianDayNumber)) + double(jd.gregorian) * 2) + y * 367);

  // The epoch comes off the whole-day number first, so only the fraction rounds.
  jd.daysSince1900 = stored((double(jd.julianDayNumber) - 2415020) + jd.dayFraction);
  return jd;
}
