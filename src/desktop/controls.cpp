/*
 * Input from the mouse, wheel, fingers and keys becomes touches and key presses for the director.
 * handle() takes one SDL event at a time, converts window positions to stage positions and passes
 * every touch through touch(), which deals with the black bars. The wheel differs: its events only
 * add to pinchSteps_, which advance() then spends frame by frame as short two-finger gestures
 * round the last known mouse position. Negative ids keep the mouse and the two pinching fingers
 * apart from real ones.
 */
#include "desktop/controls.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "desktop/window.h"

namespace desktop {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Real fingers have the ids from 0 up.
constexpr int kMouse = -1;
constexpr int kThumb = -2;
constexpr int kForefinger = -3;

constexpr int kPinchStepsPerNotch = 6;
// Six notches' worth, so that a fast spin of the wheel does not leave a long pinch to play out.
constexpr int kMostPinchSteps = 36;
constexpr double kPinchSpan = 20;

Vec2 point(int x, int y) {
  return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

void Controls::handle(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = toStage(point(event.motion.x, event.motion.y), windowSize);
      if (mouseDown_) touch(kMouse, TouchPhase::Moved, mouse_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse_ = toStage(point(event.button.x, event.button.y), windowSize);
      handleButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      pinchSteps_ = std::clamp(pinchSteps_ + event.wheel.y * kPinchStepsPerNotch, -kMostPinchSteps,
                               kMostPinchSteps);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, windowSize); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    default: break;
  }
}

void Controls::advance() {
  if (mouseDown_ || !director_.takesMultitouch()) pinchSteps_ = 0;
  if (pinchSteps_ == 0) return;

  const int direction = pinchSteps_ > 0 ? 1 : -1;
  // A larger backlog plays faster: 36 steps give 4 in this call, while a single notch of 6 gives 1
  // in each of six calls. The result never exceeds what is left, so the count reaches 0 without
  // changing sign.
  const int steps = 1 + std::abs(pinchSteps_) / (2 * kPinchStepsPerNotch);
  pinchSteps_ -= direction * steps;

  // The margin leaves room for the forefinger to the right of the thumb, since touch() drops a
  // finger that begins outside the stage.
  const engine::Rect room = screen_.area().grown(-2 * kPinchSpan);
  const Vec2 thumb = room.nearest(mouse_);
  Vec2 forefinger = thumb + Vec2{kPinchSpan, 0};
  touch(kThumb, TouchPhase::Began, thumb);
  touch(kForefinger, TouchPhase::Began, forefinger);
  for (int step = 0; step < steps; ++step) {
    forefinger.x += direction;
    touch(kForefinger, TouchPhase::Moved, forefinger);
  }
  // Cancelled, so that neither finger can be a tap.
  touch(kForefinger, TouchPhase::Cancelled, forefinger);
  touch(kThumb, TouchPhase::Cancelled, thumb);
}

Vec2 Controls::toStage(Vec2 point, Vec2 windowSize) const {
  const engine::Rect picture = letterbox(windowSize, screen_.pixels);
  // On the black bars the result lies outside the content, which is how touch() recognises them.
  return (point - picture.min) / picture.size() * screen_.content;
}

void Controls::touch(int id, TouchPhase phase, Vec2 position) {
  // Nothing lands on the black bars, but a finger that is down may slide over them.
  if (phase == TouchPhase::Began && !screen_.area().contains(position)) return;
  // Later phases are pulled to the nearest point of the stage, so a drag that leaves it still
  // ends.
  director_.touch(id, phase, screen_.area().nearest(position));
}

void Controls::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
  touch(kMouse, mouseDown_ ? TouchPhase::Began : TouchPhase::Ended, mouse_);
}

void Controls::handleFinger(const SDL_TouchFingerEvent& event, Vec2 windowSize) {
  TouchPhase phase = TouchPhase::Moved;
  if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
  if (event.type == SDL_FINGERUP) phase = TouchPhase::Ended;
  // Keeping only the low 31 bits makes the id non-negative, so it cannot equal one of the made-up
  // fingers' ids.
  const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  // SDL gives finger positions as shares of the window, so they are scaled to its size first.
  touch(id, phase, toStage(Vec2{event.x, event.y} * windowSize, windowSize));
}

void Controls::handleKey(const SDL_KeyboardEvent& event) {
  // A key held down counts as one press.
  if (event.repeat) return;
  const bool pressed = event.type == SDL_KEYDOWN;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: director_.key({engine::Key::Back, pressed}); break;
    case SDLK_SPACE: director_.key({engine::Key::Space, pressed}); break;
    default: break;
  }
}

}  // namespace desktop
