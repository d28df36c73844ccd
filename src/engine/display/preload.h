#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/display/stage.h"

namespace engine {

/// Decoded pictures, which stay in memory for as long as this is kept.
using Preloaded = std::vector<std::shared_ptr<Image>>;

/// Decodes pictures now, so that showing them later does not hold up a frame. `scale` is the
/// one at which they will first be shown, in content units to one of their pixels.
[[nodiscard]] Preloaded preload(Stage& stage, std::span<const std::string> paths, double scale);

}  // namespace engine
