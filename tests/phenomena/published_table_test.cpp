// The events against times published by the Paris observatory (IMCCE):
// every published event found, to the printed minute, and nothing more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "phenomena/event_text.h"
#include "phenomena/moon_events.h"

namespace {

using namespace phenomena_test;

// Our instant printed to the minute, as the tables print theirs.
UtcSeconds toMinute(UtcSeconds t) { return (t + 30) / 60 * 60; }

void expectSameAsTable(const std::string& file) {
  const PublishedTable table =
      readTable(std::string(TALVORIN_SOURCE_DIR) + "/tests/phenomena/data/" + file);
  ASSERT_FALSE(table.events.empty()) << file;
  const auto found = findMoonEvents(table.from, table.to);
  ASSERT_TRUE(found);
  std::vector<bool> used(found->size(), false);
  long worstSeconds = 0;
  for (const PublishedEvent& published : table.events) {
    int best = -1;
    for (std::size_t i = 0; i < found->size(); ++i) {
      const MoonEvent& e = (*found)[i];
      if (used[i] || codeOf(e) != published.code) continue;
      if (best < 0 ||
          std::llabs(e.at - published.at) < std::llabs((*found)[best].at - published.at)) {
        best = static_cast<int>(i);
      }
    }
    ASSERT_GE(best, 0) << "missing " << published.code << " at " << published.at;
    used[best] = true;
    const UtcSeconds at = (*found)[best].at;
    EXPECT_LE(std::llabs(toMinute(at) - published.at), 60)
        << published.code << " published " << published.at << ", found " << at;
    worstSeconds = std::max<long>(worstSeconds, std::llabs(at - published.at));
  }
  for (std::size_t i = 0; i < found->size(); ++i) {
    EXPECT_TRUE(used[i]) << "not in the table: " << codeOf((*found)[i]) << " at " << (*found)[i].at;
  }
  ::testing::Test::RecordProperty("worst_seconds_from_published_minute",
                                  std::to_string(worstSeconds));
}

TEST(PublishedTable, January2016WithinAMinuteNoneMissingNoneExtra) {
  expectSameAsTable("imcce_2016_01.txt");
}

}  // namespace
