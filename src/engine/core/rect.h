/*
 * Does the rectangle arithmetic behind layout, clipping and hit tests, working from two corners.
 * Nothing here puts the corners in order, so a result can be inverted, with max before min;
 * isEmpty counts that as empty. Edges belong to the rectangle for contains, but two rectangles
 * that merely touch share no area and do not overlap.
 */
#pragma once

#include <algorithm>

#include "engine/core/vec2.h"

namespace engine {

/// An axis-aligned rectangle from its top left corner `min` to its bottom right corner `max`.
struct Rect {
  Vec2 min;
  Vec2 max;

  [[nodiscard]] static constexpr Rect at(Vec2 topLeft, Vec2 size) {
    return {topLeft, topLeft + size};
  }
  [[nodiscard]] static constexpr Rect around(Vec2 centre, Vec2 size) {
    return at(centre - size / 2, size);
  }

  [[nodiscard]] constexpr Vec2 size() const { return max - min; }
  [[nodiscard]] constexpr double width() const { return max.x - min.x; }
  [[nodiscard]] constexpr double height() const { return max.y - min.y; }
  [[nodiscard]] constexpr Vec2 centre() const { return (min + max) / 2; }
  [[nodiscard]] constexpr bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // A negative margin shrinks, and may invert: a width of 4 grown by -3 becomes -2.
  [[nodiscard]] constexpr Rect grown(double margin) const {
    return {min - uniform(margin), max + uniform(margin)};
  }

  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  [[nodiscard]] constexpr bool contains(const Rect& other) const {
    return contains(other.min) && contains(other.max);
  }
  /// The point of the rectangle that is nearest to `point`.
  [[nodiscard]] constexpr Vec2 nearest(Vec2 point) const {
    // std::clamp requires min <= max on both axes, so an inverted rectangle must not get here.
    return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
  }

  constexpr bool operator==(const Rect&) const = default;
};

[[nodiscard]] constexpr Rect intersection(const Rect& a, const Rect& b) {
  // Disjoint inputs give an inverted rectangle: x from 0 to 1 and from 2 to 3 yields min 2 and max
  // 1.
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The smallest rectangle that holds both.
[[nodiscard]] constexpr Rect hull(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

[[nodiscard]] constexpr bool overlaps(const Rect& a, const Rect& b) {
  return !intersection(a, b).isEmpty();
}

}  // namespace engine
