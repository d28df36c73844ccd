/*
 * Feeds hand-made SDL events to Controls and judges them by what the stage of a running battle
 * then shows. Each event passes through send, which adds the window size that places the picture
 * between its bars. Zoom moves on by calls of advance.
 */
#include "desktop/controls.h"

#include <gmock/gmock.h>

#include "desktop/window.h"
#include "support/rig.h"

namespace desktop {
namespace {

using engine::Vec2;

// A ratio of 1.6 lies between the limits and stays whole. 3440 x 1440 is too wide and keeps 1440 x
// 16 / 9 = 2560; 800 x 1280 is too tall and keeps 800 x 3 / 4 = 600.
TEST(Window, ShapesBeyondFourByThreeAndSixteenByNineGetBars) {
  EXPECT_EQ(playableSize({1280, 800}), (Vec2{1280, 800}));
  EXPECT_EQ(playableSize({3440, 1440}), (Vec2{2560, 1440}));
  EXPECT_EQ(playableSize({800, 1280}), (Vec2{800, 600}));
  EXPECT_EQ(letterbox({1000, 400}, {1280, 800}), (engine::Rect{{180, 0}, {820, 400}}));
}

/// A battle in a window that was dragged wide: the picture is 640 x 400, between bars of 180.
class ControlsTest : public testing::Test {
 protected:
  ControlsTest() { rig.openBattle(); }

  void send(const SDL_Event& event) { controls.handle(event, {1000, 400}); }
  void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
  }
  double widthAfterWheel(int notches) {
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 200}});
    send({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
    for (int frame = 0; frame < 60; ++frame) controls.advance();
    return rig.picture("escenario1").boundsOnStage().width();
  }

  rojalia::Rig rig;
  Controls controls{rig.director(), rig.stage().screen()};
};

TEST_F(ControlsTest, TheMouseIsAFingerOnTheScaledPicture) {
  // Turns stage units into pixels of the picture. The first click leaves out the bar of 180 and so
  // must miss.
  const Vec2 start = rig.picture("start.png").boundsOnStage().centre() * (640.0 / 480);
  click(static_cast<int>(start.x), static_cast<int>(start.y));
  EXPECT_TRUE(rig.showsPicture("start.png"));
  click(180 + static_cast<int>(start.x), static_cast<int>(start.y));
  EXPECT_FALSE(rig.showsPicture("start.png"));
}

TEST_F(ControlsTest, TheWheelZoomsInAndOut) {
  EXPECT_GT(widthAfterWheel(3), 480 * 1.15);
  // Two more notches out than came in: the zoom must stop at the full width.
  EXPECT_DOUBLE_EQ(widthAfterWheel(-5), 480);
}

TEST_F(ControlsTest, EscapeIsTheBackKey) {
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  rig.settle();
  EXPECT_TRUE(rig.showsText("Reanudar"));
}

}  // namespace
}  // namespace desktop
