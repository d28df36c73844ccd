#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"

namespace engine {

/// A window, centred on its position, onto content that scrolls sideways: it follows the finger,
/// glides on when let go and bounces back from its ends.
class ScrollView : public Group {
 public:
  static constexpr double kDefaultScrollMs = 400;

  struct Options {
    Vec2 size;
    double contentWidth = 0;
    /// The share of its speed that a glide keeps from one frame to the next.
    double friction = 0.9;
  };
  /// Hears the touches on the view, also while it is locked.
  using Listener = std::function<void(TouchPhase)>;

  ScrollView(Stage& stage, const Options& options);

  /// Its origin is the top left corner of what scrolls.
  [[nodiscard]] Group& content() { return content_; }
  /// 0 at the start, and negative further on.
  [[nodiscard]] double contentX() const { return content_.position().x; }
  /// Takes over from a drag, a glide or an earlier scroll, and is not stopped by the finger.
  void scrollTo(double x, double ms, std::function<void()> onComplete = {});
  /// A locked view does not follow the finger.
  void setLocked(bool locked) { locked_ = locked; }
  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  bool handleTouch(const Touch& touch);
  void drag(double fingerX);
  Step glide();
  /// How far the content is beyond its nearer end; 0 between the ends.
  [[nodiscard]] double overshoot() const;

  Options options_;
  Group& content_;
  Listener listener_;
  bool locked_ = false;
  std::optional<double> fingerX_;
  /// In the view's units to a frame.
  double speed_ = 0;
  double lastFrameX_ = 0;
  Job scroll_;
};

}  // namespace engine
