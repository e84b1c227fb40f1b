#include "display/host/headless_host.h"

#include <utility>

#include "display/host/local_clock.h"
#include "display/host/stop_signal.h"

HeadlessHost::HeadlessHost(std::string keys, std::optional<LocalTime> clock, double tickSeconds)
    : keys_(std::move(keys)),
      start_(clock ? *clock : systemLocalTime()),
      tickSeconds_(tickSeconds) {}

std::string HeadlessHost::pollKey() {
  if (stopRequested() || nextKey_ >= keys_.size()) return "";
  return std::string(1, keys_[nextKey_++]);
}

std::optional<std::string> HeadlessHost::waitKey(const Surface&) {
  if (stopRequested()) return std::nullopt;
  if (nextKey_ >= keys_.size()) {
    scriptUsedUp_ = true;
    return std::nullopt;
  }
  return std::string(1, keys_[nextKey_++]);
}

// No pacing: a headless run goes as fast as it draws.
void HeadlessHost::idle(const Surface&, std::chrono::milliseconds) {}

void HeadlessHost::endCycle() { cycles_ += 1; }

bool HeadlessHost::stopRequested() const { return scriptUsedUp_ || stopSignalReceived(); }

LocalTime HeadlessHost::now() {
  // From the start each time, so that fractional ticks add up instead of
  // being lost one cycle at a time.
  return addSeconds(start_, cycles_ * tickSeconds_);
}
