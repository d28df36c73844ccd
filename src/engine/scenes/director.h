#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/scenes/scene.h"

namespace engine {

using SceneFactory = std::function<std::unique_ptr<Scene>(Group& root)>;

/// A factory of S(root, args...). The arguments are copied; pass references with std::ref.
template <class S, class... Args>
[[nodiscard]] SceneFactory sceneOf(Args... args) {
  return [args...](Group& root) { return std::make_unique<S>(root, args...); };
}

/// Shows one scene at a time, and at most one overlay over it. Whatever fades takes no input.
class Director {
 public:
  explicit Director(Stage& stage);

  /// Fades to black, swaps the scenes and fades in, all within `fadeMs`. Once a scene is leaving,
  /// further changes and new overlays are ignored.
  void changeTo(SceneFactory factory, double fadeMs);
  /// Replaces the overlay that is shown, if there is one.
  void showOverlay(const SceneFactory& factory, double fadeMs = 0);
  void hideOverlay(double fadeMs = 0);

  void touch(int id, TouchPhase phase, Vec2 position);
  bool key(const KeyEvent& event);

  [[nodiscard]] Scene* scene() const { return screen_ ? screen_->scene.get() : nullptr; }
  [[nodiscard]] Scene* overlay() const { return overlay_ ? overlay_->scene.get() : nullptr; }
  [[nodiscard]] bool isFading() const;
  [[nodiscard]] bool takesMultitouch() const;

 private:
  enum class State { Entering, Shown, Leaving };

  struct Slot {
    Group* root;
    std::unique_ptr<Scene> scene;
    State state = State::Entering;
  };

  static Slot build(const SceneFactory& factory, Group& layer);
  static void finishEntering(Slot& slot);
  static void beginLeaving(Slot& slot);
  void finishLeaving(std::optional<Slot>& slot);
  void enter(const SceneFactory& factory, double fadeMs);
  void dropOverlay();

  Stage& stage_;
  Group& scenes_;
  Rectangle& curtain_;
  Job pendingEntry_;
  std::optional<Slot> screen_;
  std::optional<Slot> overlay_;
};

}  // namespace engine
