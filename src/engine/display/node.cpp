/*
 * Gives nodes their place in the tree, their transforms, their timed changes and their drawing.
 * Coordinates and alpha combine from parent to child, in toStage for geometry and in draw for the
 * picture. Timers, tweens and tasks are scheduler jobs tied to the node. Removal expires the whole
 * subtree first and then hands its memory to the stage.
 */
#include "engine/display/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/stage.h"

namespace engine {

void Node::remove() {
  if (!isAlive() || !parent_) return;
  // Handles to the node and its descendants become empty before the tree changes. The stage must
  // keep the released node for a while, since parent_ is still written after retire.
  expireTree();
  stage_.retire(parent_->release(*this));
  parent_ = nullptr;
}

void Node::expireTree() {
  expire();
  if (const Group* group = asGroup()) {
    for (const auto& child : group->children()) child->expireTree();
  }
}

void Node::toFront() {
  if (parent_) parent_->insert(*this);
}

void Node::toBack() {
  // The parent stays the same, so the node goes straight back into children_ without adopt.
  if (!parent_) return;
  auto self = parent_->release(*this);
  parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

void Node::setPlacement(const Placement& placement) {
  setPosition(placement.at);
  setScale(placement.scale);
  // A placement without an anchor leaves the earlier one in force, while the other settings are
  // overwritten, if need be with their defaults.
  if (placement.anchor) setAnchor(*placement.anchor);
  setAlpha(placement.alpha);
  setVisible(placement.visible);
}

void Node::setAlpha(double alpha) {
  alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Node::setMask(std::string_view path, Vec2 offset, double scale) {
  setClip(Transform{uniform(scale), offset}.apply(stage_.renderer().maskWindow(path)));
}

Transform Node::transform() const {
  if (!anchor_) return {scale_, position_};
  const Rect box = anchorBox();
  // Shifts the node so that its anchor point lands on position_. With a box from -50 to 50, anchor
  // 0, scale 2 and position 10, the offset is 10 + 100 = 110, and the left edge falls on -100 +
  // 110 = 10.
  return {scale_, position_ - (box.min + box.size() * *anchor_) * scale_};
}

Transform Node::toStage() const {
  return parent_ ? parent_->toStage() * transform() : transform();
}

Job Node::after(double ms, std::function<void()> action) {
  Scheduler& scheduler = stage_.scheduler();
  return scheduler.add(Phase::Timers, *this,
                       [&scheduler, due = scheduler.now() + ms, action = std::move(action)] {
                         if (!scheduler.hasReached(due)) return Step::Continue;
                         action();
                         return Step::Done;
                       });
}

// Interpolates from the values held at the time of this call, not at the first step. A property
// without a goal is left alone, so tweens of different properties can run side by side.
Job Node::tween(Tween tween) {
  struct Start {
    double time;
    unsigned generation;
    Vec2 position;
    Vec2 scale;
    double alpha;
  };
  const Start start{stage_.now(), tweenGeneration_, position_, scale_, alpha_};

  return stage_.scheduler().add(Phase::Tweens, *this, [this, start, to = std::move(tween)] {
    // cancelTweens raises the generation, so tweens begun earlier end at their next step without
    // onComplete.
    if (start.generation != tweenGeneration_) return Step::Done;
    const bool complete = stage_.scheduler().hasReached(start.time + to.ms);
    // Forcing t to 1 at the end makes the goals exact, whatever the frame times. A tween of 200 ms
    // begun at 1000 passes 0.25 to ease at 1050.
    const double t = complete ? 1 : ease(to.easing, (stage_.now() - start.time) / to.ms);
    if (to.x) setX(std::lerp(start.position.x, *to.x, t));
    if (to.y) setY(std::lerp(start.position.y, *to.y, t));
    if (to.scale) setScale(start.scale * (1 - t) + *to.scale * t);
    if (to.alpha) setAlpha(std::lerp(start.alpha, *to.alpha, t));
    if (!complete) return Step::Continue;
    // Comes after the setters, so the callback sees the final values.
    if (to.onComplete) to.onComplete();
    return Step::Done;
  });
}

Job Node::everyFrame(Task task) {
  return stage_.scheduler().add(Phase::Tasks, *this, std::move(task));
}

// Both handlers are named "swallow": a second call adds nothing, and offTap and offTouch with that
// name undo it.
void Node::swallowInput() {
  onTap("swallow", [] {});
  onTouch("swallow", [](const Touch&) { return true; });
}

void Node::takeFocus(const Touch& touch) {
  stage_.input().setFocus(touch.id, *this);
}

void Node::draw(const Pen& parentPen) const {
  if (!isShown()) return;
  Pen pen{parentPen.renderer, parentPen.transform * transform(), parentPen.alpha * alpha_,
          parentPen.clip};
  if (!clip_) {
    paint(pen);
    return;
  }
  // The clip can only narrow on the way down. An unclipped node leaves the renderer's clip as it
  // is, so a clipped one has to restore its parent's for the siblings that follow.
  pen.clip = intersection(pen.clip, pen.transform.apply(*clip_));
  if (pen.clip.isEmpty()) return;
  pen.renderer.setClip(pen.clip);
  paint(pen);
  pen.renderer.setClip(parentPen.clip);
}

}  // namespace engine
