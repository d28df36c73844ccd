#pragma once

#include <map>

#include "engine/core/handle.h"
#include "engine/input/events.h"

namespace engine {

class Node;

/// Takes each touch to the nodes under it, front to back, and tells taps from drags.
class InputRouter {
 public:
  /// How far a finger may wander, in content units, and still be tapping.
  static constexpr double kTapSlop = 6;

  explicit InputRouter(Node& root) : root_(root) {}

  void touch(int id, TouchPhase phase, Vec2 position);
  /// While it is off, a finger that lands beside another is ignored until it lifts.
  void setMultitouch(bool on) { multitouch_ = on; }
  /// Sends the rest of a touch to `node` alone, wherever the finger goes.
  void setFocus(int id, Node& node);

 private:
  struct Finger {
    Vec2 start;
    bool mayTap = true;
    Handle<Node> focus;
  };

  void deliver(const Touch& touch, const Handle<Node>& focus);

  Node& root_;
  std::map<int, Finger> fingers_;
  bool multitouch_ = false;
};

}  // namespace engine
