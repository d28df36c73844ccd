#pragma once

#include <algorithm>

#include "engine/core/rect.h"

namespace engine {

struct Screen {
  /// The device's size in physical pixels.
  Vec2 pixels;
  /// The part of the content area that is seen, in content units: the stage's coordinates.
  Vec2 content;

  /// Zooms the content area until it fills the device; what overflows right or below is cropped.
  [[nodiscard]] static constexpr Screen filling(Vec2 pixels, Vec2 contentArea) {
    return {pixels, pixels / std::max(pixels.x / contentArea.x, pixels.y / contentArea.y)};
  }

  [[nodiscard]] constexpr double pixelsPerUnit() const { return pixels.x / content.x; }
  [[nodiscard]] constexpr Rect area() const { return {{}, content}; }
};

}  // namespace engine
