// The moons against positions from astronomy-engine's L1.2 (2020-2026): the
// theory's positions, and the places seen from the Earth with each moon's
// own light time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "phenomena/l12_theory.h"
#include "phenomena/moon_view.h"
#include "phenomena/time_scales.h"

namespace {

constexpr double kmPerAu = 149597870.7;

struct Row {
  double ttDays = 0;
  int moon = 0;
  Vec3 theoryKm;
  Vec3 seenKm;
};

std::vector<Row> readRows() {
  std::ifstream in(std::string(TALVORIN_SOURCE_DIR) +
                   "/tests/phenomena/data/reference_positions.txt");
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    Row r;
    s >> r.ttDays >> r.moon >> r.theoryKm.x >> r.theoryKm.y >> r.theoryKm.z >> r.seenKm.x >>
        r.seenKm.y >> r.seenKm.z;
    if (s) rows.push_back(r);
  }
  return rows;
}

// The UTC instant (POSIX seconds) whose TT is ttDays since J2000.0.
double utcAtTt(double ttDays) {
  const double ttSeconds = (ttDays + 10957.5) * 86400;
  const double guess = ttSeconds - ttMinusUtcSeconds(ttSeconds);
  return ttSeconds - ttMinusUtcSeconds(guess);
}

TEST(ReferencePositions, TheoryMatchesToAMetre) {
  const std::vector<Row> rows = readRows();
  ASSERT_GT(rows.size(), 800u);
  for (const Row& r : rows) {
    const Vec3 mine = kmPerAu * l12MoonPosition(r.moon, r.ttDays);
    EXPECT_LT(norm(mine - r.theoryKm), 0.001) << "moon " << r.moon << " at TT " << r.ttDays;
  }
}

// A moon's own light time moves it by up to 50 km (Callisto) against
// Jupiter's; the two computations of the Earth and Jupiter differ far less.
TEST(ReferencePositions, PlacesSeenFromTheEarthMatchWithinFiveKm) {
  for (const Row& r : readRows()) {
    const double utc = utcAtTt(r.ttDays);
    const PlanetTrack track(r.ttDays - 1, r.ttDays + 1);
    const MoonView v = viewMoon(track, r.moon, utc);
    const double diff = norm(v.offsetKm - r.seenKm);
    EXPECT_LT(diff, 5.0) << "moon " << r.moon << " at TT " << r.ttDays;
  }
}

}  // namespace
