#pragma once

#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#include "desktop/graphics/bitmap.h"
#include "desktop/sdl.h"

namespace desktop {

/// A picture as textures of half the size each, so that it does not shimmer when drawn small.
/// Level 0 is the file's size. The levels finer than any asked for take no memory.
class Mipmap {
 public:
  struct Level {
    Texture texture;
    /// The share of the texture that the picture fills, since odd sizes are rounded up.
    engine::Vec2 coverage;
    bool opaque;
  };

  /// The work that needs no renderer, and may be done on any thread.
  struct Decoded {
    engine::Vec2 size;
    int first = 0;
    std::vector<Bitmap> levels;
  };

  /// `maxSide` is that of the renderer's largest texture.
  Mipmap(std::filesystem::path file, bool greyscale, int maxSide)
      : file_(std::move(file)), greyscale_(greyscale), maxSide_(maxSide) {}

  /// The level for drawing one pixel of the file on `scale` pixels of the screen.
  [[nodiscard]] static int levelFor(double scale);
  /// The same for drawing the whole picture `width` pixels wide, once some level is loaded.
  [[nodiscard]] int levelForWidth(double width) const;

  [[nodiscard]] bool isLoaded() const { return !levels_.empty(); }
  [[nodiscard]] bool has(int level) const { return isLoaded() && first_ <= level; }
  /// That level, or else the finest that is loaded.
  [[nodiscard]] const Level& nearest(int level) const;

  [[nodiscard]] Decoded decode(int first) const;
  [[nodiscard]] std::future<Decoded> decodeInBackground(int first) const;
  void upload(SDL_Renderer& renderer, const Decoded& decoded);

 private:
  std::filesystem::path file_;
  bool greyscale_;
  int maxSide_;
  engine::Vec2 size_;
  int first_ = 0;
  std::vector<Level> levels_;
};

}  // namespace desktop
