/*
 * Builds small trees of nodes and compares what the stage would draw, in order and in device
 * pixels, with results worked out by hand. The device has two pixels for each stage unit, so
 * expected targets and clips are twice the stage's numbers.
 */
#include "engine/core/asset_error.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "stage_fixture.h"

namespace engine {
namespace {

using DisplayTest = StageTest;
using testing::Each;
using testing::Field;
using testing::Le;

constexpr std::string_view kLogo = "imagenes/cargando/logo.png";

TEST(Screen, TheContentAreaFillsTheDeviceAndIsCropped) {
  // The larger of the two scales wins. Here it is 1920 / 480 = 4, which leaves 1080 / 4 = 270 of
  // the 320 units in height; below it is 960 / 320 = 3, and the width is cropped.
  EXPECT_EQ(Screen::filling({1920, 1080}, {480, 320}).content, (Vec2{480, 270}));
  EXPECT_EQ(Screen::filling({1280, 960}, {480, 320}).content, (Vec2{1280.0 / 3, 320}));
}

TEST_F(DisplayTest, PlaceScaleAnchorAndAlphaCarryDownTheTree) {
  Group& group = root.place({.at = {100, 50}, .scale = 0.5, .alpha = 0.5});
  group.place<Picture>({.at = {40, 0}, .anchor = kAnchorRight, .alpha = 0.5}, kLogo, Vec2{80, 20});
  const auto drawn = draw();
  ASSERT_EQ(drawn.size(), 1U);
  // Anchored at its right, the picture spans -40 to 40 in the group. Halved and moved by 100 that
  // is 80 to 120, or 160 to 240 in pixels. The alphas multiply to 0.25.
  EXPECT_EQ(drawn[0].target, (Rect{{160, 90}, {240, 110}}));
  EXPECT_EQ(drawn[0].color.a, 0.25);
}

TEST_F(DisplayTest, AnAnchoredGroupStandsByTheBoundsOfItsChildren) {
  Group& group = root.place({.at = {10, 10}, .anchor = kAnchorTopLeft});
  box(group, {-300, 40}, {20, 20});
  box(group, {-200, 90}, {20, 20});
  // The children cover -310 to -190 by 30 to 100, so 120 x 70 units hang from the point 10, 10.
  EXPECT_EQ(group.boundsOnStage(), (Rect{{10, 10}, {130, 80}}));
}

TEST_F(DisplayTest, DrawsBackToFrontAndSkipsWhatCannotBeSeen) {
  const auto label = [&](const char* name, Placement placement = {}) -> Node& {
    return root.place<Text>(placement, name, TextStyle{.size = 20});
  };
  Node& first = label("first");
  label("second");
  label("third").toBack();
  first.toFront();
  label("hidden", {.visible = false});
  label("clear", {.alpha = 0});
  label("far away", {.at = {900, 0}});
  label("removed").remove();
  for (const auto& drawn : draw()) log.push_back(drawn.what);
  EXPECT_THAT(log, ElementsAre("third", "second", "first"));
}

TEST_F(DisplayTest, AClipHoldsForItsNodeAlone) {
  Group& clipped = root.place({.at = {100, 100}});
  clipped.setClip({{0, -10}, {1000, 10}});
  box(clipped, {});
  box(root, {100, 100});
  const auto drawn = draw();
  ASSERT_EQ(drawn.size(), 2U);
  // The clip moves with its group to 100, 90 and is doubled; its far end is cut off at the
  // screen's 960 pixels.
  EXPECT_EQ(drawn[0].clip, (Rect{{200, 180}, {960, 220}}));
  EXPECT_EQ(drawn[1].clip, (Rect{{0, 0}, {960, 640}}));
}

TEST_F(DisplayTest, TextWrapsBetweenWordsAndDrawsNoControlCharacter) {
  const auto& text = root.add<Text>("\bañadir más tomates al camión\n¡ya!",
                                    TextStyle{.size = 20, .wrapWidth = 150});
  for (const Text::Row& row : text.rows()) log.push_back(row.text);
  EXPECT_THAT(log, ElementsAre("añadir más", "tomates al", "camión", "¡ya!"));
  EXPECT_THAT(text.rows(), Each(Field(&Text::Row::width, Le(150))));
  // An empty text is still one row high, which makes it the measure for four rows.
  EXPECT_NEAR(text.size().y, 4 * root.add<Text>("", TextStyle{.size = 20}).size().y, 1e-9);
}

TEST_F(DisplayTest, AMissingPictureFailsWhenItIsMade) {
  EXPECT_THROW(root.add<Picture>("imagenes/nada.png", Vec2{1, 1}), AssetError);
  // The failed picture must not stay behind in the tree.
  EXPECT_THAT(root.children(), IsEmpty());
}

}  // namespace
}  // namespace engine
