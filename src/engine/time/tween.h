#pragma once

#include <functional>
#include <optional>

#include "engine/core/vec2.h"
#include "engine/time/easing.h"

namespace engine {

/// Takes the properties that are given from their present values to these.
struct Tween {
  double ms = 0;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Vec2> scale;
  std::optional<double> alpha;
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
};

}  // namespace engine
