#pragma once

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <string>

#include "desktop/sdl.h"
#include "engine/ports/renderer.h"

namespace desktop {

/// Measures and rasterises text. It needs no window.
class Fonts {
 public:
  /// Throws engine::AssetError.
  explicit Fonts(const std::filesystem::path& folder);

  /// The width and the line height at size 1.
  [[nodiscard]] engine::Vec2 measure(engine::Font font, const std::string& text) const;
  /// White on clear, or null for a text with nothing to draw.
  [[nodiscard]] Surface rasterise(engine::Font font, int quarterPixels, const std::string& text);

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  /// Open twice, because changing a font's size throws away the glyphs that it has cached.
  struct Face {
    explicit Face(const std::filesystem::path& file);

    Owned<TTF_Font, TTF_CloseFont> ruler;
    Owned<TTF_Font, TTF_CloseFont> brush;
  };

  Library library_;
  std::array<Face, 2> faces_;
};

}  // namespace desktop
