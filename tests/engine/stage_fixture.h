/*
 * Drives a stage without a window: tests advance it frame by frame, send it touches, and compare
 * the log or what was drawn. Callbacks made by logs() write to one shared log, so its order is the
 * order of the calls.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "support/headless_renderer.h"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stage of 480 x 320 units on twice as many pixels, and a log for callbacks to write in.
class StageTest : public testing::Test {
 protected:
  void frames(int count = 1) {
    // Sixty of these steps make one second of stage time.
    for (int i = 0; i < count; ++i) stage.advance(1000.0 / 60);
  }

  [[nodiscard]] auto logs(std::string entry) {
    return [this, entry = std::move(entry)] { log.push_back(entry); };
  }
  // Empties the log as it returns it, so the next check sees only newer entries.
  [[nodiscard]] std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  static Rectangle& box(Group& parent, Vec2 centre, Vec2 size = {100, 100}) {
    return parent.place<Rectangle>({.at = centre}, size, kWhite);
  }

  void touch(TouchPhase phase, Vec2 point, int id = 0) { stage.input().touch(id, phase, point); }
  void tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
  }

  [[nodiscard]] auto draw() {
    stage.draw({{}, stage.screen().pixels});
    return renderer.takeDrawn();
  }

  // Declared before the stage, which is built from it and is destroyed first.
  rojalia::HeadlessRenderer renderer;
  Stage stage{renderer, Screen::filling({960, 640}, {480, 320})};
  Group& root = stage.root();
  std::vector<std::string> log;
};

}  // namespace engine
