// The codes and sentences of all sixteen events, and what unknown values get.
#include "event_lists/event_names.h"

#include <gtest/gtest.h>

namespace {

TEST(EventNames, EveryMoonAndEventHasItsCodeAndSentence) {
  using enum EventKind;
  const struct {
    MoonEvent event;
    const char* code;
    const char* sentence;
  } cases[] = {
      {{0, transit, true}, "I.Tr.I", "Io begins to cross Jupiter"},
      {{0, transit, false}, "I.Tr.E", "Io leaves Jupiter's disk"},
      {{0, shadowTransit, true}, "I.Sh.I", "Io's shadow begins to cross Jupiter"},
      {{0, shadowTransit, false}, "I.Sh.E", "Io's shadow leaves Jupiter's disk"},
      {{1, occultation, true}, "II.Oc.D", "Europa disappears behind Jupiter"},
      {{1, occultation, false}, "II.Oc.R", "Europa reappears from behind Jupiter"},
      {{1, eclipse, true}, "II.Ec.D", "Europa disappears into Jupiter's shadow"},
      {{1, eclipse, false}, "II.Ec.R", "Europa reappears from Jupiter's shadow"},
      {{2, transit, true}, "III.Tr.I", "Ganymede begins to cross Jupiter"},
      {{2, shadowTransit, false}, "III.Sh.E", "Ganymede's shadow leaves Jupiter's disk"},
      {{2, occultation, true}, "III.Oc.D", "Ganymede disappears behind Jupiter"},
      {{2, eclipse, false}, "III.Ec.R", "Ganymede reappears from Jupiter's shadow"},
      {{3, transit, false}, "IV.Tr.E", "Callisto leaves Jupiter's disk"},
      {{3, shadowTransit, true}, "IV.Sh.I", "Callisto's shadow begins to cross Jupiter"},
      {{3, occultation, false}, "IV.Oc.R", "Callisto reappears from behind Jupiter"},
      {{3, eclipse, true}, "IV.Ec.D", "Callisto disappears into Jupiter's shadow"},
      // Values no computation gives still get text, never an out-of-range read.
      {{4, transit, true}, "?.Tr.I", "? begins to cross Jupiter"},
      {{-1, eclipse, false}, "?.Ec.R", "? reappears from Jupiter's shadow"},
      {{0, static_cast<EventKind>(9), true}, "I.?.?", "Io: unknown event begins"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eventCode(c.event), c.code);
    EXPECT_EQ(eventSentence(c.event), c.sentence);
  }
}

TEST(EventNames, SentencesFitTheEightyColumnRow) {
  for (int moon = 0; moon < 4; ++moon) {
    for (const EventKind kind : {EventKind::transit, EventKind::shadowTransit,
                                 EventKind::occultation, EventKind::eclipse}) {
      for (const bool begins : {true, false}) {
        const MoonEvent event{moon, kind, begins};
        EXPECT_LE(eventSentence(event).size(), 41u) << eventCode(event);
        EXPECT_LE(eventCode(event).size(), 8u);
      }
    }
  }
}

}  // namespace
