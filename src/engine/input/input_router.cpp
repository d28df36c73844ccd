#include "engine/input/input_router.h"

#include <algorithm>
#include <vector>

#include "engine/display/group.h"

namespace engine {
namespace {

using Hits = std::vector<Handle<Node>>;

/// Adds the nodes under a point, front to back, each group after its children.
void collectHits(Node& node, Vec2 pointInParent, Hits& hits) {
  if (!node.isShown() || !node.isInputEnabled()) return;
  const Transform transform = node.transform();
  if (!transform.isInvertible()) return;
  const Vec2 point = transform.revert(pointInParent);
  if (const auto& clip = node.clip(); clip && !clip->contains(point)) return;

  if (const Group* group = node.asGroup()) {
    const auto before = hits.size();
    const auto& children = group->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      collectHits(**child, point, hits);
    if (hits.size() > before) hits.emplace_back(node);
  } else if (node.covers(point)) {
    hits.emplace_back(node);
  }
}

Hits hitsAt(Node& root, Vec2 point) {
  Hits hits;
  collectHits(root, point, hits);
  return hits;
}

/// An earlier handler of the same event may have removed the node, or opened an overlay over it.
bool stillListens(const Handle<Node>& handle) {
  for (const Node* node = handle.get(); node; node = node->parent()) {
    if (!node->isInputEnabled()) return false;
  }
  return static_cast<bool>(handle);
}

bool offerTouch(const Node& node, const Touch& touch) {
  bool handled = false;
  // A copy, since handlers may detach themselves.
  for (const auto& [name, handler] : Handlers(node.touchHandlers())) handled |= handler(touch);
  return handled;
}

struct PendingTap {
  Handle<Node> target;
  Handlers<TapHandler> handlers;
};

PendingTap findTap(Node& root, Vec2 point) {
  for (const Handle<Node>& hit : hitsAt(root, point)) {
    if (!hit->tapHandlers().empty()) return {hit, hit->tapHandlers()};
  }
  return {};
}

}  // namespace

void InputRouter::touch(int id, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::Began) {
    fingers_.erase(id);
    if (multitouch_ || fingers_.empty()) fingers_[id].start = position;
  }
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;

  if (distance(found->second.start, position) > kTapSlop) {
    // The finger that stays put in a pinch is not tapping either.
    for (auto& [other, finger] : fingers_) finger.mayTap = false;
  }
  const Finger finger = found->second;
  const Touch touch{id, phase, position, finger.start};
  if (touch.isOver()) fingers_.erase(found);

  // Found first, so that a tap never lands on what the end of its own touch has put there.
  const bool tapped = phase == TouchPhase::Ended && finger.mayTap;
  const PendingTap tap = tapped ? findTap(root_, position) : PendingTap{};
  deliver(touch, finger.focus);
  if (stillListens(tap.target)) {
    for (const auto& [name, handler] : tap.handlers) handler();
  }
}

void InputRouter::setFocus(int id, Node& node) {
  if (const auto found = fingers_.find(id); found != fingers_.end()) found->second.focus = node;
}

void InputRouter::deliver(const Touch& touch, const Handle<Node>& focus) {
  if (focus) {
    offerTouch(*focus, touch);
    return;
  }
  for (const Handle<Node>& hit : hitsAt(root_, touch.position)) {
    if (stillListens(hit) && offerTouch(*hit, touch)) return;
  }
}

}  // namespace engine
