/*
 * Opens the SDL window and its renderer, and works out how much of an output the game may fill.
 * The display's mode is read first, for the full-screen size and the choice of vertical sync; the
 * output can be measured only once the renderer exists. Two plain functions do the fitting: one
 * limits the shape of a display, the other centres a screen in an output.
 */
#include "desktop/window.h"

#include <algorithm>
#include <cmath>

#include "desktop/graphics/bitmap.h"
#include "game/common/config.h"

namespace desktop {
namespace {

using engine::Vec2;

constexpr double kNarrowest = 4.0 / 3;
constexpr double kWidest = 16.0 / 9;

Vec2 rounded(Vec2 v) {
  return {std::round(v.x), std::round(v.y)};
}

}  // namespace

// Cuts the longer side until the shape lies between 4:3 and 16:9: 2000x1000 becomes 1778x1000, and
// 1000x1000 becomes 1000x750.
Vec2 playableSize(Vec2 pixels) {
  return rounded(
      {std::min(pixels.x, pixels.y * kWidest), std::min(pixels.y, pixels.x / kNarrowest)});
}

// The smaller of the two scales makes the whole screen fit. A 1280x720 screen in a 1920x1200
// output grows by 1.5 to 1920x1080, with 60 pixels free above and below.
engine::Rect letterbox(Vec2 output, Vec2 screen) {
  const Vec2 size = rounded(screen * std::min(output.x / screen.x, output.y / screen.y));
  return engine::Rect::at(rounded((output - size) / 2), size);
}

// The hints are set before the video starts, since SDL reads some of them only then.
Window::Video::Video() {
  // A finger must not come twice, once as itself and once as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would otherwise hold the screen saver off from the start; here that waits for
  // SdlDevice::keepAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot open the display");
}

Window::Window(int width, int height, bool fullscreen) {
  SDL_DisplayMode display{};
  SDL_GetDesktopDisplayMode(0, &display);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    width = display.w;
    height = display.h;
  }
  window_.reset(SDL_CreateWindow("Rojalia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, flags));
  if (!window_) throw sdlError("cannot open a window");

  // Battle time is counted in frames, so waiting for a slower monitor would slow the game.
  const bool keepsUp = display.refresh_rate + 1 >= rojalia::config::kFps;
  // The one added to the refresh rate forgives a rate cut down to a whole number: 59 would do for
  // a game of 60 frames.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, keepsUp ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) throw sdlError("cannot draw in the window");
  // Measured in the renderer's pixels, which outnumber the window's own units on a high-density
  // display.
  devicePixels_ = playableSize(outputSize());
}

void Window::showIcon(const std::filesystem::path& picture) {
  Bitmap icon = Bitmap::load(picture);
  // The surface borrows the bitmap's pixels without copying them, so the bitmap is declared first
  // and destroyed last.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      &icon.at(0, 0), icon.width(), icon.height(), 32, icon.pitch(), SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw sdlError("cannot show the icon");
  SDL_SetWindowIcon(window_.get(), surface.get());
}

Vec2 Window::outputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

Vec2 Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

}  // namespace desktop
