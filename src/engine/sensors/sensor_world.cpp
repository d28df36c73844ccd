/*
 * Uses a Box2D world purely as an overlap detector for display nodes. A frame task calls sense(),
 * which first copies node positions to the bodies and destroys those whose node is gone, then
 * steps the world by zero time, during which the contact callbacks queue meetings, and lastly
 * hands the queue to the listener. Detaching just empties a sensor's node handle, so the sensor
 * and its body stay in place until the next sense() clears them away.
 */
#include "engine/sensors/sensor_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/display/stage.h"

namespace engine {
namespace {

/// Box2D is tuned for things of about a metre.
constexpr double kUnitsPerMetre = 30;

float metres(double units) {
  return static_cast<float>(units / kUnitsPerMetre);
}
b2Vec2 metres(Vec2 units) {
  return {metres(units.x), metres(units.y)};
}

void addFixture(b2Body& body, const SensorDef& def) {
  // CreateFixture() clones the shape, so these locals need not outlive the call.
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  if (const auto* round = std::get_if<SensorCircle>(&def.shape)) {
    circle.m_radius = metres(round->radius);
    fixture.shape = &circle;
  } else {
    // SetAsBox() takes half extents: a box of 60 by 30 units becomes 1 by 0.5 metres.
    const b2Vec2 half = metres(std::get<SensorBox>(def.shape).size / 2);
    box.SetAsBox(half.x, half.y);
    fixture.shape = &box;
  }
  fixture.isSensor = true;
  fixture.filter.categoryBits = def.category;
  fixture.filter.maskBits = def.mask;
  body.CreateFixture(&fixture);
}

}  // namespace

class SensorWorld::Physics : private b2ContactListener {
 public:
  explicit Physics(Listener listener) : listener_(std::move(listener)) {
    world_.SetContactListener(this);
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
  }

  void attach(Node& node, SensorDef def) {
    // Held by unique_ptr, so the address stored in the body stays valid when the vector grows.
    auto& sensor = *sensors_.emplace_back(std::make_unique<Sensor>(Sensor{node}));
    b2BodyDef body;
    // Box2D makes no contact between two bodies unless at least one is dynamic.
    body.type = b2_dynamicBody;
    body.position = metres(node.position());
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(&sensor);
    sensor.body = world_.CreateBody(&body);
    addFixture(*sensor.body, def);
    sensor.tag = std::move(def.tag);
  }

  void detach(const Node& node) {
    for (const auto& sensor : sensors_) {
      if (sensor->node.get() == &node) sensor->node = {};
    }
  }

  [[nodiscard]] std::size_t count() const {
    return static_cast<std::size_t>(std::ranges::count_if(sensors_, &Sensor::isActive));
  }

  void sense() {
    followNodes();
    // They hold pointers to sensors that followNodes() has just erased, so they must not be read;
    // last frame's meetings go too.
    meetings_.clear();  // Those of the bodies that have just been destroyed.
    // A step of no time moves nothing, and only updates the contacts.
    world_.Step(0, 0, 0);
    // Told after the step, when the listener is free to attach and detach.
    for (const auto& [phase, first, second] : meetings_) {
      // Checked before each call, because an earlier call in this loop may have detached either
      // sensor.
      if (first->isActive() && second->isActive()) listener_({phase, first->tag, second->tag});
    }
  }

 private:
  struct Sensor {
    Handle<Node> node;
    b2Body* body = nullptr;
    std::any tag;

    [[nodiscard]] bool isActive() const { return static_cast<bool>(node); }
  };

  struct Meeting {
    OverlapPhase phase;
    const Sensor* first;
    const Sensor* second;
  };

  static const Sensor* sensorOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): an integer is all the room that a body has.
    return reinterpret_cast<const Sensor*>(fixture->GetBody()->GetUserData().pointer);
  }

  void followNodes() {
    for (const auto& sensor : sensors_) {
      if (!sensor->isActive()) {
        world_.DestroyBody(sensor->body);
      } else if (const b2Vec2 position = metres(sensor->node->position());
                 position != sensor->body->GetPosition()) {
        sensor->body->SetTransform(position, 0);
      }
    }
    std::erase_if(sensors_, [](const auto& sensor) { return !sensor->isActive(); });
  }

  void record(OverlapPhase phase, b2Contact& contact) {
    meetings_.push_back({phase, sensorOf(contact.GetFixtureA()), sensorOf(contact.GetFixtureB())});
  }
  void BeginContact(b2Contact* contact) override { record(OverlapPhase::Began, *contact); }
  void EndContact(b2Contact* contact) override { record(OverlapPhase::Ended, *contact); }

  Listener listener_;
  b2World world_{b2Vec2(0, 0)};
  std::vector<std::unique_ptr<Sensor>> sensors_;
  std::vector<Meeting> meetings_;
};

SensorWorld::SensorWorld(Node& owner, Listener listener)
    : physics_(std::make_unique<Physics>(std::move(listener))) {
  // The job belongs to the owner, which may outlive this object, so the task checks its own handle
  // before it touches physics_.
  owner.stage().scheduler().add(Phase::Sensors, owner, [self = Handle<SensorWorld>(*this)] {
    if (!self) return Step::Done;
    self->physics_->sense();
    return Step::Continue;
  });
}

// Defined here because unique_ptr needs the complete Physics type to delete it.
SensorWorld::~SensorWorld() = default;

void SensorWorld::attach(Node& node, SensorDef def) {
  // The old sensor goes silent without an Ended; if the new one overlaps the same neighbour, that
  // raises a fresh Began.
  physics_->detach(node);
  physics_->attach(node, std::move(def));
}

void SensorWorld::detach(const Node& node) {
  physics_->detach(node);
}

std::size_t SensorWorld::sensorCount() const {
  return physics_->count();
}

}  // namespace engine
