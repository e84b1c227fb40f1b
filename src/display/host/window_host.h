#pragma once
// The window host: the surface in an SDL2 window at the shape it had on a 4:3
// monitor, keys from the keyboard, the computer's clock. Only window_host.cpp
// knows SDL exists.
#include <memory>
#include <optional>
#include <string>

#include "display/host/host.h"

struct WindowSettings {
  int scale = 0;                   // window of scale x (640 x 480); 0 = as large as fits
  bool fullscreen = false;         // start in full screen
  std::optional<LocalTime> clock;  // the clock starts here and runs in real time
  std::string keys;                // typed before any real key, one character per key
};

// A host in a new window; nullptr, with `error` saying why, when no window can
// be opened (no display, for example).
std::unique_ptr<Host> openWindowHost(const WindowSettings& settings, std::string& error);
