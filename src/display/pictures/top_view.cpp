// The view from above Jupiter's south pole. Directions are taken in an
// undistorted frame (u right, v down) and mapped to the screen by
// x = centreX + 1.4 u, y = topCentreY + v, so that circles look round.
#include "display/pictures/top_view.h"

#include <cmath>
#include <cstdint>

#include "numeric/stored.h"
#include "display/pictures/earth_strip.h"

namespace {

constexpr int sunColour = 14;
constexpr int zoneColour = 9;
constexpr int earthColour = 15;
constexpr int ringColour = 4;
constexpr int orbitColour = 9;
constexpr std::uint16_t dottedLine = 0xFF00;  // the classic style -256: 8 on, 8 off

// The moon a float loop counter selects, or 0 when it is not a whole number
// from 1 to moonCount (NaN and infinities included).
int moonNumberOf(float counter) {
  if (!(counter >= 1 && counter <= moonCount)) return 0;
  if (std::floor(double(counter)) != double(counter)) return 0;
  return static_cast<int>(counter);
}

void drawStoredLine(const SessionState& s, ScreenServices& screen, int colour,
                    std::uint16_t style = solidLine) {
  screen.drawLine(s.lineX1, s.lineY1, s.lineX2, s.lineY2, colour, style);
}

// Yellow arrow whose tip lies 130 units towards the Sun; shaft back to 90,
// barbs at 118 units, 4 units either side of the shaft.
void drawSunArrow(SessionState& s, ScreenServices& screen, double sinA, double cosA) {
  const double cx = s.layout.centreX;
  const double cy = s.layout.topCentreY;
  s.lineX1 = stored(cx + 1.4 * 130 * sinA);
  s.lineY1 = stored(cy + 130 * cosA);
  s.lineX2 = stored(cx + 1.4 * 90 * sinA);
  s.lineY2 = stored(cy + 90 * cosA);
  drawStoredLine(s, screen, sunColour);
  s.lineX2 = stored(cx + 1.4 * 118 * sinA - 1.4 * 4 * cosA);
  s.lineY2 = stored(cy + 118 * cosA + 4 * sinA);
  drawStoredLine(s, screen, sunColour);
  s.lineX2 = stored(cx + 1.4 * 118 * sinA + 1.4 * 4 * cosA);
  s.lineY2 = stored(cy + 118 * cosA - 4 * sinA);
  drawStoredLine(s, screen, sunColour);
}

// The two dotted lines parallel to the Sun's direction that touch Jupiter's
// true-scale outline (radius without the factor 1.1) on either side; between
// them lie the shadow zone (Sun's side) and the eclipse zone (far side).
void drawZoneLines(SessionState& s, ScreenServices& screen, double sinA, double cosA) {
  const double cx = s.layout.centreX;
  const double cy = s.layout.topCentreY;
  const double r = double(s.layout.jupiterRadius) / 1.1;
  s.lineX1 = stored(cx + 1.4 * (150 * sinA + r * cosA));
  s.lineY1 = stored(cy + 150 * cosA - r * sinA);
  s.lineX2 = stored(cx - 1.4 * (150 * sinA - r * cosA));
  s.lineY2 = stored(cy - 150 * cosA - r * sinA);
  drawStoredLine(s, screen, zoneColour, dottedLine);
  s.lineX1 = stored(cx + 1.4 * (150 * sinA - r * cosA));
  s.lineY1 = stored(cy + 150 * cosA + r * sinA);
  s.lineX2 = stored(cx - 1.4 * (r * cosA + 150 * sinA));
  s.lineY2 = stored(cy - 150 * cosA + r * sinA);
  drawStoredLine(s, screen, zoneColour, dottedLine);
}

void drawEarthArrow(const SessionState& s, ScreenServices& screen) {
  const double cx = s.layout.centreX;
  screen.drawLine(cx, 280, cx, 330, earthColour);
  screen.continueLine(cx + 5, 320, earthColour);
  screen.drawLine(cx, 330, cx - 5, 320, earthColour);
}

// Arc through the point right of Jupiter; the head at its lower end shows
// clockwise motion. The head's coordinates are fixed: they fit the arc's end
// for the program's one layout.
void drawMotionArrow(const SessionState& s, ScreenServices& screen) {
  screen.drawCircle(s.layout.centreX, s.layout.topCentreY, 150, zoneColour, Arc{6, 0.3});
  screen.drawLine(341, 229, 352, 217, zoneColour);
  screen.drawLine(341, 229, 341, 215, zoneColour);
}

// The outline in the disk's own colour bounds the fill; ring and centre mark
// go on top.
void drawJupiter(const SessionState& s, ScreenServices& screen) {
  const double cx = s.layout.centreX;
  const double cy = s.layout.topCentreY;
  const double radius = s.layout.jupiterRadius;
  const int colour = static_cast<int>(s.jupiterColour);
  screen.drawCircle(cx, cy, radius, colour, std::nullopt, jupiterAspect);
  screen.floodFill(cx, cy, colour, colour);
  screen.drawCircle(cx, cy, 1 + radius, ringColour);
  screen.drawCircle(cx, cy, 1, ringColour);
}

}  // namespace

// Later elements are drawn over earlier ones: the Earth arrow covers the Sun
// arrow's shaft when the two point the same way.
void drawTopViewBase(SessionState& s, ScreenServices& screen) {
  const double a = s.sun.sunAngle;
  const double sinA = std::sin(a);
  const double cosA = std::cos(a);
  drawSunArrow(s, screen, sinA, cosA);
  drawZoneLines(s, screen, sinA, cosA);
  drawEarthArrow(s, screen);
  drawMotionArrow(s, screen);
  drawJupiter(s, screen);
}

// Drawn at the start of every cycle, before any box moves, so the gaps that
// erased boxes leave in the circles are repaired one cycle later. The radius
// is floored from the stored float kmPerPixel: Callisto's 196 depends on it.
void drawOrbits(SessionState& s, ScreenServices& screen) {
  s.orbitLimit = s.moonCount;
  s.orbitStep = 1;
  for (s.orbitIndex = 1; s.orbitIndex <= s.orbitLimit;
       s.orbitIndex = stored(double(s.orbitIndex) + s.orbitStep)) {
    const int moon = moonNumberOf(s.orbitIndex);
    if (moon == 0) break;  // more orbits than moons: nothing to draw
    s.orbitRadiusPx =
        stored(basicInt(double(s.moons[moon].orbitKm) * 1.4 / double(s.layout.kmPerPixel)));
    screen.drawCircle(s.layout.centreX, s.layout.topCentreY, s.orbitRadiusPx, orbitColour);
  }
}

// Exact float comparisons: a box is touched only when its moon moved, or in
// every cycle while a fixed date is shown. Every redraw ends with the restore
// of Jupiter's block in the strip, which the front markers are drawn over later.
void updateTopViewBox(SessionState& s, ScreenServices& screen, int moon) {
  if (moon < 1 || moon > moonCount) return;
  const MoonTrack& track = s.track[moon];
  const MoonPosition& now = s.moonPosition;
  if (track.prevX == now.x && track.prevTopY == now.topY && !s.fixedDateShown()) return;
  const double size = s.moons[moon].markerSize;
  screen.fillBox(track.prevX, track.prevTopY, track.prevX + size, track.prevTopY + size, 0);
  screen.fillBox(now.x, now.topY, now.x + size, now.topY + size, moonColourOf(s, moon));
  restoreStripDisk(s, screen);
}
