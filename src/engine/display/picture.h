#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/node.h"
#include "engine/ports/renderer.h"

namespace engine {

/// A picture file stretched to a size. The two make a good constant.
struct SizedPicture {
  std::string_view path;
  Vec2 size;
};

class Picture : public Node {
 public:
  Picture(Stage& stage, std::string_view path, Vec2 size);
  Picture(Stage& stage, const SizedPicture& picture) : Picture(stage, picture.path, picture.size) {}

  [[nodiscard]] const std::string& path() const { return image_->path(); }
  /// Multiplies the picture's colours.
  void setTint(Color tint) { tint_ = tint; }
  [[nodiscard]] bool isGreyscale() const { return greyscale_; }
  void setGreyscale(bool greyscale) { greyscale_ = greyscale; }

  [[nodiscard]] Rect extent() const override { return Rect::around({}, size_); }

 protected:
  void paint(const Pen& pen) const override;

 private:
  std::shared_ptr<Image> image_;
  Vec2 size_;
  Color tint_;
  bool greyscale_ = false;
};

}  // namespace engine
