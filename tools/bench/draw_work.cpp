/*
 * Adds up the triangles it is told of and the area of each within the clip rectangle in force, so
 * overlapping ones count again. The sums run on until `restart`.
 */
#include "draw_work.h"

#include "clipped_area.h"

namespace bench {

DrawWork::DrawWork(engine::Vec2 output)
    : screen_{{0, 0}, output}, screenArea_(output.x * output.y), window_(screen_) {}

void DrawWork::restart() {
  triangles_ = 0;
  area_ = 0;
}

void DrawWork::clip(const SDL_Rect* rect) {
  window_ = rect ? intersection(screen_,
                                engine::Rect::at(
                                    {static_cast<double>(rect->x), static_cast<double>(rect->y)},
                                    {static_cast<double>(rect->w), static_cast<double>(rect->h)}))
                 : screen_;
}

void DrawWork::triangles(SDL_Texture* /*texture*/, std::span<const SDL_Vertex> vertices,
                         std::span<const int> indices) {
  const auto corner = [&](std::size_t n) {
    const SDL_FPoint point =
        vertices[indices.empty() ? n : static_cast<std::size_t>(indices[n])].position;
    return engine::Vec2{point.x, point.y};
  };
  const std::size_t corners = indices.empty() ? vertices.size() : indices.size();
  // Leaves out an incomplete last triangle: 7 corners give those from 0 and 3, and 6 + 2 is not
  // below 7. Subtracting from `corners` instead would wrap below 2.
  for (std::size_t first = 0; first + 2 < corners; first += 3) {
    area_ += areaWithin({corner(first), corner(first + 1), corner(first + 2)}, window_);
    // Counted even where the window hides it all, as it was still sent.
    ++triangles_;
  }
}

}  // namespace bench
