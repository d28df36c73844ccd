#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace bench {

/// The triangles of one frame, to be sent to SDL again with nothing of the game in between.
class BareLoop {
 public:
  struct Triangles {
    SDL_Texture* texture;
    SDL_BlendMode blendMode;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  /// None for the whole output.
  using Clip = std::optional<SDL_Rect>;
  using Call = std::variant<Triangles, Clip>;

  /// Keeps all that `draw` sends to SDL.
  explicit BareLoop(const std::function<void()>& draw);

  void draw(SDL_Renderer& renderer) const;

 private:
  std::vector<Call> calls_;
};

}  // namespace bench
