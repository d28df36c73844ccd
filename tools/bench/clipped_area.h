#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/rect.h"

namespace bench {

namespace detail {

/// A convex polygon: a triangle cut by up to four edges, each of which adds a corner at most.
class Polygon {
 public:
  explicit Polygon(const std::array<engine::Vec2, 3>& triangle) : corners_{} {
    for (const engine::Vec2 corner : triangle) add(corner);
  }

  /// Keeps the part where `distance` is not negative, `distance` being linear along each edge.
  [[nodiscard]] Polygon cut(const auto& distance) const {
    Polygon kept;
    for (std::size_t i = 0; i < count_; ++i) {
      const engine::Vec2 from = corners_[i];
      const engine::Vec2 to = corners_[(i + 1) % count_];
      const double fromDistance = distance(from);
      const double toDistance = distance(to);
      if (fromDistance >= 0) kept.add(from);
      if ((fromDistance < 0) != (toDistance < 0))
        kept.add(from + (to - from) * (fromDistance / (fromDistance - toDistance)));
    }
    return kept;
  }

  /// Whichever way the corners turn.
  [[nodiscard]] double area() const {
    double twice = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      const engine::Vec2 a = corners_[i];
      const engine::Vec2 b = corners_[(i + 1) % count_];
      twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
  }

 private:
  Polygon() : corners_{} {}
  void add(engine::Vec2 corner) { corners_.at(count_++) = corner; }

  std::array<engine::Vec2, 7> corners_;
  std::size_t count_ = 0;
};

}  // namespace detail

/// The area of the part of a triangle that lies within `window`.
[[nodiscard]] inline double areaWithin(const std::array<engine::Vec2, 3>& triangle,
                                       const engine::Rect& window) {
  const auto [a, b, c] = triangle;
  const engine::Rect bounds{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                            {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
  // Most triangles lie wholly inside the window, and the rest mostly wholly out.
  if (window.contains(bounds)) return detail::Polygon(triangle).area();
  if (!overlaps(window, bounds)) return 0;
  return detail::Polygon(triangle)
      .cut([&](engine::Vec2 p) { return p.x - window.min.x; })
      .cut([&](engine::Vec2 p) { return window.max.x - p.x; })
      .cut([&](engine::Vec2 p) { return p.y - window.min.y; })
      .cut([&](engine::Vec2 p) { return window.max.y - p.y; })
      .area();
}

}  // namespace bench
