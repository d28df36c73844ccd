/*
 * Answers the renderer's calls without painting: an image is little more than its path, while text
 * sizes and mask windows come from the real fonts and files. Each draw call becomes a record that
 * carries the clip set at that moment, and the records gather until takeDrawn empties the list.
 * Images and mask windows are cached by path.
 */
#include "support/headless_renderer.h"

#include <utility>

#include "desktop/graphics/bitmap.h"
#include "support/files.h"

namespace rojalia {

struct HeadlessRenderer::NamedImage : engine::Image {
  explicit NamedImage(std::string_view file) : name(file) { requireAsset(file); }

  [[nodiscard]] const std::string& path() const override { return name; }

  std::string name;
  bool prepared = false;
};

HeadlessRenderer::HeadlessRenderer() : fonts_(dataFolder().fonts()) {}

std::vector<HeadlessRenderer::Drawn> HeadlessRenderer::takeDrawn() {
  return std::exchange(drawn_, {});
}

bool HeadlessRenderer::isPrepared(std::string_view path) const {
  const auto found = images_.find(path);
  return found != images_.end() && found->second->prepared;
}

std::shared_ptr<engine::Image> HeadlessRenderer::image(std::string_view path) {
  if (const auto found = images_.find(path); found != images_.end()) return found->second;
  // The image is made before it is stored, so a missing file throws and leaves no entry behind.
  return images_.emplace(path, std::make_shared<NamedImage>(path)).first->second;
}

void HeadlessRenderer::prepare(std::span<const std::shared_ptr<engine::Image>> images,
                               double /*scale*/) {
  // Throws for a path that has no entry in the cache.
  for (const auto& image : images) images_.at(image->path())->prepared = true;
}

void HeadlessRenderer::releaseUnused() {
  // A count of 1 means that only this map still holds the image. Its prepared mark goes with it,
  // so the same path starts unprepared when asked for again.
  std::erase_if(images_, [](const auto& pair) { return pair.second.use_count() == 1; });
}

engine::Rect HeadlessRenderer::maskWindow(std::string_view path) {
  if (const auto found = masks_.find(path); found != masks_.end()) return found->second;
  return masks_.emplace(path, desktop::Bitmap::load(assetsFolder() / path).lightArea())
      .first->second;
}

engine::Vec2 HeadlessRenderer::measure(engine::Font font, std::string_view text) {
  return fonts_.measure(font, std::string(text));
}

void HeadlessRenderer::draw(const engine::ImageQuad& quad) {
  drawn_.push_back({quad.image.path(), quad.target, quad.tint, clip_});
}

void HeadlessRenderer::draw(const engine::TextRun& run) {
  drawn_.push_back({std::string(run.text), run.target, run.color, clip_});
}

void HeadlessRenderer::draw(const engine::Mesh& mesh) {
  // The bounds grow from the first vertex, so a mesh needs at least one. Starting from an empty
  // rectangle would draw in the origin: (10, 20), (30, 5) and (15, 40) must give (10, 5) to (30,
  // 40).
  const auto& [corner, color] = mesh.vertices.front();
  engine::Rect bounds{corner, corner};
  for (const auto& vertex : mesh.vertices)
    bounds = hull(bounds, {vertex.position, vertex.position});
  drawn_.push_back({"", bounds, color, clip_});
}

}  // namespace rojalia
