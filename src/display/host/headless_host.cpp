#include "display/host/headless_host.h"

#include <semaphore.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "display/host/local_clock.h"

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

namespace {

// The one piece of global state: what a signal handler may touch.
volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t handlersInstalled = 0;
sem_t stopSemaphore;

extern "C" void onStopSignal(int) {
  const int savedErrno = errno;
  if (stopSignal == 0) {
    stopSignal = 1;
    sem_post(&stopSemaphore);  // async-signal-safe
  }
  errno = savedErrno;
}

}  // namespace

void installStopSignalHandlers() {
  if (handlersInstalled != 0) return;
  if (sem_init(&stopSemaphore, 0, 0) != 0) return;
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  handlersInstalled = 1;
}

bool stopSignalReceived() { return stopSignal != 0; }

bool waitForStopSignal() {
  if (handlersInstalled == 0) return false;
  while (sem_wait(&stopSemaphore) != 0 && errno == EINTR) {
  }
  return stopSignal != 0;
}

void releaseStopSignalWaiter() {
  if (handlersInstalled != 0) sem_post(&stopSemaphore);
}
