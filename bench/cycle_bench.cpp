// Speed of the work the program repeats: the moons' positions, one forecast
// cycle with its drawing, a full rebuild of the scene, and the title screen.
#include <benchmark/benchmark.h>

#include "app/main_cycle.h"
#include "app/start_up.h"
#include "calendar/julian_date.h"
#include "ephemeris/moon_longitudes.h"
#include "ephemeris/moon_placement.h"
#include "support/fake_host.h"

namespace {

struct Running {
  FakeHost host;
  ScreenServices screen{host};
  SessionState s;
  MainCycle cycle{s, screen};
  Running() {
    host.type("\r");
    runStartUp(s, screen);
    Entry e = Entry::restartFromClock;
    while (e != Entry::runCycle) e = cycle.step(e);
  }
};

void moonPositions(benchmark::State& state) {
  SessionState s;
  initialiseSession(s);
  setUpScales(s);
  UtDateTime ut{6, 15, 1993, 0, 0, 0, 30};
  for (auto _ : state) {
    ut.minute = ut.minute > 50 ? 0 : ut.minute + 5;
    const JulianDate jd = computeJulianDate(ut);
    const MoonLongitudes lon = computeMoonLongitudes(jd.daysSince1900, s.degToRad);
    for (int moon = 1; moon <= moonCount; ++moon)
      benchmark::DoNotOptimize(
          placeMoon(lon.moonLongitude[moon], s.moons[moon], s.layout, s.degToRad, s.pi));
  }
}
BENCHMARK(moonPositions);

void forecastCycle(benchmark::State& state) {
  Running r;
  for (auto _ : state) {
    // A forecast cycle and its key poll; the forecast restarts after seven days.
    if (r.s.stepCount >= 168) r.s.stepCount = 0, r.s.ut = {6, 15, 1993, 0, 0, 0, 30};
    Entry e = r.cycle.step(Entry::runCycle);
    benchmark::DoNotOptimize(r.cycle.step(e));
  }
}
BENCHMARK(forecastCycle);

void rebuildScene(benchmark::State& state) {
  Running r;
  for (auto _ : state) {
    r.screen.clearScreen();
    benchmark::DoNotOptimize(r.cycle.step(Entry::rebuildScene));
  }
}
BENCHMARK(rebuildScene);

void titleScreen(benchmark::State& state) {
  FakeHost host;
  ScreenServices screen{host};
  SessionState s;
  initialiseSession(s);
  for (auto _ : state) {
    screen.setGraphicsMode();
    showTitleScreen(s, screen);
    benchmark::DoNotOptimize(screen.surface().pixels.data());
  }
}
BENCHMARK(titleScreen);

}  // namespace
