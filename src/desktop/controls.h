#pragma once

#include <SDL_events.h>

#include "engine/scenes/director.h"

namespace desktop {

/// Turns a desktop's input into a phone's: the mouse is a finger, the wheel a pinch, Esc the back
/// key. Real fingers pass through.
class Controls {
 public:
  Controls(engine::Director& director, const engine::Screen& screen)
      : director_(director), screen_(screen) {}

  /// `windowSize` is in the units of mouse events.
  void handle(const SDL_Event& event, engine::Vec2 windowSize);
  /// Plays out the wheel's pinch, a little in each frame.
  void advance();

 private:
  [[nodiscard]] engine::Vec2 toStage(engine::Vec2 point, engine::Vec2 windowSize) const;
  void touch(int id, engine::TouchPhase phase, engine::Vec2 position);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event, engine::Vec2 windowSize);
  void handleKey(const SDL_KeyboardEvent& event);

  engine::Director& director_;
  engine::Screen screen_;
  engine::Vec2 mouse_;
  bool mouseDown_ = false;
  /// Positive to spread the fingers.
  int pinchSteps_ = 0;
};

}  // namespace desktop
