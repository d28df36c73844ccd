/*
 * Turns rectangles, circles and lines into meshes in output pixels, since points, radii and widths
 * are transformed before tessellation.
 */
#include "engine/display/shapes.h"

#include <cstddef>

#include "engine/display/tessellation.h"

namespace engine {

void Rectangle::paint(const Pen& pen) const {
  // Measuring a transformed unit square gives the scale without its sign, so a mirrored node keeps
  // positive radii and stroke widths.
  const Vec2 scale = pen.transform.apply(Rect{{}, {1, 1}}).size();
  const RoundedBox box{pen.transform.apply(extent()), scale * cornerRadius_};
  if (box.rect.isEmpty()) return;
  Mesh mesh;
  // The fill goes in first, so that the outline lies over its inner half.
  if (fill_.a > 0) addFill(mesh, box, fill_.faded(pen.alpha));
  if (stroke_.width > 0)
    addOutline(mesh, box, scale * stroke_.width, stroke_.color.faded(pen.alpha));
  if (!mesh.indices.empty()) pen.renderer.draw(mesh);
}

Rect Line::extent() const {
  Rect all{points_.front(), points_.front()};
  for (const Vec2 point : points_) all = hull(all, {point, point});
  // Half the stroke lies outside the points. It also gives a horizontal line some height, without
  // which overlaps would reject it in paint.
  return all.grown(stroke_.width / 2);
}

void Line::paint(const Pen& pen) const {
  if (!overlaps(pen.transform.apply(extent()), pen.clip)) return;
  const double width = stroke_.width * std::abs(pen.transform.scale.y);
  Mesh mesh;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    addSegment(mesh, pen.transform.apply(points_[i - 1]), pen.transform.apply(points_[i]), width,
               stroke_.color.faded(pen.alpha));
  }
  if (!mesh.indices.empty()) pen.renderer.draw(mesh);
}

}  // namespace engine
