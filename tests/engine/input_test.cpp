/*
 * Sends touches to a tree of nodes and reads from the log who heard them and in what order. A
 * handler's return value decides whether a touch goes on to the nodes behind. Taps are recognised
 * from a whole touch, from Began to Ended, so several tests break that sequence in different ways.
 */
#include "stage_fixture.h"

namespace engine {
namespace {

using enum TouchPhase;

class InputTest : public StageTest {
 protected:
  // The name serves both as the handler's key and as its log entry; handles is what the handler
  // returns.
  void listen(Node& node, const std::string& name, bool handles) {
    node.onTouch(name, [this, name, handles](const Touch&) {
      log.push_back(name);
      return handles;
    });
  }
};

TEST_F(InputTest, ATouchGoesFrontToBackAndAGroupHearsItAfterItsChildren) {
  listen(box(root, {50, 50}), "never reached", true);
  listen(box(root, {50, 50}), "behind", true);
  Group& group = root.add();
  listen(group, "group", false);
  listen(box(group, {50, 50}), "lower", false);
  listen(box(group, {300, 50}), "elsewhere", true);
  listen(box(group, {50, 50}), "upper", false);
  touch(Began, {50, 50});
  // Later nodes lie in front, so upper comes before lower. The group follows its children, and
  // behind ends the search by returning true.
  EXPECT_THAT(log, ElementsAre("upper", "lower", "group", "behind"));
}

TEST_F(InputTest, OnlyWhatIsThereTakesATap) {
  // A fill that cannot be seen still takes taps; what is added afterwards lies in front of it.
  root.place<Rectangle>({}, Vec2{100, 100}, kTransparent).onTap("tap", logs("clear fill"));
  const auto inFront = [&](const char* name) -> Group& {
    Group& group = root.add();
    box(group, {}).onTap("tap", logs(name));
    return group;
  };
  inFront("hidden").setVisible(false);
  inFront("faded").setAlpha(0);
  inFront("shrunk").setScale(0);
  inFront("disabled").setInputEnabled(false);
  inFront("clipped").setClip({{0, 0}, {5, 5}});
  root.add<Circle>(50, kWhite).onTap("tap", logs("corner of a circle"));
  // 45, 45 is inside the circle's square but about 64 units from its centre, beyond the radius of
  // 50.
  tap({45, 45});
  EXPECT_THAT(log, ElementsAre("clear fill"));
}

TEST_F(InputTest, AMovingTouchGoesToWhatIsUnderItUnlessANodeHoldsItsFocus) {
  Node& left = box(root, {50, 50});
  listen(left, "left", true);
  listen(box(root, {200, 50}), "right", true);
  const auto slide = [this] {
    touch(Began, {50, 50});
    touch(Moved, {200, 50});
    touch(Ended, {200, 50});
    return takeLog();
  };
  EXPECT_THAT(slide(), ElementsAre("left", "right", "right"));
  left.onTouch("grab", [&left](const Touch& event) {
    left.takeFocus(event);
    return true;
  });
  EXPECT_THAT(slide(), ElementsAre("left", "left", "left"));
  // The focus ended with its touch, so a new tap goes to what is under it. Its two entries are
  // Began and Ended.
  tap({200, 50});
  EXPECT_THAT(log, ElementsAre("right", "right"));
}

TEST_F(InputTest, ADragACancelAndAPinchAreNeverTaps) {
  box(root, {50, 50}).onTap("tap", logs("tap"));
  touch(Began, {50, 50});
  // Having moved 30 units away spoils the tap, even though the finger comes back before it lifts.
  touch(Moved, {80, 50});
  touch(Ended, {50, 50});
  touch(Began, {50, 50});
  touch(Cancelled, {50, 50});
  stage.input().setMultitouch(true);
  touch(Began, {50, 50});
  touch(Began, {70, 50}, 1);
  touch(Ended, {90, 50}, 1);
  touch(Ended, {50, 50});
  EXPECT_THAT(log, IsEmpty());

  touch(Began, {50, 50});
  // A shift of two units is small enough for a tap, and the spoiled touches before have left
  // nothing behind.
  touch(Ended, {52, 51});
  EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(InputTest, EveryHandlerThatANodeHadRunsOnceInOrder) {
  Node& node = box(root, {});
  node.onTap("first", [&] {
    log.emplace_back("first");
    node.offTap("second");
    node.onTap("late", logs("late"));
    node.remove();
  });
  node.onTap("second", logs("second"));
  node.onTap("second", logs("second again"));
  tap({});
  tap({});
  // The second handler runs although the first removed both it and the node, while the late one
  // was not there when the tap began. A name in use keeps its first handler, hence no "second
  // again".
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(InputTest, ATapDoesNotLandOnWhatItsOwnTouchOpened) {
  box(root, {}).onTouch("open", [this](const Touch& event) {
    // The new box appears under the finger at the last moment. It never saw the touch begin, so it
    // gets no tap.
    if (event.phase == Ended) box(root, {}).onTap("close", logs("closed at once"));
    return true;
  });
  tap({});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, WithoutMultitouchASecondFingerIsIgnoredUntilItLifts) {
  listen(box(root, {200, 50}), "second finger", true);
  touch(Began, {50, 50});
  touch(Began, {200, 50}, 1);
  touch(Ended, {50, 50});
  // The first finger has already lifted, yet the second stays ignored, since it came down too
  // early.
  touch(Ended, {200, 50}, 1);
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace engine
