#include "bare_loop.h"

namespace {

/// Global, because the linker's wrappers below can be given no context.
std::vector<bench::BareLoop::Call>* recording = nullptr;

}  // namespace

extern "C" {

decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderSetClipRect) __real_SDL_RenderSetClipRect;

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                              const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
  if (recording) {
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    if (texture) SDL_GetTextureBlendMode(texture, &blendMode);
    recording->push_back(bench::BareLoop::Triangles{
        texture, blendMode, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
  }
  return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  if (recording) recording->push_back(rect ? bench::BareLoop::Clip(*rect) : std::nullopt);
  return __real_SDL_RenderSetClipRect(renderer, rect);
}
}

namespace bench {

BareLoop::BareLoop(const std::function<void()>& draw) {
  recording = &calls_;
  draw();
  recording = nullptr;
}

void BareLoop::draw(SDL_Renderer& renderer) const {
  SDL_RenderClear(&renderer);
  for (const Call& call : calls_) {
    if (const auto* clip = std::get_if<Clip>(&call)) {
      __real_SDL_RenderSetClipRect(&renderer, *clip ? &**clip : nullptr);
      continue;
    }
    const auto& [texture, blendMode, vertices, indices] = std::get<Triangles>(call);
    if (texture) SDL_SetTextureBlendMode(texture, blendMode);
    __real_SDL_RenderGeometry(&renderer, texture, vertices.data(),
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()));
  }
  SDL_RenderPresent(&renderer);
}

}  // namespace bench
