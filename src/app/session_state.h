#pragma once
// The one record of all program state, alive for the whole run. Every numeric
// field is a float, as the program's arithmetic expects: counters, colours,
// pixel coordinates and calendar fields included.
#include <string>

#include "calendar/julian_date.h"
#include "calendar/ut_date_time.h"
#include "display/image.h"
#include "ephemeris/moon_longitudes.h"
#include "ephemeris/moon_placement.h"
#include "ephemeris/moon_table.h"
#include "ephemeris/sun_angle.h"

// Where a moon was last drawn; 10 at program start and never reset.
struct MoonTrack {
  float prevX = 10;
  float prevStripY = 10;
  float prevTopY = 10;
};

struct SessionState {
  // Constants, set by initialiseSession.
  float moonCount = 0;
  float forecastDays = 0;
  float pi = 0;
  float degToRad = 0;
  float jupiterColour = 0;
  ScreenLayout layout;
  MoonTable moons;

  // The UT offset asked at start-up.
  float utOffsetHours = 0;
  std::string utInput;
  float utInputLength = 0;
  std::string utChar;
  float utDigit = 0;

  // Modes and cycle.
  std::string mode;  // "d" fixed date, "h" help at the next restart
  float liveCycles = 0;
  float stepCount = 0;
  float forecastStart = 0;
  std::string statusText;
  std::string fixedKey;

  // Text screens: the ignored answer of the closing prompts.
  std::string dummyInput;

  // Calendar and time.
  UtDateTime ut;
  std::string clockChar;
  JulianDate julian;

  // Ephemeris.
  SunGeometry sun;
  MoonLongitudes longitudes;
  PerMoon<float> orbitAngle;
  float moonDistanceKm = 0;
  MoonPosition moonPosition;  // the moon being handled in the current pass

  // View from above.
  float lineX1 = 0, lineX2 = 0, lineY1 = 0, lineY2 = 0;
  float orbitIndex = 0, orbitLimit = 0, orbitStep = 0, orbitRadiusPx = 0;

  // Earth-view strip.
  float spriteCaptured = 0;
  Image jupiterImage;
  PerMoon<MoonTrack> track;

  // Seven-day panel.
  float barX = 0;
  float traceY = 0;
  float prevTraceY = 0;
  float dayRow = 0, dayRowLimit = 0, dayRowStep = 0;
  float traceX1 = 0, traceX2 = 0;
  float dayLabel = 0;
  float secondDigitCode = 0;
  float nowLineColour = 0;

  bool fixedDateShown() const { return mode == "d"; }
};

// The colour of a moon as a palette index.
inline int moonColourOf(const SessionState& s, int moon) {
  return static_cast<int>(s.moons[moon].moonColour);
}
