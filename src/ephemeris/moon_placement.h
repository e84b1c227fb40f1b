#pragma once
// A moon's screen position in both Jupiter pictures, from its longitude.
#include "ephemeris/moon_table.h"
#include "ephemeris/screen_layout.h"

// One moon's position for one cycle.
struct MoonPosition {
  float x = 0;       // column in the strip and the view from above; whole
  float stripY = 0;  // row in the Earth-view strip; fractional
  float topY = 0;    // row in the view from above; carries topCentreY's fraction
};

struct MoonPlacement {
  float orbitAngle = 0;  // radians, unreduced
  float moonDistanceKm = 0;
  float depth = 0;  // whole vertical pixels along the line of sight; > 0 far side
  MoonPosition position;
};

MoonPlacement placeMoon(float moonLongitude, const MoonInfo& moon, const ScreenLayout& layout,
                        float degToRad, float pi);

// Between Jupiter and the Earth, or level with Jupiter's centre.
inline bool inFrontOfJupiter(float topY, const ScreenLayout& layout) {
  return topY >= layout.topCentreY;
}
