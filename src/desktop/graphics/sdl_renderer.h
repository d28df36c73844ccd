#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/data_folder.h"
#include "desktop/graphics/fonts.h"
#include "desktop/graphics/mipmap.h"
#include "desktop/graphics/text_cache.h"
#include "engine/ports/renderer.h"

namespace desktop {

/// Draws with SDL's 2D renderer, using nothing that its software back end lacks.
class SdlRenderer : public engine::Renderer {
 public:
  /// On a screen with two or more pixels to a content unit, "name@2x.png" replaces "name.png".
  SdlRenderer(SDL_Renderer& renderer, const DataFolder& data, double pixelsPerUnit);

  /// Clears the output to black.
  void beginFrame();
  void present();

  [[nodiscard]] std::shared_ptr<engine::Image> image(std::string_view path) override;
  void prepare(std::span<const std::shared_ptr<engine::Image>> images, double scale) override;
  void releaseUnused() override;
  [[nodiscard]] engine::Rect maskWindow(std::string_view path) override;
  [[nodiscard]] engine::Vec2 measure(engine::Font font, std::string_view text) override;

  void setClip(const engine::Rect& clip) override;
  void draw(const engine::ImageQuad& quad) override;
  void draw(const engine::TextRun& run) override;
  void draw(const engine::Mesh& mesh) override;

 private:
  struct Decoding {
    Mipmap* mipmap;
    std::future<Mipmap::Decoded> result;
  };

  /// Without a graphics card, the first drawing of each kind of texture builds a program for it
  /// and holds up its frame by some 80 ms: amid a battle, when its first small picture with sides
  /// of a power of two comes on. So each kind that the game draws is drawn once here, where the
  /// first frame's clearing hides it.
  void drawEveryKindOnce();
  /// Waits for the oldest.
  void finishDecoding();
  /// Waits for whichever is done first, so that no thread stands idle behind a large picture.
  void finishSoonest();
  [[nodiscard]] std::filesystem::path locate(std::string_view path) const;
  void drawQuad(SDL_Texture& texture, const engine::Rect& source, const engine::Rect& target,
                engine::Color color);

  SDL_Renderer& renderer_;
  std::filesystem::path assets_;
  bool highResolution_;
  int maxTextureSide_;
  Fonts fonts_;
  TextCache texts_;
  std::map<std::string, std::shared_ptr<engine::Image>, std::less<>> images_;
  std::map<std::string, engine::Rect, std::less<>> masks_;
  /// After the pictures, so that the threads have ended before those are freed.
  std::deque<Decoding> decoding_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace desktop
