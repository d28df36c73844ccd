#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "engine/display/node.h"

namespace engine {

struct SensorCircle {
  double radius;
};

struct SensorBox {
  Vec2 size;
};

struct SensorDef {
  /// Centred on the node's position. Scaling the node does not change it.
  std::variant<SensorCircle, SensorBox> shape;
  /// Two sensors meet when the category of each shares a bit with the mask of the other.
  std::uint16_t category = 1;
  std::uint16_t mask = 0xffff;
  /// Handed to the listener, to tell it who has met.
  std::any tag;
};

enum class OverlapPhase { Began, Ended };

struct Overlap {
  OverlapPhase phase;
  const std::any& first;
  const std::any& second;
};

/// Tells, once a frame after the tasks, which sensors have begun or ceased to overlap. A sensor
/// follows its node's position, so all the nodes must be in groups with the same coordinates.
/// A sensor that is detached, or whose node is removed, is silent from that moment: it raises no
/// Ended. A new sensor is tested in the next sensing phase that begins.
class SensorWorld : public Tracked {
 public:
  using Listener = std::function<void(const Overlap&)>;

  /// Senses until it is destroyed or `owner` is removed.
  SensorWorld(Node& owner, Listener listener);
  ~SensorWorld();

  /// A node has one sensor: this replaces an earlier one.
  void attach(Node& node, SensorDef def);
  void detach(const Node& node);
  [[nodiscard]] std::size_t sensorCount() const;

 private:
  class Physics;

  std::unique_ptr<Physics> physics_;
};

}  // namespace engine
