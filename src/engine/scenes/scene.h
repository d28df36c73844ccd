#pragma once

#include "engine/display/group.h"

namespace engine {

/// A screen, or a modal overlay over one. The constructor builds it into the root that it is
/// given, and that root goes with it as soon as it is hidden.
class Scene {
 public:
  explicit Scene(Group& root) : view_(root.add()), overlayLayer_(root.add()), front_(root.add()) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene() = default;

  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}

  /// Keys go to the screen, also while it has an overlay, but not while it fades.
  virtual bool onKey(const KeyEvent& /*event*/) { return false; }
  [[nodiscard]] virtual bool wantsMultitouch() const { return false; }

  /// Lies under an overlay, which shields it from input.
  [[nodiscard]] Group& view() const { return view_; }
  /// Stays above an overlay and goes on taking input.
  [[nodiscard]] Group& front() const { return front_; }

 private:
  friend class Director;

  Group& view_;
  Group& overlayLayer_;
  Group& front_;
};

}  // namespace engine
