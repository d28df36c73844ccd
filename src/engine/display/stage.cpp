/*
 * Runs the scheduler before it frees what was retired, and draws the tree with content units
 * scaled to the viewport.
 */
#include "engine/display/stage.h"

#include <utility>

namespace engine {

Stage::Stage(Renderer& renderer, const Screen& screen)
    : renderer_(renderer), screen_(screen), root_(*this), input_(root_) {}

void Stage::advance(double elapsedMs) {
  // Retired objects go last, because the callbacks run here may still be using them.
  scheduler_.advance(elapsedMs);
  // A destructor may retire something more.
  while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

void Stage::draw(const Rect& viewport) {
  renderer_.setClip(viewport);
  root_.draw({renderer_, {viewport.size() / screen_.content, viewport.min}, 1, viewport});
}

}  // namespace engine
