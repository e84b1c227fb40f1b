#pragma once
// The float rule that calendar, ephemeris, pictures and program driver share:
// every stored value of the program is an IEEE single; expressions are
// evaluated in double and rounded only when stored. `stored` marks each store.
#include <cmath>

inline float stored(double v) { return static_cast<float>(v); }

// INT: the floor (not truncation towards zero).
inline double basicInt(double v) { return std::floor(v); }

// Whole numbers keep exact steps as floats only below 2^24 in magnitude; the
// carry loops run only on values in that range (NaN and inf are outside it).
inline bool withinExactRange(float v) { return std::fabs(double(v)) < 16777216.0; }
