// Projects a moon into the Earth-view strip and the view from above. Both share
// one column; horizontal offsets carry the factor 1.4 for the tall pixels.
#include "ephemeris/moon_placement.h"

#include <cmath>

#include "numeric/stored.h"

MoonPlacement placeMoon(float moonLongitude, const MoonInfo& moon, const ScreenLayout& layout,
                        float degToRad, float pi) {
  MoonPlacement p;
  const double e = moon.eccentricity;

  // Half a turn so that a longitude of 0 is on the Earth side. The angle is
  // kept unreduced as a float, and its sine and cosine are of the stored value.
  p.orbitAngle = stored(double(degToRad) * moonLongitude + pi);
  const double angle = p.orbitAngle;
  p.moonDistanceKm = stored(((1 - e * e) * moon.orbitKm) / (std::cos(angle) * e + 1));

  // floor(0.5 + v): halves round upwards, -2.5 to -2.
  const double across = std::sin(angle) * p.moonDistanceKm * 1.4 / layout.kmPerPixel;
  p.position.x = stored(std::floor(0.5 + across) + layout.centreX);
  p.depth = stored(std::floor(0.5 + std::cos(angle) * p.moonDistanceKm / layout.kmPerPixel));

  // The view from above is the strip's projection at a tilt of 90 degrees.
  const double depth = p.depth;
  p.position.topY = stored(layout.topCentreY + (-depth) * std::sin(double(degToRad) * 90));
  p.position.stripY =
      stored((layout.stripCentreY + (-depth) * std::sin(double(degToRad) * moon.tiltDeg)) + 1);
  return p;
}
