/*
 * Drags a ScrollView by touches spread over frames, so that the speed of the finger counts, and
 * checks where its content comes to rest. The content can move from 0 to 400 - 1400 = -1000.
 */
#include "engine/widgets/scroll_view.h"

#include "stage_fixture.h"

namespace engine {
namespace {

/// At half scale, so the content moves two of its units for each of the finger's.
class ScrollViewTest : public StageTest {
 protected:
  // Leaves the finger down, so a test can wait before letGo.
  void pull(double travel, int steps) {
    touch(TouchPhase::Began, kStart);
    for (int step = 1; step <= steps; ++step) {
      touch(TouchPhase::Moved, kStart + Vec2{travel * step / steps, 0});
      frames();
    }
  }
  void letGo(double travel) { touch(TouchPhase::Ended, kStart + Vec2{travel, 0}); }

  static constexpr Vec2 kStart{240, 160};
  ScrollView& view = root.place<ScrollView>(
      {.at = kStart, .scale = 0.5}, ScrollView::Options{.size = {400, 200}, .contentWidth = 1400});
};

TEST_F(ScrollViewTest, FollowsTheFingerAndGlidesOnOnlyWhenFlung) {
  pull(-100, 10);
  EXPECT_NEAR(view.contentX(), -200, 1e-6);
  // Resting before the finger lifts uses up its speed, so no glide follows.
  frames(30);
  letGo(-100);
  frames(120);
  EXPECT_NEAR(view.contentX(), -200, 1);

  pull(-100, 10);
  letGo(-100);
  frames(120);
  // The pull itself ends near -400; the remainder must come from gliding.
  EXPECT_LT(view.contentX(), -500);
}

TEST_F(ScrollViewTest, ResistsBeyondEitherEndAndSpringsBack) {
  pull(100, 10);
  // Unhindered, the content would follow to 200.
  EXPECT_THAT(view.contentX(), testing::AllOf(testing::Gt(0), testing::Lt(150)));
  letGo(100);
  frames(120);
  EXPECT_NEAR(view.contentX(), 0, 1e-6);

  pull(-230, 2);
  // Two quick steps make a fling strong enough to overshoot the far end.
  letGo(-230);
  frames(240);
  EXPECT_NEAR(view.contentX(), -1000, 1e-6);
}

TEST_F(ScrollViewTest, WhenLockedItScrollsOnlyAsToldButStillReportsTouches) {
  view.setListener([this](TouchPhase phase) {
    if (phase == TouchPhase::Ended) log.emplace_back("ended");
  });
  view.setLocked(true);
  view.scrollTo(-300, 100, logs("arrived"));
  pull(-100, 20);
  letGo(-100);
  frames(60);
  // The pull changes nothing, but the listener still hears the finger lift.
  EXPECT_EQ(view.contentX(), -300);
  EXPECT_THAT(log, ElementsAre("arrived", "ended"));
}

}  // namespace
}  // namespace engine
