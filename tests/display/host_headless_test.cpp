// The headless host: scripted keys, the end of the script ending the run, the
// frozen clock that ticks per cycle, and the stop signals.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "display/host/headless_host.h"
#include "display/host/stop_signal.h"

namespace {

constexpr LocalTime start{1993, 6, 15, 21, 30, 0};

TEST(HeadlessHost, KeysComeInOrderAndTheEndOfTheScriptEndsTheRun) {
  Surface surface;
  HeadlessHost host("1\r\x1b", start, 0);
  EXPECT_EQ(host.pollKey(), "1");
  EXPECT_EQ(host.waitKey(surface), "\r");
  EXPECT_EQ(host.pollKey(), "\x1b");
  EXPECT_EQ(host.pollKey(), "");  // polling an empty script does not end the run
  EXPECT_FALSE(host.stopRequested());

  EXPECT_EQ(host.waitKey(surface), std::nullopt);
  EXPECT_TRUE(host.stopRequested());
  EXPECT_EQ(host.waitKey(surface), std::nullopt);
}

TEST(HeadlessHost, EmptyScriptEndsAtTheFirstWait) {
  Surface surface;
  HeadlessHost host("", start, 0);
  EXPECT_EQ(host.pollKey(), "");
  EXPECT_EQ(host.waitKey(surface), std::nullopt);
  EXPECT_TRUE(host.stopRequested());
}

TEST(HeadlessHost, ClockIsFrozenAndMovesOnlyAtTheEndOfACycle) {
  Surface surface;
  HeadlessHost frozen("", start, 0);
  frozen.idle(surface, std::chrono::milliseconds(5000));
  frozen.endCycle();
  EXPECT_EQ(frozen.now().second, 0);
  EXPECT_EQ(frozen.now().minute, 30);

  // Fractional ticks add up instead of being lost one cycle at a time.
  HeadlessHost ticking("", start, 0.4);
  for (int i = 0; i < 5; ++i) ticking.endCycle();
  EXPECT_EQ(ticking.now().second, 2);

  HeadlessHost daily("", LocalTime{1993, 12, 31, 12, 0, 0}, 86400);
  daily.endCycle();
  const LocalTime t = daily.now();
  EXPECT_EQ(t.year, 1994);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 12);
}

// In a child process, so that the raised flag stays out of the other tests.
TEST(HeadlessHostDeathTest, StopSignalsEndTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          installStopSignalHandlers();
          Surface surface;
          HeadlessHost host("abc", start, 0);
          if (host.stopRequested()) std::_Exit(1);
          std::raise(signal);
          const bool stopped = host.stopRequested() && !host.waitKey(surface) &&
                               host.pollKey().empty() && stopSignalReceived();
          std::_Exit(stopped ? 0 : 2);
        },
        testing::ExitedWithCode(0), "")
        << signal;
  }
}

}  // namespace
