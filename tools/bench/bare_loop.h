#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "draw_calls.h"

namespace bench {

/// The triangles of one frame, to be sent to SDL again with nothing of the game in between.
class BareLoop final : private DrawListener {
 public:
  /// Keeps all that `draw` sends to SDL.
  explicit BareLoop(const std::function<void()>& draw);

  void draw(SDL_Renderer& renderer) const;

 private:
  struct Triangles {
    SDL_Texture* texture;
    SDL_BlendMode blendMode;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  /// None for the whole output.
  using Clip = std::optional<SDL_Rect>;
  using Call = std::variant<Triangles, Clip>;

  void clip(const SDL_Rect* rect) override;
  void triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices) override;

  std::vector<Call> calls_;
};

}  // namespace bench
