#pragma once
// Where a surface's pixels changed, as a short log of rectangles, and which
// shapes were last drawn whole on it. A shape drawn again the same way need
// then be drawn only inside the rectangles noted since: everywhere else its
// pixels still hold what it drew. The program redraws the same four orbits in
// every cycle while only a few small boxes move over them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// Surface pixels x0..x1, y0..y1, corners inclusive.
struct PixelRect {
  std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class ChangeJournal {
 public:
  // Rectangles kept; a shape whose rectangles have been pushed out is drawn whole.
  static constexpr std::uint64_t length = 128;
  static constexpr std::size_t shapeSlots = 16;

  // A change to the pixels of this rectangle (on the surface, x0 <= x1,
  // y0 <= y1). One that touches the last rectangle noted since the last
  // shape was drawn widens it instead: a box's rows make one rectangle.
  void note(int x0, int y0, int x1, int y1) {
    const PixelRect r{static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                      static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)};
    if (end_ > sealed_) {
      PixelRect& last = rects_[(end_ - 1) % length];
      if (r.x0 <= last.x1 + 1 && r.x1 + 1 >= last.x0 && r.y0 <= last.y1 + 1 &&
          r.y1 + 1 >= last.y0) {
        last = {std::min(last.x0, r.x0), std::min(last.y0, r.y0), std::max(last.x1, r.x1),
                std::max(last.y1, r.y1)};
        return;
      }
    }
    rects_[end_ % length] = r;
    ++end_;
  }

  // Every pixel may have changed: no shape drawn before is known any more.
  void forgetShapes() {
    shapes_ = {};
    sealed_ = end_;
  }

  // Shapes are named by a key the drawing code chooses (never 0); it should
  // include the colour. The position is the journal's at the drawing, if the
  // shape is still known and every rectangle since is still kept.
  std::optional<std::uint64_t> drawnAt(std::uint64_t key) const {
    for (const Shape& s : shapes_) {
      if (s.key == key && key != 0) {
        if (end_ - s.position > length) return std::nullopt;
        return s.position;
      }
    }
    return std::nullopt;
  }
  // Call after the shape's pixels all hold what it draws (and after noting
  // what that drawing changed). Replaces the key's own slot or the oldest.
  void drawn(std::uint64_t key) {
    Shape* slot = &shapes_[0];
    for (Shape& s : shapes_) {
      if (s.key == key) {
        slot = &s;
        break;
      }
      if (s.position < slot->position) slot = &s;
    }
    *slot = {key, end_};
    sealed_ = end_;
  }

  // Calls visit(PixelRect) for every rectangle noted at or after `position`
  // (one drawnAt gave).
  template <class Visit>
  void forEachSince(std::uint64_t position, Visit visit) const {
    for (std::uint64_t i = position; i < end_; ++i) visit(rects_[i % length]);
  }

 private:
  struct Shape {
    std::uint64_t key = 0;
    std::uint64_t position = 0;
  };
  std::array<PixelRect, length> rects_{};
  std::array<Shape, shapeSlots> shapes_{};
  std::uint64_t end_ = 0;     // rectangles ever noted
  std::uint64_t sealed_ = 0;  // rectangles before this one are final
};
