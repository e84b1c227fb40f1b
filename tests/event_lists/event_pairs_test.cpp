// Joining begin and end events into spans: ordinary pairs, the hidden spans
// that mix eclipse and occultation, and what is dropped at the edges.
#include "event_lists/event_pairs.h"

#include <gtest/gtest.h>

#include "event_lists/event_names.h"

namespace {

using enum EventKind;

std::string spansText(const std::vector<EventSpan>& spans) {
  std::string text;
  for (const EventSpan& s : spans) {
    text += eventCode(s.begin) + "@" + std::to_string(s.begin.at) + "-" + eventCode(s.end) + "@" +
            std::to_string(s.end.at) + " ";
  }
  return text;
}

TEST(EventPairs, BeginsAndEndsOfTheSameMoonAndKindPair) {
  const struct {
    const char* name;
    std::vector<MoonEvent> events;
    UtcSeconds from, to;
    const char* want;
  } cases[] = {
      {"interleaved moons and kinds",
       {{0, shadowTransit, true, 100},
        {1, transit, true, 150},
        {0, transit, true, 200},
        {0, shadowTransit, false, 300},
        {1, transit, false, 350},
        {0, transit, false, 400}},
       0,
       1000,
       "I.Sh.I@100-I.Sh.E@300 II.Tr.I@150-II.Tr.E@350 I.Tr.I@200-I.Tr.E@400 "},
      {"into the shadow, out from behind the disk",
       {{0, eclipse, true, 100}, {0, occultation, false, 300}},
       0,
       1000,
       "I.Ec.D@100-I.Oc.R@300 "},
      {"behind the disk, out of the shadow",
       {{2, occultation, true, 100}, {2, eclipse, false, 300}},
       0,
       1000,
       "III.Oc.D@100-III.Ec.R@300 "},
      {"occultation, then eclipse, all four seen",
       {{3, occultation, true, 100},
        {3, occultation, false, 200},
        {3, eclipse, true, 300},
        {3, eclipse, false, 400}},
       0,
       1000,
       "IV.Oc.D@100-IV.Oc.R@200 IV.Ec.D@300-IV.Ec.R@400 "},
      {"given out of order",
       {{0, transit, false, 400}, {1, eclipse, false, 50}, {0, transit, true, 200}},
       0,
       1000,
       "I.Tr.I@200-I.Tr.E@400 "},
      {"the span keeps begins with from <= t < to, ends may lie beyond",
       {{0, transit, true, 99},
        {0, transit, false, 120},
        {1, transit, true, 100},
        {1, transit, false, 1200},
        {2, transit, true, 999},
        {2, transit, false, 1010},
        {3, transit, true, 1000},
        {3, transit, false, 1100}},
       100,
       1000,
       "II.Tr.I@100-II.Tr.E@1200 III.Tr.I@999-III.Tr.E@1010 "},
      {"an end without its begin and a begin without its end",
       {{0, transit, false, 150}, {0, transit, true, 200}, {1, shadowTransit, true, 300}},
       0,
       1000,
       ""},
      {"a second begin replaces one that never ended",
       {{0, eclipse, true, 100}, {0, occultation, true, 200}, {0, occultation, false, 300}},
       0,
       1000,
       "I.Oc.D@200-I.Oc.R@300 "},
      {"unknown moons and kinds",
       {{4, transit, true, 100},
        {4, transit, false, 200},
        {0, static_cast<EventKind>(7), true, 100},
        {0, static_cast<EventKind>(7), false, 200}},
       0,
       1000,
       ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(spansText(pairEvents(c.events, c.from, c.to)), c.want) << c.name;
  }
}

TEST(EventPairs, SentencesForWholeSpans) {
  const struct {
    EventSpan span;
    const char* want;
  } cases[] = {
      {{{0, transit, true}, {0, transit, false}}, "Io crosses Jupiter"},
      {{{1, shadowTransit, true}, {1, shadowTransit, false}}, "Europa's shadow crosses Jupiter"},
      {{{2, occultation, true}, {2, occultation, false}}, "Ganymede is behind Jupiter"},
      {{{3, eclipse, true}, {3, eclipse, false}}, "Callisto is in Jupiter's shadow"},
      {{{0, eclipse, true}, {0, occultation, false}}, "Io is in Jupiter's shadow then behind it"},
      {{{2, occultation, true}, {2, eclipse, false}},
       "Ganymede is behind Jupiter then in its shadow"},
  };
  for (const auto& c : cases) EXPECT_EQ(spanSentence(c.span), c.want);
}

}  // namespace
