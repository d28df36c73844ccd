#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/display/node.h"

namespace engine {

struct Stroke {
  double width = 0;
  Color color;
};

/// A rectangle, with rounded corners if it is given a radius.
class Rectangle : public Node {
 public:
  Rectangle(Stage& stage, Vec2 size, Color fill, double cornerRadius = 0)
      : Node(stage), size_(size), fill_(fill), cornerRadius_(cornerRadius) {}

  void setSize(Vec2 size) { size_ = size; }
  [[nodiscard]] Color fill() const { return fill_; }
  void setFill(Color fill) { fill_ = fill; }
  /// The stroke is centred on the outline.
  void setStroke(const Stroke& stroke) { stroke_ = stroke; }

  [[nodiscard]] Rect extent() const override { return Rect::around({}, size_); }

 protected:
  void paint(const Pen& pen) const override;

 private:
  Vec2 size_;
  Color fill_;
  double cornerRadius_;
  Stroke stroke_;
};

class Circle : public Rectangle {
 public:
  Circle(Stage& stage, double radius, Color fill)
      : Rectangle(stage, uniform(2 * radius), fill, radius) {}

  [[nodiscard]] double radius() const { return size().x / 2; }
  [[nodiscard]] bool covers(Vec2 point) const override { return length(point) <= radius(); }
};

/// Straight segments from point to point, in the node's own coordinates.
class Line : public Node {
 public:
  Line(Stage& stage, Vec2 from, Vec2 to, const Stroke& stroke)
      : Node(stage), points_{from, to}, stroke_(stroke) {}

  void append(Vec2 point) { points_.push_back(point); }
  /// Starts again as a single segment.
  void setEnds(Vec2 from, Vec2 to) { points_ = {from, to}; }
  [[nodiscard]] const std::vector<Vec2>& points() const { return points_; }
  void setStroke(const Stroke& stroke) { stroke_ = stroke; }

  [[nodiscard]] Rect extent() const override;
  [[nodiscard]] bool covers(Vec2 /*point*/) const override { return false; }

 protected:
  void paint(const Pen& pen) const override;

 private:
  std::vector<Vec2> points_;
  Stroke stroke_;
};

}  // namespace engine
