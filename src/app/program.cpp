// Runs the program: start-up, then the main cycle's entries one after the
// other, with the end-of-cycle work of the run (trace, cycle limit, clock
// tick, pacing) between cycles.
#include "app/program.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/cycle_trace.h"
#include "app/main_cycle.h"
#include "app/start_up.h"
#include "display/host/printable_text.h"

namespace {

// In a window the forecast is paced so a person can watch it; current
// conditions refresh five times a second, often enough for the now line to
// blink with the seconds. A headless host ignores the delays, and a window
// ends a delay early when a key comes.
std::chrono::milliseconds cycleDelay(const SessionState& s, const RunOptions& options) {
  if (s.liveCycles >= 1) return std::chrono::milliseconds(200);
  if (!(options.forecastDaysPerSecond > 0)) return std::chrono::milliseconds(0);
  const double ms = 1000.0 / (24.0 * options.forecastDaysPerSecond);
  return std::chrono::milliseconds(static_cast<long long>(std::fmin(ms, 60000.0)));
}

// Every entry but a cycle and its key poll may wait for a person: the help
// pages, the date entry, the fixed-date key, the exit screen. None runs once
// per paced cycle, so writing the trace out before each costs nothing.
bool mayWaitForAPerson(Entry entry) {
  return entry != Entry::runCycle && entry != Entry::readCycleKey;
}

void reportTraceFailure(const RunOptions& options, const WriteResult& failure) {
  std::fprintf(stderr, "talvorin: cannot write the trace file %s: %s\n",
               printablePath(options.tracePath).c_str(), failure.error.c_str());
}

}  // namespace

int runProgram(ScreenServices& screen, const RunOptions& options) {
  CycleTrace trace;
  if (!options.tracePath.empty()) {
    if (const WriteResult opened = trace.open(options.tracePath); !opened) {
      reportTraceFailure(options, opened);
      return 1;
    }
  }
  // A failed trace write is told at once, and only once; the session goes on.
  bool traceFailed = false;
  auto lastFlush = std::chrono::steady_clock::now();
  const auto flushTrace = [&] {
    trace.flush();
    lastFlush = std::chrono::steady_clock::now();
    if (!traceFailed && !trace.failure()) {
      traceFailed = true;
      reportTraceFailure(options, trace.failure());
    }
  };

  SessionState s;
  runStartUp(s, screen);
  MainCycle cycle(s, screen);
  long long cycles = 0;
  Entry entry = Entry::restartFromClock;
  while (entry != Entry::end && !screen.stopped()) {
    if (entry == Entry::runCycle && options.cycles && cycles >= *options.cycles) break;
    if (mayWaitForAPerson(entry)) flushTrace();
    const Entry next = cycle.step(entry);
    if (entry == Entry::runCycle) {
      ++cycles;
      trace.write(s, cycle.drawnMoment());
      screen.endCycle();
      // A long paced session keeps its trace at most a second behind.
      if (std::chrono::steady_clock::now() - lastFlush >= std::chrono::seconds(1)) flushTrace();
      if (!s.fixedDateShown()) screen.idle(cycleDelay(s, options));
    }
    entry = next;
  }
  trace.close();
  flushTrace();  // reports a failure of the last write
  return traceFailed ? 1 : 0;
}
