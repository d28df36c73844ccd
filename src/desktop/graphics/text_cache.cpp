/*
 * Turns runs of text into textures and says where to draw them. Placing a run looks up its key,
 * rasterises it on a miss and marks the entry as used; ending a frame ages the entries and drops
 * the idle ones. The map owns the textures, so a placed pointer is good only until its entry is
 * dropped.
 */
#include "desktop/graphics/text_cache.h"

#include <cmath>
#include <utility>

namespace desktop {
namespace {

// An entry goes at the 31st endFrame since it was last placed.
constexpr int kMaxIdleFrames = 30;
constexpr double kSmallestSize = 2;

}  // namespace

TextCache::Placed TextCache::place(const engine::TextRun& run) {
  // Also keeps the division by the height below away from zero.
  if (run.size.y < kSmallestSize) return {};
  // Heights are keyed in quarters of a pixel, so 12.2 and 12.3 both become 49 and share a texture.
  const Key key{run.font, static_cast<int>(std::lround(run.size.y * 4)), std::string(run.text)};
  auto found = entries_.find(key);
  // A failed rasterisation is kept too, as a null texture, and is not tried again while the run is
  // still being placed.
  if (found == entries_.end()) found = entries_.emplace(key, rasterise(key)).first;
  Entry& entry = found->second;
  entry.idleFrames = 0;

  // On whole pixels, where the texture is copied instead of blurred.
  const engine::Vec2 size{std::round(entry.size.x * run.size.x / run.size.y), entry.size.y};
  const engine::Vec2 corner = run.target.centre() - size / 2;
  return {entry.texture.get(),
          engine::Rect::at({std::round(corner.x), std::round(corner.y)}, size)};
}

void TextCache::endFrame() {
  for (auto& [key, entry] : entries_) ++entry.idleFrames;
  std::erase_if(entries_, [](const auto& pair) { return pair.second.idleFrames > kMaxIdleFrames; });
}

TextCache::Entry TextCache::rasterise(const Key& key) {
  const Surface surface = fonts_.rasterise(key.font, key.quarterPixels, key.text);
  if (!surface) return {};
  Texture texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), {static_cast<double>(surface->w), static_cast<double>(surface->h)}};
}

}  // namespace desktop
