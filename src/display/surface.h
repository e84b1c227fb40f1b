#pragma once
// The emulated 640 x 350 graphics surface: one palette index (0..15) per pixel.
#include <array>
#include <cstdint>
#include <cstring>

inline constexpr int surfaceWidth = 640;
inline constexpr int surfaceHeight = 350;

struct Surface {
  std::array<std::uint8_t, surfaceWidth * surfaceHeight> pixels{};
  // Bumped whenever pixels change (once per drawing step that changed any),
  // so a host presents only when the picture really changed (a line redrawn
  // over itself changes nothing).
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
  // Row spans, for the primitives that draw whole runs of a row at once. The
  // span must lie on the surface (the caller clips); the version is bumped
  // once when any pixel of it changed. Both passes run over contiguous bytes,
  // which the compiler vectorises.
  void setSpan(int y, int x0, int x1, int colour) {
    std::uint8_t* row = pixels.data() + y * surfaceWidth;
    const auto c = static_cast<std::uint8_t>(colour & 15);
    std::uint8_t differ = 0;
    for (int x = x0; x <= x1; ++x) differ |= row[x] ^ c;
    if (differ == 0) return;
    std::memset(row + x0, c, static_cast<std::size_t>(x1 - x0 + 1));
    ++version;
  }
  // Copies `n` pixels (each taken mod 16) from `from` to row y from x0 on.
  void copySpan(int y, int x0, const std::uint8_t* from, int n) {
    std::uint8_t* to = pixels.data() + y * surfaceWidth + x0;
    std::uint8_t differ = 0;
    for (int i = 0; i < n; ++i) differ |= (from[i] & 15) ^ to[i];
    if (differ == 0) return;
    for (int i = 0; i < n; ++i) to[i] = from[i] & 15;
    ++version;
  }
  // Sets pixel x of rows y0..y1 (all on the surface): a box's side.
  void setColumn(int x, int y0, int y1, int colour) {
    const auto c = static_cast<std::uint8_t>(colour & 15);
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
      std::uint8_t& p = pixels[y * surfaceWidth + x];
      changed |= p != c;
      p = c;
    }
    if (changed) ++version;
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
