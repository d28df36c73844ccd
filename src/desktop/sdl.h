#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

/// Owns a handle of a C library.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// An error of the given kind that ends in SDL's reason for it.
template <class Error = std::runtime_error>
[[nodiscard]] Error sdlError(const std::string& what) {
  return Error(what + ": " + SDL_GetError());
}

}  // namespace desktop
