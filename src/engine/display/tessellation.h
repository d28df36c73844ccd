#pragma once

#include "engine/ports/renderer.h"

namespace engine {

// Shapes as triangles, in pixels. Every edge fades out over one pixel, which makes it smooth.

/// A rectangle whose corners are quarters of an ellipse.
struct RoundedBox {
  Rect rect;
  Vec2 radii;
};

void addFill(Mesh& mesh, const RoundedBox& box, Color color);
/// `width` is that of the upright sides and of the level ones.
void addOutline(Mesh& mesh, const RoundedBox& box, Vec2 width, Color color);
void addSegment(Mesh& mesh, Vec2 from, Vec2 to, double width, Color color);

}  // namespace engine
