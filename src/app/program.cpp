// Runs the program: start-up, then the main cycle's entries one after the
// other, with the end-of-cycle work of the run (trace, cycle limit, clock
// tick, pacing) between cycles.
#include "app/program.h"

#include <cmath>
#include <cstdio>

#include "app/cycle_trace.h"
#include "app/main_cycle.h"
#include "app/start_up.h"

namespace {

// In a window the forecast is paced so a person can watch it; current
// conditions refresh five times a second, often enough for the now line to
// blink with the seconds. A headless host ignores the delays.
std::chrono::milliseconds cycleDelay(const SessionState& s, const RunOptions& options) {
  if (s.liveCycles >= 1) return std::chrono::milliseconds(200);
  if (!(options.forecastDaysPerSecond > 0)) return std::chrono::milliseconds(0);
  const double ms = 1000.0 / (24.0 * options.forecastDaysPerSecond);
  return std::chrono::milliseconds(static_cast<long long>(std::fmin(ms, 60000.0)));
}

}  // namespace

int runProgram(ScreenServices& screen, const RunOptions& options) {
  CycleTrace trace;
  if (!options.tracePath.empty() && !trace.open(options.tracePath)) {
    std::fprintf(stderr, "talvorin: cannot write the trace file %s\n", options.tracePath.c_str());
    return 1;
  }
  SessionState s;
  runStartUp(s, screen);
  MainCycle cycle(s, screen);
  long long cycles = 0;
  Entry entry = Entry::restartFromClock;
  while (entry != Entry::end && !screen.stopped()) {
    if (entry == Entry::runCycle && options.cycles && cycles >= *options.cycles) break;
    const Entry next = cycle.step(entry);
    if (entry == Entry::runCycle) {
      ++cycles;
      trace.write(s, cycle.drawnMoment());
      screen.endCycle();
      if (!s.fixedDateShown()) screen.idle(cycleDelay(s, options));
    }
    entry = next;
  }
  return 0;
}
