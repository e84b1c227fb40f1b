// Pairing begin and end events. Events are taken in time order; each moon has
// one open slot for its transit, one for its shadow transit and one shared by
// occultation and eclipse, since the moon can only be hidden once at a time.
#include "event_lists/event_pairs.h"

#include <algorithm>
#include <array>
#include <optional>

#include "event_lists/event_names.h"

namespace {

enum Slot { transitSlot, shadowSlot, hiddenSlot, slotCount };

std::optional<Slot> slotOf(const MoonEvent& event) {
  if (event.moon < 0 || event.moon >= 4) return std::nullopt;
  switch (event.kind) {
    case EventKind::transit:
      return transitSlot;
    case EventKind::shadowTransit:
      return shadowSlot;
    case EventKind::occultation:
    case EventKind::eclipse:
      return hiddenSlot;
  }
  return std::nullopt;
}

bool beginsEarlier(const EventSpan& a, const EventSpan& b) {
  if (a.begin.at != b.begin.at) return a.begin.at < b.begin.at;
  if (a.begin.moon != b.begin.moon) return a.begin.moon < b.begin.moon;
  return a.begin.kind < b.begin.kind;
}

}  // namespace

std::vector<EventSpan> pairEvents(const std::vector<MoonEvent>& events, UtcSeconds from,
                                  UtcSeconds to) {
  std::vector<MoonEvent> inOrder = events;
  std::stable_sort(inOrder.begin(), inOrder.end(),
                   [](const MoonEvent& a, const MoonEvent& b) { return a.at < b.at; });
  std::array<std::array<std::optional<MoonEvent>, slotCount>, 4> open{};
  std::vector<EventSpan> spans;
  for (const MoonEvent& event : inOrder) {
    const std::optional<Slot> slot = slotOf(event);
    if (!slot) continue;
    std::optional<MoonEvent>& begin = open[event.moon][*slot];
    if (event.begins) {
      begin = event;  // an earlier begin left open had no end in the list
    } else if (begin) {
      if (begin->at >= from && begin->at < to) spans.push_back({*begin, event});
      begin.reset();
    }
  }
  std::sort(spans.begin(), spans.end(), beginsEarlier);
  return spans;
}

std::string spanSentence(const EventSpan& span) {
  std::string sentence(moonName(span.begin.moon));
  const bool behindFirst = span.begin.kind == EventKind::occultation;
  if (span.begin.kind != span.end.kind && span.end.kind != EventKind::transit &&
      span.end.kind != EventKind::shadowTransit) {
    return sentence + (behindFirst ? " is behind Jupiter then in its shadow"
                                   : " is in Jupiter's shadow then behind it");
  }
  switch (span.begin.kind) {
    case EventKind::transit:
      return sentence + " crosses Jupiter";
    case EventKind::shadowTransit:
      return sentence + "'s shadow crosses Jupiter";
    case EventKind::occultation:
      return sentence + " is behind Jupiter";
    case EventKind::eclipse:
      return sentence + " is in Jupiter's shadow";
  }
  return sentence + ": unknown event";
}
