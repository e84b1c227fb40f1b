#pragma once
// Every stored value of the program is an IEEE single; expressions are
// evaluated in double and rounded only when stored. `stored` marks each store.
#include <cmath>

inline float stored(double v) { return static_cast<float>(v); }

// INT of the design: the floor.
inline double basicInt(double v) { return std::floor(v); }
