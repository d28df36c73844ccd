#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

namespace bench {

/// The triangles of one frame, to be sent to SDL again with nothing of the game in between.
class BareLoop {
 public:
  struct Call {
    SDL_Texture* texture;
    SDL_BlendMode blendMode;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  /// Keeps all that `draw` sends to SDL.
  explicit BareLoop(const std::function<void()>& draw);

  void draw(SDL_Renderer& renderer) const;

 private:
  std::vector<Call> calls_;
};

}  // namespace bench
