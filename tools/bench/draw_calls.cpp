/*
 * Stands between the program and two of SDL's calls: the `__wrap_` functions tell the current
 * listener, then pass the call on unchanged, while the unheard functions go straight to SDL. The
 * listener is a plain global without a lock, so `listen` and the drawing belong on one thread.
 */
#include "draw_calls.h"

#include <utility>

namespace {

/// Global, because the linker's wrappers below can be given no context.
bench::DrawListener* listening = nullptr;

}  // namespace

extern "C" {

// The linker's wrap option binds the `__real_` names to SDL's own functions, so they are declared
// here but need no definition.
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderSetClipRect) __real_SDL_RenderSetClipRect;

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                              const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
  // Calls without vertices go untold, but still reach SDL, whose result the caller gets.
  if (listening && vertices && vertexCount > 0) {
    listening->triangles(texture, {vertices, static_cast<std::size_t>(vertexCount)},
                         indices && indexCount > 0
                             ? std::span{indices, static_cast<std::size_t>(indexCount)}
                             : std::span<const int>{});
  }
  return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  if (listening) listening->clip(rect);
  return __real_SDL_RenderSetClipRect(renderer, rect);
}
}

namespace bench {

void listen(DrawListener& listener, const std::function<void()>& work) {
  struct Listening {
    // Puts back the earlier listener rather than none, so that calls to `listen` can nest, and
    // does so even if `work` throws.
    explicit Listening(DrawListener& listener) : before(std::exchange(listening, &listener)) {}
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { listening = before; }
    DrawListener* before;
  };
  const Listening scope(listener);
  work();
}

int setClipUnheard(SDL_Renderer& renderer, const SDL_Rect* rect) {
  return __real_SDL_RenderSetClipRect(&renderer, rect);
}

int drawUnheard(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices) {
  return __real_SDL_RenderGeometry(
      &renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
      indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

}  // namespace bench
