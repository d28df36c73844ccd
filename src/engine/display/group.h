#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/display/node.h"

namespace engine {

/// Owns its children and draws them in order, the last in front. Widgets derive from it.
class Group : public Node {
 public:
  using Node::Node;

  /// Makes a T(stage, args...) as the frontmost child.
  template <class T = Group, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(stage(), std::forward<Args>(args)...);
    T& added = *child;
    adopt(std::move(child));
    return added;
  }

  template <class T = Group, class... Args>
  T& place(const Placement& placement, Args&&... args) {
    T& added = add<T>(std::forward<Args>(args)...);
    added.setPlacement(placement);
    return added;
  }

  /// Moves a node from its group to the front of this one. It keeps its coordinates.
  void insert(Node& node);
  void removeChildren();

  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  [[nodiscard]] Rect extent() const override;
  [[nodiscard]] const Group* asGroup() const final { return this; }

 protected:
  void paint(const Pen& pen) const final;

 private:
  friend class Node;

  void adopt(std::unique_ptr<Node> child);
  [[nodiscard]] std::unique_ptr<Node> release(const Node& child);

  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace engine
