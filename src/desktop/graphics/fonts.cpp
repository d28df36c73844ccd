#include "desktop/graphics/fonts.h"

#include "engine/core/asset_error.h"

namespace desktop {
namespace {

/// Large, so that whole pixels measure finely.
constexpr int kRulerSize = 200;
/// At this resolution a point is a quarter of a pixel.
constexpr unsigned kQuarterPixelDpi = 18;

Owned<TTF_Font, TTF_CloseFont> open(const std::filesystem::path& file) {
  Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(file.c_str(), kRulerSize));
  if (!font) throw sdlError<engine::AssetError>("cannot load " + file.string());
  // Glyphs at fractional places make a text's width proportional to its size.
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

}  // namespace

Fonts::Library::Library() {
  if (TTF_Init() != 0) throw sdlError("cannot start the font library");
}

Fonts::Face::Face(const std::filesystem::path& file) : ruler(open(file)), brush(open(file)) {}

Fonts::Fonts(const std::filesystem::path& folder)
    : faces_{Face(folder / "mailraystuff.ttf"), Face(folder / "system-bold.ttf")} {}

engine::Vec2 Fonts::measure(engine::Font font, const std::string& text) const {
  TTF_Font* ruler = faces_[static_cast<std::size_t>(font)].ruler.get();
  int width = 0;
  TTF_SizeUTF8(ruler, text.c_str(), &width, nullptr);
  return engine::Vec2{static_cast<double>(width), static_cast<double>(TTF_FontHeight(ruler))} /
         kRulerSize;
}

Surface Fonts::rasterise(engine::Font font, int quarterPixels, const std::string& text) {
  TTF_Font* brush = faces_[static_cast<std::size_t>(font)].brush.get();
  if (TTF_SetFontSizeDPI(brush, quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi) != 0) return {};
  return Surface(TTF_RenderUTF8_Blended(brush, text.c_str(), {255, 255, 255, 255}));
}

}  // namespace desktop
