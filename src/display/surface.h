#pragma once
// The emulated 640 x 350 graphics surface: one palette index (0..15) per pixel.
#include <array>
#include <cstdint>

inline constexpr int surfaceWidth = 640;
inline constexpr int surfaceHeight = 350;

struct Surface {
  std::array<std::uint8_t, surfaceWidth * surfaceHeight> pixels{};
  // Bumped by every change of a pixel, so a host presents only when the
  // picture really changed (a line redrawn over itself changes nothing).
  std::uint64_t version = 0;

  static constexpr bool inside(int x, int y) {
    return x >= 0 && x < surfaceWidth && y >= 0 && y < surfaceHeight;
  }
  // Points outside the surface are clipped: reads give 0, writes do nothing.
  std::uint8_t at(int x, int y) const { return inside(x, y) ? pixels[y * surfaceWidth + x] : 0; }
  void set(int x, int y, int colour) {
    if (!inside(x, y)) return;
    std::uint8_t& p = pixels[y * surfaceWidth + x];
    const auto c = static_cast<std::uint8_t>(colour & 15);
    if (p != c) {
      p = c;
      ++version;
    }
  }
  void fill(int colour) {
    pixels.fill(static_cast<std::uint8_t>(colour & 15));
    ++version;
  }
};

// The 16 standard EGA colours as 0xRRGGBB, indexed by palette entry.
inline constexpr std::array<std::uint32_t, 16> egaPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
