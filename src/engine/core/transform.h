#pragma once

#include "engine/core/rect.h"

namespace engine {

/// A scaling followed by a translation. Nothing rotates: every direction has a picture of its own.
struct Transform {
  Vec2 scale{1, 1};
  Vec2 offset;

  [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return point * scale + offset; }
  [[nodiscard]] constexpr Rect apply(const Rect& rect) const {
    const Vec2 a = apply(rect.min);
    const Vec2 b = apply(rect.max);
    return hull({a, a}, {b, b});
  }
  [[nodiscard]] constexpr bool isInvertible() const { return scale.x != 0 && scale.y != 0; }
  [[nodiscard]] constexpr Vec2 revert(Vec2 point) const { return (point - offset) / scale; }
};

/// `inner` first, then `outer`.
constexpr Transform operator*(const Transform& outer, const Transform& inner) {
  return {outer.scale * inner.scale, outer.apply(inner.offset)};
}

}  // namespace engine
