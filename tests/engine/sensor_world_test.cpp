/*
 * Checks how overlaps between towers and enemies are reported. The fixture attaches sensors to
 * nodes on the stage, the world calls hear() while frames run, and hear() turns the overlap into a
 * log line. A test then moves, removes or detaches nodes, runs frames and reads the log.
 */
#include "engine/sensors/sensor_world.h"

#include <algorithm>

#include "stage_fixture.h"

namespace engine {
namespace {

class SensorTest : public StageTest {
 protected:
  Node& tower(const std::string& name, Vec2 at) {
    return sensing(at, {SensorCircle{100}, 1, 2, name});
  }
  Node& enemy(const std::string& name, Vec2 at) {
    return sensing(at, {SensorBox{{40, 40}}, 2, 1, name});
  }

  Node& sensing(Vec2 at, const SensorDef& def) {
    Node& node = root.place({.at = at});
    world.attach(node, def);
    return node;
  }

  void hear(const Overlap& overlap) {
    // The braces pick the overload of std::minmax that returns copies; the one taking two
    // references would leave them pointing at temporaries. Sorting the names makes the line
    // independent of which sensor is reported first.
    const auto [first, second] = std::minmax(
        {std::any_cast<std::string>(overlap.first), std::any_cast<std::string>(overlap.second)});
    log.push_back(first + (overlap.phase == OverlapPhase::Began ? " meets " : " leaves ") + second);
    if (onOverlap) onOverlap();
  }

  SensorWorld world{root, [this](const Overlap& overlap) { hear(overlap); }};
  std::function<void()> onOverlap;
};

TEST_F(SensorTest, TellsEachOverlapOnceInTheFrameOfTheMove) {
  tower("tower", {0, 0});
  Node& walker = enemy("enemy", {3000, 0});
  const auto moveTo = [&](Vec2 position) {
    walker.setPosition(position);
    frames();
    return takeLog();
  };
  EXPECT_THAT(moveTo({2000, 0}), IsEmpty());
  // The box is 40 wide, so its near edge lies at 99, just inside the radius of 100.
  EXPECT_THAT(moveTo({119, 0}), ElementsAre("enemy meets tower"));
  EXPECT_THAT(moveTo({50, 0}), IsEmpty());
  // Inside the circle's bounding square, but clear of the circle.
  EXPECT_THAT(moveTo({95, 95}), ElementsAre("enemy leaves tower"));
}

TEST_F(SensorTest, OnlyMatchingCategoriesMeet) {
  tower("tower 1", {0, 0});
  tower("tower 2", {50, 0});
  enemy("enemy 1", {1000, 0});
  enemy("enemy 2", {1010, 0});
  frames();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(SensorTest, ASensorThatIsGoneIsSilentEvenWithinTheFrame) {
  tower("tower 1", {0, 0});
  tower("tower 2", {0, 0});
  Node& victim = enemy("enemy", {0, 0});
  onOverlap = [&victim] { victim.remove(); };
  frames(3);
  EXPECT_EQ(takeLog().size(), 1U);

  // The hook refers to the removed node, so it has to go before another overlap can call it.
  onOverlap = {};
  const Node& other = enemy("other", {0, 0});
  frames();
  log.clear();
  world.detach(other);
  frames();
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(world.sensorCount(), 2U);
}

}  // namespace
}  // namespace engine
