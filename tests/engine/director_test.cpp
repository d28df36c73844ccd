/*
 * Follows scenes and overlays through Director by a shared log to which each probe writes its
 * steps. Scenes are passed as factories, so the log also shows when the Director makes them: after
 * the old one has hidden. Time moves by calls of frames, which lets a test stop halfway through a
 * change and tap or press a key there.
 */
#include "engine/scenes/director.h"

#include "stage_fixture.h"

namespace engine {
namespace {

/// Logs its life. Its view covers the left of the screen and its front a corner of that.
class Probe : public Scene {
 public:
  // The rectangles are centred on the top left corner, so a quarter of each is on the screen: the
  // view's reaches from 0 to width, the front's from 0 to 10. The log is held by reference and
  // must outlive the scene.
  Probe(Group& root, std::vector<std::string>& log, std::string name, double width)
      : Scene(root), log_(log), name_(std::move(name)) {
    note("made");
    view().add<Rectangle>(Vec2{2 * width, 640}, kWhite).onTap("tap", [this] { note("tapped"); });
    front().add<Rectangle>(Vec2{20, 20}, kWhite).onTap("tap", [this] { note("front tapped"); });
  }

  void willShow() override { note("will show"); }
  void didShow() override { note("did show"); }
  void willHide() override {
    // Logs before it calls out, so whatever the callback sets off appears later in the log.
    note("will hide");
    if (onHiding) onHiding();
  }
  void didHide() override { note("did hide"); }
  bool onKey(const KeyEvent& /*event*/) override { return true; }

  std::function<void()> onHiding;

 private:
  void note(const std::string& what) { log_.push_back(name_ + " " + what); }

  std::vector<std::string>& log_;
  std::string name_;
};

class DirectorTest : public StageTest {
 protected:
  // Starts each test with a menu fully shown and its own steps wiped from the log.
  DirectorTest() {
    director.changeTo(probe("menu"), 0);
    frames();
    log.clear();
  }

  SceneFactory probe(const std::string& name, double width = 480) {
    // Without std::ref the factory would keep a copy of the log, and the test would see nothing.
    return sceneOf<Probe>(std::ref(log), name, width);
  }

  Director director{stage};
};

TEST_F(DirectorTest, AChangeHidesThenShowsAndTakesNoInputMeanwhile) {
  director.changeTo(probe("battle"), 1000);
  // Requests made during a change are dropped, not kept for later.
  director.changeTo(probe("ignored"), 0);
  director.showOverlay(probe("ignored"));
  frames(29);
  tap({100, 100});
  // The probe accepts any key, so false means that the key never reached it.
  EXPECT_FALSE(director.key({}));
  EXPECT_THAT(takeLog(), ElementsAre("menu will hide"));
  frames(31);
  tap({100, 100});
  EXPECT_THAT(takeLog(), ElementsAre("menu did hide", "battle made", "battle will show"));
  frames();
  tap({100, 100});
  EXPECT_TRUE(director.key({}));
  EXPECT_THAT(takeLog(), ElementsAre("battle did show", "battle tapped"));
}

TEST_F(DirectorTest, NothingOfAHiddenSceneRunsOn) {
  director.scene()->view().after(500, logs("late timer"));
  director.changeTo(probe("battle"), 100);
  // Runs well past the 500 ms of the timer, which must have gone with its scene.
  frames(60);
  EXPECT_THAT(log, testing::Not(testing::Contains("late timer")));
  EXPECT_EQ(stage.scheduler().jobCount(), 0U);
}

TEST_F(DirectorTest, AnOverlayShieldsTheViewFromItsFirstFrameToItsLastButNotTheFront) {
  const auto tapAround = [this] {
    log.clear();
    // The points lie on the overlay, beside it, and on the menu's front.
    for (const Vec2 point : {Vec2{50, 100}, Vec2{300, 100}, Vec2{5, 5}}) tap(point);
    return takeLog();
  };
  director.showOverlay(probe("pause", 100), 100);
  // Before its first frame the overlay takes no taps yet, but it already keeps them from the menu.
  EXPECT_THAT(tapAround(), ElementsAre("menu front tapped"));
  frames(6);
  EXPECT_THAT(tapAround(), ElementsAre("pause tapped", "menu front tapped"));
  director.hideOverlay(100);
  frames(5);
  EXPECT_THAT(tapAround(), ElementsAre("menu front tapped"));
  frames();
  EXPECT_THAT(tapAround(), ElementsAre("menu tapped", "menu tapped", "menu front tapped"));
}

TEST_F(DirectorTest, AnOverlayCanReplaceItselfFromItsOwnHandler) {
  director.showOverlay(probe("towers"));
  // Adds a second handler to the probe's rectangle; the first still logs the tap. The overlay is
  // thus replaced while its own code is running.
  director.overlay()->view().children().front()->onTap(
      "open", [this] { director.showOverlay(probe("shop")); });
  log.clear();
  tap({100, 100});
  frames();
  EXPECT_THAT(log, ElementsAre("towers tapped", "towers will hide", "towers did hide", "shop made",
                               "shop will show", "shop did show"));
}

TEST_F(DirectorTest, AnOverlayCanChangeTheSceneAsItHides) {
  director.showOverlay(probe("won"));
  // The cast holds because the fixture's scenes are all probes. Unlike a request during a change
  // of scene, this one is accepted, and the overlay is gone before the menu is.
  static_cast<Probe*>(director.overlay())->onHiding = [this] {
    director.changeTo(probe("next"), 100);
  };
  log.clear();
  director.hideOverlay(500);
  frames(60);
  EXPECT_THAT(log, ElementsAre("won will hide", "menu will hide", "won did hide", "menu did hide",
                               "next made", "next will show", "next did show"));
  EXPECT_EQ(director.overlay(), nullptr);
}

}  // namespace
}  // namespace engine
