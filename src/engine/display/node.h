#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/input/events.h"
#include "engine/input/handlers.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween.h"

namespace engine {

class Group;
class Renderer;
class Stage;

inline constexpr Vec2 kAnchorCentre{0.5, 0.5};
inline constexpr Vec2 kAnchorLeft{0, 0.5};
inline constexpr Vec2 kAnchorRight{1, 0.5};
inline constexpr Vec2 kAnchorTopLeft{0, 0};
inline constexpr Vec2 kAnchorBottom{0.5, 1};

struct Placement {
  Vec2 at;
  double scale = 1;
  std::optional<Vec2> anchor;
  double alpha = 1;
  bool visible = true;
};

/// What a node is drawn with, everything above it taken into account.
struct Pen {
  Renderer& renderer;
  /// From the node's own coordinates to the output's pixels.
  Transform transform;
  double alpha;
  Rect clip;
};

/// Anything in the display tree. Its timers, tweens, tasks and handlers end when it is removed.
class Node : public Tracked {
 public:
  explicit Node(Stage& stage) : stage_(stage) {}
  virtual ~Node() = default;

  [[nodiscard]] Stage& stage() const { return stage_; }
  [[nodiscard]] Group* parent() const { return parent_; }
  /// Takes effect at once; the memory goes at the end of the frame, so a callback may remove the
  /// node that it belongs to. Removing twice is harmless.
  void remove();
  void toFront();
  void toBack();

  // Place and look
  void setPlacement(const Placement& placement);
  [[nodiscard]] Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(double x) { position_.x = x; }
  void setY(double y) { position_.y = y; }
  [[nodiscard]] Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(double scale) { scale_ = uniform(scale); }
  /// The point that stands at the position, in shares of the size. Without an anchor that is a
  /// group's origin, and the centre of anything else.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  [[nodiscard]] double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  [[nodiscard]] bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Only what lies in this rectangle of the node's own coordinates is drawn and touched.
  void setClip(const Rect& clip) { clip_ = clip; }
  /// Clips to the white part of a mask picture that is centred at `offset`.
  void setMask(std::string_view path, Vec2 offset = {}, double scale = 1);

  // Geometry
  /// What the node covers, in its own coordinates.
  [[nodiscard]] virtual Rect extent() const = 0;
  /// Before scaling.
  [[nodiscard]] Vec2 size() const { return extent().size(); }
  /// From the node's own coordinates to its parent's.
  [[nodiscard]] Transform transform() const;
  [[nodiscard]] Transform toStage() const;
  [[nodiscard]] Rect boundsOnStage() const { return toStage().apply(extent()); }

  // Time. All of it runs on the clock, whatever the game's own speed.
  Job after(double ms, std::function<void()> action);
  Job tween(Tween tween);
  /// Stops this node's tweens where they are, without completing them.
  void cancelTweens() { ++tweenGeneration_; }
  Job everyFrame(Task task);

  // Input. Adding a handler under a name that the node already has changes nothing.
  void onTap(std::string_view name, TapHandler handler) { taps_.add(name, std::move(handler)); }
  void offTap(std::string_view name) { taps_.remove(name); }
  void onTouch(std::string_view name, TouchHandler handler) {
    touches_.add(name, std::move(handler));
  }
  void offTouch(std::string_view name) { touches_.remove(name); }
  /// Lets no tap or touch through to what lies behind.
  void swallowInput();
  /// Gets all later events of this touch, until it ends.
  void takeFocus(const Touch& touch);
  /// While it is off, input passes through the node and its children as if they were not there.
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  [[nodiscard]] bool isInputEnabled() const { return inputEnabled_; }
  [[nodiscard]] const Handlers<TapHandler>& tapHandlers() const { return taps_; }
  [[nodiscard]] const Handlers<TouchHandler>& touchHandlers() const { return touches_; }

  // For those who walk the tree
  [[nodiscard]] bool isShown() const { return visible_ && alpha_ > 0; }
  [[nodiscard]] const std::optional<Rect>& clip() const { return clip_; }
  [[nodiscard]] virtual const Group* asGroup() const { return nullptr; }
  /// Whether a point in the node's own coordinates is on it.
  [[nodiscard]] virtual bool covers(Vec2 point) const { return extent().contains(point); }
  void draw(const Pen& parentPen) const;

 protected:
  virtual void paint(const Pen& pen) const = 0;
  /// The rectangle of which the anchor is a share.
  [[nodiscard]] virtual Rect anchorBox() const { return extent(); }

 private:
  friend class Group;

  void expireTree();

  Stage& stage_;
  Group* parent_ = nullptr;
  Vec2 position_;
  Vec2 scale_{1, 1};
  double alpha_ = 1;
  bool visible_ = true;
  bool inputEnabled_ = true;
  unsigned tweenGeneration_ = 0;
  std::optional<Vec2> anchor_;
  std::optional<Rect> clip_;
  Handlers<TapHandler> taps_;
  Handlers<TouchHandler> touches_;
};

}  // namespace engine
