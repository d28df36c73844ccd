#pragma once

#include <functional>

#include "engine/core/vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Positions are on the stage, in content units.
struct Touch {
  /// The same for all events of one finger, from landing to lifting.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 start;

  [[nodiscard]] bool isOver() const {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  }
};

/// Returns whether it has handled the touch, which then goes no further back.
using TouchHandler = std::function<bool(const Touch&)>;
/// A tap stops at the first node that has a handler for it.
using TapHandler = std::function<void()>;

enum class Key { Back, Space };

struct KeyEvent {
  Key key = Key::Back;
  /// False when the key comes up again.
  bool pressed = true;
};

}  // namespace engine
