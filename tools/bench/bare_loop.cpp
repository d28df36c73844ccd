/*
 * Records the clip and triangle calls of one run of `draw`, then replays them in the same order
 * through the unheard calls, which no listener is told of. Vertices and indices are copied, but
 * textures are bare pointers and must outlive the replay.
 */
#include "bare_loop.h"

namespace bench {

BareLoop::BareLoop(const std::function<void()>& draw) {
  listen(*this, draw);
}

void BareLoop::clip(const SDL_Rect* rect) {
  calls_.emplace_back(rect ? Clip(*rect) : std::nullopt);
}

void BareLoop::triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                         std::span<const int> indices) {
  SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
  // The mode belongs to the texture and may change between calls, so each call keeps its own.
  if (texture) SDL_GetTextureBlendMode(texture, &blendMode);
  calls_.emplace_back(Triangles{
      texture, blendMode, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

void BareLoop::draw(SDL_Renderer& renderer) const {
  SDL_RenderClear(&renderer);
  for (const Call& call : calls_) {
    if (const auto* clip = std::get_if<Clip>(&call)) {
      setClipUnheard(renderer, *clip ? &**clip : nullptr);
      continue;
    }
    const auto& [texture, blendMode, vertices, indices] = std::get<Triangles>(call);
    if (texture) SDL_SetTextureBlendMode(texture, blendMode);
    drawUnheard(renderer, texture, vertices, indices);
  }
  SDL_RenderPresent(&renderer);
}

}  // namespace bench
