#pragma once

#include <memory>
#include <vector>

#include "engine/core/screen.h"
#include "engine/display/group.h"
#include "engine/input/input_router.h"
#include "engine/ports/renderer.h"
#include "engine/time/scheduler.h"

namespace engine {

/// The display tree with its clock and its input.
class Stage {
 public:
  Stage(Renderer& renderer, const Screen& screen);

  [[nodiscard]] Group& root() { return root_; }
  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] InputRouter& input() { return input_; }
  [[nodiscard]] const Screen& screen() const { return screen_; }
  /// The clock, in milliseconds.
  [[nodiscard]] double now() const { return scheduler_.now(); }

  /// Runs one frame's timers, tweens, sprites, tasks and sensors, and frees what was removed.
  void advance(double elapsedMs);
  /// Draws the screen into a rectangle of the output's pixels.
  void draw(const Rect& viewport);

  /// Keeps something that may still be in use until the end of the frame.
  void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

 private:
  Renderer& renderer_;
  Screen screen_;
  Scheduler scheduler_;
  Group root_;
  InputRouter input_;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace engine
