#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/graphics/fonts.h"
#include "engine/ports/renderer.h"

namespace rojalia {

/// Decodes and draws nothing, but insists that files exist, measures with the real fonts and
/// masks, and notes what it is asked to draw.
class HeadlessRenderer : public engine::Renderer {
 public:
  struct Drawn {
    /// A picture's path, a line of text, or empty for a shape.
    std::string what;
    engine::Rect target;
    engine::Color color;
    engine::Rect clip;
  };

  HeadlessRenderer();

  /// Everything drawn since the last call, back to front.
  [[nodiscard]] std::vector<Drawn> takeDrawn();
  /// Whether a picture has been decoded ahead and is still held.
  [[nodiscard]] bool isPrepared(std::string_view path) const;

  [[nodiscard]] std::shared_ptr<engine::Image> image(std::string_view path) override;
  void prepare(std::span<const std::shared_ptr<engine::Image>> images, double scale) override;
  void releaseUnused() override;
  [[nodiscard]] engine::Rect maskWindow(std::string_view path) override;
  [[nodiscard]] engine::Vec2 measure(engine::Font font, std::string_view text) override;

  void setClip(const engine::Rect& clip) override { clip_ = clip; }
  void draw(const engine::ImageQuad& quad) override;
  void draw(const engine::TextRun& run) override;
  void draw(const engine::Mesh& mesh) override;

 private:
  struct NamedImage;

  desktop::Fonts fonts_;
  std::map<std::string, std::shared_ptr<NamedImage>, std::less<>> images_;
  std::map<std::string, engine::Rect, std::less<>> masks_;
  engine::Rect clip_;
  std::vector<Drawn> drawn_;
};

}  // namespace rojalia
