/*
 * Checks a sprite's playback events and its bounds. The listener logs each event with the entry
 * shown at that moment, so the log gives the steps in order. Time moves only through frames(), at
 * 1000 / 60 ms a frame, which makes the expected counts exact. The sheet holds looping and
 * one-pass sequences, with and without a time.
 */
#include "engine/display/sprite.h"

#include <array>
#include <string>
#include <tuple>

#include "stage_fixture.h"

namespace engine {
namespace {

class SpriteTest : public StageTest {
 protected:
  SpriteTest() {
    sprite.setListener([this](SpriteEvent event) { note(event); });
  }

  void note(SpriteEvent event) {
    // Indexed by the value of SpriteEvent, so the order must follow the enum; at() throws on a
    // value past the last name.
    constexpr std::array kNames{"began ", "next ", "loop ", "ended "};
    log.push_back(kNames.at(static_cast<std::size_t>(event)) + std::to_string(sprite.entry()));
  }

  Sprite& sprite = root.place<Sprite>(
      {.at = {100, 100}},
      std::make_shared<const SpriteSheet>(
          SpriteSheet{.picture = "imagenes/cargando/logo.png",
                      .pictureSize = {100, 100},
                      .frames = {{0, 0, 10, 20, 30, 0, 80, 80}, {10, 0, 40, 40, 20, 20, 80, 80}},
                      .sequences = {{"spin", {1, 2, 2}},
                                    {"fall", {2, 1, 1}, 150, Repeat::Once},
                                    {"drop", {1, 2}, 0, Repeat::Once},
                                    {"blur", {1, 2, 1, 2}, 30}}}));
};

TEST_F(SpriteTest, WithoutATimeItShowsOneEntryAFrameAndResumesWhereItPaused) {
  frames(5);
  sprite.play();
  frames(3);
  sprite.pause();
  frames(5);
  sprite.play();
  frames();
  EXPECT_THAT(log, ElementsAre("began 1", "next 2", "next 3", "loop 1", "next 2"));
}

TEST_F(SpriteTest, PlayedOnceItShowsItsLastEntryForItsShareAndStaysThereUntilPlayedAgain) {
  // Its time is one pass over all its entries: without one, a frame for each.
  const std::tuple<std::string, int, int> cases[] = {{"fall", 6, 9}, {"drop", 1, 2}};
  // For "fall", 150 ms are 9 frames, 3 for each entry: the last one shows after 6 frames and ends
  // after 9.
  for (const auto& [name, framesToLast, framesToEnd] : cases) {
    SCOPED_TRACE(name);
    sprite.setSequence(name);
    sprite.play();
    frames(framesToLast);
    EXPECT_EQ(takeLog().back(), "next " + std::to_string(sprite.entryCount()));
    frames(framesToEnd - framesToLast - 1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(sprite.hasEnded());
    frames();
    EXPECT_THAT(takeLog(), ElementsAre("ended " + std::to_string(sprite.entryCount())));
    frames(30);
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_TRUE(sprite.hasEnded());
    EXPECT_EQ(stage.scheduler().jobCount(), 0U);
    sprite.play();
    EXPECT_THAT(takeLog(), ElementsAre("began 1"));
  }
}

TEST_F(SpriteTest, AFastSequenceTellsEveryStepUntilItsListenerRemovesIt) {
  sprite.setSequence("blur");
  sprite.setListener([this](SpriteEvent event) {
    note(event);
    // A pass of 30 ms gives each entry 7.5 ms, so the first frame of 16.7 ms crosses two steps.
    // The second frame would run on into the loop, but removing the sprite at entry 4 cuts it
    // short.
    if (sprite.entry() == 4) sprite.remove();
  });
  sprite.play();
  frames();
  EXPECT_THAT(takeLog(), ElementsAre("began 1", "next 2", "next 3"));
  frames(3);
  EXPECT_THAT(takeLog(), ElementsAre("next 4"));
}

TEST_F(SpriteTest, WhatAListenerDoesRaisesNoEvent) {
  sprite.play();
  sprite.setListener([this](SpriteEvent event) {
    note(event);
    // None of these calls may reach the log, not even play(). Entry 3 is the last of "spin", so
    // the next step is a loop.
    sprite.setSequence("spin");
    sprite.setEntry(3);
    sprite.play();
  });
  frames(2);
  EXPECT_THAT(log, ElementsAre("began 1", "next 2", "loop 1"));
}

TEST_F(SpriteTest, ItIsPlacedUntrimmedButCoversOnlyTheTrimmedFrame) {
  // The untrimmed 80 x 80 picture, centred on 100, starts at 60. The trim offset of 30, 0 and the
  // size of 10 x 20 then give 90 to 100 across and 60 to 80 down.
  EXPECT_EQ(sprite.boundsOnStage(), (Rect{{90, 60}, {100, 80}}));
  sprite.setEntry(2);
  sprite.setAnchor(kAnchorTopLeft);
  EXPECT_EQ(sprite.boundsOnStage(), (Rect{{120, 120}, {160, 160}}));
}

}  // namespace
}  // namespace engine
