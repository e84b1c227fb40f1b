// The pictures redraw only where the screen changed: orbits, the strip's
// frame and the text lines are drawn again only inside the areas that moved
// boxes, markers and texts touched. A second session, made to forget every
// such area before each step so that it draws everything whole, must show the
// same pixels after every step, through forecast, current conditions with a
// running clock, help, date entry and fixed-date steps.
#include <gtest/gtest.h>

#include <string>

#include "app/main_cycle.h"
#include "app/start_up.h"
#include "display/host/local_clock.h"
#include "support/fake_host.h"

namespace {

struct Session {
  FakeHost host;
  ScreenServices screen{host};
  SessionState s;
  MainCycle cycle{s, screen};
  Entry entry = Entry::restartFromClock;
};

// The first pixel where the two surfaces differ, as text; empty when none.
std::string firstDifference(const Surface& a, const Surface& b) {
  for (int y = 0; y < surfaceHeight; ++y) {
    for (int x = 0; x < surfaceWidth; ++x) {
      if (a.at(x, y) != b.at(x, y)) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) +
               "): " + std::to_string(a.at(x, y)) + " instead of " + std::to_string(b.at(x, y));
      }
    }
  }
  return "";
}

class RedrawOnlyChanges : public ::testing::Test {
 protected:
  Session drawn;  // as the program runs
  Session whole;  // everything drawn whole in every step
  int steps = 0;  // for the messages

  void startUp() {
    for (Session* x : {&drawn, &whole}) {
      x->host.clock = {1993, 6, 15, 21, 30, 0};
      x->host.type("\r");
      runStartUp(x->s, x->screen);
    }
  }
  void type(const std::string& keys) {
    drawn.host.type(keys);
    whole.host.type(keys);
  }
  // Runs `count` cycles in both, the clock `tick` seconds on after each,
  // comparing the pictures after every step.
  void runCycles(int count, double tick = 0.2) {
    while (count > 0 && drawn.entry != Entry::end) {
      const bool cycle = drawn.entry == Entry::runCycle;
      whole.screen.surface().changes.restart();
      drawn.entry = drawn.cycle.step(drawn.entry);
      whole.entry = whole.cycle.step(whole.entry);
      ++steps;
      ASSERT_EQ(drawn.entry, whole.entry) << "step " << steps;
      const std::string difference =
          firstDifference(drawn.screen.surface(), whole.screen.surface());
      ASSERT_EQ(difference, "") << "step " << steps;
      if (!cycle) continue;
      --count;
      for (Session* x : {&drawn, &whole}) x->host.clock = addSeconds(x->host.clock, tick);
    }
  }
};

TEST_F(RedrawOnlyChanges, EveryStepShowsWhatAWholeRedrawShows) {
  startUp();
  runCycles(180);  // the whole forecast, then current conditions
  EXPECT_EQ(drawn.s.statusText, "Current Conditions");
  runCycles(30, 3600);  // the clock jumping by hours
  type("s");
  runCycles(10);
  type("h\r\r");  // help, then a new forecast
  runCycles(40);
  EXPECT_EQ(drawn.s.statusText, "Forecasting");
  type("d6\r15\r1993\r3\r0\r");  // a fixed date, then steps each way
  runCycles(1);
  type("fffbbaawwfbfbfbAWFB");
  runCycles(19);
  EXPECT_TRUE(drawn.s.fixedDateShown());
  type("c");  // back to the clock's forecast
  runCycles(175);
  EXPECT_EQ(drawn.s.statusText, "Current Conditions");
}

}  // namespace
