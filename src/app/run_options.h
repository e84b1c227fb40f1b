#pragma once
// What the command line chooses: the host and what feeds it. Without options
// the program runs in a window on the system clock.
#include <optional>
#include <string>

#include "display/host/host.h"

struct RunOptions {
  bool headless = false;
  std::optional<LocalTime> clock;    // --clock "MM-DD-YYYY HH:MM:SS"
  double tickSeconds = 0;            // --tick: headless clock advance per cycle
  std::string keys;                  // --keys, escapes decoded; one char per key
  std::optional<long long> cycles;   // --cycles: stop after this many main cycles
  std::string screenshotPath;        // --screenshot: PNG written at the end
  int screenshotScale = 1;           // --screenshot-scale: 1 = 640 x 350, 2..8 = N x (640 x 480)
  std::string tracePath;             // --trace: one line per main cycle
  int scale = 0;                     // --scale: window size factor, 0 = fit the desktop
  bool fullscreen = false;           // --fullscreen
  double forecastDaysPerSecond = 1;  // --pace: forecast speed in a window, 0 = unpaced
  bool showHelp = false;             // --help
  bool showVersion = false;          // --version
};
