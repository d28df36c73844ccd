#include "decoded_pixels.h"

#include <SDL_image.h>

#include <atomic>

namespace {

/// Global, because the linker's wrapper below can be given no context. The decoders' threads add
/// to it.
std::atomic<std::int64_t> decoded{0};

}  // namespace

extern "C" {

decltype(IMG_Load) __real_IMG_Load;

SDL_Surface* __wrap_IMG_Load(const char* file) {
  SDL_Surface* surface = __real_IMG_Load(file);
  if (surface) decoded += static_cast<std::int64_t>(surface->w) * surface->h;
  return surface;
}
}

namespace bench {

std::int64_t decodedPixels() {
  return decoded.load();
}

}  // namespace bench
