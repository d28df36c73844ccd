/*
 * Builds the game around a fake device, renderer and mixer, and drives it by hand. The waits and
 * drags here pass time through frames(), which steps the mixer, then the stage, then the test's
 * own action. Touches and keys go straight to the director, and searches see what the stage shows
 * at that moment, so an effect that takes time needs frames before it can be found.
 */
#include "support/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace rojalia {

using engine::TouchPhase;

// The folder, the streams and the fakes are declared before the game, so they exist when it is
// built and outlive it.
Rig::Rig(const RigOptions& options)
    : device_({.pixels = options.pixels,
               .platform = options.platform,
               .isSimulator = options.simulator,
               .language = options.language,
               .documents = options.documents.value_or(temporary_.path())}),
      juego_({.renderer = options.renderer ? *options.renderer : renderer_,
              .mixer = options.mixer ? *options.mixer : mixer_,
              .device = device_,
              .appStore = options.appStore,
              .assets = assetsFolder(),
              .semilla = options.seed,
              .consola = console_,
              .errores = errors_}) {
  if (!options.tutorial) return;
  progreso().inicializarDatos();
  progreso().guardarTutorial(*options.tutorial);
  // Drops what the seeding may have printed, so that console() starts empty.
  console_.str("");
}

void Rig::openMenu(const ParametrosMenuPrincipal& parametros) {
  servicios().navegador.irAMenuPrincipal(parametros, 0);
  settle();
}

void Rig::openBattle(const ParametrosPartida& partida) {
  servicios().navegador.irAMainGame(partida, 0);
  settle();
}

void Rig::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The mixer goes first, so a sound that ends in this frame has freed its channel before the
    // game looks.
    mixer_.advance(kFrameMs);
    stage().advance(kFrameMs);
    if (betweenFrames_) betweenFrames_();
  }
}

void Rig::wait(double ms) {
  // Rounds up to whole frames: at 50 a second, 110 ms take 6.
  frames(static_cast<int>(std::ceil(ms * config::kFps / 1000)));
}

int Rig::waitUntil(const std::function<bool()>& condition, double limitMs) {
  int count = 0;
  for (; !condition(); ++count) {
    // The condition is tested before the limit, and one that already holds costs no frame. At 50
    // frames a second a limit of 100 ms throws after the sixth, as 120 is the first time beyond
    // it.
    if (count * kFrameMs > limitMs)
      throw std::runtime_error(fmt::format("waited {} ms in vain", limitMs));
    frames();
  }
  return count;
}

void Rig::settle() {
  waitUntil([this] { return !director().isFading(); });
}

void Rig::touch(TouchPhase phase, Vec2 point, int finger) {
  director().touch(finger, phase, point);
}

void Rig::tap(Vec2 point) {
  if (!stage().screen().area().contains(point)) {
    throw std::runtime_error(fmt::format("({}, {}) is off the screen", point.x, point.y));
  }
  touch(TouchPhase::Began, point);
  touch(TouchPhase::Ended, point);
}

void Rig::drag(Vec2 from, Vec2 to, int steps) {
  touch(TouchPhase::Began, from);
  // Every step takes a frame. From 0 to 100 in 10 steps the finger is at 10, 20 and so on, and
  // reaches the end before it lifts.
  for (int step = 1; step <= steps; ++step) {
    touch(TouchPhase::Moved, from + (to - from) * step / steps);
    frames();
  }
  touch(TouchPhase::Ended, to);
}

void Rig::pinch(Vec2 still, Vec2 from, Vec2 to, int steps) {
  // Differs from finger 0, which drag uses by default.
  constexpr int kOtherFinger = 1;
  touch(TouchPhase::Began, still, kOtherFinger);
  drag(from, to, steps);
  touch(TouchPhase::Ended, still, kOtherFinger);
}

bool Rig::press(engine::Key key) {
  // Only the answer to the key going down counts.
  const bool taken = director().key({key, true});
  director().key({key, false});
  return taken;
}

bool Rig::showsText(std::string_view words) {
  return std::ranges::count(texts(), words) > 0;
}

engine::Picture& Rig::picture(std::string_view pathPart) {
  const auto found = pictures(pathPart);
  if (found.empty()) throw std::runtime_error(fmt::format("no picture \"{}\" is shown", pathPart));
  // The last match is the frontmost, which is also why text() searches backwards.
  return *found.back();
}

engine::Text& Rig::text(std::string_view words) {
  const auto all = shown<engine::Text>(stage().root());
  for (engine::Text* each : all | std::views::reverse) {
    // The whole wording must match, whereas a picture is found by part of its path.
    if (wording(*each) == words) return *each;
  }
  throw std::runtime_error(
      fmt::format("\"{}\" is not among [{}]", words, fmt::join(texts(), " | ")));
}

}  // namespace rojalia
