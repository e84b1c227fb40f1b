// Feeds arbitrary bytes to the program as key presses: the first bytes pick
// the clock's moment, the rest are typed one byte per key, for at most a few
// hundred cycles. Any crash, hang or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>

#include "app/main_cycle.h"
#include "app/start_up.h"
#include "support/fake_host.h"

namespace {

int pick(const std::uint8_t*& data, std::size_t& size, int lo, int hi) {
  unsigned v = 0;
  for (int i = 0; i < 2 && size > 0; ++i, ++data, --size) v = v << 8 | *data;
  return lo + static_cast<int>(v % static_cast<unsigned>(hi - lo + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeHost host;
  host.clock.year = pick(data, size, 1, 9999);
  host.clock.month = pick(data, size, 1, 12);
  host.clock.day = pick(data, size, 1, 28);
  host.clock.hour = pick(data, size, 0, 23);
  host.clock.minute = pick(data, size, 0, 59);
  host.clock.second = pick(data, size, 0, 59);
  for (std::size_t i = 0; i < size; ++i) {
    // Byte 0 starts a two-character key, as keys without a character give.
    if (data[i] == 0 && i + 1 < size) {
      host.keys.push_back(std::string{'\0', static_cast<char>(data[++i])});
    } else {
      host.keys.push_back(std::string(1, static_cast<char>(data[i])));
    }
  }
  ScreenServices screen(host);
  SessionState s;
  runStartUp(s, screen);
  MainCycle cycle(s, screen);
  Entry entry = Entry::restartFromClock;
  for (int steps = 0; steps < 600 && entry != Entry::end && !screen.stopped(); ++steps)
    entry = cycle.step(entry);
  return 0;
}
