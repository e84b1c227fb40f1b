// The seven-day prediction chart. Every y follows one scale: the point for the
// elapsed fraction f (0.11 per day) lies at
//   2 stripCentreY + ((screenHeight - 4 stripCentreY) - 20) f + 40,
// about 27.74 pixels per day; a moon's x maps to 0.45 x + 2.1 centreX.
#include "display/pictures/prediction_panel.h"

#include <cmath>
#include <string>

#include "numeric/stored.h"

namespace {

constexpr int barColour = 1;
constexpr int dayRowColour = 9;
constexpr int nowLineLit = 9;
constexpr int labelColumn = 77;
// The last day row whose label still fits on the 25-row text grid (row 24);
// bounds the day-row loop whatever forecastDays holds.
constexpr float lastDayRow = 9;

double chartY(const SessionState& s, double progress) {
  const double sc = s.layout.stripCentreY;
  return 2 * sc + ((double(s.layout.screenHeight) - 4 * sc) - 20) * progress + 40;
}

}  // namespace

// The rows are drawn after the bar and cross it; the labels wrap once at the
// month's end, which seven days never pass twice.
void drawPredictionPanel(SessionState& s, ScreenServices& screen) {
  const double sc = s.layout.stripCentreY;
  const double cx = s.layout.centreX;
  const double barHalfWidth = double(s.layout.jupiterRadius) * 0.45 / 1.1;
  s.barX = stored(0.45 * double(s.moons[4].orbitKm) * 1.4 / double(s.layout.kmPerPixel) + 2.1 * cx);
  s.traceY = stored(15 + 2 * sc);
  s.prevTraceY = stored(2 * sc + ((double(s.layout.screenHeight) - 5 * sc) - 20) * 0.88 + 30);
  screen.drawBox(s.barX + barHalfWidth, s.traceY, s.barX - barHalfWidth, s.prevTraceY, barColour);
  screen.floodFill(s.barX, 10 + double(s.traceY), barColour, barColour);

  s.dayRowLimit = s.forecastDays;
  s.dayRowStep = 1;
  for (s.dayRow = 0; s.dayRow <= s.dayRowLimit && s.dayRow <= lastDayRow;
       s.dayRow = stored(double(s.dayRow) + s.dayRowStep)) {
    s.traceX1 = stored(2.1 * cx);
    s.traceX2 = stored(3 * cx);
    s.traceY = stored(
        2 * sc + (0.11 * double(s.dayRow)) * ((double(s.layout.screenHeight) - 4 * sc) - 20) + 40);
    screen.drawLine(s.traceX1, s.traceY, s.traceX2, s.traceY, dayRowColour);
    s.dayLabel = stored(double(s.dayRow) + s.ut.day);
    if (s.dayLabel > s.ut.daysInMonth) s.dayLabel = stored(double(s.dayLabel) - s.ut.daysInMonth);
    // dayRow is a whole number from 0 to lastDayRow here, so the row is 6..24.
    screen.locate(static_cast<int>(2 * double(s.dayRow) + 6), labelColumn);
    screen.printNumber(s.dayLabel);
    screen.newLine();
  }
}

// On entry traceY holds the forecast's progress; it leaves as this cycle's y.
// The first cycle of a forecast only sets the point that cycle 2 starts from.
void drawTraceSegment(SessionState& s, ScreenServices& screen, int moon) {
  if (moon < 1 || moon > moonCount) return;
  const double cx = s.layout.centreX;
  s.traceY = stored(chartY(s, s.traceY));
  s.traceX1 = stored(double(s.moonPosition.x) * 0.45 + cx * 2.1);
  s.traceX2 = stored(double(s.track[moon].prevX) * 0.45 + cx * 2.1);
  if (s.stepCount > 1) {
    screen.drawLine(s.traceX1, s.traceY, s.traceX2, s.prevTraceY, moonColourOf(s, moon));
  }
}

// Blinks with the clock's seconds: black on even, light blue on odd. The clock
// is read here on its own, apart from the live fill of the UT moment. Drawn in
// black it wipes whatever lies under it, on purpose.
void drawNowLine(SessionState& s, ScreenServices& screen) {
  const double cx = s.layout.centreX;
  s.traceY = stored(chartY(s, s.traceY));
  s.traceX1 = stored(cx * 2.05);
  s.traceX2 = stored(cx * 3.05);
  const std::string time = screen.readClockTime();
  s.secondDigitCode = time.size() >= 8 ? static_cast<unsigned char>(time[7]) : 0;
  const double half = double(s.secondDigitCode) / 2;
  s.nowLineColour = half == basicInt(half) ? 0 : nowLineLit;
  if (s.liveCycles > 5) {
    screen.drawLine(s.traceX1, s.traceY, s.traceX2, s.traceY, static_cast<int>(s.nowLineColour));
  }
}

// Every moon's pass of a cycle computes the same traceY, so this is the
// cycle's point for all four tracks.
void rememberTraceY(SessionState& s) { s.prevTraceY = s.traceY; }
