#pragma once

#include <compare>
#include <map>
#include <string>

#include "desktop/graphics/fonts.h"

namespace desktop {

/// Keeps each line of text as a texture of its size on the screen, for as long as it is drawn.
class TextCache {
 public:
  struct Placed {
    /// Null when there is nothing to draw.
    SDL_Texture* texture = nullptr;
    engine::Rect target;
  };

  TextCache(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

  [[nodiscard]] Placed place(const engine::TextRun& run);
  void endFrame();

 private:
  struct Key {
    engine::Font font;
    int quarterPixels;
    std::string text;

    // clang-tidy 14 takes the zero that a defaulted comparison yields for a null pointer.
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
  };

  struct Entry {
    Texture texture;
    engine::Vec2 size;
    int idleFrames = 0;
  };

  [[nodiscard]] Entry rasterise(const Key& key);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  std::map<Key, Entry> entries_;
};

}  // namespace desktop
