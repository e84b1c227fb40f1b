#pragma once
// Jupiter-centred positions of the Galilean moons from the L1.2 theory
// (Lainey, Duriez & Vienne, A&A 451, 709, 2006), truncated series.
#include "phenomena/vec3.h"

// Moon 0..3 (Io..Callisto) relative to Jupiter's centre, J2000 equatorial
// axes, in AU, at ttDays = days since J2000.0 (2000-01-01 12:00 TT).
Vec3 l12MoonPosition(int moon, double ttDays);
