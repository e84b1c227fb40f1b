// The theory gives six equinoctial elements as trigonometric series; the
// position follows from the elliptic motion they describe.
#include "phenomena/l12_theory.h"

#include <cmath>
#include <numbers>

#include "phenomena/l12_coefficients.h"

namespace {

struct Elements {
  double a = 0;       // semi-major axis, AU
  double lambda = 0;  // mean longitude, radians
  double k = 0;       // e cos(perijove longitude)
  double h = 0;       // e sin(perijove longitude)
  double q = 0;       // sin(i/2) cos(node)
  double p = 0;       // sin(i/2) sin(node)
};

Elements elementsAt(const L12Moon& moon, double t) {
  Elements e;
  for (const L12Term& term : moon.a)
    e.a += term.amplitude * std::cos(term.phase + t * term.frequency);
  e.lambda = moon.longitudeAtEpoch + moon.meanMotion * t;
  for (const L12Term& term : moon.l) {
    e.lambda += term.amplitude * std::sin(term.phase + t * term.frequency);
  }
  for (const L12Term& term : moon.z) {
    const double arg = term.phase + t * term.frequency;
    e.k += term.amplitude * std::cos(arg);
    e.h += term.amplitude * std::sin(arg);
  }
  for (const L12Term& term : moon.zeta) {
    const double arg = term.phase + t * term.frequency;
    e.q += term.amplitude * std::cos(arg);
    e.p += term.amplitude * std::sin(arg);
  }
  return e;
}

// Position in the theory's frame from equinoctial elements: solve Kepler's
// equation for the eccentric longitude F, lambda = F - k sin F + h cos F.
Vec3 positionOf(const Elements& e) {
  const double lambda = std::remainder(e.lambda, 2 * std::numbers::pi);
  double f = lambda;
  for (int i = 0; i < 20; ++i) {  // e < 0.01: a few Newton steps reach 1e-15
    const double c = std::cos(f), s = std::sin(f);
    const double step = (lambda - f + e.k * s - e.h * c) / (1 - e.k * c - e.h * s);
    f += step;
    if (std::abs(step) < 1e-14) break;
  }
  const double c = std::cos(f), s = std::sin(f);
  const double beta = 1 / (1 + std::sqrt(1 - e.k * e.k - e.h * e.h));
  const double x1 = e.a * ((1 - beta * e.h * e.h) * c + beta * e.h * e.k * s - e.k);
  const double y1 = e.a * ((1 - beta * e.k * e.k) * s + beta * e.h * e.k * c - e.h);
  // Orbit plane to reference plane; q, p carry sin(i/2), so cos(i/2) = sqrt(1 - q^2 - p^2).
  const double cosHalfI = std::sqrt(1 - e.q * e.q - e.p * e.p);
  return {x1 * (1 - 2 * e.p * e.p) + y1 * 2 * e.p * e.q,
          x1 * 2 * e.p * e.q + y1 * (1 - 2 * e.q * e.q), 2 * cosHalfI * (e.q * y1 - e.p * x1)};
}

}  // namespace

Vec3 l12MoonPosition(int moon, double ttDays) {
  const double t = ttDays + 18262.5;  // the theory counts days from 1950-01-01 00:00 TT
  const Vec3 v = positionOf(elementsAt(l12Moons()[moon], t));
  const auto& r = l12ToEquatorJ2000();
  return {r[0][0] * v.x + r[1][0] * v.y + r[2][0] * v.z,
          r[0][1] * v.x + r[1][1] * v.y + r[2][1] * v.z,
          r[0][2] * v.x + r[1][2] * v.y + r[2][2] * v.z};
}
