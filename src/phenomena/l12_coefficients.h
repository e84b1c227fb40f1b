#pragma once
// The figures of the truncated L1.2 theory of the Galilean moons.
#include <array>
#include <span>

// One periodic term: amplitude * cos/sin(phase + frequency * t), t in days
// since 1950-01-01 00:00 TT; phase in radians, frequency in radians per day.
struct L12Term {
  double amplitude = 0;
  double phase = 0;
  double frequency = 0;
};

// One moon's series for its six elements, in Jupiter's equatorial frame of
// the theory.
struct L12Moon {
  double longitudeAtEpoch = 0;    // mean longitude at t = 0, radians
  double meanMotion = 0;          // radians per day
  std::span<const L12Term> a;     // semi-major axis, AU: sum of amplitude * cos
  std::span<const L12Term> l;     // mean longitude, radians: sum of amplitude * sin
  std::span<const L12Term> z;     // k + i h (eccentricity vector): amplitude * exp(i arg)
  std::span<const L12Term> zeta;  // q + i p (sin(i/2) times node vector): amplitude * exp(i arg)
};

// Io, Europa, Ganymede, Callisto.
const std::array<L12Moon, 4>& l12Moons();
// Turns a vector from the theory's frame into the J2000 equatorial frame
// (ICRF axes): v_equ[i] = sum over j of R[j][i] * v_theory[j].
const std::array<std::array<double, 3>, 3>& l12ToEquatorJ2000();
