/*
 * Checks the timers, tweens and per-frame tasks that nodes start, and the easing curves behind the
 * tweens. Work is only queued when it is started; frames() runs it, and its callbacks write to the
 * log. The tests pin the order within a frame, the exact frame in which work is due, and what
 * happens when work is cancelled or its node is removed.
 */
#include "stage_fixture.h"

namespace engine {
namespace {

using TimeTest = StageTest;

TEST_F(TimeTest, AFrameRunsTimersThenTweensThenTasks) {
  // Queued in the reverse of the expected order, so the log cannot match by order of insertion.
  // The inner task is added while tasks run and has to wait for the next frame.
  root.everyFrame([this] {
    log.emplace_back("task");
    root.everyFrame([this] {
      log.emplace_back("task of a task");
      return Step::Done;
    });
    return Step::Done;
  });
  root.tween({.onComplete = logs("tween")});
  root.after(0, logs("timer"));
  EXPECT_THAT(takeLog(), IsEmpty());
  frames();
  EXPECT_THAT(takeLog(), ElementsAre("timer", "tween", "task"));
  frames(2);
  EXPECT_THAT(takeLog(), ElementsAre("task of a task"));
}

TEST_F(TimeTest, ASecondIsSixtyFramesHoweverLongTheGameHasRun) {
  // Rounding errors in a summed clock grow with its age, so the same second is measured again
  // after 200,000 more frames.
  for (const int earlier : {0, 7, 200'000}) {
    frames(earlier);
    root.after(1000, logs("due"));
    frames(59);
    EXPECT_THAT(takeLog(), IsEmpty());
    frames();
    EXPECT_THAT(takeLog(), ElementsAre("due"));
  }
}

TEST_F(TimeTest, ATweenMovesOnlyWhatItNamesAndEndsExactly) {
  Node& node = box(root, {10, 20});
  node.tween(
      {.ms = 1000, .x = 110, .alpha = 0, .easing = Easing::InQuad, .onComplete = logs("done")});
  frames(30);
  // Half the time gives an InQuad share of 0.25: x is 10 + 100 * 0.25 = 35, and alpha is 1 - 0.25.
  EXPECT_NEAR(node.position().x, 35, 1e-6);
  EXPECT_NEAR(node.alpha(), 0.75, 1e-6);
  node.setY(7);
  frames(40);
  EXPECT_EQ(node.position(), (Vec2{110, 7}));
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST(Easing, BackCurvesSwingOutsideTheirEnds) {
  EXPECT_LT(ease(Easing::InBack, 0.3), 0);
  EXPECT_GT(ease(Easing::OutBack, 0.7), 1);
  for (const Easing easing :
       {Easing::InQuad, Easing::OutQuad, Easing::InSine, Easing::InBack, Easing::OutBack}) {
    EXPECT_NEAR(ease(easing, 0), 0, 1e-9);
    EXPECT_NEAR(ease(easing, 0.9999), 1, 1e-3);
  }
}

TEST_F(TimeTest, CancelledWorkNeverCompletes) {
  Node& node = box(root, {});
  Job timer = node.after(100, logs("timer"));
  node.tween({.ms = 100, .x = 60, .onComplete = logs("old tween")});
  frames(3);
  timer.cancel();
  node.cancelTweens();
  node.tween({.ms = 100, .y = 5, .onComplete = logs("new tween")});
  frames(10);
  EXPECT_THAT(log, ElementsAre("new tween"));
  // Three of six frames took x half way to 60; cancelling leaves it there, and the new tween names
  // only y.
  EXPECT_NEAR(node.position().x, 30, 1e-6);
}

TEST_F(TimeTest, WorkEndsWithItsNodeEvenWithinTheFrame) {
  Group& group = root.add();
  Node& child = box(group, {});
  const Handle<Node> handle = child;
  child.after(0, [&] {
    group.remove();
    child.setX(1);  // Its memory lasts until the end of the frame.
    box(group, {}).tween({.onComplete = logs("added too late")});
  });
  child.after(0, logs("timer"));
  child.tween({.onComplete = logs("tween")});
  frames(2);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(handle);
  EXPECT_ANY_THROW(handle->setX(2));
  EXPECT_EQ(stage.scheduler().jobCount(), 0U);
}

}  // namespace
}  // namespace engine
