/*
 * Moves ownership of nodes between groups, and measures and draws a group through its children. A
 * child enters by adopt and leaves by release, which keeps parent_ and children_ in step; removal
 * itself starts in Node::remove, which calls back into release.
 */
#include "engine/display/group.h"

#include <algorithm>
#include <optional>

namespace engine {

void Group::insert(Node& node) {
  if (node.isAlive()) adopt(node.parent_->release(node));
}

// Each remove() takes the last child out of children_. Once the group has expired so have its
// children, whose remove() does nothing, so without the isAlive() test the loop would not end.
void Group::removeChildren() {
  while (isAlive() && !children_.empty()) children_.back()->remove();
}

Rect Group::extent() const {
  std::optional<Rect> all;
  for (const auto& child : children_) {
    // A child without any size is skipped, or an empty group would stretch the result to its own
    // position.
    const Rect bounds = child->transform().apply(child->extent());
    if (bounds.size() != Vec2{}) all = all ? hull(*all, bounds) : bounds;
  }
  return all.value_or(Rect{});
}

void Group::paint(const Pen& pen) const {
  for (const auto& child : children_) child->draw(pen);
}

void Group::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // A node added to a removed group counts as removed too, and so do its descendants.
  if (!isAlive()) child->expireTree();
  children_.push_back(std::move(child));
}

std::unique_ptr<Node> Group::release(const Node& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  auto released = std::move(*found);
  children_.erase(found);
  return released;
}

}  // namespace engine
