/*
 * Fetches images by path and has the renderer prepare them at their size on the device.
 */
#include "engine/display/preload.h"

namespace engine {

Preloaded preload(Stage& stage, std::span<const std::string> paths, double scale) {
  Preloaded images;
  for (const std::string& path : paths) images.push_back(stage.renderer().image(path));
  // Scale 0.5 at 3 pixels per unit prepares for 1.5.
  stage.renderer().prepare(images, scale * stage.screen().pixelsPerUnit());
  return images;
}

}  // namespace engine
