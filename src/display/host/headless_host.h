#pragma once
// The memory-only host: keys from a script, a clock that moves only when told,
// nothing shown. Scripts and tests drive the whole program through it.
#include <cstddef>
#include <optional>
#include <string>

#include "display/host/host.h"

class HeadlessHost : public Host {
 public:
  // `keys`: one key per character, already decoded ("\r" is Enter). The clock
  // starts at `clock`, or at the system's local time when it is empty, and
  // moves by `tickSeconds` at the end of every main cycle.
  HeadlessHost(std::string keys, std::optional<LocalTime> clock, double tickSeconds);

  std::string pollKey() override;
  // With no scripted key left the run ends: empty result, stopRequested().
  std::optional<std::string> waitKey(const Surface& surface) override;
  void idle(const Surface& surface, std::chrono::milliseconds delay) override;
  void endCycle() override;
  bool stopRequested() const override;
  LocalTime now() override;

 private:
  std::string keys_;
  std::size_t nextKey_ = 0;
  LocalTime start_{};
  double tickSeconds_ = 0;
  double cycles_ = 0;  // a double so that cycles x tick never overflows
  bool scriptUsedUp_ = false;
};
