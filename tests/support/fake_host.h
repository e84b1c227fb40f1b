#pragma once
// A host for tests: keys from a list, a clock the test sets, nothing shown.
#include <deque>
#include <string>

#include "display/host/host.h"

class FakeHost : public Host {
 public:
  std::deque<std::string> keys;  // each entry one key press
  LocalTime clock{1993, 6, 15, 10, 20, 30};
  bool stop = false;
  int idleCalls = 0;
  int endCycleCalls = 0;

  // Queues each character of `text` as one key press.
  void type(const std::string& text) {
    for (char c : text) keys.push_back(std::string(1, c));
  }
  std::string pollKey() override {
    if (keys.empty()) return "";
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
  std::optional<std::string> waitKey(const Surface&) override {
    if (stop || keys.empty()) {
      stop = true;
      return std::nullopt;
    }
    return pollKey();
  }
  void idle(const Surface&, std::chrono::milliseconds) override { ++idleCalls; }
  void endCycle() override { ++endCycleCalls; }
  bool stopRequested() const override { return stop; }
  LocalTime now() override { return clock; }
};
