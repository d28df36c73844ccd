#pragma once

#include "draw_calls.h"
#include "engine/core/rect.h"

namespace bench {

/// What the drawing of a frame asks of the rasteriser, whatever does the rasterising: the
/// triangles sent, and the area that they cover, each on its own, in screens.
class DrawWork final : public DrawListener {
 public:
  /// `output` is in pixels, as the clip rectangles are.
  explicit DrawWork(engine::Vec2 output);

  /// Counts anew, keeping the clip rectangle that is in force.
  void restart();

  [[nodiscard]] int triangleCount() const { return triangles_; }
  [[nodiscard]] double screens() const { return area_ / screenArea_; }

  void clip(const SDL_Rect* rect) override;
  void triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices) override;

 private:
  engine::Rect screen_;
  double screenArea_;
  engine::Rect window_;
  int triangles_ = 0;
  double area_ = 0;
};

}  // namespace bench
