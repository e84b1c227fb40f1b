#pragma once
// The 8 x 14 text font, embedded at build time from a public-domain console
// font. Bytes are read as code page 437, the PC's own character set.
#include <array>
#include <cstdint>

using Glyph = std::array<std::uint8_t, 14>;  // one byte per pixel row, bit 7 leftmost

// The glyph for a byte; bytes the font cannot show give a blank glyph.
const Glyph& glyphFor(unsigned char ch);
