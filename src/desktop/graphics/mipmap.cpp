#include "desktop/graphics/mipmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

constexpr int kCoarsest = 3;
/// A level serves until it would be enlarged by more than this.
constexpr double kMaxEnlargement = 1.15;

/// The finest level that a renderer whose textures are at most `maxSide` pixels can take.
int finestThatFits(engine::Vec2 size, int maxSide) {
  return std::max(0, static_cast<int>(std::ceil(std::log2(std::max(size.x, size.y) / maxSide))));
}

}  // namespace

int Mipmap::levelFor(double scale) {
  return static_cast<int>(std::clamp<double>(std::log2(kMaxEnlargement / scale), 0, kCoarsest));
}

int Mipmap::levelForWidth(double width) const {
  return std::max(levelFor(width / size_.x), finestThatFits(size_, maxSide_));
}

const Mipmap::Level& Mipmap::nearest(int level) const {
  return levels_[static_cast<std::size_t>(std::max(level - first_, 0))];
}

Mipmap::Decoded Mipmap::decode(int first) const {
  Decoded decoded;
  const auto halvings = [&](engine::Vec2 size) {
    decoded.size = size;
    decoded.first = std::max(first, finestThatFits(size, maxSide_));
    // Grey is taken from the whole picture.
    return greyscale_ ? 0 : decoded.first;
  };
  Bitmap bitmap = Bitmap::load(file_, halvings);
  if (greyscale_) {
    bitmap.desaturate();
    for (int level = 0; level < decoded.first; ++level) bitmap = bitmap.halved();
  }
  decoded.levels.push_back(std::move(bitmap));
  for (int level = decoded.first; level < kCoarsest; ++level)
    decoded.levels.push_back(decoded.levels.back().halved());
  for (Bitmap& level : decoded.levels) level.bleedEdges();
  return decoded;
}

std::future<Mipmap::Decoded> Mipmap::decodeInBackground(int first) const {
  return std::async(std::launch::async, [this, first] {
    // SDL frees its per-thread error text by itself only on threads that it has started.
    struct Cleanup {
      ~Cleanup() { SDL_TLSCleanup(); }
    } const cleanup;
    return decode(first);
  });
}

void Mipmap::upload(SDL_Renderer& renderer, const Decoded& decoded) {
  size_ = decoded.size;
  first_ = decoded.first;
  levels_.clear();
  double reduction = std::exp2(first_);
  for (const Bitmap& bitmap : decoded.levels) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      bitmap.width(), bitmap.height()));
    if (!texture) throw sdlError("cannot make a texture of " + file_.string());
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(0, 0), bitmap.pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    levels_.push_back({std::move(texture), size_ / (bitmap.size() * reduction), bitmap.isOpaque()});
    reduction *= 2;
  }
}

}  // namespace desktop
