/*
 * Takes scenes and overlays through entering, shown and leaving. A change of scene darkens the
 * curtain, takes the old scene down behind it, then builds the next one and lifts the curtain. The
 * scenes' own hooks may call back into the director, so a slot's state changes before the hook
 * that reports it.
 */
#include "engine/scenes/director.h"

#include <utility>

namespace engine {

Director::Director(Stage& stage)
    : stage_(stage),
      scenes_(stage.root().add()),
      curtain_(stage.root().place<Rectangle>({.at = stage.screen().area().centre(), .alpha = 0},
                                             stage.screen().content, kBlack)) {}

void Director::changeTo(SceneFactory factory, double fadeMs) {
  // Between two scenes screen_ is empty, and only the pending entry shows that a change is under
  // way.
  if (pendingEntry_.isRunning() || (screen_ && screen_->state == State::Leaving)) return;
  if (!screen_) {
    enter(factory, fadeMs);
    return;
  }
  beginLeaving(*screen_);
  hideOverlay();

  const auto swap = [this, factory = std::move(factory), fadeMs] {
    // An overlay that was already fading out may still be here, and it lives inside the scene
    // about to go.
    dropOverlay();
    finishLeaving(screen_);
    // A frame later the old scene's memory is free, and its pictures can make room for the new.
    pendingEntry_ = curtain_.after(0, [this, factory, fadeMs] { enter(factory, fadeMs / 2); });
  };
  curtain_.cancelTweens();
  // Of 500 ms, 250 darken the screen and 250 lift the curtain; the first scene has nothing to hide
  // and fades in over all 500.
  curtain_.tween({.ms = fadeMs / 2, .alpha = 1, .onComplete = swap});
}

void Director::enter(const SceneFactory& factory, double fadeMs) {
  pendingEntry_.cancel();
  stage_.renderer().releaseUnused();
  Slot& screen = screen_.emplace(build(factory, scenes_));
  curtain_.setAlpha(1);
  curtain_.tween({.ms = fadeMs, .alpha = 0, .onComplete = [&screen] { finishEntering(screen); }});
  // The fade-in is already running, so a change of scene made in this hook can cancel it.
  screen.scene->willShow();
}

void Director::showOverlay(const SceneFactory& factory, double fadeMs) {
  if (!screen_ || screen_->state == State::Leaving) return;
  dropOverlay();
  Scene& below = *screen_->scene;
  // Comes after dropOverlay(), which switches this input back on.
  below.view().setInputEnabled(false);

  Slot& overlay = overlay_.emplace(build(factory, below.overlayLayer_));
  if (fadeMs <= 0) {
    // willShow() may hide or replace the overlay; the handle then comes up empty, and the slot
    // must not be marked as shown.
    const Handle<Group> root = *overlay.root;
    overlay.scene->willShow();
    if (root) finishEntering(overlay);
    return;
  }
  overlay.root->setAlpha(0);
  overlay.root->tween(
      {.ms = fadeMs, .alpha = 1, .onComplete = [&overlay] { finishEntering(overlay); }});
  overlay.scene->willShow();
}

void Director::hideOverlay(double fadeMs) {
  if (!overlay_ || overlay_->state == State::Leaving) return;
  const Handle<Group> root = *overlay_->root;
  root->cancelTweens();
  beginLeaving(*overlay_);
  if (!root) return;  // Its own hook has replaced it.
  if (fadeMs <= 0) {
    dropOverlay();
  } else {
    root->tween({.ms = fadeMs, .alpha = 0, .onComplete = [this] { dropOverlay(); }});
  }
}

void Director::dropOverlay() {
  if (overlay_ && overlay_->state != State::Leaving) beginLeaving(*overlay_);
  // The hook may have dropped the overlay itself, hence the second look.
  if (!overlay_) return;
  if (screen_) screen_->scene->view().setInputEnabled(true);
  finishLeaving(overlay_);
}

void Director::touch(int id, TouchPhase phase, Vec2 position) {
  stage_.input().setMultitouch(takesMultitouch());
  stage_.input().touch(id, phase, position);
}

bool Director::key(const KeyEvent& event) {
  return screen_ && screen_->state == State::Shown && screen_->scene->onKey(event);
}

bool Director::isFading() const {
  return !screen_ || screen_->state != State::Shown ||
         (overlay_ && overlay_->state != State::Shown);
}

bool Director::takesMultitouch() const {
  // isFading() is true without a scene, so scene() is not null here.
  return !isFading() && !overlay_ && scene()->wantsMultitouch();
}

Director::Slot Director::build(const SceneFactory& factory, Group& layer) {
  Group& root = layer.add();
  root.setInputEnabled(false);
  return {&root, factory(root)};
}

void Director::finishEntering(Slot& slot) {
  slot.state = State::Shown;
  slot.root->setInputEnabled(true);
  slot.scene->didShow();
}

void Director::beginLeaving(Slot& slot) {
  slot.state = State::Leaving;
  slot.root->setInputEnabled(false);
  slot.scene->willHide();
}

void Director::finishLeaving(std::optional<Slot>& slot) {
  if (!slot) return;
  Slot leaving = std::move(*slot);
  // Emptied before didHide(), so that a call from the hook finds the slot free.
  slot.reset();
  leaving.scene->didHide();
  // One of the scene's own callbacks may have brought us here.
  stage_.retire(std::move(leaving.scene));
  leaving.root->remove();
}

}  // namespace engine
