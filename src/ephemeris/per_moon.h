#pragma once
// Per-moon values indexed by moon number 1 (Io) to 4 (Callisto).
#include <array>
#include <cassert>

inline constexpr int moonCount = 4;

template <typename T>
struct PerMoon {
  std::array<T, moonCount> values{};
  constexpr T& operator[](int moon) {
    assert(moon >= 1 && moon <= moonCount);
    return values[static_cast<std::size_t>(moon - 1)];
  }
  constexpr const T& operator[](int moon) const {
    assert(moon >= 1 && moon <= moonCount);
    return values[static_cast<std::size_t>(moon - 1)];
  }
};
