/*
 * Pictures are decoded into one fixed layout of four bytes a pixel, and then shrunk or altered in
 * memory. load() decodes with SDL_image and either copies the result through converted() or halves
 * it straight from the decoder's buffer. All shrinking goes through halve(), which reads either
 * source by way of Pixels and blends each block of four with average(). The other methods work on
 * the finished pixels in place or only scan them.
 */
#include "desktop/graphics/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "desktop/sdl.h"
#include "engine/core/asset_error.h"

namespace desktop {
namespace {

constexpr std::uint8_t kOpaque = 255;

std::uint8_t byte(int value) {
  return static_cast<std::uint8_t>(value);
}

std::uint8_t luminance(Rgba pixel) {
  // The weights add up to 256, so the shift by 8 maps white to exactly 255. Alpha plays no part.
  return byte((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

/// Each colour counts by its alpha, so that the colour of clear pixels never shows.
Rgba average(Rgba p, Rgba q, Rgba r, Rgba s) {
  const int alpha = p.a + q.a + r.a + s.a;
  if (alpha == 0) return {};
  // Four opaque pixels need no weighting, so a plain rounded mean does.
  if (alpha == 4 * kOpaque) {
    const auto mix = [&](std::uint8_t Rgba::*c) {
      return byte((p.*c + q.*c + r.*c + s.*c + 2) / 4);
    };
    return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), kOpaque};
  }
  const auto mix = [&](std::uint8_t Rgba::*c) {
    // For one opaque pixel of red 200 beside three clear ones this gives 200 * 255 / 255 = 200,
    // undimmed, and the alpha becomes (255 + 2) / 4 = 64.
    return byte((p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a) / alpha);
  };
  return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), byte((alpha + 2) / 4)};
}

/// The pixels of a picture in memory, rows `stride` pixels apart.
struct Pixels {
  // Borrowed: the picture must outlive this view.
  const Rgba* first;
  int width;
  int height;
  std::size_t stride;

  [[nodiscard]] const Rgba* row(int y) const {
    return first + static_cast<std::size_t>(y) * stride;
  }
};

/// Half as wide and high, rounded up.
Bitmap halve(const Pixels& pixels) {
  Bitmap half((pixels.width + 1) / 2, (pixels.height + 1) / 2);
  for (int y = 0; y < half.height(); ++y) {
    const Rgba* upper = pixels.row(2 * y);
    // An odd last row or column is paired with itself. Of a width of 5, the third output pixel
    // averages column 4 twice.
    const Rgba* lower = pixels.row(std::min(2 * y + 1, pixels.height - 1));
    Rgba* out = &half.at(0, y);
    for (int x = 0; x < half.width(); ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, pixels.width - 1);
      out[x] = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

/// A copy in our own layout.
Bitmap converted(SDL_Surface& decoded, const std::filesystem::path& file) {
  Bitmap bitmap(decoded.w, decoded.h);
  // This surface wraps the bitmap's own memory, so the blit below writes straight into it.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.at(0, 0), bitmap.width(),
                                                        bitmap.height(), 32, bitmap.pitch(),
                                                        SDL_PIXELFORMAT_RGBA32));
  // Without this, a source with alpha would be blended onto the empty bitmap instead of copied.
  SDL_SetSurfaceBlendMode(&decoded, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(&decoded, nullptr, view.get(), nullptr) != 0) {
    throw sdlError<engine::AssetError>("cannot convert " + file.string());
  }
  return bitmap;
}

}  // namespace

// index(0, height) is width * height, the number of pixels. It reads width_, which must therefore
// stay declared before pixels_. The pixels start out clear.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(index(0, height)) {}

Bitmap Bitmap::load(const std::filesystem::path& file, const Halvings& halvings) {
  const Surface decoded(IMG_Load(file.c_str()));
  if (!decoded) throw sdlError<engine::AssetError>("cannot load " + file.string());
  // The callback runs once, with the file's full size, before any halving.
  int left =
      halvings ? halvings({static_cast<double>(decoded->w), static_cast<double>(decoded->h)}) : 0;

  Bitmap bitmap = [&] {
    // Most files decode to our own layout, and the first halving can read them where they are.
    if (left == 0 || decoded->format->format != SDL_PIXELFORMAT_RGBA32)
      return converted(*decoded, file);
    --left;
    // SDL counts the pitch in bytes and may pad rows, hence a stride in pixels apart from the
    // width.
    return halve({static_cast<const Rgba*>(decoded->pixels), decoded->w, decoded->h,
                  static_cast<std::size_t>(decoded->pitch) / sizeof(Rgba)});
  }();
  for (; left > 0; --left) bitmap = bitmap.halved();
  return bitmap;
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](Rgba pixel) { return pixel.a == kOpaque; });
}

Bitmap Bitmap::halved() const {
  return halve({pixels_.data(), width_, height_, static_cast<std::size_t>(width_)});
}

// Works in place. A filled pixel keeps alpha 0, so it never serves as a source for the next one,
// and the colour spreads by one pixel only. Direct neighbours are preferred to diagonal ones.
void Bitmap::bleedEdges() {
  for (int y = 0; y < height_; ++y) {
    const Rgba* above = &at(0, std::max(y - 1, 0));
    const Rgba* below = &at(0, std::min(y + 1, height_ - 1));
    Rgba* row = &at(0, y);
    for (int x = 0; x < width_; ++x) {
      if (row[x].a != 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, width_ - 1);
      // Most clear pixels lie far from any edge.
      if ((row[left].a | row[right].a | above[x].a | below[x].a | above[left].a | above[right].a |
           below[left].a | below[right].a) == 0)
        continue;
      for (const Rgba near : {row[left], row[right], above[x], below[x], above[left], above[right],
                              below[left], below[right]}) {
        if (near.a == 0) continue;
        row[x] = {near.r, near.g, near.b, 0};
        break;
      }
    }
  }
}

void Bitmap::desaturate() {
  for (Rgba& pixel : pixels_) pixel.r = pixel.g = pixel.b = luminance(pixel);
}

engine::Rect Bitmap::lightArea() const {
  std::optional<engine::Rect> area;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // A luminance of 127 or more counts as light.
      if (luminance(at(x, y)) < kOpaque / 2) continue;
      const engine::Vec2 corner{static_cast<double>(x), static_cast<double>(y)};
      // Measured from the centre: in a picture of 4 by 4, pixel (0, 0) covers the square from (-2,
      // -2) to (-1, -1).
      const auto pixel = engine::Rect::at(corner - size() / 2, {1, 1});
      area = hull(area.value_or(pixel), pixel);
    }
  }
  // A picture with no light pixel gives a default rectangle.
  return area.value_or(engine::Rect{});
}

}  // namespace desktop
