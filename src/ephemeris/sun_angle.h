#pragma once
// The angle at Jupiter between the directions to the Earth and to the Sun,
// from uniform circular orbits with mean longitudes counted from 1980.
// Only the calendar date enters.

struct SunGeometry {
  float jupiterAu = 0;  // 5.202451
  float earthAu = 0;    // 1
  float yearDays = 0;   // (year - 1980) * 365
  float leapDays = 0;
  float monthOffset = 0;       // days of the year before the 1st of month
  float dayNumber = 0;         // 1 January 1980 is day 1
  float earthLongitude = 0;    // degrees, never reduced
  float jupiterLongitude = 0;  // degrees, never reduced
  float longitudeGap = 0;      // radians
  float sunAngle = 0;          // radians, within +-0.19342; positive turns the Sun arrow right
};

SunGeometry computeSunAngle(float year, float month, float day, float pi);
