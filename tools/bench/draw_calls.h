#pragma once

#include <SDL.h>

#include <functional>
#include <span>

namespace bench {

/// Is told of the calls that draw, as the game makes them to SDL's renderer.
class DrawListener {
 public:
  /// None for the whole output.
  virtual void clip(const SDL_Rect* rect) = 0;
  /// Without indices, each three vertices make a triangle.
  virtual void triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                         std::span<const int> indices) = 0;

 protected:
  DrawListener() = default;
  DrawListener(const DrawListener&) = default;
  DrawListener& operator=(const DrawListener&) = default;
  ~DrawListener() = default;
};

/// While `work` runs, tells `listener`, and no other, of each call that it makes.
void listen(DrawListener& listener, const std::function<void()>& work);

/// SDL's own calls, which no listener hears.
int setClipUnheard(SDL_Renderer& renderer, const SDL_Rect* rect);
int drawUnheard(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);

}  // namespace bench
