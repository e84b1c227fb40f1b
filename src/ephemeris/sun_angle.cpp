// Angle at Jupiter from the Earth to the Sun, from mean longitudes on circular
// orbits: the triangle Sun-Earth-Jupiter solved by the laws of cosines and sines.
#include "ephemeris/sun_angle.h"

#include <cmath>

#include "numeric/stored.h"

SunGeometry computeSunAngle(float year, float month, float day, float pi) {
  SunGeometry g;
  g.jupiterAu = stored(5.202451);
  g.earthAu = 1.0f;

  // Days since 31 December 1979; every year divisible by 4 counts as a leap
  // year, and the floor keeps the leap count right for years before 1980.
  g.yearDays = stored((double(year) - 1980) * 365);
  g.leapDays = stored(1 + std::floor((double(year) - 1981) / 4));
  g.monthOffset = stored(std::floor((1 + double(month)) * 30.6001) - 63);
  if (month == 1) g.monthOffset = 0;
  if (month == 2) g.monthOffset = 31;
  if (std::floor(double(year) / 4) == double(year) / 4 && month > 2) {
    g.monthOffset = stored(double(g.monthOffset) + 1);
  }
  g.dayNumber = stored(((double(g.leapDays) + g.yearDays) + g.monthOffset) + day);

  g.earthLongitude = stored(98.83354 + (double(g.dayNumber) * 360) / (1.00004 * 365.2422));
  g.jupiterLongitude = stored(146.966365 + (double(g.dayNumber) * 360) / (11.86224 * 365.2422));
  g.longitudeGap = stored((double(pi) * (double(g.jupiterLongitude) - g.earthLongitude)) / 180);

  // Squared Earth-Jupiter distance, then the sine of the angle at Jupiter;
  // both pass through the sunAngle field.
  const double ratio = double(g.jupiterAu) / g.earthAu;
  const double sinGap = std::sin(double(g.longitudeGap));
  g.sunAngle = stored((ratio * ratio + 1) - (ratio * 2) * std::cos(double(g.longitudeGap)));
  g.sunAngle = stored(sinGap / std::sqrt(double(g.sunAngle)));

  // The arcsine of |q| by way of the arctangent; q = 0 (equal longitudes)
  // gives 0 without dividing by zero.
  const double q = g.sunAngle;
  g.sunAngle = q == 0 ? 0.0f : stored(std::atan(1 / std::sqrt(1 / (q * q) - 1)));
  if (sinGap < 0) g.sunAngle = -g.sunAngle;
  return g;
}
