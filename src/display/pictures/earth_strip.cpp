// The Earth-view strip. Occlusion comes from the order of drawing: every
// marker redraw is followed by a restore of the captured Jupiter block, and
// only then are the moons in front of Jupiter drawn again, over the disk.
#include "display/pictures/earth_strip.h"

namespace {

constexpr int frameColour = 15;
constexpr int outlineColour = 1;  // bounds the fill, then painted over
constexpr int bandColour = 4;
constexpr int separatorX = 415;  // divides the picture from the DATE and UT lines

double frameBottom(const SessionState& s) { return 5 + 2 * double(s.layout.stripCentreY); }

// How many moons a loop over moonCount handles: its whole part, at most the
// number of moons there are, 0 for NaN or anything below 1.
int moonsToHandle(float count) {
  if (!(count >= 1)) return 0;
  if (count >= moonCount) return moonCount;
  return static_cast<int>(count);
}

// Moon marker: a 2 x 2 box whose lower right pixel is (x, y).
void fillMarker(ScreenServices& screen, double x, double y, int colour) {
  screen.fillBox(x, y, x - 1, y - 1, colour);
}

}  // namespace

// Each step relies on the pixels of the ones before: the blue outline stops
// the fill, the second outline in the disk's colour removes the blue.
void drawStripBase(SessionState& s, ScreenServices& screen) {
  const double cx = s.layout.centreX;
  const double cy = s.layout.stripCentreY;
  const double radius = s.layout.jupiterRadius;
  const int colour = static_cast<int>(s.jupiterColour);
  screen.drawBox(0, 0, 639, frameBottom(s), frameColour);
  screen.drawCircle(cx, cy, radius, outlineColour, std::nullopt, jupiterAspect);
  screen.floodFill(cx, cy, colour, outlineColour);
  screen.drawCircle(cx, cy, radius, colour, std::nullopt, jupiterAspect);
  screen.drawBox(cx - radius, cy - 1, cx + radius, cy + 1, bandColour);
  // Captured once, on the first rebuild after start, when the screen has
  // just been cleared and nothing but the disk lies in the block.
  if (s.spriteCaptured == 0) {
    s.jupiterImage = screen.captureImage(cx - radius, cy - radius, cx + radius, cy + radius);
  }
  s.spriteCaptured = 1;
}

// Exact float comparisons: a marker is touched only when its moon moved, or in
// every cycle while a fixed date is shown. The strip's background is black.
void updateStripMarker(SessionState& s, ScreenServices& screen, int moon) {
  if (moon < 1 || moon > moonCount) return;
  const MoonTrack& track = s.track[moon];
  const MoonPosition& now = s.moonPosition;
  if (track.prevX == now.x && track.prevStripY == now.stripY && !s.fixedDateShown()) return;
  fillMarker(screen, track.prevX, track.prevStripY, 0);
  fillMarker(screen, now.x, now.stripY, moonColourOf(s, moon));
}

// Puts the whole Jupiter block back, black corners included, which wipes any
// marker or erased spot inside it.
void restoreStripDisk(const SessionState& s, ScreenServices& screen) {
  const double radius = s.layout.jupiterRadius;
  screen.putImage(s.layout.centreX - radius, s.layout.stripCentreY - radius, s.jupiterImage);
}

void recordMoonTrack(SessionState& s, int moon) {
  if (moon < 1 || moon > moonCount) return;
  s.track[moon].prevX = s.moonPosition.x;
  s.track[moon].prevStripY = s.moonPosition.stripY;
  s.track[moon].prevTopY = s.moonPosition.topY;
}

// Runs after every moon's pass, so the track already holds this cycle's
// positions and the block has been restored if any moon moved. A 2 x 2 box
// outline covers the same four pixels as the marker.
void redrawFrontMarkers(const SessionState& s, ScreenServices& screen) {
  const int count = moonsToHandle(s.moonCount);
  for (int moon = 1; moon <= count; ++moon) {
    const MoonTrack& track = s.track[moon];
    if (!inFrontOfJupiter(track.prevTopY, s.layout)) continue;
    screen.drawBox(track.prevX, track.prevStripY, double(track.prevX) - 1,
                   double(track.prevStripY) - 1, moonColourOf(s, moon));
  }
}

void redrawStripFrame(const SessionState& s, ScreenServices& screen) {
  screen.drawBox(0, 0, 639, frameBottom(s), frameColour);
  screen.drawBox(0, 0, separatorX, frameBottom(s), frameColour);
}
