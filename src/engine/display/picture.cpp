/*
 * Draws an image, fetched from the renderer by path at construction, as one quad centred on the
 * node's origin.
 */
#include "engine/display/picture.h"

#include "engine/display/stage.h"

namespace engine {

Picture::Picture(Stage& stage, std::string_view path, Vec2 size)
    : Node(stage), image_(stage.renderer().image(path)), size_(size) {}

void Picture::paint(const Pen& pen) const {
  constexpr Rect kWhole{{0, 0}, {1, 1}};
  const Rect target = pen.transform.apply(extent());
  // Skips the draw call for pictures wholly outside the clip.
  if (!overlaps(target, pen.clip)) return;
  pen.renderer.draw(ImageQuad{*image_, kWhole, target, tint_.faded(pen.alpha), greyscale_});
}

}  // namespace engine
