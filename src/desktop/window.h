#pragma once

#include <filesystem>

#include "desktop/sdl.h"
#include "engine/core/rect.h"

namespace desktop {

/// The largest size within `pixels` whose shape is between 4:3 and 16:9, as the game is laid out.
[[nodiscard]] engine::Vec2 playableSize(engine::Vec2 pixels);
/// The largest centred rectangle of `output` that has the shape of `screen`.
[[nodiscard]] engine::Rect letterbox(engine::Vec2 output, engine::Vec2 screen);

class Window {
 public:
  Window(int width, int height, bool fullscreen);

  /// Throws engine::AssetError.
  void showIcon(const std::filesystem::path& picture);

  [[nodiscard]] SDL_Window& handle() const { return *window_; }
  [[nodiscard]] SDL_Renderer& renderer() const { return *renderer_; }
  /// The size of the device that the window stands in for. Resizing only scales the picture.
  [[nodiscard]] engine::Vec2 devicePixels() const { return devicePixels_; }
  /// In pixels.
  [[nodiscard]] engine::Vec2 outputSize() const;
  /// In the units of mouse events, which are larger than pixels on a dense display.
  [[nodiscard]] engine::Vec2 size() const;
  /// Where the picture goes, in pixels.
  [[nodiscard]] engine::Rect viewport() const { return letterbox(outputSize(), devicePixels_); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  engine::Vec2 devicePixels_;
};

}  // namespace desktop
