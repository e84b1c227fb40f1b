// Build step: draws the program's 64 x 64 icon with its own screen services,
// Jupiter with its red band and the four moons in their colours, and writes it
// as a PNG.
//
// Usage: draw_icon OUTPUT.png
#include <cstdio>

#include "display/host/headless_host.h"
#include "display/host/png_file.h"
#include "display/screen_services.h"
#include "ephemeris/moon_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_icon OUTPUT.png\n");
    return 2;
  }
  HeadlessHost host("", LocalTime{}, 0);
  ScreenServices screen(host);
  screen.setGraphicsMode();
  // Jupiter: outline, fill, and the band across its middle.
  screen.drawCircle(32, 32, 20, 12, std::nullopt, 0.75);
  screen.floodFill(32, 32, 12, 12);
  screen.fillBox(14, 29, 50, 30, 4);
  screen.fillBox(15, 35, 49, 35, 4);
  // The moons along the line of their orbits, as the strip shows them.
  const float moonX[] = {9, 56, 3, 62};
  for (int moon = 1; moon <= moonCount; ++moon) {
    const double x = moonX[moon - 1];
    const int colour = static_cast<int>(moonTableAtStart[moon].moonColour);
    screen.fillBox(x - 2, 31, x + 1, 34, colour);
  }
  if (!writePngRegion(argv[1], screen.surface(), 0, 0, 64, 64)) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
