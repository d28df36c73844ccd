#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/shapes.h"

namespace engine {
namespace {

/// The share of the finger's travel that the content follows beyond an end.
constexpr double kGive = 0.4;
// Beyond an end, what a frame leaves of the speed and takes back of the overshoot.
constexpr double kBrake = 0.55;
constexpr double kSpring = 0.2;
/// How much the latest frame counts in the speed at which the finger lets go.
constexpr double kSpeedSmoothing = 0.5;
constexpr double kAtRest = 0.1;

}  // namespace

ScrollView::ScrollView(Stage& stage, const Options& options)
    : Group(stage), options_(options), content_(place({.at = options.size / -2}).add()) {
  add<Rectangle>(options.size, kTransparent).toBack();
  setClip(Rect::around({}, options.size));
  onTouch("scroll", [this](const Touch& touch) { return handleTouch(touch); });
  everyFrame([this] { return glide(); });
}

void ScrollView::scrollTo(double x, double ms, std::function<void()> onComplete) {
  speed_ = 0;
  scroll_.cancel();
  scroll_ = content_.tween(
      {.ms = ms, .x = x, .easing = Easing::OutQuad, .onComplete = std::move(onComplete)});
}

bool ScrollView::handleTouch(const Touch& touch) {
  const double x = toStage().revert(touch.position).x;
  if (touch.isOver()) {
    fingerX_.reset();
  } else if (fingerX_) {
    drag(x);
  } else {
    takeFocus(touch);
    fingerX_ = x;
    speed_ = 0;
    lastFrameX_ = contentX();
  }
  if (listener_) listener_(touch.phase);
  return true;
}

void ScrollView::drag(double fingerX) {
  const double travel = fingerX - std::exchange(fingerX_, fingerX).value_or(fingerX);
  if (locked_ || scroll_.isRunning()) return;
  content_.setX(contentX() + travel * (overshoot() * travel > 0 ? kGive : 1));
}

Step ScrollView::glide() {
  if (scroll_.isRunning()) {
    speed_ = 0;
  } else if (fingerX_) {
    speed_ = std::lerp(speed_, contentX() - lastFrameX_, kSpeedSmoothing);
  } else {
    const double beyond = overshoot();
    speed_ *= beyond == 0 ? options_.friction : kBrake;
    if (std::abs(speed_) < kAtRest) speed_ = 0;
    content_.setX(contentX() + speed_ - beyond * (std::abs(beyond) < kAtRest ? 1 : kSpring));
  }
  lastFrameX_ = contentX();
  return Step::Continue;
}

double ScrollView::overshoot() const {
  const double end = std::min(options_.size.x - options_.contentWidth, 0.0);
  return contentX() - std::clamp(contentX(), end, 0.0);
}

}  // namespace engine
