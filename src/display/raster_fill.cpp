// The flood fill: a breadth-first walk over an explicit queue, never
// recursion. A visited map, not the fill colour, tells which pixels are done,
// so a fill in a colour other than the border's (or one the region already
// has) still reaches the whole region and always ends.
#include <utility>
#include <vector>

#include "display/raster.h"

void rasterFloodFill(Surface& s, double x, double y, int fillColour, int borderColour) {
  const auto x0 = nearestPixel(x);
  const auto y0 = nearestPixel(y);
  if (!x0 || !y0 || !Surface::inside(static_cast<int>(*x0), static_cast<int>(*y0))) return;
  const auto border = static_cast<std::uint8_t>(borderColour & 15);
  const auto fill = static_cast<std::uint8_t>(fillColour & 15);
  const int first = static_cast<int>(*y0) * surfaceWidth + static_cast<int>(*x0);
  if (s.pixels[first] == border) return;

  // Every queued pixel is marked first, so each enters the queue once and
  // only unvisited pixels, still in their old colour, meet the border test.
  std::vector<bool> visited(s.pixels.size(), false);
  std::vector<int> queue;
  queue.reserve(1024);
  queue.push_back(first);
  visited[first] = true;
  auto offer = [&](int i) {
    if (!visited[i] && s.pixels[i] != border) {
      visited[i] = true;
      queue.push_back(i);
    }
  };
  bool changed = false;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int i = queue[head];
    changed |= std::exchange(s.pixels[i], fill) != fill;
    const int px = i % surfaceWidth;
    if (px > 0) offer(i - 1);
    if (px < surfaceWidth - 1) offer(i + 1);
    if (i >= surfaceWidth) offer(i - surfaceWidth);
    if (i < surfaceWidth * (surfaceHeight - 1)) offer(i + surfaceWidth);
  }
  if (changed) ++s.version;
}
