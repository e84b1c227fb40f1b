// The parts of the screen services that only pass through to the host:
// keys, clock, pacing and the end of a run.
#include "display/screen_services.h"

#include <algorithm>
#include <cstdio>

#include "display/host/host.h"

ScreenServices::ScreenServices(Host& host) : host_(host) {}

bool ScreenServices::stopped() const { return host_.stopRequested(); }

std::string ScreenServices::pollKey() {
  if (stopped()) return "";
  return host_.pollKey();
}

std::optional<std::string> ScreenServices::waitKey() {
  if (stopped()) return std::nullopt;
  return host_.waitKey(surface_);
}

void ScreenServices::idle(std::chrono::milliseconds delay) {
  if (!stopped()) host_.idle(surface_, delay);
}

void ScreenServices::endCycle() { host_.endCycle(); }

namespace {
int clampField(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

std::string dateText(const LocalTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", clampField(t.month, 1, 12),
                clampField(t.day, 1, 31), clampField(t.year, 1, 9999));
  return text;
}

std::string timeText(const LocalTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", clampField(t.hour, 0, 23),
                clampField(t.minute, 0, 59), clampField(t.second, 0, 59));
  return text;
}
}  // namespace

std::string ScreenServices::readClockDate() { return dateText(host_.now()); }

std::string ScreenServices::readClockTime() { return timeText(host_.now()); }

ScreenServices::ClockTexts ScreenServices::readClockDateAndTime() {
  const LocalTime t = host_.now();
  return {dateText(t), timeText(t)};
}
