#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/rect.h"

namespace desktop {

struct Rgba {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  std::uint8_t a;

  bool operator==(const Rgba&) const = default;
};

/// A picture in memory, with straight alpha.
class Bitmap {
 public:
  /// How many times to halve a picture of this size as it is read.
  using Halvings = std::function<int(engine::Vec2 size)>;

  Bitmap(int width, int height);
  /// Throws engine::AssetError. A picture read smaller is halved without a whole copy of it.
  [[nodiscard]] static Bitmap load(const std::filesystem::path& file,
                                   const Halvings& halvings = {});

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] engine::Vec2 size() const {
    return {static_cast<double>(width_), static_cast<double>(height_)};
  }
  [[nodiscard]] int pitch() const { return width_ * static_cast<int>(sizeof(Rgba)); }
  [[nodiscard]] Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  [[nodiscard]] const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }
  [[nodiscard]] bool isOpaque() const;

  /// Half as wide and high, rounded up.
  [[nodiscard]] Bitmap halved() const;
  /// Gives the clear pixels round a cut-out its colour. Filtering mixes them in, and would
  /// otherwise draw a dark fringe.
  void bleedEdges();
  void desaturate();
  /// The bounds of the light pixels, from the picture's centre.
  [[nodiscard]] engine::Rect lightArea() const;

 private:
  [[nodiscard]] std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace desktop
