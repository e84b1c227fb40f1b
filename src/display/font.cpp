// Looks up glyphs in the table that the build embeds from the console font.
#include "display/font.h"

extern const std::array<Glyph, 256> embeddedFont;

const Glyph& glyphFor(unsigned char ch) { return embeddedFont[ch]; }
