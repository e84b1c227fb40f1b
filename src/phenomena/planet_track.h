#pragma once
// The Earth's and Jupiter's heliocentric motion over a span, from ERFA
// (eraEpv00 for the Earth, eraPlan94 for Jupiter), sampled once a day and
// interpolated. ERFA's series cost far more than the moons' series, and a
// cubic Hermite interpolation over one day stays within 0.1 km of them.
#include <vector>

#include "phenomena/vec3.h"

struct PosVel {
  Vec3 position;  // AU, J2000 equatorial, heliocentric
  Vec3 velocity;  // AU per day
};

class PlanetTrack {
 public:
  // Covers ttDays (days since J2000.0, TT) from firstTtDays to lastTtDays.
  PlanetTrack(double firstTtDays, double lastTtDays);
  PosVel earth(double ttDays) const;
  PosVel jupiter(double ttDays) const;

 private:
  PosVel at(const std::vector<PosVel>& nodes, double ttDays) const;
  double firstNode_ = 0;
  std::vector<PosVel> earth_;
  std::vector<PosVel> jupiter_;
};
