#pragma once

#include <cstdint>

namespace bench {

/// The pixels of every picture that SDL_image has decoded so far, on any thread. The game decodes
/// its pictures with IMG_Load alone.
[[nodiscard]] std::int64_t decodedPixels();

}  // namespace bench
